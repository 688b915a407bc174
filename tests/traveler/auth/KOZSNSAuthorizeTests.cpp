#include "tests/traveler/auth/AuthTestSupport.h"

#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "tests/support/RecordingServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

// A namespace of its own: the program compiles its sources in unity batches.
namespace kozsns_authorize_tests {

using namespace auth_test;

namespace {

std::string describe(const KOZSNSLoginResult& result) {
    if (const auto* success = std::get_if<KOZSNSLoginSuccess>(&result)) {
        return "success " + success->accessToken + " " + success->name.value_or("-") + " " +
               success->email.value_or("-");
    }
    return "failure";
}

// Every result a wrapper reported, in order.
struct Reports {
    std::vector<std::string> received;
    std::function<void(const KOZSNSLoginResult&)> handler() {
        return [this](const KOZSNSLoginResult& result) { received.push_back(describe(result)); };
    }
};

class FacebookLoginTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
    }
    void TearDown() override {
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
        ScreensTest::TearDown();
    }
};

struct FacebookCase {
    const char* name;
    FBSDKLoginManager::Answer login;
    bool isSignup;
    std::optional<FBSDKGraphRequest::Answer> profile;
    const char* reported;
    bool toast;
};

class FacebookOutcomeTest : public FacebookLoginTest, public WithCase<FacebookCase> {};

CASE_TEST(FacebookOutcomeTest, ReportsOnceWithTheToastWhereItBelongs) {
    const auto& c = GetParam();
    FBSDKLoginManager::setAnswerForTesting(c.login);
    if (c.profile) FBSDKGraphRequest::setAnswerForTesting("GET me", *c.profile);
    Reports reports;
    KOZSNSAuthorizeFacebook::sharedInstance()->login(c.isSignup, reports.handler());
    RunLoop::main().drain();
    EXPECT_EQ(reports.received, std::vector<std::string>{c.reported});
    EXPECT_EQ(toastText().has_value(), c.toast);
    ASSERT_EQ(FBSDKLoginManager::loginsForTesting().size(), 1u);
    EXPECT_EQ(FBSDKLoginManager::loginsForTesting()[0].permissions, (std::vector<std::string>{"public_profile", "email"}));
    const auto& graph = FBSDKGraphRequest::startedForTesting();
    if (c.profile) {  // the profile is read only after a completed login with a token
        ASSERT_EQ(graph.size(), 1u);
        EXPECT_EQ(graph[0].graphPath(), "me");
        EXPECT_EQ(graph[0].parameters(), (std::map<std::string, std::string>{{"fields", "email, name"}}));
        EXPECT_EQ(graph[0].tokenString(), std::optional<std::string>("fb-tk"));
    } else {
        EXPECT_TRUE(graph.empty());
    }
}

const FBSDKLoginManagerLoginResult kToken{false, FBSDKAccessToken{"fb-tk"}};
const FacebookCase kFacebookCases[] = {
    {"LoginOnlyReportsTheTokenAlone", {kToken, {}}, false, std::nullopt, "success fb-tk - -", false},
    {"SignUpReadsTheProfile", {kToken, {}}, true,
     FBSDKGraphRequest::Answer{Variant(Variant::Map{{"name", Variant("Kim")}, {"email", Variant("k@m.co")}}), {}},
     "success fb-tk Kim k@m.co", false},
    {"ProfileWithoutEmailFails", {kToken, {}}, true,
     FBSDKGraphRequest::Answer{Variant(Variant::Map{{"name", Variant("Kim")}}), {}}, "failure", true},
    {"ProfileErrorFails", {kToken, {}}, true, FBSDKGraphRequest::Answer{Variant(), SDKError{"graph", 1, "x"}},
     "failure", true},
    {"CancelledWithoutToast", {FBSDKLoginManagerLoginResult{true, std::nullopt}, {}}, true, std::nullopt, "failure",
     false},
    {"NoResultWithToast", {std::nullopt, SDKError{"fb", 2, "x"}}, true, std::nullopt, "failure", true},
    {"TokenWithoutTextWithToast", {FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{}}, {}}, true, std::nullopt,
     "failure", true},
    {"NoTokenObjectWithToast", {FBSDKLoginManagerLoginResult{false, std::nullopt}, {}}, false, std::nullopt,
     "failure", true},
};

INSTANTIATE_CASES(Answers, FacebookOutcomeTest, kFacebookCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookLoginTest, LogoutEndsTheLoginEvenWhenTheRevocationFails) {
    FBSDKGraphRequest::setAnswerForTesting("DELETE /me/permissions",
                                           {Variant(), SDKError{"graph", 1, "offline"}});
    KOZSNSAuthorizeFacebook::sharedInstance()->logout();
    EXPECT_EQ(FBSDKLoginManager::logOutsForTesting(), 0);
    RunLoop::main().drain();
    EXPECT_EQ(FBSDKLoginManager::logOutsForTesting(), 1);
    ASSERT_EQ(FBSDKGraphRequest::startedForTesting().size(), 1u);
    EXPECT_EQ(FBSDKGraphRequest::startedForTesting()[0].httpMethod(), "DELETE");
}

// ---- Naver ---------------------------------------------------------------------------

class NaverLoginTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        setenv("KOZ_NAVER_OPENAPI_URL", ("https://" + apiServer().host()).c_str(), 1);
        NaverThirdPartyLoginConnection::setAvailableForTesting(true);
        connection()->resetForTesting();
    }
    void TearDown() override {
        unsetenv("KOZ_NAVER_OPENAPI_URL");
        NaverThirdPartyLoginConnection::setAvailableForTesting(true);
        ScreensTest::TearDown();
    }
    static std::shared_ptr<NaverThirdPartyLoginConnection> connection() {
        return NaverThirdPartyLoginConnection::getSharedInstance();
    }
    // Starts a login and plays the Naver side handing over `token`.
    Reports loginWith(std::optional<std::string> token, const std::string& profile) {
        ApiTestServer::Reply answer;
        answer.body = profile;
        apiServer().setReply("GET /v1/nid/me", answer);
        Reports reports;
        KOZSNSAuthorizeNaver::sharedInstance()->login(reports.handler());
        connection()->finishLoginForTesting("bearer", token);
        runMainUntil([&] { return !reports.received.empty(); }, 5);
        settle();
        return reports;
    }
};

TEST_F(NaverLoginTest, AProfileWithNameAndEmailReportsSuccess) {
    auto reports = loginWith("nv-tk", R"({"response":{"name":"Kim","email":"k@m.co"}})");
    EXPECT_EQ(reports.received, std::vector<std::string>{"success nv-tk Kim k@m.co"});
    EXPECT_EQ(connection()->resetsForTesting(), 1);
    EXPECT_EQ(connection()->loginRequestsForTesting(), 1);
    auto request = only("GET", "/v1/nid/me");
    EXPECT_EQ(request.header("authorization"), std::optional<std::string>("bearer nv-tk"));
    EXPECT_TRUE(request.query.empty());
}

// The profile request carries the access token: a plain http address is
// refused before anything is sent, and the caller hears failure.
TEST_F(NaverLoginTest, TheProfileIsNeverAskedOverPlainHttp) {
    RecordingServer plain;
    ASSERT_TRUE(plain.start());
    plain.setReply("GET /v1/nid/me", {200, "application/json", R"({"response":{"name":"Kim"}})"});
    setenv("KOZ_NAVER_OPENAPI_URL", plain.url("").c_str(), 1);
    Reports reports;
    KOZSNSAuthorizeNaver::sharedInstance()->login(reports.handler());
    connection()->finishLoginForTesting("bearer", "nv-tk");
    runMainUntil([&] { return !reports.received.empty(); }, 5);
    EXPECT_EQ(reports.received, std::vector<std::string>{"failure"});
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(NaverLoginTest, AMissingEmailStillSucceeds) {
    auto reports = loginWith("nv-tk", R"({"response":{"name":"Kim","email":7}})");
    EXPECT_EQ(reports.received, std::vector<std::string>{"success nv-tk Kim -"});
}

TEST_F(NaverLoginTest, AnUnusableProfileReportsFailure) {
    for (const char* profile : {R"({"resultcode":"024"})", "not json", R"({"response":"x"})"}) {
        SCOPED_TRACE(profile);
        auto reports = loginWith("nv-tk", profile);
        EXPECT_EQ(reports.received, std::vector<std::string>{"failure"});
    }
}

TEST_F(NaverLoginTest, ATokenCallbackWithoutTokenToastsAndFails) {
    auto reports = loginWith(std::nullopt, "{}");
    EXPECT_EQ(reports.received, std::vector<std::string>{"failure"});
    EXPECT_EQ(toastText(), std::optional<std::string>("인증에 실패했습니다. 다시 시도하거나 계정의 인증상태를 확인해주세요."));
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(NaverLoginTest, FailuresCancelAndTheErrorNotificationReportFailure) {
    Reports reports;
    KOZSNSAuthorizeNaver::sharedInstance()->login(reports.handler());
    connection()->failLoginForTesting(SDKError{"naver", 3, "denied"});
    KOZSNSAuthorizeNaver::sharedInstance()->canceled();
    NotificationCenter::defaultCenter().post(ext::NotificationName::naverErrorOccured);
    EXPECT_EQ(reports.received, (std::vector<std::string>{"failure", "failure", "failure"}));
    EXPECT_FALSE(toastText());
}

TEST_F(NaverLoginTest, CancelWithoutAHandlerDoesNothing) {
    KOZSNSAuthorizeNaver::sharedInstance()->loginHandler = nullptr;
    KOZSNSAuthorizeNaver::sharedInstance()->canceled();
    KOZSNSAuthorizeNaver::sharedInstance()->logout();
    SUCCEED();
}

TEST_F(NaverLoginTest, LogoutDropsTheNaverToken) {
    loginWith("nv-tk", R"({"response":{"name":"Kim"}})");
    ASSERT_EQ(connection()->accessToken(), std::optional<std::string>("nv-tk"));
    KOZSNSAuthorizeNaver::sharedInstance()->logout();
    EXPECT_FALSE(connection()->accessToken());
    EXPECT_FALSE(connection()->tokenType());
}

TEST_F(NaverLoginTest, WithoutAConnectionTheCallerHearsFailure) {
    NaverThirdPartyLoginConnection::setAvailableForTesting(false);
    Reports reports;
    KOZSNSAuthorizeNaver::sharedInstance()->login(reports.handler());
    EXPECT_EQ(reports.received, std::vector<std::string>{"failure"});
}

TEST_F(NaverLoginTest, TheInAppBrowserIsPresentedOverTheFullScreen) {
    KOZSNSAuthorizeNaver::sharedInstance()->login(nullptr);
    connection()->askForInAppBrowserForTesting("https://nid.naver.com/login");
    auto browser = std::dynamic_pointer_cast<NLoginThirdPartyOAuth20InAppBrowserViewController>(top());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->request(), "https://nid.naver.com/login");
    EXPECT_EQ(browser->modalPresentationStyle, UIModalPresentationStyle::overFullScreen);
}

}  // namespace

}  // namespace kozsns_authorize_tests
