/*
 * Checks which texts parse as URLs and how their components read, then that a parsed URL can be
 * written out and read again without loss. The table drives the first check row by row. The second
 * passes each text through URLComponents and parses the result, comparing components rather than
 * texts because writing puts the host in lower case. A last test covers the port, the last path
 * segment and the HTTP check.
 */
#include "platform/foundation/url/URL.h"

#include "platform/foundation/url/URLComponents.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// A null scheme, host or query means the component must be absent, while a null path means the
// path is not compared.
struct URLCase {
    const char* name;
    const char* text;
    bool parses;
    const char* scheme = nullptr;
    const char* host = nullptr;
    const char* path = nullptr;
    const char* query = nullptr;
};

class URLParsing : public CaseTest<URLCase> {};

CASE_TEST(URLParsing, MatchesThePhoneParser) {
    const auto& c = GetParam();
    auto url = URL::fromString(c.text);
    ASSERT_EQ(url.has_value(), c.parses);
    if (!url) return;
    // The URL keeps its text as given even where host() lowercases: API.Kozuna.com stays here but
    // reads as api.kozuna.com below.
    EXPECT_EQ(url->absoluteString(), c.text);
    EXPECT_EQ(url->scheme().value_or("<none>"), c.scheme ? c.scheme : "<none>");
    EXPECT_EQ(url->host().value_or("<none>"), c.host ? c.host : "<none>");
    if (c.path) {
        EXPECT_EQ(url->path(), c.path);
    }
    EXPECT_EQ(url->query().value_or("<none>"), c.query ? c.query : "<none>");
}

// A colon in the first segment ends a scheme, so a:b:c/d has scheme a; in ./a:b it comes after a
// slash and stays part of the path. Square brackets pass in a query but not in a path, and port
// 99999 is above the 65535 limit.
const URLCase kURLCases[] = {
    {"empty", "", false},
    {"space", "https://a.com/x y", false},
    {"trailingSpace", "https://a.com/x ", false},
    {"hangul", "https://a.com/서울", false},
    {"brokenEscape", "https://a.com/%zz", false},
    {"truncatedEscape", "https://a.com/%4", false},
    {"bareWord", "offers", true, nullptr, nullptr, "offers"},
    {"full", "https://API.Kozuna.com:8443/v2/invite_friends?a=1&b=%20#top", true, "https", "api.kozuna.com",
     "/v2/invite_friends", "a=1&b=%20"},
    {"decodedPath", "http://h/a%20b", true, "http", "h", "/a b"},
    {"appScheme", "koz://offers/12", true, "koz", "offers", "/12"},
    {"ipv6", "http://[::1]:80/x", true, "http", "[::1]", "/x"},
    {"loopback", "http://127.0.0.1:1234", true, "http", "127.0.0.1", ""},
    {"badPort", "http://h:99999/", false},
    {"bracketInQuery", "koz://hotels?tags[]=pool", true, "koz", "hotels", "", "tags[]=pool"},
    {"bracketInPath", "http://h/a[1]", false},
    {"colonInFirstSegment", "a:b:c/d", true, "a"},
    {"doubleFragment", "http://h/#a#b", false},
    // What parses must write back to text that parses to the same parts.
    {"colonAlone", ":", false},
    {"colonFirstThenPath", ":/+v/t1", false},
    {"emptySchemeBeforeAuthority", "://h/x", false},
    {"twoColonsInAuthority", "//:v:", false},
    {"colonInHostBeforePort", "http://a:b:80/", false},
    {"colonAfterFirstSegment", "./a:b", true, nullptr, nullptr, "./a:b"},
    {"emptyPortKept", "http://h:/x", true, "http", "h", "/x"},
};

INSTANTIATE_CASES(Cases, URLParsing, kURLCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Each URL that parses, taken apart and put together again, gives a text
// that parses to the same components.
TEST(URL, EveryParsedURLWritesBackToTheSameComponents) {
    // The list includes parts that are present but empty, such as the host in ///x, the query
    // after /12? and the port in //u@h:, since writing could drop their marks.
    for (const char* text : {"https://u:p@API.h.com:8443/a/b;c?q=1&r#f", "//h", "///x", "//[::1]", "a", "./a:b",
                             "?q", "#f", "koz://offers/12?", "mailto:a@b.example", "x:/", "//u@h:", "//h:80"}) {
        SCOPED_TRACE(text);
        auto url = URL::fromString(text);
        ASSERT_TRUE(url);
        auto written = URLComponents(*url).string();
        ASSERT_TRUE(written);
        auto again = URL::fromString(*written);
        ASSERT_TRUE(again) << *written;
        EXPECT_EQ(again->scheme(), url->scheme());
        EXPECT_EQ(again->user(), url->user());
        EXPECT_EQ(again->password(), url->password());
        EXPECT_EQ(again->host(), url->host());
        EXPECT_EQ(again->port(), url->port());
        EXPECT_EQ(again->percentEncodedPath(), url->percentEncodedPath());
        EXPECT_EQ(again->query(), url->query());
        EXPECT_EQ(again->fragment(), url->fragment());
    }
}

TEST(URL, PortAndLastPathComponent) {
    auto url = URL::fromString("http://127.0.0.1:8080/v2/offers/12/");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->port(), 8080);
    // The trailing slash is ignored, so the last component is 12 and not empty.
    EXPECT_EQ(url->lastPathComponent(), "12");
    EXPECT_TRUE(url->isHTTP());
}

}  // namespace
