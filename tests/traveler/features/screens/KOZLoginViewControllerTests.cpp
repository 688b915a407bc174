#include "traveler/features/screens/KOZLoginViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"
#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "tests/traveler/auth/AuthTestSupport.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

// A screen a hook made, named by what it was made with.
class MadeScreen : public UIViewController {
public:
    explicit MadeScreen(std::string what) : what(std::move(what)) {}
    std::string what;
};

// The prompt over a home screen in a key window; the account hooks make
// named screens and note how many analytics records were out by then.
class LoginPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window.show(home);
        KOZAuthScreens::shared().makeLoginEmail = [this](const std::optional<std::string>& email) {
            made.push_back("loginEmail " + email.value_or("-") + " after " + std::to_string(recordsSent()));
            return std::make_shared<MadeScreen>("loginEmail");
        };
        KOZAuthScreens::shared().makeSignUp = [this](SignUpType type, const std::optional<std::string>& name,
                                              const std::optional<std::string>& email, const std::string& token) {
            made.push_back("signUp " + std::string(type.rawValue()) + " " + name.value_or("-") + " " +
                           email.value_or("-") + " [" + token + "] after " + std::to_string(recordsSent()));
            return std::make_shared<MadeScreen>("signUp");
        };
    }

    std::shared_ptr<KOZLoginViewController> presentPrompt() {
        auto prompt = std::make_shared<KOZLoginViewController>();
        home->present(std::make_shared<UINavigationController>(prompt), false);
        return prompt;
    }
    static std::size_t recordsSent() { return FIRAnalytics::loggedEvents().size(); }
    // "name firebase_screen[ method]" of the events sent.
    static std::vector<std::string> events() {
        std::vector<std::string> lines;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name == "koz_screen_view") continue;
            std::string line = event.name;
            for (const char* key : {"firebase_screen", "sign_up_method"})
                if (auto it = event.parameters.find(key); it != event.parameters.end() && it->second.text())
                    line += " " + *it->second.text();
            lines.push_back(line);
        }
        return lines;
    }
    static std::string topOf(const UINavigationController& navigation) {
        auto top = std::dynamic_pointer_cast<MadeScreen>(navigation.topViewController());
        return top ? top->what : "?";
    }

    std::shared_ptr<UIViewController> home = std::make_shared<UIViewController>();
    std::vector<std::string> made;
};

TEST_F(LoginPromptTest, TheEmailButtonPostsTryLoginThenPushesTheEmptyEmailLogin) {
    auto prompt = presentPrompt();
    auto button = prompt->emailSigninButton.lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibilityIdentifier(), KOZLoginViewController::emailSigninButtonIdentifier);
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(events(), std::vector<std::string>{"try_login login email"});
    EXPECT_EQ(made, std::vector<std::string>{"loginEmail - after 2"});
    EXPECT_EQ(topOf(*prompt->navigationController()), "loginEmail");
}

TEST_F(LoginPromptTest, TheSignUpButtonPostsClickSignupThenPushesAnEmailSignUp) {
    auto prompt = presentPrompt();
    auto button = prompt->signupButton.lock();
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(events(), std::vector<std::string>{"click_signup login"});
    EXPECT_EQ(made, std::vector<std::string>{"signUp email - - [] after 2"});
    EXPECT_EQ(topOf(*prompt->navigationController()), "signUp");
}

TEST_F(LoginPromptTest, WithoutAStackTheButtonsPostTheirEventsAndShowNothing) {
    auto prompt = std::make_shared<KOZLoginViewController>();
    home->present(prompt, false);
    ASSERT_TRUE(prompt->emailSigninButton.lock()->simulateTap());
    ASSERT_TRUE(prompt->signupButton.lock()->simulateTap());
    EXPECT_EQ(events(), (std::vector<std::string>{"try_login login email", "click_signup login"}));
    EXPECT_EQ(home->presentedViewController(), prompt);
    EXPECT_FALSE(prompt->presentedViewController());
}

