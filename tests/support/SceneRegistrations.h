#pragma once

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"

// Storyboard scenes and segues are registered process-wide, and one a
// fixture leaves behind makes a later test's screen open what that test
// expects to be missing. A fixture that registers any holds one of these
// as a member: when the fixture goes, every scene and segue goes with it,
// so the next test starts from none, as a fresh process does.
class ForgetScenesOnExit {
public:
    ForgetScenesOnExit() = default;
    ForgetScenesOnExit(const ForgetScenesOnExit&) = delete;
    ForgetScenesOnExit& operator=(const ForgetScenesOnExit&) = delete;
    ~ForgetScenesOnExit() {
        UIStoryboardSegue::unregisterAll();
        UIStoryboard::unregisterAll();
    }
};
