/*
 * Drives the e-mail login form with typed characters, taps and a simulated keyboard, against a
 * test server whose replies are set before the login is tapped. Most tests open the form over the
 * login prompt and read both fields' notice lines and borders as one string; others push it on a
 * plain navigation or a tab. The checks go from judging the text while it is typed, through the
 * request and what follows its success or refusal, to layout under the bar and above the keyboard.
 * Requests finish later on the main loop, so a test waits or settles before it looks at their
 * outcome.
 */
#include "traveler/features/account/KOZLoginEmailViewController.h"

#include "tests/traveler/features/account/LoginScreenTestSupport.h"

#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/views/UILabel.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/account/KOZLoginSearchPasswordViewController.h"
#include "traveler/auth/KOZLoginState.h"

#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "tests/traveler/features/account/AccountFieldBorders.h"

#include <gtest/gtest.h>

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_login_email_view_controller_tests {

using namespace login_screen_test;
using auth_test::record;
using auth_test::reply;

namespace {

class LoginEmailTest : public LoginScreenTest {
protected:
    std::shared_ptr<KOZLoginEmailViewController> open(std::optional<std::string> email = std::nullopt) {
        auto screen = std::make_shared<KOZLoginEmailViewController>();
        // The address is set before the push, so it is already there when the screen builds its
        // view and fills the field.
        screen->emailString = std::move(email);
        return pushOverPrompt(screen);
    }
    // Each field's notice line and border: "email: <line> gray | password: - red".
    static std::string state(KOZLoginEmailViewController& screen) {
        // A label that is gone, one without text and one with empty text all read as "-".
        auto line = [](const std::weak_ptr<UILabel>& weak) {
            auto label = weak.lock();
            return label && label->text() && !label->text()->empty() ? *label->text() : std::string("-");
        };
        return "email: " + line(screen.noticeEmailLabel) + " " + borderOf(*screen.emailTextField) +
               " | password: " + line(screen.noticePasswordLabel) + " " + borderOf(*screen.passwordTextField);
    }
    static void type(UITextField& field, const std::string& text) {
        for (const auto& character : text::graphemes(text)) ASSERT_TRUE(field.simulateTyping(std::string(character)));
    }
    // The button is held weakly by the screen, so it is locked and checked before the tap.
    static void tapLogin(KOZLoginEmailViewController& screen) {
        auto button = screen.loginButton.lock();
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->simulateTap());
    }
};

TEST_F(LoginEmailTest, OpensWithItsTitleItsLookAndTheKeyboardOnThePrefilledAddress) {
    ScopedKOZLogCapture log;
    auto screen = open("kim@example.com");
    EXPECT_EQ(navigationTitle(*screen), std::optional<std::string>("이메일로 로그인"));
    EXPECT_EQ(screen->emailTextField->text(), "kim@example.com");
    EXPECT_TRUE(screen->emailTextField->isFirstResponder());
    EXPECT_TRUE(screen->passwordTextField->isSecureTextEntry);
    for (const auto& field : {screen->emailTextField, screen->passwordTextField}) {
        EXPECT_EQ(field->layer().cornerRadius, 2);
        EXPECT_EQ(field->layer().borderWidth, 1);
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_TRUE(field->leftView());
        EXPECT_EQ(field->leftView()->frame().size.width, 10);
        EXPECT_EQ(field->leftViewMode, UITextFieldViewMode::always);
    }
    EXPECT_EQ(screen->forgotPasswordButton->currentTitle(), std::optional<std::string>("비밀번호를 잊어버리셨나요?"));
    // The prefilled address is not judged on opening: typed by hand the same text would turn the
    // border green, but here it stays gray with no line.
    EXPECT_EQ(state(*screen), "email: - gray | password: - gray");
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{"login_email"});
}

// The live checks of typing, one field at a time: that field's line and border.
struct TypingCase {
    // The flag email picks the field to type in, and state holds that field's half of the string
    // alone.
    const char* name;
    bool email;
    const char* typed;
    const char* state;
};

