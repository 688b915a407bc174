/*
 * Feeds link texts to the matcher and the query reader and compares what comes out with fixed
 * tables. A link is first normalised: its query and fragment are cut and its slashes tidied. It is
 * then compared piece by piece with the candidate patterns in their given order, and placeholders
 * turn pieces into typed values. Query parameters are read separately from the full text. The last
 * test adds long, broken and generated links to check that no text value taken from a single piece
 * holds a separator or a double dot.
 */
#include "traveler/navigator/URLMatcher/URLMatcher.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// One link against a set of patterns: the pattern that must win (nullptr:
// none) and the values it must give, written as "key=kind:value" in key order.
struct MatchCase {
    const char* name;
    const char* url;
    std::vector<std::string> patterns;
    const char* expectedPattern;
    std::vector<std::string> expectedValues;
};

// Puts the kind in front of the value, so that text "5" and integer 5 can't pass for each other.
// std::to_string prints six decimals, so 1.5e1 becomes "float:15.000000". The last line takes what
// is left to be a UUID; std::get throws if the variant ever holds another kind.
std::string describe(const URLMatchValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "text:" + *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return "int:" + std::to_string(*number);
    if (const auto* real = std::get_if<float>(&value)) return "float:" + std::to_string(*real);
    return "uuid:" + std::get<URLMatchUUID>(value).uuidString;
}

const std::vector<std::string> kOffer{"koz://offers/<int:id>"};

const MatchCase kMatchCases[] = {
    {"IntPlaceholder", "koz://offers/123", kOffer, "koz://offers/<int:id>", {"id=int:123"}},
    {"IntRefusesLetters", "koz://offers/abc", kOffer, nullptr, {}},
    {"IntTakesMinus", "koz://offers/-7", kOffer, "koz://offers/<int:id>", {"id=int:-7"}},
    {"IntTakesPlus", "koz://offers/+7", kOffer, "koz://offers/<int:id>", {"id=int:7"}},
    {"IntRefusesOverflow", "koz://offers/9223372036854775808", kOffer, nullptr, {}},
    {"IntTakesLargest", "koz://offers/9223372036854775807", kOffer, "koz://offers/<int:id>",
     {"id=int:9223372036854775807"}},
    {"IntRefusesSignAlone", "koz://offers/-", kOffer, nullptr, {}},
    {"TrailingSlash", "koz://offers/123/", kOffer, "koz://offers/<int:id>", {"id=int:123"}},
    {"DoubleSlashInside", "koz://offers//123", kOffer, "koz://offers/<int:id>", {"id=int:123"}},
    {"TripleSlashAfterScheme", "koz:///offers/123", kOffer, "koz://offers/<int:id>", {"id=int:123"}},
    {"QueryAndFragmentIgnored", "koz://offers/123?x=1#top", kOffer, "koz://offers/<int:id>", {"id=int:123"}},
    {"LiteralIsCaseSensitive", "koz://Offers/123", kOffer, nullptr, {}},
    {"SchemeIsCaseSensitive", "KOZ://offers/123", kOffer, nullptr, {}},
    {"OtherSchemeNever", "https://offers/123", kOffer, nullptr, {}},
    {"CountsDiffer", "koz://offers", kOffer, nullptr, {}},
    {"BareLiteral", "koz://offers", {"koz://offers"}, "koz://offers", {}},
    {"FirstMatchingCandidateWins", "koz://offers/5", {"koz://offers", "koz://offers/<id>", "koz://offers/<int:id>"},
     "koz://offers/<id>", {"id=text:5"}},
    {"EncodedValueStaysEncoded", "koz://cities/%EC%84%9C", {"koz://cities/<keyName>"}, "koz://cities/<keyName>",
     {"keyName=text:%EC%84%9C"}},
    {"RawUnicodeValueStaysRaw", "koz://cities/서울", {"koz://cities/<keyName>"}, "koz://cities/<keyName>",
     {"keyName=text:서울"}},
    {"PathTakesTheRest", "koz://files/a/b/c", {"koz://files/<path:rest>"}, "koz://files/<path:rest>",
     {"rest=text:a/b/c"}},
    {"PathTakesOne", "koz://files/a", {"koz://files/<path:rest>"}, "koz://files/<path:rest>", {"rest=text:a"}},
    {"PathMayBeEmpty", "koz://files", {"koz://files/<path:rest>"}, "koz://files/<path:rest>", {}},
    {"UnknownTypeGivesText", "koz://offers/12", {"koz://offers/<Int:id>"}, "koz://offers/<Int:id>",
     {"id=text:12"}},
    {"ThreePartPieceIsLiteral", "koz://x/<a:b:c>", {"koz://x/<a:b:c>"}, "koz://x/<a:b:c>", {}},
    {"ThreePartPieceNeedsItsText", "koz://x/abc", {"koz://x/<a:b:c>"}, nullptr, {}},
    {"EmptyBracketsIsUntypedPlaceholder", "koz://x/v", {"koz://x/<>"}, "koz://x/<>", {"=text:v"}},
    {"StringConverter", "koz://x/v", {"koz://x/<string:s>"}, "koz://x/<string:s>", {"s=text:v"}},
    {"FloatConverter", "koz://x/1.5e1", {"koz://x/<float:f>"}, "koz://x/<float:f>", {"f=float:15.000000"}},
    {"FloatRefusesText", "koz://x/1.5e", {"koz://x/<float:f>"}, nullptr, {}},
    {"UUIDConverter", "koz://x/123e4567-e89b-12d3-a456-426614174000", {"koz://x/<uuid:u>"}, "koz://x/<uuid:u>",
     {"u=uuid:123E4567-E89B-12D3-A456-426614174000"}},
    {"UUIDRefusesShort", "koz://x/123e4567-e89b-12d3-a456-42661417400", {"koz://x/<uuid:u>"}, nullptr, {}},
    {"LaterSameKeyWins", "koz://a/1/2", {"koz://a/<k>/<k>"}, "koz://a/<k>/<k>", {"k=text:2"}},
    {"PatternNormalisedToo", "koz://main", {"koz://main/"}, "koz://main/", {}},
    {"BareSchemeKept", "koz://", {"koz://"}, "koz://", {}},
    {"EmptyText", "", {"koz://main"}, nullptr, {}},
    // Path values are outside input: none may step out of its place.
    {"EncodedSlashRefused", "koz://cities/a%2Fb", {"koz://cities/<keyName>"}, nullptr, {}},
    {"EncodedQuestionMarkRefused", "koz://cities/a%3Fb", {"koz://cities/<keyName>"}, nullptr, {}},
    {"EncodedHashRefused", "koz://rooms/a%23b", {"koz://rooms/<id>"}, nullptr, {}},
    {"ParentReferenceRefused", "koz://rooms/..", {"koz://rooms/<id>"}, nullptr, {}},
    {"EncodedParentReferenceRefused", "koz://rooms/%2E%2E", {"koz://rooms/<id>"}, nullptr, {}},
    {"DotsInsideRefused", "koz://rooms/a..b", {"koz://rooms/<id>"}, nullptr, {}},
    {"SingleDotAllowed", "koz://rooms/a.b", {"koz://rooms/<id>"}, "koz://rooms/<id>", {"id=text:a.b"}},
    {"LiteralDotsAreNotValues", "koz://a/../b", {"koz://a/../b"}, "koz://a/../b", {}},
};

