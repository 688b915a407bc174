/*
 * Checks that colours built from 0 to 255 components hold them as fractions, and that changing the
 * opacity leaves the rest of the colour alone. The table cases read the fractions back through
 * rgba(); the plain tests compare whole colours.
 */
#include "traveler/extensions/ui/UIColorExtensions.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_color_extensions_tests {

namespace {

struct RGBACase {
    const char* name;
    int r, g, b;
    CGFloat a;
    UIColor::RGBA expected;
};

class ColorFromComponents : public CaseTest<RGBACase> {};

CASE_TEST(ColorFromComponents, DividesEachComponentBy255) {
    const auto& c = GetParam();
    // For the mixed case 51 / 255 is 0.2, 102 / 255 is 0.4 and 204 / 255 is 0.8. The alpha is
    // already a fraction and is not divided.
    auto rgba = ext::RGBA(c.r, c.g, c.b, c.a).rgba();
    ASSERT_TRUE(rgba);
    EXPECT_DOUBLE_EQ(rgba->red, c.expected.red);
    EXPECT_DOUBLE_EQ(rgba->green, c.expected.green);
    EXPECT_DOUBLE_EQ(rgba->blue, c.expected.blue);
    EXPECT_DOUBLE_EQ(rgba->alpha, c.expected.alpha);
}

const RGBACase kCases[] = {
    {"OpaqueRed", 255, 0, 0, 1.0, {1, 0, 0, 1}},
    {"HalfTransparentMix", 51, 102, 204, 0.5, {0.2, 0.4, 0.8, 0.5}},
    {"Black", 0, 0, 0, 1.0, {0, 0, 0, 1}},
    // The colour keeps its components within 0...1.
    {"OutOfRangeIsKeptInRange", 300, -5, 255, 1.0, {1, 0, 1, 1}},
};

INSTANTIATE_CASES(Cases, ColorFromComponents, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ColorFromComponents, DefaultAlphaIsOpaque) { EXPECT_EQ(ext::RGBA(255, 0, 0), UIColor(1, 0, 0, 1)); }

TEST(ColorAlpha, KeepsTheColourAndChangesOnlyItsAlpha) {
    EXPECT_EQ(ext::alpha(ext::RGBA(255, 0, 0), 0.3), UIColor(1, 0, 0, 0.3));
    // This pair is compared in grey-level form, the pair above in red, green and blue.
    EXPECT_EQ(ext::alpha(UIColor::white(), 0.5), UIColor::withWhite(1, 0.5));
}

}  // namespace

}  // namespace ui_color_extensions_tests
