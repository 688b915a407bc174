/*
 * Drives present and dismiss on two traced screens, a and b, with animators and a gesture that the
 * test supplies through b's transitioning delegate. A held animator lets a test inspect the
 * half-way state and then answer through the context; the other plans answer inside
 * animateTransition. Tests fill the delegate's slots, start the move, drain the main run loop
 * where completions matter, and compare the appearance trace, the completion count and the
 * presenter links. The last cases run without a delegate and advance the run loop's clock to land
 * the built-in cross-dissolve.
 */
#include "platform/ui/controllers/UIViewControllerTransitioning.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Context = UIViewControllerContextTransitioning;

// An animator the test steers: it either holds the context for the test to
// complete, or completes at once the way real animators do.
class ScriptedAnimator : public UIViewControllerAnimatedTransitioning {
public:
    // hold leaves the transition open. land and fail give a fixed answer. followGesture answers
    // false after a cancel and true otherwise. alwaysLand makes the same call as land; its name
    // marks the case where a cancelled gesture meets an animator that still says true.
    enum class Plan { hold, land, fail, followGesture, alwaysLand };
    explicit ScriptedAnimator(Plan plan) : plan(plan) {}

    // InteractiveDismissalTest expects the gesture to report this same 0.35 as its duration, so
    // change both together.
    double transitionDuration(const std::shared_ptr<Context>&) override { return 0.35; }
    void animateTransition(const std::shared_ptr<Context>& context) override {
        ++animations;
        // Read on entry, before any answer is given, so it shows what the context already said
        // when the animator was started.
        sawCancelled = context->transitionWasCancelled();
        switch (plan) {
            case Plan::hold: held = context; break;
            case Plan::land: context->completeTransition(true); break;
            case Plan::fail: context->completeTransition(false); break;
            case Plan::followGesture: context->completeTransition(!context->transitionWasCancelled()); break;
            case Plan::alwaysLand: context->completeTransition(true); break;
        }
    }
    // Appends rather than overwrites, so comparing with a one-element vector checks both the
    // outcome and that it was reported once.
    void animationEnded(bool completed) override { ended.push_back(completed); }

    Plan plan;
    int animations = 0;
    bool sawCancelled = false;
    std::shared_ptr<Context> held;
    std::vector<bool> ended;
};

class Transitions : public UIViewControllerTransitioningDelegate {
public:
    // An empty slot converts to a null animator, which selects the system transition.
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
        const std::shared_ptr<UIViewController>&) override {
        return presenting;
    }
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>&) override {
        return dismissing;
    }
    // Null unless a test sets a gesture; the dismissal then starts the animator straight away
    // instead of waiting for the gesture.
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        return dismissGesture;
    }

    // Typed as ScriptedAnimator, not as the interface, so tests can read held, animations and
    // ended without a cast.
    std::shared_ptr<ScriptedAnimator> presenting;
    std::shared_ptr<ScriptedAnimator> dismissing;
    std::shared_ptr<UIPercentDrivenInteractiveTransition> dismissGesture;
};

// Starts with a on screen and b ready but not presented. The transitions member is what keeps the
// delegate alive, because b refers to it weakly.
class TransitionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        a = screen("A");
        b = screen("B");
        show(a);
        b->transitioningDelegate = transitions;
    }
    // A test may have reset transitions, hence the null check. The loop walks copies of the two
    // pointers, but held is cleared on the shared animators themselves.
    void TearDown() override {
        // Break the animator → context → controllers loop a held context makes.
        if (transitions)
            for (auto& animator : {transitions->presenting, transitions->dismissing})
                if (animator) animator->held.reset();
        ControllerTest::TearDown();
    }
    // Presents b with no animator and forgets the trace.
    void presentPlainly() {
        // Empties the slot for this one call and then restores it, so a presenting animator set
        // earlier by the test is neither started nor lost.
        auto saved = transitions->presenting;
        transitions->presenting = nullptr;
        a->present(b, true);
        transitions->presenting = saved;
        RunLoop::main().drain();
        // Drops the load and appearance events of the setup, so a dismissal's expected trace
        // starts with the dismissal's own first event.
        trace->clear();
    }

    std::shared_ptr<Transitions> transitions = std::make_shared<Transitions>();
    std::shared_ptr<TracingController> a;
    std::shared_ptr<TracingController> b;
};

