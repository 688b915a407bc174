/*
 * Checks a number formatter in both directions: a double written as text by string(), and text
 * read back by number() as an optional double. In the two tables each row gets a fresh formatter,
 * set up from the row's fields, so no setting carries over from one row to the next. The device
 * tests at the end cover what a row can't: the current locale, which the first of them replaces,
 * the integer overload, and what choosing a style does to settings made earlier.
 */
#include "platform/foundation/dates/NumberFormatter.h"

#include "tests/platform/foundation/PinnedDevice.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace number_formatter_tests {

namespace {

using Mode = NumberFormatter::RoundingMode;
using Style = NumberFormatter::Style;

// Rows fill these fields by position, so one that sets a late field must spell out those before
// it, and a reordering here changes what the rows mean.
struct FormatCase {
    const char* name;
    double value;
    const char* expected;
    const char* locale = "ko_KR";
    Style style = Style::decimal;
    Mode mode = Mode::halfEven;
    int minFraction = -1;  // -1: the style's default
    int maxFraction = -1;
};

class NumberFormatting : public CaseTest<FormatCase> {};

CASE_TEST(NumberFormatting, WritesTheNumber) {
    const auto& c = GetParam();
    NumberFormatter formatter;
    // The style goes first because choosing one resets the fraction digits, which would undo the
    // limits set below.
    formatter.setNumberStyle(c.style);
    formatter.setLocale(Locale(c.locale));
    formatter.setRoundingMode(c.mode);
    // The maximum is set before the minimum, and the row minimumRaisesMaximum rests on that order:
    // a maximum of 1, then a minimum of 5, writes 1.23456 with all five digits. A negative count
    // leaves the setter uncalled.
    if (c.maxFraction >= 0) formatter.setMaximumFractionDigits(c.maxFraction);
    if (c.minFraction >= 0) formatter.setMinimumFractionDigits(c.minFraction);
    EXPECT_EQ(formatter.string(c.value), c.expected);
}

// Ties tell the modes apart: half-even takes 2.5 to 2 but 3.5 to 4, while half-up takes 2.5 to 3
// and -2.5 to -3, away from zero.
const FormatCase kFormatCases[] = {
    {"koreanGrouping", 1234, "1,234"},
    {"koreanMillions", 1234567, "1,234,567"},
    {"noGroupingBelowThousand", 999, "999"},
    {"negative", -1234, "-1,234"},
    {"zero", 0, "0"},
    {"englishGrouping", 1234567, "1,234,567", "en_US"},
    {"germanSeparators", 1234.5, "1.234,5", "de_DE"},
    {"decimalKeepsThreeDigits", 1234.56789, "1,234.568"},
    {"wholeValueHasNoFraction", 2.0, "2"},
    {"plainStyle", 1234567, "1234567", "ko_KR", Style::none},
    {"plainStyleRounds", 2.5, "2", "ko_KR", Style::none},
    {"halfUpAwayFromZero", 2.5, "3", "ko_KR", Style::decimal, Mode::halfUp, -1, 0},
    {"halfUpNegative", -2.5, "-3", "ko_KR", Style::decimal, Mode::halfUp, -1, 0},
    {"halfUpBelowHalf", 4.49, "4", "ko_KR", Style::decimal, Mode::halfUp, -1, 0},
    {"halfUpOneDigit", 4.45, "4.5", "ko_KR", Style::decimal, Mode::halfUp, -1, 1},
    // Rounded as its shortest text "1.005", not as the binary 1.00499...
    {"halfUpShortestDecimal", 1.005, "1.01", "ko_KR", Style::decimal, Mode::halfUp, -1, 2},
    {"halfEvenDown", 2.5, "2", "ko_KR", Style::decimal, Mode::halfEven, -1, 0},
    {"halfEvenUp", 3.5, "4", "ko_KR", Style::decimal, Mode::halfEven, -1, 0},
    {"halfEvenFraction", 0.125, "0.12", "ko_KR", Style::decimal, Mode::halfEven, -1, 2},
    {"minimumFractionPads", 3, "3.00", "ko_KR", Style::decimal, Mode::halfEven, 2, 2},
    {"oneFixedDigit", 37.56, "37.6", "ko_KR", Style::decimal, Mode::halfUp, 1, 1},
    {"minimumRaisesMaximum", 1.23456, "1.23456", "ko_KR", Style::decimal, Mode::halfEven, 5, 1},
    {"floorMode", 1.99, "1", "ko_KR", Style::decimal, Mode::floor, -1, 0},
};

INSTANTIATE_CASES(Cases, NumberFormatting, kFormatCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    // nullopt means the whole text is refused: "12a" must not read as 12, nor an empty text as 0.
    std::optional<double> expected;
    const char* locale = "ko_KR";
};

class NumberParsing : public CaseTest<ParseCase> {};

CASE_TEST(NumberParsing, ReadsOnlyWholeNumbers) {
    const auto& c = GetParam();
    NumberFormatter formatter;
    formatter.setNumberStyle(Style::decimal);
    formatter.setLocale(Locale(c.locale));
    EXPECT_EQ(formatter.number(c.text), c.expected);
}

// "1,234.5" and "1.234,5" are the same 1234.5, as the comma and the dot trade places between the
// Korean and the German locale.
const ParseCase kParseCases[] = {
    {"grouped", "1,234", 1234},
    {"plain", "1234", 1234},
    {"fraction", "1,234.5", 1234.5},
    {"negative", "-12", -12},
    {"german", "1.234,5", 1234.5, "de_DE"},
    {"trailingLetters", "12a", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"empty", "", std::nullopt},
};

INSTANTIATE_CASES(Cases, NumberParsing, kParseCases,
                  [](const auto& info) { return std::string(info.param.name); });

using NumberFormatterDevice = PinnedKoreanDevice;

TEST_F(NumberFormatterDevice, LocalizedStringUsesTheCurrentLocale) {
    EXPECT_EQ(NumberFormatter::localizedString(1234567, Style::decimal), "1,234,567");
    Locale::setCurrent(Locale("de_DE"));
    EXPECT_EQ(NumberFormatter::localizedString(1234567, Style::decimal), "1.234.567");
}

// 9007199254740993 is 2^53 + 1, which a double can't hold: passed through one it would end in 992.
TEST_F(NumberFormatterDevice, WholeNumbersKeepEveryDigit) {
    NumberFormatter formatter;
    formatter.setNumberStyle(Style::decimal);
    // Beyond a double's exact range the integer overload still writes it all.
    EXPECT_EQ(formatter.string(std::int64_t{9007199254740993}), "9,007,199,254,740,993");
    EXPECT_EQ(formatter.string(-1234), "-1,234");
}

TEST_F(NumberFormatterDevice, ChoosingAStyleResetsItsDefaults) {
    NumberFormatter formatter;
    // With no style chosen there is no grouping and no fraction, and the tie in 1234.5 goes to the
    // even 1234.
    EXPECT_EQ(formatter.string(1234.5), "1234");
    formatter.setNumberStyle(Style::decimal);
    formatter.setMaximumFractionDigits(0);
    formatter.setNumberStyle(Style::decimal);
    // Choosing the style already in use still resets it: the maximum of 0 set above is back at 3.
    EXPECT_EQ(formatter.maximumFractionDigits(), 3);
    EXPECT_TRUE(formatter.usesGroupingSeparator());
    formatter.setUsesGroupingSeparator(false);
    EXPECT_EQ(formatter.string(1234.5), "1234.5");
}

}  // namespace

}  // namespace number_formatter_tests
