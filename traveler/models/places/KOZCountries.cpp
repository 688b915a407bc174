/*
 * Reads the countries-by-region answer, building regions as KOZRegion but handing them out as
 * KOZRegionProtocol; a region's countries come through the inherited UseCountries, not from a
 * getter here.
 */
#include "traveler/models/places/KOZCountries.h"

#include "traveler/models/common/KOZTheme.h"

std::optional<std::string> KOZRegionProtocol::area() const { return json()["area"].optString(); }

std::optional<std::string> KOZRegionProtocol::name() const { return json()["name"].optString(); }

std::optional<std::vector<std::shared_ptr<KOZRegionProtocol>>> KOZCountriesProtocol::regionInfos() const {
    return makeOptionalModelList<KOZRegion, KOZRegionProtocol>(json()["region_infos"]);
}

std::shared_ptr<KOZThemeProtocol> KOZCountriesProtocol::polarRegionTheme() const {
    return makeModel<KOZTheme>(json()["polar_region_theme"]);
}
