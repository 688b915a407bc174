#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIViewController;

using UIWindowLevel = CGFloat;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelStatusBar = 1000;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

// The root of a view tree on the (imaginary) screen. A window starts hidden,
// as on the phone. While it is visible its root view controller is on
// screen: showing the window brings the root on (will/did appear), hiding
// it takes the root off, and replacing the root while visible takes the old
// one off and brings the new one on. The root's view fills the window. A
// visible window is listed by UIApplication::shared(), which keeps it alive
// until it is hidden. Its safe area is the status bar's room while the bar
// shows. Main thread only.
class UIWindow : public UIView {
public:
    // The screen of the device this stand-in pretends to be, in points:
    // 375 by 667 unless KOZ_SCREEN_WIDTH / KOZ_SCREEN_HEIGHT name another
    // size a phone's screen has (readScreenSide). Read once, at first use,
    // and fixed for the rest of the process, as a phone's screen is.
    static CGRect screenBounds();
    enum class ScreenSide { width, height };
    // `text` as that side of a phone's screen: a number of points, written
    // plainly (no exponent), whole or half, a width from 320 to 480 and a
    // height from 480 to 1024, the range phones' screens span; else none,
    // with one line in `error` naming the setting and what it takes.
    static std::optional<CGFloat> readScreenSide(ScreenSide side, std::string_view text, std::string& error);
    // The line refusing KOZ_SCREEN_WIDTH or KOZ_SCREEN_HEIGHT as the
    // environment holds them; empty when both are sizes a phone's screen has
    // or unset (an empty one keeps the default too).
    static std::string screenSettingsError();
    // Pixels per point of that screen; layers rasterise at it.
    static CGFloat screenScale() { return 2.0; }

    UIWindow();
    explicit UIWindow(const CGRect& frame);

    bool isWindow() const override { return true; }

    std::shared_ptr<UIViewController> rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;
    UIWindowLevel windowLevel = UIWindowLevelNormal;

    void setHidden(bool hidden) override;
    // A finger reads laid-out frames: the marked views are laid out first.
    std::shared_ptr<UIView> hitTest(CGPoint point) override;

    // The visible windows, the front-most first: of a higher level before
    // a lower, of one level the one shown last first, as the phone stacks
    // them.
    static std::vector<std::shared_ptr<UIWindow>> windowsFrontToBack();
    // The view a finger at a point of the screen lands on: what the
    // front-most window that takes the touch finds there (a window that
    // takes touches takes it itself where none of its views does). With
    // `layOut` each window lays its marked views out first, as a touch
    // does; a reading of the screen leaves them as they stand.
    static std::shared_ptr<UIView> hitTestScreen(CGPoint onScreen, bool layOut = true);

protected:
    // The stand-in's phone has no notch: the status bar, while it shows, is
    // the only room of the screen the window's content must keep clear of.
    UIEdgeInsets rootSafeAreaInsets() const override;

private:
    std::shared_ptr<UIViewController> root_;
};
