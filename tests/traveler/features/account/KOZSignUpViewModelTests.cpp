#include "tests/traveler/features/account/SignUpTestSupport.h"

#include "platform/sdk/FBSDKLoginManager.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/dialogs/KOZAlertViewController.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_sign_up_view_model_tests {

using namespace signup_test;

namespace {

using Component = KOZSignUpComponentType;

// ---- the form, by channel ---------------------------------------------------------

struct FormCase {
    const char* name;
    SignUpType type;
    std::optional<std::string> givenName;
    std::optional<std::string> givenEmail;
    const char* rows;
    const char* shownName;
    const char* shownEmail;
    CGFloat nameTop;
};

class SignUpFormTest : public SignUpTest, public WithCase<FormCase> {};

CASE_TEST(SignUpFormTest, BuildsTheRowsOfItsChannelWithWhatTheOutsideAccountGave) {
    const auto& c = GetParam();
    open(c.type, c.givenName, c.givenEmail, "tok");
    EXPECT_EQ(describe(*model().tableViewDataSource), c.rows);
    EXPECT_EQ(field(0).text(), c.shownName);
    EXPECT_EQ(field(1).text(), c.shownEmail);
    EXPECT_EQ(inputCell(0)->titleLabelConstraintTop.lock()->constant(), c.nameTop);
}

const FormCase kFormCases[] = {
    {"EmailHasSocialButtonsAndPasswords", SignUpType::email, std::nullopt, std::nullopt,
     "facebook naver or | name email password rePassword | terms | confirm", "", "", 0},
    {"FacebookWithAddressLocksIt", SignUpType::facebook, "김여행", "kim@example.com",
     " | name email(ro) | terms | confirm", "김여행", "kim@example.com", 24},
    {"FacebookWithoutAddressLetsItBeTyped", SignUpType::facebook, "김여행", std::nullopt,
     " | name email | terms | confirm", "김여행", "", 24},
    {"NaverWithAddressLocksIt", SignUpType::naver, std::nullopt, "n@example.com", " | name email(ro) | terms | confirm",
     "", "n@example.com", 24},
};

INSTANTIATE_CASES(Channels, SignUpFormTest, kFormCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUpTest, TheSocialButtonsKeepTheirMarginsAboveTheForm) {
    open();
    const auto& header = model().tableViewDataSource->section(0)->items;
    auto facebook = std::dynamic_pointer_cast<KOZSignUpSNSCellModel>(header.at(0));
    auto naver = std::dynamic_pointer_cast<KOZSignUpSNSCellModel>(header.at(1));
    ASSERT_TRUE(facebook && naver);
    EXPECT_EQ(facebook->cellInsets, (UIEdgeInsets{24, 16, 0, 16}));
    EXPECT_EQ(naver->cellInsets, (UIEdgeInsets{8, 16, 0, 16}));
}

// ---- the check ----------------------------------------------------------------------

struct CheckCase {
    const char* name;
    SignUpType type;
    std::string userName, email, password, rePassword, token;
    bool signUpAgree, privateInfoAgree;
    bool valid;
    const char* message;
    Component component;
};

class SignUpCheckTest : public SignUpTest, public WithCase<CheckCase> {};

CASE_TEST(SignUpCheckTest, AnswersTheFirstFailureAndTheElementToMark) {
    const auto& c = GetParam();
    open(c.type);
    model().name = c.userName;
    model().email = c.email;
    model().password = c.password;
    model().rePassword = c.rePassword;
    model().token = c.token;
    termsModel()->signUpAgree = c.signUpAgree;
    termsModel()->privateInfoAgree = c.privateInfoAgree;
    const auto answer = model().isValid();
    EXPECT_EQ(answer.valid, c.valid);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_EQ(answer.component, c.component);
}

const std::string kName = "김여행", kMail = "kim@example.com", kPass = "secret12";
const CheckCase kCheckCases[] = {
    {"EverythingEmpty", SignUpType::email, "", "", "", "", "", false, false, false, "이름을 입력해주세요.",
     Component::name},
    {"NameOfOneCharacterAfterTrimming", SignUpType::email, "  김 ", kMail, kPass, kPass, "", true, true, false,
     "이름은 2자 이상 입력해 주세요.", Component::name},
    {"NameOfSpacesOnly", SignUpType::email, "   ", kMail, kPass, kPass, "", true, true, false, "이름을 입력해주세요.",
     Component::name},
    {"AddressWithoutDomain", SignUpType::email, kName, "abc", kPass, kPass, "", true, true, false,
     "이메일 주소를 입력해 주세요.", Component::email},
    {"NameWinsOverAddress", SignUpType::email, "", "abc", kPass, kPass, "", true, true, false, "이름을 입력해주세요.",
     Component::name},
    {"PasswordOfFiveAfterTrimming", SignUpType::email, kName, kMail, " abcde ", " abcde ", "", true, true, false,
     "비밀번호를 6자 이상 입력해 주세요.", Component::password},
    {"PasswordOfSpaces", SignUpType::email, kName, kMail, "      ", "      ", "", true, true, false,
     "비밀번호를 확인해 주세요.", Component::password},
    {"RepeatDiffersByATrailingSpace", SignUpType::email, kName, kMail, kPass, kPass + " ", "", true, true, false,
     "입력하신 비밀번호와 일치하지 않습니다.", Component::rePassword},
    {"TermsUnticked", SignUpType::email, kName, kMail, kPass, kPass, "", false, true, false,
     "회원가입 및 운영약관에 동의해 주세요.", Component::signUpAgree},
    {"PrivacyUnticked", SignUpType::email, kName, kMail, kPass, kPass, "", true, false, false,
     "개인정보 수집 및 이용에 동의해 주세요.", Component::privateInfoAgree},
    {"EmailFormComplete", SignUpType::email, kName, kMail, kPass, kPass, "", true, true, true, "", Component::none},
    {"FacebookWithoutTokenKeepsTheNameMark", SignUpType::facebook, "", kMail, "", "", "", true, true, false,
     "페이스북 토큰이 없습니다.", Component::name},
    {"FacebookWithoutTokenOtherwiseValid", SignUpType::facebook, kName, kMail, "", "", "", true, true, false,
     "페이스북 토큰이 없습니다.", Component::none},
    {"FacebookWithTokenNeedsNoPassword", SignUpType::facebook, kName, kMail, "", "", "tok", true, true, true, "",
     Component::none},
    {"NaverWithoutTokenPasses", SignUpType::naver, kName, kMail, "", "", "", true, true, true, "", Component::none},
};

INSTANTIATE_CASES(Forms, SignUpCheckTest, kCheckCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUpTest, ACheckWithoutDataSourceFailsSilently) {
    KOZSignUpViewModel alone;
    alone.name = kName;
    const auto answer = alone.isValid();
    EXPECT_FALSE(answer.valid);
    EXPECT_EQ(answer.message, "");
    EXPECT_EQ(answer.component, Component::none);
    alone.signUp();  // nothing to show, nothing to send
    EXPECT_FALSE(toastText());
    EXPECT_TRUE(apiServer().requests().empty());
}

// ---- edits and ticks reach the view model -------------------------------------------

TEST_F(SignUpTest, TypedEntriesAndTickedBoxesAreKeptByTheViewModel) {
    open();
    fillValidEmailForm();
    tapBox(&KOZSignUpTermsCell::locationInfoAgreeButton);
    tapBox(&KOZSignUpTermsCell::marketingSmsAgreeButton);
    EXPECT_EQ(model().name, "김여행");
    EXPECT_EQ(model().email, "traveller@example.com");
    EXPECT_EQ(model().password, "secret12");
    EXPECT_EQ(model().rePassword, "secret12");
    EXPECT_TRUE(model().signUpAgree);
    EXPECT_TRUE(model().privateInfoAgree);
    EXPECT_TRUE(model().locationInfoAgree);
    EXPECT_TRUE(model().marketingSmsAgree);
    EXPECT_FALSE(model().marketingEmailAgree);
    EXPECT_FALSE(model().marketingNotificationAgree);
}

// ---- confirm: failure, prompt or request --------------------------------------------

TEST_F(SignUpTest, AFailedCheckShowsItsToastAndMarksTheRowWithoutSending) {
    open();
    typeInto(field(0), "김여행");
    typeInto(field(1), "abc");
    confirm();
    EXPECT_EQ(toastText(), std::optional<std::string>("이메일 주소를 입력해 주세요."));
    EXPECT_EQ(inputCell(1)->errorLabel.lock()->text(), std::optional<std::string>("이메일 주소를 입력해 주세요."));
    EXPECT_EQ(colorName(field(1).layer().borderColor), "red300");
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

struct PromptCase {
    const char* name;
    bool agree;
    const char* consent;
};

class SignUpPromptTest : public SignUpTest, public WithCase<PromptCase> {};

CASE_TEST(SignUpPromptTest, WithoutMarketingConsentAsksAndThenSendsEitherWay) {
    const auto& c = GetParam();
    open();
    fillValidEmailForm();
    confirm();
    auto prompt = std::dynamic_pointer_cast<KOZAlertViewController>(topPresented());
    ASSERT_TRUE(prompt) << "no marketing prompt";
    EXPECT_EQ(prompt->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    RunLoop::main().advance(0.3);
    EXPECT_EQ(prompt->view()->alpha(), 1.0);
    EXPECT_TRUE(apiServer().requests().empty()) << "sent before the answer";

    prompt->buttonActionHandler(c.agree);
    prompt->buttonActionHandler(c.agree);  // a second tap during the fade changes nothing
    RunLoop::main().advance(0.35);
    settle();
    EXPECT_FALSE(std::dynamic_pointer_cast<KOZAlertViewController>(topPresented())) << "the prompt stayed";
    EXPECT_EQ(onlyForm("POST", "/v2/users"),
              (std::map<std::string, std::string>{{"email", "traveller@example.com"},
                                                  {"email_subscription", c.consent},
                                                  {"location_data_agree", "false"},
                                                  {"password", "secret12"},
                                                  {"push_subscription", c.consent},
                                                  {"sms_subscription", c.consent},
                                                  {"username", "김여행"}}));
    EXPECT_EQ(termsModel()->marketingAllAgree, c.agree);
}

const PromptCase kPromptCases[] = {
    {"Agreed", true, "true"},
    {"Declined", false, "false"},
};

INSTANTIATE_CASES(Answers, SignUpPromptTest, kPromptCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUpTest, AnyMarketingConsentSendsAtOnceWithTrimmedNameAndAddress) {
    open();
    typeInto(field(0), " 김여행 ");
    typeInto(field(1), "traveller@example.com ");
    typeInto(field(2), "secret12");
    typeInto(field(3), "secret12");
    tapBox(&KOZSignUpTermsCell::allAgreeButton);
    confirm();
    EXPECT_FALSE(std::dynamic_pointer_cast<KOZAlertViewController>(topPresented()));
    settle();
    EXPECT_EQ(onlyForm("POST", "/v2/users"), (std::map<std::string, std::string>{{"email", "traveller@example.com"},
                                                                                 {"email_subscription", "true"},
                                                                                 {"location_data_agree", "true"},
                                                                                 {"password", "secret12"},
                                                                                 {"push_subscription", "true"},
                                                                                 {"sms_subscription", "true"},
                                                                                 {"username", "김여행"}}));
}

struct SocialRequestCase {
    const char* name;
    SignUpType type;
    std::map<std::string, std::string> tokens;
};

class SignUpSocialRequestTest : public SignUpTest, public WithCase<SocialRequestCase> {};

CASE_TEST(SignUpSocialRequestTest, SendsTheTokenTheProviderAndTheConsents) {
    const auto& c = GetParam();
    open(c.type, "김여행", "kim@example.com", "tok");
    tapBox(&KOZSignUpTermsCell::signUpAgreeButton);
    tapBox(&KOZSignUpTermsCell::privateInfoAgreeButton);
    tapBox(&KOZSignUpTermsCell::marketingEmailAgreeButton);
    confirm();
    settle();
    std::map<std::string, std::string> expected{{"email", "kim@example.com"},       {"username", "김여행"},
                                                {"sms_subscription", "false"},     {"email_subscription", "true"},
                                                {"push_subscription", "false"},    {"location_data_agree", "false"}};
    expected.insert(c.tokens.begin(), c.tokens.end());
    EXPECT_EQ(onlyForm("POST", "/v2/users"), expected);
}

const SocialRequestCase kSocialRequestCases[] = {
    {"Facebook", SignUpType::facebook,
     {{"access_token", "tok"}, {"facebook_access_token", "tok"}, {"provider", "facebook"}}},
    {"Naver", SignUpType::naver, {{"access_token", "tok"}, {"provider", "naver"}}},
};

INSTANTIATE_CASES(Channels, SignUpSocialRequestTest, kSocialRequestCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- how the request ended ----------------------------------------------------------

struct EndCase {
    const char* name;
    ApiTestServer::Reply reply;
    int finished;
    int cancelled;
};

class SignUpEndTest : public SignUpTest, public WithCase<EndCase> {};

CASE_TEST(SignUpEndTest, HidesTheIndicatorAndCallsTheHandlerOfTheOutcomeOnce) {
    const auto& c = GetParam();
    open();
    int finished = 0, cancelled = 0;
    fillValidEmailForm();
    tapBox(&KOZSignUpTermsCell::marketingAllAgreeButton);
    model().didFinishSignUpHandler = [&] { ++finished; };
    model().didCancelAuthSignUpHandler = [&] { ++cancelled; };
    apiServer().setReply("POST /v2/users", c.reply);
    confirm(false);
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "the indicator does not block the form";
    settle();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled()) << "the indicator stayed";
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(cancelled, c.cancelled);
    // The form keeps every entry for another try.
    if (c.finished == 0) {
        EXPECT_EQ(model().name, "김여행");
    }
}

// An answer whose HTTP status is the envelope's.
ApiTestServer::Reply answer(int status, int code, const std::string& message, const std::string& data = "{}") {
    ApiTestServer::Reply reply;
    reply.status = status;
    reply.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":")" + message +
                 R"(","code":)" + std::to_string(code) + R"(},"data":)" + data + "}";
    return reply;
}

