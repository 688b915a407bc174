/*
 * Checks which headers a manager puts on a request by sending one to a local server and reading
 * back what arrived. One table replays setHeader calls, another creates a manager under a given
 * time zone, and single tests cover the raw request head, the shared object and the two-argument
 * constructor. The bundle's version and the current time zone are process-wide, so each test sets
 * them before the call that depends on them.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/dates/TimeZone.h"
#include "tests/KOZNetworkManager/NetworkTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr const char* kToken = "KOZ-API-Auth-Token";
constexpr const char* kAppVersion = "KOZ-App-Version";
constexpr const char* kOffset = "KOZ-Timezone-Offset";

// What the server sees after a given sequence of setHeader calls.
struct HeaderCase {
    const char* name;
    // Calls run in list order on one manager. A token of nullopt asks for the header's removal,
    // not for an empty value.
    std::vector<std::pair<std::optional<std::string>, std::string>> setHeaderCalls;  // (token, app)
    bool bundleHasVersion;
    // nullopt here and in appVersion means the header must be missing from the request, which
    // differs from present but empty.
    std::optional<std::string> token;
    std::optional<std::string> appVersion;
};

const HeaderCase kHeaderCases[] = {
    {"NeverSet", {}, true, std::nullopt, std::nullopt},
    {"TokenSet", {{"tok-1", "traveler"}}, true, "tok-1", "ios/traveler;4.2.1;iPhone;12.1"},
    {"AbsentTokenRemovesEarlierOne", {{"tok-1", "traveler"}, {std::nullopt, "traveler"}}, true, std::nullopt,
     "ios/traveler;4.2.1;iPhone;12.1"},
    {"SecondAppNameReplacesVersion", {{"tok-1", "traveler"}, {"tok-2", "guide"}}, true, "tok-2",
     "ios/guide;4.2.1;iPhone;12.1"},
    {"NoBundleVersionLeavesAppVersionOut", {{"tok-1", "traveler"}}, false, "tok-1", std::nullopt},
};

class HeaderTest : public NetworkManagerTest, public WithCase<HeaderCase> {
protected:
    // The bundle outlives the test, so the version removed by one case is put back; later tests
    // that expect 4.2.1 would fail otherwise.
    void TearDown() override {
        Bundle::main().setInfo("CFBundleShortVersionString", "4.2.1");
        NetworkManagerTest::TearDown();
    }
};

CASE_TEST(HeaderTest, HeadersOnTheWire) {
    const HeaderCase& c = GetParam();
    if (!c.bundleHasVersion) Bundle::main().removeInfo("CFBundleShortVersionString");
    for (const auto& [token, app] : c.setHeaderCalls) manager_->setHeader(token, app);
    // Addresses are compared, so equal copies would not do: both accessors must return the same
    // object.
    EXPECT_EQ(&manager_->header(), &manager_->headers());

    KOZResult result = sendAndWait([&](KOZCompletionHandler h) { manager_->GET(server_->url("/h"), std::nullopt, h); });
    EXPECT_EQ(describe(result), "ok");
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header(kToken), c.token);
    EXPECT_EQ(requests[0].header(kAppVersion), c.appVersion);
    // setHeader never touches the time-zone header.
    EXPECT_EQ(requests[0].header(kOffset), "9");
}

INSTANTIATE_CASES(Calls, HeaderTest, kHeaderCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct ZoneCase {
    const char* name;
    std::optional<std::string> abbreviation;
    std::optional<std::string> header;
};

// "GMT+9" gives "9" and "GMT-3" gives "-3": the plus goes, the minus stays. The rest must be a
// whole number, so "GMT+5:30" gives no header rather than a rounded one.
const ZoneCase kZoneCases[] = {
    {"GmtPlus9", "GMT+9", "9"},
    {"GmtMinus3", "GMT-3", "-3"},
    {"LeadingZeroDropped", "GMT+09", "9"},
    {"HalfHour", "GMT+5:30", std::nullopt},
    {"PlainGmt", "GMT", std::nullopt},
    {"NamedZone", "EST", std::nullopt},
    {"SignOnly", "GMT+", std::nullopt},
    {"TooShort", "AB", std::nullopt},
    {"Empty", "", std::nullopt},
    {"NoAbbreviation", std::nullopt, std::nullopt},
};

class TimeZoneHeaderTest : public NetworkManagerTest, public WithCase<ZoneCase> {};

CASE_TEST(TimeZoneHeaderTest, OffsetTakenAtCreation) {
    const ZoneCase& c = GetParam();
    // The numeric offset is 0 in each case, so a "9" can only come from the abbreviation's text.
    TimeZone::setCurrent(TimeZone::fixed("Test/Zone", 0, c.abbreviation));
    auto manager = std::make_shared<KOZNetworkManager>();
    // Only creation reads the zone: a later change is not seen.
    TimeZone::setCurrent(TimeZone::fixed("Test/Other", 3600, "GMT+1"));

    KOZResult result = sendAndWait([&](KOZCompletionHandler h) { manager->GET(server_->url("/z"), std::nullopt, h); });
    EXPECT_EQ(describe(result), "ok");
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header(kOffset), c.header);
    // No setHeader call was made, so the offset is the only possible entry; without a usable
    // offset there is no entry at all, not an empty one.
    EXPECT_EQ(manager->headers().size(), c.header ? 1u : 0u);
}

INSTANTIATE_CASES(Abbreviations, TimeZoneHeaderTest, kZoneCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, EmptyTokenGoesOutAsAnEmptyField) {
    // The raw bytes are needed to tell a field with nothing after its colon from a field that was
    // left out.
    RawRequestCapture capture;
    manager_->setHeader(std::string(), "traveler");
    KOZResult result = sendAndWait([&](KOZCompletionHandler h) { manager_->GET(capture.url("/e"), std::nullopt, h); });
    EXPECT_EQ(describe(result), "ok");
    const std::string head = capture.head();
    EXPECT_NE(head.find("\r\nKOZ-API-Auth-Token:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nKOZ-App-Version: ios/traveler;4.2.1;iPhone;12.1\r\n"), std::string::npos) << head;
}

TEST_F(NetworkManagerTest, SharedIsOneObject) {
    EXPECT_EQ(KOZNetworkManager::shared().get(), KOZNetworkManager::shared().get());
    // Two null pointers would also compare equal above, so null is ruled out separately.
    EXPECT_NE(KOZNetworkManager::shared(), nullptr);
}

TEST_F(NetworkManagerTest, TokenAndAppConstructorSetsBothHeaders) {
    KOZNetworkManager manager(std::string("t"), "traveler");
    EXPECT_EQ(manager.headers().at(kToken), "t");
    EXPECT_EQ(manager.headers().at(kAppVersion), "ios/traveler;4.2.1;iPhone;12.1");
    EXPECT_EQ(manager.headers().at(kOffset), "9");
}

}  // namespace