// lands is the answer given to the held context. atStart is the trace while the context is held,
// atEnd the trace after the answer, and presentedAfter tells whether a and b are still linked at
// the end.
struct PresentCase {
    const char* name;
    UIModalPresentationStyle style;
    bool lands;
    const char* atStart;
    const char* atEnd;
    bool presentedAfter;
};

// Full screen covers A, so A disappears on landing and gets a fresh willAppear and didAppear on
// rollback, after B has gone. With the custom style A stays visible and its name is absent from
// the traces. A rolled-back B gets willDisappear and didDisappear although it had no didAppear.
const PresentCase kPresentCases[] = {
    {"FullScreenLands", UIModalPresentationStyle::fullScreen, true, "B.load A.willDisappear B.willAppear",
     "B.didAppear A.didDisappear", true},
    {"FullScreenRollsBack", UIModalPresentationStyle::fullScreen, false, "B.load A.willDisappear B.willAppear",
     "B.willDisappear B.didDisappear A.willAppear A.didAppear", false},
    {"CustomLeavesPresenterAlone", UIModalPresentationStyle::custom, true, "B.load B.willAppear", "B.didAppear",
     true},
    {"CustomRollsBack", UIModalPresentationStyle::custom, false, "B.load B.willAppear",
     "B.willDisappear B.didDisappear", false},
};

class CustomPresentationTest : public TransitionTest, public WithCase<PresentCase> {};

// Checks two moments: the open transition, with the will-events sent and the host flag set, and
// the state after the answer.
CASE_TEST(CustomPresentationTest, LandsOnlyWhenTheAnimatorCompletes) {
    const auto& c = GetParam();
    b->modalPresentationStyle = c.style;
    transitions->presenting = std::make_shared<ScriptedAnimator>(ScriptedAnimator::Plan::hold);
    int completions = 0;
    a->present(b, true, [&] { ++completions; });
    // Draining first gives a completion queued too early the chance to run, so the zero below
    // means it was not even scheduled.
    RunLoop::main().drain();
    EXPECT_EQ(takeTrace(), c.atStart);
    EXPECT_EQ(completions, 0) << "completion ran before the animator finished";
    EXPECT_TRUE(a->isHostingTransition());

    auto context = transitions->presenting->held;
    ASSERT_NE(context, nullptr);
    context->completeTransition(c.lands);
    context->completeTransition(!c.lands);  // only the first answer counts
    RunLoop::main().drain();

    EXPECT_EQ(takeTrace(), c.atEnd);
    // The completion passed to present is dropped on rollback, so a caller hears of a landing but
    // not of a failure.
    EXPECT_EQ(completions, c.lands ? 1 : 0);
    // The single element also proves that the second, opposite answer was not passed on: with
    // lands true, counting both would give {true, false}.
    EXPECT_EQ(transitions->presenting->ended, std::vector<bool>{c.lands});
    EXPECT_EQ(a->presentedViewController() == b, c.presentedAfter);
    EXPECT_EQ(b->presentingViewController() == a, c.presentedAfter);
    EXPECT_FALSE(a->isHostingTransition());
}

INSTANTIATE_CASES(Styles, CustomPresentationTest, kPresentCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, ContextNamesBothEndsAndHidesTheViewOfAPresenterThatStays) {
    transitions->presenting = std::make_shared<ScriptedAnimator>(ScriptedAnimator::Plan::hold);
    b->modalPresentationStyle = UIModalPresentationStyle::custom;
    a->present(b, true);
    // Read without draining, because present starts the animator before it returns.
    auto context = transitions->presenting->held;
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->containerView(), window);
    EXPECT_EQ(context->viewController(UITransitionContextKey::from), a);
    EXPECT_EQ(context->viewController(UITransitionContextKey::to), b);
    EXPECT_EQ(context->view(UITransitionContextKey::to), b->view());
    // The from controller is named but its view is null: under the custom style A's view stays
    // where it is, so the animator is given nothing to move out. Its final frame is zero for the
    // same kind of reason, as A has no place to move to.
    EXPECT_EQ(context->view(UITransitionContextKey::from), nullptr);
    EXPECT_EQ(context->finalFrame(*b), window->bounds());
    EXPECT_EQ(context->finalFrame(*a), CGRect::zero());
    EXPECT_TRUE(context->isAnimated());
    EXPECT_FALSE(context->isInteractive());
    // The animator puts the arriving view in place, not the system.
    EXPECT_EQ(b->view()->superview(), nullptr);
    // The test plays the animator's part here. Landing then leaves the view where the animator put
    // it, as the last check shows.
    context->containerView()->addSubview(context->view(UITransitionContextKey::to));
    context->completeTransition(true);
    EXPECT_EQ(b->view()->superview(), window);
}

