/*
 * Checks that the text style setters write into the style they are given, and that the style then
 * turns those values into string attributes. Each test starts from a style made with a font,
 * applies setters, and reads the result of attributes() back key by key; line spacing, alignment
 * and line break come back together in one paragraph style.
 */
#include "traveler/extensions/ui/TextStyleExtensions.h"

#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

TEST(TextStyleSetters, ChainOnTheSameStyleAndBecomeAttributes) {
    using namespace ext::textStyle;
    TextStyle style = font(ext::font::medium(14));
    // The calls are nested, so colorName runs first and align last, each working on the reference
    // the inner one returned. A setter that returned a copy would fail the address check below.
    TextStyle& chained = align(lineBreak(kern(lineSpacing(colorName(style, ColorName::gray800), 4), 1.5f),
                                         NSLineBreakMode::byTruncatingTail),
                               NSTextAlignment::center);
    EXPECT_EQ(&chained, &style);

    auto attrs = style.attributes();
    ASSERT_NE(attributeValue<UIFont>(attrs, NSAttributedStringKey::font), nullptr);
    EXPECT_EQ(*attributeValue<UIFont>(attrs, NSAttributedStringKey::font), ext::font::medium(14));
    EXPECT_EQ(*attributeValue<UIColor>(attrs, NSAttributedStringKey::foregroundColor), ColorName::gray800.color());
    // 1.5 is exact as a float, so the 1.5f given above widens to exactly this double.
    EXPECT_EQ(attributeNumber(attrs, NSAttributedStringKey::kern), 1.5);
    const auto* paragraph = attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_DOUBLE_EQ(paragraph->lineSpacing, 4);
    EXPECT_EQ(paragraph->alignment, NSTextAlignment::center);
    EXPECT_EQ(paragraph->lineBreakMode, NSLineBreakMode::byTruncatingTail);
}

TEST(TextStyleSetters, StrikeColorDrawsASingleLineInThatColour) {
    TextStyle style = ext::textStyle::font(ext::font::regular(12));
    ext::textStyle::strikeColor(style, ColorName::gray500);
    auto attrs = style.attributes();
    EXPECT_EQ(attributeNumber(attrs, NSAttributedStringKey::strikethroughStyle), 1);
    EXPECT_EQ(*attributeValue<UIColor>(attrs, NSAttributedStringKey::strikethroughColor), ColorName::gray500.color());
    // Strike and underline are separate keys; setting one must not bring the other.
    EXPECT_EQ(attrs.count(NSAttributedStringKey::underlineStyle), 0u);
}

TEST(TextStyleSetters, LetterSpacingIsNotTheKern) {
    TextStyle style = ext::textStyle::font(ext::font::regular(12));
    ext::textStyle::letterSpacing(style, 2);
    EXPECT_EQ(style.letterSpacing, 2.0);
    // The value stays in its own field, so code reading only the attributes sees no spacing at
    // all.
    EXPECT_FALSE(style.kern);
    EXPECT_EQ(style.attributes().count(NSAttributedStringKey::kern), 0u);
}

}  // namespace
