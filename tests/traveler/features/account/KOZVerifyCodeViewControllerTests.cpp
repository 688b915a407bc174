#include "tests/traveler/features/account/PhoneVerifyTestSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_code_view_controller_tests {

namespace {

using namespace phone_verify_test;

constexpr const char* kRecord = R"({"api_client":{"token":"verified-token"},"user":{"id":7,"phone_verified":true}})";

class CodeEntry : public PhoneVerifyTest {
protected:
    // The flow up to the code entry: a number accepted by the server.
    void reachCodeEntry(ViewType type = ViewType::verify, bool fromProfile = false) {
        openPhone(type, fromProfile);
        if (type == ViewType::modifyContact) phone->phoneNumberTextField.lock()->setText(std::nullopt);
        sendNumber("1012345678");
        code = codeScreen();
        ASSERT_TRUE(code);
        forgetRecords();
    }
    void checkCode(const std::string& text = "123456") {
        const std::size_t before = apiServer().requests().size();
        type(code->codeTextField, text);
        tap(code->verifyButton);
        ASSERT_TRUE(answered(before + 1));
    }
    // A check whose every answer `network` loses, up to its "checking".
    void checkLostOnEveryTry(const LostAnswers& network) {
        type(code->codeTextField, "123456");
        tap(code->verifyButton);
        ASSERT_TRUE(runMainUntil([&] { return network.tries(kVerify) == 1 + kCallerRetries && networkHasSettled(); }));
        settle();
    }
    std::optional<std::string> warning() const { return code->warningLabel.lock()->text(); }
    void TearDown() override {
        code.reset();
        PhoneVerifyTest::TearDown();
    }

    std::shared_ptr<KOZVerifyCodeViewController> code;
};

TEST_F(CodeEntry, OpensWithItsTitleAndTheKeyboard) {
    reachCodeEntry(ViewType::modifyContact);
    EXPECT_EQ(titleOf(*code), std::optional<std::string>("연락처 변경하기"));
    EXPECT_TRUE(code->codeTextField.lock()->isFirstResponder());
    EXPECT_FALSE(warning());
    // No screen view of its own.
    EXPECT_TRUE(sentScreenViews().empty());
}

// The number pad has no return key: the confirm button rides above the
// keyboard at each height it takes, on the screen's bottom edge again once it
// is put away.
TEST_F(CodeEntry, TheConfirmButtonRidesAboveTheNumberPad) {
    reachCodeEntry();
    auto button = code->verifyButton.lock();
    const auto bottomOnScreen = [&] {
        code->view()->layoutIfNeeded();
        return button->convert(button->bounds(), static_cast<const UIView*>(nullptr)).maxY();
    };
    EXPECT_EQ(bottomOnScreen(), 667);
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 451, 375, 216});
    settle();
    EXPECT_EQ(bottomOnScreen(), 451);
    UIApplication::shared().simulateKeyboardFrameChange(CGRect{0, 411, 375, 256});
    settle();
    EXPECT_EQ(bottomOnScreen(), 411);
    UIApplication::shared().simulateKeyboardHide();
    settle();
    EXPECT_EQ(bottomOnScreen(), 667);
}

TEST_F(CodeEntry, EditingEnablesTheButtonAndTheClearButtonShrinksTheFont) {
    reachCodeEntry();
    auto field = code->codeTextField.lock();
    auto button = code->verifyButton.lock();
    type(code->codeTextField, "a+ 1");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), ColorName::blue400.color());
    ASSERT_TRUE(field->replace(NSRange{0, 4}, ""));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), ColorName::gray200.color());
    type(code->codeTextField, "12");
    ASSERT_TRUE(field->simulateClear());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(field->font, ext::font::regular(12));
    type(code->codeTextField, "3");
    EXPECT_EQ(field->font, ext::font::regular(12));
}

