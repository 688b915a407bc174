#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"

#include "../buttons/ButtonBarTestSupport.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UIColor kUnselected(0, 0, 0, 1);
const UIColor kSelected(1, 0.5, 0, 1);

std::string channels(const std::optional<UIColor>& colour) {
    if (!colour) return "none";
    const auto c = colour->rgba();
    return std::to_string(c->red).substr(0, 5) + "," + std::to_string(c->green).substr(0, 5) + "," +
           std::to_string(c->blue).substr(0, 5) + "," + std::to_string(c->alpha).substr(0, 5);
}

struct CrossfadeFixture {
    CrossfadeFixture() {
        bar->setColor(kUnselected);
        bar->setSelectedColor(kSelected);
        crossfade.setLintraBar(bar);
    }
    void moveTo(CGFloat position, SorvikNavigationDirection direction) {
        crossfade.transition(position, direction, {0, 3}, bar->bounds());
    }
    std::string title(int index) const { return channels(bar->buttons.at(index)->titleColor(UIControlState::normal)); }
    std::string tint(int index) const { return channels(bar->buttons.at(index)->tintColor()); }

    std::shared_ptr<LintraFixedButtonBar> bar = button_bar_test::builtBar<LintraFixedButtonBar>(4);
    LintraItemColorCrossfadeTransition crossfade;
};

TEST(LintraItemColorCrossfadeTest, TheTargetTakesTheShareOfTheWayItHasCome) {
    CrossfadeFixture f;
    f.moveTo(2.25, SorvikNavigationDirection::forward);
    EXPECT_EQ(f.title(3), "0.250,0.125,0.000,1.000");
    EXPECT_EQ(f.tint(3), "0.250,0.125,0.000,1.000");
    EXPECT_EQ(f.title(2), "0.750,0.375,0.000,1.000");

    f.moveTo(2.25, SorvikNavigationDirection::reverse);
    EXPECT_EQ(f.title(2), "0.750,0.375,0.000,1.000");
    EXPECT_EQ(f.title(3), "0.250,0.125,0.000,1.000");
    EXPECT_EQ(f.tint(2), "0.750,0.375,0.000,1.000");
}

TEST(LintraItemColorCrossfadeTest, AWholePageOrAnEndFocussesTheButton) {
    CrossfadeFixture f;
    f.moveTo(3.0, SorvikNavigationDirection::forward);
    EXPECT_EQ(f.bar->focussedButton(), f.bar->buttons[3]);
    EXPECT_EQ(f.title(3), channels(kSelected));

    f.moveTo(-0.4, SorvikNavigationDirection::reverse);
    EXPECT_EQ(f.bar->focussedButton(), f.bar->buttons[0]);
    EXPECT_EQ(f.title(0), channels(kSelected));
    EXPECT_EQ(f.title(3), channels(kUnselected));
}

TEST(LintraItemColorCrossfadeTest, ARangeBeyondTheButtonsOrABarWithoutButtonsIsLeftAlone) {
    CrossfadeFixture f;
    f.moveTo(1.0, SorvikNavigationDirection::forward);
    f.crossfade.transition(5.5, SorvikNavigationDirection::forward, {0, 7}, f.bar->bounds());
    EXPECT_EQ(f.bar->focussedButton(), f.bar->buttons[1]);

    class PlainBar : public LintraBar {
    public:
        using LintraBar::LintraBar;
        LintraIndicatorStyle defaultIndicatorStyle() const override { return LintraIndicatorStyle::clear(); }
    };
    LintraItemColorCrossfadeTransition other;
    other.setLintraBar(LintraBar::make<PlainBar>());
    other.transition(1.5, SorvikNavigationDirection::forward, {0, 3}, {});
}

TEST(LintraColorInterpolationTest, MixesEveryComponentWithoutClampingThePercent) {
    const UIColor from(0.2, 0.4, 0.6, 1.0);
    const UIColor to = UIColor::withWhite(1, 0.5);
    EXPECT_EQ(ext::interpolateBetween(from, to, 0), from);
    EXPECT_EQ(channels(ext::interpolateBetween(from, to, 1)), "1.000,1.000,1.000,0.500");
    EXPECT_EQ(channels(ext::interpolateBetween(from, to, 0.5)), "0.600,0.700,0.800,0.750");
}

}  // namespace
