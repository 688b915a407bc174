#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/ShimmeringView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A 100-point-wide view, a band of half its width (150 points to cross) at
// 100 points a second: 1.5 s crossing, then the rest.
class ShimmeringViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view->shimmeringSpeed = 100;
        view->shimmeringHighlightLength = 0.5;
        view->shimmeringPauseDuration = 0.5;
    }
    ScopedManualClock clock;
    std::shared_ptr<ShimmeringView> view = std::make_shared<ShimmeringView>(CGRect{0, 0, 100, 40});
};

TEST_F(ShimmeringViewTest, TheBandCrossesRestsAndCrossesAgain) {
    EXPECT_FALSE(view->highlightOffset());
    view->setShimmering(true);
    EXPECT_EQ(view->highlightOffset(), std::optional<CGFloat>(0));
    RunLoop::main().advance(0.75);
    EXPECT_NEAR(*view->highlightOffset(), 75, 1e-3);
    RunLoop::main().advance(0.85);  // 1.6 s: resting
    EXPECT_FALSE(view->highlightOffset());
    EXPECT_EQ(view->completedSweeps(), 1);
    RunLoop::main().advance(0.5);  // 2.1 s: 0.1 s into the second crossing
    ASSERT_TRUE(view->highlightOffset());
    EXPECT_NEAR(*view->highlightOffset(), 10, 1e-3);  // the clock counts seconds since 1970 in a double
    // Switching on again does not restart a sweep under way; off ends it.
    view->setShimmering(true);
    EXPECT_NEAR(*view->highlightOffset(), 10, 1e-3);
    view->setShimmering(false);
    EXPECT_FALSE(view->highlightOffset());
    EXPECT_EQ(view->completedSweeps(), 0);
}

TEST_F(ShimmeringViewTest, VerticalSweepsCrossTheHeight) {
    view->shimmeringDirection = ShimmeringView::Direction::down;
    view->setShimmering(true);
    RunLoop::main().advance(0.55);  // 40 + 20 points: crossed after 0.6 s
    EXPECT_NEAR(*view->highlightOffset(), 55, 1e-3);
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(view->highlightOffset());
}

TEST_F(ShimmeringViewTest, NothingToCrossOrNoSpeedShowsNoBand) {
    view->setShimmering(true);
    view->shimmeringSpeed = 0;
    EXPECT_FALSE(view->highlightOffset());
    EXPECT_EQ(view->completedSweeps(), 0);
    view->shimmeringSpeed = 100;
    view->setFrame(CGRect{0, 0, 0, 40});
    EXPECT_FALSE(view->highlightOffset());
    EXPECT_TRUE(view->isShimmering());
}

TEST_F(ShimmeringViewTest, TheContentViewFillsTheViewAndIsReplacedWhole) {
    auto first = std::make_shared<UIView>(CGRect{5, 5, 1, 1});
    view->setContentView(first);
    EXPECT_EQ(first->superview(), view);
    EXPECT_EQ(first->frame(), (CGRect{0, 0, 100, 40}));
    view->setFrame(CGRect{0, 0, 120, 50});
    view->layoutIfNeeded();
    EXPECT_EQ(first->frame(), (CGRect{0, 0, 120, 50}));
    auto second = std::make_shared<UIView>();
    view->setContentView(second);
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(view->subviews().size(), 1u);
    view->setContentView(nullptr);
    EXPECT_TRUE(view->subviews().empty());
}

}  // namespace