// Writes its end into the screens' trace, so the test sees where it falls.
class TracingAnimator : public ScriptedAnimator {
public:
    // Shares the string the screens write to, so the animator's entry falls among theirs in the
    // real order of the calls.
    TracingAnimator(std::shared_ptr<std::string> trace) : ScriptedAnimator(Plan::hold), trace(std::move(trace)) {}
    // Still calls the base, so ended keeps recording. The appended words start with a space, which
    // is why the expected strings that begin with them do too.
    void animationEnded(bool completed) override {
        ScriptedAnimator::animationEnded(completed);
        *trace += completed ? " animator.ended" : " animator.rolledBack";
    }
    std::shared_ptr<std::string> trace;
};

// Each round presents and dismisses b again, so the second style starts from the same state as the
// first.
TEST_F(TransitionTest, TheAnimatorHearsOfTheEndBeforeTheScreensLandAndTheCompletionRunsLast) {
    for (auto style : {UIModalPresentationStyle::fullScreen, UIModalPresentationStyle::custom}) {
        SCOPED_TRACE(static_cast<int>(style));
        b->modalPresentationStyle = style;
        auto animator = std::make_shared<TracingAnimator>(trace);
        transitions->presenting = animator;
        a->present(b, true, [this] { *trace += " completion"; });
        // Throws away the events of the start; only what follows the animator's answer is
        // compared.
        takeTrace();
        animator->held->completeTransition(true);
        *trace += " returned";
        // The word returned is written before this drain and completion after it, which shows that
        // the completion is queued on the run loop and does not run inside completeTransition.
        RunLoop::main().drain();
        const bool covers = style == UIModalPresentationStyle::fullScreen;
        EXPECT_EQ(takeTrace(), covers ? " animator.ended B.didAppear A.didDisappear returned completion"
                                      : " animator.ended B.didAppear returned completion");

        transitions->dismissing = animator;
        // Cleared before the dismissal, so the context used below can only be the one the
        // dismissal hands over, not the finished one of the presentation.
        animator->held.reset();
        b->dismiss(true, [this] { *trace += " completion"; });
        takeTrace();
        animator->held->completeTransition(true);
        RunLoop::main().drain();
        EXPECT_EQ(takeTrace(), covers ? " animator.ended A.didAppear B.didDisappear completion"
                                      : " animator.ended B.didDisappear completion");
        animator->held.reset();
    }
}

// The ignored calls also drop their completions. The drain makes that visible, since a queued
// completion would raise the count.
TEST_F(TransitionTest, PresentAndDismissWhileATransitionIsInFlightAreIgnored) {
    transitions->presenting = std::make_shared<ScriptedAnimator>(ScriptedAnimator::Plan::hold);
    a->present(b, true);
    auto c = screen("C");
    int ignored = 0;
    a->present(c, false, [&] { ++ignored; });
    a->dismiss(false, [&] { ++ignored; });
    RunLoop::main().drain();
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(c->presentingViewController(), nullptr);
}

// An animator that starts and never completes, keeping nothing of the transition.
class SilentAnimator : public UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(const std::shared_ptr<Context>&) override { return 0.35; }
    // Kept weakly, so expiry shows whether something other than the animator still owns the
    // context.
    void animateTransition(const std::shared_ptr<Context>& context) override { seen = context; }
    std::weak_ptr<Context> seen;
};

