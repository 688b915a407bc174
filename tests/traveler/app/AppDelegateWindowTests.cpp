/*
 * Drives the application delegate through window switches, login notifications and life-cycle
 * callbacks, then reads the outcome from the tab bar, the home navigation stack and process-wide
 * state such as the badge flag, the API client and the logged-in user. A login is played in two
 * steps: the user is stored first, then a successLogin notification carries the details that steer
 * the delegate. The delayed reactions are reached by advancing the main run loop on a manual
 * clock, in steps that land just before and just after a deadline. What a test leaves pending or
 * set globally could reach the next one, so several tests run the clock out or restore a value.
 */
#include "tests/traveler/app/AppDelegateTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/app/routes/NavigationMap.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/KOZVerifyMultiViewController.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/services/KOZBadges.h"

#include <memory>
#include <string>

namespace {

// The delegate observing logins as the launch wires it, on the injectable
// clock.
class WindowTest : public AppDelegateTest {
protected:
    // This override replaces the base version for the test runner, so the base set-up has to be
    // called by hand, ahead of the calls that use navigator() and the delegate.
    void SetUp() override {
        AppDelegateTest::SetUp();
        NavigationMap::initialize(navigator());
        delegate->customSettings();
    }

    // Looks the stack up afresh on every call, because a login makes the tab bar rebuild its
    // stacks and a pointer kept from before would name the old one. The cast gives null if the
    // first tab is not a navigation controller, and the callers here dereference it unchecked.
    std::shared_ptr<UINavigationController> homeStack() const {
        return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().front());
    }
    void pushOnHome() { homeStack()->pushViewController(std::make_shared<UIViewController>(), false); }
    void postLogin(Variant::Map info) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin, nullptr, std::move(info));
    }
    void logInUser(bool phoneVerified) {
        setLoginUser(makeModel<KOZUser>(*JSON::parse(std::string(R"({"id":3,"email":"traveler@example.com",)") +
                                                     R"("phone_verified":)" + (phoneVerified ? "true" : "false") +
                                                     "}")));
    }

    // Lets a test stop 10 ms short of a deadline and then step past it without real waiting.
    ScopedManualClock clock;
};

// The starting state differs from the expected one at each point checked: tab 2 is selected, home
// is two screens deep, something is presented and the badge flag is on. A step the switch left out
// would therefore show.
TEST_F(WindowTest, SwitchingToMainOverTheTabBarClosesWhatItPresentsAndShowsHomeAtItsRoot) {
    tabs->moveRootViewController(2);
    pushOnHome();
    tabs->present(std::make_shared<UIViewController>(), false);
    setNewMessage(true);
    delegate->changeApplicationWindowToMain();
    RunLoop::main().advance(1);
    EXPECT_FALSE(tabs->presentedViewController());
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(homeStack()->viewControllers().size(), 1u);
    EXPECT_FALSE(newMessage()) << "badges refreshed: logged out, so switched off";
    EXPECT_TRUE(delegate->isRegistRemoteNotification);
    EXPECT_EQ(window->rootViewController(), tabs) << "the tab bar stays the root";
}

// Two windows are in play: the fixture's own and the one the delegate holds after the tutorial
// switch. Going back to main must reuse the delegate's window and change just its root, as
// replacing it would lose the key window checked at the end.
TEST_F(WindowTest, SwitchingToMainFromTheTutorialWindowInstallsTheTabBar) {
    delegate->changeApplicationWindowToTutorial();
    auto tutorialWindow = delegate->window;
    ASSERT_NE(tutorialWindow, window.window());
    delegate->changeApplicationWindowToMain();
    EXPECT_EQ(delegate->window, tutorialWindow) << "the window object stays";
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZTabBarController>(tutorialWindow->rootViewController()));
    EXPECT_EQ(UIApplication::shared().keyWindow(), tutorialWindow);
    EXPECT_TRUE(delegate->isRegistRemoteNotification);
}

