/*
 * Drives the two older sign-up rows, by email and by Facebook, through simulated taps, typing and
 * returns on rows loaded from their nibs. A recording owner turns each delegate call into one line
 * of text, so a table of cases can feed both rows the same form and compare exactly what each
 * reports. The remaining tests cover what the owner does not hear: border colours, the path of the
 * keyboard focus, check marks, prefilled values and styling.
 */
#include "traveler/features/account/signup/KOZSignUpByEmailTableViewCell.h"
#include "traveler/features/account/signup/KOZSignUpByFacebookTableViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/features/account/AccountFieldBorders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What an owner hears: "fail <message>" or "request <name>|<email>[|<password>]|<subscribe>".
class OlderRowOwner : public KOZSignUpByEmailTableViewCellDelegate, public KOZSignUpByFacebookTableViewCellDelegate {
public:
    // One override answers for both delegate interfaces, so a complaint reads the same whichever
    // row made it.
    void didFailValidation(const std::string& message) override { heard.push_back("fail " + message); }
    void didRequestSignUp(const std::string& name, const std::string& email, const std::string& password,
                          bool agreeSubscribe) override {
        heard.push_back("request " + name + "|" + email + "|" + password + "|" + (agreeSubscribe ? "yes" : "no"));
    }
    // The overload without a password writes one bar fewer, so a line also shows which kind of
    // request was made.
    void didRequestSignUp(const std::string& name, const std::string& email, bool agreeSubscribe) override {
        heard.push_back("request " + name + "|" + email + "|" + (agreeSubscribe ? "yes" : "no"));
    }
    // Kept in call order and shared by both rows, so a test that moves on to the second row clears
    // it first.
    std::vector<std::string> heard;
};

template <class Row>
std::shared_ptr<Row> loadRow(const char* identifier) {
    // The nibs must be registered before one can be loaded by name. A nib of another class gives
    // null, which the callers assert against.
    registerOlderSignUpRowNibs();
    return std::dynamic_pointer_cast<Row>(UINib::loadNibNamed(identifier));
}

// Taps an agreement when it is to be ticked.
void tick(UIButton& button, bool ticked) {
    // A tap toggles, so this expects an agreement that is still unticked, as on a freshly loaded
    // row.
    if (ticked) {
        EXPECT_TRUE(button.simulateTap());
    }
}

// The mark is the image view tagged 99 inside the box, and highlighted means ticked. A box without
// such a view also reads as unticked.
bool checkMarkShown(const std::shared_ptr<UIView>& box) {
    auto mark = std::dynamic_pointer_cast<UIImageView>(box->viewWithTag(99));
    return mark && mark->isHighlighted();
}

// The form checks of both rows: the last failing rule's message wins.
struct OlderFormCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* nameText;
    const char* email;
    const char* password;
    // Used for the email row only; the Facebook row has no password to compare.
    const char* confirmation;
    bool terms;
    bool privacy;
    bool subscribe;
    const char* emailRowHears;
    const char* facebookRowHears;
};

// With everything empty and unticked the terms message wins; once the terms are ticked, the email
// message wins over the name's. So the name is checked before the email, and the agreements come
// last. Two characters are too few for a name, but three blanks are enough. Passwords only have to
// match: "a" twice passes, and so does an empty pair. The marketing tick is never required, only
// passed on as yes or no.
const OlderFormCase kOlderFormCases[] = {
    {"AllEmptyNothingTicked", "", "", "", "", false, false, false, "fail 약관에 동의해 주세요.",
     "fail 약관에 동의해 주세요."},
    {"AllEmptyTermsTicked", "", "", "", "", true, true, false, "fail 이메일 주소를 입력해 주세요.",
     "fail 이메일 주소를 입력해 주세요."},
    {"TwoCharacterName", "김여", "kim@example.com", "a", "a", true, true, false, "fail 이름을 입력해주세요.",
     "fail 이름을 입력해주세요."},
    {"ThreeBlanksAreAName", "   ", "kim@example.com", "a", "a", true, true, false, "request    |kim@example.com|a|no",
     "request    |kim@example.com|no"},
    {"LeadingBlankInTheAddress", "김여행", " kim@example.com", "", "", true, true, false,
     "fail 이메일 주소를 입력해 주세요.", "fail 이메일 주소를 입력해 주세요."},
    {"PasswordsDiffer", "김여행", "kim@example.com", "secret1", "secret2", true, true, false,
     "fail 비밀번호를 확인해 주세요.", "request 김여행|kim@example.com|no"},
    {"PrivacyNotTicked", "김여행", "kim@example.com", "secret1", "secret1", true, false, true,
     "fail 약관에 동의해 주세요.", "fail 약관에 동의해 주세요."},
    {"MarketingIsPassedOn", "김여행", "kim@example.com", "secret1", "secret1", true, true, true,
     "request 김여행|kim@example.com|secret1|yes", "request 김여행|kim@example.com|yes"},
};

