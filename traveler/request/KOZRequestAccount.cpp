#include "traveler/request/KOZRequestAccount.h"

#include "traveler/auth/KOZAuth.h"
#include "traveler/request/KOZEndpoint.h"
#include "traveler/request/Param.h"

namespace KOZRequest {

namespace {

// "/sync-sns/<provider>": the provider's raw value is one of our own fixed
// texts, never outside input, so it needs no checking.
std::string syncSNSPath(SNSProvider provider) {
    std::string subPath = "/sync-sns/";
    subPath += provider.rawValue();
    return subPath;
}

}  // namespace

void auth::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
               KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void auth::put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
               std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::put<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void auth::post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::post<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void auth::delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                   KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::delete_<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void verifications::post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                         std::optional<KOZImageParameters> imageParameters,
                         KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::post<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void verifications::delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                            KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::delete_<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void session::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                  KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void session::put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                  std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::put<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void session::post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                   std::optional<KOZImageParameters> imageParameters,
                   KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::post<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void session::delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                      KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::delete_<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void users::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void users::put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::put<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void users::post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                 std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::post<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

void users::delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::delete_<KOZAuth>(getPath(path), parameters, std::move(completionHandler));
}

void users::connectSNS(SNSProvider provider, std::string token, KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    parameters[std::string(Param::access_token)] = std::move(token);
    post(syncSNSPath(provider), parameters, std::nullopt, std::move(completionHandler));
}

void users::disconnectSNS(SNSProvider provider, KOZRequestCompletion<DataType> completionHandler) {
    delete_(syncSNSPath(provider), std::nullopt, std::move(completionHandler));
}

void Launch::put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                 std::optional<KOZImageParameters> imageParameters, KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::put<KOZAuth>(getPath(path), parameters, imageParameters, std::move(completionHandler));
}

}  // namespace KOZRequest
