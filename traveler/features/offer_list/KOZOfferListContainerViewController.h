#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>

// The input of the offer list screen: the kind of list and the query that
// opened it.
struct KOZOfferListContainerViewParam {
    KOZOfferListContainerViewParam(Parameters::OfferList::ListType offerListType,
                                   std::optional<Variant::Map> parameter)
        : offerListType(std::move(offerListType)), parameter(std::move(parameter)) {}
    Parameters::OfferList::ListType offerListType;
    std::optional<Variant::Map> parameter;
};

// The offer list screen (category tabs over list pages). Least form: it
// keeps the input routes give it.
class KOZOfferListContainerViewController : public KOZViewController {
public:
    KOZOfferListContainerViewController() : KOZViewController(std::string("KOZOfferListContainerViewController")) {}
    // Set before the screen is shown; no other effect.
    std::optional<KOZOfferListContainerViewParam> viewParam;
};
