/*
 * Drives layers, transactions and animations on a clock moved by hand, and checks when callbacks
 * run and which value a layer shows at chosen moments. A test adds animations to a layer, moves
 * time with RunLoop::main().advance, then reads the events a Recorder collected or the diameter
 * that shownDiameter takes from the presentation value. Circles serve as paths because one number
 * then tells how far a path animation has come. The fixtures own the clock, so it is in place
 * before layers and recorders are made. Two tests take their rows from tables; the others stand
 * alone on CALayerAnimationTest.
 */
#include "platform/ui/animation/CATransaction.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace core_animation_tests {

namespace {

// The rows fill this by position, so the order of the fields matters: {0.2, 0.3, 2} is a duration
// of 0.2 s, a delay of 0.3 s and two passes. A repeatCount left at 0 still plays once.
struct Timing {
    double duration;
    double beginTime = 0;
    float repeatCount = 0;
    bool autoreverses = false;
};

struct TransactionCase {
    const char* name;
    std::vector<Timing> animations;
    // When the completion must run, seconds after commit; 0 = the next turn.
    double firesAt;
};

// firesAt is the latest end among the row's animations, an end being the delay plus the duration
// times the passes, doubled when autoreversing. DelayedAndRepeated gives 0.3 + 0.2 × 2 = 0.7,
// Autoreversing gives 0.25 × 2 = 0.5, and LongestOfSeveral takes the 0.7 in the middle, so neither
// the first nor the last one added decides.
const TransactionCase kTransactionCases[] = {
    {"NoAnimationFiresNextTurn", {}, 0},
    {"OneAnimation", {{0.5}}, 0.5},
    {"LongestOfSeveral", {{0.2}, {0.7}, {0.4}}, 0.7},
    {"DelayedAndRepeated", {{0.2, 0.3, 2}}, 0.7},
    {"Autoreversing", {{0.25, 0, 0, true}}, 0.5},
};

class CATransactionTiming : public CaseTest<TransactionCase> {
protected:
    ScopedManualClock clock;
};

CASE_TEST(CATransactionTiming, CompletionWaitsForEveryAnimationOfTheTransaction) {
    const auto& c = GetParam();
    auto layer = std::make_shared<CALayer>();
    bool fired = false;
    CATransaction::begin();
    // The block writes to a local by reference, so it has to run, or be dropped, before the test
    // body returns.
    CATransaction::setCompletionBlock([&] { fired = true; });
    for (std::size_t i = 0; i < c.animations.size(); ++i) {
        auto a = std::make_shared<CABasicAnimation>("opacity");
        a->duration = c.animations[i].duration;
        a->beginTime = c.animations[i].beginTime;
        a->repeatCount = c.animations[i].repeatCount;
        a->autoreverses = c.animations[i].autoreverses;
        // A key for each index keeps the animations side by side; under one shared key a later one
        // would replace the earlier, and LongestOfSeveral would not test the longest.
        layer->add(a, "a" + std::to_string(i));
    }
    CATransaction::commit();
    EXPECT_FALSE(fired) << "never inside commit";
    // With nothing to wait for, one turn of the run loop is enough and the clock need not move.
    if (c.firesAt == 0) {
        RunLoop::main().runOnce();
        EXPECT_TRUE(fired);
        return;
    }
    // Looks 0.01 s before and 0.01 s after the due time, so rounding in the sums cannot decide the
    // result: for 0.7 the checks fall at 0.69 and 0.71.
    RunLoop::main().advance(c.firesAt - 0.01);
    EXPECT_FALSE(fired);
    RunLoop::main().advance(0.02);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(layer->animationKeys().empty()) << "finished animations leave the layer";
}

INSTANTIATE_CASES(Cases, CATransactionTiming, kTransactionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Turns delegate calls into strings such as "start@0" or "cut@10", the number being hundredths of
// a second since the recorder was made. "done" and "cut" tell an animation that ran to its end
// from one that was removed or replaced.
class Recorder : public CAAnimationDelegate {
public:
    void animationDidStart(CAAnimation&) override { events.push_back("start@" + time()); }
    void animationDidStop(CAAnimation&, bool finished) override {
        events.push_back(std::string(finished ? "done@" : "cut@") + time());
    }
    std::string time() const {
        // Rounds to the nearest hundredth, since a plain cast would turn 0.29999 s into 29 instead
        // of 30.
        return std::to_string(static_cast<int>(std::lround((Clock::current().now() - start) * 100)));
    }
    // Read at construction, so a recorder has to be made after the manual clock is installed, and
    // at the moment its test wants to call zero.
    double start = Clock::current().now();
    std::vector<std::string> events;
};

class CALayerAnimationTest : public ::testing::Test {
protected:
    // Declared before the layer, hence built first and destroyed last: the layer lives wholly
    // under the manual clock.
    ScopedManualClock clock;
    std::shared_ptr<CALayer> layer = std::make_shared<CALayer>();
};

TEST_F(CALayerAnimationTest, DelegateHearsStartOnNextTurnAndStopAtTheEnd) {
    auto recorder = std::make_shared<Recorder>();
    auto a = std::make_shared<CABasicAnimation>("position");
    a->duration = 0.3;
    a->delegate = recorder;
    layer->add(a, "move");
    EXPECT_TRUE(recorder->events.empty());
    // One call covers both the next turn and the end. The stop is stamped 30 and not 50, so
    // advance has to let the clock stand at each due time on its way rather than jump to the
    // target.
    RunLoop::main().advance(0.5);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start@0", "done@30"}));
}

TEST_F(CALayerAnimationTest, TransitionReplacesTheRunningOneUnderTheTransitionKey) {
    // Both recorders are made at time 0, so their stamps share one scale: the second transition
    // starts at 10 and ends at 10 + 30 = 40.
    auto first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>();
    auto t1 = std::make_shared<CATransition>();
    t1->type = kCATransitionPush;
    t1->subtype = kCATransitionFromRight;
    t1->duration = 0.3;
    t1->delegate = first;
    layer->add(t1, "anything");
    RunLoop::main().advance(0.1);
    auto t2 = std::make_shared<CATransition>();
    t2->duration = 0.3;
    t2->delegate = second;
    layer->add(t2, "");
    // The name passed to add does not decide where a transition is stored, which is why two
    // additions leave a single key. The check comes before the run loop turns, so the replacement
    // takes place inside add.
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"transition"});
    RunLoop::main().advance(0.5);
    EXPECT_EQ(first->events, (std::vector<std::string>{"start@0", "cut@10"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"start@10", "done@40"}));
}

