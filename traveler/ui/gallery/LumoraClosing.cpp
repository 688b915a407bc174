// The viewer's ways out (the close animation, the throw and the spring back),
// the backdrop's fading while the image is dragged, and double-tap zoom.

#include "traveler/ui/gallery/Lumora.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/ui/gallery/GalleryGeometry.h"

#include <cmath>

namespace {

// Seconds and initial spring velocity of a throw from `from` to `to` at `velocity`;
// nothing to travel or no speed (or not numbers) makes an instant throw.
std::pair<double, double> lumoraThrowTiming(CGFloat from, CGFloat to, CGFloat velocity) {
    const double distance = std::fabs(to - from);
    const double speed = std::fabs(velocity);
    if (!(distance > 0) || !(speed > 0) || !std::isfinite(distance) || !std::isfinite(speed)) return {0.0, 0.0};
    return {distance / speed, speed / distance};
}

}  // namespace

void Lumora::closeAnimation(double duration, std::function<void(bool)> completion) {
    if (isAnimating_ || !scrollView_) {
        // A dismissal waiting on an animation that never starts would hold
        // the presenter for good; it ends unfinished and the viewer stays.
        if (completion) completion(false);
        return;
    }
    isAnimating_ = true;
    if (closeButtonActionInitiationBlock) closeButtonActionInitiationBlock();
    displacedView_->setHidden(true);
    auto button = closeButton_;
    UIView::animate(hideCloseButtonDuration, [button] { button->setAlpha(0); });
    auto self = sharedSelf();
    UIView::animate(
        duration,
        [self] {
            auto window = applicationWindow();
            self->scrollView_->setZoomScale(self->scrollView_->minimumZoomScale, false);
            self->overlayView_->setAlpha(0);
            self->closeButton_->setAlpha(0);
            auto root = self->view();
            root->setTransform(CGAffineTransform::identity());
            if (window) root->setBounds(window->bounds());
            self->imageView_->setFrame(
                self->displacedView_->convert(self->displacedView_->bounds(), window.get()).integral());
        },
        [weak = weakSelf(), completion = std::move(completion)](bool finished) {
            if (completion) completion(finished);
            auto self = weak.lock();
            if (!self || !finished) return;
            NotificationCenter::defaultCenter().removeObserver(self.get());
            if (auto window = applicationWindow()) window->windowLevel = UIWindowLevelNormal;
            self->displacedView_->setHidden(false);
            self->isAnimating_ = false;
            if (self->closeButtonActionCompletionBlock) self->closeButtonActionCompletionBlock();
            if (self->dismissCompletionBlock) self->dismissCompletionBlock();
        });
}

void Lumora::scrollViewDidPan(UIGestureRecognizer& recognizer) {
    if (!scrollView_ || scrollView_->zoomScale() != scrollView_->minimumZoomScale) return;
    if (!isSwipingToDismiss_) {
        if (swipeToDismissInitiationBlock) swipeToDismissInitiationBlock();
        displacedView_->setHidden(false);
    }
    isSwipingToDismiss_ = true;
    dynamicTransparencyActive_ = true;
    auto root = view();
    const CGFloat exitDistance = root->bounds().height() / 2 + imageView_->bounds().height() / 2;
    auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
    const CGPoint translation = pan.translation(root.get());
    const CGFloat vy = pan.velocity(root.get()).y;
    switch (recognizer.state()) {
        case UIGestureRecognizer::State::began:
            if (auto window = applicationWindow()) window->windowLevel = UIWindowLevelNormal;
            [[fallthrough]];
        case UIGestureRecognizer::State::changed:
            scrollView_->setContentOffset({0, -translation.y}, false);
            break;
        case UIGestureRecognizer::State::ended:
            handleSwipeToDismissEnded(vy, translation, exitDistance);
            break;
        case UIGestureRecognizer::State::cancelled:
        case UIGestureRecognizer::State::failed:
            // Taken away mid-swipe: as a release at no speed, the image goes back.
            swipeToDismissCanceledAnimation();
            break;
        case UIGestureRecognizer::State::possible:
            break;
    }
}

void Lumora::handleSwipeToDismissEnded(CGFloat verticalVelocity, CGPoint lastTouchPoint, CGFloat targetOffset) {
    const CGFloat speed = std::fabs(verticalVelocity);
    // Only the speed decides; one that is no number, or beyond any finger, goes back like a slow one.
    if (!(speed >= thresholdVelocity) || speed > cutOffVelocity) {
        swipeToDismissCanceledAnimation();
        return;
    }
    if (verticalVelocity > 0)
        swipeToDismissTransition_->setParameters(-lastTouchPoint.y, -targetOffset, verticalVelocity);
    else
        swipeToDismissTransition_->setParameters(lastTouchPoint.y, targetOffset, verticalVelocity);
    if (presentingViewController()) dismiss(true);
}

