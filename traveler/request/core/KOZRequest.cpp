#include "traveler/request/core/KOZRequest.h"

#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <cstdlib>

namespace KOZRequest {

void cities::popular(KOZRequestCompletion<DataType> completionHandler) {
    get("/popular", std::nullopt, std::move(completionHandler));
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

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::cities, KOZPopulars, KOZPopularsProtocol>;
template struct PutVerb<KOZRequest::cities::travelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>;
template struct DeleteVerb<KOZRequest::cities::travelDates, KOZWishlistTravelDate, KOZWishlistTravelDateProtocol>;
