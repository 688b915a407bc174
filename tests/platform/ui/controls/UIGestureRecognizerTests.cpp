#include "platform/ui/controls/UIGestureRecognizer.h"

#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UISwipeGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIView.h"
#include "tests/platform/ui/GeometryPrinters.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_gesture_recognizer_tests {

namespace {

TEST(UIGestureRecognizerTest, TapRunsActionsOnlyWhenItMayBegin) {
    auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    int taps = 0;
    CGPoint where;
    auto tap = std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer& g) {
        ++taps;
        where = g.location();
    });
    EXPECT_FALSE(tap->fire({1, 1}));  // not attached to a view
    view->addGestureRecognizer(tap);
    EXPECT_EQ(tap->view(), view);
    EXPECT_TRUE(tap->fire({12, 34}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(where, (CGPoint{12, 34}));
    EXPECT_EQ(tap->state(), UIGestureRecognizer::State::ended);

    tap->setEnabled(false);
    EXPECT_FALSE(tap->fire({}));
    tap->setEnabled(true);

    // A tap that waits for a double tap to fail does not fire while it succeeds.
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    view->addGestureRecognizer(doubleTap);
    tap->require(doubleTap);
    ASSERT_TRUE(doubleTap->fire({}));
    EXPECT_FALSE(tap->fire({}));
    doubleTap->reset();
    EXPECT_TRUE(tap->fire({}));
    EXPECT_EQ(taps, 2);

    view->removeGestureRecognizer(tap);
    EXPECT_EQ(tap->view(), nullptr);
    EXPECT_EQ(view->gestureRecognizers().size(), 1u);
}

struct RefusingDelegate : UIGestureRecognizerDelegate {
    bool allow = false;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allow; }
};

TEST(UIGestureRecognizerTest, PanReportsEachStepAndTheDelegateDecidesTheStart) {
    auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    std::vector<std::string> log;
    auto pan = std::make_shared<UIPanGestureRecognizer>([&](UIGestureRecognizer& g) {
        auto& p = static_cast<UIPanGestureRecognizer&>(g);
        log.push_back(std::to_string(static_cast<int>(g.state())) + ":" + std::to_string(static_cast<int>(p.translation().y)) +
                      "@" + std::to_string(static_cast<int>(p.velocity().y)));
    });
    view->addGestureRecognizer(pan);
    auto delegate = std::make_shared<RefusingDelegate>();
    pan->setDelegate(delegate);
    EXPECT_FALSE(pan->drag(UIGestureRecognizer::State::began, {0, 0}));
    EXPECT_EQ(pan->state(), UIGestureRecognizer::State::failed);
    EXPECT_FALSE(pan->drag(UIGestureRecognizer::State::changed, {0, 5}));  // nothing in progress

    delegate->allow = true;
    EXPECT_TRUE(pan->drag(UIGestureRecognizer::State::began, {0, 0}));
    EXPECT_TRUE(pan->drag(UIGestureRecognizer::State::changed, {0, 30}, {0, 900}));
    pan->setEnabled(false);  // cancels the gesture in progress
    EXPECT_EQ(pan->state(), UIGestureRecognizer::State::cancelled);
    // began=1, changed=2, cancelled=4
    EXPECT_EQ(log, (std::vector<std::string>{"1:0@0", "2:30@900", "4:30@900"}));
}

TEST(UIGestureRecognizerTest, SwipeFiresOnlyInAnAllowedDirection) {
    auto view = std::make_shared<UIView>();
    int swipes = 0;
    auto swipe = std::make_shared<UISwipeGestureRecognizer>([&](UIGestureRecognizer&) { ++swipes; });
    swipe->direction = UISwipeGestureRecognizer::left | UISwipeGestureRecognizer::right;
    view->addGestureRecognizer(swipe);
    EXPECT_FALSE(swipe->swipe(UISwipeGestureRecognizer::up));
    EXPECT_TRUE(swipe->swipe(UISwipeGestureRecognizer::left));
    EXPECT_EQ(swipes, 1);
}

}  // namespace

}  // namespace ui_gesture_recognizer_tests
