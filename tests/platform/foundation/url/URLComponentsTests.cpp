/*
 * Checks taking a URL apart into components and query items, and building one from separate
 * pieces. Table rows parse a text, pass the URL to URLComponents and compare its items as one
 * printed line. The other tests mostly use the setters and compare the written string, in places
 * parsing it again to see that the pieces survive. Two distinctions run through the cases: decoded
 * against percent-encoded forms, and an absent query against an empty one.
 */
#include "platform/foundation/url/URLComponents.h"

#include "platform/foundation/url/URL.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Items as "[name=value]" or "[name]" for a value-less item; "<none>" when
// there is no query at all.
std::string describe(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) return "<none>";
    std::string out;
    for (const auto& item : *items) out += "[" + item.name + (item.value ? "=" + *item.value : "") + "]";
    return out;
}

struct QueryCase {
    const char* name;
    const char* url;
    const char* expected;
};

class QueryItemsReading : public CaseTest<QueryCase> {};

CASE_TEST(QueryItemsReading, SplitsAndDecodesOnce) {
    const auto& c = GetParam();
    auto url = URL::fromString(c.url);
    ASSERT_TRUE(url);
    EXPECT_EQ(describe(URLComponents(*url, false).queryItems()), c.expected);
}

// Splitting has to come before decoding, or the encoded = and & in %3D=%26 would act as
// separators. Decoding runs once: 50%2525 becomes 50%25, and a second pass would shorten it to
// 50%.
const QueryCase kQueryCases[] = {
    {"repeatedNameKeepsOrder", "koz://x?city=osaka&city=kyoto&flag", "[city=osaka][city=kyoto][flag]"},
    {"valueLessItem", "koz://x?a=1&a", "[a=1][a]"},
    {"emptyValueIsNotNoValue", "koz://x?a=&b", "[a=][b]"},
    {"plusStaysPlus", "koz://x?q=a+b", "[q=a+b]"},
    {"escapeDecodedOnce", "koz://x?note=50%25", "[note=50%]"},
    {"doubleEscapeDecodedOnce", "koz://x?note=50%2525", "[note=50%25]"},
    {"hangul", "koz://x?city=%EC%84%9C%EC%9A%B8", "[city=서울]"},
    {"encodedSeparatorsInside", "koz://x?%3D=%26", "[==&]"},
    {"onlyFirstEqualsSplits", "koz://x?a=b=c", "[a=b=c]"},
    {"emptyPairs", "koz://x?a&&b", "[a][][b]"},
    {"fragmentIsNotQuery", "https://h/p?x=1#y=2", "[x=1]"},
    {"emptyQueryIsEmptyList", "koz://x?", ""},
    {"noQuery", "koz://x", "<none>"},
    {"relativeWithQuery", "offers?page=2", "[page=2]"},
};

INSTANTIATE_CASES(Cases, QueryItemsReading, kQueryCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(URLComponents, ReadsEachComponentDecodedAndAsWritten) {
    auto parts = URLComponents::fromString("https://user:pw@API.kozuna.com:8443/v2/%EA%B2%80%EC%83%89%20x?q=%20a#top%20");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme(), "https");
    EXPECT_EQ(parts->user(), "user");
    EXPECT_EQ(parts->password(), "pw");
    EXPECT_EQ(parts->host(), "api.kozuna.com");
    EXPECT_EQ(parts->port(), 8443);
    EXPECT_EQ(parts->path(), "/v2/검색 x");
    EXPECT_EQ(parts->percentEncodedPath(), "/v2/%EA%B2%80%EC%83%89%20x");
    EXPECT_EQ(parts->query(), "q= a");
    EXPECT_EQ(parts->percentEncodedQuery(), "q=%20a");
    EXPECT_EQ(parts->fragment(), "top ");
    // The written text equals the input except for the host, which comes back in lower case; path,
    // query and fragment keep their escapes.
    EXPECT_EQ(parts->string(), "https://user:pw@api.kozuna.com:8443/v2/%EA%B2%80%EC%83%89%20x?q=%20a#top%20");
}

TEST(URLComponents, RefusesTextsThatAreNotURLs) {
    EXPECT_FALSE(URLComponents::fromString(""));
    EXPECT_FALSE(URLComponents::fromString("https://h/a b"));
    EXPECT_FALSE(URLComponents::fromString("https://h/%zz"));
}

TEST(URLComponents, BuildsAQueryWithThePlatformsEncoding) {
    URLComponents parts;
    ASSERT_TRUE(parts.setScheme("https"));
    parts.setHost("api.kozuna.com");
    parts.setPath("/v2/search");
    // The value-less flag is written without =, the empty value as empty=. The name a=b needs its
    // = escaped, since a reader splits at the first one and would otherwise see the name a.
    const std::vector<URLQueryItem> items = {
        {"q", "서울 & 부산"},
        {"page", "1"},
        {"flag", std::nullopt},
        {"empty", ""},
        {"kept", "a+b/c?d:e@f"},
        {"a=b", "x=y#z%"},
    };
    parts.setQueryItems(items);
    EXPECT_EQ(parts.string(),
              "https://api.kozuna.com/v2/search"
              "?q=%EC%84%9C%EC%9A%B8%20%26%20%EB%B6%80%EC%82%B0&page=1&flag&empty="
              "&kept=a+b/c?d:e@f&a%3Db=x%3Dy%23z%25");

    // The built URL parses and reads back the same items.
    auto url = parts.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(URLComponents(*url).queryItems(), items);
}

