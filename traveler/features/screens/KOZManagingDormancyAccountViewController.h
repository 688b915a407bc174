#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <string>

// The dormant-account notice. Least form: the address it shows.
class KOZManagingDormancyAccountViewController : public KOZViewController {
public:
    KOZManagingDormancyAccountViewController()
        : KOZViewController(std::string("KOZManagingDormancyAccountViewController")) {}
    std::string email;
};
