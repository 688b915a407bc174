#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>

// The login prompt (Facebook, Naver and e-mail login, sign-up). Least form:
// the step run after a successful login.
class KOZLoginViewController : public KOZViewController {
public:
    KOZLoginViewController() : KOZViewController(std::string("KOZLoginViewController")) {}
    std::function<void()> completeHandler;
};
