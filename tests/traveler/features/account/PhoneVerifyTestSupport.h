#pragma once

// The phone verification flow as its openers present it: the number entry at
// the root of a navigation controller over a root screen, against the test
// API, with the helpers of the combined verification screen's tests.

#include "platform/sdk/AppsFlyerTracker.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ScreenViews.h"
#include "tests/traveler/features/account/VerifyTestSupport.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/features/account/KOZVerifyCodeViewController.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"

#include <memory>
#include <string>

namespace phone_verify_test {

using ViewType = KOZVerifyInputPhoneNumberViewType;
using Fields = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kSendCode = "POST /v2/verifications/send_code";
inline constexpr const char* kVerify = "POST /v2/verifications/verify";
inline constexpr const char* kInvite = "POST /v2/invite_friends";

class PhoneVerifyTest : public verify_test::VerifyScreenTest {
protected:
    void SetUp() override {
        verify_test::VerifyScreenTest::SetUp();
        // The back button of the code entry.
        UIImage::registerAsset("ic_navbar_back_md_gray_800", CGSize{24, 24});
        AppsFlyerTracker::sharedTracker().resetForTesting();
    }
    void TearDown() override {
        phone.reset();
        verify_test::VerifyScreenTest::TearDown();
    }
    // Opens the flow from its storyboard scene, as the account screens do.
    void openPhone(std::optional<ViewType> type = std::nullopt, bool fromProfile = false) {
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(
            UIStoryboard::storyboard("Common").instantiateViewController("KOZVerifyNavigationController"));
        ASSERT_TRUE(navigation);
        phone = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(navigation->viewControllers().front());
        ASSERT_TRUE(phone);
        if (type) phone->type = *type;
        phone->isEnteredFromProfileSetting = fromProfile;
        root->present(navigation, false);
        settle();
    }
    std::shared_ptr<UINavigationController> flow() const {
        return std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    }
    std::shared_ptr<KOZVerifyCodeViewController> codeScreen() const {
        auto stack = flow();
        return stack ? std::dynamic_pointer_cast<KOZVerifyCodeViewController>(stack->topViewController()) : nullptr;
    }
    bool answered(std::size_t count) {
        const bool seen = waitForRequests(count);
        settle();
        return seen;
    }
    static void forgetRecords() {
        apiServer().reset();
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        AppsFlyerTracker::sharedTracker().resetForTesting();
        ToastCenter::default_().cancelAll();
    }
    std::vector<Fields> formsOf(const std::string& line) const {
        std::vector<Fields> found;
        for (const auto& request : apiServer().requests()) {
            if (request.method + " " + request.path == line) found.push_back(request.formItems);
        }
        return found;
    }
    // Types a number, sends it and waits for the answer.
    void sendNumber(const std::string& number = "1012345678") {
        const std::size_t before = apiServer().requests().size();
        type(phone->phoneNumberTextField, number);
        tap(phone->sendVerifyCodeButton);
        ASSERT_TRUE(answered(before + 1));
    }
    static void tapLeftButtonOf(UIViewController& screen) {
        auto item = screen.navigationItem()->leftBarButtonItem();
        ASSERT_TRUE(item);
        auto button = std::dynamic_pointer_cast<UIButton>(item->customView);
        ASSERT_TRUE(button);
        button->sendActions(UIControlEvents::touchUpInside);
    }
    // The first-generation clicks by name.
    static std::vector<std::string> clicks() {
        std::vector<std::string> names;
        for (const auto& event : AppsFlyerTracker::sharedTracker().trackedForTesting()) names.push_back(event.name);
        return names;
    }
    // The plain navigation title the screen set.
    static std::optional<std::string> titleOf(UIViewController& screen) {
        auto label = std::dynamic_pointer_cast<UILabel>(screen.navigationItem()->titleView());
        return label ? label->text() : std::nullopt;
    }
    static void logInWithPhone(const std::string& phoneJSON) {
        auto json = JSON::parse(R"({"api_client":{"token":"user-token"},"user":{"id":1,"phone":)" + phoneJSON + "}}");
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
    }

    std::shared_ptr<KOZVerifyInputPhoneNumberViewController> phone;
};

}  // namespace phone_verify_test
