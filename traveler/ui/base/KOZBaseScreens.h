#pragma once

#include "traveler/ui/base/KOZDateSheet.h"

#include <functional>
#include <memory>

class UIViewController;

// What the base screens open that lives in the features above them: the
// application fills these at start-up. One left empty opens nothing. The
// tab bar's screens are its own (KOZTabBarController::screens()): they
// start as placeholders under the real screens' names rather than empty, so
// the shell runs before the features are wired. Main thread only.
struct KOZBaseScreens {
    // The travel-date sheet every screen opens its dates through (the offer
    // lists' sheet); makeDateSheet() reads it.
    KOZDateSheetFactory makeDateSheet;
    // The host switcher showDebugChangeHostVC presents; only a development
    // build fills it.
    std::function<std::shared_ptr<UIViewController>()> makeDebugChangeHost;

    static KOZBaseScreens& shared();
};
