// A gallery page's answers to the user: taps, zoom, swipe to dismiss, and
// the close animation back onto the thumbnail.
#include "traveler/ui/gallery/ImageViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/gallery/GalleryGeometry.h"
#include "traveler/ui/gallery/GallerySwipeToDismissTransition.h"
#include "traveler/ui/gallery/GalleryViewController.h"

#include <cmath>

namespace {

// How fast the backdrop and the photo fade with the swipe's distance.
constexpr CGFloat kSwipeFadeFactor = 1.55;

}  // namespace

void ImageViewController::scrollViewDidSingleTap(UITapGestureRecognizer&) {
    if (auto d = delegate.lock()) d->imageViewControllerDidSingleTap(*this);
}

// Switches between the resting scale and the one aspectFillZoomScale() gives. With a fill of 2, a
// double tap at scale 1 zooms to 2, one at 3 comes back to 2, and one at 1.5 or exactly 2 returns
// to 1.
void ImageViewController::scrollViewDidDoubleTap(UITapGestureRecognizer& recognizer) {
    const CGPoint touchPoint = recognizer.location(imageView.get());
    const CGFloat fill = aspectFillZoomScale(scrollView->bounds().size, imageView->bounds().size);
    const CGFloat scale = scrollView->zoomScale();
    auto scroll = scrollView;
    auto d = delegate.lock();
    if (scale == 1.0 || scale > fill) {
        const CGRect rect = zoomRect(*scroll, fill, touchPoint);
        UIView::animate(zoomDuration, [scroll, rect] { scroll->zoom(rect, false); });
        // The delegate call is a toggle, so the current state is checked first: zooming in may
        // only hide the decorations, and zooming out may only show them. An unchecked call would
        // flip them the wrong way when they are already right.
        if (d && !d->isHiddenDecorationViews()) d->imageViewControllerDidSingleTap(*this);
    } else {
        UIView::animate(zoomDuration, [scroll] { scroll->setZoomScale(1.0, false); });
        if (d && d->isHiddenDecorationViews()) d->imageViewControllerDidSingleTap(*this);
    }
}

std::shared_ptr<UIView> ImageViewController::viewForZooming(UIScrollView&) { return imageView; }

void ImageViewController::scrollViewDidZoom(UIScrollView& scrollView) {
    const CGSize bounds = scrollView.bounds().size;
    // Keeps the photo's lift while zooming. With a margin of -77, a height of 812 becomes 658,
    // whose middle is 329, the same point centerImageViewAndSpinner() uses; with the full height
    // the photo would jump as a pinch starts.
    imageView->setCenter(contentCenter({bounds.width, bounds.height + 2 * verticalMargin}, scrollView.contentSize()));
}

void ImageViewController::scrollViewWillBeginZooming(UIScrollView&, UIView* view) {
    if (!view) return;
    const auto& t = view->transform();
    // The view's transform shows whether the pinch starts from rest. At scale 1 the decorations
    // get hidden; a pinch on an already zoomed photo changes nothing.
    if (t.a != 1.0 && t.d != 1.0) return;
    auto d = delegate.lock();
    if (d && !d->isHiddenDecorationViews()) d->imageViewControllerDidSingleTap(*this);
}

void ImageViewController::scrollViewDidEndZooming(UIScrollView&, UIView*, CGFloat scale) {
    // Only an exact return to 1 brings the decorations back. A double tap may have shown them
    // already, and then the hidden check stops a second toggle.
    if (scale != 1.0) return;
    auto d = delegate.lock();
    if (d && d->isHiddenDecorationViews()) d->imageViewControllerDidSingleTap(*this);
}

// A mostly vertical drag may dismiss from any page, and a tie counts as vertical. A sideways one
// may only pull outward from the ends: of five photos, index 0 accepts a rightward drag and index
// 4 a leftward one, while index 2 leaves both to the pager. A lone photo accepts both.
bool ImageViewController::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (&recognizer != panGestureRecognizer.get()) return false;
    const CGPoint v = panGestureRecognizer->velocity(view().get());
    if (std::abs(v.x) <= std::abs(v.y)) return true;
    const bool first = index == 0 && v.x > 0;
    const bool last = index == imageCount - 1 && v.x < 0;
    return (first || last) && pagingMode == GalleryPagingMode::standard;
}

