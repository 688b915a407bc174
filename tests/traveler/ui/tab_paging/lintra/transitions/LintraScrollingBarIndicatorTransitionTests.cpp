#include "traveler/ui/tab_paging/lintra/transitions/LintraScrollingBarIndicatorTransition.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/buttons/ButtonBarTestSupport.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lintra_scrolling_bar_indicator_transition_tests {

namespace {

// Three buttons of different widths with a gap of 10 between them, laid
// out by hand (the bar is never laid out here): 0..60, 70..150, 160..260.
class ScrollingBarIndicatorTest : public testing::Test {
protected:
    void SetUp() override {
        bar = button_bar_test::builtBar<LintraScrollingButtonBar>(3, 200);
        bar->buttons[0]->setFrame({0, 0, 60, 44});
        bar->buttons[1]->setFrame({70, 0, 80, 44});
        bar->buttons[2]->setFrame({160, 0, 100, 44});
        bar->scrollView()->setContentSize({260, 44});
        transition.setLintraBar(bar);
    }

    void moveTo(CGFloat position) {
        transition.transition(position, SorvikNavigationDirection::neutral, LintraIndexRange{0, 2}, bar->bounds());
    }
    CGFloat width() const { return bar->indicatorWidth->constant(); }
    CGFloat margin() const { return bar->indicatorLeftMargin->constant(); }
    CGFloat offset() const { return bar->scrollView()->contentOffset().x; }

