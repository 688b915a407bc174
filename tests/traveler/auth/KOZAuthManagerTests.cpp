#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/foundation/system/Device.h"
#include "platform/json/KeyedArchiver.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZPushSettings.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/UUIDClass.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/auth/KOZLoginState.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_auth_manager_tests {

using namespace auth_test;

namespace {

// ---- The API client record -----------------------------------------------------

std::string describeClient(const char* json) {
    auto client = makeModel<KOZApiClient>(JSON::parse(json).value_or(JSON()));
    if (!client) return "no client";
    auto push = client->pushSettings();
    return client->token().value_or("-") + " " + client->platform() + " " + std::to_string(client->userID()) + " " +
           client->deviceKey().value_or("-") + " " + client->pushToken().value_or("-") + " " +
           std::to_string(client->timezoneOffset()) + " " + client->locale() + " " +
           std::to_string(client->createdAt()) + " " + std::to_string(client->eventPushUpdatedAt()) + " " +
           (push ? std::string(push->messenger() ? "m" : "-") + (push->reservation() ? "r" : "-") +
                       (push->event() ? "e" : "-")
                 : std::string("none"));
}

TEST(KOZApiClientTest, ReadsEveryFieldWithItsDefault) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    } cases[] = {
        {"Full",
         R"({"token":"t","platform":"android","user_id":4,"device_key":"d","push_token":"p","timezone_offset":9,
             "locale":"ko","create_at":11,"event_push_updated_at":12,
             "push_settings":{"messenger":true,"reservation":true,"event":true}})",
         "t android 4 d p 9 ko 11 12 mre"},
        {"MissingPlatformReadsIos", R"({"token":"t"})", "t ios 0 - - 0  0 0 none"},
        {"PlatformOfAnotherKindReadsIos", R"({"platform":3})", "- ios 0 - - 0  0 0 none"},
        {"CreatedAtIsNotTheKey", R"({"created_at":5})", "- ios 0 - - 0  0 0 none"},
        {"EmptyPushSettingsAreNone", R"({"push_settings":{}})", "- ios 0 - - 0  0 0 none"},
        {"OnlyEventPush", R"({"push_settings":{"event":true}})", "- ios 0 - - 0  0 0 --e"},
        {"EmptyClient", "{}", "no client"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeClient(c.json), c.expected);
    }
}

// ---- Storing the record -------------------------------------------------------------

class UpdateLocalAuthTest : public AuthTest {};

TEST_F(UpdateLocalAuthTest, AUserRecordIsStoredAndNamesTheUserToBothAnalytics) {
    KOZAuthManager::updateLocalAuth(makeRecord(record("tk", 7)));
    EXPECT_EQ(Tallyra::userIdForTesting(), std::optional<std::string>("7"));
    EXPECT_EQ(FIRAnalytics::userIDForTesting(), std::optional<std::string>("7"));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("tk"));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::hasLoginRecord), std::optional<bool>(true));
    ASSERT_TRUE(loginUser());
    EXPECT_EQ(loginUser()->ID(), 7);
    EXPECT_TRUE(isLogin());
    // The archive reads back to the same record.
    auto stored = KOZAuthManager::storedAuth();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->json(), makeRecord(record("tk", 7))->json());
}

TEST_F(UpdateLocalAuthTest, ARecordWithoutUserClearsTheAnalyticsIdsAndWritesNoLoginRecord) {
    Tallyra::setUserId("old");
    FIRAnalytics::setUserID("old");
    KOZAuthManager::updateLocalAuth(makeRecord(record("anon")));
    EXPECT_FALSE(loginUser());
    EXPECT_EQ(Tallyra::userIdForTesting(), std::nullopt);
    EXPECT_EQ(FIRAnalytics::userIDForTesting(), std::nullopt);
    EXPECT_FALSE(KOZUserDefault::boolean(KOZKeys::hasLoginRecord));
}

TEST_F(UpdateLocalAuthTest, ARecordWithoutClientKeepsThePreviousToken) {
    KOZAuthManager::updateLocalAuth(makeRecord(record("first")));
    KOZAuthManager::updateLocalAuth(makeRecord(R"({"user":{"id":3}})"));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("first"));
}