TEST_F(CALayerAnimationTest, RemovingAnEndlessAnimationReleasesItsTransaction) {
    auto recorder = std::make_shared<Recorder>();
    bool fired = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { fired = true; });
    auto sweep = std::make_shared<CABasicAnimation>("locations");
    // With endless passes there is no end to wait for, so removal is the way left for the
    // transaction to complete.
    sweep->repeatCount = std::numeric_limits<float>::infinity();
    sweep->delegate = recorder;
    layer->add(sweep, "shimmer");
    CATransaction::commit();
    RunLoop::main().advance(10);
    EXPECT_FALSE(fired);
    layer->removeAnimation("shimmer");
    // Removal does not call the block from within removeAnimation; the drain below delivers it
    // without any time passing.
    EXPECT_FALSE(fired);
    RunLoop::main().drain();
    EXPECT_TRUE(fired);
    // Cut at 10 s, which is 1000 hundredths.
    EXPECT_EQ(recorder->events.back(), "cut@1000");
}

TEST_F(CALayerAnimationTest, NestedTransactionsEachWaitForTheirOwnAnimations) {
    std::vector<std::string> order;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { order.push_back("outer"); });
    auto slow = std::make_shared<CABasicAnimation>("opacity");
    slow->duration = 1;
    layer->add(slow, "slow");
    // Opened while the outer transaction is still open: "slow" was added before this point and
    // counts for the outer one, "fast" comes after it and counts for the inner one.
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { order.push_back("inner"); });
    auto fast = std::make_shared<CABasicAnimation>("opacity");
    fast->duration = 0.2;
    layer->add(fast, "fast");
    CATransaction::commit();
    CATransaction::commit();
    // Both begins are matched by a commit; a level left open would carry over into later tests.
    EXPECT_EQ(CATransaction::depth(), 0);
    // At 0.5 s the inner animation (0.2 s) is over and the outer one (1 s) is not; the next step
    // reaches 1.1 s and ends that too.
    RunLoop::main().advance(0.5);
    EXPECT_EQ(order, std::vector<std::string>{"inner"});
    RunLoop::main().advance(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(CALayerAnimationTest, AGradientKeepsItsOwnColoursWhileAColourAnimationRunsAndAfterItLeaves) {
    struct Case {
        const char* name;
        bool removedOnCompletion;
        std::vector<std::string> keysAfter;
    };
    const std::vector<Case> cases{
        {"removed on completion", true, {}},
        {"kept after completion", false, {"animateGradient"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gradient and recorder are made anew in each pass while the clock runs on, so the second
        // case also counts its events from its own zero.
        auto gradient = std::make_shared<CAGradientLayer>();
        const std::vector<UIColor> pair{UIColor::fromHex(0xFFD4CC), UIColor::fromHex(0xD7F6EE)};
        gradient->colors = pair;
        auto recorder = std::make_shared<Recorder>();
        auto fade = std::make_shared<CABasicAnimation>("colors");
        fade->fromValue = std::vector<UIColor>{UIColor::white(), UIColor::white()};
        fade->toValue = pair;
        fade->duration = 0.5;
        fade->isRemovedOnCompletion = c.removedOnCompletion;
        fade->delegate = recorder;
        gradient->add(fade, "animateGradient");
        // The lookup yields the base type, and the cast gives null for a missing key or another
        // kind of animation; the assertion stops the test before the pointer is used.
        auto running = std::dynamic_pointer_cast<CABasicAnimation>(gradient->animation("animateGradient"));
        ASSERT_TRUE(running);
        EXPECT_EQ(std::get<std::vector<UIColor>>(running->fromValue).front(), UIColor::white());
        RunLoop::main().advance(0.49);
        EXPECT_EQ(recorder->events, std::vector<std::string>{"start@0"});
        RunLoop::main().advance(0.02);
        EXPECT_EQ(recorder->events.back(), "done@50");
        EXPECT_EQ(gradient->animationKeys(), c.keysAfter);
        // The model value stays as set whether or not the finished animation is still attached.
        EXPECT_EQ(gradient->colors, pair);
    }
}

// --- what a shape layer's path shows while its animations run

// A circle of the given diameter at the origin.
UIBezierPath circle(CGFloat diameter) { return UIBezierPath::ovalIn({0, 0, diameter, diameter}); }

// The diameter of the circle a shape layer shows now; -1 when it shows no circle.
CGFloat shownDiameter(const CALayer& layer) {
    // Kept in a local because get_if returns a pointer into it. The value can hold something other
    // than a path, and a path need not be an oval; both end in -1, which no real diameter can
    // equal.
    const auto value = layer.presentationValue("path");
    const auto* path = std::get_if<UIBezierPath>(&value);
    if (!path || !path->ovalRect()) return -1;
    return path->ovalRect()->size.width;
}

// The layer's own circle is 7 wide; the animation grows one from 0 to 100
// over 1 s, then the row changes one thing.
struct PresentationCase {
    const char* name;
    // Runs after the common values are set and before the animation is added, so a row can
    // override any of them.
    std::function<void(CABasicAnimation&)> setUp;
    // Seconds after adding, and the diameter shown then.
    std::vector<std::pair<double, CGFloat>> shown;
};

// Diameters follow from progress times 100. Repeating twice, 1.25 s is a quarter into the second
// pass, so 25, and 2.5 s is past both, so the layer's 7. Autoreversing, 1.25 s is a quarter of the
// way back, so 75. Without a from value the path grows from 7, and half way is 7 + 93 / 2 = 53.5.
// The two outer easeInEaseOut values add up to 100 because that curve is symmetric.
const PresentationCase kPresentationCases[] = {
    {"EvenPaceByDefaultAndTheLayerOnceRemoved", [](CABasicAnimation&) {}, {{0.25, 25}, {0.5, 50}, {1.5, 7}}},
    {"KeptWithAForwardsFillHoldsTheEnd",
     [](CABasicAnimation& a) {
         // Both settings are needed to hold 100: a removed animation shows nothing more, and a
         // kept one without the fill falls back to the layer's 7, as the next row shows.
         a.fillMode = kCAFillModeForwards;
         a.isRemovedOnCompletion = false;
     },
     {{0.5, 50}, {1.5, 100}, {9, 100}}},
    {"KeptWithoutAFillShowsTheLayerAfterTheEnd", [](CABasicAnimation& a) { a.isRemovedOnCompletion = false; },
     {{0.5, 50}, {1.5, 7}}},
    {"DelayedShowsTheLayerUntilItBegins", [](CABasicAnimation& a) { a.beginTime = 0.5; }, {{0.25, 7}, {1.0, 50}}},
    {"ABackwardsFillShowsTheStartBeforeTheBegin",
     [](CABasicAnimation& a) {
         // At 0.25 s the animation has not begun, and the fill shows its from value, 0, where the
         // row above shows the layer's 7. At 1.0 s it is half way, as it would be without the
         // fill.
         a.beginTime = 0.5;
         a.fillMode = kCAFillModeBackwards;
     },
     {{0.25, 0}, {1.0, 50}}},
    {"RepeatsStartOver", [](CABasicAnimation& a) { a.repeatCount = 2; }, {{1.25, 25}, {1.75, 75}, {2.5, 7}}},
    {"AutoreversingPlaysBack", [](CABasicAnimation& a) { a.autoreverses = true; }, {{0.5, 50}, {1.25, 75}}},
    {"EaseInEaseOutIsSlowAtTheEnds", [](CABasicAnimation& a) { a.timingFunction = "easeInEaseOut"; },
     {{0.25, 12.916}, {0.5, 50}, {0.75, 87.084}}},
    {"EaseInStartsSlowly", [](CABasicAnimation& a) { a.timingFunction = "easeIn"; }, {{0.25, 9.346}}},
    {"AnUnsetFromIsTheLayersOwnPath", [](CABasicAnimation& a) { a.fromValue = {}; }, {{0.5, 53.5}}},
};

class ShapePresentation : public CaseTest<PresentationCase> {
protected:
    ScopedManualClock clock;
};

CASE_TEST(ShapePresentation, ThePathShownFollowsTheClock) {
    auto shape = std::make_shared<CAShapeLayer>();
    shape->path = circle(7);
    auto grow = std::make_shared<CABasicAnimation>("path");
    grow->fromValue = circle(0);
    grow->toValue = circle(100);
    grow->duration = 1;
    GetParam().setUp(*grow);
    shape->add(grow, "");
    // Rows give times since the start while advance takes steps, so this keeps the last time
    // reached: 0.25, 0.5, 1.5 become steps of 0.25, 0.25 and 1. Times in a row must therefore
    // ascend.
    double at = 0;
    for (const auto& [time, diameter] : GetParam().shown) {
        RunLoop::main().advance(time - at);
        at = time;
        EXPECT_NEAR(shownDiameter(*shape), diameter, 0.01) << "at " << time << " s";
    }
    EXPECT_EQ(shape->path, circle(7)) << "animations never change the layer's own path";
}

INSTANTIATE_CASES(Cases, ShapePresentation, kPresentationCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CALayerAnimationTest, KeyframesStepThroughTheirValuesAtTheirKeyTimes) {
    struct Case {
        const char* name;
        std::vector<double> keyTimes;
        std::vector<std::string> timingFunctions;
        std::vector<std::pair<double, CGFloat>> shown;
    };
    // The values are 0, 100 and 50. With key times 0, 0.25, 1, the moment 0.625 is half way
    // through the second step, so 75. Two key times for three values are ignored and the steps
    // take half a second each. In the last case 0.125 is a quarter of the first step, and easeIn
    // gives the same 9.346 as at 0.25 in the table above.
    const std::vector<Case> cases{
        {"at the given key times", {0, 0.25, 1}, {}, {{0.125, 50}, {0.25, 100}, {0.625, 75}}},
        {"evenly when the key times do not match the values", {0, 1}, {}, {{0.25, 50}, {0.75, 75}}},
        {"each step paced by its own curve", {0, 0.5, 1}, {"easeIn", "linear"}, {{0.125, 9.346}, {0.75, 75}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = std::make_shared<CAShapeLayer>();
        auto steps = std::make_shared<CAKeyframeAnimation>("path");
        steps->values = {circle(0), circle(100), circle(50)};
        steps->keyTimes = c.keyTimes;
        steps->timingFunctions = c.timingFunctions;
        steps->duration = 1;
        // The clock is not reset between cases, so each one measures from its own start.
        const double start = CACurrentMediaTime();
        shape->add(steps, "steps");
        for (const auto& [time, diameter] : c.shown) {
            RunLoop::main().advance(start + time - CACurrentMediaTime());
            EXPECT_NEAR(shownDiameter(*shape), diameter, 0.01) << "at " << time << " s";
        }
        // Carries the clock past the end of the 1 s animation before the next case begins.
        RunLoop::main().advance(1);
    }
}

TEST_F(CALayerAnimationTest, AGroupRunsItsStepsOnItsOwnTimeOverWhatWasAddedBefore) {
    auto shape = std::make_shared<CAShapeLayer>();
    shape->path = circle(7);
    // Ends after 0.1 s but stays attached and filled at 70, giving the group something other than
    // the layer's own 7 to run over and to uncover again.
    auto hold = std::make_shared<CABasicAnimation>("path");
    hold->toValue = circle(70);
    hold->duration = 0.1;
    hold->fillMode = kCAFillModeForwards;
    hold->isRemovedOnCompletion = false;
    shape->add(hold, "");
    RunLoop::main().advance(0.5);
    ASSERT_NEAR(shownDiameter(*shape), 70, 0.01);

    auto recorder = std::make_shared<Recorder>();
    auto out = std::make_shared<CABasicAnimation>("path");
    out->fromValue = circle(70);
    out->toValue = circle(80);
    out->duration = 0.5;
    auto back = std::make_shared<CABasicAnimation>("path");
    back->fromValue = circle(80);
    back->toValue = circle(70);
    // Counted from the start of the group, not from the layer's time: the group is added at 0.5 s
    // on the clock, and this step still begins half a second after that.
    back->beginTime = 0.5;
    back->duration = 0.5;
    auto group = std::make_shared<CAAnimationGroup>();
    group->animations = {out, back};
    group->duration = 1;
    group->delegate = recorder;
    shape->add(group, "");
    // Half way through each step shows 75, and 80 is where they meet. At 1.5 s the group is over
    // and the held 70 shows again.
    const std::vector<std::pair<double, CGFloat>> shown{{0.25, 75}, {0.5, 80}, {0.75, 75}, {1.5, 70}};
    double at = 0;
    for (const auto& [time, diameter] : shown) {
        RunLoop::main().advance(time - at);
        at = time;
        EXPECT_NEAR(shownDiameter(*shape), diameter, 0.01) << "at " << time << " s";
    }
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start@0", "done@100"}));
}

TEST_F(CALayerAnimationTest, PathsThatCannotBeMorphedJumpAtTheEnd) {
    auto shape = std::make_shared<CAShapeLayer>();
    auto morph = std::make_shared<CABasicAnimation>("path");
    morph->fromValue = circle(10);
    morph->toValue = UIBezierPath::rect({0, 0, 40, 40});
    morph->duration = 1;
    // Kept and filled forwards so that the end value can still be read at 1.1 s; this layer has no
    // path of its own set.
    morph->fillMode = kCAFillModeForwards;
    morph->isRemovedOnCompletion = false;
    shape->add(morph, "");
    RunLoop::main().advance(0.9);
    EXPECT_NEAR(shownDiameter(*shape), 10, 0.01);
    RunLoop::main().advance(0.2);
    // Compares whole values, since shownDiameter can measure circles but not the rectangle
    // expected here.
    EXPECT_EQ(shape->presentationValue("path"), CAAnimationValue(UIBezierPath::rect({0, 0, 40, 40})));
    EXPECT_EQ(shape->presentationValue("opacity"), CAAnimationValue()) << "no value, no animation";
}

TEST_F(CALayerAnimationTest, MediaTimeFollowsTheInjectedClock) {
    const double before = CACurrentMediaTime();
    RunLoop::main().advance(1.5);
    // Compares a difference, so the test does not depend on where the clock starts.
    EXPECT_DOUBLE_EQ(CACurrentMediaTime() - before, 1.5);
}

}  // namespace

}  // namespace core_animation_tests
