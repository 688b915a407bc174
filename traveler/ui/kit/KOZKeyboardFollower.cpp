#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/KeyboardNotification.h"

#include <algorithm>

KOZKeyboardFollower::KOZKeyboardFollower(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom,
                                         Apply apply)
    : root_(std::move(root)), bottom_(std::move(bottom)), apply_(std::move(apply)) {
    // The notices are posted on the main thread and the follower removes
    // its observation as it goes, so the block never outlives it.
    observer_ = NotificationCenter::defaultCenter().addObserver(
        UIKeyboardWillChangeFrameNotification, [this](const Notification& notification) { follow(notification); });
}

KOZKeyboardFollower::~KOZKeyboardFollower() { NotificationCenter::defaultCenter().removeObserver(observer_); }

void KOZKeyboardFollower::follow(const Notification& notification) {
    const auto end = ext::keyboardEndFrame(notification);
    const auto root = root_.lock();
    if (!end || !root) return;
    // The keyboard's frame is the screen's; the root may end above the
    // screen's bottom edge (a sheet), so only what it covers of the root
    // counts.
    const CGRect shown = root->convert(root->bounds(), static_cast<const UIView*>(nullptr));
    const CGFloat covered = std::max<CGFloat>(0, shown.maxY() - std::max(end->minY(), shown.minY()));
    std::weak_ptr<NSLayoutConstraint> bottom = bottom_;
    std::weak_ptr<UIView> weakRoot = root;
    const std::function<void()> change = [bottom, covered] {
        if (auto constraint = bottom.lock()) constraint->setConstant(covered);
    };
    UIView::animate(ext::keyboardAnimationDuration(notification).value_or(0), [change, weakRoot, covered,
                                                                                apply = apply_] {
        if (apply) {
            apply(change, covered > 0);
            return;
        }
        change();
        if (auto view = weakRoot.lock()) view->layoutIfNeeded();
    });
}
