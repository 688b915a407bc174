/*
 * Checks that each font maker gives the system font in one fixed weight at whatever size it is
 * asked for. The table pairs a maker with the weight and font name it must yield, and one test
 * body runs every row at several sizes.
 */
#include "traveler/extensions/ui/UIFontExtensions.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct FontCase {
    const char* name;
    // A plain function pointer, so a maker must keep exactly this signature to be listed in the
    // table.
    UIFont (*make)(CGFloat);
    UIFont::Weight weight;
    const char* fontName;
};

class FixedWeightFonts : public CaseTest<FontCase> {};

CASE_TEST(FixedWeightFonts, AreTheSystemFontInTheirWeightAtTheGivenSize) {
    const auto& c = GetParam();
    // 17.5 is there to show that a fractional size is not rounded.
    for (CGFloat size : {9.0, 14.0, 17.5}) {
        UIFont font = c.make(size);
        EXPECT_TRUE(font.isSystemFont());
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.fontName(), c.fontName);
        EXPECT_DOUBLE_EQ(font.pointSize(), size);
    }
}

const FontCase kFonts[] = {
    {"Regular", ext::font::regular, UIFont::Weight::regular, ".SFUI-Regular"},
    {"Medium", ext::font::medium, UIFont::Weight::medium, ".SFUI-Medium"},
    {"SemiBold", ext::font::semiBold, UIFont::Weight::semibold, ".SFUI-Semibold"},
    {"Bold", ext::font::bold, UIFont::Weight::bold, ".SFUI-Bold"},
    {"Light", ext::font::light, UIFont::Weight::light, ".SFUI-Light"},
};

INSTANTIATE_CASES(Weights, FixedWeightFonts, kFonts,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
