#include "platform/ui/controls/UITouch.h"

#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIView.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TouchInjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using State = UIGestureRecognizer::State;

const char* stateName(State s) {
    switch (s) {
        case State::possible: return "possible";
        case State::began: return "began";
        case State::changed: return "changed";
        case State::ended: return "ended";
        case State::cancelled: return "cancelled";
        case State::failed: return "failed";
    }
    return "?";
}

// Writes what each recogniser's target hears as "name.state", separated by spaces.
class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        outer = std::make_shared<UIView>(CGRect{0, 0, 300, 600});
        inner = std::make_shared<UIView>(CGRect{0, 100, 300, 300});
        outer->addSubview(inner);
    }
    template <class R>
    std::shared_ptr<R> attach(const std::shared_ptr<UIView>& view, const std::string& name) {
        auto r = std::make_shared<R>([this, name](UIGestureRecognizer& g) {
            if (!heard.empty()) heard += ' ';
            heard += name + "." + stateName(g.state());
        });
        view->addGestureRecognizer(r);
        return r;
    }
    std::string take() { return std::exchange(heard, std::string()); }

    ScopedManualClock clock;
    std::shared_ptr<UIView> outer;
    std::shared_ptr<UIView> inner;
    std::string heard;
    TouchInjector finger;
};

TEST_F(TouchTest, APanBeginsAtTheFirstMovementFollowsTheFingerAndIsResetAfterwards) {
    auto pan = attach<UIPanGestureRecognizer>(inner, "pan");
    finger.begin(inner, {100, 50});
    EXPECT_EQ(pan->state(), State::possible);
    finger.move({100, 50});  // no movement yet
    EXPECT_EQ(pan->state(), State::possible);
    finger.move({110, 80}, std::nullopt, 0.1);
    EXPECT_EQ(pan->translation(), (CGPoint{10, 30}));
    EXPECT_EQ(pan->location(), (CGPoint{110, 80}));
    EXPECT_EQ(pan->location(outer.get()), (CGPoint{110, 180}));
    // Worked out from the step on the clock: 30 points in 0.1 s.
    EXPECT_NEAR(pan->velocity().y, 300, 0.01);
    finger.move({110, 120}, CGPoint{0, 1500});
    EXPECT_EQ(pan->velocity(), (CGPoint{0, 1500}));
    pan->setTranslation({0, 0});
    finger.move({110, 130});
    EXPECT_EQ(pan->translation(), (CGPoint{0, 10}));
    finger.end(CGPoint{0, 50});
    EXPECT_EQ(take(), "pan.began pan.changed pan.changed pan.ended");
    EXPECT_EQ(pan->state(), State::possible) << "reset once the sequence is over";

    // A finger that lands and lifts without moving is no pan.
    finger.begin(inner, {10, 10});
    finger.end();
    finger.begin(inner, {10, 10});
    finger.move({20, 20});
    finger.cancel();
    EXPECT_EQ(take(), "pan.began pan.cancelled");
}

// Decides at the first movement, as a sheet that gives upward drags to its content does.
class DownwardOnly : public UIPanGestureRecognizer {
public:
    using UIPanGestureRecognizer::UIPanGestureRecognizer;
    void touchesMoved(const Touches& touches, const UIEvent& event) override {
        UIPanGestureRecognizer::touchesMoved(touches, event);
        const auto& t = *touches.front();
        if (failAfterBegan && state() == State::changed) setState(State::failed);
        if (decided) return;
        decided = true;
        if (t.location(view().get()).y < t.previousLocation(view().get()).y) setState(State::failed);
    }
    void reset() override {
        UIPanGestureRecognizer::reset();
        decided = false;
        ++resets;
    }
    bool decided = false;
    bool failAfterBegan = false;
    int resets = 0;
};

