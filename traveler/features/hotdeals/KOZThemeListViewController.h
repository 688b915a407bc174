#pragma once

#include "traveler/ui/base/KOZViewController.h"

// The theme list. Least form.
class KOZThemeListViewController : public KOZViewController {
public:
    KOZThemeListViewController() : KOZViewController(std::string("KOZThemeListViewController")) {}
};
