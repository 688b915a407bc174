/*
 * Checks the global settings functions: host overrides, base addresses, the invitation flag, the
 * logged room, screen classes and marketplace hosts. The host getters consult the stored override
 * on each call, while the base addresses built from them keep the text of their first read. Tests
 * that store overrides therefore read the built-in or first values before they store anything, and
 * that order must stay.
 */
#include "traveler/config/settings/KOZGlobals.h"

#include "tests/support/CaseTable.h"
#include "tests/support/SignInFixture.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_globals_tests {

namespace {

using namespace signin_fixture;

// ---- Host overrides -----------------------------------------------------------

struct HostCase {
    const char* name;
    const char* stored;
    const char* expected;  // nullptr: the built-in host
};

const HostCase kHostCases[] = {
    {"Empty", "", nullptr},
    {"HostName", "dev-api.example.com", "dev-api.example.com"},
    {"HostWithPort", "10.0.0.2:8443", "10.0.0.2:8443"},
    {"SingleLabel", "localhost", "localhost"},
    {"BracketedIPv6WithPort", "[::1]:8443", "[::1]:8443"},
    {"SchemeRefused", "http://evil.example", nullptr},
    {"PathRefused", "evil.example/steal", nullptr},
    {"QueryRefused", "evil.example?x=1", nullptr},
    {"FragmentRefused", "evil.example#x", nullptr},
    {"UserInfoRefused", "me@evil.example", nullptr},
    {"SpaceRefused", "evil .example", nullptr},
    {"PortZeroRefused", "evil.example:0", nullptr},
    {"PortTooLargeRefused", "evil.example:65536", nullptr},
    {"EmptyPortRefused", "evil.example:", nullptr},
    {"EmptyLabelRefused", "a..example", nullptr},
    {"HyphenEdgeRefused", "-a.example", nullptr},
    {"UnclosedBracketRefused", "[::1:80", nullptr},
};

// Combines the settings fixture with the table, so each stored text is tried against all three
// host getters in one case.
class HostOverrideTest : public GlobalsTest, public WithCase<HostCase> {};

CASE_TEST(HostOverrideTest, OnlyAHostWithOptionalPortIsTaken) {
    const HostCase& c = GetParam();
    struct Getter {
        KOZKeys key;
        std::string (*read)();
    };
    // Pairs a key with the function that reads it; a mismatched pair would store one override and
    // read another.
    const Getter getters[] = {{KOZKeys::debugHost, getAPIUrlHost},
                              {KOZKeys::debugWebHost, getWEBUrlHost},
                              {KOZKeys::debugFlightHost, getFlightUrlHost}};
    for (const Getter& getter : getters) {
        // Read before the override is stored, since a refused override must give exactly this
        // value back.
        const std::string builtIn = getter.read();
        KOZUserDefault::setValue(getter.key, std::string(c.stored));
        // Created after the value is stored, so the lines it holds come from the read and what
        // follows. The port rows fix the range: 0 and 65536 are refused, 8443 is taken.
        ScopedKOZLogCapture log;
        EXPECT_EQ(getter.read(), c.expected ? std::string(c.expected) : builtIn) << getter.key.stringValue();
        // A refused override says so; an accepted or empty one is silent.
        EXPECT_EQ(log.lines().empty(), c.expected != nullptr || std::string(c.stored).empty())
            << getter.key.stringValue();
        // Removes the override again, so the next getter does not start with this one still
        // stored.
        KOZUserDefault::removeValue(getter.key);
    }
}

INSTANTIATE_CASES(Stored, HostOverrideTest, kHostCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalsTest, BaseTextsAreComposedAtFirstReadAndThenFrozen) {
    // Has to come before the overrides below: the same texts are compared again afterwards, and
    // equality then proves that they did not follow the change.
    const FirstReadBases& first = firstReadBases();
    const std::string api = "https://" + apiServer().host();
    EXPECT_EQ(first.apiDomain, api + "/v2");
    EXPECT_EQ(first.mainDomain, api + "/v2");
    EXPECT_EQ(first.apiPure, api);
    std::string web = "https://";
    web += kTestWebHost;
    EXPECT_EQ(first.webDomain, web);
    EXPECT_EQ(first.priceGuarantee, web + "/best_price");

    KOZUserDefault::setValue(KOZKeys::debugHost, std::string("later.example"));
    KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("later-web.example"));
    // The getters follow the new override at once, while the composed texts below still carry the
    // earlier host.
    EXPECT_EQ(getAPIUrlHost(), "later.example");
    EXPECT_EQ(getWEBUrlHost(), "later-web.example");
    EXPECT_EQ(MAIN_DOMAIN(), first.mainDomain);
    EXPECT_EQ(API_DOMAIN_STRING(), first.apiDomain);
    EXPECT_EQ(API_DOMAIN_PURE_STRING(), first.apiPure);
    EXPECT_EQ(WEB_DOMAIN_STRING(), first.webDomain);
    EXPECT_EQ(Constants::Url::priceGuarantee(), first.priceGuarantee);
}