TEST_F(UpdateLocalAuthTest, NoRecordClearsTheLocalLoginAndTheRequestToken) {
    logIn(5);
    KOZAuthManager::updateLocalAuth(nullptr);
    EXPECT_FALSE(loginUser());
    EXPECT_FALSE(guideUser());
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token));
    EXPECT_FALSE(KOZUserDefault::data(KOZKeys::authJSON));
    EXPECT_EQ(Tallyra::userIdForTesting(), std::nullopt);
    EXPECT_EQ(FIRAnalytics::userIDForTesting(), std::nullopt);
    // Neither the client in memory nor the header keeps the token.
    EXPECT_FALSE(apiClient());
    Result done;
    KOZAuthManager::launch(done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_EQ(only("PUT", "/v2/launch").header("koz-api-auth-token"), std::nullopt);
}

// ---- Registration, refresh, launch and push settings --------------------------------

class AuthRequestTest : public AuthTest {};

TEST_F(AuthRequestTest, PostAuthRegistersTheDeviceAndStoresItsClient) {
    KOZUserDefault::setValue(KOZKeys::pushToken, Variant("push-1"));
    apiServer().setReply("POST /v2/auth", reply(200, record("new-token")));
    Result done;
    ScopedKOZLogCapture log;
    KOZAuthManager::postAuth(done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    auto request = only("POST", "/v2/auth");
    EXPECT_EQ(request.form, (std::map<std::string, std::string>{
                                {"device_key", *UUIDClass::getUUID()}, {"platform", "ios"}, {"push_token", "push-1"}}));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("new-token"));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessPostAuth"});
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("new-token"), std::string::npos) << line;
        EXPECT_EQ(line.find(*UUIDClass::getUUID()), std::string::npos) << line;
    }
}

TEST_F(AuthRequestTest, PostAuthWithoutPushTokenSendsOnlyKeyAndPlatform) {
    Result done;
    KOZAuthManager::postAuth(done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_EQ(only("POST", "/v2/auth").form.size(), 2u);
}

TEST_F(AuthRequestTest, PostAuthWithoutDeviceIdentifierSendsNothing) {
    UIDevice::current().setIdentifierForVendorAvailable(false);
    Result done;
    KOZAuthManager::postAuth(done.completion());
    UIDevice::current().setIdentifierForVendorAvailable(true);
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(done.error);
    EXPECT_TRUE(apiServer().requests().empty());
}

// The answers of the record operations, one row per operation and outcome.
struct AnswerCase {
    const char* name;
    std::function<void(KOZAuthManager::Completion)> call;
    const char* methodAndPath;
    int status;
    const char* data;
    bool success;
    std::vector<std::string> posted;
    bool stored;
};

class RecordAnswerTest : public AuthTest, public WithCase<AnswerCase> {};

CASE_TEST(RecordAnswerTest, StoresPostsAndCompletesOnce) {
    const auto& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::token, Variant("stored"));
    apiServer().setReply(c.methodAndPath, reply(c.status, c.data, 3, "no"));
    Result done;
    c.call(done.completion());
    ASSERT_TRUE(wait(done.done));
    settle();
    EXPECT_EQ(done.success, c.success);
    EXPECT_EQ(done.error.has_value(), c.status >= 300);
    EXPECT_EQ(notifications_.entries, c.posted);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>(c.stored ? "fresh" : "stored"));
}