TEST_F(LoginPromptTest, WithoutScreenHooksTheButtonsOpenNothing) {
    KOZAuthScreens::shared() = {};
    auto prompt = presentPrompt();
    ASSERT_TRUE(prompt->emailSigninButton.lock()->simulateTap());
    ASSERT_TRUE(prompt->signupButton.lock()->simulateTap());
    EXPECT_EQ(prompt->navigationController()->topViewController(), prompt);
}

// ---- Social logins and closing ------------------------------------------------------

// The prompt presented over the account fixture's navigation stack, with
// Facebook and Naver played by their stand-ins and the marketplace by the
// API stand-in.
class LoginPromptFlowTest : public auth_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        log.emplace();
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
        setenv("KOZ_NAVER_OPENAPI_URL", ("https://" + apiServer().host()).c_str(), 1);
        NaverThirdPartyLoginConnection::setAvailableForTesting(true);
        NaverThirdPartyLoginConnection::getSharedInstance()->resetForTesting();
        prompt = std::make_shared<KOZLoginViewController>();
        prompt->completeHandler = [this](bool success) { completions.push_back(success); };
        navigation_->present(std::make_shared<UINavigationController>(prompt), false);
    }
    void TearDown() override {
        prompt.reset();
        log.reset();
        unsetenv("KOZ_NAVER_OPENAPI_URL");
        FBSDKLoginManager::resetForTesting();
        FBSDKGraphRequest::resetForTesting();
        ScreensTest::TearDown();
    }

    bool promptShown() const {
        auto shown = std::dynamic_pointer_cast<UINavigationController>(navigation_->presentedViewController());
        return shown && !shown->viewControllers().empty() && shown->viewControllers().front() == prompt;
    }
    bool indicatorSpinning() const { return prompt->indicator && prompt->indicator->isAnimating(); }
    // The prompt's own events: "name sign_up_method".
    static std::vector<std::string> events() {
        std::vector<std::string> lines;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name != "login" && event.name != "try_login" && event.name != "click_signup") continue;
            std::string line = event.name;
            if (auto it = event.parameters.find("sign_up_method"); it != event.parameters.end() && it->second.text())
                line += " " + *it->second.text();
            lines.push_back(line);
        }
        return lines;
    }

    // Made after the fixture's reset, which puts the log's own sink back.
    std::optional<ScopedKOZLogCapture> log;
    std::shared_ptr<KOZLoginViewController> prompt;
    std::vector<bool> completions;
};

// How a provider's side of a login is played: `succeed` hands a token over
// (with a profile), `fail` ends the provider's login without one.
struct SocialCase {
    const char* name;
    const char* provider;
    void (KOZLoginViewController::*action)();
    void (*succeed)();
    void (*fail)();
    const char* failureLine;
};

void facebookSucceeds() {
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    FBSDKGraphRequest::setAnswerForTesting(
        "GET me", {Variant(Variant::Map{{"name", Variant("Kim")}, {"email", Variant("k@m.co")}}), {}});
}
void facebookIsCancelled() {
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{true, std::nullopt}, {}});
}
void naverSucceeds() {
    ApiTestServer::Reply profile;
    profile.body = R"({"response":{"name":"Kim","email":"k@m.co"}})";
    apiServer().setReply("GET /v1/nid/me", profile);
    NaverThirdPartyLoginConnection::getSharedInstance()->finishLoginForTesting("bearer", "nv-tk");
}
void naverFails() { NaverThirdPartyLoginConnection::getSharedInstance()->failLoginForTesting(SDKError{"naver", 3, "x"}); }

const SocialCase kSocialCases[] = {
    {"Facebook", "facebook", &KOZLoginViewController::loginFacebookButtonAction, facebookSucceeds,
     facebookIsCancelled, "loginFacebookButtonAction failure"},
    {"Naver", "naver", &KOZLoginViewController::loginNaverButtonAction, naverSucceeds, naverFails,
     "loginNaverButtonAction failure"},
};

class LoginPromptSocialTest : public LoginPromptFlowTest, public WithCase<SocialCase> {
protected:
    // Taps the provider's button and plays its side; Facebook's answer is
    // scripted before the tap, Naver's after it.
    void loginWith(void (*play)()) {
        const auto& c = GetParam();
        const bool facebook = std::string(c.provider) == "facebook";
        if (facebook) play();
        ((*prompt).*c.action)();
        EXPECT_TRUE(indicatorSpinning()) << "no indicator while the login runs";
        if (!facebook) play();
    }
    bool sessionAnswered() {
        return runMainUntil([] {
            for (const auto& request : apiServer().requests())
                if (request.method == "POST" && request.path == "/v2/users/session") return true;
            return false;
        }) && (settle(), true);
    }
};

