/*
 * Checks how tagged text becomes an attributed string: a tag that has a style is dropped from the
 * text and its span drawn in that style laid over the base. The tests read fonts, colours and
 * kerns back from the resulting runs.
 */
#include "platform/ui/text/TaggedTextStyle.h"

#include <gtest/gtest.h>

namespace {

const UIFont kRegular = UIFont::systemFont(16);
const UIFont kSemibold = UIFont::systemFont(16, UIFont::Weight::semibold);
const UIColor kBlue = UIColor::fromHex(0x2B96ED);

// Each run as "text:weight", the font's weight read back from the run.
std::string weights(const NSAttributedString& s) {
    std::string out;
    for (const auto& run : s.runs()) {
        const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
        // Only semibold is told apart; a font of another weight prints as "regular", and a run
        // without a font as "none".
        out += (out.empty() ? "" : " | ") + s.attributedSubstring(run.range).string() + ":" +
               (!font ? "none" : font->weight() == UIFont::Weight::semibold ? "semibold" : "regular");
    }
    return out;
}

TEST(TaggedTextStyle, SpansTakeTheirTagsStyleOverTheBase) {
    TextStyle base{.font = kRegular, .color = kBlue, .lineBreakMode = NSLineBreakMode::byTruncatingTail};
    TextStyle em{.font = kSemibold};
    const auto drawn = renderTaggedText("<em>오사카</em> 야경 <em>투어</em>", base, {{"em", em}});
    EXPECT_EQ(drawn.string(), "오사카 야경 투어");
    // The spaces around the middle word lie outside the tags, so they belong to the regular run.
    EXPECT_EQ(weights(drawn), "오사카:semibold |  야경 :regular | 투어:semibold");
    // What the span's style leaves unset stays the base's.
    for (const auto& run : drawn.runs()) {
        EXPECT_EQ(*attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor), kBlue);
        EXPECT_EQ(attributeValue<NSParagraphStyle>(run.attributes, NSAttributedStringKey::paragraphStyle)->lineBreakMode,
                  NSLineBreakMode::byTruncatingTail);
    }
}

TEST(TaggedTextStyle, KernAndTagsWithoutStyle) {
    TextStyle base{.font = kRegular};
    TextStyle spaced{.kern = 1.5};
    const auto drawn = renderTaggedText("a<em>b</em><i>c</i>", base, {{"em", spaced}});
    // No style is given for "i", so its tags stay in the text as ordinary characters and share one
    // base run with "c".
    EXPECT_EQ(drawn.string(), "ab<i>c</i>");
    ASSERT_EQ(drawn.runs().size(), 3U);
    EXPECT_EQ(attributeNumber(drawn.attributes(1), NSAttributedStringKey::kern), 1.5);
    EXPECT_EQ(attributeNumber(drawn.attributes(0), NSAttributedStringKey::kern), std::nullopt);
    // The style sets only a kern, so the font still comes from the base.
    EXPECT_EQ(*attributeValue<UIFont>(drawn.attributes(1), NSAttributedStringKey::font), kRegular);
    EXPECT_TRUE(renderTaggedText("", base, {{"em", spaced}}).empty());
    // With no tags in the text the result equals the base style applied directly.
    EXPECT_EQ(renderTaggedText("x", base, {}), base.apply("x"));
}

}  // namespace
