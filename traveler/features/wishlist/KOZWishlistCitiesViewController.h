#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The wish list by city. Least form.
class KOZWishlistCitiesViewController : public KOZViewController {
public:
    KOZWishlistCitiesViewController() : KOZViewController(std::string("KOZWishlistCitiesViewController")) {}
};