// Pins down ownership: the presenter owns the open transition, and nothing in the transition may
// own the presenter. A ScriptedAnimator on hold would not do here, because its strong context
// would form the very loop being tested for.
TEST_F(TransitionTest, APresenterReleasedWhileItsAnimatorNeverCompletesTakesTheTransitionWithIt) {
    auto animator = std::make_shared<SilentAnimator>();
    // Needed because the slots of Transitions take only a ScriptedAnimator.
    struct Delegate : UIViewControllerTransitioningDelegate {
        std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
        std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
            const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
            const std::shared_ptr<UIViewController>&) override {
            return animator;
        }
    };
    auto delegate = std::make_shared<Delegate>();
    delegate->animator = animator;
    for (auto style : {UIModalPresentationStyle::fullScreen, UIModalPresentationStyle::custom}) {
        SCOPED_TRACE(static_cast<int>(style));
        auto presenter = screen("P");
        // In the window, which holds its view and not the presenter.
        auto presenterView = presenter->view();
        window->addSubview(presenterView);
        auto presented = screen("Q");
        presented->modalPresentationStyle = style;
        presented->transitioningDelegate = delegate;
        presenter->present(presented, true);
        ASSERT_TRUE(presenter->isHostingTransition());
        ASSERT_FALSE(animator->seen.expired());
        std::weak_ptr<UIViewController> weakPresenter = presenter;
        // Gives up the test's own reference while presented, delegate, animator and the
        // presenter's view are all still alive, so expiry proves that none of them keeps the
        // presenter.
        presenter.reset();
        EXPECT_TRUE(weakPresenter.expired()) << "the transition keeps the presenter alive";
        EXPECT_TRUE(animator->seen.expired()) << "the presenter keeps the abandoned transition alive";
        presenterView->removeFromSuperview();
    }
}

// Covers two ways to have no animator: a live delegate that answers null, and a delegate that has
// been destroyed.
TEST_F(TransitionTest, NoAnimatorOrAGoneDelegateGivesTheSystemTransition) {
    a->present(b, false);  // delegate answers no animator
    EXPECT_EQ(takeTrace(), "B.load A.willDisappear B.willAppear B.didAppear A.didDisappear");
    a->dismiss(false);
    takeTrace();

    transitions->presenting = std::make_shared<ScriptedAnimator>(ScriptedAnimator::Plan::hold);
    // A second owner, so the counter can still be read after the delegate is gone.
    auto animator = transitions->presenting;
    transitions.reset();  // held weakly: gone with its owner
    a->present(b, false);
    // B.load is missing this time because b's view was already loaded by the first presentation.
    EXPECT_EQ(takeTrace(), "A.willDisappear B.willAppear B.didAppear A.didDisappear");
    EXPECT_EQ(animator->animations, 0);
}

struct DismissCase {
    const char* name;
    ScriptedAnimator::Plan plan;
    bool dismissed;
    const char* expectedTrace;
};

// Both plans answer inside animateTransition, so one trace holds the whole move. In the failing
// case the will-events have already gone out, so A is sent away again in full before B returns
// with willAppear and didAppear.
const DismissCase kDismissCases[] = {
    {"Lands", ScriptedAnimator::Plan::land, true, "B.willDisappear A.willAppear A.didAppear B.didDisappear"},
    {"FailsAndTheScreenStays", ScriptedAnimator::Plan::fail, false,
     "B.willDisappear A.willAppear A.willDisappear A.didDisappear B.willAppear B.didAppear"},
};

class CustomDismissalTest : public TransitionTest, public WithCase<DismissCase> {};

CASE_TEST(CustomDismissalTest, FollowsTheAnimatorsAnswer) {
    const auto& c = GetParam();
    presentPlainly();
    transitions->dismissing = std::make_shared<ScriptedAnimator>(c.plan);
    int completions = 0;
    b->dismiss(true, [&] { ++completions; });
    RunLoop::main().drain();
    EXPECT_EQ(takeTrace(), c.expectedTrace);
    EXPECT_EQ(completions, c.dismissed ? 1 : 0);
    EXPECT_EQ(a->presentedViewController() == nullptr, c.dismissed);
    // On failure b's view must still be in a superview, not merely linked as presented.
    EXPECT_EQ(b->view()->superview() == nullptr, c.dismissed);
    EXPECT_EQ(transitions->dismissing->ended, std::vector<bool>{c.dismissed});
}

