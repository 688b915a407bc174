/*
 * Pins down how the text functions measure and cut UTF-8 strings in three units: bytes, UTF-16
 * units and whole characters, meaning grapheme clusters. The larger groups are tables, where one
 * test body runs per row and a lambda turns the row's name into the test name; plain tests cover
 * the rest. The tables borrow the sample strings at the top, and kSliceCases copies kSliceText, so
 * that string has to be defined above its table: globals of one source file are initialized in
 * order of definition.
 */
#include "platform/text/UnicodeText.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// Texts whose UTF-8, UTF-16 and character counts all differ.
constexpr const char* kThumbsUpMedium = "\U0001F44D\U0001F3FD";  // 👍🏽: 2 code points, 4 UTF-16 units
// Four emoji of 4 bytes and 2 UTF-16 units, glued by three joiners of 3 bytes and 1 unit: 25
// bytes, 4 × 2 + 3 = 11 units, one character.
constexpr const char* kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";  // 👨‍👩‍👧‍👦
// Two regional indicators that form a single flag: 8 bytes, 4 UTF-16 units, one character.
constexpr const char* kKoreaFlag = "\U0001F1F0\U0001F1F7";
// Kept decomposed on purpose of the tests: 3 bytes and 2 units against 2 bytes and 1 unit for
// U+00E9, so composing it would change the expected counts.
constexpr const char* kEAcute = "e\u0301";  // e + combining acute

// --- counting -----------------------------------------------------------------------

struct CountCase {
    const char* name;
    std::string text;
    std::size_t characters;
    std::size_t utf16;
};

class GraphemeCounting : public CaseTest<CountCase> {};

// The counter and the splitter are held to the same number, so a change to the cluster rules in
// one of them shows up here.
CASE_TEST(GraphemeCounting, CountsCharactersAndUTF16Units) {
    const auto& c = GetParam();
    EXPECT_EQ(text::graphemeCount(c.text), c.characters);
    EXPECT_EQ(text::graphemes(c.text).size(), c.characters);
    EXPECT_EQ(text::utf16Length(c.text), c.utf16);
}

// Malformed bytes count one character and one unit apiece: the cut-off three-byte sequence E1 84
// gives 2, not 1. In "mixed" the units add up as 1 + 4 + 2 + 1 = 8 over four characters. The
// literal "a\xff\xfe" is closed before "b" because a hex escape would otherwise swallow the b as
// another digit.
const CountCase kCountCases[] = {
    {"empty", "", 0, 0},
    {"ascii", "Seoul", 5, 5},
    {"hangulPrecomposed", "한국어", 3, 3},
    {"hangulConjoiningLVT", "\u1112\u1161\u11AB", 1, 3},
    {"hangulConjoiningTwoSyllables", "\u1112\u1161\u11AB\u1100\u116E\u11A8", 2, 6},
    {"hangulLVPlusTrailing", "\uAC00\u11A8", 1, 2},
    {"emojiSkinTone", kThumbsUpMedium, 1, 4},
    {"zwjFamily", kFamily, 1, 11},
    {"flag", kKoreaFlag, 1, 4},
    {"combiningAcute", kEAcute, 1, 2},
    {"stackedMarks", "a\u0300\u0301\u0302b", 2, 5},
    {"crlfIsOne", "a\r\nb", 3, 4},
    {"mixed", std::string("가") + kThumbsUpMedium + kEAcute + "b", 4, 8},
    {"invalidBytesCountOneEach", "a\xff\xfe" "b", 4, 4},
    {"truncatedSequence", "\xE1\x84", 2, 2},
};

INSTANTIATE_CASES(Cases, GraphemeCounting, kCountCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The text starts with "a" and the 25-byte family, so character 2 begins at byte 26. The index
// just past the last character is still valid and gives the byte size; one further gives nullopt.
TEST(Graphemes, IteratesWholeClustersInOrder) {
    const std::string s = std::string("a") + kFamily + kEAcute + "\u1112\u1161\u11AB";
    const auto parts = text::graphemes(s);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "a");
    EXPECT_EQ(parts[1], kFamily);
    EXPECT_EQ(parts[2], kEAcute);
    EXPECT_EQ(parts[3], "\u1112\u1161\u11AB");
    EXPECT_EQ(text::byteOffsetOfCharacter(s, 2), 1 + std::string(kFamily).size());
    EXPECT_EQ(text::byteOffsetOfCharacter(s, 4), s.size());
    EXPECT_EQ(text::byteOffsetOfCharacter(s, 5), std::nullopt);
}