// The sign-up's own screens go; the page that asked for the log-in stays.
TEST_F(WindowTest, ASignUpLoginPopsItsScreensAfterHalfASecondThenOpensTheVerificationASecondLater) {
    // Home grows to four screens: root, page, sign-up and a plain one on top. The pop cuts from
    // the sign-up screen upwards, whatever lies above it, which leaves two. The clock reads 0.49,
    // 0.51, 1.41 and 1.61 s at the checks, around the pop at 0.5 s and the verification at 1.5 s.
    logInUser(false);
    postLogin({{"signup", Variant(true)}, {"signupType", Variant(std::string("naver"))}});
    pushOnHome();  // the tab bar rebuilds its stacks on a login: pushed after it
    auto page = homeStack()->topViewController();
    homeStack()->pushViewController(std::make_shared<KOZSignUpViewController>(), false);
    homeStack()->pushViewController(std::make_shared<UIViewController>(), false);
    RunLoop::main().advance(0.49);
    EXPECT_EQ(homeStack()->viewControllers().size(), 4u) << "nothing before 500 ms";
    RunLoop::main().advance(0.02);
    EXPECT_EQ(homeStack()->viewControllers().size(), 2u);
    EXPECT_EQ(homeStack()->topViewController(), page);
    RunLoop::main().advance(0.9);
    EXPECT_FALSE(tabs->presentedViewController()) << "the verification waits 1000 ms after the pop";
    RunLoop::main().advance(0.2);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(homeStack()->presentedViewController());
    ASSERT_TRUE(presented);
    auto verify = std::dynamic_pointer_cast<KOZVerifyMultiViewController>(presented->viewControllers().front());
    ASSERT_TRUE(verify);
    ASSERT_TRUE(verify->viewParam);
    EXPECT_EQ(verify->viewParam->signUpType, SignUpType::naver);
    EXPECT_EQ(verify->viewParam->email, "traveler@example.com");
}

// With no sign-up screen on the stack there is no place to cut, so the root and the pushed page
// both remain.
TEST_F(WindowTest, ASignUpLoginLeavesAStackWithoutItsScreensAsItStands) {
    postLogin({{"signup", Variant(true)}});
    pushOnHome();
    RunLoop::main().advance(2);  // the verification too: nothing left for a later test
    EXPECT_EQ(homeStack()->viewControllers().size(), 2u);
}

TEST_F(WindowTest, ASignUpWithoutAChannelVerifiesAsEmail) {
    // The type is present but is an integer rather than text, so it counts as no channel and the
    // e-mail default applies.
    postLogin({{"signup", Variant(true)}, {"signupType", Variant(std::int64_t{3})}});
    RunLoop::main().advance(2);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(homeStack()->presentedViewController());
    ASSERT_TRUE(presented);
    auto verify = std::dynamic_pointer_cast<KOZVerifyMultiViewController>(presented->viewControllers().front());
    ASSERT_TRUE(verify && verify->viewParam);
    EXPECT_EQ(verify->viewParam->signUpType, SignUpType::email);
    EXPECT_EQ(verify->viewParam->email, "") << "no user: an empty address";
}

// Which ordinary logins propose the phone verification, 1.5 s later.
struct LoginCase {
    const char* name;
    // Posted unchanged as the notification's details.
    Variant::Map info;
    bool inviteLink;
    bool phoneVerified;
    // Whether anything is presented once 1.51 s have passed.
    bool proposed;
};

class LoginProposal : public WindowTest, public WithCase<LoginCase> {};

CASE_TEST(LoginProposal, OnlyAnUnverifiedUserIsAskedAndOnlyWhenNobodySaidNo) {
    const LoginCase& c = GetParam();
    logInUser(c.phoneVerified);
    // The accessor returns a reference to a process-wide flag. It is written for every row, false
    // included, so an invitation set by one row cannot carry over.
    isDeeplinkFromInviteFriend() = c.inviteLink;
    postLogin(c.info);
    // Stops at 1.49 s, then at 1.51 s, on either side of the 1.5 s deadline; a proposal that came
    // early would fail the first check.
    RunLoop::main().advance(1.49);
    EXPECT_FALSE(tabs->presentedViewController() || homeStack()->presentedViewController());
    RunLoop::main().advance(0.02);
    // Looks at both possible presenters, so the result does not depend on which of them carries
    // the verification.
    const bool shown = tabs->presentedViewController() || homeStack()->presentedViewController();
    EXPECT_EQ(shown, c.proposed);
}

