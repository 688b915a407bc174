/*
 * Checks the label helpers that restyle text: system font weight, named text colour and its alpha,
 * letter spacing, and the setters that replace text together with its styling. Most tests set a
 * label up, call one helper, then read the attributed text back by character index. A rule shared
 * by several helpers is that a label's existing look, taken from its first character, carries over
 * to the new text. The last test checks that KOZLabel draws and measures as a plain label does.
 */
#include "traveler/extensions/ui/UILabelExtensions.h"

#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_label_extensions_tests {

namespace {

using Key = std::string;

std::optional<double> kernAt(const UILabel& label, std::int64_t index) {
    // Gives nothing both for a label without attributed text and for a character without a numeric
    // kern, so comparing with a number fails in either case.
    if (!label.attributedText()) return std::nullopt;
    return attributeNumber(label.attributedText()->attributes(index), NSAttributedStringKey::kern);
}

// --- styling attributes

struct TypefaceCase {
    const char* label;
    std::string_view word;
    UIFont::Weight weight;
};

// The words are matched with their case: "Bold" and the unknown "heavy" both fall back to regular.
const TypefaceCase kTypefaceCases[] = {
    {"regular", "regular", UIFont::Weight::regular},   {"medium", "medium", UIFont::Weight::medium},
    {"bold", "bold", UIFont::Weight::bold},            {"semibold", "semibold", UIFont::Weight::semibold},
    {"light", "light", UIFont::Weight::light},         {"thin", "thin", UIFont::Weight::thin},
    {"capitalisedIsRegular", "Bold", UIFont::Weight::regular},
    {"unknownIsRegular", "heavy", UIFont::Weight::regular},
};

class LabelTypefaceTest : public CaseTest<TypefaceCase> {};

CASE_TEST(LabelTypefaceTest, KeepsTheSizeAndNamesTheWeight) {
    const auto& c = GetParam();
    UILabel plain;
    // Light is the starting weight so that a word which was ignored would show up in every row but
    // the light one.
    plain.setFont(UIFont::systemFont(15, UIFont::Weight::light));
    ext::setSystemFontTypeface(plain, c.word);
    EXPECT_EQ(plain.font(), UIFont::systemFont(15, c.weight));
    EXPECT_EQ(ext::systemFontTypeface(plain), UIFont::systemFont(15, c.weight).fontName());

    // Text with mixed styling takes its first character's look with the new font.
    UILabel styled;
    styled.setFont(UIFont::systemFont(13));
    NSMutableAttributedString text("ab", {{Key(NSAttributedStringKey::font), UIFont::systemFont(13)},
                                          {Key(NSAttributedStringKey::foregroundColor), UIColor::red()}});
    // The range is a location and a length, so only "b" turns white. The text now has two runs,
    // red "a" and white "b".
    text.addAttribute(NSAttributedStringKey::foregroundColor, UIColor::white(), {1, 1});
    styled.setAttributedText(text);
    ext::setSystemFontTypeface(styled, c.word);
    const auto& result = *styled.attributedText();
    EXPECT_EQ(result.string(), "ab");
    // A single run means the mixed styling was flattened. The checks below read index 1, the "b",
    // which must now be red like the "a".
    ASSERT_EQ(result.runs().size(), 1u);
    EXPECT_EQ(*attributeValue<UIFont>(result.attributes(1), NSAttributedStringKey::font),
              UIFont::systemFont(13, c.weight));
    EXPECT_EQ(*attributeValue<UIColor>(result.attributes(1), NSAttributedStringKey::foregroundColor),
              UIColor::red());
}

INSTANTIATE_CASES(Words, LabelTypefaceTest, kTypefaceCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(LabelTypefaceTest, ReadsTheFontNameNotTheWord) {
    UILabel label;
    ext::setSystemFontTypeface(label, "semibold");
    // Setter and getter are not mirror images: a word goes in and the font's own name comes out,
    // so the value read cannot be passed back as a word.
    EXPECT_EQ(ext::systemFontTypeface(label), ".SFUI-Semibold");
}

TEST(LabelTextColorTest, NameWithAlphaAsAnInterfaceFileSetsThem) {
    UILabel label;
    label.setText("가격");
    ext::setKOZTextColorName(label, "blue500");
    EXPECT_EQ(label.textColor(), ColorName::blue500.color());
    EXPECT_EQ(ext::KOZTextColorName(label), "blue500");
    // The colour must reach the attributed text as well as the label's property.
    EXPECT_EQ(*attributeValue<UIColor>(label.attributedText()->attributes(0), NSAttributedStringKey::foregroundColor),
              ColorName::blue500.color());

    ext::setKOZTextColorAlpha(label, 0.5);
    EXPECT_EQ(label.textColor(), ColorName::blue500.color().withAlphaComponent(0.5));
    EXPECT_DOUBLE_EQ(ext::KOZTextColorAlpha(label), 0.5);
    // The name is found from the current colour, and at half alpha that colour no longer equals
    // any named entry, so the name reads as empty.
    EXPECT_EQ(ext::KOZTextColorName(label), "");
}

TEST(LabelTextColorTest, EmptyOrUnknownNamesKeepTheColour) {
    UILabel label;
    // A colour other than the default, so that a reset to the default would be noticed.
    label.setTextColor(ColorName::gray800.color());
    // Covers no name, wrong case, a prefix of real names, and a name that is not in the list.
    for (std::string_view name : {"", "Gray100", "gray", "navy"}) {
        ext::setKOZTextColorName(label, name);
        EXPECT_EQ(label.textColor(), ColorName::gray800.color()) << name;
    }
    UILabel unstyled;  // dark text is a grey level, which no entry is
    EXPECT_EQ(ext::KOZTextColorName(unstyled), "");
}

TEST(LabelTextColorTest, OpaqueBlackAtHalfAlpha) {
    UILabel label;
    label.setTextColor(UIColor::black());
    ext::setKOZTextColorAlpha(label, 0.5);
    // Black is compared as a grey level of 0, with only the alpha changed.
    EXPECT_EQ(label.textColor(), UIColor::withWhite(0, 0.5));
    EXPECT_DOUBLE_EQ(ext::KOZTextColorAlpha(label), 0.5);
}

// --- letter spacing

TEST(LabelLetterSpaceTest, IsAKernOverTheWholeText) {
    UILabel label;
    label.setText("abc");
    // Set before the spacing, so the test can see whether adding the kern drops an attribute
    // already there.
    label.setTextColor(ColorName::gray500.color());
    ext::setLetterSpace(label, 1.5);
    for (std::int64_t i = 0; i < 3; ++i) EXPECT_EQ(kernAt(label, i), 1.5) << i;
    // One run shows that the kern covers the text from end to end.
    EXPECT_EQ(label.attributedText()->runs().size(), 1u);
    EXPECT_EQ(*attributeValue<UIColor>(label.attributedText()->attributes(2), NSAttributedStringKey::foregroundColor),
              ColorName::gray500.color())
        << "other attributes stay";
    EXPECT_EQ(ext::letterSpace(label), 1.5);

    ext::setLetterSpace(label, -0.3);
    // Setting again replaces the old kern and does not add to it. -0.3 has no exact float form, so
    // exact equality also shows that no precision was lost on the way.
    EXPECT_EQ(ext::letterSpace(label), -0.3);
}

TEST(LabelLetterSpaceTest, ReadsZeroWithoutAKern) {
    UILabel none;
    EXPECT_EQ(ext::letterSpace(none), 0);
    UILabel empty;
    empty.setText("");
    EXPECT_EQ(ext::letterSpace(empty), 0);
    UILabel plain;
    plain.setText("abc");
    EXPECT_EQ(ext::letterSpace(plain), 0);
    UILabel textKern;  // a kern that is not a number
    textKern.setAttributedText(NSAttributedString("a", {{Key(NSAttributedStringKey::kern), std::string("2")}}));
    EXPECT_EQ(ext::letterSpace(textKern), 0);
    // Spacing set on a label without text leaves it with an empty attributed string, not with
    // none.
    UILabel untexted;
    ext::setLetterSpace(untexted, 2);
    ASSERT_TRUE(untexted.attributedText());
    EXPECT_EQ(untexted.attributedText()->string(), "");
}

// --- setText family

TEST(LabelSetTextTest, AbsentTextClearsTheLabel) {
    UILabel label;
    label.setText("shown");
    // With no text the kern of 2 has nothing to apply to, and the label ends without a string
    // instead of with an empty one.
    ext::setTextWithKerning(label, std::nullopt, 2);
    EXPECT_FALSE(label.attributedText());
    EXPECT_FALSE(label.text());
}

TEST(LabelSetTextTest, TheLabelsOwnLookWinsOverTheVariant) {
    UILabel kerned;
    // The old text carries a kern of 1, and that must win over the 2 passed below.
    kerned.setAttributedText(NSAttributedString("old", {{Key(NSAttributedStringKey::kern), 1.0}}));
    ext::setTextWithKerning(kerned, "new", 2);
    EXPECT_EQ(kerned.text(), "new");
    // Index 2 is the last letter of "new", so the old kern was spread over the whole replacement.
    EXPECT_EQ(kernAt(kerned, 2), 1.0);

    UILabel empty;
    empty.setAttributedText(NSAttributedString(""));
    ext::setTextWithKerning(empty, "new", 2);
    // An empty string has no first character to take a look from, so here the variant's own kern
    // of 2 applies.
    EXPECT_EQ(kernAt(empty, 0), 2.0);
    // The attributes are a copy: keep it while reading through a pointer into it.
    const auto attributes = empty.attributedText()->attributes(0);
    const auto* style = attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
    ASSERT_TRUE(style);
    // No alignment was passed, so this is the default one.
    EXPECT_EQ(style->alignment, NSTextAlignment::natural);
}

TEST(LabelSetTextTest, VariantsBuildTheirParagraphStyles) {
    UILabel label;
    ext::setTextWithLineSpacing(label, "a", 4, NSTextAlignment::center);
    // The paragraph style is copied out by value, because the attributes it is read from are a
    // temporary that dies at the end of this statement.
    auto style = *attributeValue<NSParagraphStyle>(label.attributedText()->attributes(0),
                                                   NSAttributedStringKey::paragraphStyle);
    EXPECT_EQ(style.lineSpacing, 4);
    EXPECT_EQ(style.lineBreakMode, NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(style.alignment, NSTextAlignment::center);

    UILabel multiple;
    ext::setTextWithKerningAndLineHeightMultiple(multiple, "a", 0.5, 1.4, NSTextAlignment::right);
    // The same variable is reused, so the line spacing and line break checked above no longer
    // apply to it.
    style = *attributeValue<NSParagraphStyle>(multiple.attributedText()->attributes(0),
                                              NSAttributedStringKey::paragraphStyle);
    EXPECT_EQ(style.lineHeightMultiple, 1.4);
    EXPECT_EQ(style.alignment, NSTextAlignment::right);
    EXPECT_EQ(kernAt(multiple, 0), 0.5);

    UILabel struck;
    ext::setTextWithStrikethrough(struck, "₩10,000", NSUnderlineStyle::single);
    // "₩10,000" has seven characters, so index 6 is the last zero and the strike reaches the end
    // of the price.
    EXPECT_EQ(attributeNumber(struck.attributedText()->attributes(6), NSAttributedStringKey::strikethroughStyle), 1);
}

TEST(LabelChangeAttributedTextTest, KeepsTheLookOfTheFirstCharacter) {
    UILabel label;
    NSMutableAttributedString designed("Hi", {{Key(NSAttributedStringKey::foregroundColor), UIColor::red()}});
    // The kern is put on the "H" alone, so the designed text has two runs and only the first has a
    // kern.
    designed.addAttribute(NSAttributedStringKey::kern, 1.0, {0, 1});
    label.setAttributedText(designed);
    ext::changeAttributedText(label, "새 문장");
    EXPECT_EQ(label.text(), "새 문장");
    EXPECT_EQ(label.attributedText()->runs().size(), 1u);
    // The new text is four characters long; its last one has the kern that only the "H" had.
    EXPECT_EQ(kernAt(label, 3), 1.0);

    ext::changeAttributedText(label, "");
    ext::changeAttributedText(label, std::nullopt);
    // Empty and absent text are both ignored here, whereas setTextWithKerning clears the label
    // when the text is absent.
    EXPECT_EQ(label.text(), "새 문장");

    UILabel cleared;
    cleared.setText(std::nullopt);
    ext::changeAttributedText(cleared, "anything");
    // A label without text has no look to copy, so the change is dropped and the label stays
    // without text.
    EXPECT_FALSE(cleared.text());
}

TEST(LabelSetAttributedStringTest, StylesTheMessageWithTheLabelsLook) {
    UILabel label;
    label.setFont(UIFont::systemFont(14));
    label.setTextColor(ColorName::gray600.color());
    label.setTextAlignment(NSTextAlignment::center);
    ext::setAttributedString(label, "목록이 없습니다", 3.5, 0);
    // Kept in a named variable because the style reference below points into it.
    const auto attributes = label.attributedText()->attributes(0);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), UIFont::systemFont(14));
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor),
              ColorName::gray600.color());
    const auto& style = *attributeValue<NSParagraphStyle>(attributes, NSAttributedStringKey::paragraphStyle);
    // The alignment comes from the label itself, while the line spacing of 3.5 comes from the
    // call.
    EXPECT_EQ(style.alignment, NSTextAlignment::center);
    EXPECT_EQ(style.lineSpacing, 3.5);
    EXPECT_EQ(style.lineBreakMode, NSLineBreakMode::byTruncatingTail);

    ext::setAttributedString(label, std::nullopt);
    // An absent message gives an empty string here, not a missing one.
    EXPECT_EQ(label.text(), "");
}

TEST(KOZLabelTest, DrawsWhereAPlainLabelDraws) {
    auto plain = std::make_shared<UILabel>(CGRect{{0, 0}, {200, 40}});
    auto koz = std::make_shared<KOZLabel>(CGRect{{0, 0}, {200, 40}});
    // The cast gives both pointers the same type, which the braced list needs to be deduced.
    for (auto* label : {plain.get(), static_cast<UILabel*>(koz.get())}) {
        label->setText("같은 자리");
        label->setNumberOfLines(2);
        // Drawing is called directly so that each label records the rectangle compared below; both
        // have the same frame, text and line count.
        label->draw(label->bounds());
    }
    EXPECT_EQ(koz->lastDrawnTextRectForTesting(), plain->lastDrawnTextRectForTesting());
    EXPECT_EQ(koz->intrinsicContentSize(), plain->intrinsicContentSize());
}

}  // namespace

}  // namespace ui_label_extensions_tests
