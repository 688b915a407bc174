#pragma once

#include <memory>
#include <utility>
#include <vector>

class UINavigationController;
class UITabBarController;
class UIViewController;
class UIWindow;
struct CGRect;

// The window a screen test puts its screen in, as the phone's key window
// would hold it: the screen alone, as the root of a navigation controller,
// pushed over another screen, or among the tabs of a tab bar. Showing makes
// the window key and visible, so the screen has appeared (loaded, will and
// did appear ran) when the call returns; nothing else runs (no turn of the
// main loop), so a test sees the state of the first frame.
//
// The window exists from construction, hidden and the size of the screen.
// Showing again replaces the root, which goes off screen; show(nullptr)
// makes the window key and visible with no root yet, for a test that builds
// its root later (through `->`). A fixture that is not a ScreenTest holds
// one as a member too, in place of a UIWindow of its own, so its screens go
// off screen when it ends. close() takes the
// root off and hides the window, so nothing keeps the screen alive but what
// the test holds: a test of what a screen does once released closes the
// window and drops its own pointers. The destructor closes. Main thread only.
//
// The containers are templates so a test can host the application's own
// (KOZNavigationController, KOZTabBarController); a test that uses one
// includes its header.
class ScreenWindow {
public:
    ScreenWindow();
    // A window of that frame, for a test whose numbers must not follow the
    // screen size a run sets (KOZ_SCREEN_WIDTH, KOZ_SCREEN_HEIGHT).
    explicit ScreenWindow(const CGRect& frame);
    ~ScreenWindow();
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // `root` as the window's root, on screen.
    void show(std::shared_ptr<UIViewController> root);

    // `screen` as the root of a new navigation controller, on screen.
    template <class Navigation = UINavigationController>
    std::shared_ptr<Navigation> showInNavigation(std::shared_ptr<UIViewController> screen) {
        auto navigation = std::make_shared<Navigation>(std::move(screen));
        show(navigation);
        return navigation;
    }

    // `screen` pushed without animation over `below`, the root of a new
    // navigation controller on screen: a screen opened from another, with a
    // back button.
    template <class Navigation = UINavigationController>
    std::shared_ptr<Navigation> pushOver(std::shared_ptr<UIViewController> below,
                                         std::shared_ptr<UIViewController> screen) {
        auto navigation = showInNavigation<Navigation>(std::move(below));
        navigation->pushViewController(std::move(screen), false);
        return navigation;
    }

    // A new tab bar controller on screen, holding `tabs` when any are given
    // (the application's own tab bar makes its tabs itself).
    template <class Tabs = UITabBarController>
    std::shared_ptr<Tabs> showInTabs(std::vector<std::shared_ptr<UIViewController>> tabs = {}) {
        auto bar = std::make_shared<Tabs>();
        if (!tabs.empty()) bar->setViewControllers(std::move(tabs));
        show(bar);
        return bar;
    }

    // The root off screen and the window hidden; showing again brings it back.
    void close();

    const std::shared_ptr<UIWindow>& window() const { return window_; }
    UIWindow* operator->() const { return window_.get(); }
    // What the window holds now (null when closed).
    std::shared_ptr<UIViewController> root() const;

private:
    std::shared_ptr<UIWindow> window_;
};
