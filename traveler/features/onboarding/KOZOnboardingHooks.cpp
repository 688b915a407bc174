/*
 * Keeps each hook in a function-local static that starts empty on first use and lasts until the
 * program ends. The accessors return references, so an assignment through one is seen by later
 * callers.
 */
#include "traveler/features/onboarding/KOZOnboardingHooks.h"

KOZOnboardingHooks::ScreenFactory& KOZOnboardingHooks::makeLogin() {
    static ScreenFactory hook;
    return hook;
}

KOZOnboardingHooks::ScreenWithHandler& KOZOnboardingHooks::makeSignUp() {
    static ScreenWithHandler hook;
    return hook;
}

KOZOnboardingHooks::ResultDialogFactory& KOZOnboardingHooks::makeResultDialog() {
    static ResultDialogFactory hook;
    return hook;
}

std::function<void()>& KOZOnboardingHooks::registRemoteNotification() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& KOZOnboardingHooks::changeApplicationWindowToMain() {
    static std::function<void()> hook;
    return hook;
}

void KOZOnboardingHooks::resetForTesting() {
    // Assigning null empties the stored function but keeps the object, so references obtained
    // earlier stay valid.
    makeLogin() = nullptr;
    makeSignUp() = nullptr;
    makeResultDialog() = nullptr;
    registRemoteNotification() = nullptr;
    changeApplicationWindowToMain() = nullptr;
}
