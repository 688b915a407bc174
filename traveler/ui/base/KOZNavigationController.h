#pragma once

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/drawing/UIColor.h"

#include <cstdint>
#include <memory>
#include <optional>

class UINavigationBar;
class UIView;
class UIViewController;

// The tag of the application's bottom line inside a navigation bar.
inline constexpr std::int64_t NAVIGATION_BAR_BOTTOM_VIEW_TAG = 9991;

// The application's navigation stack: a white bar without the platform's
// background and hairline images, and in their place a one-pixel gray400
// line hung just below the bar (found again by NAVIGATION_BAR_BOTTOM_VIEW_TAG).
// It also carries the status-bar style its top screen asks for: screens
// derived from KOZViewController copy their choice in whenever the platform
// asks them. A new controller reports light content. Main thread only.
class KOZNavigationController : public UINavigationController {
public:
    KOZNavigationController() = default;
    explicit KOZNavigationController(std::shared_ptr<UIViewController> rootViewController)
        : UINavigationController(std::move(rootViewController)) {}

    // True: dark status-bar content (the platform's default); false: light.
    bool isStatusBarStyleDefault = false;

    virtual void setStatusBarStyleDefault();
    virtual void setStatusBarStyleLight();

    UIStatusBarStyle preferredStatusBarStyle() const override;
    bool prefersStatusBarHidden() const override { return false; }
    void viewDidLoad() override;
};

namespace ext {

// Adds a new line view below the bar's lower edge (x 0, y the bar's height,
// the bar's width, `height` high) in `color`, tagged
// NAVIGATION_BAR_BOTTOM_VIEW_TAG, as the bar's topmost subview. It always
// adds one; it does not look for an existing line. The frame is taken once:
// the line does not follow later changes of the bar's size.
std::shared_ptr<UIView> setBottomBorderColor(UINavigationBar& bar, const UIColor& color, CGFloat height);

// Shows or hides the bar's line, making a gray400 one-pixel line first when
// the bar has none (a bar of a plain platform navigation controller).
void setBottomBorderLine(UINavigationBar& bar, bool hidden);

// A see-through bar background (hidden) or the white one; `animated` only
// lays the bar out at once.
void setHidden(UINavigationBar& bar, bool hidden, bool animated = false);

// What a screen sets on an opaque bar besides its opacity; a field left
// empty leaves that part of the bar as it was.
struct OpaqueBarLook {
    std::optional<bool> hidesBottomLine = std::nullopt;  // through setBottomBorderLine
    std::optional<UIColor> background = std::nullopt;    // the bar view's background colour
    std::optional<UIColor> barTint = std::nullopt;
};

// The look set on the bar, then the bar made opaque (not translucent).
void makeOpaque(UINavigationBar& bar, const OpaqueBarLook& look = {});

// Inside a navigation controller: its bar shown (animated as asked) and made
// opaque with the look; the bar is returned for what else the screen sets.
// Outside one nothing happens and the answer is null.
std::shared_ptr<UINavigationBar> showOpaqueNavigationBar(UIViewController& screen, bool animated,
                                                         const OpaqueBarLook& look = {});

// Inside a navigation controller: its bar shown, animated, translucent over
// `background` and without its bottom line (a picker's bar over its blurred
// backdrop). Outside one nothing happens.
void showTranslucentNavigationBar(UIViewController& screen, const UIColor& background);

}  // namespace ext
