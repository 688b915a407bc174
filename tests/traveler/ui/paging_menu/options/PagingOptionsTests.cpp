#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include "platform/ui/UICollectionView.h"
#include "traveler/ui/paging_menu/cells/PagingTitleCell.h"
#include "traveler/ui/paging_menu/layout/PagingIndicatorAndBorder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PagingOptionsTest, Defaults) {
    PagingOptions o;
    EXPECT_EQ(o.menuItemSize.kind(), PagingMenuItemSize::Kind::sizeToFit);
    EXPECT_EQ(o.menuItemSize.width(), 150);
    EXPECT_EQ(o.menuItemSize.height(), 40);
    EXPECT_EQ(o.menuItemSpacing, 0);
    EXPECT_EQ(o.menuInsets, UIEdgeInsets{});
    EXPECT_EQ(o.menuHorizontalAlignment, PagingMenuHorizontalAlignment::left);
    EXPECT_EQ(o.menuTransition, PagingMenuTransition::scrollAlongside);
    EXPECT_EQ(o.menuInteraction, PagingMenuInteraction::scrolling);
    EXPECT_EQ(o.contentInteraction, PagingContentInteraction::scrolling);
    EXPECT_EQ(o.selectedScrollPosition, PagingSelectedScrollPosition::preferCentered);
    EXPECT_TRUE(o.indicatorOptions.isVisible);
    EXPECT_EQ(o.indicatorOptions.height, 4);
    EXPECT_EQ(o.indicatorOptions.zIndex, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(o.indicatorOptions.spacing, UIEdgeInsets{});
    EXPECT_EQ(o.indicatorOptions.insets, (UIEdgeInsets{0, 8, 0, 8}));
    EXPECT_TRUE(o.borderOptions.isVisible);
    EXPECT_EQ(o.borderOptions.height, 1);
    EXPECT_EQ(o.borderOptions.zIndex, std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(o.borderOptions.insets, (UIEdgeInsets{0, 8, 0, 8}));
    EXPECT_TRUE(o.includeSafeAreaInsets);
    EXPECT_EQ(o.font.pointSize(), 15);
    EXPECT_EQ(o.font.weight(), UIFont::Weight::medium);
    EXPECT_EQ(o.selectedFont.weight(), UIFont::Weight::medium);
    EXPECT_EQ(o.textColor, UIColor::withWhite(0, 1));
    const UIColor blue(3.0 / 255.0, 125.0 / 255.0, 233.0 / 255.0, 1);
    EXPECT_EQ(o.selectedTextColor, blue);
    EXPECT_EQ(o.indicatorColor, blue);
    EXPECT_EQ(o.backgroundColor, UIColor::withWhite(0, 0));
    EXPECT_EQ(o.selectedBackgroundColor, UIColor::withWhite(0, 0));
    EXPECT_EQ(o.menuBackgroundColor, UIColor::withWhite(1, 1));
    EXPECT_EQ(o.borderColor, UIColor::withWhite(0.9, 1));
    EXPECT_NE(std::dynamic_pointer_cast<PagingTitleCell>(o.menuItemClass()), nullptr);
    EXPECT_NE(o.indicatorClass(), nullptr);
    EXPECT_NE(o.borderClass(), nullptr);
    EXPECT_EQ(o.menuHeight(), 40);
    EXPECT_EQ(o.estimatedItemWidth(), 150);
    EXPECT_EQ(o.scrollPosition(), UICollectionViewScrollPosition::centeredHorizontally);
}

TEST(PagingOptionsTest, DerivedValuesFollowTheProperties) {
    PagingOptions o;
    o.menuInsets = {5, 0, 5, 0};
    o.menuItemSize = PagingMenuItemSize::fixed(100, 30);
    EXPECT_EQ(o.menuHeight(), 40);
    EXPECT_EQ(o.estimatedItemWidth(), 100);
    const std::pair<PagingSelectedScrollPosition, UICollectionViewScrollPosition> cases[] = {
        {PagingSelectedScrollPosition::left, UICollectionViewScrollPosition::left},
        {PagingSelectedScrollPosition::right, UICollectionViewScrollPosition::right},
        {PagingSelectedScrollPosition::center, UICollectionViewScrollPosition::centeredHorizontally},
        {PagingSelectedScrollPosition::preferCentered, UICollectionViewScrollPosition::centeredHorizontally},
    };
    for (auto [position, expected] : cases) {
        o.selectedScrollPosition = position;
        EXPECT_EQ(static_cast<unsigned>(o.scrollPosition()), static_cast<unsigned>(expected));
    }
    EXPECT_EQ(static_cast<unsigned>(UICollectionViewScrollPosition::left), 8u);
    EXPECT_EQ(static_cast<unsigned>(UICollectionViewScrollPosition::right), 32u);
}

}  // namespace
