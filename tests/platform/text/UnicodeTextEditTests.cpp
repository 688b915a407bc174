#include "platform/text/UnicodeText.h"
#include "platform/text/UTF16Buffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::u16string unitsOf(const std::string& text) { return text::detail::UTF16Buffer(text).units; }

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kFlagKR = "\U0001F1F0\U0001F1F7";
const std::string kThumbsUp = "\U0001F44D";
const std::string kFamilyOfFour = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";

// --- the count kept through an edit --------------------------------------------------

struct CountEditCase {
    const char* name;
    std::string text;
    NSRange range;
    std::string replacement;
    std::int64_t change;
};

class CharacterCountChange : public testing::TestWithParam<CountEditCase> {};

// The kept count must always be the full count of the edited text.
TEST_P(CharacterCountChange, EqualsCountingTheEditedTextAgain) {
    const auto& c = GetParam();
    const auto edited = text::replacingCharacters(c.text, c.range, c.replacement);
    const std::int64_t recounted =
        edited ? static_cast<std::int64_t>(text::graphemeCount(*edited)) - static_cast<std::int64_t>(text::graphemeCount(c.text))
               : 0;
    const std::int64_t change = text::characterCountChange(unitsOf(c.text), c.range, unitsOf(c.replacement));
    EXPECT_EQ(change, recounted);
    EXPECT_EQ(change, c.change);
}

const CountEditCase kCountEditCases[] = {
    {"typingHangulAtTheEnd", "가나", {2, 0}, "다", 1},
    {"insertingInTheMiddle", "abcd", {2, 0}, "X", 1},
    {"deletingInTheMiddle", "abcd", {1, 2}, "", -2},
    {"replacingWithAnEmoji", "abcd", {1, 2}, "\U0001F44D\U0001F3FD", -1},
    {"typingIntoEmptyText", "", {0, 0}, "한국", 2},
    {"deletingEverything", kFamilyOfFour + "ab", {0, 13}, "", -3},
    {"combiningMarkJoinsTheLetterBefore", "abc", {1, 0}, "\u0301", 0},
    {"deletingTheBaseHandsItsMarkOn", "ae\u0301b", {1, 1}, "", -1},
    {"vowelJamoJoinsTheLeadingJamo", "\u1112x", {1, 1}, "\u1161", -1},
    {"trailingJamoJoinsTheSyllable", "가나", {1, 0}, "\u11A8", 0},
    {"joinerMergesTwoPeople", "\U0001F468\U0001F469", {2, 0}, "\u200D", -1},
    {"deletingAJoinerSplitsAFamily", kFamilyOfFour, {2, 1}, "", 1},
    {"skinToneJoinsItsEmoji", kThumbsUp + "x", {2, 0}, "\U0001F3FD", 0},
    {"lineFeedJoinsACarriageReturn", "a\rb", {2, 1}, "\n", -1},
    // Every pair after the edit changes partner: the count is found far
    // past the edit.
    {"regionalIndicatorShiftsEveryFlagAfterIt", repeated(kFlagKR, 30), {0, 0}, "\U0001F1F0", 1},
    {"deletingOneIndicatorOfALongRunOfFlags", repeated(kFlagKR, 30), {2, 2}, "", 0},
    {"longTextReplacedInTheMiddle", repeated("가나다 ", 50), {20, 40}, repeated("e\u0301", 30), -10},
    {"rangeInsideAPairChangesNothing", kThumbsUp, {1, 0}, "x", 0},
    {"rangePastTheEndChangesNothing", "ab", {3, 0}, "x", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CharacterCountChange, testing::ValuesIn(kCountEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- ranges that fit --------------------------------------------------------------------

struct FitCase {
    const char* name;
    std::string text;
    NSRange range;
};

class UTF16RangeFit : public testing::TestWithParam<FitCase> {};

// An edit is refused on the units exactly when it is refused on the text.
TEST_P(UTF16RangeFit, AgreesWithTheByteRangeOfTheSameText) {
    const auto& c = GetParam();
    EXPECT_EQ(text::fitsUTF16(unitsOf(c.text), c.range), text::byteRange(c.text, c.range).has_value());
}

const FitCase kFitCases[] = {
    {"insideTheText", "가나다", {1, 1}},
    {"emptyAtTheEnd", "가나다", {3, 0}},
    {"wholeText", "ab" + kThumbsUp, {0, 4}},
    {"endPastTheText", "abc", {2, 2}},
    {"locationPastTheText", "abc", {4, 0}},
    {"negativeLocation", "abc", {-1, 1}},
    {"negativeLength", "abc", {1, -1}},
    {"notFound", "abc", {NSNotFound, 0}},
    {"startsInsideAPair", kThumbsUp + "a", {1, 1}},
    {"endsInsideAPair", "a" + kThumbsUp, {0, 2}},
    {"emptyInsideAPair", kThumbsUp, {1, 0}},
    {"wholePair", kThumbsUp, {0, 2}},
    {"invalidBytes", "a\xff" "b", {1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, UTF16RangeFit, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the character the delete key removes ---------------------------------------------

struct DeleteCase {
    const char* name;
    std::string text;
    std::size_t caret;
    std::optional<std::size_t> start;
};

class CharacterBeforeCaret : public testing::TestWithParam<DeleteCase> {};

TEST_P(CharacterBeforeCaret, StartsAtTheLastBoundaryBeforeTheCaret) {
    const auto& c = GetParam();
    EXPECT_EQ(text::characterStartBefore(unitsOf(c.text), c.caret), c.start);
}

const DeleteCase kDeleteCases[] = {
    {"hangulSyllable", "가나", 2, 1},
    {"wholeFamily", "a" + kFamilyOfFour, 12, 1},
    {"wholeFlag", "a" + kFlagKR + kFlagKR, 5, 1},
    {"letterWithItsMark", "xe\u0301", 3, 1},
    {"caretInsideACluster", "xe\u0301", 2, 1},
    {"atTheStart", "ab", 0, std::nullopt},
    {"pastTheEnd", "ab", 3, std::nullopt},
    {"insideAPair", kThumbsUp, 1, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, CharacterBeforeCaret, testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterCountOfUnits, CountsAsTheUTF8TextCounts) {
    const std::string mixed = "가" + kFamilyOfFour + "e\u0301" + kFlagKR + "\u1112\u1161\u11AB" + "a\r\nb";
    EXPECT_EQ(text::characterCount(unitsOf(mixed)), text::graphemeCount(mixed));
    EXPECT_EQ(text::characterCount(u""), 0u);
}

}  // namespace