// The password limit is six characters as a reader counts them. Five Hangul syllables take 15
// bytes in UTF-8 and are still five. A family is five code points, three people and two joiners,
// so five families are 25 code points but five characters; five letters with marks are ten code
// points and also five. A check on bytes or code points would wrongly pass these.
const TypingCase kTypingCases[] = {
    {"OneLetterTopLevelIsNoAddress", true, "kim@example.c", "email: 올바른 메일 형식이 아닙니다. red"},
    {"SecondLetterMakesItAnAddress", true, "kim@example.co", "email: - green"},
    {"NoAtSign", true, "kim.example.com", "email: 올바른 메일 형식이 아닙니다. red"},
    {"LeadingBlankIsNoAddress", true, " kim@example.com", "email: 올바른 메일 형식이 아닙니다. red"},
    {"FiveCharactersAreTooFew", false, "abcde", "password: 비밀번호는 6글자 이상입니다. red"},
    {"SixCharactersAreEnough", false, "abcdef", "password: - green"},
    {"FiveSyllablesAreFiveCharacters", false, "가나다라마", "password: 비밀번호는 6글자 이상입니다. red"},
    {"SixSyllablesAreEnough", false, "가나다라마바", "password: - green"},
    // Judged without counting every character: many units, few characters.
    {"FiveFamiliesAreFiveCharacters", false,
     "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467"
     "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467"
     "\U0001F468\u200D\U0001F469\u200D\U0001F467",
     "password: 비밀번호는 6글자 이상입니다. red"},
    {"FiveLettersWithMarksAreFiveCharacters", false, "e\u0301e\u0301e\u0301e\u0301e\u0301",
     "password: 비밀번호는 6글자 이상입니다. red"},
};

class LoginEmailTypingTest : public LoginEmailTest, public WithCase<TypingCase> {};

CASE_TEST(LoginEmailTypingTest, JudgesTheTextAsItWillBe) {
    const auto& c = GetParam();
    auto screen = open();
    // The last character typed has to count: "abcdef" is green only if the sixth letter is
    // included, while judging the text as it stood before that key would still see five and show
    // red.
    type(c.email ? *screen->emailTextField : *screen->passwordTextField, c.typed);
    const std::string whole = state(*screen);
    // The separator " | " is three characters long, so the password's half begins at bar + 3.
    const auto bar = whole.find(" | ");
    EXPECT_EQ(c.email ? whole.substr(0, bar) : whole.substr(bar + 3), c.state);
}

