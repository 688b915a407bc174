/*
 * Tests the tutorial screen that asks for consent to event notifications. With an API client, a
 * tap sends the choice to the server, records the flags and shows a result dialog at once; without
 * one, it fetches the authentication first and leaves the screen as it is. The tests also cover
 * refused requests and a lost network, where the outbox keeps the choice. A local test server
 * records the requests, and the onboarding fixture captures the dialog, its closing callback and
 * the switch to the main screen. Server replies and stored tokens must be set up before the tap.
 */
#include "tests/traveler/features/onboarding/OnboardingTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/core/KOZResponse.h"

using onboarding_test::StubDialog;

namespace {

class PushConsentTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // A default success reply is set first; tests that need a refusal replace it before
        // tapping.
        apiServer().setReply("PUT /v2/auth", onboarding_test::clientRecord("client"));
        consent = std::make_shared<KOZTutorialAgreeNotificationViewController>();
        // Pushed over a first screen, as the tutorial does.
        stack = show(std::make_shared<UIViewController>());
        stack->pushViewController(consent, false);
        // Loading the view triggers the push registration and the popup event, so every test
        // starts after both.
        consent->loadViewIfNeeded();
    }
    void TearDown() override {
        // The controllers are released before the base fixture takes down what they were using.
        stack.reset();
        consent.reset();
        OnboardingTest::TearDown();
    }

    // Skips the authentication fetch by providing a client directly. Tests that leave this out
    // take the path without a client.
    static void giveClient() { setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"client"})"))); }
    // The button belongs to no view and carries only a tag, so the answer is decided by the tag
    // alone.
    void tap(int tag) {
        UIButton button{CGRect{}};
        button.setTag(tag);
        consent->buttonAction(button);
    }
    // Collects the event choice from each authentication PUT in order of arrival; a request
    // without the field is listed as "<missing>" so it can't pass unnoticed. It also checks that
    // nothing else is sent along with the choice.
    std::vector<std::string> eventChoicesSent() const {
        std::vector<std::string> sent;
        for (const auto& request : apiServer().requests()) {
            if (request.method != "PUT" || request.path != "/v2/auth") continue;
            auto it = request.form.find("push_settings[event]");
            sent.push_back(it == request.form.end() ? "<missing>" : it->second);
            EXPECT_EQ(request.form.size(), 1u) << "the choice alone";
        }
        return sent;
    }
    std::string lastClickButton() const {
        // Walks backwards to find the latest click and skips other events. An empty result means
        // no click was logged, and an event lacking either parameter makes the lookup throw.
        for (auto it = FIRAnalytics::loggedEvents().rbegin(); it != FIRAnalytics::loggedEvents().rend();
             ++it) {
            if (it->name != "click_popup") continue;
            EXPECT_EQ(it->parameters.at("popup_name"), Variant("pushsetting"));
            return *it->parameters.at("button_name").text();
        }
        return "";
    }

    std::shared_ptr<KOZTutorialAgreeNotificationViewController> consent;
    std::shared_ptr<KOZNavigationController> stack;
};

TEST_F(PushConsentTest, LoadingAsksForPushAndLocksTheBackSwipe) {
    // One registration is expected from loading alone, before any button is tapped.
    EXPECT_EQ(registrations, 1);
    EXPECT_FALSE(shouldShowSplashImage());
    EXPECT_FALSE(stack->interactivePopGestureRecognizer()->isEnabled());
    ASSERT_TRUE(hasEvent("show_popup"));
    EXPECT_EQ(FIRAnalytics::loggedEvents().front().parameters.at("popup_name"), Variant("pushsetting"));
    EXPECT_EQ(consent->buttonHeightConstraint->constant(), 52) << "a 375-point screen keeps the scene's height";
    EXPECT_EQ(consent->agreeButton()->tag(), KOZTutorialAgreeNotificationViewController::BUTTON_TAG_AGREE);
    EXPECT_EQ(consent->disagreeButton()->tag(), KOZTutorialAgreeNotificationViewController::BUTTON_TAG_DISAGREE);
}

// With an API client each answer is sent at once, the flags are set and
// the result dialog follows without waiting for the server.
struct ChoiceCase {
    const char* name;
    int tag;
    int status;  // the server's answer to the PUT
    const char* sent;
    const char* button;
};

// Combines the screen's fixture with the case parameter, so each case gets a fresh screen and
// server setup.
class PushConsentChoice : public PushConsentTest, public WithCase<ChoiceCase> {};

CASE_TEST(PushConsentChoice, TheChoiceIsSentFlaggedAndAnswered) {
    const ChoiceCase& c = GetParam();
    // The reply is replaced before the tap, because the request starts with it.
    if (c.status != 200) apiServer().setReply("PUT /v2/auth", ApiTestServer::envelope(c.status, "refused"));
    giveClient();
    tap(c.tag);
    EXPECT_TRUE(didPresentAllowEventAtTutorial());
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedEventAllowMessage), true);
    EXPECT_EQ(lastClickButton(), c.button);
    // The dialog is looked up before waiting for any request, which shows that it doesn't depend
    // on the reply. This holds for the 404 case too.
    auto dialog = std::dynamic_pointer_cast<StubDialog>(consent->presentedViewController());
    ASSERT_TRUE(dialog) << "the dialog does not wait for the server";
    EXPECT_EQ(dialog->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(dialogAgreed, c.tag == KOZTutorialAgreeNotificationViewController::BUTTON_TAG_AGREE);

    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(eventChoicesSent(), std::vector<std::string>{c.sent});

    ASSERT_TRUE(dialogClosed);
    // Calls the callback captured from the dialog, as closing it would. It must both remove the
    // dialog and switch to the main screen exactly once.
    dialogClosed();
    EXPECT_FALSE(consent->presentedViewController());
    EXPECT_EQ(switchesToMain, 1);
}

