#pragma once

#include "../CellTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZResponse.h"

#include <memory>
#include <string>

// An offer read from JSON text, as the detail answer carries it.
inline std::shared_ptr<KOZOffer> offerFromJSON(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON()));
}
