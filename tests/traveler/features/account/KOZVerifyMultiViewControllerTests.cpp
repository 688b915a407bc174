#include "tests/traveler/features/account/VerifyTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenViews.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/internal/KOZVerifyScreenSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_multi_view_controller_tests {

namespace {

using namespace verify_test;

std::string shownIf(const std::weak_ptr<UIView>& view, const char* name) {
    auto target = view.lock();
    return target && !target->isHidden() ? std::string(" ") + name : std::string();
}

// "selected" for the look of the chosen tab, "plain" for the other one.
std::string tabLook(const std::weak_ptr<UIButton>& tab) {
    auto button = tab.lock();
    if (!button) return "?";
    const bool selected = button->backgroundColor() == UIColor::white() &&
                          button->titleLabel()->font() == ext::font::medium(15) &&
                          button->titleColor(UIControlState::normal) == ColorName::gray800.color();
    const bool plain = button->backgroundColor() == ColorName::gray50.color() &&
                       button->titleLabel()->font() == ext::font::regular(15) &&
                       button->titleColor(UIControlState::normal) == ColorName::gray400.color();
    return selected ? "selected" : plain ? "plain" : "mixed";
}

class VerifyScreen : public VerifyScreenTest {
protected:
    // Which parts show, in a fixed order, and the top of the phone part.
    std::string layout() const {
        const auto& s = *screen;
        std::string shown = "shows:" + shownIf(s.tabView, "tabs") + shownIf(s.singlePageSeparatorLine, "separator") +
                            shownIf(s.phoneContainerView, "phone") + shownIf(s.phoneContainerLineView, "phoneLine") +
                            shownIf(s.emialContainerView, "mail") + shownIf(s.emailContainerLineView, "mailLine") +
                            shownIf(s.phoneContainerInputView, "numberEntry") +
                            shownIf(s.phoneContainerVerifyView, "codeEntry") +
                            shownIf(s.emialContainerReadyView, "mailReady") +
                            shownIf(s.emialContainerVerifyView, "mailSent");
        return shown + " top " + std::to_string(static_cast<int>(s.phoneContainerViewConstraintTop.lock()->constant()));
    }
    std::string tabs() const {
        return tabLook(screen->tabViewPhoneVerifyButton) + "/" + tabLook(screen->tabViewEmailVerifyButton);
    }
    std::string subtitle() const { return screen->headerViewSubtitleLabel.lock()->attributedText()->string(); }
    std::string button(const std::weak_ptr<UIButton>& confirm) const {
        auto b = confirm.lock();
        const bool blue = b->backgroundColor() == ColorName::blue400.color();
        const bool gray = b->backgroundColor() == ColorName::gray200.color();
        return std::string(b->isEnabled() ? "enabled" : "disabled") + (blue ? " blue400" : gray ? " gray200" : " ?");
    }
};

constexpr const char* kPhoneOrEmail =
    "휴대폰 인증 또는 이메일 인증을 완료해주세요.\n인증을 완료하시면 2,000원 할인쿠폰을 드립니다.";
constexpr const char* kPhoneOnly = "휴대폰 인증을 완료해주세요.\n인증을 완료하시면 2,000원 할인쿠폰을 드립니다.";
constexpr const char* kInvitation =
    "휴대폰 인증하면 3,000원 쿠폰 발급, 나를 초대한 친구에겐 2,000 포인트가 지급됩니다! (해외번호 제외)";

TEST_F(VerifyScreen, EachModeOpensWithItsPartsTabsAndSubtitle) {
    struct Case {
        const char* name;
        Mode mode;
        const char* layout;
        const char* tabs;
        const char* subtitle;
    } cases[] = {
        {"PhoneMulti", Mode::phoneNumberMulti, "shows: tabs phone phoneLine numberEntry mailReady top 4",
         "selected/plain", kPhoneOrEmail},
        {"EmailMulti", Mode::emailMulti, "shows: tabs mail mailLine numberEntry mailReady top 4", "plain/selected",
         kPhoneOrEmail},
        // The single mode relies on the interface file for the phone part
        // and its line; it only hides the rest.
        {"PhoneSingle", Mode::phoneNumberSingle, "shows: separator phone phoneLine numberEntry mailReady top -40",
         "plain/plain", kPhoneOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.mode);
        EXPECT_EQ(layout(), c.layout);
        if (c.mode != Mode::phoneNumberSingle) {
            EXPECT_EQ(tabs(), c.tabs);
        }
        EXPECT_EQ(subtitle(), c.subtitle);
        auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), std::optional<std::string>("인증하기"));
        EXPECT_TRUE(screen->navigationItem()->leftBarButtonItem());
        screen->dismiss(false);
        settle();
    }
}

