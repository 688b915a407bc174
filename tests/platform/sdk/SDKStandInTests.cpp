/*
 * Drives the recorders that take the place of the platform SDKs inside the process, and checks
 * what they answer and what they keep. Login and graph requests answer through a callback, so
 * those tests run the main loop until it has fired; the event recorders are read back straight
 * after the call. The recorders keep static state that one test could leave to the next, so the
 * tests clear it around their work, while the death test gets a fresh process instead. The
 * table-driven cases set up the environment or the connection from their row before the call.
 */
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/AppsFlyerTracker.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The manager is a temporary, gone at the end of its statement, so the answer has to arrive
// without it. The callback writes to locals by reference, which holds because the test stays in
// the function until the callback has run.
TEST(FBSDKLoginManagerTest, AnswersLaterWithTheScriptedResult) {
    FBSDKLoginManager::resetForTesting();
    // A cancelled login is a result with no token and no error, not a failure: the callback has to
    // look at the result to tell.
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{true, std::nullopt}, std::nullopt});
    int calls = 0;
    bool cancelled = false;
    FBSDKLoginManager().logIn({"email"}, nullptr, [&](const auto& result, const auto&) {
        ++calls;
        cancelled = result && result->isCancelled;
    });
    // Still zero before the loop runs: the answer is never given from inside logIn, so a caller
    // may finish its own set-up after the call.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(runMainUntil([&] { return calls > 0; }));
    EXPECT_TRUE(cancelled);
    FBSDKLoginManager().logOut();
    EXPECT_EQ(FBSDKLoginManager::logOutsForTesting(), 1);
    FBSDKLoginManager::resetForTesting();
}

