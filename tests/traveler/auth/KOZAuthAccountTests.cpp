#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_auth_account_tests {

using namespace auth_test;

namespace {

class AccountTest : public ScreensTest {};

// Logs in with "user-token" and answers with a record holding "changed", so the token check can
// pass only if the reply's record was stored. The log has been listening since before logIn(), so
// the single expected entry also shows that logging in this way posts nothing.
TEST_F(AccountTest, PasswordChangeStoresTheRecordAndPostsPutUsers) {
    logIn();
    apiServer().setReply("PUT /v2/users", reply(200, record("changed", 1)));
    // The completion keeps a pointer to this Result, so it must stay alive and in place until the
    // operation has reported.
    Result done;
    KOZAuthManager::change("n3w-pass", done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(only("PUT", "/v2/users").form, (std::map<std::string, std::string>{{"password", "n3w-pass"}}));
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("changed"));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessPutUsers"});
}

// The address has outer spaces and no @, so trimming or checking it before sending would show up
// here. A reply whose data is null still counts as success.
TEST_F(AccountTest, PasswordResetMailSendsTheAddressAsGivenAndStoresNothing) {
    apiServer().setReply("POST /v2/users/forgot-password", reply(200, "null"));
    Result done;
    KOZAuthManager::getPassword(" not an address ", done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(only("POST", "/v2/users/forgot-password").form.at("email"), " not an address ");
    EXPECT_TRUE(notifications_.entries.empty());
}

TEST_F(AccountTest, LinkingPostsSuccessGetAuth) {
    logIn();
    apiServer().setReply("POST /v2/users/sync-sns/naver", reply(200, record("linked", 1)));
    Result done;
    KOZAuthManager::connectSNS(SNSProvider::naver, "ntok", done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(only("POST", "/v2/users/sync-sns/naver").form, (std::map<std::string, std::string>{{"access_token", "ntok"}}));
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"SuccessGetAuth"});
}

// A failed link or unlink is shown half a second after the answer, then
// FailureSyncFacebook is posted (for either provider) and false reported.
struct SyncFailureCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // True links with a POST, false unlinks with a DELETE on the same path.
    bool link;
    SNSProvider provider;
    int status;
    int code;
    // Expected result of shown(): "root" when nothing covers the root screen, otherwise "alert "
    // and the message.
    const char* shown;
    const char* toast;
};

class SyncFailureTest : public AccountTest, public WithCase<SyncFailureCase> {};

CASE_TEST(SyncFailureTest, ShowsThenPostsThenReports) {
    const auto& c = GetParam();
    logIn();
    std::string path = std::string("/v2/users/sync-sns/") + std::string(c.provider.rawValue());
    // The parentheses matter: without them the path would be joined to "DELETE " alone, and a
    // linking case would set its reply for "POST ".
    apiServer().setReply((c.link ? "POST " : "DELETE ") + path, reply(c.status, "{}", c.code, "연동 실패"));
    // Installed before the operation starts, so that the delay begun by the answer is counted on
    // this clock and passes only when the test advances it.
    ScopedManualClock clock;
    Result done;
    if (c.link) {
        KOZAuthManager::connectSNS(c.provider, "tok", done.completion());
    } else {
        KOZAuthManager::disconnectSNS(c.provider, done.completion());
    }
    // Waiting for the completion would not work here, as it comes only after the clock moves. The
    // test waits for the request to arrive, then settle() lets the answer be handled; advancing
    // sooner could move the clock before the delay has started.
    ASSERT_TRUE(runMainUntil([&] { return !apiServer().requests().empty(); }));
    settle();
    EXPECT_FALSE(done.done) << "reported before the half second";
    RunLoop::main().advance(0.5);
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_EQ(notifications_.entries, std::vector<std::string>{"FailureSyncFacebook"});
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(toastText().value_or(""), c.toast);
}