TEST_F(CodeEntry, AnAcceptedCodeStoresTheLoginClosesTheFlowAndRedeemsTheInvitation) {
    struct Case {
        const char* name;
        ViewType type;
        bool fromProfile;
        std::optional<std::string> invitation;
        const char* eventScreen;
        std::size_t invites;
    } cases[] = {
        {"Verify", ViewType::verify, false, std::nullopt, "verifyphone ", 0},
        {"FromTheSettingsWithAnInvitation", ViewType::verify, true, std::string("FRIEND1"),
         "profile_setting_verifyphone", 1},
        {"EmptyInvitationIsNone", ViewType::verify, false, std::string(""), "verifyphone ", 0},
        {"ChangeOfNumber", ViewType::modifyContact, true, std::nullopt, "profile_setting_changephone", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        KOZUserDefault::removeValue(KOZKeys::inviteFriendCode);
        if (c.invitation) storeInvitation(*c.invitation);
        reachCodeEntry(c.type, c.fromProfile);
        apiServer().setReply(kVerify, ApiTestServer::envelope(200, "", kRecord));
        // A claimed invitation asks for the account again, which is the one just stored.
        apiServer().setReply("GET /v2/auth", ApiTestServer::envelope(200, "", kRecord));
        verify_test::PostedNotifications posted;
        std::vector<bool> loggedInWhenPosted;
        auto token = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::successPutUsers,
            [&](const Notification&) { loggedInWhenPosted.push_back(loginUser() && loginUser()->ID() == 7); });
        checkCode("123456");
        if (c.invites) {
            ASSERT_TRUE(answered(3));  // the code check, the reward, then the account it gave
        }
        NotificationCenter::defaultCenter().removeObserver(token);

        EXPECT_EQ(formsOf(kVerify), (std::vector<Fields>{{{"user[verify_code]", "123456"}}}));
        EXPECT_EQ(posted.names, std::vector<std::string>{"SuccessPutUsers"});
        EXPECT_EQ(loggedInWhenPosted, std::vector<bool>{true});
        EXPECT_TRUE(isLogin());
        EXPECT_TRUE(KOZAuthManager::storedAuth());
        EXPECT_FALSE(flow());
        EXPECT_EQ(toast(), "휴대폰 번호 인증이 완료되었습니다.");
        EXPECT_EQ(formsOf(kInvite).size(), c.invites);
        EXPECT_EQ(events2(), std::vector<std::string>{std::string("verify_phone ") + c.eventScreen});
        EXPECT_EQ(events1(), std::vector<std::string>{"success_verify_phone"});
        EXPECT_EQ(clicks(), std::vector<std::string>{"af_verified"});
    }
}

// The server verified the phone and every answer of the check was lost: the
// traveller is told it is not known yet, never that the check failed, and
// the check tapped again carries the same key, so the server's kept answer
// verifies the phone on the screen as on the server, done once.
TEST_F(CodeEntry, ACheckLostOnEveryTryIsNotYetKnownAndTappedAgainIsTheServersVerification) {
    reachCodeEntry();
    ShortClientTimeout quick;
    HeldWrite server(kVerify, ApiTestServer::envelope(200, "", kRecord), 1 + kCallerRetries);
    type(code->codeTextField, "123456");
    tap(code->verifyButton);
    ASSERT_TRUE(runMainUntil([&] { return server.keys().size() == 1u + kCallerRetries && networkHasSettled(); }));
    settle();
    EXPECT_EQ(toast(), "요청 결과를 확인하고 있습니다.");
    EXPECT_TRUE(flow()) << "the code entry stays";
    server.release();
    settle();
    ToastCenter::default_().cancelAll();

    tap(code->verifyButton);
    ASSERT_TRUE(runMainUntil([&] { return !flow(); }));
    EXPECT_EQ(toast(), "휴대폰 번호 인증이 완료되었습니다.");
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(server.done(), 1);
    settle();
}

