#pragma once

#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>

// The input of one offer-list page: the kind of list.
struct KOZOfferListV3ViewParam {
    explicit KOZOfferListV3ViewParam(Parameters::OfferList::ListType type) : type(std::move(type)) {}
    Parameters::OfferList::ListType type;
};

// One offer-list page. Least form: it keeps the input routes give it; the
// list itself comes with the offer-list screens.
class KOZOfferListV3ViewController : public KOZViewController {
public:
    KOZOfferListV3ViewController() : KOZViewController(std::string("KOZOfferListV3ViewController")) {}
    // Set before the page is shown; no other effect.
    std::optional<KOZOfferListV3ViewParam> viewParam;
};