// The envelope's code, not the HTTP status, separates the outcomes: 400 with code 0 leaves "root"
// showing and gives a toast, while 400 with code 2 gives an alert.
const SyncFailureCase kSyncFailures[] = {
    {"UnlinkRefused400Code0IsAToast", false, SNSProvider::facebook, 400, 0, "root", "연동 실패"},
    {"UnlinkRefused404Code0IsAToast", false, SNSProvider::naver, 404, 0, "root", "연동 실패"},
    {"UnlinkOtherCodeIsTheStandardAlert", false, SNSProvider::naver, 400, 2, "alert 연동 실패", ""},
    {"UnlinkCommonFailureShowsOnlyTheLayersAlert", false, SNSProvider::facebook, 401, 3, "alert 연동 실패", ""},
    {"NaverLinkFailurePostsTheFacebookName", true, SNSProvider::naver, 409, 1, "alert 연동 실패", ""},
};

INSTANTIATE_CASES(Answers, SyncFailureTest, kSyncFailures,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Profile, withdrawal, waking ---------------------------------------------------------

TEST_F(AccountTest, ProfileUpdateWithoutImagesIsAFormAndWithOneIsAnUpload) {
    logIn();
    apiServer().setReply("PUT /v2/users", reply(200, record("tk", 1)));
    Result form;
    KOZAuthManager::updateAuth(KOZAuthManager::Parameters{{"username", Variant("Kim")}}, std::nullopt, form.completion());
    ASSERT_TRUE(wait(form.done));
    EXPECT_EQ(only("PUT", "/v2/users").form, (std::map<std::string, std::string>{{"username", "Kim"}}));
    // Drops the first PUT; otherwise only() would find two requests for the same method and path
    // and fail.
    apiServer().reset();
    apiServer().setReply("PUT /v2/users", reply(200, record("tk", 1)));
    Result upload;
    KOZAuthManager::updateAuth(std::nullopt, KOZAuthManager::ImageParameters{{"profile_image", dataFromString("PNG")}},
                               upload.completion());
    ASSERT_TRUE(wait(upload.done));
    auto request = only("PUT", "/v2/users");
    // Stops the test on a wrong count, since the lines below index the first part.
    ASSERT_EQ(request.parts.size(), 1u);
    EXPECT_EQ(request.parts[0].name, "profile_image");
    // The file name is the parameter's key with ".png" added: "profile_image" gives
    // "profile_image.png".
    EXPECT_EQ(request.parts[0].fileName, "profile_image.png");
    EXPECT_EQ(request.parts[0].contentType, "image/png");
    // The log was not cleared between the two updates, so it holds one entry for each.
    EXPECT_EQ(notifications_.entries, (std::vector<std::string>{"SuccessPutUsers", "SuccessPutUsers"}));
}

// The storing operations' notifications by outcome.
TEST_F(AccountTest, StoringOperationsPostTheirOwnNames) {
    struct Case {
        const char* name;
        // Hides the operations' differing parameters, so one loop can run every row.
        std::function<void(KOZAuthManager::Completion)> call;
        const char* methodAndPath;
        int status;
        const char* data;
        std::vector<std::string> posted;
        bool success;
    } cases[] = {
        {"WakeUpPostsTheLogin", [](auto c) { KOZAuthManager::wakeUp(c); }, "PUT /v2/users/wake", 200,
         R"({"api_client":{"token":"t"},"user":{"id":1}})", {"SuccessLogin"}, true},
        {"WakeUpFailure", [](auto c) { KOZAuthManager::wakeUp(c); }, "PUT /v2/users/wake", 409, "{}", {"FailureLogin"},
         false},
        {"QuitFailureKeepsTheUser", [](auto c) { KOZAuthManager::quit(c); }, "DELETE /v2/users", 409, "{}",
         {"FailureQuit"}, false},
        {"Quit", [](auto c) { KOZAuthManager::quit(c); }, "DELETE /v2/users", 200, R"({"api_client":{"token":"t"}})",
         {"SuccessQuit"}, true},
        {"ProfileWithoutRecordIsDropped", [](auto c) { KOZAuthManager::updateAuth(std::nullopt, std::nullopt, c); },
         "PUT /v2/users", 200, "null", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a logged-in user whatever the row before left, which the isLogin() check
        // below relies on. The log is cleared after this, so that it holds only what the operation
        // posts.
        logIn();
        apiServer().reset();
        notifications_.entries.clear();
        // Code 1 and the message "no" go out with the 200 replies as well, so the succeeding rows
        // show that a nonzero code alone does not make these operations fail.
        apiServer().setReply(c.methodAndPath, reply(c.status, c.data, 1, "no"));
        Result done;
        c.call(done.completion());
        ASSERT_TRUE(wait(done.done));
        EXPECT_EQ(done.success, c.success);
        EXPECT_EQ(notifications_.entries, c.posted);
        // A failed operation must leave the user logged in. Successful rows are not checked,
        // because quitting is among them.
        if (!c.success) {
            EXPECT_TRUE(isLogin());
        }
    }
}

// ---- Verification calls ---------------------------------------------------------------------

TEST_F(AccountTest, VerificationCallsSendTheUserIdOnlyWhereItBelongs) {
    struct Case {
        const char* name;
        bool loggedIn;
        std::function<void(KOZRequestCompletion<KOZAuthProtocol>)> call;
        const char* method;
        const char* path;
        // A vector rather than a map, so the order of the fields is compared too.
        std::vector<std::pair<std::string, std::string>> fields;
    } cases[] = {
        {"SendCodeLoggedOut", false, [](auto c) { KOZAuthManager::sendCode("82", "1012345678", 7, c); }, "POST",
         "/v2/verifications/send_code",
         {{"user[id]", "7"}, {"user[phone_icc]", "82"}, {"user[phone_number]", "1012345678"}}},
        {"SendCodeLoggedOutWithoutId", false, [](auto c) { KOZAuthManager::sendCode("82", "10", std::nullopt, c); },
         "POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "10"}}},
        {"SendCodeLoggedInSendsNoId", true, [](auto c) { KOZAuthManager::sendCode("82", "10", 7, c); }, "POST",
         "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "10"}}},
        {"VerifyLoggedIn", true, [](auto c) { KOZAuthManager::verify("1234", 7, c); }, "POST",
         "/v2/verifications/verify", {{"user[verify_code]", "1234"}}},
        {"SendEmailLoggedInStillSendsTheId", true, [](auto c) { KOZAuthManager::sendEmail(7, c); }, "POST",
         "/v2/verifications/send_email", {{"user[id]", "7"}}},
        {"SendEmailWithoutId", true, [](auto c) { KOZAuthManager::sendEmail(std::nullopt, c); }, "POST",
         "/v2/verifications/send_email", {}},
        {"ResetEmailLoggedOutSendsZero", false, [](auto c) { KOZAuthManager::resetEmail(c); }, "DELETE",
         "/v2/verifications/reset_email", {{"user[id]", "0"}}},
        {"ResetPhoneLoggedIn", true, [](auto c) { KOZAuthManager::resetPhone(c); }, "DELETE",
         "/v2/verifications/reset_phone", {{"user[id]", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loggedIn) {
            logIn();
        } else {
            // Clears the login a previous row may have left. The id sent by a reset then follows
            // the login: "0" here, "1" after logIn().
            KOZAuthManager::updateLocalAuth(nullptr);
        }
        apiServer().reset();
        // No reply is set and the outcome's content is not examined; the wait only ensures that
        // the call has finished before its request is inspected.
        Outcome outcome;
        c.call(recordInto<KOZAuthProtocol>(outcome));
        ASSERT_TRUE(waitFor(outcome));
        auto request = only(c.method, c.path);
        // The DELETE calls carry their fields in the query, the POST calls in the form body.
        EXPECT_EQ(std::string(c.method) == "DELETE" ? request.queryItems : request.formItems, c.fields);
        // The log is never cleared in this loop, so a notification from any earlier row, or from
        // changing the login, would fail here as well.
        EXPECT_TRUE(notifications_.entries.empty());
    }
}

}  // namespace

}  // namespace koz_auth_account_tests
