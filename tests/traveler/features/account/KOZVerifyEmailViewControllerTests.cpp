/*
 * Runs the e-mail verification screen against the scripted API server, from the ready panel,
 * through the mail request, to the account refresh made when the application comes back from the
 * background. The fixture stores an account, presents the screen in a navigation controller on
 * `root`, and drives it by taps and simulated application states. Results are read from the
 * panels, the toast, the recorded requests and the analytics events. Those records are shared by
 * the cases of a loop, so each case calls `forgetRecords()` before it counts anything.
 */
#include "tests/traveler/features/account/PhoneVerifyTestSupport.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/KOZVerifyEmailViewController.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_email_view_controller_tests {

namespace {

using namespace phone_verify_test;
using EmailStep = KOZVerifyEmailViewModel::EmailStep;

constexpr const char* kSendEmail = "POST /v2/verifications/send_email";
constexpr const char* kGetAuth = "GET /v2/auth";

// Builds the account JSON used both as the stored login and as the server's answer, so the two
// differ only in the flags a test passes. `accountRecord(false, true)` gives an unverified,
// resting account.
std::string accountRecord(bool verified, bool resting = false) {
    return std::string(R"({"api_client":{"token":"user-token"},"user":{"id":1,"email":"kim@example.com",)") +
           R"("email_verified":)" + (verified ? "true" : "false") + R"(,"resting":)" + (resting ? "true" : "false") +
           "}}";
}

class EmailVerify : public PhoneVerifyTest {
protected:
    // The base set-up runs first and the account is stored on top of it. The screen reads its
    // address from this login, so it must be in place before `openEmail()`.
    void SetUp() override {
        PhoneVerifyTest::SetUp();
        auto json = JSON::parse(accountRecord(false));
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
    }
    // The fixture's own reference goes before the base tears down what the screen was presented
    // on.
    void TearDown() override {
        email.reset();
        PhoneVerifyTest::TearDown();
    }
    void openEmail() {
        email = std::make_shared<KOZVerifyEmailViewController>();
        root->present(std::make_shared<UINavigationController>(email), false);
        settle();
    }
    // Both panels are checked, so a state with the two visible together, or with neither, does not
    // count as the verify step.
    bool showsVerifyPanel() const { return !email->verifyView.lock()->isHidden() && email->readyView.lock()->isHidden(); }
    void sendMail() {
        // The count is taken before the tap because `answered()` is given a total, not an
        // increase: with three requests already recorded it waits for the fourth.
        const std::size_t before = apiServer().requests().size();
        tap(email->readyViewSendButton);
        ASSERT_TRUE(answered(before + 1));
    }
    // The retry line is a label, not a button, so its first gesture recognizer is fired directly.
    // The assertions stop the helper before `front()` could be called on an empty list.
    void tapRetry() {
        auto label = email->verifyViewRetryLabel.lock();
        ASSERT_TRUE(label);
        ASSERT_FALSE(label->gestureRecognizers().empty());
        label->gestureRecognizers().front()->fire();
    }
    // The walk ends at `inactive` and never reaches `active`; leaving the background is enough to
    // make the waiting screen ask for the account.
    void comeBackToTheForeground() {
        UIApplication::shared().simulateState(UIApplicationState::background);
        UIApplication::shared().simulateState(UIApplicationState::inactive);
        settle();
    }
    std::size_t count(const std::string& line) const {
        // Each comparison adds 0 or 1, so the sum is the number of recorded request lines equal to
        // `line`.
        std::size_t n = 0;
        for (const auto& l : requestLines()) n += l == line;
        return n;
    }
    bool isShown() const { return root->presentedViewController() != nullptr; }

    std::shared_ptr<KOZVerifyEmailViewController> email;
};

TEST(KOZVerifyEmailViewModelTests, EveryAssignmentTellsTheHandlerAndCreationTellsNobody) {
    std::vector<int> told;
    KOZVerifyEmailViewModel model(KOZVerifyEmailViewParam{}, [&](EmailStep step) { told.push_back(step.rawValue()); });
    EXPECT_EQ(model.emailStep(), EmailStep::ready);
    EXPECT_TRUE(told.empty());
    model.setEmailStep(EmailStep::verify);
    // The same step is set twice on purpose: the handler is told of each assignment, not only of a
    // change, hence two 1s below.
    model.setEmailStep(EmailStep::verify);
    EXPECT_EQ(told, (std::vector<int>{1, 1}));
    EXPECT_FALSE(EmailStep::fromRawValue(2));
    EXPECT_EQ(EmailStep::fromRawValue(0), EmailStep::ready);
}

TEST_F(EmailVerify, OpensOnTheReadyPanelWithTheAddressAndTheRetryLine) {
    openEmail();
    EXPECT_EQ(titleOf(*email), std::optional<std::string>("이메일 인증하기"));
    EXPECT_EQ(email->emailLabel.lock()->text(), std::optional<std::string>("kim@example.com"));
    EXPECT_FALSE(email->readyView.lock()->isHidden());
    EXPECT_TRUE(email->verifyView.lock()->isHidden());
    EXPECT_EQ(email->verifyViewRetryLabel.lock()->attributedText().value_or(NSAttributedString()).string(),
              "인증 이메일을 받지 못하셨나요? 인증 이메일 다시 보내기");
    EXPECT_EQ(email->retryUnderlineStyle.underlineColor, ColorName::gray500.color());
    EXPECT_FALSE(email->retryStyle.underlineColor);
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"profile_setting_verifyemail"});

    // Nobody signed in: no address.
    root->dismiss(false);
    settle();
    // The login is removed before the second screen is created, and the label then holds an empty
    // string rather than no text.
    KOZAuthManager::updateLocalAuth(nullptr);
    openEmail();
    EXPECT_EQ(email->emailLabel.lock()->text(), std::optional<std::string>(""));
}

