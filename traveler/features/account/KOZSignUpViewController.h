#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "traveler/config/vocabulary/SignUpType.h"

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
};

// The sign-up screen, as far as the account service opens it: it owns its
// view model from creation on.
class KOZSignUpViewController : public UIViewController {
public:
    KOZSignUpViewController() : viewModel(std::make_shared<KOZSignUpViewModel>()) {}
    const std::shared_ptr<KOZSignUpViewModel> viewModel;
};
