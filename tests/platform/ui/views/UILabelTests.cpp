#include "platform/ui/views/UILabel.h"

#include "platform/ui/text/NSMutableAttributedString.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_label_tests {

namespace {

// With the default metric at 10 points: Hangul 10 wide, Latin letters and
// spaces 5, lines 12 tall.
const UIFont kFont = UIFont::systemFont(10);

struct LabelCase {
    const char* name;
    int lines;
    CGSize fits;  // sizeThatFits({30, 0})
};

const LabelCase kLabelCases[] = {
    {"OneLineIsCutAtTheWidth", 1, {30, 12}},
    {"TwoLinesOfFour", 2, {30, 24}},
    {"Unlimited", 0, {30, 48}},
    {"MoreLinesThanTheText", 9, {30, 48}},
};

class LabelSizing : public CaseTest<LabelCase> {};

CASE_TEST(LabelSizing, SizeThatFitsHonoursNumberOfLines) {
    auto label = std::make_shared<UILabel>();
    label->setFont(kFont);
    label->setText("안녕하세요 반갑습니다");
    label->setNumberOfLines(GetParam().lines);
    EXPECT_EQ(label->sizeThatFits({30, 0}), GetParam().fits);
}

INSTANTIATE_CASES(Cases, LabelSizing, kLabelCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LabelSizingTest, IntrinsicSizeWrapsOnlyAtThePreferredWidthOfAMultiLineLabel) {
    auto label = std::make_shared<UILabel>();
    label->setFont(kFont);
    label->setText("Hello world");
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{55, 12}));
    label->setPreferredMaxLayoutWidth(40);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{55, 12}));  // one line: no wrapping
    label->setNumberOfLines(0);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{25, 24}));
    label->sizeToFit();
    EXPECT_EQ(label->frame().size, (CGSize{55, 12}));  // sizeToFit has no width limit
    label->setText(std::nullopt);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{0, 0}));
}

TEST(LabelText, PlainAndAttributedTextAreOneAndLookChangesCoverTheWholeText) {
    auto label = std::make_shared<UILabel>();
    EXPECT_FALSE(label->text());
    EXPECT_FALSE(label->attributedText());
    label->setText("abc");
    ASSERT_TRUE(label->attributedText());
    EXPECT_EQ(label->attributedText()->string(), "abc");

    NSMutableAttributedString mixed("ab", {{std::string(NSAttributedStringKey::kern), 2.0}});
    mixed.append(NSAttributedString("cd", {{std::string(NSAttributedStringKey::foregroundColor), UIColor::red()}}));
    label->setAttributedText(mixed);
    EXPECT_EQ(label->text(), "abcd");
    label->setTextColor(UIColor::white());
    label->setTextAlignment(NSTextAlignment::center);
    for (std::int64_t i : {0, 3}) {
        const auto attrs = label->attributedText()->attributes(i);
        EXPECT_EQ(*attributeValue<UIColor>(attrs, NSAttributedStringKey::foregroundColor), UIColor::white());
        EXPECT_EQ(attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle)->alignment,
                  NSTextAlignment::center);
    }
    // Other attributes stay where they were.
    EXPECT_EQ(attributeNumber(label->attributedText()->attributes(0), NSAttributedStringKey::kern), 2.0);
    EXPECT_FALSE(attributeNumber(label->attributedText()->attributes(3), NSAttributedStringKey::kern));
}

}  // namespace

}  // namespace ui_label_tests