// Only the agree tag, 101, sends "true"; the unknown tag 7 is treated like the disagree tag, 100.
// The refused case expects the same outcome as a plain agreement, since the reply doesn't change
// what the user sees.
INSTANTIATE_CASES(Onboarding, PushConsentChoice,
                  {ChoiceCase{"Agree", 101, 200, "true", "get_benefits"},
                   ChoiceCase{"Disagree", 100, 200, "false", "later"},
                   ChoiceCase{"AnyOtherTagDisagrees", 7, 200, "false", "later"},
                   ChoiceCase{"AgreeRefusedByServer", 101, 404, "true", "get_benefits"}},
                  [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Before the device has an API client the tap only fetches the
// authentication and sends the choice after it; the next tap completes.
TEST_F(PushConsentTest, ATapWithoutClientSendsAfterTheAuthenticationAndStays) {
    // A stored token without a client is the starting state here, and the tap then begins with the
    // authentication request.
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("stored")));
    apiServer().setReply("GET /v2/auth", onboarding_test::clientRecord("fetched"));
    tap(KOZTutorialAgreeNotificationViewController::BUTTON_TAG_AGREE);
    ASSERT_TRUE(waitForRequests(2));
    // The order is part of the check: the choice goes out after the authentication has been
    // fetched.
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/auth", "PUT /v2/auth"}));
    EXPECT_EQ(eventChoicesSent(), std::vector<std::string>{"true"});
    // The choice was sent, but the dialog, the flag and the click event are all held back for the
    // next tap.
    EXPECT_FALSE(consent->presentedViewController());
    EXPECT_FALSE(didPresentAllowEventAtTutorial());
    EXPECT_FALSE(hasEvent("click_popup"));

    ASSERT_TRUE(apiClient()) << "the fetched record gave the client";
    tap(KOZTutorialAgreeNotificationViewController::BUTTON_TAG_AGREE);
    EXPECT_TRUE(std::dynamic_pointer_cast<StubDialog>(consent->presentedViewController()));
    // The second tap finds the client and sends the choice again directly, so the total is three
    // requests, two of them carrying "true".
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(eventChoicesSent(), (std::vector<std::string>{"true", "true"}));
}

// The choice made with no route (none at all, or the API's port closed) is
// not lost while the dialog says it was given: the outbox keeps it and
// sends it, once, when the network answers.
struct NoRouteConsentCase {
    const char* name;
    bool unreachable;  // no route at all, else the port closed
};

class PushConsentNoRoute : public PushConsentTest, public WithCase<NoRouteConsentCase> {};

CASE_TEST(PushConsentNoRoute, TheChoiceIsKeptAndSentOnceTheNetworkAnswers) {
    giveClient();
    netManager().set(std::string("client"));
    {
        // The optional lets one variable be built in either of two ways and keeps the outage in
        // force until the closing brace, which comes before the network is announced as back.
        std::optional<NoRoute> nowhere;
        if (GetParam().unreachable) nowhere.emplace(NoRoute::unreachable);
        else nowhere.emplace();
        tap(KOZTutorialAgreeNotificationViewController::BUTTON_TAG_AGREE);
        // Waits both for the choice to reach the outbox and for network activity to stop, so the
        // failed attempt is over before the outage is lifted.
        ASSERT_TRUE(runMainUntil([] { return KOZOutbox::shared().count() == 1 && networkHasSettled(); }));
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<StubDialog>(consent->presentedViewController()));
    // The dialog is up although the server has received nothing, so the queued entry is the only
    // thing carrying the choice.
    EXPECT_TRUE(eventChoicesSent().empty());
    ASSERT_EQ(KOZOutbox::shared().pending("account").size(), 1u) << "kept until sent";
    // This notification is what prompts the outbox to send what it holds.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // Waiting for the network to settle as well as for an empty outbox gives a second, duplicate
    // request time to arrive and be counted.
    ASSERT_TRUE(runMainUntil([] { return KOZOutbox::shared().count() == 0 && networkHasSettled(); }));
    EXPECT_EQ(eventChoicesSent(), std::vector<std::string>{"true"}) << "sent once";
}

// Both outages must behave alike: no route at all, and a host whose port is closed.
INSTANTIATE_CASES(Ways, PushConsentNoRoute,
                  {NoRouteConsentCase{"NoRoute", true}, NoRouteConsentCase{"PortClosed", false}},
                  [](const auto& info) { return std::string(info.param.name); });

// A 404 on the authentication doesn't hold the choice back: the PUT still follows it with "false".
// As with any tap made without a client, no dialog appears.
TEST_F(PushConsentTest, AFailedAuthenticationStillSendsTheChoice) {
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("stored")));
    apiServer().setReply("GET /v2/auth", ApiTestServer::envelope(404, "unknown"));
    tap(KOZTutorialAgreeNotificationViewController::BUTTON_TAG_DISAGREE);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(eventChoicesSent(), std::vector<std::string>{"false"});
    EXPECT_FALSE(consent->presentedViewController());
}

}  // namespace