class OlderFormTest : public CaseTest<OlderFormCase> {};

CASE_TEST(OlderFormTest, TheSignUpButtonReportsOneComplaintOrTheRequest) {
    const auto& c = GetParam();
    // Held by the test for its whole length, since the last test shows that a row does not keep
    // its delegate alive.
    auto owner = std::make_shared<OlderRowOwner>();

    auto emailRow = loadRow<KOZSignUpByEmailTableViewCell>(kKOZSignUpByEmailTableViewCell);
    ASSERT_TRUE(emailRow);
    emailRow->delegate = owner;
    emailRow->inputNameTextField->setText(std::string(c.nameText));
    emailRow->inputEmailTextField->setText(std::string(c.email));
    emailRow->inputPasswordTextField->setText(std::string(c.password));
    emailRow->inputPasswordConfirmTextField->setText(std::string(c.confirmation));
    tick(*emailRow->agreeSignUpButton, c.terms);
    tick(*emailRow->agreePrivacyButton, c.privacy);
    tick(*emailRow->agreeSubscribeButton, c.subscribe);
    ASSERT_TRUE(emailRow->signUpButton->simulateTap());
    // Comparing the whole list also proves that the tap led to exactly one call, even when several
    // rules fail.
    EXPECT_EQ(owner->heard, std::vector<std::string>{c.emailRowHears});
    EXPECT_EQ(borderOf(*emailRow->inputNameTextField), "gray") << "the check colours nothing";

    // Without this the email row's line would still stand in front of the Facebook row's.
    owner->heard.clear();
    auto facebookRow = loadRow<KOZSignUpByFacebookTableViewCell>(kKOZSignUpByFacebookTableViewCell);
    ASSERT_TRUE(facebookRow);
    facebookRow->delegate = owner;
    // Filled through the prefill setters, so the case also shows that the check sees prefilled
    // values.
    facebookRow->setName(std::string(c.nameText));
    facebookRow->setEmail(std::string(c.email));
    tick(*facebookRow->agreeSignUpButton, c.terms);
    tick(*facebookRow->agreePrivacyButton, c.privacy);
    tick(*facebookRow->agreeSubscribeButton, c.subscribe);
    ASSERT_TRUE(facebookRow->signUpButton->simulateTap());
    EXPECT_EQ(owner->heard, std::vector<std::string>{c.facebookRowHears});
}

