#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"

#include "traveler/models/trips/KOZReservation.h"

void KOZReservationCancelRequestViewController::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    reservation_ = std::move(reservation);
    reservationID_ = reservation_ ? reservation_->ID() : 0;
    offerID_ = reservation_ ? reservation_->offerID() : 0;
    auto info = reservation_ ? reservation_->cancelInfo() : nullptr;
    isCancelRequest_ = info && !info->allowTravelerCancel() && info->allowTravelerCancelRequest();
}

void KOZReservationCancelRequestViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>(isCancelRequest_ ? "취소 요청하기" : "취소하기"));
}
