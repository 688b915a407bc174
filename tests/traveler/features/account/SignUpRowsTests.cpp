// The sign-up form's rows on their own: the entry row, the terms row and the
// confirm, social and "or" rows, each made and woken as the table makes it.

#include "tests/traveler/features/account/SignUpTestSupport.h"

#include "tests/support/BundledImages.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/NSAttributedString.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UIColorExtensions.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sign_up_rows_tests {

using namespace signup_test;

namespace {

using InputType = KOZSignUpInputModel::SignUpInputType;

// Gives a row with its interface built and then woken, the order in which a nib-loaded cell gets
// its outlets before its wake call. The model is left to the caller, so tests can also look at a
// row that was never configured.
template <class Cell>
std::shared_ptr<Cell> makeRow() {
    auto cell = std::make_shared<Cell>();
    cell->buildInterface();
    cell->awakeFromNib();
    return cell;
}

// What an entry row reports through its model's handlers, in order.
struct InputLog {
    // One entry per handler call: "change " plus the typed text, "end", or "return " plus the
    // kind's number. A cleared field therefore logs "change " with nothing after the space.
    std::vector<std::string> calls;

    // The handlers capture this log by its bare address, so the log must stay where it is and
    // outlive every call they get. The top inset of 24 is fixed here because the look test reads
    // it back from the title's top constraint.
    std::shared_ptr<KOZSignUpInputModel> model(InputType type, bool editable = true, std::string text = "") {
        return std::make_shared<KOZSignUpInputModel>(
            type, UIReturnKeyType::next, std::move(text), UIEdgeInsets{24, 0, 0, 0}, editable,
            [this](const std::string& typed) { calls.push_back("change " + typed); },
            [this] { calls.push_back("end"); },
            [this](InputType kind, UITextField&) { calls.push_back("return " + std::to_string(static_cast<int>(kind))); });
    }
};

// ---- entry row ------------------------------------------------------------------------

struct EntryLookCase {
    const char* name;
    // The first three values go into the model; the ones after them are what the row must then
    // show.
    InputType type;
    bool editable;
    const char* title;
    const char* placeholder;
    bool secure;
    UIKeyboardType keyboard;
    // The border and text colours are compared as names from colorName, which gives "none" for no
    // colour and "other" for one without a name, so a mismatch prints as readable text.
    const char* border;
    const char* textColor;
};

class EntryLookTest : public CaseTest<EntryLookCase> {};

// Configures a fresh row once per case and reads the result from the views, not from the model, so
// it covers the mapping from kind and editability to what is shown.
CASE_TEST(EntryLookTest, ShowsTheKindOfEntryItsModelNames) {
    const auto& c = GetParam();
    auto cell = makeRow<KOZSignUpInputCell>();
    InputLog log;
    cell->configureWithModel(log.model(c.type, c.editable, "x"));
    // The outlet is weak and the pointer from lock() is gone after this statement, so the
    // reference is good only while the cell's own views keep the field alive.
    auto& field = *cell->inputTextField.lock();
    EXPECT_EQ(cell->titleLabel.lock()->text(), std::optional<std::string>(c.title));
    EXPECT_EQ(field.placeholder(), std::optional<std::string>(c.placeholder));
    EXPECT_EQ(field.isSecureTextEntry, c.secure);
    EXPECT_EQ(field.keyboardType, c.keyboard);
    EXPECT_EQ(colorName(field.layer().borderColor), c.border);
    EXPECT_EQ(colorName(field.textColor), c.textColor);
    EXPECT_EQ(field.isEnabled(), c.editable);
    // The same text "x" is used for every kind, which also shows that a secure entry still returns
    // its real text and not a masked one.
    EXPECT_EQ(field.text(), "x");
    EXPECT_EQ(cell->titleLabelConstraintTop.lock()->constant(), 24);
}

// The two e-mail cases differ only in editability. Locking drops the " *" from the title and moves
// the border from gray300 to gray100 and the text from gray800 to gray400, while the placeholder
// and keyboard stay.
const EntryLookCase kEntryLookCases[] = {
    {"Name", InputType::name, true, "이름 *", "이름을 입력해주세요.", false, UIKeyboardType::defaultType, "gray300",
     "gray800"},
    {"Email", InputType::email, true, "이메일 주소 *", "example@email.com", false, UIKeyboardType::emailAddress,
     "gray300", "gray800"},
    {"LockedEmail", InputType::email, false, "이메일 주소", "example@email.com", false, UIKeyboardType::emailAddress,
     "gray100", "gray400"},
    {"Password", InputType::password, true, "비밀번호 *", "비밀번호", true, UIKeyboardType::defaultType, "gray300",
     "gray800"},
    {"PasswordAgain", InputType::rePassword, true, "비밀번호 확인 *", "비밀번호 확인", true,
     UIKeyboardType::defaultType, "gray300", "gray800"},
};

// The name field becomes part of the test's name, so it has to be unique in the table and hold
// only characters GoogleTest accepts there, which rules out spaces.
INSTANTIATE_CASES(Kinds, EntryLookTest, kEntryLookCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(SignUpEntryRowTest, ALockedEntryShowsAGreyBackgroundAndTakesNoTyping) {
    auto cell = makeRow<KOZSignUpInputCell>();
    InputLog log;
    cell->configureWithModel(log.model(InputType::email, false, "kim@example.com"));
    auto& field = *cell->inputTextField.lock();
    EXPECT_EQ(field.backgroundColor(), std::optional<UIColor>(ext::RGBA(248, 249, 250, 1.0)));
    // A refused keystroke returns false. The checks after it show that the text is unchanged and
    // that neither the configure nor the attempt reached a handler.
    EXPECT_FALSE(field.simulateTyping("a"));
    EXPECT_EQ(field.text(), "kim@example.com");
    EXPECT_TRUE(log.calls.empty());
}

TEST(SignUpEntryRowTest, AnEditReportsTheTextKeepsItAndClearsTheErrorLook) {
    auto cell = makeRow<KOZSignUpInputCell>();
    InputLog log;
    auto model = log.model(InputType::name);
    cell->configureWithModel(model);
    auto& field = *cell->inputTextField.lock();
    // Focus comes before the error is set because focusing clears the error by itself. In this
    // order, the cleared look below can only come from the typing.
    ASSERT_TRUE(field.becomeFirstResponder());
    cell->invalidTextFieldBorder("이름을 입력해주세요.");
    EXPECT_EQ(colorName(field.layer().borderColor), "red300");
    ASSERT_TRUE(field.simulateTyping("김"));
    // Compares the whole log, so it also proves that focusing and showing the error reported
    // nothing before this one change.
    EXPECT_EQ(log.calls, std::vector<std::string>{"change 김"});
    // The test and the cell share one model, so the row's write-back can be read here. A later
    // configure with the same model would then start from the typed text.
    EXPECT_EQ(model->originText, "김");
    // An edit returns the border to gray200, the colour of a focused field, and not to the gray300
    // that a configure gives.
    EXPECT_EQ(colorName(field.layer().borderColor), "gray200");
    // Either no text or an empty text counts as a cleared message.
    EXPECT_EQ(cell->errorLabel.lock()->text().value_or(""), "");
    ASSERT_TRUE(field.simulateClear());
    EXPECT_EQ(model->originText, "");
    EXPECT_EQ(log.calls.back(), "change ");
}

TEST(SignUpEntryRowTest, FocusClearsTheErrorAndAReconfigureKeepsTheMessage) {
    auto cell = makeRow<KOZSignUpInputCell>();
    InputLog log;
    cell->configureWithModel(log.model(InputType::password));
    auto& field = *cell->inputTextField.lock();
    cell->invalidTextFieldBorder("비밀번호를 확인해 주세요.");
    // A second configure while the error shows resets the border from red300 to gray300 but leaves
    // the message label alone. Only the focus below clears both, so a table reload does not wipe
    // the message.
    cell->configureWithModel(log.model(InputType::password));
    EXPECT_EQ(colorName(field.layer().borderColor), "gray300");
    EXPECT_EQ(cell->errorLabel.lock()->text(), std::optional<std::string>("비밀번호를 확인해 주세요."));
    ASSERT_TRUE(field.becomeFirstResponder());
    EXPECT_EQ(colorName(field.layer().borderColor), "gray200");
    EXPECT_EQ(cell->errorLabel.lock()->text().value_or(""), "");
    EXPECT_TRUE(log.calls.empty()) << "focusing is no edit";
}

TEST(SignUpEntryRowTest, TheReturnKeyReportsTheKindAndIsAlwaysAccepted) {
    auto cell = makeRow<KOZSignUpInputCell>();
    InputLog log;
    cell->configureWithModel(log.model(InputType::rePassword));
    auto& field = *cell->inputTextField.lock();
    ASSERT_TRUE(field.becomeFirstResponder());
    // Calls the delegate method directly, because the return value is part of what is tested. It
    // reports the kind but does not end editing; "end" comes from the resign that follows.
    EXPECT_TRUE(cell->textFieldShouldReturn(field));
    ASSERT_TRUE(field.resignFirstResponder());
    // The number is the kind's position counted from 0: name 0, email 1, password 2, rePassword 3.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"return 3", "end"}));
    // Swaps in a model whose three handlers are all null. The return key must still be accepted,
    // so the row has to cope with an absent handler.
    cell->configureWithModel(std::make_shared<KOZSignUpInputModel>(nullptr, nullptr, nullptr));
    EXPECT_TRUE(cell->textFieldShouldReturn(field));
}

TEST(SignUpEntryRowTest, ADefaultModelIsAnEditableNameEntry) {
    // This constructor takes just the three handlers, so each value checked below is a default of
    // the model itself.
    KOZSignUpInputModel model(nullptr, nullptr, nullptr);
    EXPECT_EQ(model.type, InputType::name);
    EXPECT_EQ(model.returnKeyType, UIReturnKeyType::next);
    EXPECT_EQ(model.originText, "");
    EXPECT_EQ(model.cellInsets, (UIEdgeInsets{0, 0, 0, 0}));
    EXPECT_TRUE(model.isEditable());
    EXPECT_EQ(model.reuseIdentifier, "KOZSignUpInputCell");
}

// ---- terms row -----------------------------------------------------------------------

using Box = std::weak_ptr<UIButton> KOZSignUpTermsCell::*;

// The eight flags in box order as 0/1, e.g. "1 1111 111" (all, then the
// three agreements and marketing all, then the three marketing boxes).
std::string flags(const KOZSignUpTermsModel& m) {
    // Both this and boxes() use the same order and spacing, so one expected string can check the
    // model and the views. For example "0 1101 111" means that all-agree and location are off and
    // the other six are on.
    auto b = [](bool v) { return v ? "1" : "0"; };
    return std::string(b(m.allAgree)) + " " + b(m.signUpAgree) + b(m.privateInfoAgree) + b(m.locationInfoAgree) +
           b(m.marketingAllAgree) + " " + b(m.marketingEmailAgree) + b(m.marketingSmsAgree) +
           b(m.marketingNotificationAgree);
}
// Reads the selected state of the real buttons, so it can differ from flags() if the row fails to
// bring its boxes in line with the model.
std::string boxes(const KOZSignUpTermsCell& cell) {
    auto b = [](const std::weak_ptr<UIButton>& box) { return box.lock()->isSelected() ? "1" : "0"; };
    return std::string(b(cell.allAgreeButton)) + " " + b(cell.signUpAgreeButton) + b(cell.privateInfoAgreeButton) +
           b(cell.locationInfoAgreeButton) + b(cell.marketingAllAgreeButton) + " " +
           b(cell.marketingEmailAgreeButton) + b(cell.marketingSmsAgreeButton) +
           b(cell.marketingNotificationAgreeButton);
}

struct TermsTapCase {
    const char* name;
    // Pointers to members, not buttons, because the table exists before any row does; each is
    // applied to the case's own cell, in the order listed.
    std::vector<Box> taps;
    const char* after;
};

class TermsTapTest : public CaseTest<TermsTapCase> {};

CASE_TEST(TermsTapTest, KeepsTheGroupsConsistentAndReportsEveryTapOnce) {
    const auto& c = GetParam();
    auto cell = makeRow<KOZSignUpTermsCell>();
    int reports = 0;
    std::string seenAtReport;
    // The model is made without handlers first because the update handler reads the model. It
    // captures the local pointer by reference, so the model does not own itself through its own
    // handler.
    auto model = std::make_shared<KOZSignUpTermsModel>(nullptr, nullptr, nullptr, nullptr);
    model->updateAgreeDataHandler = [&] {
        ++reports;
        // Overwritten at each report, so after the taps it holds the flags as they stood when the
        // last report was made.
        seenAtReport = flags(*model);
    };
    cell->configureWithModel(model);
    for (auto box : c.taps) ASSERT_TRUE(((*cell).*box).lock()->simulateTap());
    EXPECT_EQ(flags(*model), c.after);
    EXPECT_EQ(boxes(*cell), c.after);
    // A tap that changes many flags still counts as one report: all-agree sets eight flags and
    // must call the handler once.
    EXPECT_EQ(reports, static_cast<int>(c.taps.size()));
    EXPECT_EQ(seenAtReport, c.after) << "reported before the model held its final flags";
}

using C = KOZSignUpTermsCell;
// Rules run downwards on a tick and upwards on a clear. From "1 1111 111", clearing SMS also
// clears marketing-all and all-agree, giving "0 1110 101". Ticking upwards does not happen: with
// all three marketing boxes ticked singly, marketing-all stays 0.
const TermsTapCase kTermsTapCases[] = {
    {"AllAgreeTicksEverything", {&C::allAgreeButton}, "1 1111 111"},
    {"AllAgreeTwiceClearsEverything", {&C::allAgreeButton, &C::allAgreeButton}, "0 0000 000"},
    {"ClearingAMemberClearsAllAgree", {&C::allAgreeButton, &C::locationInfoAgreeButton}, "0 1101 111"},
    {"ClearingAMarketingBoxClearsBothGroups", {&C::allAgreeButton, &C::marketingSmsAgreeButton}, "0 1110 101"},
    {"MarketingAllTicksItsThree", {&C::marketingAllAgreeButton}, "0 0001 111"},
    {"MembersOneByOneNeverTickAGroupBox",
     {&C::signUpAgreeButton, &C::privateInfoAgreeButton, &C::locationInfoAgreeButton, &C::marketingEmailAgreeButton,
      &C::marketingSmsAgreeButton, &C::marketingNotificationAgreeButton},
     "0 1110 111"},
    {"ASingleBoxTogglesAlone", {&C::privateInfoAgreeButton}, "0 0100 000"},
};

INSTANTIATE_CASES(Taps, TermsTapTest, kTermsTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(SignUpTermsRowTest, AConfigureShowsTheModelExactlyWithoutRulesOrReports) {
    auto cell = makeRow<KOZSignUpTermsCell>();
    int reports = 0;
    auto ticked = std::make_shared<KOZSignUpTermsModel>([&] { ++reports; }, nullptr, nullptr, nullptr);
    ticked->allAgree = true;  // inconsistent on purpose: shown as it is
    ticked->marketingSmsAgree = true;
    // Configuring copies the flags to the boxes as they are. If the tap rules ran here, all-agree
    // would tick the rest and the result could not be "1 0000 010".
    cell->configureWithModel(ticked);
    EXPECT_EQ(boxes(*cell), "1 0000 010");
    // A blank model has to switch off every box the previous one ticked, so a configure must write
    // the unticked state too and not just the ticked ones.
    cell->configureWithModel(std::make_shared<KOZSignUpTermsModel>(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(boxes(*cell), "0 0000 000") << "a reused row kept an earlier model's boxes";
    EXPECT_EQ(reports, 0);
}

TEST(SignUpTermsRowTest, DocumentButtonsOnlyCallTheirHandler) {
    auto cell = makeRow<KOZSignUpTermsCell>();
    std::vector<std::string> calls;
    auto model = std::make_shared<KOZSignUpTermsModel>([&] { calls.push_back("update"); },
                                                       [&] { calls.push_back("terms"); },
                                                       [&] { calls.push_back("privacy"); }, nullptr);
    cell->configureWithModel(model);
    // All four title buttons are tapped, but just the sign-up and private-info ones leave an
    // entry. The missing "update" entry and the empty boxes show that opening a document neither
    // ticks nor reports.
    for (Box button : {&C::signUpAgreeTermsButton, &C::privateInfoAgreeTermsButton, &C::locationInfoAgreeTermsButton,
                       &C::marketingAllAgreeTermsButton}) {
        ((*cell).*button).lock()->simulateTap();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"terms", "privacy"}));
    EXPECT_EQ(boxes(*cell), "0 0000 000");
}

// The group rules work on the boxes even with no model: all-agree gives "1 1111 111", then
// clearing sign-up takes all-agree with it, giving "0 0111 111". The document button must be
// harmless as well.
TEST(SignUpTermsRowTest, WithoutAModelTapsChangeOnlyTheBoxes) {
    auto cell = makeRow<KOZSignUpTermsCell>();
    ASSERT_TRUE(cell->allAgreeButton.lock()->simulateTap());
    ASSERT_TRUE(cell->signUpAgreeButton.lock()->simulateTap());
    ASSERT_TRUE(cell->signUpAgreeTermsButton.lock()->simulateTap());
    EXPECT_EQ(boxes(*cell), "0 0111 111");
}

TEST(SignUpTermsRowTest, TheDocumentTitlesUnderlineTheirName) {
    auto cell = makeRow<KOZSignUpTermsCell>();
    const auto title = cell->signUpAgreeTermsButton.lock()->attributedTitle(UIControlState::normal);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), "회원가입 및 운영약관 동의 (필수)");
    // "회원가입 및 운영약관" is 11 UTF-16 units; the plain part follows.
    EXPECT_TRUE(title->attributes(0).contains(NSAttributedStringKey::underlineStyle));
    // Index 10 is the last underlined unit and index 12 the first syllable after the space. Each
    // Hangul syllable here is one UTF-16 unit but three UTF-8 bytes, so a range counted in bytes
    // would end in the wrong place.
    EXPECT_TRUE(title->attributes(10).contains(NSAttributedStringKey::underlineStyle));
    EXPECT_FALSE(title->attributes(12).contains(NSAttributedStringKey::underlineStyle));
    EXPECT_EQ(cell->locationInfoAgreeTermsButton.lock()->attributedTitle(UIControlState::normal)->string(),
              "위치정보 이용약관 동의 (선택)");
    EXPECT_EQ(cell->buttons.size(), 7u);
}

// ---- confirm, social and "or" rows ---------------------------------------------------

TEST(SignUpSmallRowsTest, NoneHighlightsOrDrawsABottomLine) {
    // The rows are held by their shared base class and never configured, so both properties must
    // already be right after building and waking.
    std::vector<std::shared_ptr<KOZSeparatorTableViewCell>> rows{
        makeRow<KOZSignUpInputCell>(), makeRow<KOZSignUpTermsCell>(), makeRow<KOZSignUpConfirmCell>(),
        makeRow<KOZSignUpSNSCell>(), makeRow<KOZSignUpORTableViewCell>(), makeRow<KOZSignUpFacebookHeaderCell>()};
    for (const auto& row : rows) {
        EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_FALSE(row->isShowBottomLine());
    }
}

TEST(SignUpSmallRowsTest, AButtonTapReachesTheHandlerOnceAndNothingWithoutOne) {
    int confirmed = 0, facebook = 0;
    auto confirmCell = makeRow<KOZSignUpConfirmCell>();
    // This tap must be accepted without a model and count nothing; the total of 1 after the second
    // tap covers both.
    ASSERT_TRUE(confirmCell->confirmButton.lock()->simulateTap());  // no model yet
    confirmCell->configureWithModel(std::make_shared<KOZSignUpConfirmModel>([&] { ++confirmed; }));
    ASSERT_TRUE(confirmCell->confirmButton.lock()->simulateTap());
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(confirmCell->confirmButton.lock()->isEnabled());
    auto header = makeRow<KOZSignUpFacebookHeaderCell>();
    header->configureWithModel(std::make_shared<KOZSignUpFacebookHeaderModel>([&] { ++facebook; }));
    ASSERT_TRUE(header->facebookSignUpButton.lock()->simulateTap());
    EXPECT_EQ(facebook, 1);
    auto social = makeRow<KOZSignUpSNSCell>();
    // Here the model exists but its handler is null, a different case from the confirm row's
    // missing model; the tap must still go through.
    social->configureWithModel(std::make_shared<KOZSignUpSNSCellModel>(SignUpType::naver, nullptr));
    EXPECT_TRUE(social->snsButton.lock()->simulateTap());
}

TEST(SignUpSmallRowsTest, AReusedSocialRowShowsOnlyItsNewChannelAndMargins) {
    ScopedBundledImages images;
    auto cell = makeRow<KOZSignUpSNSCell>();
    // The first model's margins differ from the defaults at the top (24 against 8) and the bottom
    // (0 against 8). Those two sides show whether the second configure really replaced them, since
    // left and right are 16 in both.
    cell->configureWithModel(
        std::make_shared<KOZSignUpSNSCellModel>(SignUpType::facebook, UIEdgeInsets{24, 16, 0, 16}, nullptr));
    cell->configureWithModel(std::make_shared<KOZSignUpSNSCellModel>(SignUpType::naver, nullptr));
    auto button = cell->snsButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("네이버로 회원가입"));
    EXPECT_EQ(button->image(UIControlState::normal)->name(), "naver_logo");
    EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, 0, 0, 6}));
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, 0}));
    // Collects the four constraint constants in the order of UIEdgeInsets (top, left, bottom,
    // right), so a single comparison covers them and a failure shows all four.
    const UIEdgeInsets margins{cell->snsButtonConstraintTop.lock()->constant(),
                               cell->snsButtonConstraintLeft.lock()->constant(),
                               cell->snsButtonConstraintBottom.lock()->constant(),
                               cell->snsButtonConstraintRight.lock()->constant()};
    EXPECT_EQ(margins, (UIEdgeInsets{8, 16, 8, 16})) << "a model made without margins has the default ones";
}

}  // namespace

}  // namespace sign_up_rows_tests