void Lumora::swipeToDismissAnimation(CGFloat verticalTouchPoint, CGFloat targetOffset, CGFloat verticalVelocity,
                                     std::function<void(bool)> completion) {
    const auto [duration, springVelocity] = lumoraThrowTiming(verticalTouchPoint, targetOffset, verticalVelocity);
    auto self = sharedSelf();
    UIView::animate(
        duration, 0, 1.0, springVelocity, UIViewAnimationOptions::curveLinear,
        [self, targetOffset] { self->scrollView_->setContentOffset({0, targetOffset}, false); },
        [weak = weakSelf(), completion = std::move(completion)](bool finished) {
            if (completion) completion(finished);
            auto self = weak.lock();
            if (!self || !finished) return;
            NotificationCenter::defaultCenter().removeObserver(self.get());
            auto root = self->view();
            root->setTransform(CGAffineTransform::identity());
            if (auto window = applicationWindow()) root->setBounds(window->bounds());
            self->imageView_->setFrame(self->parentViewFrame_);
            self->overlayView_->setAlpha(0);
            self->closeButton_->setAlpha(0);
            self->isAnimating_ = false;
            self->isSwipingToDismiss_ = false;
            self->dynamicTransparencyActive_ = false;
            if (self->swipeToDismissCompletionBlock) self->swipeToDismissCompletionBlock();
            if (self->dismissCompletionBlock) self->dismissCompletionBlock();
        });
}

void Lumora::swipeToDismissCanceledAnimation() {
    auto scroll = scrollView_;
    UIView::animate(
        zoomDuration, [scroll] { scroll->setContentOffset({0, 0}, false); },
        [weak = weakSelf()](bool finished) {
            auto self = weak.lock();
            if (!self || !finished) return;
            if (auto window = applicationWindow()) window->windowLevel = UIWindowLevelStatusBar + 1;
            self->isAnimating_ = false;
            self->isSwipingToDismiss_ = false;
            self->dynamicTransparencyActive_ = false;
        });
}

void Lumora::observeValue(std::string_view keyPath) {
    if (!dynamicTransparencyActive_ || keyPath != "contentOffset" || !scrollView_) return;
    const CGFloat distance = scrollView_->bounds().height() / 2 + imageView_->bounds().height() / 2;
    if (!(distance > 0)) return;
    const CGFloat ratio = std::fabs(scrollView_->contentOffset().y / distance);
    overlayView_->setAlpha(1 - ratio);
    closeButton_->setAlpha(1 - 10 * ratio);
    CGRect frame = closeButton_->frame();
    frame.origin.y = closeButtonPadding - 300 * ratio;
    closeButton_->setFrame(frame);
}

void Lumora::scrollViewDidDoubleTap(UIGestureRecognizer& recognizer) {
    if (!scrollView_) return;
    const CGPoint touch = recognizer.location(imageView_.get());
    const CGFloat fill = aspectFillZoomScale(rotationAdjustedBounds().size, imageView_->bounds().size);
    auto scroll = scrollView_;
    if (scroll->zoomScale() == 1.0 || scroll->zoomScale() > fill) {
        const CGRect rect = zoomRect(*scroll, fill, touch);
        UIView::animate(zoomDuration, [scroll, rect] { scroll->zoom(rect, false); });
    } else {
        UIView::animate(zoomDuration, [scroll] { scroll->setZoomScale(1.0, false); });
    }
}

std::shared_ptr<UIView> Lumora::viewForZooming(UIScrollView&) { return imageView_; }

void Lumora::scrollViewDidZoom(UIScrollView& scrollView) {
    imageView_->setCenter(contentCenter(scrollView.bounds().size, scrollView.contentSize()));
}

// --- dismissal transitions

void LumoraDismissTransition::animateTransition(const std::shared_ptr<Context>& context) {
    const double duration = transitionDuration(context);
    runOnViewer(context, UITransitionContextKey::from, [duration](Lumora& viewer, std::function<void(bool)> completion) {
        viewer.closeAnimation(duration, std::move(completion));
    });
}

void LumoraSwipeToDismissTransition::setParameters(CGFloat verticalTouchPoint, CGFloat targetOffset,
                                                   CGFloat verticalVelocity) {
    verticalTouchPoint_ = verticalTouchPoint;
    targetOffset_ = targetOffset;
    verticalVelocity_ = verticalVelocity;
}

double LumoraSwipeToDismissTransition::transitionDuration(const std::shared_ptr<Context>&) {
    return lumoraThrowTiming(verticalTouchPoint_, targetOffset_, verticalVelocity_).first;
}

void LumoraSwipeToDismissTransition::animateTransition(const std::shared_ptr<Context>& context) {
    runOnViewer(context, UITransitionContextKey::from, [this](Lumora& viewer, std::function<void(bool)> completion) {
        viewer.swipeToDismissAnimation(verticalTouchPoint_, targetOffset_, verticalVelocity_, std::move(completion));
    });
}
