#include "tests/traveler/features/account/VerifyTestSupport.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "tests/support/TouchInjection.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/config/vocabulary/Constants.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_multi_view_controller_flows_tests {

namespace {

using namespace verify_test;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kSendCode = "POST /v2/verifications/send_code";
constexpr const char* kVerify = "POST /v2/verifications/verify";
constexpr const char* kSendEmail = "POST /v2/verifications/send_email";
constexpr const char* kSession = "POST /v2/users/session";
constexpr const char* kInvite = "POST /v2/invite_friends";
constexpr const char* kRecord = R"({"api_client":{"token":"verified-token"},"user":{"id":7,"email":"traveler@example.com"}})";

class VerifyFlows : public VerifyScreenTest {
protected:
    // Waits until the stand-in has seen `count` requests and every answer
    // sent so far has been handled.
    bool answered(std::size_t count) {
        const bool seen = waitForRequests(count);
        settleRequestsForTesting();
        return seen;
    }
    // Before each row of a table: no requests, answers, events or toasts.
    static void forgetRecords() {
        apiServer().reset();
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        ToastCenter::default_().cancelAll();
    }
    // The form of the one request of that line; fails when there is none or
    // more than one.
    Fields formOf(const std::string& line) const {
        std::vector<Fields> found;
        for (const auto& request : apiServer().requests()) {
            if (request.method + " " + request.path == line) found.push_back(request.formItems);
        }
        EXPECT_EQ(found.size(), 1u) << line;
        return found.empty() ? Fields{} : found.front();
    }
    std::size_t count(const std::string& line) const {
        std::size_t n = 0;
        for (const auto& l : requestLines()) n += l == line;
        return n;
    }
    bool indicatorRunning() const { return screen->indicator && screen->indicator->isAnimating(); }
    // Types a number and asks for a code; waits for the answer.
    void requestCode(const std::string& number = "1012345678") {
        const std::size_t before = apiServer().requests().size();
        type(screen->phoneContainerInputViewNumberTextField, number);
        tap(screen->phoneContainerInputViewConfirmButton);
        ASSERT_TRUE(answered(before + 1));
    }
    void checkCode(const std::string& code = "123456") {
        const std::size_t before = apiServer().requests().size();
        screen->viewModel()->setPhoneStep(PhoneStep::verify);
        type(screen->phoneContainerVerifyViewVerifyNumberTextField, code);
        tap(screen->phoneContainerVerifyViewConfirmButton);
        ASSERT_TRUE(answered(before + 1));
    }
    void comeBackToTheForeground() {
        UIApplication::shared().simulateState(UIApplicationState::background);
        UIApplication::shared().simulateState(UIApplicationState::inactive);
        settle();
    }
};

TEST_F(VerifyFlows, SendCodeSendsTheCallingCodeAndNumberAndMovesToTheCodeEntry) {
    struct Case {
        const char* name;
        bool loggedIn;
        std::optional<std::int64_t> userId;
        Fields form;
    } cases[] = {
        {"LoggedOutWithId", false, 7,
         {{"user[id]", "7"}, {"user[phone_icc]", "82"}, {"user[phone_number]", "1012345678"}}},
        {"LoggedOutWithoutId", false, std::nullopt, {{"user[phone_icc]", "82"}, {"user[phone_number]", "1012345678"}}},
        {"LoggedInSendsNoId", true, 7, {{"user[phone_icc]", "82"}, {"user[phone_number]", "1012345678"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        if (c.loggedIn) logIn();
        open(param(Mode::phoneNumberMulti, SignUpType::facebook, std::nullopt, c.userId));
        FIRAnalytics::resetForTesting();
        requestCode();
        EXPECT_EQ(formOf(kSendCode), c.form);
        EXPECT_EQ(toast(), "1012345678 입력하신 번호로 인증코드가 발송되었습니다. 3분 이내에 입력해주세요.");
        EXPECT_EQ(screen->viewModel()->phoneStep(), PhoneStep::verify);
        EXPECT_FALSE(screen->phoneContainerVerifyView.lock()->isHidden());
        EXPECT_FALSE(indicatorRunning());
        EXPECT_EQ(events2(), std::vector<std::string>{"click_verifycode signup_facebook_phone"});
        EXPECT_EQ(events1(), std::vector<std::string>{"request_verify_phone"});
        screen->dismiss(false);
        settle();
        KOZAuthManager::updateLocalAuth(nullptr);
    }
}

TEST_F(VerifyFlows, NothingIsSentWithoutANumberOrWithoutACallingCode) {
    open(Mode::phoneNumberMulti);
    FIRAnalytics::resetForTesting();
    tap(screen->phoneContainerInputViewConfirmButton);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_FALSE(indicatorRunning());
    // The tap itself still counts; the request does not.
    EXPECT_EQ(events2(), std::vector<std::string>{"click_verifycode authentication"});
    EXPECT_TRUE(events1().empty());
    screen->dismiss(false);
    settle();

    ScopedResources resources;
    resources.write("KOZCountryCode", "");
    open(Mode::phoneNumberMulti);
    type(screen->phoneContainerInputViewNumberTextField, "1012345678");
    tap(screen->phoneContainerInputViewConfirmButton);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(screen->viewModel()->phoneStep(), PhoneStep::input);
}

TEST_F(VerifyFlows, ResendFromTheRetryLineShowsItsToastAndRedrawsTheCodeStepAgain) {
    ScopedManualClock clock;
    open(param(Mode::phoneNumberSingle, SignUpType::naver));
    requestCode("1055556666");
    int redraws = 0;
    auto model = screen->viewModel();
    auto handler = model->updatePhoneStepHandler;
    model->updatePhoneStepHandler = [&, handler](PhoneStep step) {
        ++redraws;
        handler(step);
    };
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();
    ToastCenter::default_().cancelAll();

    TouchInjector finger;
    auto line = screen->phoneContainerVerifyViewRetryLabel.lock();
    finger.begin(line, CGPoint{10, 5});
    finger.end();
    ASSERT_TRUE(answered(2));

    EXPECT_EQ(count(kSendCode), 2u);
    EXPECT_EQ(apiServer().requests().back().formItems,
              (Fields{{"user[id]", "7"}, {"user[phone_icc]", "82"}, {"user[phone_number]", "1055556666"}}));
    EXPECT_EQ(toast(), std::string(Constants::StringValue::resendAuthPhoneCode));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(model->phoneStep(), PhoneStep::verify);
    EXPECT_EQ(events2(), std::vector<std::string>{"click_reverifycode signup_naver_phone"});
    EXPECT_EQ(events1(), std::vector<std::string>{"request_verify_phone"});
}

TEST_F(VerifyFlows, AFailedCodeRequestOrCheckGivesOneFeedbackAndKeepsTheStep) {
    struct Case {
        const char* name;
        bool check;
        int status;
        std::string message;
        std::optional<std::string> toast;
        bool alert;
    } cases[] = {
        {"SendWithMessage", false, 400, "번호를 확인해주세요.", "번호를 확인해주세요.", false},
        {"SendWithoutMessage", false, 400, "", "유효하지 않은 입력입니다.", false},
        {"SendAlertedByTheRequestLayer", false, 503, "점검 중입니다.", std::nullopt, true},
        {"CheckWithMessage", true, 422, "인증번호가 틀렸습니다.", "인증번호가 틀렸습니다.", false},
        {"CheckWithoutMessage", true, 422, "", "유효하지 않은 입력입니다.", false},
        {"CheckAlertedByTheRequestLayer", true, 500, "", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        apiServer().setReply(c.check ? kVerify : kSendCode, ApiTestServer::envelope(c.status, c.message));
        open(Mode::phoneNumberMulti);
        if (c.check) {
            checkCode();
        } else {
            requestCode();
        }
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(alert() != nullptr, c.alert);
        EXPECT_EQ(screen->viewModel()->phoneStep(), c.check ? PhoneStep::verify : PhoneStep::input);
        EXPECT_FALSE(indicatorRunning());
        EXPECT_TRUE(isOpen());
        if (auto shown = alert()) shown->tapAction(0);
        screen->dismiss(false);
        settle();
    }
}

// A code request or check lost on every try: not known yet is said, what was
// typed stays and the step with it; once the network answers the same
// request is asked again under its key without a tap (done once), and its
// answer moves on as any: the code entry follows a send, a check closes.
TEST_F(VerifyFlows, ALostCodeRequestOrCheckIsAskedAgainWithItsKeyOnceTheNetworkAnswers) {
    struct Case {
        const char* name;
        bool check;
    } cases[] = {{"CodeRequest", false}, {"CodeCheck", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        open(param(Mode::phoneNumberMulti, SignUpType::email, std::string("secret1")));
        const char* line = c.check ? kVerify : kSendCode;
        ShortClientTimeout quick;
        LostAnswers network({{line, ApiTestServer::envelope(200, "", c.check ? kRecord : "{}")}});
        std::weak_ptr<TextField> field;
        if (c.check) {
            screen->viewModel()->setPhoneStep(PhoneStep::verify);
            field = screen->phoneContainerVerifyViewVerifyNumberTextField;
            type(field, "123456");
            tap(screen->phoneContainerVerifyViewConfirmButton);
        } else {
            field = screen->phoneContainerInputViewNumberTextField;
            type(field, "1012345678");
            tap(screen->phoneContainerInputViewConfirmButton);
        }
        ASSERT_TRUE(runMainUntil([&] { return network.tries(line) == 1 + kCallerRetries && networkHasSettled(); }));
        settle();
        EXPECT_EQ(toast(), "요청 결과를 확인하고 있습니다.");
        EXPECT_EQ(field.lock()->text(), c.check ? "123456" : "1012345678");
        EXPECT_EQ(screen->viewModel()->phoneStep(), c.check ? PhoneStep::verify : PhoneStep::input);
        EXPECT_FALSE(indicatorRunning());
        ToastCenter::default_().cancelAll();

        network.answerAgain();
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        if (c.check) {
            ASSERT_TRUE(runMainUntil([&] { return !isOpen(); }));
            EXPECT_EQ(toast(), "휴대폰 번호 인증이 완료되었습니다.");
        } else {
            ASSERT_TRUE(runMainUntil([&] { return screen->viewModel()->phoneStep() == PhoneStep::verify; }));
            EXPECT_EQ(toast(), "1012345678 입력하신 번호로 인증코드가 발송되었습니다. 3분 이내에 입력해주세요.");
        }
        EXPECT_EQ(network.done(line), 1) << "asked again under its key";
        settle();
        if (isOpen()) root->dismiss(false);
        settle();
    }
}

TEST_F(VerifyFlows, ASuccessfulCodeCheckStoresTheLoginPostsThenClosesAndClaimsTheInvitation) {
    // The toast read below must still be the one on screen however long the
    // answers take: time moves only when the test moves it.
    ScopedManualClock clock;
    struct Case {
        const char* name;
        bool loggedIn;
        Fields form;
    } cases[] = {
        {"LoggedOut", false, {{"user[id]", "7"}, {"user[verify_code]", "123456"}}},
        {"LoggedInSendsNoId", true, {{"user[verify_code]", "123456"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        if (c.loggedIn) logIn();
        storeInvitation("FRIEND1");
        apiServer().setReply(kVerify, ApiTestServer::envelope(200, "", kRecord));
        // The claimed invitation asks for the account again, which is the one just stored.
        apiServer().setReply("GET /v2/auth", ApiTestServer::envelope(200, "", kRecord));
        open(param(Mode::phoneNumberMulti, SignUpType::email, std::string("secret1")));
        PostedNotifications posted;
        std::vector<bool> openWhenPosted;
        auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::successLogin,
                                                                     [&](const Notification&) {
            openWhenPosted.push_back(isOpen());
        });
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();

        checkCode("123456");
        ASSERT_TRUE(answered(3));  // the code check, the reward, then the account it gave
        NotificationCenter::defaultCenter().removeObserver(token);

        EXPECT_EQ(formOf(kVerify), c.form);
        EXPECT_EQ(posted.names, (std::vector<std::string>{"SuccessPutUsers", "SuccessLogin"}));
        EXPECT_EQ(openWhenPosted, std::vector<bool>{true});
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(isLogin());
        ASSERT_TRUE(loginUser());
        EXPECT_EQ(loginUser()->ID(), 7);
        EXPECT_TRUE(KOZAuthManager::storedAuth());
        EXPECT_EQ(toast(), "휴대폰 번호 인증이 완료되었습니다.");
        EXPECT_EQ(formOf(kInvite), (Fields{{"invite_friend_code", "FRIEND1"}}));
        EXPECT_EQ(events2(), std::vector<std::string>{"verify_phone authentication"});
        EXPECT_EQ(events1(), std::vector<std::string>{"success_verify_phone"});
        EXPECT_FALSE(screen->viewModel()->password);
    }
}

TEST_F(VerifyFlows, ACodeCheckAnsweredWithoutDataOnlyStopsTheIndicator) {
    storeInvitation("");  // an empty code is no code: no reward request
    apiServer().setReply(kVerify, ApiTestServer::envelope(200, "", "null"));
    open(Mode::phoneNumberMulti);
    PostedNotifications posted;
    checkCode();
    settle();
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(indicatorRunning());
    EXPECT_TRUE(posted.names.empty());
    EXPECT_FALSE(isLogin());
    EXPECT_EQ(requestLines(), std::vector<std::string>{kVerify});
}

TEST_F(VerifyFlows, AnAnswerForAScreenAlreadyGoneIsDropped) {
    open(Mode::phoneNumberMulti);
    type(screen->phoneContainerInputViewNumberTextField, "1012345678");
    tap(screen->phoneContainerInputViewConfirmButton);
    screen->dismiss(false);
    screen.reset();
    ASSERT_TRUE(answered(1));
    settle();
    EXPECT_FALSE(toast());
}

TEST_F(VerifyFlows, TheMailStepAndTheResendToastFollowOnlyASuccessfulAnswer) {
    open(Mode::emailMulti);
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();

    apiServer().setReply(kSendEmail, ApiTestServer::envelope(400, "메일을 보낼 수 없습니다."));
    tap(screen->emialContainerReadyViewConfirmButton);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(screen->viewModel()->emailStep(), EmailStep::ready);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), std::optional<std::string>("메일을 보낼 수 없습니다."));
    alert()->tapAction(0);

    apiServer().setReply(kSendEmail, ApiTestServer::envelope(200, ""));
    tap(screen->emialContainerReadyViewConfirmButton);
    tap(screen->emialContainerReadyViewConfirmButton);  // one mail at a time
    ASSERT_TRUE(answered(2));
    settle();
    EXPECT_EQ(count(kSendEmail), 2u);
    EXPECT_EQ(apiServer().requests().back().formItems, (Fields{{"user[id]", "7"}}));
    EXPECT_EQ(screen->viewModel()->emailStep(), EmailStep::verify);
    EXPECT_FALSE(toast());

    apiServer().setReply(kSendEmail, ApiTestServer::envelope(400, "잠시 후 다시 시도해주세요."));
    screen->emialContainerVerifyViewRetryTapped();
    ASSERT_TRUE(answered(3));
    EXPECT_FALSE(toast());
    ASSERT_TRUE(alert());
    alert()->tapAction(0);

    apiServer().setReply(kSendEmail, ApiTestServer::envelope(200, ""));
    screen->emialContainerVerifyViewRetryTapped();
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(toast(), std::string(Constants::StringValue::resendAuthEmail));

    EXPECT_EQ(events2(), (std::vector<std::string>{"click_sendemail authentication", "click_sendemail authentication",
                                                   "click_resendemail authentication",
                                                   "click_resendemail authentication"}));
    EXPECT_EQ(events1(), std::vector<std::string>(4, "request_verify_email"));
}

TEST_F(VerifyFlows, ComingBackWhileTheMailWaitsLogsInAgainWithTheKeptPassword) {
    struct Case {
        const char* name;
        std::optional<std::string> password;
        bool mailSent;
        int loginStatus;
        std::vector<std::string> requests;
        std::optional<std::string> toast;
        bool staysOpen;
    } cases[] = {
        {"MailNotAskedFor", std::string("secret1"), false, 200, {}, std::nullopt, true},
        {"NoPassword", std::nullopt, true, 200, {kSendEmail}, std::nullopt, true},
        {"LinkNotOpenedYet", std::string("secret1"), true, 401, {kSendEmail, kSession}, "이메일 인증을 해주세요.", true},
        {"Verified", std::string("secret1"), true, 200, {kSendEmail, kSession}, "이메일 인증이 완료되었습니다.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        apiServer().setReply(kSession, c.loginStatus == 200 ? ApiTestServer::envelope(200, "", kRecord)
                                                            : reply(401, "인증이 필요합니다."));
        open(param(Mode::emailMulti, SignUpType::email, c.password));
        if (c.mailSent) {
            tap(screen->emialContainerReadyViewConfirmButton);
            ASSERT_TRUE(answered(1));
        }
        PostedNotifications posted;
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        comeBackToTheForeground();
        runMainUntil([&] { return requestLines().size() >= c.requests.size(); });
        settle();

        EXPECT_EQ(requestLines(), c.requests);
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(isOpen(), c.staysOpen);
        EXPECT_FALSE(alert());
        EXPECT_FALSE(indicatorRunning());
        if (std::string(c.name) == "Verified") {
            EXPECT_EQ(formOf(kSession), (Fields{{"email", "traveler@example.com"}, {"password", "secret1"}}));
            EXPECT_EQ(posted.names, std::vector<std::string>{R"(SuccessLogin {"noVerifyPhoneNumber": true})"});
            EXPECT_EQ(events2(), std::vector<std::string>{"verify_email authentication"});
            EXPECT_EQ(events1(), (std::vector<std::string>{"success_login", "success_verify_email"}));
            // Closed and no longer listening: another return sends nothing.
            comeBackToTheForeground();
            EXPECT_EQ(count(kSession), 1u);
        }
        if (isOpen()) screen->dismiss(false);
        settle();
    }
}

TEST_F(VerifyFlows, TabsSwitchOnlyToAnotherModeAndAskFirstWhileAnInvitationWaits) {
    open(Mode::phoneNumberMulti);
    auto field = screen->phoneContainerInputViewNumberTextField.lock();
    ASSERT_TRUE(field->becomeFirstResponder());
    tap(screen->tabViewPhoneVerifyButton);
    EXPECT_TRUE(field->isFirstResponder());  // the same tab does nothing at all

    tap(screen->tabViewEmailVerifyButton);
    EXPECT_EQ(screen->viewModel()->mode(), Mode::emailMulti);
    EXPECT_FALSE(field->isFirstResponder());
    tap(screen->tabViewPhoneVerifyButton);
    EXPECT_EQ(screen->viewModel()->mode(), Mode::phoneNumberMulti);

    storeInvitation("FRIEND1");
    tap(screen->tabViewEmailVerifyButton);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), std::optional<std::string>("친구 초대로 가입 시 휴대폰 인증을 완료 해야만 3,000원 쿠폰이 "
                                                             "지급됩니다. 휴대폰 인증을 계속 진행 하시겠습니까?"));
    ASSERT_TRUE(alert()->tapAction(std::string("확인")));
    EXPECT_EQ(screen->viewModel()->mode(), Mode::phoneNumberMulti);
    tap(screen->tabViewEmailVerifyButton);
    ASSERT_TRUE(alert()->tapAction(std::string("취소")));
    EXPECT_EQ(screen->viewModel()->mode(), Mode::emailMulti);
}

TEST_F(VerifyFlows, TheLeftButtonAsksStepsBackOrClosesByModeStepAndInvitation) {
    constexpr const char* kInvite = "alert: 인증 완료 시 3000원 쿠폰과 함께 나를 초대해준 친구에겐 2000포인트가 지급됩니다. 인증을 계속 진행하시겠습니까? [종료|확인]";
    constexpr const char* kStop = "alert: 인증하지 않으면 로그인 할 수 없습니다. 중지하시겠습니까? [취소|확인]";
    struct Case {
        const char* name;
        Mode mode;
        PhoneStep step;
        bool invitation;
        std::string outcome;
        // The action that closes the screen, when an alert shows.
        const char* closing;
    } cases[] = {
        {"PhoneMultiNumberInvited", Mode::phoneNumberMulti, PhoneStep::input, true, kInvite, "종료"},
        {"PhoneMultiNumber", Mode::phoneNumberMulti, PhoneStep::input, false, kStop, "확인"},
        {"PhoneMultiCode", Mode::phoneNumberMulti, PhoneStep::verify, true, "number entry", nullptr},
        {"EmailMultiInvited", Mode::emailMulti, PhoneStep::verify, true, kInvite, "종료"},
        {"EmailMulti", Mode::emailMulti, PhoneStep::input, false, kStop, "확인"},
        {"SingleNumberInvited", Mode::phoneNumberSingle, PhoneStep::input, true, kInvite, "종료"},
        {"SingleNumber", Mode::phoneNumberSingle, PhoneStep::input, false, "closed", nullptr},
        {"SingleCode", Mode::phoneNumberSingle, PhoneStep::verify, false, "number entry", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeInvitation(c.invitation ? "FRIEND1" : "");
        open(c.mode);
        screen->viewModel()->setPhoneStep(c.step);
        tapLeftButton();
        std::string outcome = !isOpen() ? "closed" : "?";
        if (auto shown = alert()) {
            outcome = "alert: " + shown->message().value_or("") + " [";
            for (const auto& action : shown->actions()) {
                outcome += *action->title() + (action == shown->actions().back() ? "]" : "|");
            }
            EXPECT_EQ(shown->actions().front()->style(), UIAlertActionStyle::cancel);
            EXPECT_FALSE(shown->title());
        } else if (isOpen() && screen->viewModel()->phoneStep() == PhoneStep::input && c.step == PhoneStep::verify) {
            outcome = "number entry";
        }
        EXPECT_EQ(outcome, c.outcome);
        if (c.closing) {
            // The other action only closes the alert.
            const std::string other = std::string(c.closing) == "확인" ? "취소" : "확인";
            ASSERT_TRUE(alert()->tapAction(other));
            EXPECT_TRUE(isOpen());
            tapLeftButton();
            ASSERT_TRUE(alert()->tapAction(std::string(c.closing)));
            EXPECT_FALSE(isOpen());
        }
        if (isOpen()) screen->dismiss(false);
        settle();
    }
}

}  // namespace

}  // namespace koz_verify_multi_view_controller_flows_tests
