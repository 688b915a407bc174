/*
 * Feeds Set-Cookie lines into the shared cookie store and checks which cookies it keeps, which it
 * returns for an address and when they go. respond() parses the lines and stores the result
 * against the same URL, so the domain and path rules apply as for an answer from that host. The
 * store is shared by the whole program and is therefore emptied around each test. Expiry follows a
 * manual clock, which a test moves with the run loop's advance().
 */
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/HTTPCookie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

URL address(const std::string& text) { return *URL::fromString(text); }

// Keeps the order of the cookies, so comparing these lists checks order as well as content.
std::vector<std::string> names(const std::vector<HTTPCookie>& cookies) {
    std::vector<std::string> out;
    for (const auto& cookie : cookies) out.push_back(cookie.name() + "=" + cookie.value());
    return out;
}

class CookieJarTest : public ::testing::Test {
protected:
    void SetUp() override { HTTPCookieStorage::shared().removeAllCookies(); }
    void TearDown() override { HTTPCookieStorage::shared().removeAllCookies(); }
    void respond(const std::string& url, std::initializer_list<const char*> lines) {
        HTTPHeaders headers;
        // One header for each line: an Expires date contains a comma, so joined lines could not be
        // split reliably.
        for (const char* line : lines) headers.add("Set-Cookie", line);
        HTTPCookieStorage::shared().setCookies(HTTPCookie::cookies(headers, address(url)), address(url));
    }
    ScopedManualClock clock{1'800'000'000.0};
};

TEST_F(CookieJarTest, ResponsesSetWhatTheirHostMay) {
    // shop.web.example may set cookies for itself and for its parent web.example. Its name also
    // ends in the text "b.example", but not at a dot, so suffix is refused just as the unrelated
    // evil.example is. A line without = and one with an empty name give no cookie.
    respond("https://shop.web.example/instants/pay/step", {
                                                              "host=1",
                                                              "wide=2; Domain=.web.example; Path=/",
                                                              "other=3; Domain=evil.example",
                                                              "suffix=4; Domain=b.example",
                                                              "secure=5; Secure; HttpOnly; Path=/instants",
                                                              "broken",
                                                              "=noname",
                                                          });
    const auto all = HTTPCookieStorage::shared().cookies();
    EXPECT_EQ(names(all), (std::vector<std::string>{"host=1", "wide=2", "secure=5"}));
    EXPECT_TRUE(all[0].isHostOnly());
    EXPECT_EQ(all[0].path(), "/instants/pay");  // the address's directory
    EXPECT_TRUE(all[2].isSecure() && all[2].isHTTPOnly());

    struct Case {
        const char* url;
        std::vector<std::string> sent;
    };
    // Expected cookies run from the longest path to the shortest: /instants/pay, /instants, /. The
    // secure cookie names no Domain, so like host it stays on shop.web.example. notweb.example
    // ends in the text "web.example", but not at a dot, and gets nothing.
    const Case cases[] = {
        {"https://shop.web.example/instants/pay/step/2", {"host=1", "secure=5", "wide=2"}},
        {"https://shop.web.example/instants/payment", {"secure=5", "wide=2"}},  // "/instants/pay" is no prefix of it
        {"http://shop.web.example/instants/pay/x", {"host=1", "wide=2"}},       // secure ones over https only
        {"https://web.example/instants/pay/x", {"wide=2"}},                     // host-only stays on its host
        {"https://m.shop.web.example/", {"wide=2"}},
        {"https://notweb.example/", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(names(HTTPCookieStorage::shared().cookies(address(c.url))), c.sent);
    }
}

TEST_F(CookieJarTest, ACookieReplacesItsTwinAndExpires) {
    respond("https://web.example/", {"a=1; Max-Age=60", "b=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT"});
    respond("https://web.example/", {"a=2; Max-Age=60"});
    // The new a removes the old one and goes to the end, so b is now first; the next check relies
    // on that when it reads b's date at index 0.
    EXPECT_EQ(names(HTTPCookieStorage::shared().cookies()), (std::vector<std::string>{"b=1", "a=2"}));
    ASSERT_TRUE(HTTPCookieStorage::shared().cookies()[0].expiresDate());
    // One second past the 60 that a was given, while b's date is still ahead.
    RunLoop::main().advance(61);
    EXPECT_EQ(names(HTTPCookieStorage::shared().cookies(address("https://web.example/"))), (std::vector<std::string>{"b=1"}));
    respond("https://web.example/", {"b=gone; Max-Age=0"});
    EXPECT_TRUE(HTTPCookieStorage::shared().cookies().empty());
}

TEST_F(CookieJarTest, PropertiesNeedANameValueAndDomain) {
    // These three fail, in turn, for a missing Domain, a space in the name, and a Value that is a
    // number instead of text.
    EXPECT_FALSE(HTTPCookie::make({{"Name", Variant("a")}, {"Value", Variant("1")}}));
    EXPECT_FALSE(HTTPCookie::make({{"Name", Variant("a b")}, {"Value", Variant("1")}, {"Domain", Variant("x.example")}}));
    EXPECT_FALSE(HTTPCookie::make({{"Name", Variant("a")}, {"Value", Variant(1)}, {"Domain", Variant("x.example")}}));
    auto cookie = HTTPCookie::make({{"Name", Variant("a")},
                                    {"Value", Variant("1")},
                                    {"Domain", Variant(".X.example")},
                                    {"Secure", Variant("TRUE")}});
    ASSERT_TRUE(cookie);
    // The domain loses its leading dot and its capitals. A missing Path becomes "/", the text
    // "TRUE" counts as secure, and a cookie without an expiry lasts for the session.
    EXPECT_EQ(cookie->domain(), "x.example");
    EXPECT_EQ(cookie->path(), "/");
    EXPECT_TRUE(cookie->isSecure());
    EXPECT_TRUE(cookie->isSessionOnly());
    // Set directly, a cookie is kept whatever its domain; through a response it needs the host's.
    HTTPCookieStorage::shared().setCookies({*cookie}, address("https://y.example/"));
    EXPECT_TRUE(HTTPCookieStorage::shared().cookies().empty());
    HTTPCookieStorage::shared().setCookie(*cookie);
    EXPECT_EQ(HTTPCookieStorage::shared().cookies().size(), 1u);
    HTTPCookieStorage::shared().deleteCookie(*cookie);
    EXPECT_TRUE(HTTPCookieStorage::shared().cookies().empty());
}

}  // namespace
