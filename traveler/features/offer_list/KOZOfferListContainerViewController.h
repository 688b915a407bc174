#pragma once

#include "traveler/features/offer_list/KOZOfferListContainerViewParam.h"
#include "traveler/ui/base/KOZViewController.h"

#include <optional>

// The offer list screen (category tabs over list pages). Least form: it
// keeps the input routes give it.
class KOZOfferListContainerViewController : public KOZViewController {
public:
    KOZOfferListContainerViewController() : KOZViewController(std::string("KOZOfferListContainerViewController")) {}
    // Set before the screen is shown; no other effect.
    std::optional<KOZOfferListContainerViewParam> viewParam;
};
