#include "traveler/app/KOZSignUpScenes.h"

#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/features/account/KOZSignUpViewController.h"

void registerSignUpScenes() {
    KOZSignUpViewController::registerStoryboard();
    KOZSignUpViewModel::presentSignupSNS() = [](SignUpType signupType, std::optional<std::string> name,
                                                std::optional<std::string> email, std::string token) {
        KOZNavigator::presentSignupSNS(signupType, std::move(name), std::move(email), std::move(token));
    };
}
