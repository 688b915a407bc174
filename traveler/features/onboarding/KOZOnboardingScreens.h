#pragma once

#include <functional>
#include <memory>

class UIViewController;

// What onboarding opens of the screens and the application above it: the
// application fills these at start-up (a feature never includes another).
// One left empty does nothing (a screen slot then opens nothing), so
// onboarding runs without them, as its tests do. Main thread only.
struct KOZOnboardingScreens {
    // The login prompt.
    std::function<std::shared_ptr<UIViewController>()> makeLogin;
    // The e-mail sign-up screen; `handler` runs after a successful sign-up.
    std::function<std::shared_ptr<UIViewController>(std::function<void()> handler)> makeSignUp;
    // The marketing-consent result dialog for the answer given; `handler`
    // runs once the user has closed it.
    std::function<std::shared_ptr<UIViewController>(bool agreed, std::function<void()> handler)> makeResultDialog;
    // The application's push registration and its switch to the main window.
    std::function<void()> registRemoteNotification;
    std::function<void()> changeApplicationWindowToMain;

    static KOZOnboardingScreens& shared();
};
