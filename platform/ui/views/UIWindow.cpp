#include "platform/ui/views/UIWindow.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIScrollView.h"

#include <algorithm>
#include <cstdlib>

namespace {
CGFloat screenSide(const char* name, CGFloat fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 && value < 100000 ? value : fallback;
}
}  // namespace

CGRect UIWindow::screenBounds() {
    static const CGRect bounds{0, 0, screenSide("KOZ_SCREEN_WIDTH", 375), screenSide("KOZ_SCREEN_HEIGHT", 667)};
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