CASE_TEST(LoginPromptSocialTest, ASuccessPostsLoginOnceAndTheLoginNoticeClosesThePrompt) {
    const auto& c = GetParam();
    apiServer().setReply("POST /v2/users/session", auth_test::reply(200, auth_test::record("user-tk", 3)));
    loginWith(c.succeed);
    ASSERT_TRUE(sessionAnswered());
    EXPECT_EQ(only("POST", "/v2/users/session").form.at("provider"), c.provider);
    EXPECT_EQ(events(), std::vector<std::string>{std::string("login ") + c.provider}) << "and no try_login";
    EXPECT_FALSE(indicatorSpinning());
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_FALSE(promptShown());
}

CASE_TEST(LoginPromptSocialTest, ADormantAccountLeavesThePromptOpenUnderTheWakeUpScreen) {
    const auto& c = GetParam();
    apiServer().setReply("POST /v2/users/session", auth_test::reply(200, auth_test::record("user-tk", 3, true)));
    loginWith(c.succeed);
    ASSERT_TRUE(sessionAnswered());
    EXPECT_EQ(opened_, std::vector<std::string>{"wakeup"});
    EXPECT_EQ(events(), std::vector<std::string>{std::string("login ") + c.provider});
    EXPECT_FALSE(indicatorSpinning());
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(promptShown());
}

CASE_TEST(LoginPromptSocialTest, ARefusedMarketplaceLoginStaysOpenWithoutAnEvent) {
    const auto& c = GetParam();
    apiServer().setReply("POST /v2/users/session", auth_test::reply(409, "{}", 4, "잠김"));
    loginWith(c.succeed);
    ASSERT_TRUE(sessionAnswered());
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(indicatorSpinning());
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(promptShown());
}

CASE_TEST(LoginPromptSocialTest, AFailedProviderLoginHidesTheIndicatorLogsAndSendsNothing) {
    const auto& c = GetParam();
    loginWith(c.fail);
    ASSERT_TRUE(runMainUntil([&] { return !indicatorSpinning(); }));
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(promptShown());
    EXPECT_TRUE(std::any_of(log->lines().begin(), log->lines().end(),
                            [&](const std::string& line) { return line.find(c.failureLine) != std::string::npos; }));
}

INSTANTIATE_CASES(Providers, LoginPromptSocialTest, kSocialCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginPromptFlowTest, ALoginNoticeFromAnyScreenClosesThePromptAndCallsTheHandlerOnce) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(completions, std::vector<bool>{true});
    settle();
    EXPECT_FALSE(promptShown());
    std::weak_ptr<KOZLoginViewController> gone = prompt;
    prompt.reset();
    settle();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(completions, std::vector<bool>{true}) << "a closed prompt answered again";
}

TEST_F(LoginPromptFlowTest, TwoLoginNoticesWhileThePromptIsHeldCallTheHandlerOnce) {
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(completions, std::vector<bool>{true});
    settle();
    EXPECT_FALSE(promptShown());
}

TEST_F(LoginPromptFlowTest, CancelClosesThePromptWithoutCallingTheHandler) {
    auto title = std::dynamic_pointer_cast<UILabel>(prompt->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("로그인"));
    prompt->leftButtonAction();
    settle();
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(completions.empty());
}

TEST_F(LoginPromptFlowTest, EveryAppearancePostsTheLoginScreenView) {
    auto count = [] {
        int views = 0;
        for (const auto& event : FIRAnalytics::loggedEvents())
            if (event.name == "koz_screen_view" && event.parameters.at("screen_name") == Variant("login")) ++views;
        return views;
    };
    EXPECT_EQ(count(), 1);
    auto navigation = prompt->navigationController();
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    navigation->popViewController(false);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(lastScreenName(), "login");
}

}  // namespace