// A missing code and a stored but empty one both count as no invitation, so testing for the key's
// presence alone would not be enough.
TEST_F(GlobalsTest, PendingInvitationCodeMustBeNonEmpty) {
    EXPECT_FALSE(isStatusInviteFriend());
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string(""));
    EXPECT_FALSE(isStatusInviteFriend());
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string("CODE"));
    EXPECT_TRUE(isStatusInviteFriend());
}

TEST_F(GlobalsTest, RoomOnScreenIsLogged) {
    ScopedKOZLogCapture log;
    setCurrentShowingRoomID("r1");
    setCurrentShowingRoomID(std::nullopt);
    // Each call writes one line, also when the room is cleared. The indexing below relies on both
    // lines being there, hence the ASSERT.
    ASSERT_EQ(log.lines().size(), 2u);
    // Searches within the line instead of comparing it whole, so other text around the message
    // does not matter.
    EXPECT_NE(log.lines()[0].find("============ currentShowingRoomID : r1"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("============ currentShowingRoomID : -"), std::string::npos);
}

TEST(DeviceVersionTest, ScreenSizeClasses) {
    // The width separates the two largest classes: 415 gives 6.5 and 414 gives 6.0 at the same
    // height. At a width of 320 the height decides, 568 giving 5.0 and 480 giving 4.0.
    EXPECT_EQ(deviceVersion(415, 896), 6.5);
    EXPECT_EQ(deviceVersion(414, 896), 6.0);
    EXPECT_EQ(deviceVersion(375, 812), 6.0);
    EXPECT_EQ(deviceVersion(320, 568), 5.0);
    EXPECT_EQ(deviceVersion(320, 480), 4.0);
    EXPECT_EQ(deviceVersion(), 6.0);  // this stand-in's screen is 375 wide
}

TEST(MarketplaceTest, HostsBelongByWholeLabels) {
    // The table below is written for this one domain, so with another domain configured the test
    // stops here instead of reporting misleading rows.
    ASSERT_EQ(marketplaceDomain(), "kozuna.com");  // KOZ_MARKETPLACE_DOMAIN is not set for the tests
    const std::pair<const char*, bool> hosts[] = {
        {"kozuna.com", true},          {"www.kozuna.com", true},         {"FLIGHT.Kozuna.COM", true},
        {"a.b.kozuna.com", true},      {"evilkozuna.com", false},        {"kozuna.com.evil.example", false},
        {"kozuna.co", false},          {"", false},
    };
    // Letter case is ignored and any depth of subdomain belongs, but a name that merely ends in
    // the same letters, without a dot before them, does not.
    for (const auto& [host, belongs] : hosts) EXPECT_EQ(isMarketplaceHost(host), belongs) << host;
    EXPECT_EQ(flightEngineSessionID(), builtInFlightEngineSessionID());
}

}  // namespace

}  // namespace koz_globals_tests
