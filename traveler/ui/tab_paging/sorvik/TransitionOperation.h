#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/animation/CAAnimation.h"
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class CALayer;
class TransitionOperation;
enum class UIPageViewControllerNavigationOrientation;

// Hears how far a running page transition has got, and its end.
class TransitionOperationDelegate {
public:
    virtual ~TransitionOperationDelegate() = default;
    virtual void transitionOperationDidFinish(TransitionOperation& operation, bool finished) = 0;
    virtual void transitionOperationDidUpdate(TransitionOperation& operation, CGFloat percentComplete) = 0;
};

// One animated programmatic page scroll: a CATransition on the page view
// controller's layer, whose progress is read from the media clock at every
// display frame (tick) rather than from the layer, so a frame costs one
// subtraction and one division.
//
// Life: make → start → (the layer starts the animation) → ticks report
// progress → (the layer stops it) → the completion, then the delegate's
// finish, with the layer's finished flag. An operation serves one
// transition: after its stop a new start reports false at once. Progress is
// never reported before the start or after the stop, nor outside 0...1.
// Main thread only.
class TransitionOperation : public Object, public CAAnimationDelegate {
public:
    // Indices, directions and axis of one scroll.
    struct Action {
        int startIndex = 0;
        int endIndex = 0;
        // Which way the pages go, for positions.
        SorvikNavigationDirection direction = SorvikNavigationDirection::neutral;
        // Which way they go on screen (mirrored for right-to-left layouts).
        SorvikNavigationDirection semanticDirection = SorvikNavigationDirection::neutral;
        UIPageViewControllerNavigationOrientation orientation{};

        // The side the new page comes in from, by axis and on-screen direction.
        std::string_view transitionSubType() const;
    };

    using Completion = std::function<void(bool finished)>;

    // Builds the animation and makes the operation its delegate.
    static std::shared_ptr<TransitionOperation> make(const SorvikTransition& transition, const Action& action,
                                                     const std::weak_ptr<TransitionOperationDelegate>& delegate);

    const SorvikTransition& transition() const { return transition_; }
    const Action& action() const { return action_; }
    std::optional<double> startTime;
    std::weak_ptr<TransitionOperationDelegate> delegate;

    // The animation's duration; 0 once it has stopped.
    virtual double duration() const;
    virtual CGFloat percentComplete() const;
    // Adds the animation to the layer under "transition", replacing a
    // transition still running there.
    virtual void start(CALayer& layer, Completion completion);
    // One display frame: reports progress while the animation runs.
    virtual void tick();

    void animationDidStart(CAAnimation& animation) override;
    void animationDidStop(CAAnimation& animation, bool finished) override;

    // The running animation; for tests.
    const std::shared_ptr<CATransition>& animation() const { return animation_; }
    bool isAnimating() const { return isAnimating_; }

    TransitionOperation(const SorvikTransition& transition, const Action& action);

private:
    SorvikTransition transition_;
    Action action_;
    std::shared_ptr<CATransition> animation_;
    bool isAnimating_ = false;
    Completion completion_;
};
