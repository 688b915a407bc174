#include "traveler/app/console/AppConsole.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UITextField.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// What a finger and a keyboard do that no title names: a star rating set on
// the star a finger chooses, the return key as the field names it (and a
// line break typed into a one-line field), and a tap whose request is
// still under way.
namespace koz_console_keys_tests {

namespace {

// How a rating reads a touch, and the stars a tap on each star leaves.
struct StarsCase {
    const char* name;
    bool halfStars;
    bool accurate;
};

const StarsCase kStarsCases[] = {
    {"WholeStars", false, false},
    {"HalfStars", true, false},
    {"AnyFraction", true, true},
};

class AppConsoleStarsTest : public AppConsoleTest, public WithCase<StarsCase> {
protected:
    void SetUp() override {
        AppConsoleTest::SetUp();
        stars = StarRatingView::make(CGRect{60, 300, 220, 44});
        stars->setAccessibilityIdentifier("score.stars");
        stars->setAllowsHalfStars(GetParam().halfStars);
        stars->setAccurateHalfStars(GetParam().accurate);
        stars->ssrvChangedValiedBlock = [this](StarRatingView& view) { heardValues.push_back(view.value()); };
        screen->view()->addSubview(stars);
    }
    std::shared_ptr<StarRatingView> stars;
    std::vector<CGFloat> heardValues;
};

}  // namespace

// Whatever the rating's reading of a touch, `tap <name> <n>` lands where a
// finger fills the nth star whole, and the last value its handler hears is
// that star; the printout shows the stars it fills.
CASE_TEST(AppConsoleStarsTest, AStarRatingIsPrintedWithItsStarsAndTappedOnTheStarAFingerChooses) {
    EXPECT_NE(run("screen").find("  stars #score.stars 0 of 5\n"), std::string::npos);
    for (const int star : {4, 1, 5, 2}) {
        heardValues.clear();
        EXPECT_EQ(run("tap score.stars " + std::to_string(star)), "") << star;
        ASSERT_FALSE(heardValues.empty());
        EXPECT_EQ(static_cast<int>(heardValues.back()), star) << "the last value the handler heard";
        EXPECT_EQ(static_cast<int>(stars->value()), star);
        EXPECT_NE(run("screen").find("  stars #score.stars " + std::to_string(star) + " of 5\n"), std::string::npos);
    }
}

INSTANTIATE_CASES(Cases, AppConsoleStarsTest, kStarsCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The rating without a star, a star it does not draw, a rating nobody named
// (by its place, ":1"), one that only shows a score (printed, never tapped).
TEST_F(AppConsoleTest, AStarRatingTakesAStarItDrawsAndOneThatOnlyShowsIsNotTapped) {
    auto stars = StarRatingView::make(CGRect{60, 300, 220, 44});
    stars->setAllowsHalfStars(false);
    screen->view()->addSubview(stars);
    auto shown = StarRatingView::make(CGRect{60, 360, 80, 14});
    shown->setAccessibilityIdentifier("offer.score");
    shown->setValue(3.5);
    shown->setEnabled(false);
    screen->view()->addSubview(shown);

    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  stars :1 0 of 5\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("  stars #offer.score 3.5 of 5 (disabled)\n"), std::string::npos) << printed;
    EXPECT_EQ(run("tap :1"), "tap: stars \":1\" takes the place a finger chooses: tap :1 1 to 5\n");
    EXPECT_EQ(run("tap :1 6"), "tap: stars \":1\" has no place 6: tap :1 1 to 5\n");
    EXPECT_EQ(run("tap :1 0"), "tap: stars \":1\" has no place 0: tap :1 1 to 5\n");
    EXPECT_EQ(stars->value(), 0);
    EXPECT_EQ(run("tap :1 3"), "");
    EXPECT_EQ(stars->value(), 3);
    EXPECT_EQ(run("tap offer.score 2"), "tap: nothing on screen matches \"offer.score 2\"\n");
    EXPECT_EQ(shown->value(), 3.5);
}

// A control of no kind the console knows, drawing itself, is printed and
// tapped by its identifier or its place; one that takes no touches is not.
TEST_F(AppConsoleTest, AControlThatDrawsItselfIsPrintedAndTappedByItsNameOrPlace) {
    std::vector<std::string> touched;
    const auto add = [&](const std::string& id, CGFloat top, bool touches) {
        auto control = std::make_shared<UIControl>(CGRect{20, top, 40, 40});
        control->setAccessibilityIdentifier(id);
        control->setUserInteractionEnabled(touches);
        (void)control->addTarget([&touched, id](UIControl&) { touched.push_back(id.empty() ? "unnamed" : id); },
                                 UIControlEvents::touchUpInside);
        screen->view()->addSubview(control);
    };
    add("photo.more", 300, true);
    add("", 350, true);
    add("idle", 400, false);
    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  control #photo.more\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("  control :1\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("#idle"), std::string::npos) << printed;
    run("tap photo.more");
    run("tap :1");
    EXPECT_EQ(touched, (std::vector<std::string>{"photo.more", "unnamed"}));
}

namespace {

// A login form: the address's return key goes to the password, whose go key
// logs in (heard); each field's return asked of the delegate is counted.
class LoginForm : public UITextFieldDelegate {
public:
    std::weak_ptr<UITextField> password;
    std::shared_ptr<app_console_test::Heard> heard;
    std::vector<std::string> returned;
    bool textFieldShouldReturn(UITextField& field) override {
        returned.push_back(field.accessibilityIdentifier());
        if (auto next = password.lock(); next && &field != next.get()) {
            (void)next->becomeFirstResponder();
        } else {
            (void)field.resignFirstResponder();
            (*heard)();
        }
        return false;
    }
};

class AppConsoleReturnKeyTest : public AppConsoleTest {
protected:
    void SetUp() override {
        AppConsoleTest::SetUp();
        email = std::make_shared<UITextField>(CGRect{0, 300, 200, 30});
        email->setAccessibilityIdentifier("login.email");
        email->returnKeyType = UIReturnKeyType::next;
        password = std::make_shared<UITextField>(CGRect{0, 340, 200, 30});
        password->setAccessibilityIdentifier("login.password");
        password->returnKeyType = UIReturnKeyType::go;
        form->password = password;
        form->heard = heard;
        for (const auto& input : {email, password}) {
            input->setDelegate(form);
            screen->view()->addSubview(input);
        }
    }
    std::shared_ptr<LoginForm> form = std::make_shared<LoginForm>();
    std::shared_ptr<UITextField> email;
    std::shared_ptr<UITextField> password;
};

}  // namespace

// `press` presses the return key of the field in focus by the name its
// keyboard gives it ("return" whatever the name), through the delegate.
TEST_F(AppConsoleReturnKeyTest, PressPressesTheReturnKeyByTheNameTheFieldGivesIt) {
    EXPECT_EQ(run("press next"), "press: no field or text view has focus; tap or type into one first\n");
    EXPECT_EQ(run("press"), "press: name the key, e.g. press search (the return key as the keyboard names it, or press "
                            "return)\n");
    run("type login.email a@b.kr");
    EXPECT_EQ(run("press go"), "press: the keyboard of field \"login.email\" names its return key \"next\", not \"go\"\n");
    EXPECT_TRUE(form->returned.empty());
    EXPECT_EQ(run("press next"), "");
    EXPECT_TRUE(password->isEditing()) << "the form's next field";
    EXPECT_EQ(run("press return"), "");
    EXPECT_EQ(form->returned, (std::vector<std::string>{"login.email", "login.password"}));
    EXPECT_EQ(heard->count, 1) << "the go key logged in";
}

// A line break typed into a one-line field is its return key, never text:
// what follows goes to the field the key left in focus; a key that leaves
// none in focus leaves the rest untyped and says so. A text view takes the
// line break as text.
TEST_F(AppConsoleReturnKeyTest, ALineBreakInAOneLineFieldIsItsReturnKey) {
    EXPECT_EQ(run("type login.email a@b.kr\nsecret"), "");
    EXPECT_EQ(email->text(), "a@b.kr");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(form->returned, std::vector<std::string>{"login.email"});

    EXPECT_EQ(run("type login.password 1\r\nmore"),
              "type: field \"login.password\" took 2 of 6 characters; the return key left no field or text view in "
              "focus\n");
    EXPECT_EQ(password->text(), "secret1");
    EXPECT_EQ(heard->count, 1);

    EXPECT_EQ(run("type signUp.note 첫째\n둘째"), "");
    EXPECT_EQ(std::string(note->text()), "첫째\n둘째");
}

// A return key that leaves its own field in focus (a delegate that lets it
// return and moves nothing) takes the rest there, and what the field then
// refuses is counted against the field the command named, though the key
// made the console look for the input in focus anew. A line break at the
// text's end, and two in a row, are keys all the same.
TEST_F(AppConsoleTest, TheRestAfterAReturnKeyThatKeepsItsFieldInFocusIsTypedThereAndCounted) {
    EXPECT_EQ(run("type signUp.name abc\ndef"), "type: field \"signUp.name\" took 6 of 7 characters\n");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(run("clear signUp.name"), "clear: removed 5 characters from field \"signUp.name\"\n");
    EXPECT_EQ(run("type signUp.name 12345\n\n6"), "type: field \"signUp.name\" took 7 of 8 characters\n");
    EXPECT_EQ(field->text(), "12345");
}

// A tap that sent a request the API has not answered yet says so, not that
// it did not react.
TEST_F(AppConsoleTest, ATapWhoseRequestIsUnderWayIsSaidSoNotThatItDidNotReact) {
    auto released = std::make_shared<std::atomic<bool>>(false);
    app_console_test::holdAnswers("/held", released);
    bool answered = false;
    auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 30});
    button->setTitle(std::string("적용"), UIControlState::normal);
    (void)button->addTarget(
        [&](UIControl&) {
            netManager().send(HTTPMethod::POST, "/held", std::nullopt, std::nullopt,
                              [&](const KOZNetManager::JSONResult&) { answered = true; });
        },
        UIControlEvents::touchUpInside);
    auto idle = std::make_shared<UIButton>(CGRect{0, 160, 100, 30});
    idle->setTitle(std::string("쉬기"), UIControlState::normal);
    for (const auto& view : {button, idle}) screen->view()->addSubview(view);
    console.settleLimitSeconds = 0.2;

    EXPECT_EQ(run("tap 적용"), "settle: still under way after 0.2 s: requests to the API\n"
                              "tap: button \"적용\" sent a request, still under way\n");
    EXPECT_FALSE(answered);
    *released = true;
    settleRequestsForTesting();
    EXPECT_TRUE(answered);
    EXPECT_EQ(run("tap 쉬기"), "tap: button \"쉬기\" did not react\n");
    apiServer().setResponder(nullptr);
}

}  // namespace koz_console_keys_tests
