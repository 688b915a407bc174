#include "tests/traveler/features/account/SignUpTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_sign_up_view_controller_tests {

using namespace signup_test;

namespace {

struct ChannelCase {
    const char* name;
    SignUpType type;
    const char* title;
    const char* screenName;
};

class SignUpScreenChannelTest : public SignUpTest, public WithCase<ChannelCase> {};

CASE_TEST(SignUpScreenChannelTest, TitlesItselfAndReportsTheScreenOfItsChannel) {
    const auto& c = GetParam();
    open(c.type, "김여행", "kim@example.com", "tok");
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>(c.title));
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_FALSE(stack->navigationBar()->isTranslucent);
    EXPECT_EQ(sentScreenViews(), std::vector<std::string>{c.screenName});
    EXPECT_EQ(lastScreenName(), c.screenName);
}

const ChannelCase kChannelCases[] = {
    {"Email", SignUpType::email, "회원가입", "signup"},
    {"Facebook", SignUpType::facebook, "페이스북 회원가입", "signup_facebook"},
    {"Naver", SignUpType::naver, "네이버 회원가입", "signup_naver"},
};

INSTANTIATE_CASES(Channels, SignUpScreenChannelTest, kChannelCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUpTest, TheProfileStoryboardMakesAnEmailSignUp) {
    const std::string profile(Storyboard::profile.filename());
    ASSERT_TRUE(UIStoryboard::hasScene(profile, "KOZSignUpViewController"));
    auto made = std::dynamic_pointer_cast<KOZSignUpViewController>(
        UIStoryboard::storyboard(profile).instantiateViewController("KOZSignUpViewController"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->viewModel->type, SignUpType::email);
}

TEST_F(SignUpTest, AScreenOpenedBeforeTheNibsAreRegisteredStillShowsItsForm) {
    UINib::unregisterAll();
    open();
    EXPECT_EQ(describe(*model().tableViewDataSource),
              "facebook naver or | name email password rePassword | terms | confirm");
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZSignUpSNSCell>(table().cellForRow(IndexPath(0, 0))));
}

TEST_F(SignUpTest, TheTableEndsAtTheKeyboardsTopEdge) {
    open();
    auto constraint = screen->tableViewBottomSpaceConstraint.lock();
    ASSERT_TRUE(constraint);
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 376, 375, 291});
    RunLoop::main().advance(0.3);
    EXPECT_EQ(constraint->constant(), 291);
    EXPECT_EQ(table().frame().size.height, screen->view()->bounds().size.height - 291);
    UIApplication::shared().simulateKeyboardFrameChange(CGRect{0, 331, 375, 336});
    UIApplication::shared().simulateKeyboardShow(CGRect{0, 331, 375, 336});
    RunLoop::main().advance(0.3);
    EXPECT_EQ(constraint->constant(), 336);
    UIApplication::shared().simulateKeyboardHide();
    RunLoop::main().advance(0.3);
    EXPECT_EQ(constraint->constant(), 0);
}

TEST_F(SignUpTest, AnInvalidEntryIsFocusedMarkedAndScrolledTo) {
    open();
    screen->updateInvalidComponent(KOZSignUpComponentType::email, "이메일 주소를 입력해 주세요.");
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(field(1).isFirstResponder());
    EXPECT_EQ(colorName(field(1).layer().borderColor), "red300") << "focusing cleared the mark";
    EXPECT_EQ(inputCell(1)->errorLabel.lock()->text(), std::optional<std::string>("이메일 주소를 입력해 주세요."));
    EXPECT_EQ(table().contentOffset().y, table().rectForRow(IndexPath(1, 1)).origin.y);
}

TEST_F(SignUpTest, AnAgreementFailureOnlyClosesTheKeyboard) {
    open();
    ASSERT_TRUE(field(0).becomeFirstResponder());
    const auto offset = table().contentOffset();
    screen->updateInvalidComponent(KOZSignUpComponentType::signUpAgree, "회원가입 및 운영약관에 동의해 주세요.");
    EXPECT_FALSE(field(0).isFirstResponder());
    EXPECT_EQ(table().contentOffset().y, offset.y);
    EXPECT_EQ(colorName(field(0).layer().borderColor), "gray200");
}

TEST_F(SignUpTest, AMissingPasswordRowOfASocialSignUpIsIgnored) {
    open(SignUpType::naver, "김여행", std::nullopt, "tok");
    screen->updateInvalidComponent(KOZSignUpComponentType::rePassword, "입력하신 비밀번호와 일치하지 않습니다.");
    EXPECT_EQ(topPresented(), stack);
}

TEST_F(SignUpTest, ATapOnTheTableClosesTheKeyboard) {
    open();
    ASSERT_TRUE(field(1).becomeFirstResponder());
    screen->tapped();
    EXPECT_FALSE(field(1).isFirstResponder());
}

TEST_F(SignUpTest, ALoginAnywhereClosesTheScreen) {
    open();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    RunLoop::main().advance(1.0);
    EXPECT_EQ(topPresented(), navigation);
    EXPECT_FALSE(stack->presentingViewController());
}

TEST_F(SignUpTest, TheScreensOwnFinishHandlerReplacesAnEarlierOne) {
    screen = std::make_shared<KOZSignUpViewController>();
    bool earlier = false;
    screen->viewModel->didFinishSignUpHandler = [&] { earlier = true; };
    stack = std::make_shared<UINavigationController>(screen);
    navigation->present(stack, false);
    RunLoop::main().drain();
    screen->viewModel->didFinishSignUpHandler();
    RunLoop::main().advance(1.0);
    EXPECT_FALSE(earlier);
    EXPECT_EQ(topPresented(), navigation);
}

TEST_F(SignUpTest, ASignUpEndsOnTheHomeScreenLoggedIn) {
    apiServer().setReply("POST /v2/users", [] {
        ApiTestServer::Reply reply;
        reply.body = R"({"result":{"status":200,"message":"","code":0},)"
                     R"("data":{"api_client":{"token":"new-token"},"user":{"id":21,"email":"traveller@example.com"}}})";
        return reply;
    }());
    open();
    fillValidEmailForm();
    tapBox(&KOZSignUpTermsCell::marketingNotificationAgreeButton);
    confirm();
    settle();
    RunLoop::main().advance(1.0);
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(topPresented(), navigation);
}

TEST_F(SignUpTest, AFollowUpSocialSignUpIsPushedAndFinishesBoth) {
    open();
    screen->startNaverSignup("김여행", std::nullopt, "nv-tk");
    auto followUp = std::dynamic_pointer_cast<KOZSignUpViewController>(stack->topViewController());
    ASSERT_TRUE(followUp);
    EXPECT_EQ(followUp->viewModel->type, SignUpType::naver);
    EXPECT_EQ(followUp->viewModel->name, "김여행");
    EXPECT_EQ(followUp->viewModel->email, "");
    EXPECT_EQ(followUp->viewModel->token, "nv-tk");
    followUp->loadViewIfNeeded();
    followUp->viewModel->didFinishSignUpHandler();
    RunLoop::main().advance(1.0);
    EXPECT_EQ(topPresented(), navigation);
}

}  // namespace

}  // namespace koz_sign_up_view_controller_tests