INSTANTIATE_CASES(Rules, OlderFormTest, kOlderFormCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Walks the form from top to bottom with the return key, following the focus and each border. The
// steps build on each other, because every field keeps its text and colour for the later ones.
TEST(OlderEmailRowTest, FieldsAreJudgedWhenLeftAndThePasswordWhileTyped) {
    auto row = loadRow<KOZSignUpByEmailTableViewCell>(kKOZSignUpByEmailTableViewCell);
    ASSERT_TRUE(row);
    auto& name = *row->inputNameTextField;
    auto& email = *row->inputEmailTextField;
    auto& password = *row->inputPasswordTextField;
    auto& confirm = *row->inputPasswordConfirmTextField;
    EXPECT_EQ(name.layer().cornerRadius, 2);
    ASSERT_TRUE(name.leftView());
    // The empty left view serves as a text inset 10 wide.
    EXPECT_EQ(name.leftView()->frame().size.width, 10);

    ASSERT_TRUE(name.simulateTyping("김여"));
    EXPECT_EQ(borderOf(name), "gray") << "no feedback while typing a name";
    ASSERT_TRUE(name.simulateReturn());
    // The border is more lenient than the button, which turns down the same two characters in the
    // TwoCharacterName case.
    EXPECT_EQ(borderOf(name), "green") << "two characters pass the border";
    EXPECT_TRUE(email.isFirstResponder());

    // An address without a dot after the at sign turns red, yet return still moves on to the
    // password.
    ASSERT_TRUE(email.simulateTyping("kim@example"));
    ASSERT_TRUE(email.simulateReturn());
    EXPECT_EQ(borderOf(email), "red");
    EXPECT_TRUE(password.isFirstResponder());

    ASSERT_TRUE(password.simulateTyping("12345"));
    EXPECT_EQ(borderOf(password), "red");
    // Typing appends, so the text goes from "12345" to "123456" and the sixth character turns the
    // border green without leaving the field.
    ASSERT_TRUE(password.simulateTyping("6"));
    EXPECT_EQ(borderOf(password), "green");
    ASSERT_TRUE(password.simulateReturn());
    EXPECT_TRUE(confirm.isFirstResponder());

    ASSERT_TRUE(confirm.simulateTyping("12345x"));
    ASSERT_TRUE(confirm.simulateReturn());
    // A mismatch marks both fields, including the password that was green on its own.
    EXPECT_EQ(borderOf(password) + " " + borderOf(confirm), "red red");
    EXPECT_FALSE(confirm.isFirstResponder()) << "return in the last field puts the keyboard away";

    ASSERT_TRUE(confirm.becomeFirstResponder());
    EXPECT_EQ(borderOf(confirm), "gray") << "editing resets the border";
    // Replaces the one character at index 5, turning "12345x" into "123456"; leaving the field
    // then judges the pair again and clears both.
    ASSERT_TRUE(confirm.replace(NSRange{5, 1}, "6"));
    ASSERT_TRUE(confirm.resignFirstResponder());
    EXPECT_EQ(borderOf(password) + " " + borderOf(confirm), "green green");
}

TEST(OlderRowsTest, AgreementsToggleTheirCheckMarksAndPrefillKeepsTheFieldOnNone) {
    auto row = loadRow<KOZSignUpByEmailTableViewCell>(kKOZSignUpByEmailTableViewCell);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->agreePrivacyButton->simulateTap());
    EXPECT_TRUE(row->agreePrivacyButton->isSelected());
    EXPECT_TRUE(checkMarkShown(row->agreePrivacyView));
    EXPECT_FALSE(checkMarkShown(row->agreeSignUpView));
    // The second tap takes the agreement back, and the mark must follow the button's state.
    ASSERT_TRUE(row->agreePrivacyButton->simulateTap());
    EXPECT_FALSE(row->agreePrivacyButton->isSelected());
    EXPECT_FALSE(checkMarkShown(row->agreePrivacyView));

    row->setName(std::string("김여행"));
    // Setting no name leaves the visible text alone, while name() itself becomes empty. The two
    // can therefore differ after a prefill.
    row->setName(std::nullopt);
    EXPECT_EQ(row->inputNameTextField->text(), "김여행");
    EXPECT_FALSE(row->name());

    auto facebook = loadRow<KOZSignUpByFacebookTableViewCell>(kKOZSignUpByFacebookTableViewCell);
    ASSERT_TRUE(facebook);
    facebook->setEmail(std::string("kim@example.com"));
    facebook->setEmail(std::nullopt);
    EXPECT_EQ(facebook->inputEmailTextField->text(), "kim@example.com");
    ASSERT_TRUE(facebook->agreeSubscribeButton->simulateTap());
    EXPECT_TRUE(checkMarkShown(facebook->agreeSubscribeView));
}

// The Facebook row moves the focus as the email row does but never colours a border.
TEST(OlderFacebookRowTest, StylesItsBoxesAndTermsAndGivesNoBorderFeedback) {
    auto row = loadRow<KOZSignUpByFacebookTableViewCell>(kKOZSignUpByFacebookTableViewCell);
    ASSERT_TRUE(row);
    for (const auto& box : {row->agreeSignUpView, row->agreePrivacyView, row->agreeSubscribeView}) {
        EXPECT_EQ(box->layer().borderColor, std::optional<UIColor>(ColorName::blue500.color()));
        EXPECT_EQ(box->layer().borderWidth, 1);
    }
    for (const auto& terms : {row->signUpTermsTextView, row->usePrivacyTextView}) {
        EXPECT_FALSE(terms->scrollsToTop);
        EXPECT_EQ(terms->textContainerInset().top, 15);
    }
    // One character would be too short for the button's check, yet the border stays gray after
    // return.
    ASSERT_TRUE(row->inputNameTextField->simulateTyping("김"));
    ASSERT_TRUE(row->inputNameTextField->simulateReturn());
    EXPECT_TRUE(row->inputEmailTextField->isFirstResponder());
    EXPECT_EQ(borderOf(*row->inputNameTextField), "gray");
    // Email is the last field here, so return puts the keyboard away even though nothing was
    // typed.
    ASSERT_TRUE(row->inputEmailTextField->simulateReturn());
    EXPECT_FALSE(row->inputEmailTextField->isFirstResponder());
}

TEST(OlderRowsTest, WithoutADelegateTheButtonChecksAndDoesNothing) {
    auto row = loadRow<KOZSignUpByEmailTableViewCell>(kKOZSignUpByEmailTableViewCell);
    ASSERT_TRUE(row);
    {
        // The block's end releases the test's only reference to the owner, so the tap below finds
        // no delegate left.
        auto owner = std::make_shared<OlderRowOwner>();
        row->delegate = owner;
    }
    EXPECT_TRUE(row->signUpButton->simulateTap());
    // The check still runs and gives its verdict on the empty form with nobody there to hear the
    // message.
    EXPECT_FALSE(row->validateData());
}

}  // namespace
