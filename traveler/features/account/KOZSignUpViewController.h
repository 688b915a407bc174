#pragma once

#include "traveler/config/SignUpType.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the sign-up screen offers and who it signs up.
class KOZSignUpViewModel {
public:
    SignUpType type = SignUpType::email;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::string token;
    // Run after a successful sign-up request.
    std::function<void()> didFinishSignUpHandler;
};

// The sign-up screen. Least form: its view model, made with it.
class KOZSignUpViewController : public KOZViewController {
public:
    KOZSignUpViewController() = default;
    const std::shared_ptr<KOZSignUpViewModel> viewModel = std::make_shared<KOZSignUpViewModel>();
};
