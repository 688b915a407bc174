/*
 * Drives the phone number entry from its opening to the hand-over to the code entry, with the API
 * server, keyboard and stored settings simulated. A test opens the screen for a purpose, types a
 * number and taps send; the server's reply then decides between a pushed code entry, a toast or
 * nothing. Calling codes come from a resource list that one test replaces, and `ICCButton` is also
 * checked alone for its layout. Most loops present a new screen per case and must dismiss it and
 * settle before the next, because login, invitation, toasts and records are shared state.
 */
#include "tests/traveler/features/account/PhoneVerifyTestSupport.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/kit/ToastView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_input_phone_number_view_controller_tests {

namespace {

using namespace phone_verify_test;

using PhoneEntry = PhoneVerifyTest;

// The background colour is what tells a ready send button from an idle one, as the control itself
// stays enabled in both looks.
std::optional<UIColor> sendColour(const KOZVerifyInputPhoneNumberViewController& screen) {
    return screen.sendVerifyCodeButton.lock()->backgroundColor();
}

TEST_F(PhoneEntry, EachPurposeShowsItsTextsMarginAndScreen) {
    struct Case {
        const char* name;
        // An empty optional leaves the purpose unset, which the screen treats as a change of
        // number.
        std::optional<ViewType> type;
        std::optional<std::string> invitation;
        bool fromProfile;
        // The purpose after opening can differ from the one asked for: `verify` becomes
        // `verifyInviteFriend` when a non-empty invitation is stored. A change of number keeps its
        // purpose even then.
        ViewType shownType;
        const char* title;
        const char* description;
        // The top margin goes with the description: 24 where there is a text, 8 where it is empty.
        CGFloat top;
        const char* screenView;
    } cases[] = {
        {"UnsetIsAChangeOfNumber", std::nullopt, std::nullopt, false, ViewType::modifyContact, "연락처 변경하기",
         "새 휴대폰 번호를 입력하고 인증해주세요.", 24, "profile_setting_changephone"},
        {"Verify", ViewType::verify, std::nullopt, false, ViewType::verify, "휴대폰 인증하기", "", 8, "verifyphone "},
        {"VerifyFromTheSettings", ViewType::verify, std::nullopt, true, ViewType::verify, "휴대폰 인증하기", "", 8,
         "profile_setting_verifyphone"},
        {"AnEmptyInvitationIsNone", ViewType::verify, std::string(""), false, ViewType::verify, "휴대폰 인증하기", "", 8,
         "verifyphone "},
        {"AStoredInvitationTurnsVerify", ViewType::verify, std::string("FRIEND1"), false, ViewType::verifyInviteFriend,
         "휴대폰 인증하기",
         "인증을 완료해보세요! 인증 완료 시 3000원 쿠폰과 함께 나를 초대해준 친구에겐 2000 포인트가 지급됩니다.", 24,
         "verifyphone "},
        {"AChangeOfNumberNeverTurns", ViewType::modifyContact, std::string("FRIEND1"), true, ViewType::modifyContact,
         "연락처 변경하기", "새 휴대폰 번호를 입력하고 인증해주세요.", 24, "profile_setting_changephone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        // The invitation lives in the user defaults and outlasts a screen, so a code left by one
        // case would turn the next `verify` into an invitation.
        KOZUserDefault::removeValue(KOZKeys::inviteFriendCode);
        if (c.invitation) storeInvitation(*c.invitation);
        openPhone(c.type, c.fromProfile);
        EXPECT_EQ(phone->type, c.shownType);
        EXPECT_EQ(titleOf(*phone), std::optional<std::string>(c.title));
        EXPECT_EQ(phone->descriptionLabel.lock()->text(), std::optional<std::string>(c.description));
        EXPECT_EQ(phone->topLabelConstraint.lock()->constant(), c.top);
        EXPECT_EQ(sentScreenViews(), std::vector<std::string>{c.screenView});
        EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedFirstVerifyPhoneNumber), std::optional<bool>(true));
        EXPECT_TRUE(phone->phoneNumberTextField.lock()->isFirstResponder());
        // Closing the flow here lets the next case present its own screen and record a single
        // screen view.
        phone->dismiss(false);
        settle();
    }
}

