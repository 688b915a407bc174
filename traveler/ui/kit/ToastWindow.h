#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/views/UIWindow.h"

#include <memory>
#include <vector>

// The one transparent window that hosts toast bubbles above every other
// window. Made on first use with the screen's bounds, level above every
// system level, clear, ignoring touches, and shown; it is not the key
// window and has no root screen of its own. It stays on top: when another
// window becomes visible it hides and shows itself again, and toasts make
// it visible again if something hid it. It follows the status bar's
// orientation, rotating itself by hand unless the application runs full
// screen on a pad that supports every orientation. Main thread only.
class ToastWindow : public UIWindow {
public:
    static std::shared_ptr<ToastWindow> shared();

    explicit ToastWindow(const CGRect& frame);
    ~ToastWindow() override;

    // Shows the window again if it was hidden (after a test reset of the
    // application, for one).
    void ensureVisible();

    bool isStatusBarOrientationChanging = false;
    // False only on a pad (system 9 or later) supporting all orientations,
    // with a launch storyboard and without "UIRequiresFullScreen".
    bool shouldRotateManually() const;
    // None while the status bar turns; else the root screen of the first
    // application window that is not a toast window.
    std::shared_ptr<UIViewController> toastRootViewController() const;

    void bringWindowToTop(const Notification& notification);
    void applicationDidBecomeActive();
    void handleRotate(UIInterfaceOrientation orientation);
    static CGFloat angleForOrientation(UIInterfaceOrientation orientation);
    void statusBarOrientationWillChange();
    void statusBarOrientationDidChange();

private:
    void observe();
    std::vector<NotificationToken> tokens_;
};
