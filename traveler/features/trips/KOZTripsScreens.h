#pragma once

#include <functional>
#include <memory>

class KOZDeeplinkable;

// What the trip screens open that belongs to other features or to the
// application: the application fills these at start-up (a feature never
// includes another). One left empty opens nothing, so the screens run on
// their own in tests. Screens reached by a plain link (a reservation's
// detail, a city page, the search) go through the navigator instead.
// Main thread only.
struct KOZTripsScreens {
    // The route of the flights web view's reservation list, presented
    // through the navigator by the reservations tab's bar button.
    std::function<std::unique_ptr<KOZDeeplinkable>()> flightReservationListRoute;

    static KOZTripsScreens& shared();
};