const EndCase kEndCases[] = {
    {"Success", answer(200, 0, "", R"({"api_client":{"token":"new-token"},"user":{"id":21}})"), 1, 0},
    {"UnverifiedAccount", answer(401, 0, "인증이 필요합니다.", R"({"verification_user_id":21})"), 0, 1},
    {"RefusedWithAnotherCode", answer(401, 3, "인증이 필요합니다."), 0, 0},
    {"OtherFailure", answer(409, 1, "이미 가입된 이메일입니다."), 0, 0},
};

INSTANTIATE_CASES(Outcomes, SignUpEndTest, kEndCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- the return key -----------------------------------------------------------------

TEST_F(SignUpTest, TheReturnKeyMovesToTheNextEntryAfterAPause) {
    open();
    ASSERT_TRUE(field(0).becomeFirstResponder());
    ASSERT_TRUE(field(0).simulateReturn());
    EXPECT_FALSE(field(1).isFirstResponder()) << "focused before the pause";
    RunLoop::main().advance(0.2);
    EXPECT_TRUE(field(1).isFirstResponder());
    ASSERT_TRUE(field(3).becomeFirstResponder());
    ASSERT_TRUE(field(3).simulateReturn());
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(field(3).isFirstResponder()) << "the last entry only closes the keyboard";
}

// ---- the terms links ----------------------------------------------------------------

TEST_F(SignUpTest, EachTermsLinkOpensItsOwnDocument) {
    open();
    for (auto button : {&KOZSignUpTermsCell::signUpAgreeTermsButton, &KOZSignUpTermsCell::privateInfoAgreeTermsButton,
                        &KOZSignUpTermsCell::locationInfoAgreeTermsButton}) {
        tapBox(button);
    }
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].ends_with("/instants/terms/policy")) << opened[0];
    EXPECT_TRUE(opened[1].ends_with("/instants/terms/privacy")) << opened[1];
    EXPECT_TRUE(opened[2].ends_with("/instants/terms/location_policy")) << opened[2];
}

