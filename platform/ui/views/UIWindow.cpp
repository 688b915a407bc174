#include "platform/ui/views/UIWindow.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIScrollView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// What a side of a phone's screen can be, in points: from the narrowest
// phones' 320 by 480 to the widest and tallest ones' 480 by 1024, in whole or
// half points (at two pixels a point, a whole number of the screen's pixels).
struct ScreenSideRule {
    const char* setting;
    const char* side;
    CGFloat fallback;
    int least;
    int most;
};
constexpr ScreenSideRule kScreenSides[] = {{"KOZ_SCREEN_WIDTH", "width", 375, 320, 480},
                                           {"KOZ_SCREEN_HEIGHT", "height", 667, 480, 1024}};

const ScreenSideRule& screenSideRule(UIWindow::ScreenSide side) {
    return kScreenSides[side == UIWindow::ScreenSide::width ? 0 : 1];
}

// The setting's text; empty when it is unset or empty, which keeps the default.
std::string_view screenSetting(UIWindow::ScreenSide side) {
    const char* text = std::getenv(screenSideRule(side).setting);
    return text ? text : "";
}

CGFloat screenSide(UIWindow::ScreenSide side) {
    const auto text = screenSetting(side);
    std::string refused;
    // A refused setting stops the application's start before a window is
    // made (screenSettingsError); a program reading it anyway gets the default.
    const auto points = text.empty() ? std::nullopt : UIWindow::readScreenSide(side, text, refused);
    return points.value_or(screenSideRule(side).fallback);
}
}  // namespace

std::optional<CGFloat> UIWindow::readScreenSide(ScreenSide side, std::string_view text, std::string& error) {
    const auto& rule = screenSideRule(side);
    double points = 0;
    // Fixed notation alone: no exponent; "nan" and "inf", which it reads
    // too, are no size.
    const auto [end, failed] =
        std::from_chars(text.data(), text.data() + text.size(), points, std::chars_format::fixed);
    if (!text.empty() && failed == std::errc() && end == text.data() + text.size() && std::isfinite(points) &&
        points >= rule.least && points <= rule.most && std::floor(points * 2) == points * 2)
        return points;
    error = std::string(rule.setting) + ": the screen's " + rule.side +
            " is a number of points a phone's screen has, " + std::to_string(rule.least) + " to " +
            std::to_string(rule.most) + " in whole or half points, not " + std::string(text);
    return std::nullopt;
}

std::string UIWindow::screenSettingsError() {
    for (const auto side : {ScreenSide::width, ScreenSide::height}) {
        std::string error;
        if (const auto text = screenSetting(side); !text.empty() && !readScreenSide(side, text, error)) return error;
    }
    return "";
}

CGRect UIWindow::screenBounds() {
    static const CGRect bounds{0, 0, screenSide(ScreenSide::width), screenSide(ScreenSide::height)};
    return bounds;
}

UIWindow::UIWindow() : UIWindow(screenBounds()) {}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) { UIView::setHidden(true); }

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == root_) return;
    auto old = root_;
    root_ = std::move(controller);
    const bool visible = !isHidden();
    if (root_) root_->loadViewIfNeeded();
    if (old && visible) old->beginAppearanceTransition(false, false);
    if (root_) {
        auto view = root_->view();
        view->setFrame(bounds());
        // Its lists at rest rest below the window's safe area.
        UIScrollView::keepingListsAtTop(*view, [&] { addSubview(view); });
        if (visible) root_->beginAppearanceTransition(true, false);
    }
    if (old) {
        if (auto v = old->viewIfLoaded(); v && v->superview().get() == this) v->removeFromSuperview();
        if (visible) old->endAppearanceTransition();
    }
    if (root_ && visible) root_->endAppearanceTransition();
    UIApplication::shared().statusBarAppearanceMayHaveChanged();
}

void UIWindow::makeKeyAndVisible() {
    makeKey();
    setHidden(false);
}

void UIWindow::makeKey() {
    UIApplication::shared().setKeyWindow(std::static_pointer_cast<UIWindow>(sharedView()));
}

bool UIWindow::isKeyWindow() const { return UIApplication::shared().keyWindow().get() == this; }

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden()) return;
    UIView::setHidden(hidden);
    auto self = std::static_pointer_cast<UIWindow>(sharedView());
    if (hidden) UIApplication::shared().windowDidHide(self);
    else UIApplication::shared().windowDidShow(self);
    if (!root_) return;
    root_->beginAppearanceTransition(!hidden, false);
    root_->endAppearanceTransition();
}

UIEdgeInsets UIWindow::rootSafeAreaInsets() const {
    const CGFloat bar = UIApplication::shared().statusBarFrame().maxY();
    return {std::max<CGFloat>(0, bar - frame().minY()), 0, 0, 0};
}

std::shared_ptr<UIView> UIWindow::hitTest(CGPoint point) {
    layoutIfNeeded();
    return UIView::hitTest(point);
}

std::vector<std::shared_ptr<UIWindow>> UIWindow::windowsFrontToBack() {
    auto windows = UIApplication::shared().windows();
    std::reverse(windows.begin(), windows.end());
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel > b->windowLevel; });
    std::erase_if(windows, [](const auto& window) { return !window || window->isHidden(); });
    return windows;
}

std::shared_ptr<UIView> UIWindow::hitTestScreen(CGPoint onScreen, bool layOut) {
    for (const auto& window : windowsFrontToBack()) {
        const CGPoint point = window->convertFromScreen(onScreen);
        if (auto hit = layOut ? window->hitTest(point) : window->UIView::hitTest(point)) return hit;
    }
    return nullptr;
}