TEST_F(VerifyScreen, SubtitleStylesItsSegmentsPlainAndBlue) {
    open(Mode::phoneNumberMulti);
    const auto text = *screen->headerViewSubtitleLabel.lock()->attributedText();
    const std::string whole = text.string();
    const auto blueAt = whole.find("2,000원 할인쿠폰");
    ASSERT_NE(blueAt, std::string::npos);
    EXPECT_EQ(text, TextStyle::join({{whole.substr(0, blueAt), screen->headerViewSubtitleStyle},
                                     {"2,000원 할인쿠폰", screen->headerViewSubtitleBlueStyle},
                                     {"을 드립니다.", screen->headerViewSubtitleStyle}}));
    EXPECT_EQ(screen->headerViewSubtitleBlueStyle.color, ColorName::blue500.color());
    EXPECT_EQ(screen->headerViewSubtitleStyle.lineSpacing, std::optional<CGFloat>(7));
    EXPECT_EQ(screen->phoneContainerVerifyViewRetryLabel.lock()->attributedText()->string(),
              "인증번호를 받지 못하셨나요? 인증번호 다시 보내기");
    EXPECT_EQ(screen->emialContainerVerifyViewRetryLabel.lock()->attributedText()->string(),
              "인증 이메일을 받지 못하셨나요? 인증 이메일 다시 보내기");
    EXPECT_EQ(*screen->emialContainerReadyViewEmailLabel.lock()->text(), "traveler@example.com");
    EXPECT_EQ(*screen->emialContainerVerifyViewEmailLabel.lock()->text(), "traveler@example.com");
}

TEST_F(VerifyScreen, AStoredInvitationShowsTheInvitationSubtitleInEveryMode) {
    storeInvitation("FRIEND1");
    for (Mode mode : {Mode::phoneNumberMulti, Mode::emailMulti, Mode::phoneNumberSingle}) {
        SCOPED_TRACE(mode.rawValue());
        open(mode);
        EXPECT_EQ(subtitle(), kInvitation);
        screen->dismiss(false);
        settle();
    }
}

TEST_F(VerifyScreen, ModeAndStepAssignmentsRedrawAndTheSameStateDrawsTheSame) {
    open(Mode::phoneNumberMulti);
    auto model = screen->viewModel();
    ASSERT_TRUE(model);
    model->setMode(Mode::emailMulti);
    EXPECT_EQ(layout(), "shows: tabs mail mailLine numberEntry mailReady top 4");
    EXPECT_EQ(tabs(), "plain/selected");
    model->setMode(Mode::emailMulti);
    EXPECT_EQ(layout(), "shows: tabs mail mailLine numberEntry mailReady top 4");
    EXPECT_EQ(tabs(), "plain/selected");

    // Steps of a hidden part keep their state for when it shows again.
    model->setPhoneStep(PhoneStep::verify);
    model->setEmailStep(EmailStep::verify);
    EXPECT_EQ(layout(), "shows: tabs mail mailLine codeEntry mailSent top 4");
    model->setMode(Mode::phoneNumberMulti);
    EXPECT_EQ(layout(), "shows: tabs phone phoneLine codeEntry mailSent top 4");
    EXPECT_EQ(subtitle(), kPhoneOrEmail);
}

TEST_F(VerifyScreen, WithoutAParameterNoViewModelIsMadeAndNothingBreaks) {
    screen = std::make_shared<KOZVerifyMultiViewController>();
    root->present(std::make_shared<UINavigationController>(screen), false);
    settle();
    EXPECT_FALSE(screen->viewModel());
    type(screen->phoneContainerInputViewNumberTextField, "1");
    tap(screen->phoneContainerInputViewConfirmButton);
    tap(screen->emialContainerReadyViewConfirmButton);
    tap(screen->tabViewEmailVerifyButton);
    UIApplication::shared().simulateState(UIApplicationState::background);
    UIApplication::shared().simulateState(UIApplicationState::active);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
    tapLeftButton();
    EXPECT_FALSE(isOpen());
}