TEST(URLComponents, QueryItemsReplaceOnlyTheQuery) {
    auto parts = URLComponents::fromString("koz://offers/12?old=1#frag");
    ASSERT_TRUE(parts);
    parts->setQueryItems(std::vector<URLQueryItem>{{"city", "osaka"}});
    EXPECT_EQ(parts->string(), "koz://offers/12?city=osaka#frag");
    // An empty list leaves a bare ?, whereas nullopt below removes the mark too; the path and
    // #frag stay through both.
    parts->setQueryItems(std::vector<URLQueryItem>{});
    EXPECT_EQ(parts->string(), "koz://offers/12?#frag");
    EXPECT_EQ(describe(parts->queryItems()), "");
    parts->setQueryItems(std::nullopt);
    EXPECT_EQ(parts->string(), "koz://offers/12#frag");
}

TEST(URLComponents, PlainSettersEncodeWhatTheComponentCannotHold) {
    URLComponents parts;
    parts.setScheme("koz");
    parts.setHost("x");
    parts.setPath("/검색 결과");
    // The plain query setter leaves = and & as separators, so this text reads back as two items
    // and only the space becomes %20.
    parts.setQuery("a=1&b=2 3");
    parts.setFragment("섹션 1");
    EXPECT_EQ(parts.percentEncodedPath(), "/%EA%B2%80%EC%83%89%20%EA%B2%B0%EA%B3%BC");
    EXPECT_EQ(parts.percentEncodedQuery(), "a=1&b=2%203");
    EXPECT_EQ(describe(parts.queryItems()), "[a=1][b=2 3]");
    EXPECT_EQ(parts.string(), "koz://x/%EA%B2%80%EC%83%89%20%EA%B2%B0%EA%B3%BC?a=1&b=2%203#%EC%84%B9%EC%85%98%201");
}

TEST(URLComponents, AHostKeepsOnlyABracketedAddressUnencoded) {
    struct Row {
        const char* name;
        const char* host;
        const char* encoded;
    };
    // A raw a:b would read as host a followed by a port, so the colon becomes %3A. Brackets stay
    // only round a valid IPv6 address: [::1] passes unchanged, but g is no hex digit, so the
    // brackets and colons of [g::1] are encoded.
    for (const Row& row : {Row{"colon", "a:b", "a%3Ab"}, Row{"brackets", "[x]y", "%5Bx%5Dy"},
                           Row{"openBracket", "[::1", "%5B%3A%3A1"}, Row{"address", "[::1]", "[::1]"},
                           Row{"notAnAddress", "[g::1]", "%5Bg%3A%3A1%5D"}, Row{"space", "a b", "a%20b"}}) {
        SCOPED_TRACE(row.name);
        URLComponents parts;
        parts.setScheme("http");
        parts.setHost(row.host);
        parts.setPath("/p");
        EXPECT_EQ(parts.percentEncodedHost(), row.encoded);
        auto url = parts.url();
        ASSERT_TRUE(url) << parts.string().value_or("<none>");
        EXPECT_EQ(URLComponents(*url).host(), row.host);
        EXPECT_EQ(url->port(), std::nullopt);
        EXPECT_EQ(url->path(), "/p");
    }
}

TEST(URLComponents, RefusesPiecesThatCannotFormAURL) {
    URLComponents parts;
    // A scheme must begin with a letter, ports end at 65535, and an escape needs two hex digits
    // after the %. The refused query setters must also leave the query unset, as the last check
    // here shows.
    EXPECT_FALSE(parts.setScheme("1http"));
    EXPECT_FALSE(parts.setPort(70000));
    EXPECT_FALSE(parts.setPercentEncodedQuery("a b"));
    EXPECT_FALSE(parts.setPercentEncodedQuery("a=%2"));
    EXPECT_FALSE(parts.setPercentEncodedPath("/a%zz"));
    EXPECT_EQ(parts.percentEncodedQuery(), std::nullopt);

    parts.setHost("h");
    // The setter accepts this path by itself; the conflict appears on writing, because after a
    // host a path must be empty or start with /. Joined directly, h and relative would merge into
    // the host hrelative.
    ASSERT_TRUE(parts.setPercentEncodedPath("relative"));
    EXPECT_EQ(parts.string(), std::nullopt);
    EXPECT_EQ(parts.url(), std::nullopt);

    URLComponents noHost;
    // Without a host, the leading // would make a parser take looks as the host, so no string is
    // produced.
    ASSERT_TRUE(noHost.setPercentEncodedPath("//looks/like/a/host"));
    EXPECT_EQ(noHost.string(), std::nullopt);
}

}  // namespace