// A check lost on every try and its network back: not known yet is said,
// no warning, the code stays in the field and the confirm button is usable
// (a tap on it is a tap as any); the network answering, the same check is
// asked again under its key without a tap, and the server's verification
// closes the flow, done once.
TEST_F(CodeEntry, ALostCheckKeepsTheCodeAndTheConfirmUsableAndIsAskedAgainOnceTheNetworkAnswers) {
    reachCodeEntry();
    ShortClientTimeout quick;
    LostAnswers network({{kVerify, ApiTestServer::envelope(200, "", kRecord)}});
    checkLostOnEveryTry(network);
    EXPECT_EQ(toast(), "요청 결과를 확인하고 있습니다.");
    EXPECT_EQ(code->codeTextField.lock()->text(), "123456");
    EXPECT_TRUE(code->verifyButton.lock()->isEnabled()) << "the confirm is usable again";
    EXPECT_EQ(code->warningLabel.lock()->text(), std::nullopt) << "nothing is said failed";
    EXPECT_TRUE(flow());
    ToastCenter::default_().cancelAll();

    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return !flow(); }));
    EXPECT_EQ(toast(), "휴대폰 번호 인증이 완료되었습니다.");
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(network.done(kVerify), 1) << "asked again under its key";
    settle();
}

// A check lost on every try, settled later other than done: the code entry,
// shown, says it in true words (a refusal in the server's, an outcome not
// learnt as not learnt, never failed); covered by another screen it says
// nothing and the application tells it.
TEST_F(CodeEntry, ALostCheckSettledLaterIsSaidInTrueWordsOnlyWhileTheEntryIsShown) {
    struct Case {
        const char* name;
        const char* outcome;
        const char* message;
        bool covered;
        std::optional<std::string> warned;
    } cases[] = {
        {"CoveredSaysNothing", "refused", "인증번호가 일치하지 않습니다.", true, std::nullopt},
        {"RefusedInTheServersWords", "refused", "인증번호가 일치하지 않습니다.", false, "인증번호가 일치하지 않습니다."},
        {"NotLearntSaysSo", "unknown", "", false, "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        reachCodeEntry();
        ShortClientTimeout quick;
        LostAnswers network({{kVerify, ApiTestServer::envelope(200, "", kRecord)}});
        checkLostOnEveryTry(network);
        ToastCenter::default_().cancelAll();
        auto cover = std::make_shared<UIViewController>();
        if (c.covered) code->present(cover, false);
        settle();
        const std::string key = network.keys(kVerify).front();
        Variant::Map info{{"key", Variant(key)}, {"outcome", Variant(c.outcome)}};
        if (*c.message) info.emplace("message", Variant(c.message));
        NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(info));
        settle();
        EXPECT_EQ(warning(), c.warned);
        EXPECT_TRUE(KOZWriteSettlement::wasTold(key)) << "told once, by the entry or else by the application";
        EXPECT_TRUE(flow());
        EXPECT_FALSE(loginUser());
        if (c.covered) cover->dismiss(false);
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

TEST_F(CodeEntry, ARefusedCodeWarnsAndToastsUnlessAlerted) {
    struct Case {
        const char* name;
        int status;
        const char* message;
        const char* shown;
        bool toasts;
    } cases[] = {
        {"ServerReason", 400, "인증번호가 일치하지 않습니다.", "인증번호가 일치하지 않습니다.", true},
        {"NoReason", 400, "", "유효하지 않은 입력입니다.", true},
        {"AlreadyAlerted", 503, "점검 중", "점검 중", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        KOZAuthManager::updateLocalAuth(nullptr);
        reachCodeEntry();
        apiServer().setReply(kVerify, ApiTestServer::envelope(c.status, c.message));
        checkCode();
        EXPECT_EQ(warning(), std::optional<std::string>(c.shown));
        EXPECT_EQ(toast(), c.toasts ? std::optional<std::string>(c.shown) : std::nullopt);
        EXPECT_FALSE(code->verifyButton.lock()->isEnabled());
        EXPECT_TRUE(code->codeTextField.lock()->isFirstResponder());
        EXPECT_FALSE(code->indicator && code->indicator->isAnimating());
        EXPECT_TRUE(flow());
        EXPECT_FALSE(loginUser());
        // The next edit clears the warning.
        type(code->codeTextField, "7");
        EXPECT_FALSE(warning());
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

TEST_F(CodeEntry, AnAnswerWithoutARecordOrAnEmptyCodeChangesNothing) {
    reachCodeEntry();
    tap(code->verifyButton);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(events1().empty());
    EXPECT_EQ(clicks(), std::vector<std::string>{"af_verified"});

    apiServer().setReply(kVerify, ApiTestServer::envelope(200, "", "null"));
    checkCode();
    EXPECT_TRUE(flow());
    EXPECT_FALSE(toast());
    EXPECT_FALSE(warning());
    EXPECT_FALSE(loginUser());
}

TEST_F(CodeEntry, ResendingToastsOnlyWhenTheServerTookIt) {
    struct Case {
        const char* name;
        ViewType type;
        bool fromProfile;
        int status;
        const char* message;
        std::optional<std::string> toastText;
        const char* eventScreen;
    } cases[] = {
        {"Accepted", ViewType::verify, true, 200, "", std::string("인증번호가 재발송되었습니다. 3분 이내에 입력해주세요."),
         "profile_setting_verifyphone"},
        {"ChangeOfNumberReportsThePhoneScreen", ViewType::modifyContact, true, 200, "",
         std::string("인증번호가 재발송되었습니다. 3분 이내에 입력해주세요."), "verifyphone "},
        {"Refused", ViewType::verify, false, 400, "잠시 후 다시 시도해주세요.", std::string("잠시 후 다시 시도해주세요."),
         "verifyphone "},
        {"AlreadyAlerted", ViewType::verify, false, 503, "점검 중", std::nullopt, "verifyphone "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        reachCodeEntry(c.type, c.fromProfile);
        apiServer().setReply(kSendCode, ApiTestServer::envelope(c.status, c.message));
        tap(code->resendButton);
        EXPECT_FALSE(toast());
        EXPECT_FALSE(code->indicator && code->indicator->isAnimating());
        ASSERT_TRUE(answered(1));
        EXPECT_EQ(formsOf(kSendCode),
                  (std::vector<Fields>{{{"user[phone_icc]", "82"}, {"user[phone_number]", "1012345678"}}}));
        EXPECT_EQ(toast(), c.toastText);
        EXPECT_EQ(events2(), std::vector<std::string>{std::string("click_reverifycode ") + c.eventScreen});
        EXPECT_EQ(events1(), std::vector<std::string>{"request_verify_phone"});
        EXPECT_TRUE(flow());
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

// A resend whose every answer was lost: not known yet is said, and once the
// outbox has settled it the outcome is told once, in the entry's own words
// while it is shown, else by the application as a code sent, never as a
// change of the account (with the application's teller installed, as the
// application installs it).
TEST_F(CodeEntry, AResendLostOnEveryTryIsToldOnceInItsOwnWords) {
    tellSettledWritesNobodyTold();
    struct Case {
        const char* name;
        bool covered;
        const char* told;
    } cases[] = {
        {"ShownSaysTheCodeWasSentAgain", false, "인증번호가 재발송되었습니다. 3분 이내에 입력해주세요."},
        {"CoveredIsToldByTheApplicationAsACodeSent", true, "인증번호가 발송되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        reachCodeEntry();
        ShortClientTimeout quick;
        LostAnswers network({{kSendCode, ApiTestServer::envelope(200, "", kRecord)}});
        tap(code->resendButton);
        ASSERT_TRUE(runMainUntil([&] { return network.tries(kSendCode) == 1 + kCallerRetries && networkHasSettled(); }));
        settle();
        EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{std::string(kUnconfirmedWriteMessage)});
        ToastCenter::default_().cancelAll();
        auto cover = std::make_shared<UIViewController>();
        if (c.covered) code->present(cover, false);
        network.answerAgain();
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
        ASSERT_TRUE(runMainUntil([&] { return KOZOutbox::shared().count() == 0 && networkHasSettled(); }));
        settle();
        RunLoop::main().drain();
        RunLoop::main().drain();
        EXPECT_EQ(toastsShownOrWaiting(), std::vector<std::string>{c.told}) << "told once";
        EXPECT_EQ(network.done(kSendCode), 1);
        if (c.covered) cover->dismiss(false);
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

TEST_F(CodeEntry, BackReturnsToTheNumberEntryUnchanged) {
    reachCodeEntry();
    tapLeftButtonOf(*code);
    settle();
    ASSERT_TRUE(flow());
    EXPECT_EQ(flow()->topViewController(), phone);
    EXPECT_EQ(phone->phoneNumberTextField.lock()->text(), "1012345678");
}

}  // namespace

}  // namespace koz_verify_code_view_controller_tests
