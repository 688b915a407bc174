#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>

class KOZCountry;
class KOZCity;

// The input of a country or city page.
struct KOZCountryCityViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The page of a country or a city. Least form: it keeps its input.
class KOZCountryCityViewController : public KOZViewController {
public:
    KOZCountryCityViewController() : KOZViewController(std::string("KOZCountryCityViewController")) {}
    // Set before the page is shown; no other effect.
    std::optional<KOZCountryCityViewParam> viewParam;
};
