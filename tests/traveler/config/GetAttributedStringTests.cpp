/*
 * Checks the text style that getAttributedString builds from a name, an optional font, an optional
 * colour and an underline flag. The table cases read the style back through its attributes,
 * expecting the regular 14-point font and gray500 where nothing was given. A last test applies an
 * underlined default style to a Korean text and looks at the runs that come out.
 */
#include "traveler/config/KOZCommonFunctions.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StyleCase {
    const char* name;
    std::optional<UIFont> font;
    std::optional<UIColor> color;
    bool underline;
    UIFont expectedFont;
    UIColor expectedColor;
};

class GetAttributedString : public CaseTest<StyleCase> {};

CASE_TEST(GetAttributedString, NamesTheStyleWithFontColourAndUnderline) {
    const auto& c = GetParam();
    TextStyle style = getAttributedString("terms", c.font, c.color, c.underline);
    EXPECT_EQ(style.name, "terms");
    auto attrs = style.attributes();
    EXPECT_EQ(*attributeValue<UIFont>(attrs, NSAttributedStringKey::font), c.expectedFont);
    EXPECT_EQ(*attributeValue<UIColor>(attrs, NSAttributedStringKey::foregroundColor), c.expectedColor);
    if (c.underline) {
        EXPECT_EQ(attributeNumber(attrs, NSAttributedStringKey::underlineStyle), 1);
        // The underline takes the text's own colour.
        EXPECT_EQ(*attributeValue<UIColor>(attrs, NSAttributedStringKey::underlineColor), c.expectedColor);
    } else {
        // Both keys must be absent, not merely zero: a style that stored 0 for underlineStyle
        // would fail here.
        EXPECT_EQ(attrs.count(NSAttributedStringKey::underlineStyle), 0u);
        EXPECT_EQ(attrs.count(NSAttributedStringKey::underlineColor), 0u);
    }
}

const StyleCase kCases[] = {
    {"Defaults", std::nullopt, std::nullopt, false, ext::font::regular(14), ColorName::gray500.color()},
    {"DefaultsUnderlined", std::nullopt, std::nullopt, true, ext::font::regular(14), ColorName::gray500.color()},
    {"GivenFontAndColourUnderlined", ext::font::bold(16), UIColor(1, 0, 0, 1), true, ext::font::bold(16),
     UIColor(1, 0, 0, 1)},
};

INSTANTIATE_CASES(Cases, GetAttributedString, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(GetAttributedStringApply, StylesTheWholeText) {
    auto text = getAttributedString("terms", std::nullopt, std::nullopt, true).apply("이용약관 동의");
    ASSERT_EQ(text.runs().size(), 1u);
    // One run alone could still stop short of the end, so its length is held against that of the
    // text.
    EXPECT_EQ(text.runs()[0].range.length, text.length());
}

}  // namespace