INSTANTIATE_CASES(Fields, LoginEmailTypingTest, kTypingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A password long enough before the edit stays so; one cut short at its
// start is judged by what is left.
TEST_F(LoginEmailTest, APasswordCutAtItsStartIsJudgedByWhatIsLeft) {
    auto screen = open();
    auto& field = *screen->passwordTextField;
    const auto passwordState = [&] { return state(*screen).substr(state(*screen).find(" | ") + 3); };
    type(field, "abcdefgh");
    EXPECT_EQ(passwordState(), "password: - green");
    // A range of length 0 at position 8 inserts at the end, giving nine characters.
    ASSERT_TRUE(field.replace({8, 0}, "i"));
    EXPECT_EQ(passwordState(), "password: - green");
    // Removes the first five of "abcdefghi". Four are left, under the limit of six, so a field
    // that was green has to turn red.
    ASSERT_TRUE(field.replace({0, 5}, ""));
    EXPECT_EQ(field.text(), "fghi");
    EXPECT_EQ(passwordState(), "password: 비밀번호는 6글자 이상입니다. red");
}

// A text with no "@" yet is judged without the pattern; the "@" put between
// what was typed makes it an address at once.
TEST_F(LoginEmailTest, AnAtSignPutBetweenTheTypedLettersMakesThemAnAddress) {
    auto screen = open();
    auto& field = *screen->emailTextField;
    type(field, "kimexample.co");
    EXPECT_EQ(state(*screen).substr(0, state(*screen).find(" | ")), "email: 올바른 메일 형식이 아닙니다. red");
    // Inserts at position 3, between "kim" and "example.co". The key itself is a single "@", so
    // the verdict must come from the whole resulting text.
    ASSERT_TRUE(field.replace({3, 0}, "@"));
    EXPECT_EQ(field.text(), "kim@example.co");
    EXPECT_EQ(state(*screen).substr(0, state(*screen).find(" | ")), "email: - green");
}

TEST_F(LoginEmailTest, EditingOrClearingAFieldResetsThatFieldAlone) {
    auto screen = open();
    type(*screen->emailTextField, "bad");
    type(*screen->passwordTextField, "123");
    // Leaving the e-mail field judged it again; the password is judged while typing only.
    EXPECT_EQ(state(*screen), "email: 올바른 메일 형식이 아닙니다. red | password: 비밀번호는 6글자 이상입니다. red");
    // Focus coming back to the e-mail field clears its line and border, although "bad" is still in
    // it; the password's red line must survive.
    ASSERT_TRUE(screen->emailTextField->becomeFirstResponder());
    EXPECT_EQ(state(*screen), "email: - gray | password: 비밀번호는 6글자 이상입니다. red");
    // Clearing gives the idle look, not the line about too few characters, even though an empty
    // password is shorter than six.
    ASSERT_TRUE(screen->passwordTextField->simulateClear());
    EXPECT_EQ(state(*screen), "email: - gray | password: - gray");
}

// Empty fields stop the login before any request; a filled field's line
// keeps what it showed.
struct EmptyLoginCase {
    // Here state is the full string for both fields, unlike in TypingCase.
    const char* name;
    const char* email;
    const char* password;
    const char* state;
};

// In "AddressEmpty" the password "abc" keeps the line it got while typing, as the tap adds its own
// line to empty fields only. In "PasswordEmpty" the valid address likewise stays green.
const EmptyLoginCase kEmptyLoginCases[] = {
    {"BothEmpty", "", "", "email: 이메일 주소를 입력해주세요. red | password: 비밀번호를 입력해주세요. red"},
    {"AddressEmpty", "", "abc", "email: 이메일 주소를 입력해주세요. red | password: 비밀번호는 6글자 이상입니다. red"},
    {"PasswordEmpty", "kim@example.com", "", "email: - green | password: 비밀번호를 입력해주세요. red"},
};

class LoginEmailEmptyTest : public LoginEmailTest, public WithCase<EmptyLoginCase> {};

CASE_TEST(LoginEmailEmptyTest, MarksTheEmptyFieldsAndSendsNothing) {
    const auto& c = GetParam();
    auto screen = open();
    type(*screen->emailTextField, c.email);
    type(*screen->passwordTextField, c.password);
    tapLogin(*screen);
    // Gives a request sent by mistake the time to reach the server before the list is found empty.
    settle();
    EXPECT_EQ(state(*screen), c.state);
    EXPECT_TRUE(apiServer().requests().empty());
    // A null indicator counts as not running, since the screen may hold none when no login has
    // started.
    EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
}

INSTANTIATE_CASES(Fields, LoginEmailEmptyTest, kEmptyLoginCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginEmailTest, SendsWhatWasTypedLeavesOnTheLoginAndThenRunsItsHandler) {
    apiServer().setReply("POST /v2/users/session", reply(200, record("fresh-token", 7)));
    ScopedKOZLogCapture log;
    auto screen = open();
    std::vector<std::string> order;
    // Notes at the moment it runs whether the prompt is still presented, which proves the order:
    // the prompt closes first, then the handler runs.
    screen->didLoginHandler = [&] {
        order.push_back(std::string("handler, prompt ") + (home->presentedViewController() ? "up" : "gone"));
    };
    // Neither text passes the live checks: there is no "@", a blank ends it, and the password has
    // one character. The login goes out regardless, because only an empty field stops it.
    type(*screen->emailTextField, "no address ");
    type(*screen->passwordTextField, "1");
    tapLogin(*screen);
    // Read straight after the tap, before the main loop has run on to the reply that stops the
    // indicator.
    EXPECT_TRUE(screen->indicator && screen->indicator->isAnimating());
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(runMainUntil([&] { return !order.empty(); }));

    const auto form = apiServer().requests().front().form;
    EXPECT_EQ(apiServer().requests().front().path, "/v2/users/session");
    // The trailing blank of the address arrives unchanged, so nothing is trimmed on the way.
    EXPECT_EQ(form, (std::map<std::string, std::string>{{"email", "no address "}, {"password", "1"}}));
    EXPECT_EQ(order, std::vector<std::string>{"handler, prompt gone"});
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"login login_email email"});
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(rootNavigation->viewControllers().size(), 1u) << "the home stack is left alone";
    // What the user typed must not show up in the log. The password is searched with its quotes,
    // as a bare 1 could turn up in unrelated lines.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("no address"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"1\""), std::string::npos) << line;
    }
}

TEST_F(LoginEmailTest, ALoginFromAPushedScreenPopsOnlyThatScreen) {
    apiServer().setReply("POST /v2/users/session", reply(200, record("fresh-token", 7)));
    // A screen between home and the form tells the two outcomes apart: popping one leaves home and
    // list, popping to the root would leave home alone.
    auto list = std::make_shared<KOZViewController>();
    rootNavigation->pushViewController(list, false);
    auto screen = std::make_shared<KOZLoginEmailViewController>();
    rootNavigation->pushViewController(screen, false);
    settle();
    type(*screen->emailTextField, "kim@example.com");
    type(*screen->passwordTextField, "secret1");
    tapLogin(*screen);
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(runMainUntil([&] { return rootNavigation->topViewController() == list; }));
    // Lets any further pop take place before the stack is compared.
    settle();
    EXPECT_EQ(rootNavigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{home, list}));
}

