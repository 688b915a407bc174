/*
 * Looks palette entries up by name and back by colour, and checks how 32-bit values are packed and
 * unpacked. Two tables drive the lookup and packing cases, while the plain tests cover the palette
 * as a whole, including the uniqueness of values that the reverse lookup depends on. Packed values
 * are 0xRRGGBBAA, with alpha in the lowest byte.
 */
#include "traveler/extensions/ui/ColorName.h"

#include "platform/ui/drawing/UIColor.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct LookupCase {
    const char* label;
    std::string_view name;
    std::optional<std::uint32_t> rgba;  // none: the name finds nothing
};

// Names match whole and with their letter case: gray800 is found, while Gray800 and the bare
// prefix gray are not. The palette's first and last entries cover both ends of the search.
const LookupCase kLookupCases[] = {
    {"first", "blue50", 0xF5FBFFFF},
    {"gray800", "gray800", 0x343A40FF},
    {"gray100", "gray100", 0xE9ECEFFF},
    {"clear", "clear", 0x00000000},
    {"black", "black", 0x000000FF},
    {"last", "bookingcomReviewCount", 0x3E4853FF},
    {"capitalised", "Gray800", std::nullopt},
    {"empty", "", std::nullopt},
    {"unknown", "purple500", std::nullopt},
    {"prefixOnly", "gray", std::nullopt},
};

class ColorNameLookupTest : public CaseTest<LookupCase> {};

CASE_TEST(ColorNameLookupTest, FindsExactlyTheNamedEntry) {
    const auto& c = GetParam();
    auto entry = ColorName::named(c.name);
    // Stops the test when only one side has a value, so the dereferences below are reached only
    // with both present.
    ASSERT_EQ(entry.has_value(), c.rgba.has_value());
    if (!entry) return;
    EXPECT_EQ(entry->rgbaValue(), *c.rgba);
    EXPECT_EQ(ColorName::nameOf(entry->color()), c.name) << "reverse lookup answers the same name";
}

INSTANTIATE_CASES(Palette, ColorNameLookupTest, kLookupCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(ColorNameTest, PaletteHoldsSixtyFiveDistinctEntriesInTableOrder) {
    const auto entries = ColorName::entries();
    ASSERT_EQ(entries.size(), 65u);
    EXPECT_EQ(entries.front().name, "blue50");
    EXPECT_EQ(entries[11].name, "gray50");
    EXPECT_EQ(entries[56].name, "white");
    EXPECT_EQ(entries.back().name, "bookingcomReviewCount");
    std::set<std::uint32_t> values;
    std::set<std::string_view> names;
    for (const auto& entry : entries) {
        values.insert(entry.color->rgbaValue());
        names.insert(entry.name);
        // Each listed name leads back to the very constant it lists.
        EXPECT_EQ(ColorName::named(entry.name), *entry.color) << entry.name;
    }
    EXPECT_EQ(values.size(), 65u) << "no two entries share a value, so reverse lookups are unambiguous";
    EXPECT_EQ(names.size(), 65u);
}

TEST(ColorNameTest, ReverseLookupNeedsAnExactColour) {
    // clear is transparent black: its colour answers "clear", never "black".
    EXPECT_EQ(ColorName::nameOf(ColorName::clear.color()), "clear");
    EXPECT_EQ(ColorName::nameOf(ColorName::black.color()), "black");
    // A grey-level black is another kind of colour and matches no entry.
    EXPECT_FALSE(ColorName::nameOf(UIColor::black()).has_value());
    // Same red, green and blue as gray800, but alpha takes part in the match.
    EXPECT_FALSE(ColorName::nameOf(ColorName::gray800.color().withAlphaComponent(0.5)).has_value());
    EXPECT_FALSE(ColorName::nameOf(UIColor(0.1, 0.2, 0.3, 1)).has_value());
}

TEST(ColorNameTest, UnpacksChannelsAsBytesOver255) {
    const auto blue = ColorName::blue500.color().rgba();
    ASSERT_TRUE(blue);
    // 0x2B is 43, 0x96 is 150 and 0xED is 237. Each byte is divided by 255, not 256, so a full
    // byte gives exactly 1.
    EXPECT_DOUBLE_EQ(blue->red, 43 / 255.0);
    EXPECT_DOUBLE_EQ(blue->green, 150 / 255.0);
    EXPECT_DOUBLE_EQ(blue->blue, 237 / 255.0);
    EXPECT_EQ(blue->alpha, 1.0);
    EXPECT_EQ(ColorName::clear.color().rgba(), (UIColor::RGBA{0, 0, 0, 0}));
    EXPECT_EQ(ColorName::black.color().rgba(), (UIColor::RGBA{0, 0, 0, 1}));
    EXPECT_EQ(ColorName::white.color().rgba(), (UIColor::RGBA{1, 1, 1, 1}));
    EXPECT_EQ(ColorName::white.color().numberOfComponents(), 4u);
    // Alpha byte 0x7F is 127, which unpacks to 127/255, slightly under one half.
    EXPECT_EQ(ext::colorWithRGBAValue(0x2B96ED7F), UIColor(43 / 255.0, 150 / 255.0, 237 / 255.0, 127 / 255.0));
}

struct PackCase {
    const char* label;
    std::uint32_t rgb;
    CGFloat alpha;
    std::uint32_t packed;
};

// Alpha is clamped to the range 0 to 1, scaled by 255 and truncated: 0.5 gives 127.5, stored as
// 127 or 0x7F, where rounding up would give 0x80. Only the low 24 bits of the colour count, so
// 0xAB2B96ED packs like 0x2B96ED.
const PackCase kPackCases[] = {
    {"opaque", 0x2B96ED, 1.0, 0x2B96EDFF},
    {"halfTruncates", 0x2B96ED, 0.5, 0x2B96ED7F},
    {"aboveOneClamps", 0x2B96ED, 1.7, 0x2B96EDFF},
    {"transparent", 0x2B96ED, 0.0, 0x2B96ED00},
    {"negativeClampsToZero", 0x2B96ED, -0.3, 0x2B96ED00},
    {"topByteDropped", 0xAB2B96ED, 1.0, 0x2B96EDFF},
};

class ColorNamePackTest : public CaseTest<PackCase> {};

CASE_TEST(ColorNamePackTest, PacksRGBAndAlphaByte) {
    const auto& c = GetParam();
    EXPECT_EQ(ColorName::fromRGBValue(c.rgb, c.alpha).rgbaValue(), c.packed);
}

INSTANTIATE_CASES(Packing, ColorNamePackTest, kPackCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(ColorNameTest, ConstantsAreSharedAndColoursFreshButEqual) {
    const ColorName* first = &ColorName::gray800;
    const ColorName* again = &ColorName::gray800;
    // Compares addresses, so both mentions of the constant must name one object, not equal copies.
    EXPECT_EQ(first, again);
    EXPECT_EQ(ColorName::gray800.color(), ColorName::gray800.color());
    EXPECT_EQ(ColorName::fromRGBAValue(0x12345678).rgbaValue(), 0x12345678u);
}

}  // namespace
