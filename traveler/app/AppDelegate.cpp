#include "traveler/app/AppDelegate.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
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
