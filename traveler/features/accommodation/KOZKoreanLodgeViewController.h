#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>

class KOZCountry;
class KOZCity;

// The input of the guesthouse list.
struct KOZKoreanLodgeViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The list of Korean-run guesthouses of a country or city. Least form: its input.
class KOZKoreanLodgeViewController : public KOZViewController {
public:
    KOZKoreanLodgeViewController() : KOZViewController(std::string("KOZKoreanLodgeViewController")) {}
    std::optional<KOZKoreanLodgeViewParam> viewParam;
};
