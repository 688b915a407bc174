#pragma once

#include "../CellTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <memory>
#include <optional>
#include <string>

// An offer as the detail answer sends it; malformed text gives an empty offer.
inline std::shared_ptr<KOZOffer> detailOffer(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON::object({{"id", 1}})));
}

// What a label shows: its attributed text, else its plain text, else "<nil>".
inline std::string shownText(const UILabel& label) {
    if (label.attributedText()) return label.attributedText()->string();
    return label.text().value_or("<nil>");
}

// The attributes at the first character of the label's attributed text.
inline NSAttributes firstAttributes(const UILabel& label) {
    return label.attributedText() ? label.attributedText()->attributes(0) : NSAttributes{};
}
