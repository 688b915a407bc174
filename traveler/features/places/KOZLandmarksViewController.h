#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>

class KOZCity;
class KOZCountry;

// What the landmark list of a place shows: the country, its city when one
// is chosen, and extra query values.
struct KOZLandmarksViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The landmark list of a country or city. Least form: it keeps its input.
class KOZLandmarksViewController : public KOZViewController {
public:
    KOZLandmarksViewController() : KOZViewController(std::string("KOZLandmarksViewController")) {}
    std::optional<KOZLandmarksViewParam> viewParam;
};
