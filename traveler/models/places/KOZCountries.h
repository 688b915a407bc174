#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One region of the country list, with its countries ("country_infos").
class KOZRegionProtocol : public virtual UseCountries {
public:
    // "area", text or none.
    virtual std::optional<std::string> area() const;
    // "name", text or none.
    virtual std::optional<std::string> name() const;
};

class KOZRegion final : public KOZResponse, public virtual KOZRegionProtocol, public virtual UseCountries {};

// The answer of GET /regions: the countries by region.
class KOZCountriesProtocol : public virtual KOZResponseProtocol {
public:
    // "region_infos", list of KOZRegion, or none when no array.
    virtual std::optional<std::vector<std::shared_ptr<KOZRegionProtocol>>> regionInfos() const;
    // "polar_region_theme", a KOZTheme.
    virtual std::shared_ptr<KOZThemeProtocol> polarRegionTheme() const;
};

class KOZCountries final : public KOZResponse, public virtual KOZCountriesProtocol {};
