/*
 * Reads the review reminder's entries; an ID of 0 can mean a missing key, and a missing list looks
 * the same as an empty one.
 */
#include "traveler/models/trips/KOZReviewPopupReservation.h"

std::int64_t KOZReviewPopupReservationProtocol::ID() const { return json()["reservation_id"].intValue(); }

std::string KOZReviewPopupReservationProtocol::beginAt() const { return json()["begin_at"].stringValue(); }

std::vector<std::shared_ptr<KOZReviewPopupReservation>> KOZReviewPopupReservationsProtocol::reviewPopupReservations()
    const {
    return makeModelList<KOZReviewPopupReservation>(json()["reservations_for_review_reminder"]);
}
