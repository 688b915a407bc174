#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KOZReservationProtocol;
class UIViewController;

// What the past trips screen opens that belongs to other features: the
// application fills these at start-up (a feature never includes another).
// One left empty opens nothing, so the screen runs on its own in tests.
// Main thread only.
struct KOZFinishedTripScreens {
    // The review writer in its own navigation stack, for a reservation id
    // or, without one, for the reservation itself.
    std::function<std::shared_ptr<UIViewController>(std::optional<std::int64_t> reservationID,
                                                    std::shared_ptr<KOZReservationProtocol> reservation)>
        makeRegistReview;
    // The traveller's own review of a trip.
    std::function<std::shared_ptr<UIViewController>(std::shared_ptr<KOZReservationProtocol> reservation)>
        makeReviewDetail;

    static KOZFinishedTripScreens& shared();
};
