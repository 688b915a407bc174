#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <string>

// The hot-deal list. Least form: it keeps its two filters.
class KOZHotdealsViewController : public KOZViewController {
public:
    KOZHotdealsViewController() : KOZViewController(std::string("KOZHotdealsViewController")) {}
    // Empty when unset; set before the list is shown.
    std::string area;
    std::string classification;
};
