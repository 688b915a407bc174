/*
 * Styles navigation bars: the application stack's own in viewDidLoad, and any bar through the ext
 * functions. The bottom line is a tagged subview, so setBottomBorderLine can find it later without
 * anyone keeping a pointer. The functions that take a screen first unhide the bar of its
 * navigation controller, then set its look. That look stays on the bar, which the stack's screens
 * share, until another call changes it.
 */
#include "traveler/ui/base/KOZNavigationController.h"

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

// One physical pixel of the main screen.
CGFloat onePixel() { return 1.0 / UIWindow::screenScale(); }

}  // namespace

void KOZNavigationController::setStatusBarStyleDefault() {
    isStatusBarStyleDefault = true;
    // The flag is set first because this makes the platform ask preferredStatusBarStyle() again,
    // which reads it.
    setNeedsStatusBarAppearanceUpdate();
}

void KOZNavigationController::setStatusBarStyleLight() {
    isStatusBarStyleDefault = false;
    setNeedsStatusBarAppearanceUpdate();
}

UIStatusBarStyle KOZNavigationController::preferredStatusBarStyle() const {
    return isStatusBarStyleDefault ? UIStatusBarStyle::default_ : UIStatusBarStyle::lightContent;
}

void KOZNavigationController::viewDidLoad() {
    UINavigationController::viewDidLoad();
    auto bar = navigationBar();
    bar->setBackgroundImage(blankImage(), UIBarMetrics::default_);
    bar->shadowImage = blankImage();
    bar->setBackgroundColor(ColorName::white.color());
    bar->barTintColor = ColorName::white.color();
    view()->setBackgroundColor(ColorName::white.color());
    // Found again by its tag; nothing keeps it here.
    ext::setBottomBorderColor(*bar, ColorName::gray400.color(), onePixel());
}

namespace ext {

std::shared_ptr<UIView> setBottomBorderColor(UINavigationBar& bar, const UIColor& color, CGFloat height) {
    const CGRect barFrame = bar.frame();
    // A bar 44 high on a screen of scale 2 gets a line at y 44, half a point high. That lies
    // outside the bar's bounds, so a bar that clips its subviews would not show it.
    auto line = std::make_shared<UIView>(CGRect{0, barFrame.size.height, barFrame.size.width, height});
    line->setBackgroundColor(color);
    line->setTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
    bar.addSubview(line);
    return line;
}

void setBottomBorderLine(UINavigationBar& bar, bool hidden) {
    auto line = bar.viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
    // Made only when the lookup finds none, since setBottomBorderColor adds a line on every call
    // and a second one under the same tag could not be told apart.
    if (!line) line = setBottomBorderColor(bar, ColorName::gray400.color(), onePixel());
    line->setHidden(hidden);
}

// Touches only the images and colours: the bottom line, the translucency and the bar's place on
// screen stay as they were.
void setHidden(UINavigationBar& bar, bool hidden, bool animated) {
    if (hidden) {
        bar.setBackgroundImage(blankImage(), UIBarMetrics::default_);
        bar.shadowImage = blankImage();
        bar.setBackgroundColor(std::nullopt);
        bar.barTintColor = std::nullopt;
    } else {
        // Null clears the custom images, whereas viewDidLoad sets blank ones.
        bar.setBackgroundImage(nullptr, UIBarMetrics::default_);
        bar.shadowImage = nullptr;
        bar.setBackgroundColor(ColorName::white.color());
        bar.barTintColor = ColorName::white.color();
    }
    if (animated) bar.layoutIfNeeded();
}

void makeOpaque(UINavigationBar& bar, const OpaqueBarLook& look) {
    // These tests ask whether a value is present, so a stored false still acts here: it shows the
    // line.
    if (look.hidesBottomLine) setBottomBorderLine(bar, *look.hidesBottomLine);
    if (look.background) bar.setBackgroundColor(*look.background);
    if (look.barTint) bar.barTintColor = *look.barTint;
    bar.isTranslucent = false;
}

std::shared_ptr<UINavigationBar> showOpaqueNavigationBar(UIViewController& screen, bool animated,
                                                         const OpaqueBarLook& look) {
    auto navigation = screen.navigationController();
    if (!navigation) return nullptr;
    navigation->setNavigationBarHidden(false, animated);
    auto bar = navigation->navigationBar();
    if (bar) makeOpaque(*bar, look);
    // Null also when the controller has no bar, so a caller must check before setting more on it.
    return bar;
}

void showTranslucentNavigationBar(UIViewController& screen, const UIColor& background) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(false, true);
    if (auto bar = navigation->navigationBar()) {
        setBottomBorderLine(*bar, true);
        bar->setBackgroundColor(background);
        bar->isTranslucent = true;
    }
}

}  // namespace ext
