#include "tests/support/CaseTable.h"
#include "tests/support/LostAnswers.h"
#include "tests/traveler/auth/AuthTestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_auth_sign_up_tests {

using namespace auth_test;

namespace {

class SignUpTest : public ScreensTest {};

TEST_F(SignUpTest, EmailSignUpSendsItsEntriesAndConsentsAsTexts) {
    Result done;
    KOZAuthManager::signUpByEmail("a@b.c", "Kim", "secret", false, false, false, false, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_EQ(only("POST", "/v2/users").form, (std::map<std::string, std::string>{{"email", "a@b.c"},
                                                                                  {"email_subscription", "false"},
                                                                                  {"location_data_agree", "false"},
                                                                                  {"password", "secret"},
                                                                                  {"push_subscription", "false"},
                                                                                  {"sms_subscription", "false"},
                                                                                  {"username", "Kim"}}));
}

TEST_F(SignUpTest, SocialSignUpsSendTheTokenAsTheProviderWants) {
    struct Case {
        const char* name;
        SNSProvider provider;
        std::map<std::string, std::string> tokens;
    } cases[] = {
        {"Facebook", SNSProvider::facebook,
         {{"access_token", "tok"}, {"facebook_access_token", "tok"}, {"provider", "facebook"}}},
        {"Naver", SNSProvider::naver, {{"access_token", "tok"}, {"provider", "naver"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        Result done;
        KOZAuthManager::signUpBySNS("tok", c.provider, "k@m.co", "Kim", true, false, true, false, done.completion());
        ASSERT_TRUE(wait(done.done));
        auto form = only("POST", "/v2/users").form;
        std::map<std::string, std::string> expected{{"email", "k@m.co"},
                                                    {"username", "Kim"},
                                                    {"sms_subscription", "true"},
                                                    {"email_subscription", "false"},
                                                    {"push_subscription", "true"},
                                                    {"location_data_agree", "false"}};
        expected.insert(c.tokens.begin(), c.tokens.end());
        EXPECT_EQ(form, expected);
    }
}

TEST_F(SignUpTest, ASuccessStoresReportsToBothGenerationsThenAnnouncesTheLogin) {
    apiServer().setReply("POST /v2/users", reply(200, record("new-user", 21)));
    std::vector<std::string> order;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::successLogin, [&](const Notification&) {
        order.push_back("notified after " + std::to_string(FIRAnalytics::loggedEvents().size()) +
                        " product events, logged in: " + (isLogin() ? "yes" : "no"));
    });
    bool done = false;
    KOZAuthManager::signUpBySNS("tok", SNSProvider::facebook, "k@m.co", "Kim", false, false, false, false,
                                [&](bool ok, const std::optional<KOZErrorData>& error) {
                                    order.push_back(std::string("called back ") + (ok ? "true" : "false") +
                                                    (error ? " with error" : ""));
                                    done = true;
                                });
    ASSERT_TRUE(wait(done));
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(order, (std::vector<std::string>{"notified after 2 product events, logged in: yes", "called back true"}));
    const auto& product = FIRAnalytics::loggedEvents();
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0].name, "sign_up");
    EXPECT_EQ(Variant(product[0].parameters).describe(),
              R"({"firebase_screen": "signup_facebook", "sign_up_method": "facebook"})");
    EXPECT_EQ(product[1].name, "success_signup");  // the first generation, through the collector
    EXPECT_EQ(notifications_.entries,
              std::vector<std::string>{R"(SuccessLogin {"signup": true, "signupType": "facebook"})"});
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedEventAllowMessage), std::optional<bool>(true));
}

TEST_F(SignUpTest, AnEmailSignUpWithoutEmailIsStoredButNotAnnounced) {
    apiServer().setReply("POST /v2/users", reply(200, record("new-user", 21)));
    Result done;
    KOZAuthManager::signUp({{"username", Variant("Kim")}, {"email", Variant("")}}, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_TRUE(isLogin());
    EXPECT_TRUE(notifications_.entries.empty());
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
}

// The "already registered" answer: result status 202 and code 4.
ApiTestServer::Reply alreadyRegistered(int code = 4) {
    ApiTestServer::Reply r;
    r.body = R"({"result":{"status":202,"message":"","code":)" + std::to_string(code) +
             R"(},"data":{"api_client":{"token":"dup"},"user":{"id":5}}})";
    return r;
}

TEST_F(SignUpTest, AlreadyRegisteredOffersTheLoginWithoutStoring) {
    apiServer().setReply("POST /v2/users", alreadyRegistered());
    Result done;
    KOZAuthManager::signUpBySNS("tok", SNSProvider::naver, "k@m.co", "Kim", false, false, false, false,
                                done.completion());
    ASSERT_TRUE(runMainUntil([&] { return shown() != "root"; }));
    EXPECT_EQ(shown(), "alert 이미 가입된 계정이 있습니다. 로그인하시겠습니까?");
    EXPECT_FALSE(isLogin());
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::hasLoginRecord), std::optional<bool>(true));
    EXPECT_FALSE(done.done);
    apiServer().setReply("POST /v2/users/session", reply(200, record("user-tk", 5)));
    ASSERT_TRUE(tap("확인"));
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(only("POST", "/v2/users/session").form,
              (std::map<std::string, std::string>{{"access_token", "tok"}, {"provider", "naver"}}));
    ASSERT_FALSE(FIRAnalytics::loggedEvents().empty());
    EXPECT_EQ(FIRAnalytics::loggedEvents()[0].name, "login");
    EXPECT_EQ(Variant(FIRAnalytics::loggedEvents()[0].parameters).describe(),
              R"({"firebase_screen": "signup_naver", "sign_up_method": "naver"})");
}

