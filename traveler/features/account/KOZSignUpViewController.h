#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string>

// The sign-up screen's view model: the kind of account and the entries it
// starts from (a social sign-up brings the name, e-mail and token).
class KOZSignUpViewModel {
public:
    SignUpType type = SignUpType::email;
    std::string name;
    std::string email;
    std::string token;
    // Run after a successful sign-up request.
    std::function<void()> didFinishSignUpHandler;
};

// The sign-up screen. Least form: it owns its view model from creation on.
class KOZSignUpViewController : public KOZViewController {
public:
    KOZSignUpViewController() = default;
    const std::shared_ptr<KOZSignUpViewModel> viewModel = std::make_shared<KOZSignUpViewModel>();
};
