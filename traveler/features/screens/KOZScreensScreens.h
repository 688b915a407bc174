#pragma once

#include <functional>

// What the stand-alone screens reach of the application: it fills these at
// start-up (a feature never includes the application). One left empty does
// nothing, so the screens run on their own in tests. Main thread only.
struct KOZScreensScreens {
    // How the dormant-account notice returns to the main window (home tab,
    // stacks at their roots).
    std::function<void()> changeApplicationWindowToMain;

    static KOZScreensScreens& shared();
};
