/*
 * Reads both texts from the item's own JSON object on every call.
 */
#include "traveler/models/trips/KOZReservationExtraRequired.h"

std::string KOZReservationExtraInfoProtocol::subject() const { return json()["subject"].stringValue(); }
std::string KOZReservationExtraInfoProtocol::content() const { return json()["content"].stringValue(); }