INSTANTIATE_CASES(Answers, CustomDismissalTest, kDismissCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct GestureCase {
    const char* name;
    ScriptedAnimator::Plan plan;
    bool finish;
    bool dismissed;
};

// finish is what the gesture does and dismissed is the outcome. Cancelled: the context reports
// cancelled, so followGesture answers false. CancelledButAnimatorInsists: the animator answers
// true, yet the outcome is still false.
const GestureCase kGestureCases[] = {
    {"Finished", ScriptedAnimator::Plan::followGesture, true, true},
    {"Cancelled", ScriptedAnimator::Plan::followGesture, false, false},
    // An animator that ignores the cancel still cannot land the dismissal.
    {"CancelledButAnimatorInsists", ScriptedAnimator::Plan::alwaysLand, false, false},
};

class InteractiveDismissalTest : public TransitionTest, public WithCase<GestureCase> {};

CASE_TEST(InteractiveDismissalTest, TheGestureDecides) {
    const auto& c = GetParam();
    presentPlainly();
    transitions->dismissing = std::make_shared<ScriptedAnimator>(c.plan);
    auto gesture = std::make_shared<UIPercentDrivenInteractiveTransition>();
    transitions->dismissGesture = gesture;

    b->dismiss(true);
    ASSERT_TRUE(gesture->isRunning());
    // With a gesture in play the animator is held back: zero runs after dismiss, and exactly one
    // after finish or cancel.
    EXPECT_EQ(transitions->dismissing->animations, 0) << "animated before the gesture ended";
    EXPECT_DOUBLE_EQ(gesture->duration(), 0.35);
    gesture->update(0.4);
    EXPECT_DOUBLE_EQ(gesture->percentComplete(), 0.4);
    EXPECT_EQ(a->presentedViewController(), b);

    c.finish ? gesture->finish() : gesture->cancel();
    RunLoop::main().drain();
    EXPECT_FALSE(gesture->isRunning());
    EXPECT_EQ(transitions->dismissing->animations, 1);
    // The context is marked cancelled before the animator starts, so an animator can choose its
    // direction from it.
    EXPECT_EQ(transitions->dismissing->sawCancelled, !c.finish);
    EXPECT_EQ(a->presentedViewController() == nullptr, c.dismissed);
    // animationEnded gets the real outcome, not the animator's own answer: alwaysLand passes true
    // after a cancel and is told false.
    EXPECT_EQ(transitions->dismissing->ended, std::vector<bool>{c.dismissed});
    EXPECT_EQ(b->appearance(), c.dismissed ? UIViewControllerAppearance::disappeared
                                           : UIViewControllerAppearance::appeared);
}

INSTANTIATE_CASES(Gestures, InteractiveDismissalTest, kGestureCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PercentDrivenInteractiveTransitionTest, ClampsProgressAndIgnoresCallsWithoutATransition) {
    UIPercentDrivenInteractiveTransition gesture;
    // No transition has been started, so neither call may leave progress behind or complete
    // anything.
    gesture.update(0.5);
    gesture.finish();
    EXPECT_DOUBLE_EQ(gesture.percentComplete(), 0.0);
    EXPECT_DOUBLE_EQ(gesture.duration(), 0.0);

    int completions = 0;
    bool landed = true;
    UIViewControllerContextTransitioning::Parts parts;
    parts.interactive = true;
    // Built by hand with no controllers or animator; the callback receives the final outcome,
    // which may differ from what was asked for.
    auto context = std::make_shared<UIViewControllerContextTransitioning>(std::move(parts), [&](bool done) {
        ++completions;
        landed = done;
    });
    gesture.startInteractiveTransition(context);
    // Progress is held to 0 through 1: 1.7 becomes 1 and -3 becomes 0. NaN needs its own check
    // because comparisons with it are false, so a plain clamp would let it through; if stored, it
    // would fail the equality below.
    gesture.update(1.7);
    EXPECT_DOUBLE_EQ(context->percentComplete(), 1.0);
    gesture.update(-3);
    EXPECT_DOUBLE_EQ(gesture.percentComplete(), 0.0);
    gesture.update(std::nan(""));
    EXPECT_DOUBLE_EQ(context->percentComplete(), 0.0);
    // Without an animator the end of the gesture ends the transition itself.
    gesture.cancel();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(landed);
    EXPECT_TRUE(context->transitionWasCancelled());
    // The context started as interactive and stops being so once the gesture has ended.
    EXPECT_FALSE(context->isInteractive());
}

// ---- the system's own transitions

// Without an animator only an animated cross-dissolve takes time: the view
// fades over the system's duration on the clock and the move lands then;
// every other system transition lands within the call.
struct SystemCase {
    const char* name;
    UIModalTransitionStyle style;
    bool animated;
    bool presenting;  // else dismissing
    bool takesTime;
};

const SystemCase kSystemCases[] = {
    {"CrossDissolvePresents", UIModalTransitionStyle::crossDissolve, true, true, true},
    {"CrossDissolveDismisses", UIModalTransitionStyle::crossDissolve, true, false, true},
    {"CrossDissolveWithoutAnimationPresentsAtOnce", UIModalTransitionStyle::crossDissolve, false, true, false},
    {"CrossDissolveWithoutAnimationDismissesAtOnce", UIModalTransitionStyle::crossDissolve, false, false, false},
    {"CoverVerticalPresentsAtOnce", UIModalTransitionStyle::coverVertical, true, true, false},
    {"CoverVerticalDismissesAtOnce", UIModalTransitionStyle::coverVertical, true, false, false},
};

class SystemTransitionTest : public TransitionTest, public WithCase<SystemCase> {};

CASE_TEST(SystemTransitionTest, OnlyAnAnimatedCrossDissolveTakesItsDuration) {
    const auto& c = GetParam();
    // Without a delegate b falls back to the system transition, whatever the fixture set up.
    b->transitioningDelegate.reset();
    if (!c.presenting) presentPlainly();
    // Set after presentPlainly, since an animated cross-dissolve there would still be fading when
    // the dismissal begins.
    b->modalTransitionStyle = c.style;
    const double duration = UIViewController::systemTransitionDuration;
    int completions = 0;
    if (c.presenting) {
        a->present(b, c.animated, [&] { ++completions; });
    } else {
        b->dismiss(c.animated, [&] { ++completions; });
    }
    // Draining runs queued work without advancing the clock, so at-once moves are finished here
    // while a fade is still open.
    RunLoop::main().drain();
    // Only the tail is compared. An at-once move still has its will-events in the trace, while a
    // timed one had them taken during the fade.
    const std::string landed = c.presenting ? "B.didAppear A.didDisappear" : "A.didAppear B.didDisappear";
    if (c.takesTime) {
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(takeTrace(), c.presenting ? "B.load A.willDisappear B.willAppear" : "B.willDisappear A.willAppear");
        EXPECT_EQ(a->presentedViewController(), b) << "presented while it fades";
        ASSERT_TRUE(b->view()->superview()) << "in the window while it fades";
        // The view's alpha already holds the target value while the fade runs: 1 when presenting,
        // 0 when dismissing.
        EXPECT_DOUBLE_EQ(b->view()->alpha(), c.presenting ? 1 : 0) << "fading towards";
        EXPECT_TRUE(a->isHostingTransition());
        a->present(screen("C"), false);
        EXPECT_EQ(a->presentedViewController(), b) << "nothing else while it fades";
        // Stops at 0.9 of the duration, where nothing may have landed, then goes on to 1.1, past
        // the end, so the test does not hang on the exact final instant.
        RunLoop::main().advance(duration * 0.9);
        EXPECT_EQ(completions, 0);
        RunLoop::main().advance(duration * 0.2);
        RunLoop::main().drain();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(takeTrace().ends_with(landed), true);
    EXPECT_EQ(a->presentedViewController() == b, c.presenting);
    EXPECT_EQ(b->view()->superview() != nullptr, c.presenting);
    // A dismissal fades to 0 and must put the alpha back to 1, or the screen would be invisible
    // the next time it is presented.
    EXPECT_DOUBLE_EQ(b->view()->alpha(), 1) << "as it was, shown or not";
    EXPECT_FALSE(a->isHostingTransition());
}

INSTANTIATE_CASES(Styles, SystemTransitionTest, kSystemCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
