/*
 * Builds the link from whichever case is held; a city links by its own key, without its country's.
 */
#include "traveler/models/places/KOZLocationType.h"

#include "traveler/config/vocabulary/Constants.h"

std::string KOZLocationType::deeplink() const {
    if (const auto* city = cityWithCountry()) {
        return std::string(KOZUNA_SCHEME) + "://cities/" + city->cityKeyName;
    }
    return std::string(KOZUNA_SCHEME) + "://countries/" + std::get<Country>(value_).keyName;
}
