#pragma once

#include "traveler/models/core/Requestable.h"

#include <optional>
#include <string>
#include <vector>

class KOZOccupiedDatesProtocol;

namespace koz_booking {

// The days an occupied-days answer lists. A failure gets the request
// layer's standard alert; it and an answer without days give none.
std::optional<std::vector<std::string>> occupiedDaysOrAlert(
    const KOZRequestResult<KOZOccupiedDatesProtocol>& result);

}  // namespace koz_booking
