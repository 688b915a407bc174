#include "tests/support/FeatureScreens.h"

#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/features/accommodation/KOZAccommodationScreens.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/features/guide/KOZGuideScreens.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/messaging/KOZMessagingScreens.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/onboarding/KOZOnboardingScreens.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/features/screens/KOZScreensScreens.h"
#include "traveler/features/trips/KOZTripsScreens.h"
// A home slot returns a route by value, whose type the stand-in needs whole.
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/ui/base/KOZBaseScreens.h"

const std::vector<FeatureScreensEntry>& featureScreensEntries() {
    using feature_screens::entry;
    static const std::vector<FeatureScreensEntry> entries{
        entry<KOZAccommodationScreens>("KOZAccommodationScreens"),
        entry<KOZProfileScreens>("KOZProfileScreens"),
        entry<KOZWebViewScreens>("KOZWebViewScreens"),
        entry<KOZGuideScreens>("KOZGuideScreens"),
        entry<KOZMainV2Screens>("KOZMainV2Screens"),
        entry<KOZMessagingScreens>("KOZMessagingScreens"),
        entry<KOZNotificationScreens>("KOZNotificationScreens"),
        entry<KOZOfferDetailScreens>("KOZOfferDetailScreens"),
        entry<KOZOfferListScreens>("KOZOfferListScreens"),
        entry<KOZOnboardingScreens>("KOZOnboardingScreens"),
        entry<KOZPlacesScreens>("KOZPlacesScreens"),
        entry<KOZReviewsScreens>("KOZReviewsScreens"),
        entry<KOZScreensScreens>("KOZScreensScreens"),
        entry<KOZTripsScreens>("KOZTripsScreens"),
        entry<KOZBaseScreens>("KOZBaseScreens"),
        // The account service's screens, which sit below the features.
        entry<KOZAuthScreens>("KOZAuthScreens"),
    };
    return entries;
}

void resetFeatureScreensForTesting() {
    for (const auto& screens : featureScreensEntries()) screens.reset();
}
