/*
 * Wires a navigator for the application: first two callbacks, then the route registrations. The
 * callbacks are only stored here and look up the current screen and application delegate when they
 * run, so they hold no screen or delegate alive.
 */
#include "traveler/app/routes/NavigationMap.h"

#include "platform/ui/app/UIApplication.h"
#include "traveler/app/AppDelegate.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/app/routes/AccommodationRoutes.h"
#include "traveler/app/routes/AccountRoutes.h"
#include "traveler/app/routes/HomeRoutes.h"
#include "traveler/app/routes/MessageRoutes.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/app/routes/PlaceRoutes.h"
#include "traveler/app/routes/ReservationRoutes.h"
#include "traveler/app/routes/SignInRoutes.h"
#include "traveler/app/routes/WebRoutes.h"
#include "traveler/navigator/Navigator.h"

namespace NavigationMap {

void initialize(Navigator& navigator) {
    navigator.topViewControllerLookup = [] { return Util::topViewController(); };
    navigator.willOpenWithDefaultHandler = [] {
        // The cast gives null when the delegate is of another type or unset, and the reset is then
        // skipped. Otherwise null is assigned through the reference that mainV2Protocol() returns.
        if (auto app = std::dynamic_pointer_cast<AppDelegate>(UIApplication::shared().delegate())) {
            app->mainV2Protocol() = nullptr;
        }
    };

    // Each registration names a route type and passes no object. The route factories therefore
    // work from the URL, its matched values and the context of the call, not from a route's own
    // fields. A new route type needs its own line here before its links can resolve through this
    // navigator.
    navigator.setup<KOZNavigatorMain>();
    navigator.setup<KOZNavigatorWishlist>();
    navigator.setup<KOZNavigatorSearch>();
    navigator.setup<KOZNavigatorThemes>();
    navigator.setup<KOZNavigatorRooms>();
    navigator.setup<KOZNavigatorRoomDetail>();
    navigator.setup<KOZNavigatorReservations>();
    navigator.setup<KOZNavigatorReservationsDetail>();
    navigator.setup<KOZNavigatorReservationsCreateReview>();
    navigator.setup<KOZNavigatorOffers>();
    navigator.setup<KOZNavigatorOfferDetail>();
    navigator.setup<KOZNavigatorCountries>();
    navigator.setup<KOZNavigatorCities>();
    navigator.setup<KOZNavigatorGuides>();
    navigator.setup<KOZNavigatorWeb>();
    navigator.setup<KOZNavigatorExternalWeb>();
    navigator.setup<KOZNavigatorFlights>();
    navigator.setup<KOZNavigatorUser>();
    navigator.setup<KOZNavigatorPoint>();
    navigator.setup<KOZNavigatorCoupons>();
    navigator.setup<KOZNavigatorInvitation>();
    navigator.setup<KOZNavigatorVerification>();
    navigator.setup<KOZNavigatorSignup>();
    navigator.setup<KOZNavigatorSignin>();
    navigator.setup<KOZNavigatorExperiences>();
    navigator.setup<KOZNavigatorAccommodations>();
    navigator.setup<KOZNavigatorLodgings>();
    navigator.setup<KOZNavigatorHotdeals>();
    navigator.setup<KOZNavigatorWakeUp>();
    navigator.setup<KOZNavigatorGuideRoomDetail>();
}

}  // namespace NavigationMap