class URLMatcherTable : public CaseTest<MatchCase> {};

CASE_TEST(URLMatcherTable, FindsPatternAndValues) {
    const MatchCase& c = GetParam();
    URLMatcher matcher;
    auto result = matcher.match(URLConvertible(c.url), c.patterns);
    if (!c.expectedPattern) {
        // gtest evaluates the streamed message just when the check fails, so result is
        // dereferenced there only if it holds a match.
        EXPECT_FALSE(result) << "matched " << result->pattern;
        // Rows without an expected pattern end here; the code below reads through result.
        return;
    }
    // ASSERT and not EXPECT, because going on with an empty result would dereference nothing.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pattern, c.expectedPattern);
    std::vector<std::string> values;
    // An untyped "<>" has an empty key, which gives "=text:v".
    for (const auto& [key, value] : result->values) values.push_back(key + "=" + describe(value));
    EXPECT_EQ(values, c.expectedValues);
}

INSTANTIATE_CASES(Links, URLMatcherTable, kMatchCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(URLMatcherNormalize, RewritesSlashesAndCutsQuery) {
    URLMatcher matcher;
    const std::pair<const char*, const char*> cases[] = {
        {"koz:////a//b///c/", "koz://a/b/c"},
        {"koz://main/", "koz://main"},
        {"koz://", "koz://"},
        {"koz://a?b=/c#d", "koz://a"},
        {"koz://a#frag?x", "koz://a"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(matcher.normalizeURL(URLConvertible(in)).urlStringValue(), out) << in;
    }
    // A text that is no URL at all is left as it is.
    EXPECT_EQ(matcher.normalizeURL(URLConvertible("")).urlStringValue(), "");
}

TEST(URLConvertibleQuery, ReadsPairsAsTheRoutesNeed) {
    // Each pair tests one rule. The later "a" wins, and "flag" has no "=" and is left out of the
    // map. "%20" is decoded, but "%FF" is not valid UTF-8 and stays as written. "1=2" shows that
    // the first "=" splits the pair. The name "%41" is not decoded, and "+" is not turned into a
    // space.
    URLConvertible url("koz://x?a=1&a=2&flag&b=x%20y&c=%FF&d=1=2&%41=z&e=a+b");
    auto parameters = url.queryParameters();
    const std::map<std::string, std::string> expected{
        {"a", "2"}, {"b", "x y"}, {"c", "%FF"}, {"d", "1=2"}, {"%41", "z"}, {"e", "a+b"}};
    EXPECT_EQ(parameters, expected);

    auto items = url.queryItems();
    ASSERT_TRUE(items);
    // The list keeps what the map drops: both "a" pairs and the bare "flag" make 8 entries against
    // 6 in the map. ASSERT guards the index used below.
    ASSERT_EQ(items->size(), 8u);
    EXPECT_EQ((*items)[2].name, "flag");
    EXPECT_FALSE((*items)[2].value);

    EXPECT_TRUE(URLConvertible("").queryParameters().empty());
    EXPECT_TRUE(URLConvertible("koz://x").queryParameters().empty());
    // Without a "?" there is no list at all, which is not the same as an empty one.
    EXPECT_FALSE(URLConvertible("koz://x").queryItems());
}

TEST(URLConvertibleQuery, TextThatNeedsEscapingStillParsesButMatchesAsWritten) {
    URLConvertible url("koz://search?q=도쿄 타워&x=50%#1");
    // Spaces, Hangul and a bare "%" are not allowed in a URL as written, so a value here means the
    // text was escaped before parsing. The original text is still what urlStringValue returns and
    // what the matcher reads.
    ASSERT_TRUE(url.urlValue());
    EXPECT_EQ(url.urlStringValue(), "koz://search?q=도쿄 타워&x=50%#1");
    auto parameters = url.queryParameters();
    EXPECT_EQ(parameters["q"], "도쿄 타워");
    // The escaping pass escaped "%" and "#" too, so they come back as written.
    EXPECT_EQ(parameters["x"], "50%#1");
    EXPECT_TRUE(URLMatcher().match(url, {"koz://search"}));
}

// Odd links never crash the matcher and never give a value that could leave
// its place in a path.
TEST(URLMatcherRobustness, OddInputsEndQuietly) {
    const std::vector<std::string> patterns{"koz://offers/<int:id>", "koz://rooms/<id>", "koz://files/<path:rest>",
                                            "koz://x/<uuid:u>/<float:f>", "koz://main"};
    std::vector<std::string> inputs{
        "",
        "/",
        ":",
        "://",
        "koz:",
        "koz:/",
        "koz:///////",
        "%",
        "%%%%",
        "koz://rooms/%",
        "koz://rooms/%zz",
        "koz://rooms/%C0%AF",
        "koz://rooms/%00",
        "koz://rooms/\x01\x02",
        std::string("koz://rooms/a\0b", 15),
        "koz://rooms/\xff\xfe",
        "koz://rooms/😀",
        "koz://rooms/<id>",
        "koz://files/%2e%2e/etc",
        "koz://offers/" + std::string(5000, '9'),
        "koz://rooms/" + std::string(100000, 'a'),
        "koz://" + std::string(20000, '/') + "main",
        std::string(50000, ':'),
        "koz://x/" + std::string(36, '-') + "/nan",
        "koz://x/00000000-0000-0000-0000-000000000000/inf",
        "koz://x/00000000-0000-0000-0000-000000000000/1e99",
    };
    // The seed is fixed and the engine's sequence is laid down by the C++ standard. With "%" in
    // place of a library distribution, whose results may differ between implementations, a failing
    // text comes up again on the next run.
    std::mt19937 random(17);
    // The last bytes before the space form one UTF-8 character but are drawn one at a time, so
    // broken sequences turn up too.
    const std::string alphabet = "koz:/?#%.<>aZ09-+&=\xEC\x84\x9C ";
    for (int i = 0; i < 300; ++i) {
        std::string text;
        // From 0 to 39 bytes, so the empty text can occur.
        int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j) text.push_back(alphabet[random() % alphabet.size()]);
        inputs.push_back(text);
        // The bare text rarely gets past the scheme. Behind a fixed prefix it lands where "<id>"
        // would take it, which puts the rules for values to work.
        inputs.push_back("koz://rooms/" + text);
    }
    for (const std::string& input : inputs) {
        auto result = matchURL(input, patterns);
        if (!result) continue;
        for (const auto& [key, value] : result->values) {
            const auto* text = std::get_if<std::string>(&value);
            // "rest" comes from the path placeholder and may hold slashes, as in "a/b/c".
            // Integers, floats and UUIDs are not text and have nothing to search.
            if (!text || key == "rest") continue;
            EXPECT_EQ(text->find_first_of("/?#"), std::string::npos) << input;
            EXPECT_EQ(text->find(".."), std::string::npos) << input;
        }
        // The results are dropped on purpose; what counts is that reading the query of such a link
        // returns at all.
        URLConvertible(input).queryParameters();
        URLConvertible(input).queryItems();
    }
    // The float converter refuses what no route could use.
    EXPECT_FALSE(matchURL("koz://x/00000000-0000-0000-0000-000000000000/1e99", patterns));
    // Eighteen nines stay below the 64-bit limit of about 9.22e18; five thousand do not, and the
    // link is refused rather than its number cut down.
    EXPECT_TRUE(matchURL("koz://offers/" + std::string(18, '9'), patterns));
    EXPECT_FALSE(matchURL("koz://offers/" + std::string(5000, '9'), patterns));
}

}  // namespace
