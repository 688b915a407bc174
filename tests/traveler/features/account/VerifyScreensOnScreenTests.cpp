// The verification screens as the phone shows them at the screen's width
// (375, and 320 and 414 in the other runs): every text and control below
// the bars over the screen, the form's button along the screen's bottom
// edge, and the scroll view of the sign-up's verification inside the view
// that holds it, whichever bar the screen stands under.

#include "tests/traveler/features/account/PhoneVerifyTestSupport.h"

#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"

#include "platform/ui/controls/UIButton.h"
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
    Opened signUpVerification() {
        open(verify_test::Mode::phoneNumberMulti);
        return {screen, nullptr};
    }
};

const ScreenCase kScreenCases[] = {
    {"TheNumberEntry", [](VerifyScreens& t) { return t.phoneEntry(ViewType::verify); }},
    {"TheNumberEntryWithAnInvitation",
     [](VerifyScreens& t) { return t.phoneEntry(ViewType::verify, "FRIEND1"); }},
    {"AChangeOfNumber", [](VerifyScreens& t) { return t.phoneEntry(ViewType::modifyContact); }},
    {"TheCodeEntry", [](VerifyScreens& t) { return t.codeEntry(); }},
    {"TheSignUpsVerification", [](VerifyScreens& t) { return t.signUpVerification(); }},
};

CASE_TEST(VerifyScreens, StandBelowTheirBarsAndInsideTheirViewAtScreenWidth) {
    const auto opened = GetParam().open(*this);
    ASSERT_TRUE(opened.screen);
    auto root = opened.screen->view();
    root->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*opened.screen), std::vector<std::string>{});
    const CGRect screenBounds = UIWindow::screenBounds();
    if (opened.bottomButton) {
        const CGRect button = frame_reading::onScreen(*opened.bottomButton);
        EXPECT_EQ(frame_reading::frameText(button),
                  frame_reading::frameText({0, screenBounds.size.height - 56, screenBounds.size.width, 56}));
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
