#include "traveler/request/KOZRequest.h"

#include "traveler/config/KOZKeys.h"
#include "traveler/config/KOZLog.h"
#include "traveler/models/KOZPopulars.h"
#include "traveler/models/KOZWishList.h"
#include "traveler/request/KOZEndpoint.h"
#include "traveler/ui/base/KOZUserDefault.h"

#include <cstdlib>

namespace KOZRequest {

void cities::get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                 KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::get<KOZPopulars>(getPath(path), parameters, std::move(completionHandler));
}

void cities::popular(KOZRequestCompletion<DataType> completionHandler) {
    get("/popular", std::nullopt, std::move(completionHandler));
}

void cities::travelDates::put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                              std::optional<KOZImageParameters> imageParameters,
                              KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::put<KOZWishlistTravelDate>(getPath(path), parameters, imageParameters,
                                             std::move(completionHandler));
}

void cities::travelDates::delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                                  KOZRequestCompletion<DataType> completionHandler) {
    koz_endpoint::delete_<KOZWishlistTravelDate>(getPath(path), parameters, std::move(completionHandler));
}

void setDummyToken(bool on) {
    if (!on) {
        netManager().set(KOZUserDefault::string(KOZKeys::token));
        return;
    }
    // The dummy token is a developer's setting, never part of the build.
    const char* dummy = std::getenv("KOZ_DUMMY_API_TOKEN");
    if (!dummy || !*dummy) {
        KOZLog("dummy api-token : not configured (KOZ_DUMMY_API_TOKEN)");
        return;
    }
    netManager().set(std::string(dummy));
}

}  // namespace KOZRequest
