/*
 * Wraps one layer transition and turns its start and stop callbacks into progress reports and a
 * single end report. The constructor fills in the animation, and start() hands it to the layer.
 * From then on animationDidStart and animationDidStop switch isAnimating_, which gates both tick()
 * and percentComplete().
 */
#include "traveler/ui/tab_paging/sorvik/TransitionOperation.h"

#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/drawing/CALayer.h"

#include <algorithm>
#include <utility>

std::string_view TransitionOperation::Action::transitionSubType() const {
    // Neutral counts as forward, so a neutral horizontal move comes from the right.
    const bool reverse = semanticDirection == SorvikNavigationDirection::reverse;
    if (orientation == UIPageViewControllerNavigationOrientation::vertical) {
        return reverse ? kCATransitionFromBottom : kCATransitionFromTop;
    }
    return reverse ? kCATransitionFromLeft : kCATransitionFromRight;
}

TransitionOperation::TransitionOperation(const SorvikTransition& transition, const Action& action)
    : transition_(transition), action_(action), animation_(std::make_shared<CATransition>()) {
    animation_->startProgress = 0.0F;
    animation_->endProgress = 1.0F;
    transition_.configure(*animation_);
    // Set after configure(), so the action's subtype and this fill mode win over whatever the
    // transition put there.
    animation_->subtype = std::string(action_.transitionSubType());
    animation_->fillMode = std::string(kCAFillModeBackwards);
}

std::shared_ptr<TransitionOperation> TransitionOperation::make(
    const SorvikTransition& transition, const Action& action,
    const std::weak_ptr<TransitionOperationDelegate>& delegate) {
    auto operation = std::make_shared<TransitionOperation>(transition, action);
    operation->delegate = delegate;
    // Done here and not in the constructor, because no shared_ptr to the operation exists until
    // make_shared returns.
    operation->animation_->delegate = std::static_pointer_cast<CAAnimationDelegate>(operation);
    return operation;
}

double TransitionOperation::duration() const { return animation_ ? animation_->duration : 0.0; }

CGFloat TransitionOperation::percentComplete() const {
    if (!isAnimating_) return 0;
    const double now = CACurrentMediaTime();
    const double total = duration();
    // A zero-length animation is over as soon as it runs; dividing by it
    // would report a fraction that is not a number.
    if (!(total > 0)) return 1;
    // Started at 10.0 with a duration of 0.4, a clock of 10.1 gives 0.25, and 10.5 gives 1.25,
    // clamped to 1.
    const double fraction = (now - startTime.value_or(now)) / total;
    return std::max(0.0, std::min(1.0, fraction));
}

void TransitionOperation::start(CALayer& layer, Completion completion) {
    if (!animation_) {
        if (completion) completion(false);
        return;
    }
    completion_ = std::move(completion);
    startTime = CACurrentMediaTime();
    layer.add(animation_, "transition");
}

void TransitionOperation::tick() {
    if (!isAnimating_) return;
    if (auto listener = delegate.lock()) listener->transitionOperationDidUpdate(*this, percentComplete());
}

void TransitionOperation::animationDidStart(CAAnimation& animation) {
    (void)animation;
    isAnimating_ = true;
}

void TransitionOperation::animationDidStop(CAAnimation& animation, bool finished) {
    (void)animation;
    isAnimating_ = false;
    // Kept alive through the calls: the delegate usually drops its hold on us.
    auto keepAlive = shared_from_this();
    // The exchange empties completion_ before the call, so a repeated stop cannot run it twice.
    if (auto completion = std::exchange(completion_, nullptr)) completion(finished);
    if (auto listener = delegate.lock()) listener->transitionOperationDidFinish(*this, finished);
    // Released last, so both callbacks can still read duration(); afterwards start() takes its
    // early exit.
    animation_.reset();
}
