#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <string>

// A featured country's top page. Least form: the country it shows.
class KOZCountryTopViewController : public KOZViewController {
public:
    KOZCountryTopViewController() : KOZViewController(std::string("KOZCountryTopViewController")) {}
    std::string countryKeyName;
};
