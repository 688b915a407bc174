// The verification screens as the phone shows them at the screen's width
// (375, and 320 and 414 in the other runs): every text and control below
// the bars over the screen, every text whole, the form's button along the
// screen's bottom edge, and the scroll view of the sign-up's verification
// inside the view that holds it, whichever bar the screen stands under.

#include "tests/traveler/features/account/PhoneVerifyTestSupport.h"

#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_verify_screens_on_screen_tests {

namespace {

using namespace phone_verify_test;

class VerifyScreens;

// How a case opens its screen: the screen and the button along its bottom.
struct Opened {
    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UIView> bottomButton;
};

struct ScreenCase {
    const char* name;
    std::function<Opened(VerifyScreens&)> open;
};

class VerifyScreens : public PhoneVerifyTest, public WithCase<ScreenCase> {
public:
    Opened phoneEntry(ViewType type, const char* invitation = nullptr) {
        if (invitation) storeInvitation(invitation);
        openPhone(type);
        return {phone, phone->sendVerifyCodeButton.lock()};
    }
    Opened codeEntry() {
        openPhone(ViewType::verify);
        sendNumber("1012345678");
        auto code = codeScreen();
        return {code, code ? code->verifyButton.lock() : nullptr};
    }
    // The code entry whose code the server refused in `words`: the warning
    // under the field says them.
    Opened refusedCode(const std::string& words) {
        auto opened = codeEntry();
        auto code = codeScreen();
        if (!code) return opened;
        apiServer().setReply(kVerify, ApiTestServer::envelope(400, words));
        const std::size_t before = apiServer().requests().size();
        type(code->codeTextField, "123456");
        tap(code->verifyButton);
        EXPECT_TRUE(answered(before + 1));
        code->view()->endEditing(true);
        settle();
        EXPECT_EQ(code->warningLabel.lock()->text(), std::optional<std::string>(words));
        return opened;
    }
    // The sign-up's verification in `mode`, at its step (its code entry or
    // its wait for the mail when `later`).
    Opened signUpVerification(verify_test::Mode mode, bool later = false) {
        open(mode);
        if (later && mode == verify_test::Mode::emailMulti) screen->viewModel()->setEmailStep(verify_test::EmailStep::verify);
        else if (later) screen->viewModel()->setPhoneStep(verify_test::PhoneStep::verify);
        settle();
        return {screen, nullptr};
    }
};

// The texts shown inside `view` that their labels cut: a label of one line
// narrower than its text, another lower than its lines at its width.
void cutTexts(const std::shared_ptr<UIView>& view, std::vector<std::string>& cut) {
    if (!view || view->isHidden() || view->alpha() <= 0) return;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && !label->text().value_or("").empty()) {
        constexpr CGFloat kAny = 1e6;
        const CGSize size = label->bounds().size;
        const bool whole = label->numberOfLines() == 1
                               ? size.width + 0.5 >= label->sizeThatFits({kAny, kAny}).width
                               : size.height + 0.5 >= label->sizeThatFits({size.width, kAny}).height;
        if (!whole) cut.push_back(*label->text() + " in " + frame_reading::frameText(label->frame()));
    }
    for (const auto& child : view->subviews()) cutTexts(child, cut);
}

const ScreenCase kScreenCases[] = {
    {"TheNumberEntry", [](VerifyScreens& t) { return t.phoneEntry(ViewType::verify); }},
    {"TheNumberEntryWithAnInvitation",
     [](VerifyScreens& t) { return t.phoneEntry(ViewType::verify, "FRIEND1"); }},
    {"AChangeOfNumber", [](VerifyScreens& t) { return t.phoneEntry(ViewType::modifyContact); }},
    {"TheCodeEntry", [](VerifyScreens& t) { return t.codeEntry(); }},
    // The server's refusal, longer than a line at every width.
    {"TheCodeEntryRefused",
     [](VerifyScreens& t) { return t.refusedCode("일시적인 오류로 요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요."); }},
    {"TheSignUpsVerification", [](VerifyScreens& t) { return t.signUpVerification(verify_test::Mode::phoneNumberMulti); }},
    {"TheSignUpsVerificationAtItsCode",
     [](VerifyScreens& t) { return t.signUpVerification(verify_test::Mode::phoneNumberMulti, true); }},
    {"TheSignUpsPhoneVerificationAlone",
     [](VerifyScreens& t) { return t.signUpVerification(verify_test::Mode::phoneNumberSingle, true); }},
    {"TheSignUpsVerificationAwaitingTheMail",
     [](VerifyScreens& t) { return t.signUpVerification(verify_test::Mode::emailMulti, true); }},
};

CASE_TEST(VerifyScreens, StandBelowTheirBarsAndInsideTheirViewAtScreenWidth) {
    const auto opened = GetParam().open(*this);
    ASSERT_TRUE(opened.screen);
    auto root = opened.screen->view();
    root->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*opened.screen), std::vector<std::string>{});
    std::vector<std::string> cut;
    cutTexts(root, cut);
    EXPECT_EQ(cut, std::vector<std::string>{});
    const CGRect screenBounds = UIWindow::screenBounds();
    if (opened.bottomButton) {
        const CGRect button = frame_reading::onScreen(*opened.bottomButton);
        EXPECT_EQ(frame_reading::frameText(button),
                  frame_reading::frameText({0, screenBounds.size.height - 56, screenBounds.size.width, 56}));
    }
    // No text the screen's view holds lies over one of its controls.
    for (const auto& text : root->subviews()) {
        auto label = std::dynamic_pointer_cast<UILabel>(text);
        if (!label || label->isHidden() || label->text().value_or("").empty()) continue;
        for (const auto& control : root->subviews()) {
            if (!std::dynamic_pointer_cast<UIControl>(control) || control->isHidden()) continue;
            EXPECT_FALSE(label->frame().intersects(control->frame()))
                << *label->text() << " at " << frame_reading::frameText(label->frame()) << " over "
                << ext::runtimeClassName(*control) << " at " << frame_reading::frameText(control->frame());
        }
    }
    // Every view the screen's view holds stands inside it.
    for (const auto& child : root->subviews()) {
        if (child->isHidden()) continue;
        EXPECT_TRUE(frame_reading::within(child->frame(), root->bounds()))
            << ext::runtimeClassName(*child) << " at " << frame_reading::frameText(child->frame()) << " in "
            << frame_reading::frameText(root->bounds());
    }
}

INSTANTIATE_CASES(Screens, VerifyScreens, kScreenCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_verify_screens_on_screen_tests
