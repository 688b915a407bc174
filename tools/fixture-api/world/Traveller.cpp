// The traveller's own data, rendered from the catalogue's traveller files:
// trips (TravellerTrips.cpp), reviews written (TravellerReviews.cpp),
// notifications, coupons and the profile's counts (TravellerInbox.cpp),
// wishes and wished cities (TravellerWishes.cpp), chat rooms (TravellerRooms.cpp),
// the account and its sessions (TravellerAccount.cpp).
#include "tools/fixture-api/world/Traveller.h"

void registerTravellerRoutes(WorldRoutes& routes) {
    registerTripRoutes(routes);
    registerReviewWritingRoutes(routes);
    registerInboxRoutes(routes);
    registerWishRoutes(routes);
    registerRoomRoutes(routes);
    registerAccountRoutes(routes);
}
