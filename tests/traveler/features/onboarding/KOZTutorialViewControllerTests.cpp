#include "tests/traveler/features/onboarding/OnboardingTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/features/onboarding/KOZTutorialOverayView.h"
#include "traveler/features/onboarding/KOZTutorialPageView.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"
#include "traveler/ui/kit/paging/ElementPageControl.h"
#include "traveler/ui/kit/splash/SplashRevealView.h"

#include <algorithm>

using onboarding_test::StubLogin;
using onboarding_test::StubSignUp;

namespace {

// Holds one tutorial that is already loaded when a test body starts. Loading has effects of its
// own, such as storing showedTutorial, so tests begin from the state after them.
class TutorialTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        tutorial = std::make_shared<KOZTutorialViewController>();
        stack = show(tutorial);
    }
    // The fixture drops its own references before the base tears down, so they can't keep the
    // tutorial alive beyond that. Its release matters: it sends an event and ends the observing of
    // logins.
    void TearDown() override {
        stack.reset();
        tutorial.reset();
        OnboardingTest::TearDown();
    }

    // The controller refers to its pager weakly, and callers use the result unchecked, so this is
    // for a loaded screen only.
    std::shared_ptr<OnboardingPagerView> pager() const { return tutorial->pagerView.lock(); }
    std::shared_ptr<KOZTutorialOverayView> overlay() const {
        return std::dynamic_pointer_cast<KOZTutorialOverayView>(pager()->overlay());
    }
    static std::string barText(const std::shared_ptr<UIBarButtonItem>& item) {
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        return button ? button->currentTitle().value_or("") : std::string("<none>");
    }
    std::string leftText() const { return barText(tutorial->navigationItem()->leftBarButtonItem()); }
    std::string rightText() const { return barText(tutorial->navigationItem()->rightBarButtonItem()); }
    // Sends the tap event straight to the button inside the bar item. The item must exist and hold
    // a button, because neither is checked here.
    void tapBar(bool left) {
        auto item = left ? tutorial->navigationItem()->leftBarButtonItem() : tutorial->navigationItem()->rightBarButtonItem();
        std::dynamic_pointer_cast<UIButton>(item->customView)->sendActions(UIControlEvents::touchUpInside);
    }
    // Login and sign-up are presented inside a navigation controller, so the screen of interest is
    // that controller's first one. Gives null when nothing is presented, which the refused
    // registrations rely on.
    std::shared_ptr<UIViewController> presentedRoot() const {
        auto presented = std::dynamic_pointer_cast<UINavigationController>(tutorial->presentedViewController());
        return presented ? presented->viewControllers().front() : nullptr;
    }

    std::shared_ptr<KOZTutorialViewController> tutorial;
    std::shared_ptr<KOZNavigationController> stack;
};

TEST_F(TutorialTest, LoadingRecordsTheTutorialAndFillsThreePages) {
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedTutorial), true);
    EXPECT_FALSE(shouldShowSplashImage());
    ASSERT_EQ(pager()->numberOfPages(), 3);
    const std::vector<std::string> titles{"코주나 항공권 오픈!", "숙소 예약도 이제 코주나!", "현지 투어&티켓 예약"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        auto page = std::dynamic_pointer_cast<KOZTutorialPageView>(pager()->pages()[index]);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->titleLabel.lock()->text(), titles[index]);
        const auto subtitle = page->subTitleLabel.lock()->attributedText();
        ASSERT_TRUE(subtitle);
        const std::string text = subtitle->string();
        // One line break means that each subtitle is written as exactly two lines.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        EXPECT_EQ(attributeNumber(subtitle->attributes(0), NSAttributedStringKey::kern), -0.3);
    }
    EXPECT_EQ(pager()->pages()[1]->subviews().size(), 3u);
    EXPECT_FALSE(pager()->pageIndicator()) << "the overlay brings its own indicator";
    EXPECT_EQ(leftText(), "");
    EXPECT_EQ(rightText(), "다음");
    auto bar = stack->navigationBar();
    EXPECT_TRUE(bar->shadowImage && bar->isTranslucent) << "the bar lies clear over the pages";
}

// The bar texts, the indicator and the current page follow the position,
// rounded half away from zero.
struct PositionCase {
    const char* name;
    double position;
    int page;
    const char* left;
    const char* right;
};

// Adds a table row to the loaded tutorial, so each position starts from a fresh screen on its
// first page.
class TutorialPosition : public TutorialTest, public WithCase<PositionCase> {};

CASE_TEST(TutorialPosition, BarAndIndicatorFollowTheRoundedPage) {
    const PositionCase& c = GetParam();
    // The position is counted in pages and may be fractional, as in the middle of a swipe. The
    // controller's index, the overlay's indicator and both bar texts must then agree on one page.
    pager()->scrollTo(c.position);
    EXPECT_EQ(tutorial->currentPageIndex, c.page);
    EXPECT_EQ(overlay()->pageControlComponent.lock()->currentIndex(), c.page);
    EXPECT_EQ(leftText(), c.left);
    EXPECT_EQ(rightText(), c.right);
}

