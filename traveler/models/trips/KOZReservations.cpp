/*
 * Turns the arrays of the ongoing and finished answers into lists of records. The full
 * KOZReservation header is needed because the lists build that class, while callers get it through
 * its protocol.
 */
#include "traveler/models/trips/KOZReservations.h"

#include "traveler/models/trips/KOZReservation.h"

std::optional<std::string> KOZUpcommingTravelProtocol::beginAt() const { return json()["begin_at"].optString(); }

std::optional<std::string> KOZUpcommingTravelProtocol::endAt() const { return json()["end_at"].optString(); }

std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>
KOZReservationsOnGoingProtocol::ongoingReservations() const {
    return makeOptionalModelList<KOZReservation, KOZReservationProtocol>(json()["ongoing_reservations"]);
}

// The second template argument sets the element type, as a vector of class pointers would not
// convert to one of protocol pointers. The JSON key has a single "m", unlike the getter.
std::optional<std::vector<std::shared_ptr<KOZUpcommingTravelProtocol>>>
KOZReservationsOnGoingProtocol::upcommingTravels() const {
    return makeOptionalModelList<KOZUpcommingTravel, KOZUpcommingTravelProtocol>(json()["upcoming_travels"]);
}

std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>
KOZReservationsFinishProtocol::unreviewedReservations() const {
    return makeOptionalModelList<KOZReservation, KOZReservationProtocol>(json()["unreviewed_reservations"]);
}

std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>
KOZReservationsFinishProtocol::reviewedReservations() const {
    return makeOptionalModelList<KOZReservation, KOZReservationProtocol>(json()["reviewed_reservations"]);
}