TEST_F(PhoneEntry, AChangeOfNumberStartsFromTheStoredNumber) {
    struct Case {
        const char* name;
        const char* phone;
        std::string shown;
        bool blue;
    } cases[] = {
        {"WithANumber", R"({"icc":82,"number":"01012345678"})", "01012345678", true},
        {"WithoutAPhone", "null", "", false},
        {"WithAnEmptyNumber", R"({"icc":82,"number":""})", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The account must be stored before the screen opens, as the field is filled from it on
        // opening.
        logInWithPhone(c.phone);
        openPhone(ViewType::modifyContact);
        auto field = phone->phoneNumberTextField.lock();
        EXPECT_EQ(field->text(), c.shown);
        // The semibold font is set even when there is no number to show; only the button's look
        // depends on the text.
        EXPECT_EQ(field->font, ext::font::semiBold(16));
        // `sendButtonEnabled()` goes with the colour, not with `isEnabled()`, which stays true on
        // a gray button.
        EXPECT_EQ(phone->sendButtonEnabled(), c.blue);
        EXPECT_EQ(sendColour(*phone), (c.blue ? ColorName::blue400 : ColorName::gray200).color());
        phone->dismiss(false);
        settle();
    }
}

TEST_F(PhoneEntry, EditingColoursTheSendButtonAndSetsTheFont) {
    openPhone(ViewType::verify);
    auto field = phone->phoneNumberTextField.lock();
    EXPECT_EQ(sendColour(*phone), ColorName::gray200.color());

    // The first character is let through as it is; the second brings the
    // medium font and the blue button.
    type(phone->phoneNumberTextField, "+1 a");
    EXPECT_EQ(field->text(), "+1 a");
    EXPECT_TRUE(phone->sendButtonEnabled());
    EXPECT_EQ(field->font, ext::font::medium(16));

    // Deleting everything turns it gray and leaves the font.
    ASSERT_TRUE(field->replace(NSRange{0, 4}, ""));
    EXPECT_FALSE(phone->sendButtonEnabled());
    EXPECT_EQ(sendColour(*phone), ColorName::gray200.color());
    EXPECT_EQ(field->font, ext::font::medium(16));

    // The clear button: gray and regular 12 until an edit leaves text.
    type(phone->phoneNumberTextField, "10");
    ASSERT_TRUE(field->simulateClear());
    EXPECT_FALSE(phone->sendButtonEnabled());
    EXPECT_EQ(field->font, ext::font::regular(12));
    // The two characters are typed in separate calls so that the font can be read between them:
    // still regular 12 after "1", medium 16 after "0".
    type(phone->phoneNumberTextField, "1");
    EXPECT_EQ(field->font, ext::font::regular(12));
    type(phone->phoneNumberTextField, "0");
    EXPECT_EQ(field->font, ext::font::medium(16));
    // The gray button still reacts.
    EXPECT_TRUE(phone->sendVerifyCodeButton.lock()->isEnabled());
}

TEST_F(PhoneEntry, CallingCodeStartsFromTheThirdEntryAndTheChooserChangesIt) {
    openPhone(ViewType::verify);
    auto icc = phone->iccButton.lock();
    // The button must really be an `ICCButton`, since a plain `UIButton` would place its title and
    // image differently.
    EXPECT_TRUE(std::dynamic_pointer_cast<ICCButton>(icc));
    EXPECT_EQ(icc->accessibilityIdentifier(), "phone.callingCode");
    EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>("대한민국 (+82)"));
    auto& picker = *phone->pickerView;
    EXPECT_EQ(picker.title(0, 0), std::optional<std::string>("미국 1"));

    tap(phone->iccButton);
    // Rows count from zero, so row 2 is the third entry, the one whose code is 82.
    EXPECT_EQ(picker.selectedRow(0), 2);
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(phone->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::optional<std::string>("국가 번호"));
    // Row 1 of component 0 is chosen while the sheet is open. The code changes only with the
    // sheet's confirming action, which then gives "81" and the new button title.
    ASSERT_TRUE(picker.userSelect(1, 0));
    ASSERT_TRUE(sheet->tapAction(std::string("선택")));
    EXPECT_EQ(phone->countryCode, "81");
    EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>("일본 (+81)"));
    EXPECT_TRUE(phone->phoneNumberTextField.lock()->isFirstResponder());

    // Another code keeps the picker where it was left; cancel keeps the code.
    tap(phone->iccButton);
    // Reopening must not jump back to the default row 2; the picker still stands on row 1, chosen
    // before.
    EXPECT_EQ(picker.selectedRow(0), 1);
    // The picker is moved to row 0, code 1, and the sheet cancelled, so a screen that took the
    // code from the picker's movement would fail below.
    ASSERT_TRUE(picker.userSelect(0, 0));
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(phone->presentedViewController())
                    ->tapAction(std::string("취소")));
    EXPECT_EQ(phone->countryCode, "81");
}

