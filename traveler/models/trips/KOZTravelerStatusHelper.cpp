/*
 * Looks up each status text on its own, so one can be present while another is none; a value that
 * is not a JSON string also reads as none.
 */
#include "traveler/models/trips/KOZTravelerStatusHelper.h"

std::optional<std::string> KOZTravelerStatusHelperProtocol::statusName() const {
    return json()["status_name"].optString();
}
std::optional<std::string> KOZTravelerStatusHelperProtocol::statusTitle() const {
    return json()["status_title"].optString();
}
std::optional<std::string> KOZTravelerStatusHelperProtocol::statusMessage() const {
    return json()["status_message"].optString();
}
std::optional<std::string> KOZTravelerStatusHelperProtocol::statusWarning() const {
    return json()["status_warning"].optString();
}
