/*
 * Checks percent-encoding against the URL character sets and the decoding that undoes it. One
 * string of the characters on which the sets disagree is encoded with every set, so a row shows at
 * once what that set keeps. The same rows then drive a second test for what no set may change.
 * Both directions return an empty optional on bad input, so a failure stays distinct from an empty
 * result.
 */
#include "platform/text/PercentEncoding.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

using Set = text::URLCharacterSet;

// The characters in which the sets differ, then a space: each row shows which
// of them a set leaves alone.
constexpr const char* kDiffering = "!$&'()*+,-./:;=?@[]_~ ";

struct SetCase {
    const char* name;
    Set set;
    const char* expected;
};

class PercentEncodingSets : public CaseTest<SetCase> {};

CASE_TEST(PercentEncodingSets, KeepExactlyTheAllowedASCII) {
    EXPECT_EQ(text::addingPercentEncoding(kDiffering, GetParam().set), GetParam().expected);
}

// The rows differ mainly in the delimiters of a URL: host escapes "/" but keeps ":" and the square
// brackets, path keeps "/" and "@" but escapes "?", and query and fragment keep all three. The
// user and password rows are identical. The alphanumerics row escapes even "-", "_" and "~".
const SetCase kSetCases[] = {
    {"host", Set::urlHostAllowed, "!$&'()*+,-.%2F:;=%3F%40[]_~%20"},
    {"path", Set::urlPathAllowed, "!$&'()*+,-./:;=%3F@%5B%5D_~%20"},
    {"query", Set::urlQueryAllowed, "!$&'()*+,-./:;=?@%5B%5D_~%20"},
    {"fragment", Set::urlFragmentAllowed, "!$&'()*+,-./:;=?@%5B%5D_~%20"},
    {"user", Set::urlUserAllowed, "!$&'()*+,-.%2F%3A;=%3F%40%5B%5D_~%20"},
    {"password", Set::urlPasswordAllowed, "!$&'()*+,-.%2F%3A;=%3F%40%5B%5D_~%20"},
    {"alphanumerics", Set::alphanumerics, "%21%24%26%27%28%29%2A%2B%2C%2D%2E%2F%3A%3B%3D%3F%40%5B%5D%5F%7E%20"},
};

INSTANTIATE_CASES(Cases, PercentEncodingSets, kSetCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A second test on the same fixture, so it runs once more for each row of the set table and reads
// only the set from it.
CASE_TEST(PercentEncodingSets, AlwaysEncodeTheUnsafeAndNonASCII) {
    for (char c : std::string("\"#%<>\\^`{|}\t\x7f\x01")) {
        EXPECT_FALSE(text::isAllowed(GetParam().set, c)) << "character " << int(c);
    }
    // A letter outside ASCII is escaped byte by byte: é is the two UTF-8 bytes C3 and A9 and
    // becomes two escapes.
    EXPECT_EQ(text::addingPercentEncoding("aZ09é", GetParam().set), "aZ09%C3%A9");
    EXPECT_EQ(text::addingPercentEncoding("", GetParam().set), "");
    EXPECT_EQ(text::addingPercentEncoding("a\xff", GetParam().set), std::nullopt);
}

TEST(PercentEncoding, EncodesACleanedSearchQueryForAPath) {
    EXPECT_EQ(text::addingPercentEncoding("서울 맛집 tour", Set::urlPathAllowed),
              "%EC%84%9C%EC%9A%B8%20%EB%A7%9B%EC%A7%91%20tour");
}

// U+FFFD is what lenient decoders put in place of bad bytes, so finding one in the text must not
// be taken as proof of bad input. A zero byte is valid UTF-8 and is escaped like other control
// characters; the length 3 keeps it in the string.
TEST(PercentEncoding, FailsOnlyOnInvalidUTF8) {
    EXPECT_EQ(text::addingPercentEncoding("\xC0\xAF", Set::urlHostAllowed), std::nullopt);      // overlong "/"
    EXPECT_EQ(text::addingPercentEncoding("\xED\xA0\x80", Set::urlHostAllowed), std::nullopt);  // surrogate
    EXPECT_EQ(text::addingPercentEncoding("\xE2\x82", Set::urlHostAllowed), std::nullopt);      // truncated
    EXPECT_EQ(text::addingPercentEncoding("\xEF\xBF\xBD", Set::urlHostAllowed), "%EF%BF%BD");   // a real U+FFFD
    EXPECT_EQ(text::addingPercentEncoding(std::string("a\0b", 3), Set::urlHostAllowed), "a%00b");
}

struct DecodeCase {
    const char* name;
    const char* input;
    std::optional<std::string> expected;
};

class PercentDecoding : public CaseTest<DecodeCase> {};

// The UTF-8 check applies to the bytes after the escapes are undone. "%EA%B0" has two well-formed
// escapes but still fails, because the character they begin lacks its third byte.
CASE_TEST(PercentDecoding, DecodesThenValidates) {
    EXPECT_EQ(text::removingPercentEncoding(GetParam().input), GetParam().expected);
}

// A plus sign is not turned into a space, and hex digits may be in either case. One bad escape
// fails the whole text; it is not left in place as literal characters.
const DecodeCase kDecodeCases[] = {
    {"plain", "abc", "abc"},
    {"empty", "", ""},
    {"space", "a%20b", "a b"},
    {"plusStays", "a+b", "a+b"},
    {"lowerHex", "%ea%b0%80", "가"},
    {"escapedPercent", "100%25", "100%"},
    {"rawUTF8Kept", "서울%20", "서울 "},
    {"loneEscape", "%", std::nullopt},
    {"shortEscape", "ab%4", std::nullopt},
    {"notHex", "%zz", std::nullopt},
    {"halfHex", "%G1", std::nullopt},
    {"truncatedUTF8", "%EA%B0", std::nullopt},
    {"invalidByte", "%FF", std::nullopt},
    {"overlong", "%C0%AF", std::nullopt},
    {"surrogate", "%ED%A0%80", std::nullopt},
};

INSTANTIATE_CASES(Cases, PercentDecoding, kDecodeCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
