/*
 * Fills onboarding's hook slots with closures that build its screens or forward to the application
 * delegate. A screen hook makes a new object on each call. The delegate is looked up when a hook
 * runs, not when it is installed, so installing does not need one; a hook that finds no delegate
 * skips that step without telling its caller.
 */
#include "traveler/app/KOZOnboardingScreens.h"

#include "traveler/app/AppDelegate.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/onboarding/KOZOnboardingHooks.h"
#include "traveler/features/screens/KOZConfirmNotificationViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"

#include <utility>

void installOnboardingScreens() {
    KOZOnboardingHooks::makeLogin() = [] { return std::make_shared<KOZLoginViewController>(); };
    KOZOnboardingHooks::makeSignUp() = [](std::function<void()> didFinishSignUp) {
        auto screen = std::make_shared<KOZSignUpViewController>();
        screen->viewModel->type = SignUpType::email;
        screen->viewModel->didFinishSignUpHandler = std::move(didFinishSignUp);
        return screen;
    };
    KOZOnboardingHooks::makeResultDialog() = [](bool agreed, std::function<void()> completed) {
        auto dialog = std::make_shared<KOZConfirmNotificationViewController>();
        dialog->agreed = agreed;
        // With no delegate the dialog is still returned, with this flag at its own default.
        if (auto delegate = AppDelegate::shared()) dialog->isRegistRemoteNotification = delegate->isRegistRemoteNotification;
        dialog->completedHandler = std::move(completed);
        return dialog;
    };
    KOZOnboardingHooks::registRemoteNotification() = [] {
        if (auto delegate = AppDelegate::shared()) delegate->registRemoteNotification();
    };
    KOZOnboardingHooks::changeApplicationWindowToMain() = [] {
        if (auto delegate = AppDelegate::shared()) delegate->changeApplicationWindowToMain();
    };
}
