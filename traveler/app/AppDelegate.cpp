#include "traveler/app/AppDelegate.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"
#include "traveler/models/KOZMainV2.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/ToastView.h"

#include <algorithm>

namespace {

constexpr CGFloat kToastGap = 30;

CGFloat screenHeight() { return UIWindow::screenBounds().size.height; }

void moveCurrentToastBottomTo(CGFloat bottomFromScreenBottom) {
    auto toast = ToastCenter::default_().currentToast();
    if (!toast || !toast->view()) return;
    auto view = toast->view();
    CGRect frame = view->frame();
    frame.origin.y = screenHeight() - frame.size.height - bottomFromScreenBottom;
    view->setFrame(frame);
}

}  // namespace

void AppDelegate::keyboardWillShow(const Notification& notification) {
    auto it = notification.userInfo.find(UIKeyboardFrameEndUserInfoKey);
    if (it == notification.userInfo.end()) return;
    const auto frame = it->second.rect();
    if (!frame) return;
    keyboardFrameHeight = std::max<CGFloat>(0, frame->size.height);
    ToastView::appearance().bottomOffsetPortrait = keyboardFrameHeight + kToastGap;
    moveCurrentToastBottomTo(keyboardFrameHeight + kToastGap);
}

void AppDelegate::keyboardWillHide(const Notification&) {
    keyboardFrameHeight = 0;
    ToastView::appearance().bottomOffsetPortrait = kToastGap;
    moveCurrentToastBottomTo(kToastGap);
}

void AppDelegate::changeApplicationWindowToMain() {
    auto window = UIApplication::shared().keyWindow();
    auto tabs = std::dynamic_pointer_cast<KOZTabBarController>(window ? window->rootViewController() : nullptr);
    if (tabs && tabs->presentedViewController()) tabs->dismiss(true);
}
