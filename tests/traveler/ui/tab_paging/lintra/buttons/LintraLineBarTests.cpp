#include "traveler/ui/tab_paging/lintra/buttons/LintraLineBar.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/traveler/ui/tab_paging/lintra/LintraTestBars.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraLineIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraStaticBarIndicatorTransition.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

const UIColor kRed(1, 0, 0, 1);

std::shared_ptr<LintraLineBar> builtLineBar(const std::function<void(LintraBarAppearance&)>& configure = {}) {
    auto bar = LintraBar::make<LintraLineBar>(CGRect{0, 0, 300, 2});
    if (configure) bar->setAppearance(std::make_shared<LintraBarAppearance>(configure));
    bar->setItems(testItems(4));
    bar->clearAndConstructBar();
    return bar;
}

TEST(LintraLineBarTest, IsTwoPointsTallWithOnlyItsLineWhateverTheAppearancePrefers) {
    auto bar = builtLineBar([](LintraBarAppearance& a) { a.indicator.preferredStyle = LintraIndicatorStyle::dot(); });

    EXPECT_EQ(bar->intrinsicContentSize(), (CGSize{0, 2}));
    EXPECT_TRUE(std::dynamic_pointer_cast<LintraLineIndicator>(bar->indicator()));
    EXPECT_EQ(bar->indicatorTransitionType(), std::type_index(typeid(LintraStaticBarIndicatorTransition)));
    ASSERT_EQ(bar->contentView()->subviews().size(), 1u);
    EXPECT_EQ(bar->contentView()->subviews()[0], bar->indicator());
}

TEST(LintraLineBarTest, TheLineIsPinnedAtTopLeadingAndBottomAndSizedByItsWidth) {
    auto bar = builtLineBar();
    const auto& indicator = bar->indicator();
    const auto& view = bar->contentView();
    ASSERT_TRUE(bar->indicatorLeftMargin && bar->indicatorWidth);
    EXPECT_EQ(bar->indicatorLeftMargin->firstAttribute(), NSLayoutAttribute::leading);
    EXPECT_EQ(bar->indicatorWidth->firstAttribute(), NSLayoutAttribute::width);
    EXPECT_FALSE(indicator->translatesAutoresizingMaskIntoConstraints());

    std::vector<NSLayoutAttribute> pinned;
    for (const auto& constraint : view->constraints()) {
        if (constraint->firstItem() != indicator || constraint->secondItem() != view) continue;
        EXPECT_EQ(constraint->constant(), 0);
        EXPECT_TRUE(constraint->isActive());
        pinned.push_back(constraint->firstAttribute());
    }
    EXPECT_EQ(pinned, (std::vector<NSLayoutAttribute>{NSLayoutAttribute::top, NSLayoutAttribute::leading,
                                                     NSLayoutAttribute::bottom}));
    EXPECT_EQ(bar->indicatorWidth->constant(), 0);
}

TEST(LintraLineBarTest, PlacingALineTintsItWithTheAppearancesOwnColourOnly) {
    auto bar = builtLineBar();
    auto line = LintraLineIndicator::make();
    auto view = std::make_shared<UIView>();

    bar->add(line, *view);
    EXPECT_EQ(line->tintColor(), UIColor::systemBlue()) << "no colour of its own";

    bar->setAppearance(std::make_shared<LintraBarAppearance>([](LintraBarAppearance& a) { a.indicator.color = kRed; }));
    auto second = LintraLineIndicator::make();
    bar->add(second, *view);
    EXPECT_EQ(second->tintColor(), kRed);
    EXPECT_EQ(bar->indicator()->tintColor(), kRed);
}

TEST(LintraLineBarTest, TheLineSlidesToThePageThroughTheStore) {
    auto bar = builtLineBar();
    auto store = std::make_shared<LintraBarTransitionStore>();
    bar->transitionStore = store;

    bar->updatePosition(1.5, SorvikNavigationDirection::forward);

    EXPECT_EQ(bar->indicatorLeftMargin->constant(), 112.5);
    EXPECT_EQ(bar->indicatorWidth->constant(), 75);
}

}  // namespace