TEST(ICCButtonTests, TitleStartsAtFourteenAndTheImageEndsFourteenBeforeTheFrameEdge) {
    struct Case {
        const char* name;
        bool withImage;
    } cases[] = {{"WithImage", true}, {"WithoutImage", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ICCButton button(CGRect{20, 0, 300, 48});
        // A plain button with the same frame, title and image is the reference: sizes and the
        // title's height must match it, and only the horizontal places may differ.
        UIButton plain(CGRect{20, 0, 300, 48});
        for (UIButton* b : {static_cast<UIButton*>(&button), &plain}) {
            b->setTitle(std::string("대한민국 (+82)"), UIControlState::normal);
            if (c.withImage) b->setImage(std::make_shared<UIImage>("ic_arrow", CGSize{12, 8}), UIControlState::normal);
        }
        // The content is 200 wide and the frame 300, so the two cannot be mistaken for each other
        // in the results.
        const CGRect content{0, 0, 200, 48};
        const CGRect image = button.imageRect(content);
        const CGRect title = button.titleRect(content);
        // The distance is measured from the frame's width: an image 12 wide starts at 300 - 12 -
        // 14 = 274, where the content's width would give 174.
        EXPECT_EQ(image.origin.x, 300 - image.size.width - 14);
        EXPECT_EQ(image.size, plain.imageRect(content).size);
        // Without an image the title keeps the place a plain button gives it; the margin of 14
        // applies only beside an image.
        EXPECT_EQ(title.origin.x, c.withImage ? 14 : plain.titleRect(content).origin.x);
        EXPECT_EQ(title.size, plain.titleRect(content).size);
        EXPECT_EQ(title.origin.y, plain.titleRect(content).origin.y);
    }
}

TEST_F(PhoneEntry, ShortOrMissingCallingCodeListsGiveAWorkingScreen) {
    struct Case {
        const char* name;
        // An entry is a name and a code with a tab between them, one to a line. "미국\t1\n" gives
        // the code "1", while lines without a tab give no usable code.
        const char* content;
        const char* code;
    } cases[] = {
        {"Empty", "", ""},
        {"OneEntry", "미국\t1\n", "1"},
        {"NoTabs", "미국 1\n일본 81\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        // The replacement belongs to one iteration and is written before the screen opens, which
        // takes its starting code from the list.
        verify_test::ScopedResources resources;
        resources.write("KOZCountryCode", c.content);
        openPhone(ViewType::verify);
        EXPECT_EQ(phone->countryCode, c.code);
        tap(phone->iccButton);
        auto sheet = std::dynamic_pointer_cast<UIAlertController>(phone->presentedViewController());
        ASSERT_TRUE(sheet);
        // The sheet opens and can be confirmed even with an empty list, where no row exists to be
        // chosen.
        ASSERT_TRUE(sheet->tapAction(std::string("선택")));
        type(phone->phoneNumberTextField, "1012345678");
        tap(phone->sendVerifyCodeButton);
        settle();
        // Without a code nothing can be verified, so nothing goes out, and
        // the screen says what can be done.
        EXPECT_EQ(apiServer().requests().size(), std::string(c.code).empty() ? 0u : 1u);
        if (std::string(c.code).empty()) {
            EXPECT_EQ(toast(), std::optional<std::string>(verify_screen::noCallingCodes));
            EXPECT_EQ(phone->iccButton.lock()->title(UIControlState::normal),
                      std::optional<std::string>(verify_screen::noCallingCodes));
        }
        // The one-entry case has a request on its way; it is finished here so that its answer
        // cannot reach the next case.
        settleRequestsForTesting();
        phone->dismiss(false);
        settle();
    }
}

TEST_F(PhoneEntry, SendingWithoutANumberOnlyAsksForOne) {
    openPhone(ViewType::verify);
    // Opening records a screen view of its own, so the analytics are cleared first and the empty
    // lists below speak of the tap alone.
    FIRAnalytics::resetForTesting();
    tap(phone->sendVerifyCodeButton);
    settle();
    EXPECT_EQ(toast(), "전화번호를 입력해주세요.");
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(events1().empty());
    EXPECT_TRUE(events2().empty());
    // The number is checked before anything is recorded, so a tap with an empty field counts
    // neither as a click nor as a request.
    EXPECT_TRUE(clicks().empty());
}

TEST_F(PhoneEntry, AnAcceptedNumberHandsOverToTheCodeEntry) {
    struct Case {
        const char* name;
        ViewType type;
        bool fromProfile;
        // A change of number reports "verifyphone " for its events although its screen view is
        // "profile_setting_changephone". The trailing blank is part of the value and is compared
        // too.
        const char* eventScreen;
        const char* codeTitle;
    } cases[] = {
        {"Verify", ViewType::verify, false, "verifyphone ", "휴대폰 인증하기"},
        {"VerifyFromTheSettings", ViewType::verify, true, "profile_setting_verifyphone", "휴대폰 인증하기"},
        {"ChangeOfNumber", ViewType::modifyContact, true, "verifyphone ", "연락처 변경하기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        openPhone(c.type, c.fromProfile);
        // A change of number may start with the stored number, and typing would add to it.
        // Clearing the field leaves exactly the text sent below.
        if (c.type == ViewType::modifyContact) phone->phoneNumberTextField.lock()->setText(std::nullopt);
        FIRAnalytics::resetForTesting();
        // Letters, "+" and blanks go as typed.
        sendNumber("+1 2a");
        ASSERT_EQ(formsOf(kSendCode).size(), 1u);
        EXPECT_EQ(formsOf(kSendCode).front(), (Fields{{"user[phone_icc]", "82"}, {"user[phone_number]", "+1 2a"}}));
        EXPECT_EQ(events2(), std::vector<std::string>{std::string("click_verifycode ") + c.eventScreen});
        EXPECT_EQ(events1(), std::vector<std::string>{"request_verify_phone"});
        EXPECT_EQ(clicks(), std::vector<std::string>{"af_verified_code_sending_click"});
        EXPECT_EQ(toast(), "입력하신 번호로 인증코드가 발송되었습니다.\n3분 내에 입력해주세요.");
        EXPECT_FALSE(phone->indicator && phone->indicator->isAnimating());

        // The code entry gets the purpose, number, calling code and origin from this screen; it
        // needs the first two and the code again for a resend, so they must arrive as typed.
        auto code = codeScreen();
        ASSERT_TRUE(code);
        EXPECT_EQ(code->navigationTitle, std::optional<std::string>(c.codeTitle));
        EXPECT_EQ(code->type, c.type);
        EXPECT_EQ(code->phoneNumber, std::optional<std::string>("+1 2a"));
        EXPECT_EQ(code->countryCode, std::optional<std::string>("82"));
        EXPECT_EQ(code->isEnteredFromProfileSetting, c.fromProfile);
        phone->dismiss(false);
        settle();
    }
}

// A send lost on every try: not known yet is said, the number kept and the
// send usable; the network answering, the same send is asked again under
// its key without a tap (one text message), and its answer hands over to
// the code entry as any.
TEST_F(PhoneEntry, ALostSendKeepsTheNumberAndIsAskedAgainOnceTheNetworkAnswers) {
    openPhone(ViewType::verify);
    ShortClientTimeout quick;
    // Answers to the send are lost until `answerAgain()`; after that the given envelope is what
    // the screen receives.
    LostAnswers network({{kSendCode, ApiTestServer::envelope(200, "", "{}")}});
    type(phone->phoneNumberTextField, "1012345678");
    tap(phone->sendVerifyCodeButton);
    // The tries are the first one plus the caller's own retries. Waiting for the network to settle
    // as well keeps the checks below from running before the last loss is handled.
    ASSERT_TRUE(runMainUntil([&] { return network.tries(kSendCode) == 1 + kCallerRetries && networkHasSettled(); }));
    settle();
    EXPECT_EQ(toast(), "요청 결과를 확인하고 있습니다.");
    EXPECT_EQ(phone->phoneNumberTextField.lock()->text(), "1012345678");
    EXPECT_TRUE(phone->sendVerifyCodeButton.lock()->isEnabled());
    // With the outcome unknown the flow must stay here, since a code entry would claim that a
    // message was sent.
    EXPECT_FALSE(codeScreen());
    // The "checking" toast is removed so that the toast read after the second answer can only be a
    // new one.
    ToastCenter::default_().cancelAll();

    // The network is restored before the notification is posted, because the notification starts
    // the new request and its answer would otherwise be lost too.
    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return codeScreen() != nullptr; }));
    EXPECT_EQ(toast(), "입력하신 번호로 인증코드가 발송되었습니다.\n3분 내에 입력해주세요.");
    EXPECT_EQ(network.done(kSendCode), 1) << "asked again under its key: one message";
    settle();
}

