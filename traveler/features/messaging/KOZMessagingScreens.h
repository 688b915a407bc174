#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class UIViewController;

// What the messages tab and the chat open that belongs to other features: the application
// fills these at start-up (a feature never includes another). One left empty
// opens nothing, so the screens run on their own in tests. Main thread only.
struct KOZMessagingScreens {
    // What the chat's banner opens for one reservation: the reservation
    // detail with its `reservationID` set.
    std::function<std::shared_ptr<UIViewController>(std::int64_t reservationID)> makeReservationDetail;

    static KOZMessagingScreens& shared();
};
