/*
 * Pins down how numbers and booleans are spelled as text and how text is read back into them. The
 * tables pair an input with its exact expected result, and INSTANTIATE_CASES hands the rows to the
 * CASE_TEST body of the same fixture, which sees one row at a time through GetParam(). Printing
 * and parsing of doubles are tied together, since a finite value that was printed must also parse
 * to the same value. The two number parsers refuse text with an empty optional, while the boolean
 * reader has no failure result and answers false.
 */
#include "platform/text/NumberText.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DescriptionCase {
    const char* name;
    double value;
    const char* expected;
};

class DoubleDescription : public CaseTest<DescriptionCase> {};

// The string comparison is the stricter half. Since -0.0 equals 0.0, reading back would not notice
// a lost sign, so only the expected text "-0.0" guards it.
CASE_TEST(DoubleDescription, PrintsTheShortestRoundTrip) {
    const auto& c = GetParam();
    const auto printed = text::doubleDescription(c.value);
    EXPECT_EQ(printed, c.expected);
    // NaN compares unequal even to itself, so reading it back with EXPECT_EQ would fail on a
    // correct result. The infinities are left out by the same condition and are read in the
    // parsing table instead.
    if (std::isfinite(c.value)) {
        EXPECT_EQ(text::parseDouble(printed), c.value) << "reads back";
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows sit on both sides of the points where the notation changes. 9007199254740992 (two to
// the 53rd) is still written out with ".0", and the next double, 2 higher, already takes an
// exponent. At the small end 0.0001 stays plain and 0.00001 becomes "1e-05", with at least two
// exponent digits. 0.1 + 0.2 needs 17 digits, because "0.3" would read back as a different double.
const DescriptionCase kDescriptionCases[] = {
    {"one", 1.0, "1.0"},
    {"zero", 0.0, "0.0"},
    {"negativeZero", -0.0, "-0.0"},
    {"half", 0.5, "0.5"},
    {"hundred", 100.0, "100.0"},
    {"negative", -2.5, "-2.5"},
    {"fraction", 123456.789, "123456.789"},
    {"sumOfTenths", 0.1 + 0.2, "0.30000000000000004"},
    {"rating", 4.7, "4.7"},
    {"tenToThe15", 1e15, "1000000000000000.0"},
    {"twoToThe53", 9007199254740992.0, "9007199254740992.0"},
    {"aboveTwoToThe53", 9007199254740994.0, "9.007199254740994e+15"},
    {"tenToThe16", 1e16, "1e+16"},
    {"largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"tenThousandth", 0.0001, "0.0001"},
    {"hundredThousandth", 0.00001, "1e-05"},
    {"smallWithFraction", 1.5e-5, "1.5e-05"},
    {"negativeSmall", -1.25e-7, "-1.25e-07"},
    {"smallestSubnormal", 5e-324, "5e-324"},
    {"nan", std::nan(""), "nan"},
    {"inf", kInf, "inf"},
    {"negativeInf", -kInf, "-inf"},
};

// The row's name becomes part of the test's name, so names must be unique within a table and hold
// only letters, digits or underscores.
INSTANTIATE_CASES(Cases, DoubleDescription, kDescriptionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The smallest 64-bit value has no positive counterpart, so printing it by negating first would
// overflow.
TEST(IntDescription, PrintsPlainDecimal) {
    EXPECT_EQ(text::intDescription(0), "0");
    EXPECT_EQ(text::intDescription(1234567), "1234567");
    EXPECT_EQ(text::intDescription(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct ParseDoubleCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class DoubleParsing : public CaseTest<ParseDoubleCase> {};

CASE_TEST(DoubleParsing, ReadsTheWholeTextOrNothing) {
    EXPECT_EQ(text::parseDouble(GetParam().text), GetParam().expected);
}

// Refusal is about the form of the text, not its size: "1e999" is too large for a double yet reads
// as infinity. "0x1p4" is hexadecimal 1 times two to the 4th, so 16. White space on either side
// makes the whole text unreadable; it is not trimmed.
const ParseDoubleCase kParseDoubleCases[] = {
    {"decimal", "1.5", 1.5},
    {"integer", "42", 42.0},
    {"exponent", "1e3", 1000.0},
    {"plusSign", "+1", 1.0},
    {"minus", "-0.25", -0.25},
    {"leadingPoint", ".5", 0.5},
    {"trailingPoint", "5.", 5.0},
    {"hex", "0x1p4", 16.0},
    {"infinity", "-Infinity", -kInf},
    {"inf", "inf", kInf},
    {"overflowIsInfinite", "1e999", kInf},
    {"leadingSpace", " 1.5", std::nullopt},
    {"trailingSpace", "1.5 ", std::nullopt},
    {"leadingNewline", "\n1", std::nullopt},
    {"empty", "", std::nullopt},
    {"word", "abc", std::nullopt},
    {"trailingLetters", "12px", std::nullopt},
    {"comma", "1,5", std::nullopt},
    {"signOnly", "-", std::nullopt},
    {"fullWidthDigit", "\uFF11", std::nullopt},
};

INSTANTIATE_CASES(Cases, DoubleParsing, kParseDoubleCases,
                  [](const auto& info) { return std::string(info.param.name); });

// NaN has its own test because the table compares with ==, which can't hold for NaN.
TEST(DoubleParsingNaN, ReadsNaN) {
    const auto value = text::parseDouble("nan");
    ASSERT_TRUE(value);
    EXPECT_TRUE(std::isnan(*value));
    // The explicit length 2 keeps the zero byte in the string. A table row holds a const char*,
    // which would end at that byte and read as a plain "1".
    EXPECT_EQ(text::parseDouble(std::string("1\0", 2)), std::nullopt);
}

struct ParseIntCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> expected;
};

class IntParsing : public CaseTest<ParseIntCase> {};

CASE_TEST(IntParsing, FollowsIntInit) { EXPECT_EQ(text::parseInt(GetParam().text), GetParam().expected); }

// The limits are tested exactly and one step beyond. Unlike the double parser, which turns an
// overflow into infinity, this one gives no value. One leading sign is accepted, but it needs a
// digit right after it, and only ASCII digits count.
const ParseIntCase kParseIntCases[] = {
    {"plain", "12", 12},
    {"plus", "+12", 12},
    {"minus", "-12", -12},
    {"leadingZeros", "007", 7},
    {"max", "9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    {"min", "-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    {"overflow", "9223372036854775808", std::nullopt},
    {"underflow", "-9223372036854775809", std::nullopt},
    {"leadingSpace", " 12", std::nullopt},
    {"trailingSpace", "12 ", std::nullopt},
    {"trailingLetter", "12a", std::nullopt},
    {"decimal", "1.0", std::nullopt},
    {"empty", "", std::nullopt},
    {"plusOnly", "+", std::nullopt},
    {"minusOnly", "-", std::nullopt},
    {"twoSigns", "+-1", std::nullopt},
    {"doubleMinus", "--1", std::nullopt},
    {"arabicIndicDigit", "\u0663", std::nullopt},
};

INSTANTIATE_CASES(Cases, IntParsing, kParseIntCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct BoolCase {
    const char* name;
    const char* text;
    bool expected;
};

class NSStringBoolValue : public CaseTest<BoolCase> {};

// White space, then at most one sign, then zeros are passed over, and the next character alone
// decides. "+00y" is true through its y, "- 1" is false because a space follows the sign, and
// "0.5" is false because the point is reached before the 5.
CASE_TEST(NSStringBoolValue, ReadsTheFirstSignificantCharacter) {
    EXPECT_EQ(text::boolValue(GetParam().text), GetParam().expected);
}

const BoolCase kBoolCases[] = {
    {"YES", "YES", true},
    {"yes", "yes", true},
    {"true", "true", true},
    {"T", "T", true},
    {"one", "1", true},
    {"nine", "9", true},
    {"leadingZerosThenOne", "001", true},
    {"negativeOne", "-1", true},
    {"signZerosLetter", "+00y", true},
    {"whiteSpaceFirst", " \t\n t", true},
    {"ideographicSpace", "\u3000Y", true},
    {"trailingIgnored", "1abc", true},
    {"zero", "0", false},
    {"zeros", "000", false},
    {"NO", "NO", false},
    {"false", "false", false},
    {"empty", "", false},
    {"spaceOnly", "  ", false},
    {"letterFirst", "x1", false},
    {"spaceAfterSign", "- 1", false},
    {"twoSigns", "+-1", false},
    {"decimalFraction", "0.5", false},
};

INSTANTIATE_CASES(Cases, NSStringBoolValue, kBoolCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(BoolString, SpellsTrueAndFalse) {
    EXPECT_EQ(text::boolString(true), "true");
    EXPECT_EQ(text::boolString(false), "false");
}

}  // namespace
