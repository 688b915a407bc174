/*
 * Checks a page transition from its settings to its end, with a manual clock and explicit run loop
 * passes in place of real waiting. The table cases build an operation and read back the animation
 * it made, while the fixture tests start one on a real CALayer and follow it there. What happens
 * reaches the tests through a Recorder, which puts delegate calls and the completion in one trace
 * so that their order can be compared. An operation begins after a run loop pass, not inside
 * start(), so the tests turn the loop before they expect progress or an end.
 */
#include "traveler/ui/tab_paging/sorvik/TransitionOperation.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/drawing/CALayer.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr auto kH = UIPageViewControllerNavigationOrientation::horizontal;
constexpr auto kV = UIPageViewControllerNavigationOrientation::vertical;
constexpr auto kNeutral = SorvikNavigationDirection::neutral;
constexpr auto kFwd = SorvikNavigationDirection::forward;
constexpr auto kRev = SorvikNavigationDirection::reverse;

TEST(SorvikTransition, DefaultIsAShortPushAndStylesReadOnlyTheirExactNames) {
    const auto standard = SorvikTransition::defaultTransition();
    EXPECT_EQ(standard.style, SorvikTransition::Style::push);
    EXPECT_DOUBLE_EQ(standard.duration, 0.3);
    EXPECT_EQ(SorvikTransition::styleFromRawValue("moveIn"), SorvikTransition::Style::moveIn);
    EXPECT_EQ(SorvikTransition::styleFromRawValue("reveal"), SorvikTransition::Style::reveal);
    EXPECT_FALSE(SorvikTransition::styleFromRawValue("MoveIn"));
    EXPECT_FALSE(SorvikTransition::styleFromRawValue("cube"));
    EXPECT_FALSE(SorvikTransition::styleFromRawValue(""));

    // The duration differs from the default 0.3, so a configure() that ignored its own
    // transition's value would fail here.
    CATransition animation;
    SorvikTransition{SorvikTransition::Style::fade, 1.25}.configure(animation);
    EXPECT_EQ(animation.type, "fade");
    EXPECT_DOUBLE_EQ(animation.duration, 1.25);
}

struct SubTypeCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and free of
    // spaces and punctuation.
    const char* name;
    UIPageViewControllerNavigationOrientation orientation;
    SorvikNavigationDirection direction;
    // Decides the expected side: the mirrored rows hold direction still and flip this one, which
    // turns fromRight into fromLeft. Neutral counts as forward in both orientations.
    SorvikNavigationDirection semanticDirection;
    const char* subtype;
};

// The logical direction never changes the side; only the on-screen one does.
const SubTypeCase kSubTypeCases[] = {
    {"HorizontalForward", kH, kFwd, kFwd, "fromRight"},
    {"HorizontalReverse", kH, kRev, kRev, "fromLeft"},
    {"HorizontalNeutral", kH, kNeutral, kNeutral, "fromRight"},
    {"HorizontalMirroredForward", kH, kFwd, kRev, "fromLeft"},
    {"HorizontalMirroredReverse", kH, kRev, kFwd, "fromRight"},
    {"VerticalForward", kV, kFwd, kFwd, "fromTop"},
    {"VerticalNeutral", kV, kNeutral, kNeutral, "fromTop"},
    {"VerticalReverse", kV, kRev, kRev, "fromBottom"},
};

class TransitionSubType : public CaseTest<SubTypeCase> {};

CASE_TEST(TransitionSubType, TheNewPageComesInFromTheSideOfItsOnScreenDirection) {
    const auto& c = GetParam();
    const TransitionOperation::Action action{0, 1, c.direction, c.semanticDirection, c.orientation};
    EXPECT_EQ(action.transitionSubType(), c.subtype);
    auto operation = TransitionOperation::make(SorvikTransition::defaultTransition(), action, {});
    // An ASSERT, because the lines after it dereference the animation.
    ASSERT_TRUE(operation->animation());
    EXPECT_EQ(operation->animation()->subtype, c.subtype);
    EXPECT_EQ(operation->animation()->type, "push");
    EXPECT_EQ(operation->animation()->fillMode, "backwards");
    EXPECT_FLOAT_EQ(operation->animation()->startProgress, 0);
    EXPECT_FLOAT_EQ(operation->animation()->endProgress, 1);
}

