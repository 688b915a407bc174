#pragma once

#include "platform/ui/views/UIWindow.h"

#include <memory>

// The one transparent window that hosts toast bubbles above every other
// window. Made on first use with the screen's bounds, level above every
// system level, clear, ignoring touches, and shown; it is not the key
// window and has no root screen of its own. Toasts make it visible again
// if something hid it. Main thread only.
class ToastWindow : public UIWindow {
public:
    static std::shared_ptr<ToastWindow> shared();

    explicit ToastWindow(const CGRect& frame);

    // Shows the window again if it was hidden (after a test reset of the
    // application, for one).
    void ensureVisible();
};
