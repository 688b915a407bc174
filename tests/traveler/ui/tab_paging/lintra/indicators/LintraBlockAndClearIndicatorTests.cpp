#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraClearIndicator.h"

#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemColorCrossfadeTransition.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraItemMaskTransition.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<UIView> itemRow() {
    auto row = std::make_shared<UIView>(CGRect{0, 0, 320, 44});
    row->addSubview(std::make_shared<UIView>());
    row->addSubview(std::make_shared<UIView>());
    return row;
}

TEST(LintraBlockIndicatorTest, IsAsLargeAsItsSuperview) {
    auto block = LintraBlockIndicator::make();
    EXPECT_EQ(block->intrinsicContentSize(), (CGSize{0, 0}));
    auto row = itemRow();
    row->addSubview(block);
    EXPECT_EQ(block->intrinsicContentSize(), (CGSize{320, 44}));
}

TEST(LintraBlockIndicatorTest, IsFilledWithItsTint) {
    auto row = itemRow();
    row->setTintColor(UIColor(0, 1, 0));
    auto block = LintraBlockIndicator::make();
    EXPECT_EQ(block->backgroundColor(), LintraBarAppearance::defaultAppearance()->indicator.color);
    row->addSubview(block);

    block->setTintColor(UIColor::red());
    EXPECT_EQ(block->backgroundColor(), UIColor::red());
    // With no tint of its own the block takes the tint it inherits.
    block->setTintColor(std::nullopt);
    EXPECT_EQ(block->backgroundColor(), UIColor(0, 1, 0));
}

TEST(LintraBlockIndicatorTest, LiesBehindTheItemsAndMovesTheMask) {
    auto row = itemRow();
    auto block = LintraBlockIndicator::make();
    row->addSubview(block);
    EXPECT_EQ(block->preferredLayerPosition(), LintraIndicatorLayerPosition::background);
    EXPECT_EQ(row->subviews().front(), block);
    EXPECT_EQ(block->itemTransitionType(), std::type_index(typeid(LintraItemMaskTransition)));
    EXPECT_TRUE(block->isProgressiveCapable());
}

TEST(LintraClearIndicatorTest, LiesInFrontDrawsNothingAndCrossfadesTheItems) {
    auto row = itemRow();
    auto clear = LintraClearIndicator::make();
    row->addSubview(clear);
    row->addSubview(std::make_shared<UIView>());  // a later item goes on top; the indicator stays put
    row->addSubview(clear);
    EXPECT_EQ(row->subviews().back(), clear);
    EXPECT_EQ(clear->preferredLayerPosition(), LintraIndicatorLayerPosition::foreground);
    EXPECT_EQ(clear->itemTransitionType(), std::type_index(typeid(LintraItemColorCrossfadeTransition)));
    EXPECT_FALSE(clear->backgroundColor());
    EXPECT_TRUE(clear->subviews().empty());
    clear->setTintColor(UIColor::red());
    EXPECT_FALSE(clear->backgroundColor());
}

}  // namespace
