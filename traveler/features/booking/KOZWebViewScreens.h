#pragma once

#include <functional>
#include <memory>

class UIViewController;

// What the in-app web view opens that belongs to other features: the
// application fills these at start-up (a feature never includes another).
// One left empty opens nothing, so the web view runs on its own in tests.
// Main thread only.
struct KOZWebViewScreens {
    // The e-mail sign-up screen; `didFinishSignUp` runs after its sign-up
    // request has completed.
    std::function<std::shared_ptr<UIViewController>(std::function<void()> didFinishSignUp)> makeEmailSignUp;

    static KOZWebViewScreens& shared();
};
