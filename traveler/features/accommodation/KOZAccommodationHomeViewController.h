#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The accommodation home with its hotel and guesthouse tabs. Least form.
class KOZAccommodationHomeViewController : public KOZViewController {
public:
    KOZAccommodationHomeViewController() : KOZViewController(std::string("KOZAccommodationHomeViewController")) {}
};