const std::string kFresh = record("fresh");
INSTANTIATE_CASES(
    Operations, RecordAnswerTest,
    {
        AnswerCase{"PostAuthSuccess", [](auto c) { KOZAuthManager::postAuth(c); }, "POST /v2/auth", 200, kFresh.c_str(),
                   true, {"SuccessPostAuth"}, true},
        AnswerCase{"PostAuthFailure", [](auto c) { KOZAuthManager::postAuth(c); }, "POST /v2/auth", 409, "{}", false,
                   {"FailurePostAuth {\"statusCode\": 409}"}, false},
        AnswerCase{"PostAuthWithoutRecord", [](auto c) { KOZAuthManager::postAuth(c); }, "POST /v2/auth", 200, "null",
                   false, {}, false},
        AnswerCase{"PutAuthSuccess", [](auto c) { KOZAuthManager::putAuth(std::nullopt, c); }, "PUT /v2/auth", 200,
                   kFresh.c_str(), true, {"SuccessPutAuth"}, true},
        AnswerCase{"PutAuthFailure", [](auto c) { KOZAuthManager::putAuth(std::nullopt, c); }, "PUT /v2/auth", 409,
                   "{}", false, {"FailurePutAuth"}, false},
        AnswerCase{"LaunchSuccess", [](auto c) { KOZAuthManager::launch(c); }, "PUT /v2/launch", 200, kFresh.c_str(),
                   true, {"SuccessGetAuth"}, true},
        AnswerCase{"LaunchFailurePostsTheFailure", [](auto c) { KOZAuthManager::launch(c); }, "PUT /v2/launch", 409,
                   "{}", false, {"FailureGetAuth"}, false},
        AnswerCase{"RefreshSuccess", [](auto c) { KOZAuthManager::getAuth(true, c); }, "GET /v2/auth", 200,
                   kFresh.c_str(), true, {"SuccessGetAuth"}, true},
        AnswerCase{"RefreshFailure", [](auto c) { KOZAuthManager::getAuth(true, c); }, "GET /v2/auth", 409, "{}",
                   false, {"FailureGetAuth"}, false},
        AnswerCase{"RefreshWithoutRecord", [](auto c) { KOZAuthManager::getAuth(true, c); }, "GET /v2/auth", 200,
                   "null", false, {}, false}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthRequestTest, GetAuthRestoresTheArchivedRecordWithoutARequest) {
    logIn(4);
    setLoginUser(nullptr);
    Result done;
    KOZAuthManager::getAuth(false, done.completion());
    ASSERT_TRUE(done.done);
    EXPECT_TRUE(done.success);
    ASSERT_TRUE(loginUser());
    EXPECT_EQ(loginUser()->ID(), 4);
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessGetAuth"});
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(AuthRequestTest, GetAuthWithATokenButNoArchiveFetches) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("stored"));
    apiServer().setReply("GET /v2/auth", reply(200, record("stored", 2)));
    Result done;
    KOZAuthManager::getAuth(false, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    only("GET", "/v2/auth");
}

TEST_F(AuthRequestTest, GetAuthWithoutTokenRegistersFirstThenFetches) {
    apiServer().setReply("POST /v2/auth", reply(200, record("registered")));
    apiServer().setReply("GET /v2/auth", reply(200, record("registered")));
    Result done;
    KOZAuthManager::getAuth(true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    only("POST", "/v2/auth");
    only("GET", "/v2/auth");
    EXPECT_EQ(notifications_.entries, (std::vector<std::string>{"SuccessPostAuth", "SuccessGetAuth"}));
}

TEST_F(AuthRequestTest, GetAuthAfterAFailedRegistrationReportsItOnce) {
    apiServer().setReply("POST /v2/auth", reply(500, "{}", 0, "down"));
    Result done;
    KOZAuthManager::getAuth(false, done.completion());
    ASSERT_TRUE(wait(done.done));
    settle();
    EXPECT_FALSE(done.success);
    ASSERT_TRUE(done.error);
    EXPECT_EQ(done.error->statusCode, 500);
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(AuthRequestTest, GetAuthOfADormantUserOpensTheWakeUpRoute) {
    int wakeUps = 0;
    KOZAuthScreens::shared().presentWakeUp = [&] { ++wakeUps; };
    KOZAuthManager::updateLocalAuth(makeRecord(record("tk", 3, true)));
    Result done;
    KOZAuthManager::getAuth(false, done.completion());
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(done.error);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_TRUE(notifications_.entries.empty());
}

TEST_F(AuthRequestTest, GetAuthWithAnUnreadableArchiveCompletesWithFailure) {
    KOZUserDefault::setValue(KOZKeys::token, Variant("stored"));
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(dataFromString("not an archive")));
    Result done;
    KOZAuthManager::getAuth(false, done.completion());
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_TRUE(notifications_.entries.empty());
}

TEST_F(AuthRequestTest, PushSettingsSendOnlyTheFlagsGiven) {
    struct Case {
        const char* name;
        std::optional<bool> event, reservation, messenger;
        std::map<std::string, std::string> form;
    } cases[] = {
        {"None", std::nullopt, std::nullopt, std::nullopt, {}},
        {"MessengerOff", std::nullopt, std::nullopt, false, {{"push_settings[messenger]", "false"}}},
        {"All",
         true,
         false,
         true,
         {{"push_settings[event]", "true"}, {"push_settings[reservation]", "false"}, {"push_settings[messenger]", "true"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        Result done;
        KOZAuthManager::setPushSettings(c.event, c.reservation, c.messenger, done.completion());
        ASSERT_TRUE(wait(done.done));
        EXPECT_EQ(only("PUT", "/v2/auth").form, c.form);
    }
}

TEST_F(AuthRequestTest, PushTokenIsSentUnderItsKey) {
    Result done;
    KOZAuthManager::setPushToken("abc", done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_EQ(only("PUT", "/v2/auth").form, (std::map<std::string, std::string>{{"push_token", "abc"}}));
}

TEST_F(AuthRequestTest, MarketingConsentWhileLoggedOutChangesTheClient) {
    Result done;
    KOZAuthManager::setMKTPushSettings(true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_EQ(only("PUT", "/v2/auth").form, (std::map<std::string, std::string>{{"push_settings[event]", "true"}}));
}

TEST_F(AuthRequestTest, MarketingConsentWhileLoggedInChangesTheSubscription) {
    logIn();
    apiServer().setReply("PUT /v2/users/subscription", reply(200, record("renewed", 1)));
    Result done;
    KOZAuthManager::setMKTPushSettings(false, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(only("PUT", "/v2/users/subscription").form, (std::map<std::string, std::string>{{"push", "false"}}));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("renewed"));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessPutAuth"});
}

// A change the server accepts without the account record is not done, and
// the stored account stays: an empty record would sign the traveller out.
TEST_F(AuthRequestTest, PushChangesAcceptedWithoutTheRecordAreNotDoneAndKeepTheAccount) {
    struct Case {
        const char* name;
        bool loggedIn;
        const char* path;
        const char* data;
    } cases[] = {
        {"DeviceEmptyAnswer", false, "PUT /v2/auth", "{}"},
        {"DeviceUserWithoutClient", false, "PUT /v2/auth", R"({"user": {"id": 3}})"},
        {"SubscriptionEmptyAnswer", true, "PUT /v2/users/subscription", "{}"},
        {"SubscriptionOnlyTheFlag", true, "PUT /v2/users/subscription", R"({"push": true})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        notifications_.entries.clear();
        if (c.loggedIn) logIn();
        const auto clientBefore = apiClient();
        const auto userBefore = loginUser();
        apiServer().setReply(c.path, reply(200, c.data));
        Result done;
        if (c.loggedIn) KOZAuthManager::setMKTPushSettings(true, done.completion());
        else KOZAuthManager::setPushSettings(true, std::nullopt, std::nullopt, done.completion());
        ASSERT_TRUE(wait(done.done));
        EXPECT_FALSE(done.success);
        EXPECT_EQ(apiClient(), clientBefore);
        EXPECT_EQ(loginUser(), userBefore);
        EXPECT_TRUE(notifications_.entries.empty());
    }
}

TEST_F(AuthRequestTest, MarketingConsentFailureIsPostedAndHandedBack) {
    logIn();
    apiServer().setReply("PUT /v2/users/subscription", reply(409, "{}", 2, "no"));
    Result done;
    KOZAuthManager::setMKTPushSettings(true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_FALSE(done.success);
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"FailurePutAuth"});
}

}  // namespace

}  // namespace koz_auth_manager_tests
