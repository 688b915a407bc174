/*
 * Animates the gallery's opening in one of two ways and funnels both into finish. When the
 * displaced view is an image view with an image, a copy of that image flies to its fitted place as
 * the gallery fades in; otherwise the gallery just fades in. finish reports the result to the
 * context, shows the thumbnail again and fades the decorations in. The owner's completion runs
 * separately, from animationEnded, and only after a successful transition.
 */
#include "traveler/ui/gallery/GalleryPresentTransition.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/GalleryGeometry.h"

GalleryPresentTransition::GalleryPresentTransition(double duration, std::shared_ptr<UIView> displacedView,
                                                   bool decorationViewsHidden)
    : duration(duration), displacedView(std::move(displacedView)), decorationViewsHidden(decorationViewsHidden) {}

double GalleryPresentTransition::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return duration;
}

void GalleryPresentTransition::setDecorationsAlpha(CGFloat alpha) const {
    for (const auto& view : {headerView, footerView, closeView}) {
        if (view) view->setAlpha(alpha);
    }
}

void GalleryPresentTransition::animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    if (!context) return;
    auto container = context->containerView();
    auto gallery = context->viewController(UITransitionContextKey::to);
    // The context is told of the failure rather than left waiting for an end that would not come.
    if (!container || !gallery) return context->completeTransition(false);

    // Adding the view loads it, which hands this animator the decorations.
    auto galleryView = gallery->view();
    container->addSubview(galleryView);
    // The frame is set while the transform is still untouched; once a view is rotated its frame is
    // derived from bounds, centre and transform, so the code below sizes it through bounds.
    galleryView->setFrame(UIWindow::screenBounds());
    galleryView->setBackgroundColor(ColorName::black.color());
    galleryView->setAlpha(0);
    if (isPortraitOnly()) {
        // A gallery opened while the device is held sideways starts turned.
        galleryView->setTransform(rotationTransform());
        galleryView->setBounds(rotationAdjustedBounds());
    }

    // Needs the animator to be owned by a shared pointer already. The animation blocks capture
    // this weak reference, so they do not prolong its life.
    std::weak_ptr<GalleryPresentTransition> weak = std::static_pointer_cast<GalleryPresentTransition>(shared_from_this());
    // The cast also gives null for a null displaced view, so past the image check below
    // displacedView can be used without another test.
    auto thumbnail = std::dynamic_pointer_cast<UIImageView>(displacedView);
    auto image = thumbnail ? thumbnail->image() : nullptr;
    if (!image) {
        // Nothing to fly: the gallery fades in alone, and the transition
        // still ends, so the gallery is never left invisible.
        UIView::animate(
            duration, [galleryView] { galleryView->setAlpha(1); },
            [weak, context](bool finished) { finish(weak, context, finished); });
        return;
    }

    displacedView->setHidden(true);
    setDecorationsAlpha(0);
    // Read before it is zeroed on the next line; this saved value is the only record of the border
    // for restoring it later.
    displacedBorderWidth_ = displacedView->layer().borderWidth;
    displacedView->layer().borderWidth = 0;

    // The thumbnail sits in another view hierarchy, so its top-left corner is translated into the
    // container's coordinates, where the copy is added.
    const CGPoint start = displacedView->convert(CGPoint{0, 0}, container);
    auto flyingCopy = std::make_shared<UIImageView>();
    flyingCopy->setBounds(displacedView->bounds());
    CGRect bounds = flyingCopy->bounds();
    // Shrinks the copy to the visible image, so its shape stays the same throughout the flight. A
    // 100x100 thumbnail showing a 400x300 image gives 100x75.
    bounds.size = aspectFitContentSize(displacedView->bounds().size, image->size());
    flyingCopy->setBounds(bounds);
    CGRect frame = flyingCopy->frame();
    // Changing the size through bounds kept the centre in place, so the origin is set afterwards
    // to pin the copy to the thumbnail's corner.
    frame.origin = start;
    flyingCopy->setFrame(frame);
    flyingCopy->setImage(image);
    flyingCopy->setContentMode(UIViewContentMode::scaleAspectFit);
    container->addSubview(flyingCopy);

    const bool hasFooter = footerView != nullptr;
    UIView::animate(
        duration, 0, UIViewAnimationOptions::curveEaseInOut,
        [flyingCopy, container, galleryView, hasFooter] {
            if (isPortraitOnly()) flyingCopy->setTransform(rotationTransform());
            CGSize bounding = rotationAdjustedBounds().size;
            if (hasFooter) bounding.height -= footerReservedHeight;
            CGRect flying = flyingCopy->bounds();
            // Only the aspect ratio of the current size matters here. With 400x800 bounds and a
            // footer, the room is 400x445, so a 100x75 copy grows fourfold to 400x300, and its
            // centre in a container of that size moves from y 400 to 323.
            flying.size = aspectFitContentSize(bounding, flying.size);
            flyingCopy->setBounds(flying);
            CGPoint middle = ext::boundsCenter(*container);
            if (hasFooter) middle.y -= footerLift;
            flyingCopy->setCenter(middle);
            galleryView->setAlpha(1);
        },
        [weak, context, flyingCopy](bool finished) {
            // The copy goes before the transition is reported complete, so it does not linger over
            // the gallery's own page.
            flyingCopy->removeFromSuperview();
            finish(weak, context, finished);
        });
}

void GalleryPresentTransition::finish(const std::weak_ptr<GalleryPresentTransition>& weak,
                                      const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                                      bool finished) {
    // Comes before the weak lock so the context is completed even if the animator has gone. The
    // thumbnail is shown again whether or not the animation finished.
    context->completeTransition(finished);
    auto transition = weak.lock();
    if (!transition) return;
    if (transition->displacedView) transition->displacedView->setHidden(false);
    if (transition->decorationViewsHidden) return;
    UIView::animate(decorationFadeDuration, [weak] {
        // Locked again because the animator may have been released since the fade was requested.
        if (auto self = weak.lock()) self->setDecorationsAlpha(1);
    });
}

void GalleryPresentTransition::animationEnded(bool transitionCompleted) {
    if (transitionCompleted && completion) completion();
}
