#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <expected>
#include <string>
#include <vector>

class KOZOccupiedDatesProtocol;

namespace koz_booking {

// The days an occupied-days answer lists, or the failure. A failure gets
// the request layer's standard alert where that applies; an answer without
// days lists none, for the server answered and named no day.
std::expected<std::vector<std::string>, KOZErrorData> occupiedDaysOrAlert(
    const KOZRequestResult<KOZOccupiedDatesProtocol>& result);

}  // namespace koz_booking
