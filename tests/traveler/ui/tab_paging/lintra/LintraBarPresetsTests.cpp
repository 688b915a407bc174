#include "traveler/ui/tab_paging/lintra/LintraBarPresets.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct PresetCase {
    std::string name;
    TabStyle style;
    UIColor color;
    UIColor selectedColor;
    UIColor separatorColor;
    UIColor indicatorColor;
    std::optional<LintraBarHeight> height;  // none: left as it was (automatic)
};

class PresetAppearanceConfigsTest : public CaseTest<PresetCase> {};

CASE_TEST(PresetAppearanceConfigsTest, WritesThePresetsLook) {
    const auto& row = GetParam();
    auto appearance = PresetAppearanceConfigs::forStyle(row.style, nullptr);

    ASSERT_TRUE(appearance);
    EXPECT_EQ(appearance->state.color, row.color);
    EXPECT_EQ(appearance->state.selectedColor, row.selectedColor);
    EXPECT_EQ(appearance->style.background, LintraBarBackgroundStyle::solid(ColorName::white.color()));
    EXPECT_EQ(appearance->style.bottomSeparatorColor, row.separatorColor);
    EXPECT_EQ(appearance->indicator.color, row.indicatorColor);
    EXPECT_EQ(appearance->indicator.lineWeight, LintraIndicatorLineWeight::normal);
    EXPECT_EQ(appearance->indicator.preferredStyle, LintraIndicatorStyle::line());
    EXPECT_EQ(appearance->layout.height, row.height.value_or(LintraBarHeight::auto_()));
    EXPECT_EQ(appearance->layout.edgeInset, 0);
    EXPECT_EQ(appearance->layout.interItemSpacing, 0);
    EXPECT_EQ(appearance->text.font, ext::font::medium(14));
}

CASE_TEST(PresetAppearanceConfigsTest, ChangesTheGivenAppearanceInPlaceKeepingWhatItDoesNotName) {
    auto mine = std::make_shared<LintraBarAppearance>([](LintraBarAppearance& a) {
        a.layout.minimumItemWidth = 80;
        a.indicator.bounces = true;
        a.indicator.compresses = false;
        a.layout.height = LintraBarHeight::explicit_(30);
        a.style.showEdgeFade = true;
    });

    auto result = PresetAppearanceConfigs::forStyle(GetParam().style, mine);

    EXPECT_EQ(result, mine);
    EXPECT_EQ(mine->indicator.bounces, false);
    EXPECT_EQ(mine->indicator.compresses, true);
    EXPECT_EQ(mine->layout.minimumItemWidth, 80);
    EXPECT_EQ(mine->style.showEdgeFade, true);
    EXPECT_EQ(mine->layout.height, GetParam().height.value_or(LintraBarHeight::explicit_(30)));
}

INSTANTIATE_CASES(
    Styles, PresetAppearanceConfigsTest,
    {PresetCase{"bar", TabStyle::bar, ColorName::gray500.color(), ColorName::gray800.color(),
                ColorName::gray400.color(), ColorName::blue400.color(), std::nullopt},
     PresetCase{"offerListBar", TabStyle::offerListBar, ColorName::gray500.color(),
                ColorName::blue500.color(), ext::RGBA(192, 192, 192), ColorName::blue400.color(),
                LintraBarHeight::explicit_(48)},
     PresetCase{"clear", TabStyle::clear, ColorName::clear.color(), ColorName::clear.color(),
                ColorName::clear.color(), ColorName::clear.color(), LintraBarHeight::explicit_(48)}},
    [](const auto& info) { return info.param.name; });

TEST(PresetAppearanceConfigsDefaultsTest, WithoutAnAppearanceEveryCallMakesANewOneAndTheDefaultPresetIsBar) {
    auto first = PresetAppearanceConfigs::forStyle(nullptr);
    auto second = PresetAppearanceConfigs::forStyle(nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->state.selectedColor, ColorName::gray800.color());
    EXPECT_EQ(first->layout.minimumItemWidth, 44);
    EXPECT_EQ(first->layout.itemVerticalPadding, 12);
    EXPECT_EQ(first->indicator.isProgressive, false);
}

}  // namespace
