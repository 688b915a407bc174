#include "platform/text/UnicodeText.h"
#include "platform/text/UTF16Buffer.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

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

class CharacterCountChange : public CaseTest<CountEditCase> {};

// The kept count must always be the full count of the edited text.
CASE_TEST(CharacterCountChange, EqualsCountingTheEditedTextAgain) {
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

INSTANTIATE_CASES(Cases, CharacterCountChange, kCountEditCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- ranges that fit --------------------------------------------------------------------

struct FitCase {
    const char* name;
    std::string text;
    NSRange range;
};

class UTF16RangeFit : public CaseTest<FitCase> {};

// An edit is refused on the units exactly when it is refused on the text.
CASE_TEST(UTF16RangeFit, AgreesWithTheByteRangeOfTheSameText) {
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

INSTANTIATE_CASES(Cases, UTF16RangeFit, kFitCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- the character the delete key removes ---------------------------------------------

struct DeleteCase {
    const char* name;
    std::string text;
    std::size_t caret;
    std::optional<std::size_t> start;
};

class CharacterBeforeCaret : public CaseTest<DeleteCase> {};

CASE_TEST(CharacterBeforeCaret, StartsAtTheLastBoundaryBeforeTheCaret) {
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

INSTANTIATE_CASES(Cases, CharacterBeforeCaret, kDeleteCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- byte ranges found from the nearer end ------------------------------------------

// The bytes of a UTF-16 range, from every unit's byte offset: what a range
// must give however it is found.
std::optional<text::ByteRange> bytesByBuffer(const std::string& text, NSRange range) {
    const text::detail::UTF16Buffer buffer(text);
    const auto n = static_cast<std::int64_t>(buffer.units.size());
    if (range.location == NSNotFound || range.location < 0 || range.length < 0 || range.location > n ||
        range.length > n - range.location) {
        return std::nullopt;
    }
    const auto first = static_cast<std::size_t>(range.location), last = static_cast<std::size_t>(range.max());
    if (buffer.isLowSurrogate(first) || buffer.isLowSurrogate(last)) return std::nullopt;
    return text::ByteRange{buffer.byteOffsets[first], buffer.byteOffsets[last] - buffer.byteOffsets[first]};
}

struct KnownLengthCase {
    const char* name;
    std::string text;
};

class ByteRangeOfAKnownLength : public CaseTest<KnownLengthCase> {};

// Every range of the text, read forward and read back from the end, gives
// the bytes the unit map gives, and nothing where it gives nothing.
CASE_TEST(ByteRangeOfAKnownLength, AgreesWithTheUnitMapForEveryRange) {
    const auto& c = GetParam();
    const std::size_t n = text::utf16Length(c.text);
    for (std::int64_t location = -1; location <= static_cast<std::int64_t>(n) + 1; ++location) {
        for (std::int64_t length = -1; location + length <= static_cast<std::int64_t>(n) + 1; ++length) {
            const NSRange range{location, length};
            const auto expected = bytesByBuffer(c.text, range);
            ASSERT_EQ(text::byteRange(c.text, range), expected) << location << "+" << length;
            ASSERT_EQ(text::byteRange(c.text, range, n), expected) << location << "+" << length << " of " << n;
        }
    }
    EXPECT_EQ(text::byteRange(c.text, {NSNotFound, 0}, n), std::nullopt);
    EXPECT_EQ(text::byteRange(c.text, {0, NSNotFound}, n), std::nullopt);
}

const KnownLengthCase kKnownLengthCases[] = {
    {"empty", ""},
    {"latinLetters", "address@example.com"},
    {"hangulAndPairs", "가" + kThumbsUp + "나" + kFlagKR + "a"},
    {"familyAndMarks", kFamilyOfFour + "e\u0301x"},
    // Bad bytes read back could be taken for parts of a character: found
    // forward instead, they must count one unit each as before.
    {"strayContinuationBytes", "ab\x80\x80" "c\xbf"},
    {"truncatedSequenceAtTheEnd", "abc\xe3\x81"},
    {"truncatedSequenceBeforeAPair", "a\xf0\x9f" + kThumbsUp},
    {"overlongAndSurrogateForms", "x\xc0\xafy\xed\xa0\x80z"},
    {"invalidLeadBytes", "\xff\xfe" "a\xf5\x80"},
};

INSTANTIATE_CASES(Cases, ByteRangeOfAKnownLength, kKnownLengthCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- a minimum count judged without counting everything -----------------------------

TEST(MoreCharactersThan, AnswersAsTheWholeCountForEveryLimit) {
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"empty", ""},
        {"letters", repeated("ab", 40)},
        {"hangulJamo", repeated("\u1112\u1161\u11AB", 12)},
        {"flags", repeated(kFlagKR, 15)},
        {"families", repeated(kFamilyOfFour, 9)},
        {"oneLetterWithManyMarks", "e" + repeated("\u0301", 200) + "x"},
        {"marksAtEachCut", repeated("a\u0301\u0302", 30)},
        {"badBytes", repeated("a\xff\x80", 20)},
        {"crlfPairs", repeated("\r\n", 25)},
        {"cutInsideACharacter", repeated("가", 3) + repeated(kThumbsUp, 20)},
    };
    for (const auto& [name, text] : texts) {
        const std::size_t count = text::graphemeCount(text);
        for (std::size_t limit = 0; limit <= count + 2; ++limit) {
            ASSERT_EQ(text::hasMoreCharactersThan(text, limit), count > limit) << name << ", more than " << limit;
        }
    }
}

// --- line breaks asked for from inside a long run --------------------------------

// Breaks asked for after any place, which may start the rules afresh near
// that place, must be the breaks of the whole text read from its start.
// Texts of long runs of letters and digits and of short words between
// spaces (where a fresh start is taken) joined by the pieces the line rules
// look back over: brackets, quotation marks and zero-width spaces before
// spaces, marks, regional indicators, numbers with signs, Hebrew, Thai. Seeded, so every run is the same run.
TEST(LineBreaksAfter, FromAnyPlaceAreTheBreaksOfTheWholeText) {
    const std::vector<std::string> pieces = {
        repeated("a", 40), repeated("7", 30), "abc", "12", "\u05D0\u05D1", "x", "(", ")", "[", " ", "   ",
        "\u201C", "\u201D", "\"", "'", "-", "/", "%", "$", ".", ",", "\u0301", "\u0301\u0301", "\u200D", kFlagKR,
        "\U0001F1EF", kThumbsUp, "가", "\u3001", "\u300C", "สวัสดี", "\n", "\u00A0", "\u2014", "!", "+", "q ", "z  ", "\u200B", "\u3005"};
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        const std::u16string units = unitsOf(text);
        const auto whole = text::lineBreaksAfter(units, 0);
        for (std::size_t from = 0; from < units.size(); ++from) {
            std::vector<std::pair<std::size_t, bool>> expected, found;
            for (const auto& lineBreak : whole) {
                if (lineBreak.offset > from) expected.emplace_back(lineBreak.offset, lineBreak.hard);
            }
            for (const auto& lineBreak : text::lineBreaksAfter(units, from)) {
                found.emplace_back(lineBreak.offset, lineBreak.hard);
            }
            ASSERT_EQ(found, expected) << "round " << round << " from " << from << " [" << text << "]";
        }
    }
}

TEST(CharacterCountOfUnits, CountsAsTheUTF8TextCounts) {
    const std::string mixed = "가" + kFamilyOfFour + "e\u0301" + kFlagKR + "\u1112\u1161\u11AB" + "a\r\nb";
    EXPECT_EQ(text::characterCount(unitsOf(mixed)), text::graphemeCount(mixed));
    EXPECT_EQ(text::characterCount(u""), 0u);
}

}  // namespace
