#pragma once

#include "platform/foundation/values/Geometry.h"

#include <functional>
#include <memory>

class UIView;
class UIViewController;
class UIViewControllerAnimatedTransitioning;

// The two ends of a transition: the screen leaving and the screen arriving.
enum class UITransitionContextKey { from, to };

// One custom presentation or dismissal in flight, handed to the animator
// (and to an interaction controller). The presentation code makes it; the
// animator moves views inside containerView and must end it with
// completeTransition, which finishes (true) or rolls back (false) the
// presentation. Only the first completeTransition counts; a transition whose
// interaction was cancelled always rolls back, whatever the animator says.
//
// The context holds the two controllers weakly: the presenter holds the
// context while it runs, so a presenter released while its animator never
// completes takes the abandoned transition with it. view(forKey) and
// viewController(forKey) give null for a controller already gone.
//
// view(forKey) gives null for the presenter's view when the presentation
// leaves the presenter in place (custom and over-styles), as on the phone,
// so an animator does not move a view it does not own. Main thread only.
class UIViewControllerContextTransitioning {
public:
    using Completion = std::function<void(bool didComplete)>;

    struct Parts {
        std::shared_ptr<UIView> containerView;
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
        std::shared_ptr<UIView> fromView;
        std::shared_ptr<UIView> toView;
        std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
        bool animated = true;
        bool interactive = false;
    };

    UIViewControllerContextTransitioning(Parts parts, Completion onComplete);

    std::shared_ptr<UIView> containerView() const { return parts_.containerView; }
    std::shared_ptr<UIViewController> viewController(UITransitionContextKey key) const;
    std::shared_ptr<UIView> view(UITransitionContextKey key) const;
    // The arriving controller ends at the container's bounds; the leaving one
    // has no defined end (a zero rect).
    CGRect finalFrame(const UIViewController& viewController) const;
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator() const { return parts_.animator; }
    bool isAnimated() const { return parts_.animated; }
    bool isInteractive() const { return parts_.interactive && !interactionEnded_; }
    bool transitionWasCancelled() const { return cancelled_; }
    bool isComplete() const { return completed_; }
    double percentComplete() const { return percent_; }

    void completeTransition(bool didComplete);

    // What an interaction controller reports; ignored once the interaction
    // has ended or when the transition is not interactive.
    void updateInteractiveTransition(double percentComplete);
    void finishInteractiveTransition();
    void cancelInteractiveTransition();

private:
    Parts parts_;  // its from and to are held weakly below
    std::weak_ptr<UIViewController> from_;
    std::weak_ptr<UIViewController> to_;
    Completion onComplete_;
    double percent_ = 0;
    bool interactionEnded_ = false;
    bool cancelled_ = false;
    bool completed_ = false;
};

// Animates one transition. animateTransition must eventually call the
// context's completeTransition. The end then runs in one order: the
// animator's animationEnded with the outcome first, then the screens'
// did-appear and did-disappear (or the reverse calls of a rollback), and the
// presentation's completion on a later main-queue turn. So whatever an
// animator finishes in animationEnded is done before the arriving screen,
// and the children it shows, hear that they appeared.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;
    virtual double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animationEnded(bool transitionCompleted) { (void)transitionCompleted; }
};

// Drives a transition from a gesture instead of a clock.
class UIViewControllerInteractiveTransitioning {
public:
    virtual ~UIViewControllerInteractiveTransitioning() = default;
    virtual void startInteractiveTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
};

// The usual interaction controller: a gesture reports progress with update
// and ends with finish or cancel. Headless there is nothing to scrub, so the
// animator's animateTransition runs when the interaction ends, and its
// completion sees transitionWasCancelled already set. Progress is clamped
// to 0...1 (NaN is ignored); calls with no transition running do nothing.
//
// A subclass may replace the four operations and move the views itself (a
// sheet that follows the finger): it then keeps the context it is handed,
// reports cancelInteractiveTransition when it lets go, and ends the
// transition with completeTransition; none of the base versions need run.
// Main thread only.
class UIPercentDrivenInteractiveTransition : public UIViewControllerInteractiveTransitioning {
public:
    void startInteractiveTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    virtual void update(double percentComplete);
    virtual void finish();
    virtual void cancel();

    double percentComplete() const { return percent_; }
    bool isRunning() const { return context_ != nullptr; }
    // The animator's duration, 0 with no transition running.
    double duration() const;

private:
    void end(bool finished);

    std::shared_ptr<UIViewControllerContextTransitioning> context_;
    double percent_ = 0;
};

// Where a presented controller's custom transition comes from: a controller
// holds it weakly (transitioningDelegate) and asks it on each present and
// dismiss. Returning null animators gives the system transition; returning
// null interaction controllers gives a plain animated one.
class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) {
        (void)presented, (void)presenting, (void)source;
        return nullptr;
    }
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>& dismissed) {
        (void)dismissed;
        return nullptr;
    }
    virtual std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)animator;
        return nullptr;
    }
    virtual std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)animator;
        return nullptr;
    }
};