// ---- social sign-up from the e-mail form --------------------------------------------

TEST_F(SignUpTest, AFacebookLoginOpensTheFacebookSignUpWithWhatTheAccountGave) {
    open();
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    FBSDKGraphRequest::setAnswerForTesting(
        "GET me", {Variant(Variant::Map{{"name", Variant("Kim")}, {"email", Variant("k@m.co")}}), {}});
    auto header = model().tableViewDataSource->section(0)->items;
    std::dynamic_pointer_cast<KOZSignUpSNSCellModel>(header.at(0))->actionHandler();
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    settle();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(opened, std::vector<std::string>{"signUp facebook Kim k@m.co fb-tk"});
}

TEST_F(SignUpTest, AFailedOutsideLoginShowsNothingAndKeepsTheForm) {
    open();
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{true, std::nullopt}, {}});
    model().signUpByFacebookButtonAction();
    settle();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(topPresented(), stack);
}

TEST_F(SignUpTest, RowHandlersOutliveTheViewModelHarmlessly) {
    auto alone = std::make_shared<KOZSignUpViewModel>();
    alone->type = SignUpType::naver;
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    registerSignUpPrototypeRows(*table);
    alone->setupTableViewSection(table);
    auto dataSource = alone->tableViewDataSource;
    auto confirmRow = std::dynamic_pointer_cast<KOZSignUpConfirmModel>(dataSource->item(IndexPath(0, 3)));
    auto nameRow = std::dynamic_pointer_cast<KOZSignUpInputModel>(dataSource->item(IndexPath(0, 1)));
    ASSERT_TRUE(confirmRow && nameRow);
    alone.reset();
    ScopedKOZLogCapture log;
    confirmRow->actionHandler();
    nameRow->changeHandler("김");
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["KOZSignUpConfirmModel"])"});
}

}  // namespace

}  // namespace koz_sign_up_view_model_tests
