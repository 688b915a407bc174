#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>

// The login prompt. Least form: the step run after a successful login.
class KOZLoginViewController : public KOZViewController {
public:
    KOZLoginViewController() : KOZViewController(std::string("KOZLoginViewController")) {}
    std::function<void()> completeHandler;
};