INSTANTIATE_CASES(Cases, TransitionSubType, kSubTypeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Writes progress and the end into a trace, beside the completion's.
class Recorder : public TransitionOperationDelegate {
public:
    void transitionOperationDidFinish(TransitionOperation&, bool finished) override {
        note(finished ? "delegate finished" : "delegate unfinished");
    }
    void transitionOperationDidUpdate(TransitionOperation&, CGFloat percent) override { progress.push_back(percent); }
    // Events are joined by single spaces in the order they arrive, so a comparison with the whole
    // trace checks order and count as well as content.
    void note(const std::string& event) { trace += (trace.empty() ? "" : " ") + event; }
    std::string trace;
    std::vector<CGFloat> progress;
};

class TransitionOperationTest : public ::testing::Test {
protected:
    // The completion captures the fixture and writes to the same recorder as the delegate, so one
    // string shows which of the two was told first.
    void start() {
        operation->start(*layer, [this](bool finished) {
            recorder->note(finished ? "completion finished" : "completion unfinished");
        });
    }

    // Members are built in the order declared, so the manual clock exists before the layer and the
    // operation, and is destroyed after them. The recorder likewise has to precede the operation
    // that is given it.
    ScopedManualClock clock;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<CALayer> layer = std::make_shared<CALayer>();
    std::shared_ptr<TransitionOperation> operation = TransitionOperation::make(
        {SorvikTransition::Style::push, 0.4}, {0, 2, kFwd, kFwd, kH}, recorder);
};

TEST_F(TransitionOperationTest, ProgressFollowsTheMediaClockBetweenStartAndStop) {
    EXPECT_DOUBLE_EQ(operation->duration(), 0.4);
    start();
    EXPECT_EQ(layer->animation("transition"), operation->animation());
    // The animation is already on the layer, but no loop pass has run yet, so this tick must
    // report nothing to the delegate.
    operation->tick();
    EXPECT_EQ(operation->percentComplete(), 0) << "nothing before the layer starts it";
    EXPECT_TRUE(recorder->progress.empty());

    RunLoop::main().runOnce();
    ASSERT_TRUE(operation->isAnimating());
    // 0.1 of the 0.4 seconds gives 0.1 / 0.4 = 0.25.
    RunLoop::main().advance(0.1);
    operation->tick();
    // Stops the test if no update came, since back() on an empty vector is undefined.
    ASSERT_EQ(recorder->progress.size(), 1u);
    EXPECT_NEAR(recorder->progress.back(), 0.25, 1e-5);

    // Moves the clock without turning the loop, so the end has not been delivered yet. By now 0.6
    // of 0.4 seconds have passed, a ratio of 1.5 that has to read as 1.
    clock.clock().set(clock.clock().now() + 0.5);
    EXPECT_EQ(operation->percentComplete(), 1) << "never past the end";

    RunLoop::main().runOnce();
    EXPECT_EQ(recorder->trace, "completion finished delegate finished");
    EXPECT_EQ(operation->percentComplete(), 0);
    EXPECT_DOUBLE_EQ(operation->duration(), 0) << "the animation is dropped";
    operation->tick();
    EXPECT_EQ(recorder->progress.size(), 1u) << "no progress after the stop";

    // Cleared so that the next comparison shows the second start alone: its completion is told at
    // once, without a loop pass, and the delegate hears nothing.
    recorder->trace.clear();
    start();
    EXPECT_EQ(recorder->trace, "completion unfinished") << "a used operation cannot start again";
    EXPECT_FALSE(layer->animation("transition"));
}

TEST_F(TransitionOperationTest, AnAnimationRemovedEarlyEndsUnfinished) {
    start();
    // Well short of the 0.4 seconds, so the removal interrupts a running animation.
    RunLoop::main().advance(0.1);
    layer->removeAnimation("transition");
    RunLoop::main().advance(0.1);
    EXPECT_EQ(recorder->trace, "completion unfinished delegate unfinished");
    EXPECT_FALSE(operation->isAnimating());
}

TEST_F(TransitionOperationTest, ANewerTransitionOnTheLayerReplacesTheRunningOne) {
    start();
    RunLoop::main().advance(0.1);
    // Made with no delegate and started with a null completion, so the trace holds the older
    // operation's events alone.
    auto newer = TransitionOperation::make(SorvikTransition::defaultTransition(), {0, 1, kFwd, kFwd, kH}, {});
    newer->start(*layer, nullptr);
    // Shorter than the newer transition's 0.3 seconds, so it is still on the layer when the last
    // line looks for it.
    RunLoop::main().advance(0.05);
    EXPECT_EQ(recorder->trace, "completion unfinished delegate unfinished");
    EXPECT_EQ(layer->animation("transition"), newer->animation());
}

}  // namespace
