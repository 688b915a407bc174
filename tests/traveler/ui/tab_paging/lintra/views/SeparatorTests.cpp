#include "traveler/ui/tab_paging/lintra/views/Separator.h"

#include "platform/ui/drawing/CALayer.h"

#include <gtest/gtest.h>

namespace {

TEST(SeparatorTest, StartsAsAClearHalfPointLineWithoutVisibleShadow) {
    auto separator = std::make_shared<Separator>();
    EXPECT_EQ(separator->color(), UIColor::clear());
    EXPECT_EQ(separator->backgroundColor(), UIColor::clear());
    EXPECT_EQ(separator->intrinsicContentSize(), (CGSize{0, 0.5}));
    EXPECT_FALSE(separator->isShowShadow());
    EXPECT_EQ(separator->layer().shadowOpacity, 0.0f);
}

TEST(SeparatorTest, TintAndColourPaintTheLine) {
    auto separator = std::make_shared<Separator>();
    separator->setTintColor(UIColor::red());
    EXPECT_EQ(separator->color(), UIColor::red());
    EXPECT_EQ(separator->backgroundColor(), UIColor::red());
    separator->setColor(UIColor::black());
    EXPECT_EQ(separator->backgroundColor(), UIColor::black());
}

TEST(SeparatorTest, TheShadowFadesOutRatherThanGoingAway) {
    auto separator = std::make_shared<Separator>(CGRect{0, 0, 320, 0.5});
    separator->setShowShadow(true);
    const CALayer& layer = separator->layer();
    ASSERT_TRUE(layer.shadowColor);
    EXPECT_DOUBLE_EQ(layer.shadowColor->alpha(), 0.12);
    EXPECT_EQ(layer.shadowOpacity, 1.0f);
    EXPECT_EQ(layer.shadowOffset, (CGSize{0, 0.5}));
    EXPECT_DOUBLE_EQ(layer.shadowRadius, 1.0);
    ASSERT_TRUE(layer.shadowPath);
    EXPECT_EQ(layer.shadowPath->bounds(), (CGRect{0, 0, 320, 0.5}));

    // The path is the bounds when the shadow was set, until it is set again.
    separator->setFrame({0, 0, 375, 0.5});
    EXPECT_EQ(layer.shadowPath->bounds(), (CGRect{0, 0, 320, 0.5}));

    separator->setShowShadow(false);
    EXPECT_FALSE(separator->isShowShadow());
    ASSERT_TRUE(layer.shadowColor);
    EXPECT_DOUBLE_EQ(layer.shadowColor->alpha(), 0.0);
    EXPECT_EQ(layer.shadowOpacity, 1.0f);
    EXPECT_EQ(layer.shadowPath->bounds(), (CGRect{0, 0, 375, 0.5}));
}

}  // namespace