// The rows vary one condition at a time from Plain. Only a boolean true under noVerifyPhoneNumber
// declines: the text "true" still leads to a proposal. The names become test name suffixes, so
// they must be unique and free of spaces.
INSTANTIATE_CASES(
    AppDelegate, LoginProposal,
    {LoginCase{"Plain", {}, false, false, true},
     LoginCase{"NoVerifyFalse", {{"noVerifyPhoneNumber", Variant(false)}}, false, false, true},
     LoginCase{"NoVerifyAsText", {{"noVerifyPhoneNumber", Variant(std::string("true"))}}, false, false, true},
     LoginCase{"NoVerifyTrue", {{"noVerifyPhoneNumber", Variant(true)}}, false, false, false},
     LoginCase{"InvitationLink", {}, true, false, false},
     LoginCase{"AlreadyVerified", {}, false, true, false}},
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

// ---- Life cycle --------------------------------------------------------------------------

TEST_F(WindowTest, ReturningWithoutAClientRestoresTheArchiveWithoutARequestOrAReload) {
    int reloads = 0;
    // The callback holds the local counter by reference, so the observer has to be removed before
    // the test returns.
    auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::messageUpdateRoomList,
                                                                 [&](const Notification&) { ++reloads; });
    storeRecord(R"({"api_client":{"token":"restored"},"user":{"id":9}})");
    delegate->applicationWillEnterForeground();
    ASSERT_TRUE(apiClient());
    EXPECT_EQ(apiClient()->token(), "restored");
    ASSERT_TRUE(loginUser());
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(apiServer().requests().empty());

    // Now with a client: each return asks the room list to reload, unless a
    // chat room is on screen.
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(reloads, 1);
    setCurrentShowingRoomID(std::string("room-1"));
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(reloads, 1);
    // The room on screen is process-wide state; cleared so that later code does not believe a chat
    // is open.
    setCurrentShowingRoomID(std::nullopt);
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(WindowTest, ReturningWithAnUnreadableArchiveChangesNothing) {
    // The single byte x is not valid JSON, so nothing can be restored from it.
    KOZUserDefault::setValue(KOZKeys::authJSON, Variant(Data{'x'}));
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(apiClient());
    EXPECT_FALSE(loginUser());
}

TEST_F(WindowTest, BecomingActiveClearsTheIconBadgeAndRefreshesTabsOnlyWithAClient) {
    UIApplication::shared().applicationIconBadgeNumber = 4;
    setNewMessage(true);
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(UIApplication::shared().applicationIconBadgeNumber, 0);
    EXPECT_EQ(FBSDKAppEvents::activationsForTesting(), 1);
    EXPECT_EQ(AppsFlyerTracker::sharedTracker().launchesTrackedForTesting(), 1);
    EXPECT_TRUE(newMessage()) << "no API client: the badges are left alone";

    // A client without a user: enough for the refresh to run, and with nobody logged in the
    // refresh switches the flag off.
    setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"t"})")));
    delegate->applicationDidBecomeActive();
    EXPECT_FALSE(newMessage()) << "refreshed: nobody logged in, so switched off";
}

TEST_F(WindowTest, TerminatingPostsTheTerminateEvent) {
    delegate->applicationWillTerminate();
    // Stops here on an empty list, since back() on one is undefined. The last event is read
    // because earlier steps may have sent others.
    ASSERT_FALSE(Tallyra::sentEvents().empty());
    EXPECT_EQ(Tallyra::sentEvents().back().name, "terminate_app");
}

}  // namespace
