#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/gallery/SwipeToDismiss.h"

#include <functional>
#include <memory>

class UIScrollView;
class UIViewController;

// Moves one gallery page's scroll view during a swipe to dismiss: the photo
// follows the finger, is thrown out of the screen on a spring timed by the
// release speed, or springs back to rest. Only the scroll view's content
// offset moves; the page dismisses the gallery itself once the photo is out.
//
// The page makes a new one when a swipe begins and calls finish or cancel
// at most once per swipe. Both references are weak: with the scroll view
// gone, nothing moves, yet finish and cancel still call their completion
// when their (empty) animation ends, finished or interrupted. A release
// that gives no speed or no distance (which the page never sends) is thrown
// at once rather than over an infinite or undefined time. Main thread only.
class GallerySwipeToDismissTransition {
public:
    // Share of the time the photo would need at the release speed that the
    // throw takes.
    static constexpr double throwDurationFactor = 0.65;
    static constexpr double cancelDuration = 0.2;

    GallerySwipeToDismissTransition(std::weak_ptr<UIViewController> presentingViewController,
                                    std::weak_ptr<UIScrollView> scrollView);

    void updateInteractiveTransition(CGFloat horizontalOffset = 0, CGFloat verticalOffset = 0);
    // `touchPoint` is the pan's translation along the swipe's axis.
    void finishInteractiveTransition(SwipeToDismiss swipeDirection, CGFloat touchPoint, CGFloat targetOffset,
                                     CGFloat escapeVelocity, std::function<void()> completion);
    void cancelTransition(std::function<void()> completion = [] {});

private:
    std::weak_ptr<UIViewController> presentingViewController_;
    std::weak_ptr<UIScrollView> scrollView_;
};