TEST_F(VerifyScreen, ConfirmButtonsFollowTheTextOfTheCurrentStepsField) {
    open(Mode::phoneNumberMulti);
    const auto& send = screen->phoneContainerInputViewConfirmButton;
    const auto& confirm = screen->phoneContainerVerifyViewConfirmButton;
    EXPECT_EQ(button(send), "disabled gray200");
    type(screen->phoneContainerInputViewNumberTextField, "1");
    EXPECT_EQ(button(send), "enabled blue400");
    screen->phoneContainerInputViewNumberTextField.lock()->replace(NSRange{0, 1}, "");
    EXPECT_EQ(button(send), "disabled gray200");
    type(screen->phoneContainerInputViewNumberTextField, "10");
    EXPECT_TRUE(screen->phoneContainerInputViewNumberTextField.lock()->simulateClear());
    EXPECT_EQ(button(send), "disabled gray200");

    // In the code step, whichever field changes steers the code's button.
    screen->viewModel()->setPhoneStep(PhoneStep::verify);
    type(screen->phoneContainerVerifyViewVerifyNumberTextField, "123456");
    EXPECT_EQ(button(confirm), "enabled blue400");
    EXPECT_EQ(button(send), "disabled gray200");
    EXPECT_TRUE(screen->phoneContainerVerifyViewVerifyNumberTextField.lock()->simulateClear());
    EXPECT_EQ(button(confirm), "disabled gray200");

    // A field of another screen does not reach these buttons.
    auto other = std::make_shared<TextField>(CGRect{0, 0, 100, 30});
    root->view()->addSubview(other);
    other->simulateTyping("x");
    EXPECT_EQ(button(confirm), "disabled gray200");
}

TEST_F(VerifyScreen, NumberEntryTakesOneTypedDigitAtATimeAndCodeEntryTakesAnything) {
    struct Case {
        const char* name;
        PhoneStep step;
        std::string replacement;
        bool accepted;
    } cases[] = {
        {"Digit", PhoneStep::input, "7", true},
        {"Letter", PhoneStep::input, "a", false},
        {"PastedDigits", PhoneStep::input, "123", false},
        {"WideDigit", PhoneStep::input, "７", false},
        {"Deletion", PhoneStep::input, "", true},
        {"PasteWhileVerifying", PhoneStep::verify, "12ab34", true},
    };
    open(Mode::phoneNumberMulti);
    auto field = screen->phoneContainerInputViewNumberTextField.lock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->viewModel()->setPhoneStep(c.step);
        EXPECT_EQ(screen->shouldChangeCharactersIn(*field, NSRange{0, 0}, c.replacement), c.accepted);
    }
}

TEST_F(VerifyScreen, CallingCodeStartsFromTheThirdEntryAndThePickerChangesIt) {
    open(Mode::phoneNumberMulti);
    EXPECT_EQ(screen->countryCode, "82");
    auto icc = screen->phoneContainerInputViewIccButton.lock();
    EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>("대한민국 (+82)"));
    auto& picker = *screen->pickerView;
    EXPECT_EQ(picker.numberOfRows(0), static_cast<int>(screen->countryCodes().size()));
    EXPECT_EQ(picker.title(0, 0), std::optional<std::string>("미국 1"));

    // The button selects the home country's row, then shows the picker.
    tap(screen->phoneContainerInputViewIccButton);
    EXPECT_EQ(picker.selectedRow(0), 2);
    auto sheet = alert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::optional<std::string>("국가 번호"));
    EXPECT_EQ(sheet->contentViewController()->preferredContentSize, (CGSize{250, 180}));
    ASSERT_TRUE(picker.userSelect(1, 0));
    EXPECT_EQ(screen->countryCode, "82");  // spinning alone changes nothing
    ASSERT_TRUE(sheet->tapAction(std::string("선택")));
    EXPECT_EQ(screen->countryCode, "81");
    EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>("일본 (+81)"));
    EXPECT_TRUE(screen->phoneContainerInputViewNumberTextField.lock()->isFirstResponder());

    // Another code keeps the picker's row; cancelling changes nothing.
    tap(screen->phoneContainerInputViewIccButton);
    EXPECT_EQ(picker.selectedRow(0), 1);
    ASSERT_TRUE(picker.userSelect(0, 0));
    ASSERT_TRUE(alert()->tapAction(std::string("취소")));
    EXPECT_EQ(screen->countryCode, "81");
    EXPECT_FALSE(alert());
}

