#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"

#include "tests/traveler/ui/tab_paging/lintra/LintraTestBars.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraScrollingBarIndicatorTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

TEST(LintraTransitionTest, TransitionsAreEqualAndHashAlikeExactlyWithinOneClass) {
    LintraScrollingBarIndicatorTransition scrolling;
    LintraScrollingBarIndicatorTransition otherScrolling;
    otherScrolling.setLintraBar(LintraBar::make<TestEqualWidthBar>());
    LintraStaticBarIndicatorTransition fixed;
    LintraItemColorCrossfadeTransition crossfade;
    LintraItemMaskTransition mask;

    EXPECT_TRUE(scrolling == otherScrolling) << "the bar they hold does not count";
    EXPECT_EQ(scrolling.hashValue(), otherScrolling.hashValue());
    EXPECT_FALSE(scrolling == fixed);
    EXPECT_FALSE(crossfade == mask);
    EXPECT_NE(scrolling.hashValue(), fixed.hashValue());
    EXPECT_NE(crossfade.hashValue(), mask.hashValue());
}

// A bar that names an item transition where its indicator's belongs.
class MisnamingBar : public TestEqualWidthBar {
public:
    using TestEqualWidthBar::TestEqualWidthBar;
    std::optional<std::type_index> indicatorTransitionType() const override {
        return typeid(LintraItemColorCrossfadeTransition);
    }
};

// An indicator that names a transition the store does not keep.
class UnknownTransitionIndicator : public LintraLineIndicator {
public:
    using LintraLineIndicator::LintraLineIndicator;
    std::optional<std::type_index> itemTransitionType() const override { return typeid(LintraTransition); }
};

TEST(LintraBarTransitionStoreTest, AClassOfTheWrongKindOrUnknownToTheStoreGivesNothingAndBindsNoBar) {
    LintraBarTransitionStore store;
    auto bar = LintraBar::make<TestEqualWidthBar>();
    auto crossfade = store.itemTransition(*bar, *LintraLineIndicator::make());
    ASSERT_TRUE(crossfade);

    auto misnaming = LintraBar::make<MisnamingBar>();
    EXPECT_EQ(store.indicatorTransition(*misnaming), nullptr);
    EXPECT_EQ(crossfade->lintraBar(), bar) << "the crossfade keeps the bar that asked for it";

    EXPECT_EQ(store.itemTransition(*bar, *LintraIndicator::make<UnknownTransitionIndicator>()), nullptr);
}

}  // namespace
