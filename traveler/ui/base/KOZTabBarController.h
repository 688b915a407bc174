#pragma once

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"
#include "traveler/config/KOZLog.h"

// The five-tab root screen of the main window; tab indexes are the raw
// values of TabBarMenu. This is its least form: what routes ask of it.
class KOZTabBarController : public UITabBarController {
public:
    KOZTabBarController() = default;

    // Selects tab `index` (out of range: ignored), dismisses what this
    // controller presents and pops the tab's navigation stack to its root.
    // `subIndex` is not read.
    virtual void moveRootViewController(int index, int subIndex = -1) {
        (void)subIndex;
        setSelectedIndex(index);
        if (presentedViewController()) dismiss(true);
        KOZLog("moveRootViewController");
        auto selected = selectedViewController();
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(selected)) {
            navigation->popToRootViewController(true);
        }
    }
};
