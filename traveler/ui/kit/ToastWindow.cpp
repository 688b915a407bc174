#include "traveler/ui/kit/ToastWindow.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/CGAffineTransform.h"
#include "platform/ui/UIApplication.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/ToastView.h"

#include <limits>
#include <numbers>
#include <cstdlib>
#include <string>

std::shared_ptr<ToastWindow> ToastWindow::shared() {
    static const std::shared_ptr<ToastWindow> window = [] {
        auto made = std::make_shared<ToastWindow>(UIWindow::screenBounds());
        made->ensureVisible();
        made->handleRotate(UIOrientationState::current().statusBarOrientation);
        made->observe();
        return made;
    }();
    return window;
}

ToastWindow::ToastWindow(const CGRect& frame) : UIWindow(frame) {
    setUserInteractionEnabled(false);
    windowLevel = std::numeric_limits<CGFloat>::max();
    UIView::setBackgroundColor(UIColor::clear());
}

ToastWindow::~ToastWindow() {
    for (const auto& token : tokens_) NotificationCenter::defaultCenter().removeObserver(token);
}

void ToastWindow::observe() {
    auto& center = NotificationCenter::defaultCenter();
    std::weak_ptr<ToastWindow> weak = std::static_pointer_cast<ToastWindow>(sharedView());
    tokens_.push_back(center.addObserver(UIWindowDidBecomeVisibleNotification, [weak](const Notification& note) {
        if (auto self = weak.lock()) self->bringWindowToTop(note);
    }));
    tokens_.push_back(center.addObserver(UIApplicationWillChangeStatusBarOrientationNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->statusBarOrientationWillChange();
    }));
    tokens_.push_back(center.addObserver(UIApplicationDidChangeStatusBarOrientationNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->statusBarOrientationDidChange();
    }));
    tokens_.push_back(center.addObserver(UIApplicationDidBecomeActiveNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->applicationDidBecomeActive();
    }));
}

void ToastWindow::ensureVisible() {
    if (isHidden()) setHidden(false);
}

bool ToastWindow::shouldRotateManually() const {
    const auto& state = UIOrientationState::current();
    const double version = std::atof(UIDevice::current().systemVersion().c_str());
    const auto& info = Bundle::main().infoDictionary();
    const auto fullScreen = info.find("UIRequiresFullScreen");
    const bool requiresFullScreen = fullScreen != info.end() && fullScreen->second.optBool().value_or(false);
    const bool hasLaunchStoryboard = info.contains("UILaunchStoryboardName");
    const bool systemRotates = version >= 9.0 && state.idiom == UIUserInterfaceIdiom::pad &&
                               state.supportedInterfaceOrientations == UIInterfaceOrientationMask::all &&
                               !requiresFullScreen && hasLaunchStoryboard;
    return !systemRotates;
}

std::shared_ptr<UIViewController> ToastWindow::toastRootViewController() const {
    if (isStatusBarOrientationChanging) return nullptr;
    for (const auto& window : UIApplication::shared().windows()) {
        if (!std::dynamic_pointer_cast<ToastWindow>(window)) return window->rootViewController();
    }
    return nullptr;
}

void ToastWindow::bringWindowToTop(const Notification& notification) {
    if (std::dynamic_pointer_cast<ToastWindow>(notification.object)) return;
    setHidden(true);
    setHidden(false);
}

void ToastWindow::applicationDidBecomeActive() { handleRotate(UIOrientationState::current().statusBarOrientation); }

void ToastWindow::statusBarOrientationWillChange() { isStatusBarOrientationChanging = true; }

void ToastWindow::statusBarOrientationDidChange() {
    handleRotate(UIOrientationState::current().statusBarOrientation);
    isStatusBarOrientationChanging = false;
}

CGFloat ToastWindow::angleForOrientation(UIInterfaceOrientation orientation) {
    switch (orientation) {
    case UIInterfaceOrientation::portraitUpsideDown: return std::numbers::pi;
    case UIInterfaceOrientation::landscapeRight: return std::numbers::pi / 2;
    case UIInterfaceOrientation::landscapeLeft: return -std::numbers::pi / 2;
    default: return 0;
    }
}

void ToastWindow::handleRotate(UIInterfaceOrientation orientation) {
    const CGFloat angle = angleForOrientation(orientation);
    const bool manual = shouldRotateManually();
    if (manual) setTransform(CGAffineTransform::makeRotation(angle));
    CGRect frame = this->frame();
    for (const auto& window : UIApplication::shared().windows()) {
        if (window.get() == this) continue;
        const CGSize size = window->bounds().size;
        frame.size = isPortrait(orientation) || !manual ? size : CGSize{size.height, size.width};
        break;
    }
    frame.origin = {0, 0};
    setFrame(frame);
    DispatchQueue::main().async([] {
        if (auto toast = ToastCenter::default_().currentToast()) toast->view()->setNeedsLayout();
    });
}
