#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>

class KOZReservationProtocol;

// The screen that cancels a reservation, or asks for its cancellation when
// the traveller may not cancel it directly. Least form: the reservation it
// is opened for, set before it loads, and what it reads from it; its title
// says which of the two it offers. The first screen of its own navigation
// stack. Main thread only.
class KOZReservationCancelRequestViewController : public KOZViewController {
public:
    KOZReservationCancelRequestViewController()
        : KOZViewController(std::string("KOZReservationCancelRequestViewController")) {}

    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    // Also takes the reservation's id, its offer's id and whether this is a
    // cancel request (the traveller may ask but not cancel).
    void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);

    std::int64_t reservationID() const { return reservationID_; }
    std::int64_t offerID() const { return offerID_; }
    bool isCancelRequest() const { return isCancelRequest_; }

    void viewDidLoad() override;

private:
    std::shared_ptr<KOZReservationProtocol> reservation_;
    std::int64_t reservationID_ = 0;
    std::int64_t offerID_ = 0;
    bool isCancelRequest_ = false;
};
