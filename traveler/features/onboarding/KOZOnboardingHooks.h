#pragma once

#include <functional>
#include <memory>

class UIViewController;

// What onboarding needs of the screens and the application above it, handed
// in by the application at start-up. An empty hook does nothing (a screen
// hook then opens nothing), so onboarding runs without them, as its tests
// do. Main thread only.
class KOZOnboardingHooks {
public:
    KOZOnboardingHooks() = delete;

    using ScreenFactory = std::function<std::shared_ptr<UIViewController>()>;
    using ScreenWithHandler = std::function<std::shared_ptr<UIViewController>(std::function<void()> handler)>;

    // The login prompt.
    static ScreenFactory& makeLogin();
    // The e-mail sign-up screen; the handler runs after a successful sign-up.
    static ScreenWithHandler& makeSignUp();
    // The marketing-consent result dialog for the answer given; the handler
    // runs once the user has closed it.
    using ResultDialogFactory =
        std::function<std::shared_ptr<UIViewController>(bool agreed, std::function<void()> handler)>;
    static ResultDialogFactory& makeResultDialog();
    // The application's push registration and its switch to the main window.
    static std::function<void()>& registRemoteNotification();
    static std::function<void()>& changeApplicationWindowToMain();

    static void resetForTesting();
};