// 0.49 rounds to page 0 and 0.5 to page 1; rounding halves to the even number would give 0 there,
// so that case pins the rule. 1.5 gives page 2, where the right text changes to the start label. 7
// lies beyond the three pages and ends at the last index, 2.
INSTANTIATE_CASES(Onboarding, TutorialPosition,
                  {PositionCase{"First", 0, 0, "", "다음"},
                   PositionCase{"JustBeforeHalfway", 0.49, 0, "", "다음"},
                   PositionCase{"Halfway", 0.5, 1, "이전", "다음"},
                   PositionCase{"Second", 1, 1, "이전", "다음"},
                   PositionCase{"PastSecondHalfway", 1.5, 2, "이전", "시작하기"},
                   PositionCase{"Last", 2, 2, "이전", "시작하기"},
                   PositionCase{"PastTheEnd", 7, 2, "이전", "시작하기"}},
                  [](const ::testing::TestParamInfo<PositionCase>& info) {
                      return std::string(info.param.name);
                  });

TEST_F(TutorialTest, BarButtonsPageThroughAndStartOpensTheConsentOnce) {
    // An empty handler is enough: the test only needs to see later that the consent screen was
    // given one.
    tutorial->completionHandler = [] {};
    tapBar(true);  // the empty left button on the first page does nothing
    EXPECT_EQ(tutorial->currentPageIndex, 0);
    tapBar(false);
    tapBar(false);
    EXPECT_EQ(tutorial->currentPageIndex, 2);
    EXPECT_EQ(rightText(), "시작하기");
    tapBar(true);
    EXPECT_EQ(tutorial->currentPageIndex, 1);
    // Returns to the last page. Arriving there must not open the consent screen; only a further
    // tap does, so the stack still holds one controller.
    tapBar(false);
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "still paging";

    tapBar(false);  // "시작하기"
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    auto consent = std::dynamic_pointer_cast<KOZTutorialAgreeNotificationViewController>(stack->viewControllers().back());
    ASSERT_TRUE(consent);
    EXPECT_FALSE(consent->fromSignUp);
    EXPECT_TRUE(consent->completionHandler);
    const auto names = events();
    // The right button was tapped four times in all, and only the tap made on the last page counts
    // as a start.
    EXPECT_EQ(std::count(names.begin(), names.end(), "click_start"), 1);
}

TEST_F(TutorialTest, ASignUpOrderMarksTheConsentAsFromSignUp) {
    tutorial->orderType = KOZTutorialViewController::OrderType::signUpEmail;
    // Called directly, without paging to the end, because only the order type decides the flag.
    // The test above leaves the order type alone and gets false.
    tutorial->goToAgreeMarketingVC();
    auto consent = std::dynamic_pointer_cast<KOZTutorialAgreeNotificationViewController>(stack->viewControllers().back());
    ASSERT_TRUE(consent);
    EXPECT_TRUE(consent->fromSignUp);
}

TEST_F(TutorialTest, SignInWithAStoredTokenOpensTheLoginPromptAtOnce) {
    // A stored token makes registration unnecessary, so the prompt is already presented when the
    // tap returns and no request has gone out. That is why nothing is waited for here.
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("stored")));
    overlay()->signin.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_TRUE(std::dynamic_pointer_cast<StubLogin>(presentedRoot()));
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(hasEvent("click_login"));
}

// Without a token the device registers first; the screen opens only after
// a successful registration. The tap's event is sent at once either way.
struct RegistrationCase {
    const char* name;
    bool signUp;
    int status;
    bool opens;
};

class TutorialRegistration : public TutorialTest, public WithCase<RegistrationCase> {};

CASE_TEST(TutorialRegistration, OpensOnlyAfterASuccessfulRegistration) {
    const RegistrationCase& c = GetParam();
    // The reply has to be in place before the tap, since the tap sends the request. Status 200
    // carries a client record with a token; any other status carries an error envelope.
    apiServer().setReply("POST /v2/auth", c.status == 200 ? onboarding_test::clientRecord("registered")
                                                          : ApiTestServer::envelope(c.status, "down"));
    auto button = c.signUp ? overlay()->signup.lock() : overlay()->signin.lock();
    button->sendActions(UIControlEvents::touchUpInside);
    // The answer arrives only once the wait below lets it, so a screen presented at this point
    // would not have waited for the registration.
    EXPECT_FALSE(tutorial->presentedViewController()) << "nothing before the registration answers";
    EXPECT_TRUE(hasEvent(c.signUp ? "click_signup" : "click_login"));
    ASSERT_TRUE(waitForRequests(1));
    // Comparing the whole list also proves that one tap registers once and sends nothing else.
    EXPECT_EQ(requestLines(), std::vector<std::string>{"POST /v2/auth"});
    auto root = presentedRoot();
    if (!c.opens) {
        EXPECT_FALSE(root);
    } else if (c.signUp) {
        EXPECT_TRUE(std::dynamic_pointer_cast<StubSignUp>(root));
    } else {
        EXPECT_TRUE(std::dynamic_pointer_cast<StubLogin>(root));
    }
}

