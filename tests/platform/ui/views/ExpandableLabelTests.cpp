#include "platform/ui/views/ExpandableLabel.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/text/TextMeasurer.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace expandable_label_tests {

namespace {

// With the default metric at 10 points: Latin letters and spaces 5 wide,
// Hangul 10, lines 12 tall. At 100 points a line holds four words of four
// letters.
const UIFont kFont = UIFont::systemFont(10);
const NSAttributes kLook{{std::string(NSAttributedStringKey::font), kFont},
                         {std::string(NSAttributedStringKey::foregroundColor), UIColor::red()}};

std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(i ? " " : "") + std::string(4, static_cast<char>('a' + i % 26));
    return text;
}

std::size_t linesAt(const NSAttributedString& text, CGFloat width) {
    return TextMeasurer::layout(text, width, 0, {kFont, NSLineBreakMode::byWordWrapping}).lines.size();
}

struct Recorder : ExpandableLabelDelegate {
    std::vector<std::string> events;
    void willExpandLabel(ExpandableLabel&) override { events.push_back("willExpand"); }
    void didExpandLabel(ExpandableLabel& label) override {
        events.push_back(label.isCollapsed() ? "didExpand(still collapsed)" : "didExpand");
    }
    void willCollapseLabel(ExpandableLabel&) override { events.push_back("willCollapse"); }
    void didCollapseLabel(ExpandableLabel&) override { events.push_back("didCollapse"); }
};

class ExpandableLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        label = ExpandableLabel::make({0, 0, 100, 0});
        label->setFont(kFont);
        label->delegate = recorder;
        label->setCollapsedAttributedLink(NSAttributedString("..."));
        label->setNumberOfLines(3);
    }
    std::string shown() const { return label->text().value_or(""); }

    std::shared_ptr<ExpandableLabel> label;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

struct CutCase {
    const char* name;
    std::string text;
    bool cut;
};

class ExpandableLabelCut : public ExpandableLabelTest, public WithCase<CutCase> {};

const CutCase kCutCases[] = {
    {"OneLineShowsWhole", words(2), false},
    {"ExactlyThreeLinesShowWhole", words(12), false},
    {"FourLinesAreCut", words(13), true},
    {"ALongTextIsCut", words(40), true},
    {"HangulIsCutBetweenSyllables", "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사", true},
    {"LineBreaksCount", "a\nb\nc\nd", true},
    {"AFamilyEmojiIsNeverSplit", std::string(19, 'x') + "👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦", true},
};

// A cut text is the longest beginning (whole characters, trailing blanks
// dropped) that fits three lines with the link after it.
CASE_TEST(ExpandableLabelCut, ShowsTheLongestBeginningThatFitsWithTheLink) {
    const auto& c = GetParam();
    label->setAttributedText(NSAttributedString(c.text, kLook));
    ASSERT_TRUE(label->fullAttributedText());
    EXPECT_EQ(label->fullAttributedText()->string(), c.text);
    EXPECT_EQ(label->isTruncatable(), c.cut);
    if (!c.cut) {
        EXPECT_EQ(shown(), c.text);
        return;
    }
    const std::string text = shown();
    ASSERT_TRUE(text::hasSuffix(text, "...")) << text;
    const std::string kept = text.substr(0, text.size() - 3);
    EXPECT_TRUE(text::hasPrefix(c.text, kept)) << kept;
    EXPECT_LE(linesAt(*label->attributedText(), 100), 3u);
    EXPECT_EQ(text::trimming(kept, text::CharacterSet::whitespacesAndNewlines), kept);
    // Whole characters only: the kept part ends on a character boundary.
    EXPECT_EQ(text::prefix(c.text, text::graphemeCount(kept)), kept);
    // One character more would not fit.
    const std::string longer = text::prefix(c.text, text::graphemeCount(kept) + 1);
    const std::string longerTrimmed = text::trimming(longer, text::CharacterSet::whitespacesAndNewlines);
    if (longerTrimmed != kept) {
        EXPECT_GT(linesAt(NSAttributedString(longerTrimmed + "...", kLook), 100), 3u);
    }
    // The link wears the text's look.
    const auto attributes = label->attributedText()->attributes(label->attributedText()->length() - 1);
    ASSERT_NE(attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), nullptr);
    EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor), UIColor::red());
}

INSTANTIATE_CASES(Cases, ExpandableLabelCut, kCutCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpandableLabelTest, ATapOpensACutTextAndClosesItOnlyWhenAllowed) {
    label->setText(words(16));
    EXPECT_TRUE(text::hasSuffix(shown(), "..."));
    EXPECT_EQ(label->numberOfLines(), 3);

    ASSERT_TRUE(label->tapRecognizer()->fire());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"willExpand", "didExpand"}));
    EXPECT_FALSE(label->isCollapsed());
    EXPECT_EQ(shown(), words(16));
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->collapsedNumberOfLines(), 3);
    EXPECT_EQ(label->sizeThatFits({100, 0}).height, 4 * 12);

    // Closing is off by default.
    label->labelTapped();
    EXPECT_FALSE(label->isCollapsed());
    EXPECT_EQ(recorder->events.size(), 2u);

    label->setShouldCollapse(true);
    label->labelTapped();
    EXPECT_TRUE(label->isCollapsed());
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"willExpand", "didExpand", "willCollapse", "didCollapse"}));
    EXPECT_TRUE(text::hasSuffix(shown(), "..."));
    EXPECT_EQ(label->sizeThatFits({100, 0}).height, 3 * 12);
}

TEST_F(ExpandableLabelTest, ATextThatFitsIgnoresTapsAndSettingTheStateTellsNobody) {
    label->setText(words(3));
    label->labelTapped();
    EXPECT_TRUE(label->isCollapsed());
    EXPECT_TRUE(recorder->events.empty());

    label->setText(words(30));
    label->setCollapsed(false);
    EXPECT_EQ(shown(), words(30));
    label->setCollapsed(true);
    EXPECT_TRUE(text::hasSuffix(shown(), "..."));
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ExpandableLabelTest, TheCutFollowsTheWidthAndTheLines) {
    label->setText(words(16));
    const std::string atHundred = shown();
    label->setFrame({0, 0, 200, 0});  // two lines of eight words
    EXPECT_EQ(shown(), words(16));
    label->setFrame({0, 0, 100, 0});
    EXPECT_EQ(shown(), atHundred);
    label->setNumberOfLines(4);
    EXPECT_EQ(shown(), words(16));
    label->setNumberOfLines(0);
    EXPECT_EQ(shown(), words(16));

    // Without a width nothing can be cut; the preferred width stands in.
    auto loose = ExpandableLabel::make();
    loose->setFont(kFont);
    loose->setNumberOfLines(1);
    loose->setText(words(16));
    EXPECT_EQ(loose->text(), words(16));
    loose->setPreferredMaxLayoutWidth(100);
    EXPECT_TRUE(text::hasSuffix(loose->text().value_or(""), "More"));
}

TEST_F(ExpandableLabelTest, ClearingTheTextShowsNothingAndALinkThatNeverFitsStandsAlone) {
    label->setText(words(16));
    label->setAttributedText(std::nullopt);
    EXPECT_FALSE(label->text());
    EXPECT_FALSE(label->isTruncatable());

    label->setNumberOfLines(1);
    label->setCollapsedAttributedLink(NSAttributedString(std::string(30, '.')));
    label->setText(words(16));
    EXPECT_EQ(shown(), std::string(30, '.'));
}

}  // namespace

}  // namespace expandable_label_tests
