/*
 * Exercises the regular expression wrapper: compiling a pattern, replacing with templates, and
 * finding matches. A pattern that doesn't compile comes back as an error value, so the tests go
 * through a helper that unwraps the result. Matches report their place twice, as a UTF-16 range
 * and as a byte range in the UTF-8 input, and the two drift apart as soon as the text leaves
 * ASCII. A group that took no part is reported as not found, which differs from an empty match.
 */
#include "platform/text/RegularExpression.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// EXPECT_TRUE records a failure but lets the test go on, so a usable object must still be
// returned. The fallback "(?!)" is a pattern that can never match, which avoids unwrapping an
// error.
RegularExpression compiled(std::string_view pattern, RegexOptions options = {}) {
    auto made = RegularExpression::make(pattern, options);
    EXPECT_TRUE(made.has_value()) << pattern << ": " << (made ? "" : made.error().message);
    return made ? *made : *RegularExpression::make("(?!)");
}

struct ReplaceCase {
    const char* name;
    const char* pattern;
    RegexOptions options;
    const char* input;
    const char* templ;
    const char* expected;
};

class RegexReplacing : public CaseTest<ReplaceCase> {};

CASE_TEST(RegexReplacing, ExpandsTemplatesThePhonesWay) {
    const auto& c = GetParam();
    EXPECT_EQ(compiled(c.pattern, c.options).stringByReplacingMatches(c.input, c.templ), c.expected);
}

// A "$" takes only as many digits as can name an existing group: with two groups "$12" is group 1
// followed by a literal 2, giving "a2". With one group "$5" expands to nothing. A backslash makes
// the next character literal, and a lone one at the end stays. "x*" matches the empty text before
// a, before b and at the end, hence "-a-b-".
const ReplaceCase kReplaceCases[] = {
    {"groupsReordered", "(\\d{4})(\\d{4})", {}, "12345678", "$1-$2", "1234-5678"},
    {"wholeMatch", "\\d+", {}, "a1b22", "<$0>", "a<1>b<22>"},
    {"removeMatches", "[^0-9]", {}, "010-1234-5678", "", "01012345678"},
    {"escapedDollar", "(a)", {}, "a", "\\$1", "$1"},
    {"escapedBackslash", "(a)", {}, "a", "\\\\$1", "\\a"},
    {"dollarWithoutDigit", "a", {}, "a", "$x$", "$x$"},
    {"onlyAsManyDigitsAsGroups", "(a)(b)", {}, "ab", "$12", "a2"},
    {"groupAboveCountIsEmpty", "(a)", {}, "a", "[$5]", "[]"},
    {"absentGroupIsEmpty", "(a)|(b)", {}, "a", "[$2]", "[]"},
    {"trailingBackslash", "a", {}, "a", "x\\", "x\\"},
    {"caseSensitiveByDefault", "kozuna", {}, "KOZUNA Kozuna kozuna", "X", "KOZUNA Kozuna X"},
    {"caseInsensitive", "kozuna", {.caseInsensitive = true}, "KOZUNA Kozuna kozuna", "X", "X X X"},
    {"caseInsensitiveHangulUntouched", "abc", {.caseInsensitive = true}, "가ABC나", "-", "가-나"},
    {"lookbehind", "(?<=@)[a-z]+", {}, "me@kozuna.com", "***", "me@***.com"},
    {"collapseSpaces", "\\s{2,}", {}, "서울  맛집 \n tour", " ", "서울 맛집 tour"},
    {"emptyMatchesEverywhere", "x*", {}, "ab", "-", "-a-b-"},
    {"noMatch", "z", {}, "abc", "-", "abc"},
    {"anchorsDefault", "^b", {}, "a\nb", "X", "a\nb"},
    {"anchorsMatchLines", "^b", {.anchorsMatchLines = true}, "a\nb", "X", "a\nX"},
    {"dotStopsAtNewline", "a.b", {}, "a\nb", "X", "a\nb"},
    {"dotMatchesLineSeparators", "a.b", {.dotMatchesLineSeparators = true}, "a\nb", "X", "X"},
};

