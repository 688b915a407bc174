#include "traveler/request/core/KOZEndpoint.h"

namespace koz_endpoint {

namespace {

HTTPMethod httpMethod(Method method) {
    switch (method) {
        case Method::get: return HTTPMethod::GET;
        case Method::post: return HTTPMethod::POST;
        case Method::put: return HTTPMethod::PUT;
        case Method::delete_: return HTTPMethod::DELETE;
    }
    return HTTPMethod::GET;
}

KOZNetManager::JSONCompletion deliver(ModelMaker make, AnyCompletion completion) {
    return [make, completion = std::move(completion)](const KOZNetManager::JSONResult& result) {
        if (!completion) return;
        if (!result) {
            completion(std::unexpected(result.error()));
            return;
        }
        completion(AnyResult(*result ? make(**result) : nullptr));
    };
}

}  // namespace

void send(Method method, const std::string& path, const std::string& subject,
          const std::optional<KOZRequestParameters>& parameters,
          const std::optional<KOZImageParameters>& imageParameters, ModelMaker make, AnyCompletion completion) {
    netManager().send(httpMethod(method), path, subject, parameters, imageParameters,
                      deliver(make, std::move(completion)));
}

void sendWithDomain(const std::string& pathWithDomain, const std::optional<KOZRequestParameters>& parameters,
                    ModelMaker make, AnyCompletion completion, const std::optional<std::string>& loggedAddress) {
    netManager().sendWithDomain(pathWithDomain, loggedAddress.value_or(pathWithDomain), parameters,
                                deliver(make, std::move(completion)));
}

std::string idPath(std::int64_t id, std::string_view suffix) {
    std::string path = "/" + std::to_string(id);
    path += suffix;
    return path;
}

bool isSafePathID(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    return id.find_first_of("/?#") == std::string_view::npos;
}

std::optional<std::string> subPath(std::string_view id, std::string_view suffix) {
    if (!isSafePathID(id)) return std::nullopt;
    std::string path = "/";
    path += id;
    path += suffix;
    return path;
}

KOZErrorData refusedPathError() { return KOZErrorData::urlNil(); }

}  // namespace koz_endpoint
