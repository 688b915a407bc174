/*
 * Drives a page's scroll view through a swipe by moving its content offset. Updates follow the
 * finger without animation; the gesture then ends in either finish, which throws the photo to a
 * target offset, or cancel, which returns it to the origin. Both ends hand their completion to the
 * animation block, which runs it whatever the finished flag says.
 */
#include "traveler/ui/gallery/GallerySwipeToDismissTransition.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIScrollView.h"

#include <cmath>

namespace {

CGFloat finiteOrZero(CGFloat value) { return std::isfinite(value) ? value : 0; }

}  // namespace

GallerySwipeToDismissTransition::GallerySwipeToDismissTransition(std::weak_ptr<UIViewController> presentingViewController,
                                                                 std::weak_ptr<UIScrollView> scrollView)
    : presentingViewController_(std::move(presentingViewController)), scrollView_(std::move(scrollView)) {}

void GallerySwipeToDismissTransition::updateInteractiveTransition(CGFloat horizontalOffset, CGFloat verticalOffset) {
    if (auto scrollView = scrollView_.lock()) scrollView->setContentOffset({horizontalOffset, verticalOffset}, false);
}

void GallerySwipeToDismissTransition::finishInteractiveTransition(SwipeToDismiss swipeDirection, CGFloat touchPoint,
                                                                  CGFloat targetOffset, CGFloat escapeVelocity,
                                                                  std::function<void()> completion) {
    const CGFloat distance = targetOffset - touchPoint;
    // Spring velocity is relative to the distance still to cover. From 200 to a target of 800 at
    // speed 1200, the distance is 600, the velocity 2 and the expected time 0.5 s, of which the
    // throw takes 0.65, or 0.325 s. A zero distance or speed would give infinity or NaN, which
    // becomes 0.
    const CGFloat springVelocity = finiteOrZero(std::abs(escapeVelocity / distance));
    const double expectedDuration = finiteOrZero(std::abs(distance) / std::abs(escapeVelocity));
    // The swipe moves along one axis, so the other offset is set to 0.
    const CGPoint target = swipeDirection == SwipeToDismiss::horizontal ? CGPoint{targetOffset, 0}
                                                                        : CGPoint{0, targetOffset};
    UIView::animate(
        throwDurationFactor * expectedDuration, 0, 1.0, springVelocity, UIViewAnimationOptions::curveLinear,
        [scrollView = scrollView_, target] {
            // The weak reference is captured itself, not the transition object, so the animation
            // does not depend on this object outliving it.
            if (auto view = scrollView.lock()) view->setContentOffset(target, false);
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

void GallerySwipeToDismissTransition::cancelTransition(std::function<void()> completion) {
    UIView::animate(
        cancelDuration, 0, UIViewAnimationOptions::curveLinear,
        [scrollView = scrollView_] {
            // The origin is the resting offset that the updates moved away from.
            if (auto view = scrollView.lock()) view->setContentOffset({0, 0}, false);
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}
