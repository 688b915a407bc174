#include "platform/ui/text/TextMeasurer.h"

#include "platform/ui/text/TextMetrics.h"

#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace text_measurer_tests {

namespace {

// With the default metric at 10 points: Hangul 10 wide, Latin letters and
// spaces 5, lines 12 tall.
const UIFont kFont = UIFont::systemFont(10);

NSAttributedString text10(std::string_view s) {
    return NSAttributedString(s, {{std::string(NSAttributedStringKey::font), kFont}});
}

std::vector<std::string> lineTexts(const NSAttributedString& text, const TextMeasurer::Layout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) out.push_back(text.attributedSubstring(line.range).string());
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    CGFloat width;
    std::vector<std::string> lines;
    CGSize size;
};

const WrapCase kWrapCases[] = {
    {"LatinFitsOnOneLine", "Hello world", 100, {"Hello world"}, {55, 12}},
    {"LatinBreaksAfterTheSpace", "Hello world", 40, {"Hello ", "world"}, {25, 24}},
    {"TrailingSpaceDoesNotCount", "Hello world", 25, {"Hello ", "world"}, {25, 24}},
    {"LongWordBreaksBetweenLetters", "Supercalifragilistic", 40, {"Supercal", "ifragili", "stic"}, {40, 36}},
    {"KoreanBreaksAtTheSpace", "안녕하세요 반갑습니다", 60, {"안녕하세요 ", "반갑습니다"}, {50, 24}},
    {"KoreanBreaksBetweenSyllables", "안녕하세요 반갑습니다", 30, {"안녕하", "세요 ", "반갑습", "니다"}, {30, 48}},
    {"MixedScripts", "Seoul 서울 tour", 60, {"Seoul 서울 ", "tour"}, {50, 24}},
    {"HardBreaksAndAnEmptyLine", "a\n\nb", 100, {"a\n", "\n", "b"}, {5, 36}},
    {"UnlimitedWidth", "안녕 hello", 0, {"안녕 hello"}, {50, 12}},
    {"EmptyText", "", 100, {}, {0, 0}},
};

class TextWrapping : public CaseTest<WrapCase> {};

CASE_TEST(TextWrapping, BreaksLinesAndMeasures) {
    const auto& c = GetParam();
    const auto text = text10(c.text);
    const auto layout = TextMeasurer::layout(text, c.width);
    EXPECT_EQ(lineTexts(text, layout), c.lines);
    EXPECT_EQ(layout.size, c.size);
}

INSTANTIATE_CASES(Cases, TextWrapping, kWrapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TextMeasurement, ParagraphStyleAndKernChangeTheSize) {
    NSParagraphStyle style;
    style.lineSpacing = 4;
    NSAttributes attrs{{std::string(NSAttributedStringKey::font), kFont},
                       {std::string(NSAttributedStringKey::paragraphStyle), style},
                       {std::string(NSAttributedStringKey::kern), 1.0}};
    // Each Hangul syllable is 11 with the kern: three fit in 33, not in 32.
    const NSAttributedString text("가나다라", attrs);
    EXPECT_EQ(TextMeasurer::boundingRect(text, {33, 1000}), (CGRect{0, 0, 33, 28}));
    EXPECT_EQ(TextMeasurer::boundingRect(text, {32, 1000}), (CGRect{0, 0, 22, 28}));

    style.lineHeightMultiple = 1.5;
    attrs[std::string(NSAttributedStringKey::paragraphStyle)] = style;
    EXPECT_EQ(TextMeasurer::boundingRect("가나다라", {22, 1000}, attrs), (CGRect{0, 0, 22, 40}));
}

TEST(TextMeasurement, BoundingRectRoundsUp) {
    const NSAttributedString text("abc", {{std::string(NSAttributedStringKey::font), UIFont::systemFont(13)}});
    // 3 × 6.5 = 19.5 wide, ceil(15.6) = 16 tall.
    EXPECT_EQ(TextMeasurer::boundingRect(text, {0, 0}), (CGRect{0, 0, 20, 16}));
}

struct FixedMetric : TextMetrics {
    CGFloat advance(char32_t, const UIFont&) const override { return 7; }
    CGFloat lineHeight(const UIFont&) const override { return 20; }
};

TEST(TextMeasurement, AnInstalledMetricReplacesTheDefault) {
    TextMetrics::install(std::make_shared<FixedMetric>());
    const auto rect = TextMeasurer::boundingRect(text10("abc 가"), {0, 0});
    TextMetrics::install(nullptr);
    EXPECT_EQ(rect, (CGRect{0, 0, 35, 20}));
    EXPECT_EQ(TextMeasurer::boundingRect(text10("abc 가"), {0, 0}), (CGRect{0, 0, 30, 12}));
}

}  // namespace

}  // namespace text_measurer_tests
