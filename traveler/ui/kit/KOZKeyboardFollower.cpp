#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/KeyboardNotification.h"

#include <algorithm>

// The notices are posted on the main thread and the follower removes its
// observations as it goes, so no block outlives it.

KOZKeyboardFollower::KOZKeyboardFollower(const std::vector<std::string_view>& notices, Set set, Duration duration)
    : set_(std::move(set)), duration_(duration) {
    for (const auto notice : notices) {
        const bool hides = notice == UIKeyboardWillHideNotification;
        observers_.push_back(NotificationCenter::defaultCenter().addObserver(
            notice, [this, hides](const Notification& notification) { hear(hides, notification); }));
    }
}

KOZKeyboardFollower::KOZKeyboardFollower(std::weak_ptr<UIView> root, std::weak_ptr<NSLayoutConstraint> bottom)
    : root_(std::move(root)), bottom_(std::move(bottom)) {
    observers_.push_back(NotificationCenter::defaultCenter().addObserver(
        UIKeyboardWillChangeFrameNotification, [this](const Notification& notification) { follow(notification); }));
}

KOZKeyboardFollower::~KOZKeyboardFollower() {
    for (const auto& observer : observers_) NotificationCenter::defaultCenter().removeObserver(observer);
}

KOZKeyboardFollower::Set KOZKeyboardFollower::constant(std::weak_ptr<UIView> root,
                                                       std::weak_ptr<NSLayoutConstraint> bottom, CGFloat rest) {
    return [root = std::move(root), bottom = std::move(bottom), rest](std::optional<CGFloat> height, double duration) {
        UIView::animate(duration, [root, bottom, value = rest + height.value_or(0)] {
            if (auto constraint = bottom.lock()) constraint->setConstant(value);
            if (auto view = root.lock()) view->layoutIfNeeded();
        });
    };
}

void KOZKeyboardFollower::hear(bool hides, const Notification& notification) {
    const auto duration = ext::keyboardAnimationDuration(notification);
    if (!duration && duration_ == Duration::required) return;
    std::optional<CGFloat> height;
    if (!hides) {
        const auto end = ext::keyboardEndFrame(notification);
        if (!end) return;
        height = end->size.height;
    }
    if (set_) set_(height, duration.value_or(0));
}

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
    UIView::animate(ext::keyboardAnimationDuration(notification).value_or(0), [bottom, weakRoot, covered] {
        if (auto constraint = bottom.lock()) constraint->setConstant(covered);
        if (auto view = weakRoot.lock()) view->layoutIfNeeded();
    });
}