INSTANTIATE_CASES(Cases, RegexReplacing, kReplaceCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The messages are ICU's own status names. For the dangling quantifier only a non-empty message is
// required, so that test doesn't depend on which status is chosen.
TEST(RegexErrors, BadPatternsAreErrorValues) {
    const auto unclosed = RegularExpression::make("(abc");
    ASSERT_FALSE(unclosed.has_value());
    EXPECT_EQ(unclosed.error().message, "U_REGEX_MISMATCHED_PAREN");

    const auto bracket = RegularExpression::make("[ab");
    ASSERT_FALSE(bracket.has_value());
    EXPECT_EQ(bracket.error().message, "U_REGEX_MISSING_CLOSE_BRACKET");

    const auto quantifier = RegularExpression::make("*a");
    ASSERT_FALSE(quantifier.has_value());
    EXPECT_FALSE(quantifier.error().message.empty());

    EXPECT_FALSE(RegularExpression::make("\xff(").has_value());
}

TEST(RegexMatches, ReportsByteAndUTF16RangesAroundEmoji) {
    // "a👍🏽b 가c": b sits at UTF-16 unit 5 but byte 9.
    const std::string input = "a\U0001F44D\U0001F3FDb \uAC00c";
    // The two alternatives make exactly one group take part in each match: group 1 for the Latin
    // letters, group 2 for the syllable. The space and the emoji match neither, which leaves four
    // matches.
    const auto regex = compiled("([a-z])|(\uAC00)");
    const auto found = regex.matches(input);
    // This must be an ASSERT, since the lines below index up to found[3].
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[1].range(), (NSRange{5, 1}));
    EXPECT_EQ(found[1].byteRange(), (text::ByteRange{9, 1}));
    EXPECT_EQ(found[1].text(1), "b");
    // The second alternative: group 1 took no part.
    EXPECT_EQ(found[2].numberOfRanges(), 3u);
    EXPECT_EQ(found[2].range(1), (NSRange{NSNotFound, 0}));
    EXPECT_EQ(found[2].byteRange(1), std::nullopt);
    EXPECT_EQ(found[2].text(1), std::nullopt);
    EXPECT_EQ(found[2].range(2), (NSRange{7, 1}));
    // The syllable follows b and a space, so it starts at unit 5 + 2 = 7 and byte 9 + 2 = 11. It
    // is one UTF-16 unit long but three bytes.
    EXPECT_EQ(found[2].byteRange(2), (text::ByteRange{11, 3}));
    EXPECT_EQ(found[2].text(0), "\uAC00");
    // A group number beyond the pattern's groups gets the same answer as a group that took no
    // part.
    EXPECT_EQ(found[3].range(99), (NSRange{NSNotFound, 0}));
    EXPECT_EQ(regex.numberOfCaptureGroups(), 2u);
}

// Joining the matches acts as a filter. The lone jamo U+314B at the end lie outside the syllable
// range in the pattern, so they are dropped along with the exclamation marks, while the space
// before them stays.
TEST(RegexMatches, FindAllKeepsTheSearchQueryCharacters) {
    const auto regex = compiled("[가-힣a-zA-Z0-9\\s]+");
    std::string kept;
    for (const auto& match : regex.matches("  서울  맛집!! tour \u314B\u314B")) kept += *match.text();
    EXPECT_EQ(kept, "  서울  맛집 tour ");
    EXPECT_EQ(regex.numberOfMatches("!!!"), 0u);
    EXPECT_EQ(regex.numberOfMatches("a!b!c"), 3u);
}

TEST(RegexMatches, FirstMatchAndWholeStringMatch) {
    const auto digits = compiled("[0-9]{4}");
    EXPECT_EQ(digits.firstMatch("ab 2019 2020")->text(), "2019");
    EXPECT_EQ(digits.firstMatch("none"), std::nullopt);
    EXPECT_TRUE(digits.matchesEntireString("1234"));
    // "12345" does contain a four-digit match, but a digit is left over, so finding a match is not
    // enough here.
    EXPECT_FALSE(digits.matchesEntireString("12345"));
    EXPECT_FALSE(digits.matchesEntireString(""));

    const auto email = compiled("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
    EXPECT_TRUE(email.matchesEntireString("traveler@kozuna.com"));
    EXPECT_FALSE(email.matchesEntireString("traveler@kozuna"));
    EXPECT_EQ(email.pattern(), "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
}

TEST(RegexMatches, InvalidUTF8InTheTextStillMatches) {
    const auto regex = compiled("b");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape. The bad byte counts as one byte and one UTF-16 unit, so b is at 2 in both
    // ranges.
    const auto found = regex.firstMatch("a\xff" "b");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->byteRange(), (text::ByteRange{2, 1}));
    EXPECT_EQ(found->range(), (NSRange{2, 1}));
}

}  // namespace
