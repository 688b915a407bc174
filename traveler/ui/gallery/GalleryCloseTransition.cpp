/*
 * Puts the leaving screen's view in the transition container, runs a cross-dissolve animation and
 * reports its end to the context.
 */
#include "traveler/ui/gallery/GalleryCloseTransition.h"

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIView.h"

double GalleryCloseTransition::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return duration_;
}

void GalleryCloseTransition::animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    if (!context) return;
    auto container = context->containerView();
    auto leaving = context->viewController(UITransitionContextKey::from);
    // UIKit waits for completeTransition(), so this early exit must call it too.
    if (!container || !leaving) return context->completeTransition(true);
    auto leavingView = leaving->view();
    container->addSubview(leavingView);
    // The completion holds the context until the end and passes on whether the animation finished.
    UIView::animate(
        duration_, 0, UIViewAnimationOptions::transitionCrossDissolve, [leavingView] { leavingView->setAlpha(1.0); },
        [context](bool finished) { context->completeTransition(finished); });
}
