#include "traveler/features/screens/KOZLoginViewController.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/auth/KOZAuthScreens.h"

#include <gtest/gtest.h>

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
class LoginPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        KOZAuthScreens::resetForTesting();
        FIRAnalytics::resetForTesting();
        window->setRootViewController(home);
        window->makeKeyAndVisible();
        KOZAuthScreens::makeLoginEmail() = [this](const std::optional<std::string>& email) {
            made.push_back("loginEmail " + email.value_or("-") + " after " + std::to_string(recordsSent()));
            return std::make_shared<MadeScreen>("loginEmail");
        };
        KOZAuthScreens::makeSignUp() = [this](SignUpType type, const std::optional<std::string>& name,
                                              const std::optional<std::string>& email, const std::string& token) {
            made.push_back("signUp " + std::string(type.rawValue()) + " " + name.value_or("-") + " " +
                           email.value_or("-") + " [" + token + "] after " + std::to_string(recordsSent()));
            return std::make_shared<MadeScreen>("signUp");
        };
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        KOZAuthScreens::resetForTesting();
        UIApplication::shared().resetForTesting();
    }

    std::shared_ptr<KOZLoginViewController> presentPrompt() {
        auto prompt = std::make_shared<KOZLoginViewController>();
        home->present(std::make_shared<UINavigationController>(prompt), false);
        return prompt;
    }
    static std::size_t recordsSent() { return FIRAnalytics::loggedEventsForTesting().size(); }
    // "name firebase_screen[ method]" of the events sent.
    static std::vector<std::string> events() {
        std::vector<std::string> lines;
        for (const auto& event : FIRAnalytics::loggedEventsForTesting()) {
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

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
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
    EXPECT_EQ(made, std::vector<std::string>{"loginEmail - after 1"});
    EXPECT_EQ(topOf(*prompt->navigationController()), "loginEmail");
}

TEST_F(LoginPromptTest, TheSignUpButtonPostsClickSignupThenPushesAnEmailSignUp) {
    auto prompt = presentPrompt();
    auto button = prompt->signupButton.lock();
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(events(), std::vector<std::string>{"click_signup login"});
    EXPECT_EQ(made, std::vector<std::string>{"signUp email - - [] after 1"});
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
    KOZAuthScreens::resetForTesting();
    auto prompt = presentPrompt();
    ASSERT_TRUE(prompt->emailSigninButton.lock()->simulateTap());
    ASSERT_TRUE(prompt->signupButton.lock()->simulateTap());
    EXPECT_EQ(prompt->navigationController()->topViewController(), prompt);
}

}  // namespace