TEST_F(PhoneEntry, TheSentToastSitsAboveTheKeyboardOrAtHalfTheScreen) {
    struct Case {
        const char* name;
        bool editing;
    } cases[] = {{"Editing", true}, {"NothingEditing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        openPhone(ViewType::verify);
        type(phone->phoneNumberTextField, "1012345678");
        tap(phone->sendVerifyCodeButton);
        // Editing ends after the tap but before the answer is awaited, so the toast's place is
        // seen to depend on the keyboard at the time of the answer.
        if (!c.editing) phone->view()->endEditing(true);
        ASSERT_TRUE(answered(1));
        EXPECT_EQ(toast(), "입력하신 번호로 인증코드가 발송되었습니다.\n3분 내에 입력해주세요.");
        // The offset is read from the shared toast appearance. An unset one becomes -1, which can
        // never equal half the screen.
        const CGFloat offset = ToastView::appearance().bottomOffsetPortrait.value_or(-1);
        if (c.editing) {
            EXPECT_NE(offset, SCREEN_HEIGHT() / 2);
        } else {
            EXPECT_EQ(offset, SCREEN_HEIGHT() / 2);
        }
        root->dismiss(false);
        settle();
    }
}

TEST_F(PhoneEntry, ARefusedNumberToastsUnlessAlertedAndBringsTheKeyboardBack) {
    struct Case {
        const char* name;
        int status;
        const char* message;
        // Status 400 shows the server's words, or a general text when they are empty. Status 503
        // is told by an alert elsewhere, so the screen adds no toast of its own.
        std::optional<std::string> toastText;
    } cases[] = {
        {"ServerReason", 400, "이미 인증된 번호입니다.", std::string("이미 인증된 번호입니다.")},
        {"NoReason", 400, "", std::string("유효하지 않은 입력입니다.")},
        {"AlreadyAlerted", 503, "점검 중", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        apiServer().setReply(kSendCode, ApiTestServer::envelope(c.status, c.message));
        openPhone(ViewType::verify);
        sendNumber();
        EXPECT_EQ(toast(), c.toastText);
        // The field takes the focus again and keeps its number, so the traveller can correct it
        // and send once more.
        EXPECT_TRUE(phone->phoneNumberTextField.lock()->isFirstResponder());
        // A single controller in the flow means the code entry was not pushed.
        EXPECT_EQ(flow()->viewControllers().size(), 1u);
        EXPECT_EQ(phone->phoneNumberTextField.lock()->text(), "1012345678");
        EXPECT_FALSE(phone->indicator && phone->indicator->isAnimating());
        ToastCenter::default_().cancelAll();
        root->dismiss(false);
        settle();
    }
}

TEST_F(PhoneEntry, TheFormsLineFollowsTheKeyboard) {
    openPhone(ViewType::verify);
    auto bottom = phone->lineViewBottomConstraint.lock();
    // The frame's top and height add up to the screen: 451 + 216 = 667. The constraint takes the
    // height, so it reads 216 here and 256 after the change to 411 + 256.
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 451, 375, 216});
    settle();
    EXPECT_EQ(bottom->constant(), 216);
    UIApplication::shared().simulateKeyboardFrameChange(CGRect{0, 411, 375, 256});
    settle();
    EXPECT_EQ(bottom->constant(), 256);
    UIApplication::shared().simulateKeyboardHide();
    settle();
    // Back to zero, not to the last keyboard height, once the keyboard is hidden.
    EXPECT_EQ(bottom->constant(), 0);
    // Tapping outside the field puts the keyboard away.
    phone->tappedInView();
    EXPECT_FALSE(phone->phoneNumberTextField.lock()->isFirstResponder());
}

TEST_F(PhoneEntry, LeavingByTheBarButtonRunsTheHandlerThenCloses) {
    openPhone(ViewType::verify);
    std::vector<bool> openWhenRun;
    // Each run records whether the flow was still presented. The single `true` expected below
    // proves both that the handler ran once and that it ran before the closing.
    phone->completionHandler = [&] { openWhenRun.push_back(flow() != nullptr); };
    tapLeftButtonOf(*phone);
    settle();
    EXPECT_EQ(openWhenRun, std::vector<bool>{true});
    EXPECT_FALSE(flow());
}

TEST_F(PhoneEntry, AnAnswerForAClosedScreenIsDropped) {
    openPhone(ViewType::verify);
    type(phone->phoneNumberTextField, "1012345678");
    tap(phone->sendVerifyCodeButton);
    // The order matters: the screen is closed and the test's own reference dropped while the
    // request is still out, so nothing here keeps the screen alive when the answer comes.
    root->dismiss(false);
    phone.reset();
    settle();
    // The answer is awaited first, as the absence of a toast means nothing until the server has
    // replied.
    ASSERT_TRUE(answered(1));
    EXPECT_FALSE(toast());
}

}  // namespace

}  // namespace koz_verify_input_phone_number_view_controller_tests
