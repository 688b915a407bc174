/*
 * Checks the program-wide settings and state: host overrides, base addresses, tab badges, sign-in
 * state and the reward for an invitation. The fixture starts each test with a temporary home, a
 * reset test server and nobody signed in. Tests then store values or a user, prepare server
 * replies, call a global function and read the result from flags, posted notifications, stored
 * values, log lines or toasts. Server answers come in through the main loop, so those tests run it
 * until the expected posts or requests are there. The badge flags are not reset by the fixture, so
 * a test that reads them sets them first.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ApiTestEnvironment.h"
#include "traveler/auth/KOZApiClient.h"
#include "traveler/config/KOZLog.h"
#include "traveler/config/NotificationName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Dummy outside-service ids, in place before anything reads them.
const bool kDummyKeys = [] {
    // The social link tests compare provider_app_id with these two ids, so their user records must
    // change along with them.
    setenv("KOZ_FACEBOOK_APP_ID", "123456789012345", 1);
    setenv("KOZ_NAVER_CONSUMER_KEY", "NaverClientId0000000", 1);
    return true;
}();

// Answers null for a text that is not JSON, so a mistyped record shows up as a missing model.
template <class T>
std::shared_ptr<T> model(const char* text) {
    auto json = JSON::parse(text);
    return json ? makeModel<T>(*json) : nullptr;
}

// Every "UpdateBadge" posted during its life, as "badge/index" texts.
class BadgeRecorder {
public:
    BadgeRecorder() {
        token_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::updateBadge, [this](const Notification& note) {
                const Variant::Map& info = note.userInfo;
                auto badge = info.find("badge");
                auto index = info.find("index");
                // A missing or non-boolean badge reads as "off". A missing index gives "?" and one
                // that is not a number gives -99, so a malformed post cannot pass for a real tab.
                posts.push_back(std::string(badge != info.end() && badge->second.optBool().value_or(false) ? "on" : "off") +
                                "/" + (index != info.end() ? std::to_string(index->second.optInt().value_or(-99)) : "?"));
            });
    }
    // The observer holds this object's address, so it must be gone before the object is.
    ~BadgeRecorder() { NotificationCenter::defaultCenter().removeObserver(token_); }
    // A copy would share the token and remove the observer that still fills the first object's
    // posts.
    BadgeRecorder(const BadgeRecorder&) = delete;
    BadgeRecorder& operator=(const BadgeRecorder&) = delete;
    std::vector<std::string> posts;

private:
    NotificationToken token_;
};

class GlobalsTest : public ::testing::Test {
protected:
    // User, client and server state outlive a test, so each one begins by clearing them.
    void SetUp() override {
        ASSERT_TRUE(kDummyKeys);
        apiServer().reset();
        loginUser() = nullptr;
        setApiClient(nullptr);
    }
    void TearDown() override { loginUser() = nullptr; }

    // Being signed in takes both a stored token and a user. The default id 7 is the one the room
    // records below name as the user's own.
    void signIn(const char* userJSON = R"({"id":7})") {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        loginUser() = model<KOZUser>(userJSON);
    }

    // As a member it exists before SetUp runs and lasts until after TearDown, so values stored in
    // either fall within its life.
    ScopedTempHome home_;
};

// ---- Host overrides -----------------------------------------------------------

struct HostCase {
    const char* name;
    const char* stored;
    const char* expected;  // nullptr: the built-in host
};
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

// A value is taken whole or not at all: "evil.example/steal" falls back to the built-in host and
// is not cut down to its host part. Ports run from 1 to 65535, so 0 and 65536 are both refused,
// and a colon with nothing after it is refused too.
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

class HostOverrideTest : public GlobalsTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostOverrideTest, OnlyAHostWithOptionalPortIsTaken) {
    const HostCase& c = GetParam();
    struct Getter {
        KOZKeys key;
        std::string (*read)();
    };
    const Getter getters[] = {{KOZKeys::debugHost, getAPIUrlHost},
                              {KOZKeys::debugWebHost, getWEBUrlHost},
                              {KOZKeys::debugFlightHost, getFlightUrlHost}};
    for (const Getter& getter : getters) {
        // Read while no override is stored, this is what a refused or empty value must fall back
        // to.
        const std::string builtIn = getter.read();
        KOZUserDefault::setValue(getter.key, std::string(c.stored));
        ScopedKOZLogCapture log;
        EXPECT_EQ(getter.read(), c.expected ? std::string(c.expected) : builtIn) << getter.key.stringValue();
        // A refused override says so; an accepted or empty one is silent.
        EXPECT_EQ(log.lines().empty(), c.expected != nullptr || std::string(c.stored).empty())
            << getter.key.stringValue();
        // Removing the override lets the getter answer the built-in host again for whatever reads
        // it next.
        KOZUserDefault::removeValue(getter.key);
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, HostOverrideTest, ::testing::ValuesIn(kHostCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalsTest, BaseTextsAreComposedAtFirstReadAndThenFrozen) {
    // The composed texts keep their first value for the life of the process, so they are compared
    // with the values from that first read, not with what the current settings would give.
    const FirstReadBases& first = firstReadBases();
    const std::string api = "https://" + apiServer().host();
    EXPECT_EQ(first.apiDomain, api + "/v2");
    EXPECT_EQ(first.mainDomain, api + "/v2");
    EXPECT_EQ(first.apiPure, api);
    EXPECT_EQ(first.webDomain, std::string("https://") + kTestWebHost);
    EXPECT_EQ(first.priceGuarantee, std::string("https://") + kTestWebHost + "/best_price");

    KOZUserDefault::setValue(KOZKeys::debugHost, std::string("later.example"));
    KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("later-web.example"));
    // The host getters look at the stored override on each call and follow it at once, while the
    // composed texts below stay as they were.
    EXPECT_EQ(getAPIUrlHost(), "later.example");
    EXPECT_EQ(getWEBUrlHost(), "later-web.example");
    EXPECT_EQ(MAIN_DOMAIN(), first.mainDomain);
    EXPECT_EQ(API_DOMAIN_STRING(), first.apiDomain);
    EXPECT_EQ(API_DOMAIN_PURE_STRING(), first.apiPure);
    EXPECT_EQ(WEB_DOMAIN_STRING(), first.webDomain);
    EXPECT_EQ(Constants::Url::priceGuarantee(), first.priceGuarantee);
}

// ---- Badges -----------------------------------------------------------------

TEST_F(GlobalsTest, EveryAssignmentPostsTheBadge) {
    BadgeRecorder badges;
    setNewMessage(false);
    setNewMessage(false);
    setNewNotification(true);
    // The repeated false is posted again: posting follows the assignment, not a change of value.
    // Messages go to tab 2 and notifications to tab 4.
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"off/2", "off/2", "on/4"}));
    EXPECT_TRUE(newNotification());
    // The flag would otherwise stay on for the tests that follow.
    setNewNotification(false);
}

TEST_F(GlobalsTest, SignedOutTurnsBothOffWithoutAsking) {
    BadgeRecorder badges;
    updateTabBarIconForNotification();
    // Both tabs are told although no flag was on before, and without a user there is nothing to
    // ask the server.
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"off/2", "off/4"}));
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(GlobalsTest, GivenStatePostsForThatTabAndKeepsTheFlags) {
    signIn();
    // Set before the recorder exists, so that its own post is not among those compared.
    setNewMessage(false);
    BadgeRecorder badges;
    updateTabBarIconForNotification(TabBarMenu::ask, true);
    updateTabBarIconForNotification(TabBarMenu::all, false);
    EXPECT_EQ(badges.posts, (std::vector<std::string>{"on/2", "off/-1"}));
    // The post for the ask tab said "on", yet the flag behind it is still false: a given state
    // changes the badge shown and not what is remembered.
    EXPECT_FALSE(newMessage());
    EXPECT_TRUE(apiServer().requests().empty());
}

struct RecheckCase {
    const char* name;
    int roomsStatus;
    const char* roomsData;
    int noticeStatus;
    const char* noticeData;
    bool newMessage;
    bool newNotification;
};
void PrintTo(const RecheckCase& c, std::ostream* os) { *os << c.name; }

// Only the unread mark of the signed-in member counts. In the first case member 7 has one, so the
// message flag goes on; in the second only member 3 has one, so it stays off. A room without
// members is passed over, and a failed answer counts as nothing new.
const RecheckCase kRecheckCases[] = {
    {"OwnUnreadMemberAndNewNotice", 200,
     R"({"rooms":[{"members":[{"user":{"id":3},"has_new_message":true},{"user":{"id":7},"has_new_message":true}]}]})",
     200, R"({"new_exists":true})", true, true},
    {"OnlyTheGuideHasUnread", 200,
     R"({"rooms":[{},{"members":[{"user":{"id":3},"has_new_message":true},{"user":{"id":7}}]}]})", 200,
     R"({"new_exists":false})", false, false},
    {"RoomsWithoutMembersAreSkipped", 200, R"({"rooms":[{"id":"r"}]})", 200, "{}", false, false},
    {"FailuresTurnTheFlagsOff", 500, "{}", 503, "{}", false, false},
};

class RecheckTest : public GlobalsTest, public ::testing::WithParamInterface<RecheckCase> {};

TEST_P(RecheckTest, ServerAnswersSetTheFlags) {
    const RecheckCase& c = GetParam();
    signIn();
    // Each flag starts as the opposite of what is expected, so an answer that was ignored cannot
    // pass.
    setNewMessage(!c.newMessage);
    setNewNotification(!c.newNotification);
    apiServer().setReply("GET /v2/messenger/rooms", ApiTestServer::envelope(c.roomsStatus, "m", c.roomsData));
    apiServer().setReply("GET /v2/notifications/new_exists", ApiTestServer::envelope(c.noticeStatus, "n", c.noticeData));
    BadgeRecorder badges;
    updateTabBarIconForNotification();
    // Each answer posts one badge, so two posts mean that both flags have been settled, in
    // whichever order the answers came.
    ASSERT_TRUE(runMainUntil([&] { return badges.posts.size() == 2; }));
    EXPECT_EQ(newMessage(), c.newMessage);
    EXPECT_EQ(newNotification(), c.newNotification);
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, RecheckTest, ::testing::ValuesIn(kRecheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sign-in state ------------------------------------------------------------

TEST_F(GlobalsTest, ClientTokenIsHandedToHeadersAndStored) {
    setApiClient(model<KOZApiClient>(R"({"token":"client-tok"})"));
    // One assignment reaches two places: the header sent with requests and the stored token that
    // isLogin looks at.
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "client-tok");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "client-tok");

    // Neither nothing nor a record without a token clears what was set.
    setApiClient(nullptr);
    // This record has a platform but no token; the header and the stored token both keep
    // "client-tok".
    setApiClient(model<KOZApiClient>(R"({"platform":"ios"})"));
    EXPECT_TRUE(apiClient());
    EXPECT_EQ(KOZNetworkManager::shared()->header().at("KOZ-API-Auth-Token"), "client-tok");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), "client-tok");
}

// The user and the stored token are added and taken away in turn, so neither is enough alone. For
// the token only its presence matters, not its text.
TEST_F(GlobalsTest, LoginNeedsStoredTokenAndUser) {
    EXPECT_FALSE(isLogin());
    KOZUserDefault::setValue(KOZKeys::token, std::string(""));
    EXPECT_FALSE(isLogin());
    loginUser() = model<KOZUser>(R"({"id":1})");
    EXPECT_TRUE(isLogin());  // an empty stored token counts
    KOZUserDefault::removeValue(KOZKeys::token);
    EXPECT_FALSE(isLogin());
}

TEST_F(GlobalsTest, SocialLinksMatchProviderAndAppIgnoringCase) {
    EXPECT_FALSE(isConnectFacebook());
    // Provider and app id must both match. "FaceBook" with the id set above is a link, while the
    // naver entry names the app "other" and so is none.
    signIn(R"({"id":1,"oauth_providers":[{"provider":"FaceBook","provider_app_id":"123456789012345"},
                                         {"provider":"naver","provider_app_id":"other"}]})");
    EXPECT_TRUE(isConnectFacebook());
    EXPECT_FALSE(isConnectNaver());
    loginUser() = model<KOZUser>(R"({"id":1,"oauth_providers":[{"provider":"NAVER","provider_app_id":"naverclientid0000000"}]})");
    EXPECT_TRUE(isConnectNaver());
    EXPECT_FALSE(isConnectFacebook());
}

TEST_F(GlobalsTest, MarketingConsentFollowsUserOrClient) {
    EXPECT_FALSE(getMKTAgreeStatus());
    setApiClient(model<KOZApiClient>(R"({"push_settings":{"event":true}})"));
    EXPECT_TRUE(getMKTAgreeStatus());
    // The client still says true here, so the false can only come from the user: once somebody is
    // signed in, the user's setting decides.
    signIn(R"({"id":1,"subscription_settings":{"push":false}})");
    EXPECT_FALSE(getMKTAgreeStatus());
    loginUser() = model<KOZUser>(R"({"id":1,"subscription_settings":{"push":true}})");
    EXPECT_TRUE(getMKTAgreeStatus());
}

TEST_F(GlobalsTest, PendingInvitationCodeMustBeNonEmpty) {
    EXPECT_FALSE(isStatusInviteFriend());
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string(""));
    // An empty stored code counts as no invitation, just like a missing one.
    EXPECT_FALSE(isStatusInviteFriend());
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string("CODE"));
    EXPECT_TRUE(isStatusInviteFriend());
}

TEST_F(GlobalsTest, RoomOnScreenIsLogged) {
    ScopedKOZLogCapture log;
    setCurrentShowingRoomID("r1");
    setCurrentShowingRoomID(std::nullopt);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("============ currentShowingRoomID : r1"), std::string::npos);
    // Leaving the room is logged too, with "-" in place of an id.
    EXPECT_NE(log.lines()[1].find("============ currentShowingRoomID : -"), std::string::npos);
}

// The largest class begins above a width of 414: 415 by 896 gives 6.5 while 414 by 896 gives 6.0.
// The two 320-wide screens differ in height alone, 568 giving 5.0 and 480 giving 4.0.
TEST(DeviceVersionTest, ScreenSizeClasses) {
    EXPECT_EQ(deviceVersion(415, 896), 6.5);
    EXPECT_EQ(deviceVersion(414, 896), 6.0);
    EXPECT_EQ(deviceVersion(375, 812), 6.0);
    EXPECT_EQ(deviceVersion(320, 568), 5.0);
    EXPECT_EQ(deviceVersion(320, 480), 4.0);
    EXPECT_EQ(deviceVersion(), 6.0);  // this stand-in's screen is 375 wide
}

// ---- Friend-invitation reward -------------------------------------------------

struct InviteCase {
    const char* name;
    int status;
    const char* message;
    bool isPending;
    const char* toast;  // nullptr: none shown
    bool codeKept;
    bool refreshes;  // coupon list and login record asked to reload
};
void PrintTo(const InviteCase& c, std::ostream* os) { *os << c.name; }

// The status decides what becomes of the code: 200, 401 and 406 give it up, while 500 and 422 keep
// it for another try. A pending call shows no toast for its failure, and only a success asks for
// the refreshes.
const InviteCase kInviteCases[] = {
    {"SuccessShowsServerWelcome", 200, "환영!", false, "환영!", false, true},
    {"SuccessWithoutMessageShowsBuiltInWelcome", 200, "", false,
     "환영해요, 나의 진짜 여행을 떠나봐요 쿠폰함에 선물도 잊지말고 확인하세요!", false, true},
    {"ServerRefusalShowsMessageAndKeepsCode", 500, "서버 오류", false, "서버 오류", true, false},
    {"PendingForcedLogoutIsSilentAndGivesUpCode", 401, "로그인", true, nullptr, false, false},
    {"ExpiredTokenGivesUpCode", 406, "x", false, "x", false, false},
    {"PendingRejectionIsSilentAndKeepsCode", 422, "used", true, nullptr, true, false},
};

class InviteTest : public GlobalsTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(InviteTest, OutcomeDecidesCodeAndRefresh) {
    const InviteCase& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, std::string("CODE1"));
    apiServer().setReply("POST /v2/invite_friends", ApiTestServer::envelope(c.status, c.message));
    std::vector<std::string> posts;
    auto& center = NotificationCenter::defaultCenter();
    NotificationToken coupon = center.addObserver(ext::NotificationName::profileUpdateCouponList,
                                                  [&](const Notification&) { posts.push_back("coupons"); });
    NotificationToken auth = center.addObserver(ext::NotificationName::getAuth,
                                                [&](const Notification&) { posts.push_back("auth"); });

    // A toast left by an earlier test would otherwise be taken for this one's.
    ToastCenter::default_().cancelAll();
    putInviteFriendInfo("CODE1", c.isPending);
    // Without refreshes the only thing to wait for is the request reaching the server, which comes
    // before its answer has been handled.
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() == 1 && (!c.refreshes || posts.size() == 2); }));
    // The condition is never met, so the loop runs for its full time. This lets the answer change
    // the code and show its toast, and lets any surplus post or request turn up.
    runMainUntil([] { return false; }, 0.2);

    auto requests = apiServer().requests();
    EXPECT_EQ(requests[0].form, (std::map<std::string, std::string>{{"invite_friend_code", "CODE1"}}));
    // A code that was given up reads back as an empty text, which isStatusInviteFriend takes for
    // no invitation.
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::inviteFriendCode), c.codeKept ? "CODE1" : "");
    const std::vector<std::string> refreshes{"coupons", "auth"};
    // The order counts as well: the coupon list is asked to reload before the login record.
    EXPECT_EQ(posts, c.refreshes ? refreshes : std::vector<std::string>{});
    if (c.refreshes) {
        // The welcome text is used up by the time the refreshes are done, so it cannot be shown a
        // second time.
        EXPECT_EQ(KOZNetworkManager::shared()->inviteFriendSuccessMessage(), "");
    }
    auto toast = ToastCenter::default_().currentToast();
    if (c.toast) {
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text(), std::optional<std::string>(c.toast));
    } else {
        EXPECT_FALSE(toast);
    }
    ToastCenter::default_().cancelAll();
    // Both observers write to the local list, so they must be removed before it goes out of scope.
    center.removeObserver(coupon);
    center.removeObserver(auth);
}

INSTANTIATE_TEST_SUITE_P(Answers, InviteTest, ::testing::ValuesIn(kInviteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
