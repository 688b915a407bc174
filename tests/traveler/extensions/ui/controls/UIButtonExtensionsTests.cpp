/*
 * Exercises the button helpers for letter spacing, title colour by name, colour alpha and system
 * typeface on buttons with a plain title, an attributed title or no title. A test changes a button
 * through a setter in ext, then reads the result from the button, its title label or the matching
 * getter. The helpers have to keep what they were not asked to change: the text, the other
 * attributes, and the label's point size. Every test builds its own buttons, so the order of the
 * tests does not matter; the typeface test runs once for each row of its table.
 */
#include "traveler/extensions/ui/controls/UIButtonExtensions.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_button_extensions_tests {

namespace {

using Key = std::string;

// A button without an attributed title yields an empty optional, so a comparison with 1.5 fails
// cleanly instead of dereferencing nothing.
std::optional<double> titleKern(const UIButton& button, std::int64_t index) {
    auto title = button.attributedTitle(UIControlState::normal);
    if (!title) return std::nullopt;
    return attributeNumber(title->attributes(index), NSAttributedStringKey::kern);
}

TEST(ButtonLetterSpaceTest, TurnsAPlainTitleIntoAKernedAttributedTitle) {
    UIButton button;
    button.setTitle("OK", UIControlState::normal);
    ext::setLetterSpace(button, 1.5);
    // Setting the spacing moves the text over: the plain title reads as absent and "OK" is found
    // only in the attributed one.
    EXPECT_FALSE(button.title(UIControlState::normal));
    ASSERT_TRUE(button.attributedTitle(UIControlState::normal));
    EXPECT_EQ(button.attributedTitle(UIControlState::normal)->string(), "OK");
    // Both characters are read, since a kern applied to part of the range would still pass at
    // index 0.
    EXPECT_EQ(titleKern(button, 0), 1.5);
    EXPECT_EQ(titleKern(button, 1), 1.5);
    EXPECT_EQ(ext::letterSpace(button), 1.5);
    EXPECT_EQ(button.titleLabel()->text(), "OK");
}

TEST(ButtonLetterSpaceTest, KeepsTheOtherAttributesOfAnAttributedTitle) {
    UIButton button;
    button.setAttributedTitle(NSAttributedString("예약", {{Key(NSAttributedStringKey::foregroundColor), UIColor::red()}}),
                              UIControlState::normal);
    ext::setLetterSpace(button, -0.5);
    auto title = *button.attributedTitle(UIControlState::normal);
    // Index 1 is the last of the two characters, so the red has to reach the end of the text after
    // the kern was added.
    EXPECT_EQ(*attributeValue<UIColor>(title.attributes(1), NSAttributedStringKey::foregroundColor), UIColor::red());
    EXPECT_EQ(ext::letterSpace(button), -0.5);
}

TEST(ButtonLetterSpaceTest, ReadsZeroWithoutAKernedTitle) {
    UIButton none;
    EXPECT_EQ(ext::letterSpace(none), 0);
    UIButton plain;
    plain.setTitle("OK", UIControlState::normal);
    EXPECT_EQ(ext::letterSpace(plain), 0);
    UIButton empty;
    // An attributed title with no characters has nothing at index 0 to read a kern from; the
    // getter has to answer 0 here too.
    empty.setAttributedTitle(NSAttributedString(""), UIControlState::normal);
    EXPECT_EQ(ext::letterSpace(empty), 0);
}

TEST(ButtonTitleColorTest, PlainTitleGetsTheNormalTitleColour) {
    UIButton button;
    button.setTitle("확인", UIControlState::normal);
    ext::setKOZTitleColorName(button, "blue500");
    EXPECT_EQ(button.titleColor(UIControlState::normal), ColorName::blue500.color());
    EXPECT_EQ(ext::KOZTitleColorName(button), "blue500");

    ext::setKOZTitleColorAlpha(button, 0.5);
    EXPECT_DOUBLE_EQ(ext::KOZTitleColorAlpha(button), 0.5);
    // The alpha survives the button repainting its label for a state change.
    button.setHighlighted(true);
    button.setHighlighted(false);
    // An alpha written to the label alone would be lost here, because leaving the highlight paints
    // the label again from the button's own title colour.
    EXPECT_EQ(button.titleLabel()->textColor(), ColorName::blue500.color().withAlphaComponent(0.5));
}

TEST(ButtonTitleColorTest, AttributedTitleIsRebuiltInTheLabelsLook) {
    UIButton button;
    NSAttributedString title("더보기", {{Key(NSAttributedStringKey::font), UIFont::systemFont(12)},
                                        {Key(NSAttributedStringKey::kern), 0.5}});
    button.setAttributedTitle(title, UIControlState::normal);
    ext::setKOZTitleColorName(button, "blue500");
    auto rebuilt = *button.attributedTitle(UIControlState::normal);
    EXPECT_EQ(rebuilt.string(), "더보기");
    const auto attributes = rebuilt.attributes(2);
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor),
              ColorName::blue500.color());
    // Font and kern come from the title as it was given; the foreground colour is the one
    // attribute the call adds.
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), UIFont::systemFont(12));
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), 0.5);
}

