#pragma once

#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>

// The phone-number entry of a verification. Least form: its kind and the
// step run once the verification is finished.
class KOZVerifyInputPhoneNumberViewController : public KOZViewController {
public:
    using ViewType = KOZVerifyInputPhoneNumberViewType;

    KOZVerifyInputPhoneNumberViewController() = default;
    ViewType type = ViewType::verify;
    std::function<void()> completionHandler;
};
