#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KOZReservationProtocol;
class UIViewController;

// What the trip screens open that belongs to other features or to the
// application: the application fills these at start-up (a feature never
// includes another). One left empty opens nothing, so the screens run on
// their own in tests. Screens reached by a link (a reservation's detail, a
// city page, the search, the flights pages) go through the navigator instead.
// Main thread only.
struct KOZTripsScreens {
    // The review writer in its own navigation stack, for a reservation id
    // or, without one, for the reservation itself (the past trips).
    std::function<std::shared_ptr<UIViewController>(std::optional<std::int64_t> reservationID,
                                                    std::shared_ptr<KOZReservationProtocol> reservation)>
        makeRegistReview;
    // The traveller's own review of a trip (the past trips).
    std::function<std::shared_ptr<UIViewController>(std::shared_ptr<KOZReservationProtocol> reservation)>
        makeReviewDetail;

    // Hands the reservation id to the review writer a segue of the
    // reservation detail reached (the first screen of its stack).
    std::function<void(UIViewController& reviewForm, std::int64_t reservationID)> prepareRegistReview;
    // The customer service screen the reservation detail's app-bar button
    // pushes.
    std::function<std::shared_ptr<UIViewController>()> makeCustomerService;

    static KOZTripsScreens& shared();
};