TEST_F(TouchTest, ASubclassThatFailsAtTheFirstMovementIsNeverHeardAndDecidesAfreshNextTime) {
    auto pan = attach<DownwardOnly>(inner, "pan");
    finger.pan(inner, {100, 200}, {100, 100}, {0, -500});
    EXPECT_EQ(take(), "") << "failed before its began went out";
    const int resetsAfterFirst = pan->resets;
    EXPECT_GE(resetsAfterFirst, 1);

    finger.pan(inner, {100, 100}, {100, 200}, {0, 500}, 2);
    EXPECT_EQ(take(), "pan.began pan.changed pan.ended");

    // Failing once under way is news for the target: the gesture is over.
    pan->failAfterBegan = true;
    finger.pan(inner, {100, 100}, {100, 200}, {0, 500}, 3);
    EXPECT_EQ(take(), "pan.began pan.failed");
}

struct Arbiter : UIGestureRecognizerDelegate {
    bool together = false;
    bool requireFailureOfOther = false;
    bool requiredToFailByOther = false;
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override { return together; }
    bool shouldRequireFailureOf(UIGestureRecognizer&, UIGestureRecognizer&) override { return requireFailureOfOther; }
    bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return requiredToFailByOther;
    }
};

struct ArbitrationCase {
    const char* name;
    bool together;             // the outer pan's delegate lets both recognise
    bool outerWaitsForInner;   // the outer pan's delegate: it requires the inner's failure
    bool innerWaitsForOuter;   // the outer pan's delegate: the inner must wait for it
    bool requireByCall;        // inner.require(toFail: outer)
    const char* expected;
};

const ArbitrationCase kArbitrationCases[] = {
    {"InnerWinsByDefault", false, false, false, false, "inner.began inner.ended"},
    {"BothWhenAllowedTogether", true, false, false, false, "inner.began outer.began inner.ended outer.ended"},
    {"OuterWaitingForInnerLoses", true, true, false, false, "inner.began inner.ended"},
    {"InnerMadeToWaitByTheOthersDelegate", true, false, true, false, "outer.began outer.ended"},
    {"InnerMadeToWaitByRequire", true, false, false, true, "outer.began outer.ended"},
};

class TouchArbitrationTest : public TouchTest, public WithCase<ArbitrationCase> {};

CASE_TEST(TouchArbitrationTest, RecognisersSeeingOneFingerAgreeWhoMovesIt) {
    const auto& c = GetParam();
    auto innerPan = attach<UIPanGestureRecognizer>(inner, "inner");
    auto outerPan = attach<UIPanGestureRecognizer>(outer, "outer");
    auto arbiter = std::make_shared<Arbiter>();
    arbiter->together = c.together;
    arbiter->requireFailureOfOther = c.outerWaitsForInner;
    arbiter->requiredToFailByOther = c.innerWaitsForOuter;
    outerPan->setDelegate(arbiter);
    if (c.requireByCall) innerPan->require(outerPan);
    finger.begin(inner, {50, 50});
    finger.move({50, 90});
    finger.end();
    EXPECT_EQ(take(), c.expected);
}

INSTANTIATE_CASES(Cases, TouchArbitrationTest, kArbitrationCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, TapsCountAndASingleTapLosesToTheDoubleItWaitsFor) {
    auto single = attach<UITapGestureRecognizer>(inner, "single");
    auto twice = attach<UITapGestureRecognizer>(inner, "double");
    twice->numberOfTapsRequired = 2;
    single->require(twice);

    TouchInjector::tap(inner, {20, 20});
    EXPECT_EQ(take(), "single.ended");
    EXPECT_EQ(single->location(), (CGPoint{20, 20}));
    TouchInjector::tap(inner, {20, 20}, 2);
    EXPECT_EQ(take(), "double.ended");

    // A finger that slides is no tap.
    finger.begin(inner, {20, 20});
    finger.move({40, 20});
    finger.end();
    EXPECT_EQ(take(), "");

    single->setEnabled(false);
    TouchInjector::tap(inner, {20, 20});
    EXPECT_EQ(take(), "");
}

TEST_F(TouchTest, TheRecognisersSeeingAFingerAreFixedWhenItLands) {
    auto pan = attach<UIPanGestureRecognizer>(inner, "pan");
    finger.begin(inner, {50, 50});
    finger.move({50, 60});
    // Detached mid-drag, as a screen that goes away would do: it hears nothing more.
    inner->removeGestureRecognizer(pan);
    finger.move({50, 70});
    finger.end();
    EXPECT_EQ(take(), "pan.began");
}

}  // namespace
