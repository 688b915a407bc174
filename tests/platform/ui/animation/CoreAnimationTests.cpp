#include "platform/ui/animation/CATransaction.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/drawing/CALayer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace core_animation_tests {

namespace {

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

const TransactionCase kTransactionCases[] = {
    {"NoAnimationFiresNextTurn", {}, 0},
    {"OneAnimation", {{0.5}}, 0.5},
    {"LongestOfSeveral", {{0.2}, {0.7}, {0.4}}, 0.7},
    {"DelayedAndRepeated", {{0.2, 0.3, 2}}, 0.7},
    {"Autoreversing", {{0.25, 0, 0, true}}, 0.5},
};

class CATransactionTiming : public ::testing::TestWithParam<TransactionCase> {
protected:
    ScopedManualClock clock;
};

TEST_P(CATransactionTiming, CompletionWaitsForEveryAnimationOfTheTransaction) {
    const auto& c = GetParam();
    auto layer = std::make_shared<CALayer>();
    bool fired = false;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { fired = true; });
    for (std::size_t i = 0; i < c.animations.size(); ++i) {
        auto a = std::make_shared<CABasicAnimation>("opacity");
        a->duration = c.animations[i].duration;
        a->beginTime = c.animations[i].beginTime;
        a->repeatCount = c.animations[i].repeatCount;
        a->autoreverses = c.animations[i].autoreverses;
        layer->add(a, "a" + std::to_string(i));
    }
    CATransaction::commit();
    EXPECT_FALSE(fired) << "never inside commit";
    if (c.firesAt == 0) {
        RunLoop::main().runOnce();
        EXPECT_TRUE(fired);
        return;
    }
    RunLoop::main().advance(c.firesAt - 0.01);
    EXPECT_FALSE(fired);
    RunLoop::main().advance(0.02);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(layer->animationKeys().empty()) << "finished animations leave the layer";
}

INSTANTIATE_TEST_SUITE_P(Cases, CATransactionTiming, ::testing::ValuesIn(kTransactionCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Recorder : public CAAnimationDelegate {
public:
    void animationDidStart(CAAnimation&) override { events.push_back("start@" + time()); }
    void animationDidStop(CAAnimation&, bool finished) override {
        events.push_back(std::string(finished ? "done@" : "cut@") + time());
    }
    std::string time() const {
        return std::to_string(static_cast<int>(std::lround((Clock::current().now() - start) * 100)));
    }
    double start = Clock::current().now();
    std::vector<std::string> events;
};

class CALayerAnimationTest : public ::testing::Test {
protected:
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
    RunLoop::main().advance(0.5);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start@0", "done@30"}));
}

TEST_F(CALayerAnimationTest, TransitionReplacesTheRunningOneUnderTheTransitionKey) {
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
    sweep->repeatCount = std::numeric_limits<float>::infinity();
    sweep->delegate = recorder;
    layer->add(sweep, "shimmer");
    CATransaction::commit();
    RunLoop::main().advance(10);
    EXPECT_FALSE(fired);
    layer->removeAnimation("shimmer");
    EXPECT_FALSE(fired);
    RunLoop::main().drain();
    EXPECT_TRUE(fired);
    EXPECT_EQ(recorder->events.back(), "cut@1000");
}

TEST_F(CALayerAnimationTest, NestedTransactionsEachWaitForTheirOwnAnimations) {
    std::vector<std::string> order;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { order.push_back("outer"); });
    auto slow = std::make_shared<CABasicAnimation>("opacity");
    slow->duration = 1;
    layer->add(slow, "slow");
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { order.push_back("inner"); });
    auto fast = std::make_shared<CABasicAnimation>("opacity");
    fast->duration = 0.2;
    layer->add(fast, "fast");
    CATransaction::commit();
    CATransaction::commit();
    EXPECT_EQ(CATransaction::depth(), 0);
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
        auto running = std::dynamic_pointer_cast<CABasicAnimation>(gradient->animation("animateGradient"));
        ASSERT_TRUE(running);
        EXPECT_EQ(std::get<std::vector<UIColor>>(running->fromValue).front(), UIColor::white());
        RunLoop::main().advance(0.49);
        EXPECT_EQ(recorder->events, std::vector<std::string>{"start@0"});
        RunLoop::main().advance(0.02);
        EXPECT_EQ(recorder->events.back(), "done@50");
        EXPECT_EQ(gradient->animationKeys(), c.keysAfter);
        EXPECT_EQ(gradient->colors, pair);
    }
}

TEST_F(CALayerAnimationTest, MediaTimeFollowsTheInjectedClock) {
    const double before = CACurrentMediaTime();
    RunLoop::main().advance(1.5);
    EXPECT_DOUBLE_EQ(CACurrentMediaTime() - before, 1.5);
}

}  // namespace

}  // namespace core_animation_tests