// The two holders a user meets the form in: pushed on a tab's navigation,
// whose bar is translucent and over the screen's view, and on the login
// prompt's, whose bar is opaque and above it.
struct HolderCase {
    // True presents a navigation of its own over home, false puts the form on a tab's navigation.
    const char* name;
    bool prompt;
};

const HolderCase kHolderCases[] = {
    {"OnATabsTranslucentBar", false},
    {"OnThePromptsOpaqueBar", true},
};

class LoginEmailHolderTest : public LoginEmailTest, public WithCase<HolderCase> {};

// Wherever it is pushed, the form stands below the bar and a finger on a
// field reaches that field, not the bar over it.
CASE_TEST(LoginEmailHolderTest, TheFormStandsBelowTheBarAndTakesAFingerAtScreenWidth) {
    auto screen = std::make_shared<KOZLoginEmailViewController>();
    if (GetParam().prompt) {
        prompt = std::make_shared<KOZViewController>();
        promptNavigation = std::make_shared<UINavigationController>(prompt);
        // Made opaque before it is presented, so the form is laid out under that kind of bar from
        // the start.
        promptNavigation->navigationBar()->isTranslucent = false;
        home->present(promptNavigation, false);
        promptNavigation->pushViewController(screen, false);
    } else {
        auto tabHome = std::make_shared<KOZViewController>();
        auto tabNavigation = std::make_shared<UINavigationController>(tabHome);
        window.showInTabs({tabNavigation});
        tabNavigation->pushViewController(screen, false);
    }
    settle();
    auto root = screen->view()->window();
    ASSERT_TRUE(root);
    // Frames are read right after this, so pending layout has to be done first.
    root->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*screen), std::vector<std::string>{});
    const CGRect bar = frame_reading::onScreen(*screen->navigationController()->navigationBar());
    for (const auto& field : {screen->emailTextField, screen->passwordTextField}) {
        SCOPED_TRACE(field->accessibilityIdentifier());
        const CGRect place = frame_reading::onScreen(*field);
        // The field's own frame counts from its parent, which has to begin 30 points below the
        // bar. With a bar ending at 64 and a field at 10 in its parent, the field stands at 104 on
        // the screen.
        EXPECT_EQ(place.minY(), bar.maxY() + 30 + field->frame().minY());
        // On a screen 320 points wide each field is 280 wide.
        EXPECT_EQ(place.size.width, UIWindow::screenBounds().size.width - 40);
        auto reached = root->hitTest(CGPoint{place.midX(), place.midY()});
        ASSERT_TRUE(reached);
        // The touch may land on a view inside the field, so a descendant counts as well.
        EXPECT_TRUE(reached == field || reached->isDescendant(*field)) << "the finger lands on " << reached->accessibilityIdentifier();
    }
}

INSTANTIATE_CASES(Holders, LoginEmailHolderTest, kHolderCases,
                  [](const auto& info) { return std::string(info.param.name); });

// At every height a phone gives the address's keyboard, the form ends on
// the keyboard's top and scrolls far enough that its last line, the link to
// the password reset, stands wholly above the keyboard and below the bar
// (at 320 points it lay 22 of its 30 points behind a 260-point keyboard);
// the keyboard gone, the form takes the screen again.
TEST_F(LoginEmailTest, TheLastLineOfTheFormScrollsAboveTheKeyboardAtScreenWidth) {
    auto screen = open();
    settle();
    auto scroll = screen->formScrollView.lock();
    ASSERT_TRUE(scroll);
    auto window = screen->view()->window();
    ASSERT_TRUE(window);
    // Measured before a keyboard is shown; it is the baseline for the loop and for the check after
    // the keyboard is gone.
    const CGFloat bottomWithout = frame_reading::onScreen(*scroll).maxY();
    const CGRect bar = frame_reading::onScreen(*screen->navigationController()->navigationBar());
    const CGFloat width = UIWindow::screenBounds().size.width;
    for (const CGFloat height : Keyboard::heights(width, UIKeyboardType::emailAddress)) {
        SCOPED_TRACE(height);
        const CGRect keyboard = Keyboard::frameOfHeight(height);
        UIApplication::shared().simulateKeyboardShow(keyboard);
        settle();
        window->layoutIfNeeded();
        // The form gives way only as far as it is covered: with its bottom at 568 and the
        // keyboard's top at 308 it ends at 308, while a form already ending higher keeps its
        // place.
        EXPECT_EQ(frame_reading::onScreen(*scroll).maxY(), std::min(keyboard.minY(), bottomWithout));
        // The furthest offset the form can scroll to. Content of 400 with no insets in a visible
        // height of 244 gives 156; content that fits would give a negative number, so the offset
        // is held at the top, minus the top inset.
        const CGFloat end = std::max(-scroll->contentInset().top, scroll->contentSize().height +
                                                                     scroll->contentInset().bottom -
                                                                     scroll->bounds().size.height);
        // Not animated, so the link is at its final place when its frame is read.
        scroll->setContentOffset(CGPoint{0, end}, false);
        window->layoutIfNeeded();
        const CGRect link = frame_reading::onScreen(*screen->forgotPasswordButton);
        EXPECT_LE(link.maxY(), keyboard.minY()) << "the link reaches " << link.maxY();
        EXPECT_GE(link.minY(), bar.maxY());
        // Frames alone would not show another view lying over the link, so a touch at its middle
        // has to reach it too.
        auto reached = window->hitTest(CGPoint{link.midX(), link.midY()});
        EXPECT_TRUE(reached && (reached == screen->forgotPasswordButton ||
                                reached->isDescendant(*screen->forgotPasswordButton)));
    }
    UIApplication::shared().simulateKeyboardHide();
    settle();
    window->layoutIfNeeded();
    EXPECT_EQ(frame_reading::onScreen(*scroll).maxY(), bottomWithout);
}