    std::shared_ptr<LintraScrollingButtonBar> bar;
    LintraScrollingBarIndicatorTransition transition;
};

struct SlideCase {
    std::string name;
    CGFloat position;
    bool bounces;
    bool compresses;
    CGFloat width;
    CGFloat margin;
    bool rightToLeft = false;
};

class ScrollingBarSlideTest : public ScrollingBarIndicatorTest, public WithCase<SlideCase> {};

CASE_TEST(ScrollingBarSlideTest, TheIndicatorTakesWidthAndEdgeInProportionToTheProgress) {
    const auto& row = GetParam();
    bar->indicatorBounces = row.bounces;
    bar->indicatorCompresses = row.compresses;
    if (row.rightToLeft) bar->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    moveTo(row.position);
    EXPECT_NEAR(width(), row.width, 1e-4);
    EXPECT_NEAR(margin(), row.margin, 1e-4);
}

INSTANTIATE_CASES(
    Positions, ScrollingBarSlideTest,
    {SlideCase{"halfwayBetweenTheFirstTwo", 0.5, false, false, 70, 35},
     SlideCase{"onTheSecond", 1.0, false, false, 80, 70},
     SlideCase{"beforeTheFirstStopping", -0.2, false, false, 60, 0},
     SlideCase{"beforeTheFirstBouncing", -0.2, true, false, 60, -12},
     SlideCase{"beforeTheFirstCompressing", -0.2, false, true, 48, 0},
     SlideCase{"pastTheLastCompressingKeepsTheRightEdge", 2.25, false, true, 75, 185},
     SlideCase{"pastTheLastBouncing", 2.25, true, false, 100, 185},
     // Right to left the outer edge of the first item is its
     // right one and of the last its left one.
     SlideCase{"rightToLeftBeforeTheFirstBouncing", -0.2, true, false, 60, 12, true},
     SlideCase{"rightToLeftBeforeTheFirstCompressing", -0.2, false, true, 48, 12, true},
     SlideCase{"rightToLeftPastTheLastBouncing", 2.25, true, false, 100, 135, true},
     SlideCase{"rightToLeftPastTheLastCompressing", 2.25, false, true, 75, 160, true},
     SlideCase{"rightToLeftBetweenItemsAsLeftToRight", 0.5, true, true, 70, 35, true}},
    [](const auto& info) { return info.param.name; });

TEST_F(ScrollingBarIndicatorTest, TheStripScrollsTheIndicatorToTheMiddleWithinItsEnds) {
    moveTo(1);  // 70..150 in a bar 200 wide: centred at offset 10
    EXPECT_NEAR(offset(), 10, 1e-9);
    moveTo(2);  // 160..260 would need 110, the content ends at 60
    EXPECT_NEAR(offset(), 60, 1e-9);
    moveTo(0);  // -70 clamped to the start
    EXPECT_NEAR(offset(), 0, 1e-9);

    bar->scrollView()->setContentInset({0, 30, 0, 30});
    transition.updateForCurrentPosition();
    EXPECT_NEAR(offset(), -30, 1e-9);
}

TEST_F(ScrollingBarIndicatorTest, AnIndicatorAsWideAsTheBarScrollsNothing) {
    bar->scrollView()->setContentOffset({25, 0});
    bar->indicatorWidth->setConstant(200);
    transition.updateForCurrentPosition();
    EXPECT_EQ(offset(), 25);
}

TEST_F(ScrollingBarIndicatorTest, AProgressiveIndicatorGrowsFromTheLeftEdge) {
    bar->setIndicatorIsProgressive(true);
    moveTo(0.5);  // from the first button's right edge (60) to the second's (150)
    EXPECT_NEAR(width(), 105, 1e-4);
    moveTo(1);
    EXPECT_NEAR(width(), 150, 1e-4);
}

struct ProgressiveCase {
    std::string name;
    CGFloat position;
    bool bounces;
    CGFloat width;
};

class ScrollingBarProgressiveTest : public ScrollingBarIndicatorTest,
                                    public WithCase<ProgressiveCase> {};

CASE_TEST(ScrollingBarProgressiveTest, TheWidthReachesTheCurrentItemsRightEdge) {
    const auto& row = GetParam();
    bar->setIndicatorIsProgressive(true);
    bar->indicatorBounces = row.bounces;
    bar->indicatorLeftMargin->setConstant(7);
    moveTo(row.position);
    EXPECT_NEAR(width(), row.width, 1e-4);
    EXPECT_EQ(margin(), 7) << "a progressive indicator never moves its left edge";
}

INSTANTIATE_CASES(
    Positions, ScrollingBarProgressiveTest,
    {ProgressiveCase{"onTheLastBouncingAddsNothing", 2, true, 260},
     ProgressiveCase{"beforeTheFirstBouncingShrinks", -0.2, true, 48},
     ProgressiveCase{"pastTheLastBouncingGrows", 2.5, true, 390},
     ProgressiveCase{"pastTheLastStopping", 2.5, false, 260}},
    [](const auto& info) { return info.param.name; });

TEST_F(ScrollingBarIndicatorTest, AProgressiveStripCentresTheCurrentButton) {
    bar->setIndicatorIsProgressive(true);
    bar->scrollView()->setContentSize({400, 44});
    bar->updatePosition(1.4, SorvikNavigationDirection::forward);  // currentPosition for the centring
    moveTo(1.4);  // width 150 + (260 - 150) * 0.4 = 194; the upper button (2) is 100 wide
    EXPECT_NEAR(offset(), 194 - 100 - 50, 1e-4);

    bar->updatePosition(7, SorvikNavigationDirection::forward);  // no button 7: no scrolling
    bar->scrollView()->setContentOffset({3, 0});
    transition.updateForCurrentPosition();
    EXPECT_EQ(offset(), 3);
}

TEST_F(ScrollingBarIndicatorTest, APositionThatIsNoFiniteNumberChangesNothing) {
    moveTo(1);
    for (CGFloat position : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        moveTo(position);
        EXPECT_EQ(width(), 80) << position;
        EXPECT_EQ(margin(), 70) << position;
        EXPECT_NEAR(offset(), 10, 1e-9) << position;
    }
}

TEST_F(ScrollingBarIndicatorTest, OtherBarsAndMissingButtonsAreLeftAlone) {
    moveTo(1);
    transition.transition(5, SorvikNavigationDirection::neutral, LintraIndexRange{0, 5}, bar->bounds());
    EXPECT_EQ(width(), 80);

    auto staticBar = button_bar_test::builtBar<LintraFixedButtonBar>(3);
    staticBar->indicatorWidth->setConstant(12);
    transition.setLintraBar(staticBar);
    transition.transition(1, SorvikNavigationDirection::neutral, LintraIndexRange{0, 2}, staticBar->bounds());
    EXPECT_EQ(staticBar->indicatorWidth->constant(), 12);
}

TEST_F(ScrollingBarIndicatorTest, TheBarFindsItsTransitionInTheStoreAndKeepsTheItemInViewOnLayout) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    bar->transitionStore = store;
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraScrollingBarIndicatorTransition>(store->indicatorTransition(*bar)));

    bar->updatePosition(1, SorvikNavigationDirection::forward);
    EXPECT_NEAR(width(), 80, 1e-4);
    EXPECT_NEAR(offset(), 10, 1e-9);

    bar->scrollView()->setContentOffset({0, 0});
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    EXPECT_NEAR(offset(), 10, 1e-9);
}

}  // namespace

}  // namespace lintra_scrolling_bar_indicator_transition_tests
