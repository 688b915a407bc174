/*
 * Carries one custom transition from its start to a single landed-or-rolled-back outcome, and lets
 * a gesture decide that outcome. The context keeps the outcome flags; the percent-driven
 * controller holds the context while a gesture runs and forwards progress to it. When the gesture
 * ends, the controller marks the context finished or cancelled first and only then starts the
 * animator, whose completeTransition call reports the result to the presentation code.
 */
#include "platform/ui/controllers/UIViewControllerTransitioning.h"

#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"

#include <algorithm>
#include <cmath>

UIViewControllerContextTransitioning::UIViewControllerContextTransitioning(Parts parts, Completion onComplete)
    : parts_(std::move(parts)), from_(parts_.from), to_(parts_.to), onComplete_(std::move(onComplete)) {
    // The weak members have already been taken from these; keeping the strong ones would let the
    // context keep both controllers alive.
    parts_.from.reset();
    parts_.to.reset();
}

std::shared_ptr<UIViewController> UIViewControllerContextTransitioning::viewController(
    UITransitionContextKey key) const {
    return key == UITransitionContextKey::from ? from_.lock() : to_.lock();
}

std::shared_ptr<UIView> UIViewControllerContextTransitioning::view(UITransitionContextKey key) const {
    return key == UITransitionContextKey::from ? parts_.fromView : parts_.toView;
}

CGRect UIViewControllerContextTransitioning::finalFrame(const UIViewController& viewController) const {
    if (to_.lock().get() == &viewController && parts_.containerView) return parts_.containerView->bounds();
    return CGRect::zero();
}

void UIViewControllerContextTransitioning::completeTransition(bool didComplete) {
    // The flag is set before any callback, so a completeTransition call made from animationEnded
    // returns here.
    if (completed_) return;
    completed_ = true;
    interactionEnded_ = true;
    // A cancelled gesture never lands the new screen, whatever the animator says.
    const bool landed = didComplete && !cancelled_;
    // Both may be released by what they finish; keep them for the calls.
    // The animator hears of the end before the screens land, so what it
    // finishes there comes before their did-appear.
    auto animator = parts_.animator;
    auto finish = std::move(onComplete_);
    if (animator) animator->animationEnded(landed);
    if (finish) finish(landed);
}

void UIViewControllerContextTransitioning::updateInteractiveTransition(double percentComplete) {
    // NaN compares false with both bounds, so clamp would not replace it.
    if (!isInteractive() || std::isnan(percentComplete)) return;
    percent_ = std::clamp(percentComplete, 0.0, 1.0);
}

void UIViewControllerContextTransitioning::finishInteractiveTransition() {
    if (!isInteractive()) return;
    interactionEnded_ = true;
    percent_ = 1.0;
}

void UIViewControllerContextTransitioning::cancelInteractiveTransition() {
    if (!isInteractive()) return;
    // percent_ stays where the gesture left it; cancelled_ turns a later completeTransition(true)
    // into a rollback.
    interactionEnded_ = true;
    cancelled_ = true;
}

// --- percent-driven

void UIPercentDrivenInteractiveTransition::startInteractiveTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    // A start during a running transition is ignored, so the first context is not dropped
    // unfinished.
    if (!context || context_) return;
    context_ = context;
    percent_ = 0;
}

void UIPercentDrivenInteractiveTransition::update(double percentComplete) {
    if (!context_ || std::isnan(percentComplete)) return;
    percent_ = std::clamp(percentComplete, 0.0, 1.0);
    // percent_ here changes even when the context ignores the report, as a non-interactive one
    // does.
    context_->updateInteractiveTransition(percent_);
}

void UIPercentDrivenInteractiveTransition::finish() { end(true); }

void UIPercentDrivenInteractiveTransition::cancel() { end(false); }

double UIPercentDrivenInteractiveTransition::duration() const {
    if (!context_ || !context_->animator()) return 0;
    return context_->animator()->transitionDuration(context_);
}

void UIPercentDrivenInteractiveTransition::end(bool finished) {
    if (!context_) return;
    // Released first so a new gesture may start from the animator's completion.
    auto context = std::move(context_);
    context_.reset();
    if (finished) {
        percent_ = 1.0;
        context->finishInteractiveTransition();
    } else {
        context->cancelInteractiveTransition();
    }
    // With no animator nothing else would complete the context, so it is completed here. After a
    // cancel at 0.4, an animator passing true still yields landed = true && !true, which is false.
    if (auto animator = context->animator())
        animator->animateTransition(context);
    else
        context->completeTransition(finished);
}