TEST_F(LoginEmailTest, ARefusedLoginStopsTheIndicatorAndLeavesTheMessageToTheService) {
    // The reply is a refusal, status 409 with code 4, and its message is the text expected in the
    // toast below.
    apiServer().setReply("POST /v2/users/session", reply(409, "{}", 4, "비밀번호가 틀렸습니다."));
    auto screen = open();
    bool handled = false;
    screen->didLoginHandler = [&] { handled = true; };
    type(*screen->emailTextField, "kim@example.com");
    type(*screen->passwordTextField, "wrong1");
    tapLogin(*screen);
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(waitForToast("비밀번호가 틀렸습니다."));
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_FALSE(handled);
    // After a refusal the form is still on top with the password in place, so the user can correct
    // it and try again; no login event is recorded.
    EXPECT_EQ(promptNavigation->topViewController(), screen);
    EXPECT_EQ(screen->passwordTextField->text(), "wrong1");
    EXPECT_TRUE(sentEvents().empty());
}

TEST_F(LoginEmailTest, ReturnMovesToThePasswordThenLogsIn) {
    apiServer().setReply("POST /v2/users/session", reply(409, "{}", 4, "x"));
    auto screen = open();
    type(*screen->emailTextField, "kim@example.com");
    // Return in the first field moves the focus and sends nothing, while Return in the second does
    // the same as the login button. Both fields are filled by then, so the check for empty ones
    // lets the request out.
    ASSERT_TRUE(screen->emailTextField->simulateReturn());
    EXPECT_TRUE(screen->passwordTextField->isFirstResponder());
    EXPECT_TRUE(apiServer().requests().empty());
    type(*screen->passwordTextField, "secret1");
    ASSERT_TRUE(screen->passwordTextField->simulateReturn());
    EXPECT_TRUE(waitForRequests(1));
}

TEST_F(LoginEmailTest, EveryAppearancePostsItsScreenAndResetsTheLinesButKeepsTheText) {
    auto screen = open();
    // Both texts fail the live checks, so both lines are red before the screen is covered.
    type(*screen->emailTextField, "bad");
    type(*screen->passwordTextField, "1");
    auto next = std::make_shared<KOZViewController>();
    // Covering and uncovering the form makes it appear a second time without building it anew;
    // hence two screen views, and the old text in a field that looks idle.
    promptNavigation->pushViewController(next, false);
    promptNavigation->popViewController(false);
    settle();
    EXPECT_EQ(state(*screen), "email: - gray | password: - gray");
    EXPECT_EQ(screen->emailTextField->text(), "bad");
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"login_email", "login_email"}));
}

TEST_F(LoginEmailTest, FindPasswordPresentsTheResetScreenInItsOwnStack) {
    auto screen = open();
    ASSERT_TRUE(screen->forgotPasswordButton->simulateTap());
    settle();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"click_findpassword login_email"});
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(navigation);
    // The count is asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    auto reset = std::dynamic_pointer_cast<KOZLoginSearchPasswordViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->emailTextField->text(), "") << "nothing is handed over";
}

TEST_F(LoginEmailTest, ALoginAnnouncedElsewhereClosesThePrompt) {
    auto screen = open();
    // Posted without touching the form: no text, no tap and no request, so the notification by
    // itself has to close the prompt.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    settle();
    EXPECT_FALSE(home->presentedViewController());
}

}  // namespace

}  // namespace koz_login_email_view_controller_tests