// Each button is tried with a success and a refusal, and the refusals use different statuses, 500
// and 404, so the rule does not hang on one error code.
INSTANTIATE_CASES(Onboarding, TutorialRegistration,
                  {RegistrationCase{"SignInRegistered", false, 200, true},
                   RegistrationCase{"SignInRefused", false, 500, false},
                   RegistrationCase{"SignUpRegistered", true, 200, true},
                   RegistrationCase{"SignUpRefused", true, 404, false}},
                  [](const ::testing::TestParamInfo<RegistrationCase>& info) {
                      return std::string(info.param.name);
                  });

TEST_F(TutorialTest, TheOlderSignUpActionsOpenTheLoginPromptEvenAfterAFailedRegistration) {
    apiServer().setReply("POST /v2/auth", ApiTestServer::envelope(404, "gone"));
    // Unlike the overlay's buttons, this action goes on after a refusal: the 404 still ends in the
    // login prompt. The order type is set at once, before the answer.
    tutorial->facebookSignUpButtonAction();
    EXPECT_EQ(tutorial->orderType, KOZTutorialViewController::OrderType::signUpFacebook);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(std::dynamic_pointer_cast<StubLogin>(presentedRoot()));
}

TEST_F(TutorialTest, AnyLoginRegistersForPushAndSwitchesToMain) {
    // Posted without any login screen, because the tutorial reacts to the notification whoever
    // sends it. Each hook must run exactly once.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(switchesToMain, 1);
}

TEST_F(TutorialTest, EachAppearancePostsTheScreenAndReleasePostsTheCompletionOnce) {
    tutorial->viewDidAppear(false);
    tutorial->viewDidAppear(false);
    EXPECT_EQ(lastScreenName(), "tutorial");
    // Counted after both appearances, so whatever follows can come only from the release.
    const auto before = Tallyra::sentEvents().size();
    // The window, the stack and the fixture's pointer can each keep the tutorial alive, so all
    // three must let go before its release can be observed.
    window.close();
    stack.reset();
    tutorial.reset();
    const auto& sent = Tallyra::sentEvents();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().name, "clear_onboarding");
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(switchesToMain, 0) << "a released tutorial no longer observes logins";
}

TEST_F(TutorialTest, TheSignUpsFinishProposesVerificationOnlyToAnUnverifiedUser) {
    // With a token stored, showSignupVC needs no registration, and the hook has captured the
    // finish callback by the time the call returns.
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("stored")));
    tutorial->showSignupVC();
    // Must stop the test if nothing was captured, since calling an empty std::function throws.
    ASSERT_TRUE(didFinishSignUp);
    didFinishSignUp();  // nobody logged in: nothing to verify
    EXPECT_TRUE(std::dynamic_pointer_cast<StubSignUp>(presentedRoot()));
}

// The splash stays for one second and the status bar comes back once it
// has faded.
class TutorialSplashTest : public OnboardingTest {
protected:
    // A member is constructed before SetUp and the test body run, so the clock is in place before
    // the tutorial loads and its splash delay begins.
    ScopedManualClock clock;
};

TEST_F(TutorialSplashTest, TheSplashFadesAfterOneSecondAndBringsTheStatusBarBack) {
    auto tutorial = std::make_shared<KOZTutorialViewController>();
    show(tutorial);
    ASSERT_TRUE(SplashRevealView::visibleSplash());
    EXPECT_TRUE(tutorial->isStatusBarHidden());
    RunLoop::main().advance(0.99);
    EXPECT_TRUE(SplashRevealView::visibleSplash());
    // The two steps add up to 1.01 seconds plus the fade: the first stops just short of the
    // one-second mark, the second passes it and leaves 0.01 seconds to spare after the fade.
    RunLoop::main().advance(0.02 + SplashRevealView::fadeDuration);
    EXPECT_FALSE(SplashRevealView::visibleSplash());
    EXPECT_FALSE(tutorial->isStatusBarHidden());
}

TEST_F(TutorialSplashTest, ASplashAlreadyGoneLeavesTheStatusBarHidden) {
    auto tutorial = std::make_shared<KOZTutorialViewController>();
    show(tutorial);
    // Ends the splash before its second is up. The later advance of 2 seconds passes the moment
    // when the tutorial would have faded it, and with no splash left to fade the status bar stays
    // hidden.
    SplashRevealView::finishWithCompletion(nullptr);
    RunLoop::main().advance(2);
    EXPECT_TRUE(tutorial->isStatusBarHidden());
}

}  // namespace