TEST_F(SignUpTest, AlreadyRegisteredCancelReportsFalseWithoutError) {
    apiServer().setReply("POST /v2/users", alreadyRegistered());
    Result done;
    KOZAuthManager::signUpByEmail("a@b.c", "Kim", "pw1234", true, true, true, true, done.completion());
    ASSERT_TRUE(runMainUntil([&] { return shown() != "root"; }));
    ASSERT_TRUE(tap("취소"));
    ASSERT_TRUE(done.done);
    EXPECT_FALSE(done.success);
    EXPECT_FALSE(done.error);
}

TEST_F(SignUpTest, AStatus202WithAnotherCodeIsAnOrdinarySuccess) {
    apiServer().setReply("POST /v2/users", alreadyRegistered(3));
    Result done;
    KOZAuthManager::signUpByEmail("a@b.c", "Kim", "pw1234", true, true, true, true, done.completion());
    ASSERT_TRUE(wait(done.done));
    EXPECT_TRUE(done.success);
    EXPECT_TRUE(isLogin());
}

// What a failed sign-up leads to, by status, code and kind.
struct SignUpFailureCase {
    const char* name;
    int status;
    int code;
    std::optional<SNSProvider> provider;  // none: e-mail sign-up
    const char* shown;
    const char* toast;
    const char* confirmed;  // the top after "확인", "" when there is no alert
    const char* collector;  // the first-generation events, by name
};

class SignUpFailureTest : public SignUpTest, public WithCase<SignUpFailureCase> {};

CASE_TEST(SignUpFailureTest, LeadsToItsAlertToastOrScreen) {
    const auto& c = GetParam();
    // Some alerts come half a second after the answer.
    ScopedManualClock clock;
    apiServer().setReply("POST /v2/users",
                         reply(c.status, R"({"verification_user_id":31})", c.code, "가입 메시지"));
    std::vector<std::string> order;
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::failureSignUp,
                                                                 [&](const Notification&) { order.push_back("posted"); });
    Result done;
    auto completion = [&order, record = done.completion()](bool ok, const std::optional<KOZErrorData>& error) {
        order.push_back("called back");
        record(ok, error);
    };
    if (c.provider) {
        KOZAuthManager::signUpBySNS("tok", *c.provider, "k@m.co", "Kim", false, false, false, false, completion);
    } else {
        KOZAuthManager::signUpByEmail("a@b.c", "Kim", "pw1234", false, false, false, false, completion);
    }
    ASSERT_TRUE(wait(done.done));
    NotificationCenter::defaultCenter().removeObserver(token);
    settle();
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(done.success);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "called back"}));
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(toastText().value_or(""), c.toast);
    std::string names;
    for (const auto& event : Tallyra::sentEvents()) names += (names.empty() ? "" : " ") + event.name;
    EXPECT_EQ(names, c.collector);
    if (*c.confirmed) {
        apiServer().setReply("POST /v2/users/session", reply(200, record("user-tk", 5)));
        ASSERT_TRUE(tap("확인"));
        settle();
        EXPECT_EQ(shown(), c.confirmed);
        // Only the social-account offer logs in, with what the sign-up sent.
        const bool logsIn = c.status == 412 && c.provider;
        if (logsIn) {
            EXPECT_EQ(only("POST", "/v2/users/session").form.at("access_token"), "tok");
            EXPECT_EQ(FIRAnalytics::loggedEvents()[1].name, "login");
        }
    }
}

const SignUpFailureCase kSignUpFailures[] = {
    {"Unverified401Code0", 401, 0, std::nullopt, "verify a@b.c pw1234 31 email", "", "", "success_signup"},
    {"EmailTaken409Code1", 409, 1, SNSProvider::naver, "alert 가입 메시지", "", "loginEmail k@m.co", "fail_signup"},
    {"Toast409Code5", 409, 5, std::nullopt, "root", "가입 메시지", "", "fail_signup"},
    {"Toast409Code6", 409, 6, std::nullopt, "root", "가입 메시지", "", "fail_signup"},
    {"EmailTaken409Code2", 409, 2, SNSProvider::naver, "alert 가입 메시지", "", "loginEmail k@m.co", "fail_signup"},
    {"SocialExists412Code3Facebook", 412, 3, SNSProvider::facebook, "alert 가입 메시지", "", "root", "fail_signup"},
    {"SocialExists412Code3Email", 412, 3, std::nullopt, "alert 가입 메시지", "", "alert 가입 메시지", "fail_signup"},
    {"Code0IsNotReported", 409, 0, std::nullopt, "alert 가입 메시지", "", "", ""},
    {"OtherFacebookAlertsLater", 409, 8, SNSProvider::facebook, "alert 가입 메시지", "", "", "fail_signup"},
    {"CommonFailureShowsOneAlert", 500, 3, SNSProvider::facebook, "alert 가입 메시지", "", "", "fail_signup"},
};