TEST(ButtonTitleColorTest, EmptyOrUnknownNamesLeaveTheButtonAlone) {
    UIButton button;
    button.setTitle("OK", UIControlState::normal);
    button.setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    // Names match by exact case: "Blue500" differs from a known name only in its capital and is
    // ignored just like "azure".
    for (std::string_view name : {"", "Blue500", "azure"}) {
        ext::setKOZTitleColorName(button, name);
        EXPECT_EQ(button.titleColor(UIControlState::normal), ColorName::gray800.color()) << name;
        EXPECT_EQ(button.title(UIControlState::normal), "OK") << name;
    }
    UIButton white;  // a custom button's default white is a grey level: no entry
    white.setTitle("x", UIControlState::normal);
    EXPECT_EQ(ext::KOZTitleColorName(white), "");
}

// One row: label names the generated test, word goes to the setter, and weight is what the
// resulting font must have.
struct ButtonTypefaceCase {
    const char* label;
    std::string_view word;
    UIFont::Weight weight;
};

// The last row shows the fallback: "Medium" with a capital is not recognised and gives the regular
// weight, not the medium one.
const ButtonTypefaceCase kButtonTypefaceCases[] = {
    {"bold", "bold", UIFont::Weight::bold},
    {"medium", "medium", UIFont::Weight::medium},
    {"capitalisedIsRegular", "Medium", UIFont::Weight::regular},
};

class ButtonTypefaceTest : public CaseTest<ButtonTypefaceCase> {};

CASE_TEST(ButtonTypefaceTest, KeepsTheTitleSize) {
    const auto& c = GetParam();
    UIButton button;
    button.setTitle("OK", UIControlState::normal);
    button.titleLabel()->setFont(UIFont::systemFont(15));
    ext::setSystemFontTypeface(button, c.word);
    EXPECT_EQ(button.titleLabel()->font(), UIFont::systemFont(15, c.weight));
    // The getter answers with the name of the resulting font, not with the word handed to the
    // setter.
    EXPECT_EQ(ext::systemFontTypeface(button), UIFont::systemFont(15, c.weight).fontName());

    UIButton styled;
    styled.titleLabel()->setFont(UIFont::systemFont(15));
    // The title's own font has 11 points and the label's has 15. The setter takes the size from
    // the label, so the bold row ends as 15 point bold and the 11 is dropped, while the red stays.
    styled.setAttributedTitle(NSAttributedString("OK", {{Key(NSAttributedStringKey::font), UIFont::systemFont(11)},
                                                        {Key(NSAttributedStringKey::foregroundColor), UIColor::red()}}),
                              UIControlState::normal);
    ext::setSystemFontTypeface(styled, c.word);
    const auto attributes = styled.attributedTitle(UIControlState::normal)->attributes(1);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font),
              UIFont::systemFont(15, c.weight));
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), UIColor::red());
}

INSTANTIATE_CASES(Words, ButtonTypefaceTest, kButtonTypefaceCases,
                  [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace ui_button_extensions_tests