TEST_F(VerifyScreen, ShortOrEmptyCallingCodeListsStillGiveAWorkingScreen) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: a pipe in its place
        std::string code;
    } cases[] = {
        {"TwoEntriesTakeTheLast", "미국\t1\n일본\t81\n", "81"},
        {"OneEntry", "미국\t1", "1"},
        {"NothingReadable", "미국 1\n", ""},
        {"AFileThatCannotBeRead", std::nullopt, ""},
    };
    ScopedResources resources;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(resources.folder() / "KOZCountryCode");
        if (c.file) {
            resources.write("KOZCountryCode", *c.file);
        } else {
            ASSERT_EQ(::mkfifo((resources.folder() / "KOZCountryCode").c_str(), 0600), 0);
        }
        open(Mode::phoneNumberMulti);
        EXPECT_EQ(screen->countryCode, c.code);
        auto icc = screen->phoneContainerInputViewIccButton.lock();
        auto send = screen->phoneContainerInputViewConfirmButton.lock();
        type(screen->phoneContainerInputViewNumberTextField, "1012345678");
        if (c.code.empty()) {
            // Without a code no number can be verified: the screen says what
            // can be done instead of offering buttons that do nothing.
            EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>(verify_screen::noCallingCodes));
            EXPECT_FALSE(icc->isEnabled());
            EXPECT_FALSE(send->isEnabled());
            EXPECT_EQ(send->backgroundColor(), ColorName::gray200.color());
        } else {
            const std::string title = c.code == "1" ? "미국 (+1)" : "일본 (+81)";
            EXPECT_EQ(icc->title(UIControlState::normal), std::optional<std::string>(title));
            EXPECT_TRUE(send->isEnabled());
            tap(screen->phoneContainerInputViewIccButton);
            ASSERT_TRUE(alert());
            ASSERT_TRUE(alert()->tapAction(std::string("선택")));
            EXPECT_EQ(screen->countryCode, c.code);
        }
        screen->dismiss(false);
        settle();
    }
}

// The scroll view ends on the keyboard's top at each frame the keyboard
// takes, and the field in focus stands in sight above it: the screen scrolls
// to the field's place in its container and the platform's one rule then
// brings the field into sight from wherever that place leaves it.
TEST_F(VerifyScreen, KeyboardRaisesTheScrollViewAndTheFocusedFieldStaysInSight) {
    open(Mode::phoneNumberMulti);
    auto field = screen->phoneContainerInputViewNumberTextField.lock();
    ASSERT_TRUE(field->becomeFirstResponder());
    auto bottom = screen->scrollViewConstraintBottom.lock();
    auto scroll = screen->scrollView.lock();
    const CGFloat screenHeight = UIWindow::screenBounds().size.height;
    const CGFloat width = UIWindow::screenBounds().size.width;
    for (const CGFloat height : {216.0, 256.0}) {
        SCOPED_TRACE(height);
        UIApplication::shared().simulateKeyboardShow(CGRect{0, screenHeight - height, width, height});
        settle();
        EXPECT_EQ(bottom->constant(), height);
        const CGRect shown = field->convert(field->bounds(), static_cast<const UIView*>(nullptr));
        const CGRect room = scroll->convert(scroll->bounds(), static_cast<const UIView*>(nullptr));
        EXPECT_LE(shown.maxY(), screenHeight - height);
        EXPECT_GE(shown.minY(), room.minY());
    }

    UIApplication::shared().simulateKeyboardHide();
    settle();
    EXPECT_EQ(bottom->constant(), 0);
}

TEST_F(VerifyScreen, ScreenViewFollowsTheSignUpKind) {
    struct Case {
        const char* name;
        SignUpType type;
        const char* screenName;
    } cases[] = {
        {"Email", SignUpType::email, "authentication"},
        {"Facebook", SignUpType::facebook, "signup_facebook_phone"},
        {"Naver", SignUpType::naver, "signup_naver_phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FIRAnalytics::resetForTesting();
        open(param(Mode::phoneNumberSingle, c.type));
        EXPECT_EQ(sentScreenViews(), std::vector<std::string>{c.screenName});
        EXPECT_EQ(lastScreenName(), c.screenName);
        screen->dismiss(false);
        settle();
    }
    // Without a kind nothing is posted.
    open(Mode::phoneNumberMulti);
    FIRAnalytics::resetForTesting();
    screen->viewModel()->signUpType.reset();
    screen->viewDidAppear(false);
    EXPECT_TRUE(sentScreenViews().empty());
}

}  // namespace

}  // namespace koz_verify_multi_view_controller_tests