TEST_F(EmailVerify, TheVerifyPanelFollowsOnlyAMailTheServerTook) {
    struct Case {
        const char* name;
        int status;
        const char* message;
        bool verifyPanel;
        std::optional<std::string> toastText;
    } cases[] = {
        {"Sent", 200, "", true, std::nullopt},
        {"Refused", 400, "잠시 후 다시 시도해주세요.", false, std::string("잠시 후 다시 시도해주세요.")},
        {"AlreadyAlerted", 503, "점검 중", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        apiServer().setReply(kSendEmail, ApiTestServer::envelope(c.status, c.message));
        openEmail();
        // Cleared after opening, so that the events compared below come from the send alone and
        // not from the screen's appearance.
        FIRAnalytics::resetForTesting();
        sendMail();
        // The request carries no form fields, not even the address shown on the screen.
        EXPECT_EQ(apiServer().requests().back().formItems, Fields{});
        EXPECT_EQ(showsVerifyPanel(), c.verifyPanel);
        EXPECT_EQ(toast(), c.toastText);
        EXPECT_EQ(events2(), std::vector<std::string>{"click_sendemail profile_setting_verifyemail"});
        EXPECT_EQ(events1(), std::vector<std::string>{"request_verify_email"});
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

TEST_F(EmailVerify, ResendingToastsOncePerMailTheServerTook) {
    openEmail();
    sendMail();
    ASSERT_TRUE(showsVerifyPanel());
    // Forgetting the first mail restarts the request count, so the two resends below are answers 1
    // and 2.
    forgetRecords();
    tapRetry();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(toast(), "인증 이메일이 재발송되었습니다.");
    EXPECT_EQ(events2(), std::vector<std::string>{"click_resendemail profile_setting_verifyemail"});
    tapRetry();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(count(kSendEmail), 2u);

    forgetRecords();
    apiServer().setReply(kSendEmail, ApiTestServer::envelope(400, "잠시 후 다시 시도해주세요."));
    tapRetry();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(toast(), "잠시 후 다시 시도해주세요.");
    // A refused resend leaves the verify panel up, because an earlier mail is still waiting to be
    // confirmed.
    EXPECT_TRUE(showsVerifyPanel());
}

TEST_F(EmailVerify, TheReadyStepMakesNoCheckOnTheReturnToTheForeground) {
    openEmail();
    comeBackToTheForeground();
    // Pending requests are let through before the check for none, otherwise one sent late would go
    // unnoticed.
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_FALSE(email->indicator && email->indicator->isAnimating());
}

TEST_F(EmailVerify, EachReturnWhileTheMailWaitsRefreshesTheAccount) {
    struct Case {
        const char* name;
        int status;
        std::string record;
        bool closes;
        std::optional<std::string> toastText;
        // Both events are recorded when a refresh brings a record, even one still unverified. A
        // failed refresh, or an answer without a record, leaves the list empty.
        std::vector<std::string> events;
    } cases[] = {
        {"StillUnverified", 200, accountRecord(false), false, std::nullopt,
         {"verify_email profile_setting_verifyemail"}},
        {"Verified", 200, accountRecord(true), true, std::string("이메일 인증이 완료되었습니다."),
         {"verify_email profile_setting_verifyemail"}},
        {"RefreshFailed", 409, "{}", false, std::string("이메일 인증을 해주세요."), {}},
        {"AnswerWithoutARecord", 200, "null", false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        // The login is put back to unverified in each case, since the "Verified" case before may
        // have left a verified account behind.
        auto json = JSON::parse(accountRecord(false));
        KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(json.value_or(JSON())));
        openEmail();
        sendMail();
        forgetRecords();
        // The reply is set before the return to the foreground, which sends the request.
        apiServer().setReply(kGetAuth, ApiTestServer::envelope(c.status, "", c.record));
        comeBackToTheForeground();
        ASSERT_TRUE(answered(1));
        EXPECT_EQ(count(kGetAuth), 1u);
        EXPECT_FALSE(email->indicator && email->indicator->isAnimating());
        EXPECT_EQ(isShown(), !c.closes);
        EXPECT_EQ(toast(), c.toastText);
        EXPECT_EQ(events2(), c.events);
        EXPECT_EQ(events1(), c.events.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{"success_verify_email"});

        // A verified address ends the checks; otherwise the next return asks again.
        ToastCenter::default_().cancelAll();
        comeBackToTheForeground();
        settleRequestsForTesting();
        // A closed screen keeps the count at 1, as the second return adds nothing; one still open
        // gives 1 + 1 = 2.
        EXPECT_EQ(count(kGetAuth), c.closes ? 1u : 2u);
        // The verified case has already closed itself, so only a screen still presented is
        // dismissed here.
        if (isShown()) root->dismiss(false);
        settle();
    }
}

TEST_F(EmailVerify, ADormantAccountGetsOnlyTheWakeUpScreen) {
    openEmail();
    sendMail();
    forgetRecords();
    // The account is unverified and resting at once. The missing toast shows that the resting
    // state is handled without the usual talk of verification, and the indicator must have stopped
    // all the same.
    apiServer().setReply(kGetAuth, ApiTestServer::envelope(200, "", accountRecord(false, true)));
    comeBackToTheForeground();
    ASSERT_TRUE(answered(1));
    EXPECT_FALSE(toast());
    EXPECT_FALSE(email->indicator && email->indicator->isAnimating());
}

}  // namespace

}  // namespace koz_verify_email_view_controller_tests