void ImageViewController::scrollViewDidSwipeToDismiss(UIPanGestureRecognizer& recognizer) {
    auto* pan = &recognizer;
    if (!imageView->image() || scrollView->zoomScale() != scrollView->minimumZoomScale) return;
    const auto state = pan->state();
    // A swipe is only a swipe from its beginning: events of a pan that began
    // while there was nothing to swipe record no direction, so the scrolling
    // of a photo zoomed meanwhile never fades it.
    if (state != UIGestureRecognizer::State::began && !swipeToDismissTransition) return;
    const CGPoint velocity = pan->velocity(view().get());
    const CGPoint translation = pan->translation(view().get());
    const SwipeToDismiss direction =
        std::abs(velocity.x) > std::abs(velocity.y) ? SwipeToDismiss::horizontal : SwipeToDismiss::vertical;
    // Recording the direction is what opens observeValue(), so it must happen before the calls
    // below move the scroll view; otherwise the first movement would not fade the page.
    swipingToDismiss = direction;
    displacedView->setHidden(false);
    dynamicTransparencyActive = true;
    switch (state) {
    case UIGestureRecognizer::State::began:
        swipeToDismissTransition =
            std::make_shared<GallerySwipeToDismissTransition>(presentingViewController(), scrollView);
        break;
    case UIGestureRecognizer::State::changed:
        handleSwipeToDismissInProgress(direction, translation);
        break;
    case UIGestureRecognizer::State::ended:
        handleSwipeToDismissEnded(direction, velocity, translation);
        break;
    default:
        // A pan the system took away is let go where it stands: the photo
        // springs back rather than staying half-way with its backdrop faded.
        handleSwipeToDismissEnded(direction, {0, 0}, translation);
        break;
    }
}

void ImageViewController::handleSwipeToDismissInProgress(SwipeToDismiss direction, CGPoint touchPoint) {
    if (!swipeToDismissTransition) return;
    if (direction == SwipeToDismiss::vertical) {
        // The offset is the finger's movement negated: a drag of 120 down gives -120, and a
        // negative content offset moves the photo down with the finger.
        swipeToDismissTransition->updateInteractiveTransition(0, -touchPoint.y);
        return;
    }
    CGFloat horizontal = -touchPoint.x;
    // The end pages give way only outward. On the first page a drag of 80 to the right gives -80,
    // while 80 to the left gives 80 and is held at 0; the last page mirrors this. A single photo
    // is not held back either way.
    if (imageCount > 1 && index == 0) horizontal = std::min<CGFloat>(0, horizontal);
    else if (imageCount > 1 && index == imageCount - 1) horizontal = std::max<CGFloat>(0, horizontal);
    swipeToDismissTransition->updateInteractiveTransition(horizontal, 0);
}

// Speed decides, not the distance travelled: the finger must leave faster than thresholdVelocity,
// 500, in an allowed direction, or the photo returns. A pan the system took away arrives with
// velocity zero and so returns too.
void ImageViewController::handleSwipeToDismissEnded(SwipeToDismiss direction, CGPoint finalVelocity,
                                                    CGPoint finalTouchPoint) {
    auto presenting = presentingViewController();
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(parent());
    auto transition = swipeToDismissTransition;
    if (!transition) return;
    const CGFloat threshold = thresholdVelocity;
    const CGSize page = view()->bounds().size;
    const CGSize image = imageView->bounds().size;
    std::weak_ptr<ImageViewController> weak = std::static_pointer_cast<ImageViewController>(sharedController());

    // This helper borrows the locals by reference and is called only before the method returns.
    // The block inside may run later, so it copies what it needs: the gallery and the presenter
    // strongly, the page weakly.
    const auto finish = [&](CGFloat touchPoint, CGFloat targetOffset, CGFloat escapeVelocity) {
        transition->finishInteractiveTransition(direction, touchPoint, targetOffset, escapeVelocity,
                                                [weak, gallery, presenting] {
                                                    if (auto self = weak.lock()) {
                                                        self->swipingToDismiss.reset();
                                                        if (auto window = self->applicationWindow())
                                                            window->windowLevel = UIWindowLevelNormal;
                                                    }
                                                    if (gallery) {
                                                        gallery->swipedToDismiss();
                                                        if (gallery->swipedToDismissCompletion)
                                                            gallery->swipedToDismissCompletion();
                                                    }
                                                    // The gallery hears of the swipe before the
                                                    // dismissal, which is unanimated because the photo
                                                    // has already made its flight.
                                                    if (presenting) presenting->dismiss(false);
                                                });
    };
    if (direction == SwipeToDismiss::vertical && finalVelocity.y < -threshold) {
        // The target is half the page plus half the photo: 812 and 400 give 406 + 200 = 606,
        // positive for up and negative for down. observeValue() divides by the same sum, so that
        // offset is a distance of 1.
        finish(finalTouchPoint.y, page.height / 2 + image.height / 2, finalVelocity.y);
    } else if (direction == SwipeToDismiss::vertical && finalVelocity.y > threshold) {
        finish(finalTouchPoint.y, -(page.height / 2) - image.height / 2, finalVelocity.y);
    } else if (direction == SwipeToDismiss::horizontal && index == 0 && finalVelocity.x > threshold) {
        finish(finalTouchPoint.x, -(page.width / 2) - image.width / 2, finalVelocity.x);
    } else if (direction == SwipeToDismiss::horizontal && index == imageCount - 1 && finalVelocity.x < -threshold) {
        finish(finalTouchPoint.x, page.width / 2 + image.width / 2, finalVelocity.x);
    } else {
        // The direction is cleared in the completion, not here, so observeValue() can keep
        // bringing back the backdrop and the photo while the offset returns.
        transition->cancelTransition([weak] {
            if (auto self = weak.lock()) self->swipingToDismiss.reset();
        });
    }
}