// --- slicing by characters --------------------------------------------------------------

// "가👍🏽éb": four characters of 3, 8, 3 and 1 bytes.
const std::string kSliceText = std::string("가") + kThumbsUpMedium + kEAcute + "b";

struct SliceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the text as
    // their argument.
    std::string (*slice)(std::string_view);
    std::string expected;
};

class CharacterSlicing : public CaseTest<SliceCase> {};

// The same text goes to each row, but the insert rows with an unnamed parameter ignore it and work
// on a literal of their own.
CASE_TEST(CharacterSlicing, CutsOnCharactersAndClamps) { EXPECT_EQ(GetParam().slice(kSliceText), GetParam().expected); }

// Prefix, suffix, drop and substring clamp: a count past the end yields the whole text or nothing,
// never a failure. For the huge length, 1 + SIZE_MAX wraps round to 0, so the length has to be
// compared with what remains instead of added to the start. Insert does not clamp: index 4 of
// "1234" appends, while index 5 leaves the text unchanged.
const SliceCase kSliceCases[] = {
    {"prefix2", [](std::string_view s) { return text::prefix(s, 2); }, std::string("가") + kThumbsUpMedium},
    {"prefix0", [](std::string_view s) { return text::prefix(s, 0); }, ""},
    {"prefixPastEnd", [](std::string_view s) { return text::prefix(s, 99); }, kSliceText},
    {"suffix2", [](std::string_view s) { return text::suffix(s, 2); }, std::string(kEAcute) + "b"},
    {"suffixPastEnd", [](std::string_view s) { return text::suffix(s, 99); }, kSliceText},
    {"dropFirst", [](std::string_view s) { return text::dropFirst(s); }, std::string(kThumbsUpMedium) + kEAcute + "b"},
    {"dropFirstPastEnd", [](std::string_view s) { return text::dropFirst(s, 9); }, ""},
    {"dropLast3", [](std::string_view s) { return text::dropLast(s, 3); }, "가"},
    {"dropLastPastEnd", [](std::string_view s) { return text::dropLast(s, 99); }, ""},
    {"substringMiddle", [](std::string_view s) { return text::substring(s, 1, 2); },
     std::string(kThumbsUpMedium) + kEAcute},
    {"substringRunsOff", [](std::string_view s) { return text::substring(s, 3, 10); }, "b"},
    {"substringStartPastEnd", [](std::string_view s) { return text::substring(s, 9, 1); }, ""},
    {"substringHugeLength", [](std::string_view s) { return text::substring(s, 1, SIZE_MAX); },
     std::string(kThumbsUpMedium) + kEAcute + "b"},
    {"insertHyphenAt4", [](std::string_view) { return text::insert("12345678", "-", 4); }, "1234-5678"},
    {"insertAtEndAppends", [](std::string_view) { return text::insert("1234", "-", 4); }, "1234-"},
    {"insertPastEndUnchanged", [](std::string_view) { return text::insert("1234", "-", 5); }, "1234"},
    {"insertAfterCluster", [](std::string_view s) { return text::insert(s, "|", 2); },
     std::string("가") + kThumbsUpMedium + "|" + kEAcute + "b"},
};