// Unscripted, the login answers as the service answers this build: a token
// only for an application it knows by its id.
struct UnscriptedFacebookCase {
    const char* name;
    // An empty string sets the variable to nothing, while a null pointer removes it; the two are
    // separate rows because getenv tells them apart.
    const char* appID;  // none: unset
    bool token;
};
const UnscriptedFacebookCase kUnscriptedFacebookCases[] = {
    {"AConfiguredApplicationGetsAToken", "fixture-facebook-app", true},
    {"AnEmptyIdGetsAFailure", "", false},
    {"NoIdGetsAFailure", nullptr, false},
};
// The application's id is read from the environment, which the whole process shares, so the value
// found is put back after each case.
class UnscriptedFacebookLogin : public CaseTest<UnscriptedFacebookCase> {
protected:
    void SetUp() override {
        const char* kept = std::getenv("KOZ_FACEBOOK_APP_ID");
        // Copied into a string, because the setenv or unsetenv below may invalidate the pointer
        // getenv returned.
        if (kept) kept_ = kept;
        if (GetParam().appID) setenv("KOZ_FACEBOOK_APP_ID", GetParam().appID, 1);
        else unsetenv("KOZ_FACEBOOK_APP_ID");
        // Drops any scripted answer an earlier test left; with one in place the id would not
        // decide the outcome.
        FBSDKLoginManager::resetForTesting();
    }
    void TearDown() override {
        if (kept_) setenv("KOZ_FACEBOOK_APP_ID", kept_->c_str(), 1);
        else unsetenv("KOZ_FACEBOOK_APP_ID");
        FBSDKLoginManager::resetForTesting();
    }
    // Empty when the variable was not set at all, so that TearDown removes it again instead of
    // leaving it set to an empty text.
    std::optional<std::string> kept_;
};
CASE_TEST(UnscriptedFacebookLogin, HandsATokenOnlyToAnApplicationTheServiceKnows) {
    int calls = 0;
    std::optional<std::string> token;
    bool failed = false;
    FBSDKLoginManager().logIn({"email"}, nullptr, [&](const auto& result, const auto& error) {
        ++calls;
        // A result can come without a token, as the cancelled one above does, so both are checked
        // before the text is read.
        if (result && result->token) token = result->token->tokenString;
        failed = error.has_value();
    });
    ASSERT_TRUE(runMainUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(token.has_value(), GetParam().token);
    // Token and failure exclude each other: a row expecting a token also expects no error, and the
    // other way round.
    EXPECT_EQ(failed, !GetParam().token);
}
INSTANTIATE_CASES(Logins, UnscriptedFacebookLogin, kUnscriptedFacebookCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(FBSDKGraphRequestTest, AnswersByMethodAndPathAndRecordsTheRequest) {
    FBSDKGraphRequest::resetForTesting();
    // The answer is filed under the method, a space and the path, so it serves only a request made
    // with that same pair.
    FBSDKGraphRequest::setAnswerForTesting("GET me", {Variant(Variant::Map{{"name", Variant("Kim")}}), std::nullopt});
    std::string name;
    // The name doubles as the sign that the answer came. An answer without a name gives "?", which
    // ends the wait and then fails the comparison, where an empty text would keep the loop
    // waiting.
    FBSDKGraphRequest("me", {{"fields", "name"}}, "tk", std::nullopt, "GET")
        .start([&](const void*, const Variant& result, const auto&) { name = result["name"].text() ? *result["name"].text() : "?"; });
    ASSERT_TRUE(runMainUntil([&] { return !name.empty(); }));
    EXPECT_EQ(name, "Kim");
    ASSERT_EQ(FBSDKGraphRequest::startedForTesting().size(), 1u);
    EXPECT_EQ(FBSDKGraphRequest::startedForTesting()[0].tokenString(), std::optional<std::string>("tk"));
    FBSDKGraphRequest::resetForTesting();
}

TEST(SDKRecordersTest, KeepEveryCallInOrder) {
    Answers::resetForTesting();
    // No search text leaves the arguments empty; the attributes travel apart from them.
    Answers::logSearch(std::nullopt, Variant::Map{{"k", Variant(1)}});
    Answers::logCustomEvent("x");
    ASSERT_EQ(Answers::loggedCalls().size(), 2u);
    EXPECT_TRUE(Answers::loggedCalls()[0].arguments.empty());
    // An event logged without attributes keeps none, which is told apart from an empty map.
    EXPECT_FALSE(Answers::loggedCalls()[1].attributes);

    AppsFlyerTracker::sharedTracker().resetForTesting();
    AppsFlyerTracker::sharedTracker().trackEvent("af_login", {});
    EXPECT_EQ(AppsFlyerTracker::sharedTracker().trackedForTesting().size(), 1u);

    FBSDKAppEvents::resetForTesting();
    FBSDKAppEvents::logEvent(std::string(FBSDKAppEventNameAddedToCart), 1.0, {});
    EXPECT_EQ(FBSDKAppEvents::loggedForTesting().at(0).name, "fb_mobile_add_to_cart");
    // The purchase's own currency wins over one smuggled into its parameters.
    FBSDKAppEvents::logPurchase(12.5, "KRW", {{"fb_currency", Variant("USD")}, {"fb_content_id", Variant("7")}});
    const auto& purchase = FBSDKAppEvents::loggedForTesting().at(1);
    EXPECT_EQ(purchase.name, "fb_mobile_purchase");
    EXPECT_EQ(purchase.valueToSum, 12.5);
    // The whole map is compared: the currency has become KRW, the content id has passed through,
    // and nothing else was added.
    EXPECT_EQ(purchase.parameters,
              (Variant::Map{{"fb_currency", Variant("KRW")}, {"fb_content_id", Variant("7")}}));

    Tallyra::resetForTesting();
    // Applies to one send only: "a" throws and is not recorded, "b" goes through, so the list
    // holds one event and it is "b".
    Tallyra::raiseOnNextSendForTesting("Refused");
    EXPECT_THROW(Tallyra::send(QxEvent("a")), SDKException);
    Tallyra::send(QxEvent("b"));
    ASSERT_EQ(Tallyra::sentEvents().size(), 1u);
    EXPECT_EQ(Tallyra::sentEvents()[0].name, "b");
    EXPECT_EQ(QxType::START_APP, "start_app");
    EXPECT_EQ(QxChannel::OFFER_RECOMMEND, "offer_recommend");
}

// A static made before the recorders' first call (the application's
// delegate, whose window holds the screens) is destroyed after every static
// made later, as the process ends; a screen it releases then posts from its
// destructor. The recorders still hold what they took, and take the post.
TEST(SDKRecordersDeathTest, OutliveAStaticMadeBeforeThemAsTheProcessEnds) {
    // A fresh process, so nothing is recorded before the static is made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the verdict out of the child process: 0 when the destructor found
    // everything in order, 3 when it did not, and 1 if the process ended without the destructor
    // having its say.
    EXPECT_EXIT(
        {
            struct PostsAsItGoes {
                ~PostsAsItGoes() {
                    // Read before the posts below, while each recorder should hold just the one
                    // event logged after the static was made; each post then brings its count from
                    // 1 to 2.
                    const bool intact = Tallyra::sentEvents().size() == 1 &&
                                        Tallyra::sentEvents()[0].name == "start_app" &&
                                        Answers::loggedCalls().size() == 1 &&
                                        Answers::loggedCalls()[0].arguments.at("name") == Variant("start_app") &&
                                        FIRAnalytics::loggedEvents().size() == 1 &&
                                        FIRAnalytics::loggedEvents()[0].name == "start_app" &&
                                        FBSDKAppEvents::loggedForTesting().size() == 1 &&
                                        FBSDKAppEvents::loggedForTesting()[0].name == "start_app";
                    Tallyra::send(QxEvent("clear_onboarding"));
                    Answers::logCustomEvent("tutorial_completion");
                    FIRAnalytics::logEvent("tutorial_completion");
                    FBSDKAppEvents::logEvent("tutorial_completion", 0, {});
                    const bool taken = Tallyra::sentEvents().size() == 2 && Answers::loggedCalls().size() == 2 &&
                                       FIRAnalytics::loggedEvents().size() == 2 &&
                                       FBSDKAppEvents::loggedForTesting().size() == 2;
                    // Ends the process at once with its own status. Calling std::exit again from a
                    // destructor that std::exit is running would be undefined behaviour, and
                    // returning would leave the status at 1.
                    std::_Exit(intact && taken ? 0 : 3);
                }
            };
            static PostsAsItGoes poster;
            Tallyra::send(QxEvent("start_app"));
            Answers::logCustomEvent("start_app");
            FIRAnalytics::logEvent("start_app");
            FBSDKAppEvents::logEvent("start_app", 0, {});
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Writes each callback down as a short text in the order heard, so one comparison checks both
// which calls came and their order. A failure keeps only the error's domain.
struct NaverListener : NaverThirdPartyLoginConnectionDelegate {
    std::vector<std::string> heard;
    void oauth20ConnectionDidOpenInAppBrowser(const std::string& request) override { heard.push_back("browser " + request); }
    void oauth20ConnectionDidFinishRequestACTokenWithAuthCode() override { heard.push_back("token"); }
    void oauth20ConnectionDidFinishRequestACTokenWithRefreshToken() override { heard.push_back("refresh"); }
    void oauth20ConnectionDidFailWithError(NaverThirdPartyLoginConnection&, const SDKError& e) override {
        heard.push_back("failed " + e.domain);
    }
    void oauth20ConnectionDidFinishDeleteToken() override {}
    void oauth20ConnectionDidFinishAuthorizationWithResult(NaverThirdPartyLoginConnection&, int) override {}
    void oauth20ConnectionDidFailAuthorizationWithRecieveType(NaverThirdPartyLoginConnection&, int) override {}
};

TEST(NaverConnectionTest, KeepsTheTokenAndTellsItsDelegate) {
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    ASSERT_TRUE(connection);
    connection->resetForTesting();
    auto listener = std::make_shared<NaverListener>();
    connection->delegate = listener;
    connection->finishLoginForTesting("bearer", "tk");
    connection->failLoginForTesting(SDKError{"naver", 1, ""});
    // A failure after a finished login leaves the token in place; only resetToken takes it away,
    // and that tells the delegate nothing.
    EXPECT_EQ(connection->accessToken(), std::optional<std::string>("tk"));
    connection->resetToken();
    EXPECT_FALSE(connection->accessToken());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"token", "failed naver"}));
    NaverThirdPartyLoginConnection::setAvailableForTesting(false);
    EXPECT_FALSE(NaverThirdPartyLoginConnection::getSharedInstance());
    // The flag is static and outlives this test; left off, the route tests below would get no
    // shared connection.
    NaverThirdPartyLoginConnection::setAvailableForTesting(true);
    connection->resetForTesting();
}

// Where a login goes as the application set the connection up: the in-app
// page is out of reach and fails; the Naver application, or a connection set
// up for neither, waits for the Naver side a test plays.
struct NaverRouteCase {
    const char* name;
    bool naverApp;
    bool inApp;
    bool installed;
    // What the delegate has heard once the loop is drained; an empty list means the login is still
    // waiting.
    std::vector<std::string> heard;
};
// The second row has both routes open and the application installed, and waits: the application
// goes before the page. The last row has it installed but not wanted, so the page is tried and
// fails.
const NaverRouteCase kNaverRouteCases[] = {
    {"TheInAppPageFails", true, true, false, {"failed NidThirdPartyLogin"}},
    {"TheInstalledNaverAppIsWaitedFor", true, true, true, {}},
    {"AnUnconfiguredConnectionWaits", false, false, false, {}},
    {"ANaverAppNotWantedLeavesThePage", false, true, true, {"failed NidThirdPartyLogin"}},
};
class NaverLoginRoute : public CaseTest<NaverRouteCase> {
protected:
    void TearDown() override {
        NaverThirdPartyLoginConnection::getSharedInstance()->resetForTesting();
        UIApplication::shared().resetForTesting();
    }
};
CASE_TEST(NaverLoginRoute, GoesWhereTheSetUpSendsItAndEndsOnlyWhereItCan) {
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    ASSERT_TRUE(connection);
    // Has to come before the flags are set, since a reset clears the set-up too.
    connection->resetForTesting();
    connection->isNaverAppOauthEnable = GetParam().naverApp;
    connection->isInAppOauthEnable = GetParam().inApp;
    if (GetParam().installed) UIApplication::shared().addInstalledScheme("naversearchthirdlogin");
    auto listener = std::make_shared<NaverListener>();
    connection->delegate = listener;
    connection->requestThirdPartyLogin();
    EXPECT_TRUE(listener->heard.empty()) << "never inside the call";
    // Drains what is queued instead of waiting for a callback, because the rows that wait would
    // never give one.
    RunLoop::main().drain();
    EXPECT_EQ(listener->heard, GetParam().heard);
    // The request is counted whichever way the login goes, even when nothing is heard.
    EXPECT_EQ(connection->loginRequestsForTesting(), 1);
    connection->resetForTesting();
    EXPECT_FALSE(connection->isInAppOauthEnable) << "a reset forgets the set-up";
}
INSTANTIATE_CASES(Routes, NaverLoginRoute, kNaverRouteCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace
