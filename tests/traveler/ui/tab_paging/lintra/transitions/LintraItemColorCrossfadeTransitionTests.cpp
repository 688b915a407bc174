#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"

#include "platform/ui/controls/UIButton.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/buttons/ButtonBarTestSupport.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const UIColor kItem(0, 0, 0, 1);
const UIColor kSelected(1, 0.5, 0, 1);

class ItemColorCrossfadeTest : public testing::Test {
protected:
    void SetUp() override {
        bar = button_bar_test::builtBar<LintraFixedButtonBar>(5);
        bar->setColor(kItem);
        bar->setSelectedColor(kSelected);
        transition.setLintraBar(bar);
    }

    void moveTo(CGFloat position, SorvikNavigationDirection direction) {
        transition.transition(position, direction, LintraIndexRange{0, 4}, bar->bounds());
    }
    UIColor titleColor(int index) const {
        return bar->buttons[static_cast<std::size_t>(index)]->titleColor(UIControlState::normal).value();
    }

    std::shared_ptr<LintraFixedButtonBar> bar;
    LintraItemColorCrossfadeTransition transition;
};

struct CrossfadeCase {
    std::string name;
    SorvikNavigationDirection direction;
    UIColor lowerColor;
    UIColor upperColor;
};

class ItemColorCrossfadeDirectionTest : public ItemColorCrossfadeTest,
                                        public WithCase<CrossfadeCase> {};

CASE_TEST(ItemColorCrossfadeDirectionTest, TheButtonsOnEachSideBlendByTheProgress) {
    moveTo(2.25, GetParam().direction);
    EXPECT_EQ(titleColor(2), GetParam().lowerColor);
    EXPECT_EQ(titleColor(3), GetParam().upperColor);
    EXPECT_EQ(bar->buttons[3]->tintColor(), GetParam().upperColor);
    EXPECT_FALSE(bar->focussedButton());
}

INSTANTIATE_CASES(
    Directions, ItemColorCrossfadeDirectionTest,
    {CrossfadeCase{"forward", SorvikNavigationDirection::forward, UIColor(0.75, 0.375, 0, 1),
                   UIColor(0.25, 0.125, 0, 1)},
     CrossfadeCase{"reverse", SorvikNavigationDirection::reverse, UIColor(0.75, 0.375, 0, 1),
                   UIColor(0.25, 0.125, 0, 1)}},
    [](const auto& info) { return info.param.name; });

TEST_F(ItemColorCrossfadeTest, AnExactPageFocussesItsButton) {
    moveTo(1, SorvikNavigationDirection::neutral);
    moveTo(3, SorvikNavigationDirection::forward);

    EXPECT_EQ(bar->focussedButton(), bar->buttons[3]);
    EXPECT_EQ(titleColor(3), kSelected);
    EXPECT_EQ(titleColor(1), kItem);
}

TEST_F(ItemColorCrossfadeTest, AFixedBarWithALineFollowsItsPageThroughTheStore) {
    auto store = std::make_shared<LintraBarTransitionStore>();
    bar->transitionStore = store;
    bar->updatePosition(4, SorvikNavigationDirection::forward);
    EXPECT_EQ(bar->focussedButton(), bar->buttons[4]);
}

}  // namespace

namespace {

TEST_F(ItemColorCrossfadeTest, BeforeTheFirstPageTheFirstButtonIsFocussed) {
    moveTo(4, SorvikNavigationDirection::forward);
    moveTo(-0.4, SorvikNavigationDirection::reverse);
    EXPECT_EQ(bar->focussedButton(), bar->buttons[0]);
    EXPECT_EQ(titleColor(0), kSelected);
    EXPECT_EQ(titleColor(4), kItem);
}

TEST_F(ItemColorCrossfadeTest, APositionThatIsNoFiniteNumberChangesNoColour) {
    moveTo(1, SorvikNavigationDirection::neutral);
    for (CGFloat position : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        moveTo(position, SorvikNavigationDirection::forward);
        EXPECT_EQ(bar->focussedButton(), bar->buttons[1]) << position;
        EXPECT_EQ(titleColor(0), kItem) << position;
        EXPECT_EQ(titleColor(1), kSelected) << position;
    }
}

TEST_F(ItemColorCrossfadeTest, ARangeBeyondTheButtonsOrABarWithoutButtonsIsLeftAlone) {
    moveTo(1, SorvikNavigationDirection::neutral);
    // Items the bar has not rebuilt for yet: the range outruns the buttons.
    transition.transition(6.5, SorvikNavigationDirection::forward, LintraIndexRange{0, 7}, bar->bounds());
    EXPECT_EQ(bar->focussedButton(), bar->buttons[1]);

    class PlainBar : public LintraBar {
    public:
        using LintraBar::LintraBar;
        LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::clear(); }
    };
    LintraItemColorCrossfadeTransition other;
    other.setLintraBar(LintraBar::make<PlainBar>());
    other.transition(1.5, SorvikNavigationDirection::forward, LintraIndexRange{0, 3}, {});
}

}  // namespace