INSTANTIATE_CASES(Cases, CharacterSlicing, kSliceCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- UTF-16 ranges ------------------------------------------------------------------------

// "a👍🏽b": UTF-16 units a=0, 👍=1–2, 🏽=3–4, b=5; bytes a=0, 👍=1–4, 🏽=5–8, b=9.
const std::string kRangeText = std::string("a") + kThumbsUpMedium + "b";

struct RangeCase {
    const char* name;
    NSRange range;
    // Empty when the range does not fit the text or cuts a surrogate pair.
    std::optional<text::ByteRange> bytes;
    bool wholeCharacters;  // characterRange also answers
};

class UTF16Ranges : public CaseTest<RangeCase> {};

// Optional results are compared by presence first, because the later lines dereference them. A
// range that converts must also survive the way back from bytes to UTF-16.
CASE_TEST(UTF16Ranges, ConvertOnlyWhereTheRangeFits) {
    const auto& c = GetParam();
    EXPECT_EQ(text::byteRange(kRangeText, c.range), c.bytes);
    EXPECT_EQ(text::characterRange(kRangeText, c.range).has_value(), c.wholeCharacters);
    const auto sub = text::substringWithRange(kRangeText, c.range);
    ASSERT_EQ(sub.has_value(), c.bytes.has_value());
    // Rows without bytes end here, since the dereferences below need a value.
    if (!c.bytes) return;
    EXPECT_EQ(*sub, kRangeText.substr(c.bytes->offset, c.bytes->length));
    EXPECT_EQ(text::utf16Range(kRangeText, *c.bytes), c.range);
}

// For {1, 4} the units 1 and 5 map to bytes 1 and 9, hence offset 1 and length 8. {1, 2} takes the
// thumb without its skin tone: a valid byte range, yet half a character, so characterRange refuses
// it. An empty range may sit at the end, unit 6, but not at 7. In the last row location plus
// length exceeds a signed 64-bit integer, so the end cannot simply be added up.
const RangeCase kRangeCases[] = {
    {"leadingAscii", {0, 1}, text::ByteRange{0, 1}, true},
    {"wholeEmoji", {1, 4}, text::ByteRange{1, 8}, true},
    {"baseWithoutModifier", {1, 2}, text::ByteRange{1, 4}, false},
    {"trailingAscii", {5, 1}, text::ByteRange{9, 1}, true},
    {"emptyAtEnd", {6, 0}, text::ByteRange{10, 0}, true},
    {"whole", {0, 6}, text::ByteRange{0, 10}, true},
    {"startsInsidePair", {2, 1}, std::nullopt, false},
    {"endsInsidePair", {1, 1}, std::nullopt, false},
    {"runsPastEnd", {5, 2}, std::nullopt, false},
    {"startsPastEnd", {7, 0}, std::nullopt, false},
    {"notFound", {NSNotFound, 0}, std::nullopt, false},
    {"negativeLocation", {-1, 1}, std::nullopt, false},
    {"negativeLength", {1, -1}, std::nullopt, false},
    {"hugeLength", {1, std::numeric_limits<std::int64_t>::max()}, std::nullopt, false},
};

INSTANTIATE_CASES(Cases, UTF16Ranges, kRangeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A code point boundary is enough here, even inside a character: unit 3 is where the skin tone
// starts, at byte 5. Unit 2 and byte 2 fall within the thumb and are refused. The end offsets,
// unit 6 and byte 10, count as boundaries; anything beyond them does not.
TEST(UTF16Offsets, RefuseOffsetsInsideACodePoint) {
    EXPECT_EQ(text::byteOffset(kRangeText, 3), 5u);
    EXPECT_EQ(text::byteOffset(kRangeText, 2), std::nullopt);
    EXPECT_EQ(text::byteOffset(kRangeText, 7), std::nullopt);
    EXPECT_EQ(text::utf16Offset(kRangeText, 9), 5u);
    EXPECT_EQ(text::utf16Offset(kRangeText, 10), 6u);
    EXPECT_EQ(text::utf16Offset(kRangeText, 2), std::nullopt);
    EXPECT_EQ(text::utf16Offset(kRangeText, 11), std::nullopt);
}

// Ranges are in UTF-16 units, as a text field reports them. Length 0 inserts, an empty replacement
// deletes, and a range that splits a surrogate pair or starts past the end gives nullopt rather
// than a damaged string.
TEST(UTF16Edits, ApplyATextFieldChangeRange) {
    EXPECT_EQ(text::replacingCharacters("가나", {1, 1}, "다"), "가다");
    EXPECT_EQ(text::replacingCharacters("가나", {2, 0}, "다"), "가나다");
    EXPECT_EQ(text::replacingCharacters(kRangeText, {1, 4}, ""), "ab");
    EXPECT_EQ(text::replacingCharacters(kRangeText, {2, 1}, "x"), std::nullopt);
    EXPECT_EQ(text::replacingCharacters("ab", {3, 0}, "x"), std::nullopt);
}

// --- case and equivalence -------------------------------------------------------------------

TEST(CaseMapping, UsesFullUnicodeMappings) {
    // The result can be longer than the input, here 7 letters from 6, so a mapping of one letter
    // to one letter is not enough.
    EXPECT_EQ(text::uppercased("straße"), "STRASSE");
    EXPECT_EQ(text::uppercased("ß"), "SS");
    EXPECT_EQ(text::uppercased("kozuna 서울"), "KOZUNA 서울");
    EXPECT_EQ(text::lowercased("ÀÉÎ"), "àéî");
    // No Turkish tailoring: dotted capital I keeps its dot as a combining mark.
    EXPECT_EQ(text::lowercased("\u0130"), "i\u0307");
    // A capital sigma at the end of a word becomes ς instead of σ, so the mapping depends on the
    // neighbouring letters.
    EXPECT_EQ(text::lowercased("ΟΔΟΣ"), "οδος");
    // Strings of different length can match, because ß compares equal to SS.
    EXPECT_TRUE(text::equalsIgnoringCase("straße", "STRASSE"));
    EXPECT_TRUE(text::equalsIgnoringCase("abc", "ABC"));
    EXPECT_FALSE(text::equalsIgnoringCase("abc", "ABD"));
    EXPECT_FALSE(text::equalsIgnoringCase("abc", "abc "));
}

// Bytes may differ while the text is the same: U+00E9 matches e plus its accent, and a Hangul
// syllable matches its separate jamo.
TEST(CanonicalEquality, ComparesDecomposedForms) {
    EXPECT_TRUE(text::canonicallyEqual("\u00E9", kEAcute));
    EXPECT_TRUE(text::canonicallyEqual("가", "\u1100\u1161"));
    EXPECT_TRUE(text::canonicallyEqual("\u212B", "\u00C5"));  // Ångström sign and Å
    EXPECT_FALSE(text::canonicallyEqual("\u00E9", "e"));
    EXPECT_FALSE(text::canonicallyEqual("ﬁ", "fi"));  // compatibility only, not canonical
}

// --- trimming ---------------------------------------------------------------------------------

struct TrimCase {
    const char* name;
    text::CharacterSet set;
    const char* input;
    const char* expected;
};

class CharacterSetTrimming : public CaseTest<TrimCase> {};

// Trimming stops at the first code point outside the set, coming from either end, so members of
// the set further in stay.
CASE_TEST(CharacterSetTrimming, RemovesTheSetAtBothEnds) {
    EXPECT_EQ(text::trimming(GetParam().input, GetParam().set), GetParam().expected);
}

using CS = text::CharacterSet;
// In the first row the final newline is not in the set, so it also shields the tab and space
// before it. U+200B is a format character, not a space, and stays. $ and + are symbols, not
// punctuation. The letters set includes combining marks, so the accent after e goes along with it
// and leaves "12".
const TrimCase kTrimCases[] = {
    {"spacesKeepNewlines", CS::whitespaces, " \ta b\t \n", "a b\t \n"},
    {"spacesNoBreakAndIdeographic", CS::whitespaces, "\u00A0\u3000a\u2003", "a"},
    {"spacesKeepLineSeparator", CS::whitespaces, "\u2028a", "\u2028a"},
    {"spacesKeepZeroWidth", CS::whitespaces, "\u200Ba", "\u200Ba"},
    {"allWhitespace", CS::whitespaces, " \t ", ""},
    {"newlinesToo", CS::whitespacesAndNewlines, "\r\n\u3000 a b \u2028\u0085\x0B", "a b"},
    {"newlinesKeepInner", CS::whitespacesAndNewlines, "\na\r\nb\n", "a\r\nb"},
    {"punctuation", CS::punctuation, "!!?a.b...", "a.b"},
    {"punctuationGuillemets", CS::punctuation, "«안녕»", "안녕"},
    {"punctuationNotSymbols", CS::punctuation, "$a+", "$a+"},
    {"lettersAnyScriptWithMarks", CS::letters, "theme테마e\u030112x", "12"},
    {"lettersKeepDigitsAndMarks", CS::letters, "-12.", "-12."},
    {"empty", CS::whitespacesAndNewlines, "", ""},
};

INSTANTIATE_CASES(Cases, CharacterSetTrimming, kTrimCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- searching, splitting, replacing -----------------------------------------------------------

TEST(PrefixSuffix, RespectCharacterBoundaries) {
    EXPECT_TRUE(text::hasPrefix("koz://offers", "koz://"));
    EXPECT_TRUE(text::hasPrefix("abc", ""));
    EXPECT_TRUE(text::hasPrefix("abc", "abc"));
    EXPECT_FALSE(text::hasPrefix("ab", "abc"));
    // The bytes do begin with e, but the match would end inside the character é. The thumb and
    // skin tone checks below fail for the same reason.
    EXPECT_FALSE(text::hasPrefix(kEAcute, "e"));
    EXPECT_FALSE(text::hasPrefix(kThumbsUpMedium, "\U0001F44D"));
    EXPECT_TRUE(text::hasSuffix("photo.jpg", ".jpg"));
    EXPECT_FALSE(text::hasSuffix(kThumbsUpMedium, "\U0001F3FD"));
    EXPECT_TRUE(text::contains("서울 맛집", "맛"));
    EXPECT_FALSE(text::contains("서울", "부산"));
}

// With a non-empty separator there is one piece more than there are separators: "a--b--" holds two
// and gives three, the last empty. An empty separator splits nothing. The parentheses round V{...}
// keep the macro from splitting its arguments at the inner commas.
TEST(LiteralComponents, KeepEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(text::components("a;;b", ";"), (V{"a", "", "b"}));
    EXPECT_EQ(text::components("", ";"), (V{""}));
    EXPECT_EQ(text::components("KR\t82\t대한민국", "\t"), (V{"KR", "82", "대한민국"}));
    EXPECT_EQ(text::components("a--b--", "--"), (V{"a", "b", ""}));
    EXPECT_EQ(text::components("abc", ""), (V{"abc"}));
}

// Empty pieces are dropped by default. With keep, the five spaces of "  a  b " give six pieces,
// and empty text gives one empty piece instead of none.
TEST(CharacterSplit, ComparesWholeCharacters) {
    using V = std::vector<std::string>;
    EXPECT_EQ(text::split("  a  b ", " "), (V{"a", "b"}));
    EXPECT_EQ(text::split("  a  b ", " ", text::EmptyPieces::keep), (V{"", "", "a", "", "b", ""}));
    EXPECT_EQ(text::split("", " "), V{});
    EXPECT_EQ(text::split("", " ", text::EmptyPieces::keep), (V{""}));
    EXPECT_EQ(text::split("a\nb", "\n"), (V{"a", "b"}));
    // "\r\n" is one character, not a "\n".
    EXPECT_EQ(text::split("a\r\nb", "\n"), (V{"a\r\nb"}));
    EXPECT_EQ(text::joined({"a", "", "b"}, ", "), "a, , b");
}

// Search resumes after each replaced match: "aaa" loses its first two letters and the single a
// left over cannot match, giving "ba". Dots and $1 have no pattern meaning. Unlike split, this
// works below character level and takes the \r out of a \r\n pair. An empty target matches
// nothing.
TEST(LiteralReplace, IsLiteralAndLeftToRight) {
    EXPECT_EQ(text::replacingOccurrences("aaa", "aa", "b"), "ba");
    EXPECT_EQ(text::replacingOccurrences("a.b.c", ".", "\\$1"), "a\\$1b\\$1c");
    EXPECT_EQ(text::replacingOccurrences("l1\r\nl2\r\n", "\r", ""), "l1\nl2\n");
    EXPECT_EQ(text::replacingOccurrences("abc", "", "x"), "abc");
    EXPECT_EQ(text::replacingOccurrences("abc", "z", "x"), "abc");
}

}  // namespace