INSTANTIATE_CASES(Answers, SignUpFailureTest, kSignUpFailures,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- a sign-up the outbox settles

struct SettledSignUpCase {
    const char* name;
    // The server answers that the address is registered already (result
    // status 202, code 4), else with the new account.
    bool alreadyRegistered;
    bool signsIn;
    // The one word said: a toast, or the top alert.
    const char* told;
};

const SettledSignUpCase kSettledSignUps[] = {
    {"MadeSignsTheNewAccountIn", false, true, "회원가입에 성공했습니다."},
    {"AlreadyRegisteredStoresNothingAndAsks", true, false, "alert 이미 가입된 계정이 있습니다. 로그인하시겠습니까?"},
};

class SettledSignUp : public SignUpTest, public WithCase<SettledSignUpCase> {};

// A sign-up whose every answer was lost while the server made the account:
// the outbox asks it again under its key by itself, and its answer goes on
// as the direct answer does (the new account signed in and announced, the
// "already registered" record never stored), told once.
CASE_TEST(SettledSignUp, GoesOnAsItsDirectAnswer) {
    const auto& row = GetParam();
    // The application stores what the outbox settles; its teller is wired.
    const auto storing = KOZAuthManager::storeSettledAccountChanges();
    ApiTestServer::Reply made = reply(200, record("new-user", 21));
    if (row.alreadyRegistered)
        made.body = R"({"result":{"status":202,"message":"","code":4},"data":)" + record("dup", 5) + "}";
    LostAnswers lost({{"POST /v2/users", made}});
    Result done;
    {
        ShortClientTimeout quick;
        KOZAuthManager::signUpByEmail("a@b.c", "Kim", "pw1234", false, false, false, false, done.completion());
        ASSERT_TRUE(wait(done.done));
        settle();
    }
    ASSERT_TRUE(done.error && done.error->isUnconfirmed());
    ASSERT_FALSE(isLogin());
    EXPECT_EQ(shown(), "alert 요청 결과를 확인하고 있습니다.");
    (void)tap("확인");
    ToastCenter::default_().cancelAll();
    notifications_.entries.clear();
    lost.answerAgain();
    const auto keys = lost.keys("POST /v2/users");
    ASSERT_FALSE(keys.empty());
    ASSERT_TRUE(KOZOutbox::shared().find(keys.front())) << "the outbox holds it";
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !KOZOutbox::shared().find(keys.front()); })) << "never settled";
    settle();
    RunLoop::main().drain();
    RunLoop::main().drain();
    NotificationCenter::defaultCenter().removeObserver(storing);
    EXPECT_EQ(lost.done("POST /v2/users"), 1) << "one account, whatever its tries";
    EXPECT_EQ(lost.keys("POST /v2/users").back(), keys.front()) << "under its own key";
    EXPECT_EQ(isLogin(), row.signsIn);
    if (row.signsIn) {
        EXPECT_EQ(loginUser()->ID(), 21);
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("new-user"));
        EXPECT_EQ(notifications_.entries, std::vector<std::string>{R"(SuccessLogin {"signup": true})"});
    } else {
        EXPECT_TRUE(notifications_.entries.empty());
    }
    EXPECT_EQ(toastText() ? *toastText() : shown(), row.told);
}

INSTANTIATE_CASES(Outbox, SettledSignUp, kSettledSignUps, [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUpTest, VerificationReplacesAModalSignUpScreen) {
    auto signUp = std::make_shared<NamedScreen>("signUp email");
    navigation_->present(std::make_shared<UINavigationController>(signUp), false);
    RunLoop::main().drain();
    ASSERT_EQ(shown(), "signUp email");
    KOZErrorData error(401, std::string("인증 필요"), 0);
    KOZAuthManager::signupErrorProcess(error, {{"email", Variant("a@b.c")}}, SignUpType::email);
    RunLoop::main().drain();
    EXPECT_EQ(shown(), "verify a@b.c - - email");
    EXPECT_FALSE(signUp->presentingViewController());
}

TEST_F(SignUpTest, VerificationGoesOverAPushedSignUpScreen) {
    auto signUp = std::make_shared<NamedScreen>("signUp email");
    navigation_->pushViewController(signUp, false);
    KOZErrorData error(401, std::string("인증 필요"), 0);
    KOZAuthManager::signupErrorProcess(error, {{"email", Variant("a@b.c")}}, SignUpType::email);
    RunLoop::main().drain();
    EXPECT_EQ(shown(), "verify a@b.c - - email");
    EXPECT_EQ(navigation_->visibleViewController() == signUp || navigation_->topViewController() == signUp, true);
}

}  // namespace

}  // namespace koz_auth_sign_up_tests