void ImageViewController::observeValue(const std::string& keyPath, CGPoint offset) {
    if (!swipingToDismiss || keyPath != "contentOffset") return;
    const CGSize scroll = scrollView->bounds().size;
    const CGSize image = imageView->bounds().size;
    const CGFloat distance = *swipingToDismiss == SwipeToDismiss::vertical
                                 ? std::abs(offset.y) / (scroll.height / 2 + image.height / 2)
                                 : std::abs(offset.x) / (scroll.width / 2 + image.width / 2);
    if (dynamicTransparencyActive) {
        // Halfway out this gives 1 - 1.55 × 0.5 = 0.225, and it reaches 0 at about 0.65 of the
        // way, before the photo arrives at its target. The gallery is given the plain distance,
        // not this value.
        const CGFloat alpha = 1 - kSwipeFadeFactor * distance;
        blackOverlayView->setAlpha(alpha);
        imageView->setAlpha(alpha);
    }
    KOZLog(blackOverlayView->alpha());
    if (auto d = delegate.lock()) d->imageViewController(*this, distance);
}

void ImageViewController::closeAnimation(double duration, std::function<void(bool finished)> completion) {
    std::weak_ptr<ImageViewController> weak = std::static_pointer_cast<ImageViewController>(sharedController());
    if (isAnimating) {
        // A running close hides the thumbnail: a second close does nothing.
        // Otherwise the photo is being re-fitted to a turn of the device, and
        // the close waits for that rather than leaving the gallery stranded.
        if (!displacedView->isHidden())
            DispatchQueue::main().asyncAfter(rotationAnimationDuration, [weak, duration, completion] {
                // The retry goes through the whole check again, so it repeats every 0.2 seconds
                // until the re-fit has cleared isAnimating. The weak reference ends the chain if
                // the page goes away.
                if (auto self = weak.lock()) self->closeAnimation(duration, completion);
            });
        return;
    }
    isAnimating = true;
    // Keeps the thumbnail from showing beside the photo that is flying onto it, and marks the
    // close as running for the check above.
    displacedView->setHidden(true);
    UIView::animate(
        duration, 0, UIViewAnimationOptions::none,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->scrollView->setZoomScale(self->scrollView->minimumZoomScale);
            self->blackOverlayView->setAlpha(0);
            if (isPortraitOnly()) self->imageView->setTransform(rotationTransform().inverted());
            // With no window the thumbnail's place cannot be known: the
            // photo stays where it is and only the backdrop fades.
            if (auto window = self->applicationWindow()) {
                const CGRect inWindow = self->displacedView->convert(self->displacedView->bounds(), window.get());
                self->imageView->setFrame(self->view()->convertFrom(inWindow, window.get()));
            }
        },
        [weak, completion = std::move(completion)](bool finished) {
            // The caller hears the result even if the page is already gone. The page is locked
            // only afterwards, so if the completion releases its last owner, the rest is skipped.
            if (completion) completion(finished);
            auto self = weak.lock();
            if (!self) return;
            // An interrupted close still gives the thumbnail back, and leaves
            // the page free to close again.
            if (finished)
                if (auto window = self->applicationWindow()) window->windowLevel = UIWindowLevelNormal;
            self->displacedView->setHidden(false);
            self->isAnimating = false;
        });
}
