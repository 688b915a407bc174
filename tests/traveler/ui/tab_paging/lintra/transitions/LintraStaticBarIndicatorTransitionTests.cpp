#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include "../LintraTestBars.h"
#include "../buttons/ButtonBarTestSupport.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Four items over 320 points: 80 points an item.
struct StaticBarFixture {
    StaticBarFixture() {
        bar->transitionStore = store;
        bar->setItems(testItems(4));
        bar->clearAndConstructBar();
    }
    void moveTo(CGFloat position) { bar->updatePosition(position, SorvikNavigationDirection::neutral, bounds); }
    CGFloat left() const { return bar->indicatorLeftMargin->constant(); }
    CGFloat width() const { return bar->indicatorWidth->constant(); }

    std::shared_ptr<LintraBarTransitionStore> store = std::make_shared<LintraBarTransitionStore>();
    std::shared_ptr<TestEqualWidthBar> bar = LintraBar::make<TestEqualWidthBar>(CGRect{0, 0, 320, 44});
    CGRect bounds{0, 0, 320, 44};
};

struct SlideCase {
    const char* name;
    bool progressive;
    bool bounces;
    bool compresses;
    CGFloat position;
    CGFloat left;
    CGFloat width;
};

const SlideCase kSlides[] = {
    {"OnTheSecondItem", false, true, false, 1, 80, 80},
    {"HalfwayToTheThird", false, true, false, 1.5, 120, 80},
    {"BouncingBeforeTheFirst", false, true, false, -0.25, -20, 80},
    {"StoppedBeforeTheFirst", false, false, false, -0.25, 0, 80},
    {"StoppedPastTheLast", false, false, false, 3.2, 240, 80},
    {"CompressedBeforeTheFirst", false, false, true, -0.25, 0, 60},
    {"CompressedPastTheLastKeepsItsRightEdge", false, false, true, 3.25, 260, 60},
    {"ProgressiveOnTheFirst", true, false, false, 0, 0, 80},
    {"ProgressiveHalfwayToTheThird", true, false, false, 1.5, 0, 200},
    {"ProgressiveBeforeTheFirstKeepsOneItem", true, false, false, -0.5, 0, 80},
    {"ProgressivePastTheLastKeepsTheBar", true, false, false, 3.5, 0, 320},
    {"ProgressiveBouncingShrinksBelowOneItem", true, true, false, -0.5, 0, 40},
};

class LintraStaticIndicator : public CaseTest<SlideCase> {};

CASE_TEST(LintraStaticIndicator, PlacesTheIndicatorForThePosition) {
    const auto& c = GetParam();
    StaticBarFixture f;
    f.bar->setIndicatorIsProgressive(c.progressive);
    f.bar->indicatorBounces = c.bounces;
    f.bar->indicatorCompresses = c.compresses;
    f.bar->indicatorLeftMargin->setConstant(99);
    f.moveTo(c.position);
    EXPECT_DOUBLE_EQ(f.left(), c.left);
    EXPECT_DOUBLE_EQ(f.width(), c.width);
}

INSTANTIATE_CASES(Positions, LintraStaticIndicator, kSlides,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LintraStaticIndicatorTest, AButtonBarKeepsItsEdgeInsetsFreeOfTheIndicator) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    auto bar = button_bar_test::builtBar<LintraFixedButtonBar>(4, 352);
    bar->transitionStore = store;
    bar->setEdgeInset(16);
    bar->indicatorBounces = true;
    bar->updatePosition(1, SorvikNavigationDirection::forward, CGRect{0, 0, 352, 44});
    EXPECT_DOUBLE_EQ(bar->indicatorLeftMargin->constant(), 96);
    EXPECT_DOUBLE_EQ(bar->indicatorWidth->constant(), 80);

    bar->setIndicatorIsProgressive(true);
    bar->updatePosition(1, SorvikNavigationDirection::forward, CGRect{0, 0, 352, 44});
    EXPECT_DOUBLE_EQ(bar->indicatorLeftMargin->constant(), 0);
    EXPECT_DOUBLE_EQ(bar->indicatorWidth->constant(), 176);  // two items and the left inset
}

TEST(LintraStaticIndicatorTest, AMissingConstraintIsSkippedAndTheOtherStillMoves) {
    StaticBarFixture f;
    f.bar->indicatorBounces = true;
    f.bar->indicatorWidth = nullptr;
    f.moveTo(2);
    EXPECT_DOUBLE_EQ(f.left(), 160);
}

TEST(LintraStaticIndicatorTest, NoItemsOrAPositionThatIsNoNumberLeaveEverythingWhereItWas) {
    StaticBarFixture f;
    f.moveTo(2);
    f.moveTo(std::numeric_limits<CGFloat>::quiet_NaN());
    f.moveTo(std::numeric_limits<CGFloat>::infinity());
    EXPECT_DOUBLE_EQ(f.left(), 160);
    EXPECT_DOUBLE_EQ(f.bar->currentPosition(), 2);

    f.bar->setItems(std::vector<LintraBarItem>{});
    f.moveTo(1);
    EXPECT_DOUBLE_EQ(f.left(), 160);
    EXPECT_DOUBLE_EQ(f.bar->currentPosition(), 2);
    EXPECT_TRUE(f.bar->isHidden());

    // Asked directly, the transition itself refuses to divide by no items.
    LintraStaticBarIndicatorTransition transition;
    transition.setLintraBar(f.bar);
    transition.transition(1, SorvikNavigationDirection::forward, {0, 0}, f.bounds);
    EXPECT_DOUBLE_EQ(f.left(), 160);
    EXPECT_TRUE(std::isfinite(f.width()));
}

TEST(LintraStaticIndicatorTest, DoesNothingOnceItsBarIsGone) {
    LintraStaticBarIndicatorTransition transition;
    {
        StaticBarFixture f;
        transition.setLintraBar(f.bar);
    }
    EXPECT_EQ(transition.lintraBar(), nullptr);
    transition.transition(1, SorvikNavigationDirection::forward, {0, 3}, {0, 0, 320, 44});
}

}  // namespace
