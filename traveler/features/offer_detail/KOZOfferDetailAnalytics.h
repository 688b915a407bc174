#pragma once

#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <string>

// The `item_category` the offer detail's analytics events carry: the code
// of the offer's category, or "" when it has none.
inline std::string offerDetailCategoryCode(const KOZOfferLeastProtocol& offer) {
    const auto category = offer.categoryInfo();
    return category ? category->code() : "";
}
