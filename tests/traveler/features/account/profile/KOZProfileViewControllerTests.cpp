/*
 * Drives the profile screen in the fixture's window and checks what a user would notice: the
 * screen opened, the event logged, the toast, the bell image and the rows. A test usually fixes
 * the sign-in state, calls open(), acts by a tap, a method call or a posted notification, drains
 * the main run loop, and reads the outcome through shown(), sentEvents(), toastText() or rows().
 * Two case tables cover the routing of taps and a log-in under a page presented over the tab bar.
 * Login tests put the SDK and server answers in place first, because the flow consumes them as it
 * runs.
 */
#include "traveler/features/account/profile/KOZProfileViewController.h"

#include "tests/support/ScreenViews.h"
#include "tests/traveler/auth/AuthTestSupport.h"
#include "tests/traveler/features/account/profile/ProfileTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/system/Bundle.h"
#include "platform/sdk/FBSDKLoginManager.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/services/KOZBadges.h"

#include <algorithm>
#include <cstdlib>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_view_controller_tests {

namespace {

using namespace profile_test;

// ---- routing -------------------------------------------------------------------------

struct RouteCase {
    const char* name;
    bool signedIn;
    bool phoneVerified;
    bool emailVerified;
    // Section comes before row here and in tapRow(), while IndexPath takes the row first; the test
    // body swaps them.
    int section;
    int row;
    const char* shown;     // what the tap leaves on screen
    const char* event;     // the event it posts, "" for none
    bool toast;            // the verification toast
};

// The rows pin the gates. Points open with the phone verified and the email not, and are refused
// the other way round, so the phone decides. Coupons open with just the email verified and are
// refused with neither. A refused tap still logs its click event besides showing the toast and the
// phone verification. Section 3, row 7 is an index beyond the rows of its section.
const RouteCase kRouteCases[] = {
    {"InfoRowDoesNothing", true, true, false, 0, 0, "", "", false},
    {"PointsWhenPhoneVerified", true, true, false, 0, 1, "pushed KOZProfilePointViewController",
     "click_point profile_login", false},
    {"PointsNeedThePhone", true, false, true, 0, 1, "presented phoneVerification", "click_point profile_login", true},
    {"CouponsWhenEmailVerified", true, false, true, 0, 2, "pushed KOZProfileCouponViewController",
     "click_coupon profile_login", false},
    {"CouponsNeedAVerification", true, false, false, 0, 2, "presented phoneVerification",
     "click_coupon profile_login", true},
    {"PastTrips", true, true, false, 1, 0, "pushed KOZTravelerFinishedTripViewController",
     "click_review profile_login", false},
    {"CanceledTrips", true, true, false, 1, 1, "pushed KOZTravelerCanceledTripViewController",
     "click_canceltrip profile_login", false},
    {"Invitation", true, true, false, 2, 0, "pushed invite", "click_invite profile_login", false},
    {"CustomerServiceSignedIn", true, true, false, 3, 0, "pushed KOZProfileCSViewController",
     "click_cs profile_login", false},
    {"CustomerServiceSignedOut", false, false, false, 3, 0, "pushed KOZProfileCSViewController",
     "click_cs profile_logout", false},
    {"LoggedOutRowDoesNothing", false, false, false, 0, 0, "", "", false},
    {"GuideRowDoesNothing", true, true, false, 4, 0, "", "", false},
    {"RowPastTheEndDoesNothing", true, true, false, 3, 7, "", "", false},
};

class ProfileRouteTest : public ProfileTabTest, public WithCase<RouteCase> {};

CASE_TEST(ProfileRouteTest, ATapOpensWhatItsRowNames) {
    const auto& c = GetParam();
    if (c.signedIn) {
        ProfileUser user;
        user.phoneVerified = c.phoneVerified;
        user.emailVerified = c.emailVerified;
        // The link gives section 2 its row, and the guide flag passed to signIn() gives section 4
        // its row, so these sections are filled while their taps are tested.
        user.inviteURL = "https://kozuna.com/i/abc";
        signIn(user, true);
    }
    open();
    // The route table reads the section and row of the tap, whatever the table shows.
    screen->didSelectRowAt(*table(), IndexPath(c.row, c.section));
    RunLoop::main().drain();
    EXPECT_EQ(shown(), c.shown);
    // No event means an empty list, not a list holding one empty string. Comparing the whole list
    // also catches an event logged twice.
    EXPECT_EQ(sentEvents(), *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    if (c.toast) {
        EXPECT_EQ(toastText(), std::optional<std::string>("쿠폰 조회와 포인트 적립을 위해서는 휴대폰 인증이 필요합니다. "
                                                          "휴대폰 인증을 완료해주세요."));
    } else {
        EXPECT_EQ(toastText(), std::nullopt);
    }
}

INSTANTIATE_CASES(Rows, ProfileRouteTest, kRouteCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Follows a refused points tap into the presented flow: the phone screen must be the first one of
// a navigation controller, in its verify mode, and running its completion handler must dismiss the
// whole flow.
TEST_F(ProfileTabTest, TheVerificationGateAsksForAPhoneAndClosesItselfOnBack) {
    ProfileUser user;
    user.phoneVerified = false;
    signIn(user);
    open();
    tapRow(0, 1);
    RunLoop::main().drain();
    auto flow = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(flow);
    auto phone = std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(flow->viewControllers().front());
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->type, KOZVerifyInputPhoneNumberViewController::ViewType::verify);
    ASSERT_TRUE(phone->completionHandler);
    phone->completionHandler();
    RunLoop::main().drain();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ProfileTabTest, TripRowsOpenNothingForNobody) {
    open();
    // Signed out the reservation section is empty; a stale tap there is ignored.
    screen->didSelectRowAt(*table(), IndexPath(0, 1));
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(sentEvents().empty());
}

TEST_F(ProfileTabTest, SettingsNotYetRegisteredLeaveTheTapHarmless) {
    UIStoryboard::unregisterAll();
    registerProfileScenes();
    signIn();
    open();
    screen->rightButtonAction();
    screen->showProfileSetting();
    EXPECT_EQ(shown(), "");
}

TEST_F(ProfileTabTest, SettingsOpenFromTheBarActionAndTheHeader) {
    signIn();
    open();
    {
        // The capture ends with this block, so the exact comparison covers the bar action alone
        // and not the header's way in, which is tried later.
        ScopedKOZLogCapture log;
        screen->rightButtonAction();
        EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["프로필 설정"])"});
    }
    EXPECT_EQ(shown(), "pushed KOZProfileSettingViewController");
    // Without going back to the root, shown() would still report the first push, and the second
    // way in would pass unproved.
    navigation->popToRootViewController(false);
    screen->showProfileSetting();
    EXPECT_EQ(shown(), "pushed KOZProfileSettingViewController");
}

// ---- section spacing ---------------------------------------------------------------

TEST_F(ProfileTabTest, SectionSpacingFollowsTheSignInState) {
    open();
    std::string out;
    // std::to_string prints six decimals and the first four characters are kept: 0.01 becomes
    // "0.010000" and then "0.01", 16 becomes "16.000000" and then "16.0". Each pair is
    // header/footer of one section, for sections 0 to 4.
    for (int section = 0; section < 5; ++section)
        out += std::to_string(*screen->heightForHeaderInSection(*table(), section)).substr(0, 4) + "/" +
               std::to_string(*screen->heightForFooterInSection(*table(), section)).substr(0, 4) + " ";
    EXPECT_EQ(out, "0.01/16.0 0.01/0.01 0.01/0.01 0.01/0.01 0.01/16.0 ");
    // The same loaded screen is asked again, so the heights must not be fixed at the state it was
    // opened in.
    signIn();
    out.clear();
    for (int section = 0; section < 5; ++section)
        out += std::to_string(*screen->heightForHeaderInSection(*table(), section)).substr(0, 4) + "/" +
               std::to_string(*screen->heightForFooterInSection(*table(), section)).substr(0, 4) + " ";
    EXPECT_EQ(out, "0.01/0.10 20.0/0.10 20.0/0.10 20.0/0.10 20.0/0.10 ");
}

// ---- the bell ----------------------------------------------------------------------

std::shared_ptr<UIButton> bell(KOZProfileViewController& screen) {
    auto item = screen.navigationItem()->rightBarButtonItem();
    return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
}

std::string bellImage(KOZProfileViewController& screen) {
    // Falls back to the empty string when there is no button or no image, so a missing bell shows
    // up as a failed comparison and not as a null dereference.
    auto button = bell(screen);
    auto image = button ? button->image(UIControlState::normal) : nullptr;
    return image ? image->name() : "";
}

TEST_F(ProfileTabTest, TheBellFollowsTheBadgeOfTheProfileTabOnly) {
    // The bell's images are looked up by name, so both are registered before open(). They are 24
    // points wide, so the width of 50 expected below cannot come from the image itself.
    UIImage::registerAsset("ic_bell_md_gray_600", CGSize{24, 24});
    UIImage::registerAsset("ic_bell_md_gray_600_indicator", CGSize{24, 24});
    open();
    EXPECT_EQ(bellImage(*screen), "ic_bell_md_gray_600");
    EXPECT_EQ(bell(*screen)->frame().size.width, 50) << "a narrow bell still gets 50 points";
    EXPECT_EQ(bell(*screen)->accessibilityIdentifier(), "profile.bell");
    auto& center = NotificationCenter::defaultCenter();
    // The flag changes without a post for this tab: the bell keeps what it showed.
    setNewNotification(true);
    // None of these posts addresses tab 4 properly: the indexes 0 to 3 name other tabs, the next
    // post has no index, and the last gives it as the text "4" instead of an integer.
    for (int index : {0, 1, 2, 3}) {
        center.post(ext::NotificationName::updateBadge, nullptr,
                    Variant::Map{{"badge", Variant(true)}, {"index", Variant(std::int64_t{index})}});
    }
    center.post(ext::NotificationName::updateBadge, nullptr, Variant::Map{{"badge", Variant(true)}});
    center.post(ext::NotificationName::updateBadge, nullptr,
                Variant::Map{{"badge", Variant(true)}, {"index", Variant(std::string("4"))}});
    EXPECT_EQ(bellImage(*screen), "ic_bell_md_gray_600_indicator")
        << "setting the flag posts for tab 4 itself, which rebuilds the bell";
    setNewNotification(false);
    EXPECT_EQ(bellImage(*screen), "ic_bell_md_gray_600");
}

TEST_F(ProfileTabTest, TheBellOpensTheNotificationListAndSaysSo) {
    open();
    ASSERT_TRUE(bell(*screen));
    EXPECT_TRUE(bell(*screen)->simulateTap());
    EXPECT_EQ(shown(), "pushed KOZNotificationViewController");
    // UIKit reads this flag when the screen is pushed, so it has to be set on the list itself for
    // the tab bar to go away.
    EXPECT_TRUE(navigation->topViewController()->hidesBottomBarWhenPushed);
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"click_appbar profile_login notification"});
}

// ---- screen views and notifications --------------------------------------------------

TEST_F(ProfileTabTest, TheScreenViewNamesTheSignInState) {
    // Opened signed out, the screen logs its first view by itself. After the sign-in the two
    // appearance calls are made by hand, in UIKit's order, to play a return to the tab.
    open();
    signIn();
    screen->viewWillAppear(false);
    screen->viewDidAppear(false);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"profile_logout", "profile_login"}));
}

// A page presented over the tab bar, the profile loaded in its tab: a log-in
// closes the page only while the profile's tab is in front; over another
// tab the page asked for the log-in and stays.
struct LoginOverTabCase {
    const char* name;
    int selected;  // the tab in front: 0 another, 1 the profile's
    bool pageStays;
};

const LoginOverTabCase kLoginOverTabCases[] = {
    {"OverAnotherTabThePageStays", 0, true},
    {"OverTheProfileTabThePageCloses", 1, false},
};

class ProfileLoginOverTabTest : public ProfileTabTest, public WithCase<LoginOverTabCase> {};

CASE_TEST(ProfileLoginOverTabTest, ALogInClosesWhatStandsOverTheProfileOnly) {
    const auto& c = GetParam();
    // open() would make the profile's navigation stack the window's root. Here it has to be the
    // second tab, so the two fixture members are built by hand; rows() and TearDown() then work on
    // them as usual.
    screen = std::make_shared<KOZProfileViewController>();
    navigation = std::make_shared<KOZNavigationController>(screen);
    auto other = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    auto tabs = window.showInTabs({other, navigation});
    // The profile's tab is selected first so that its view loads, which the assertion confirms.
    // Then the case's tab comes to the front, and the screen under test is already there to hear
    // of the log-in.
    tabs->setSelectedIndex(1);
    RunLoop::main().drain();
    ASSERT_TRUE(screen->isViewLoaded());
    tabs->setSelectedIndex(c.selected);
    auto page = std::make_shared<SceneStandIn>("page");
    tabs->present(page, false);
    RunLoop::main().drain();
    // The account state changes before the notification, since the rows rebuilt in response are
    // made from that state.
    signIn();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    RunLoop::main().drain();
    EXPECT_EQ(tabs->presentedViewController() == page, c.pageStays);
    EXPECT_EQ(rows().substr(0, 5), "info,") << "the profile shows the traveller whichever tab is in front";
}

INSTANTIATE_CASES(Tabs, ProfileLoginOverTabTest, kLoginOverTabCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Each step changes the account state first and posts second, so the rows tell whether that
// notification caused a rebuild. The prefixes are five characters for "info," and eight for
// "unlogin " with the space before the section mark.
TEST_F(ProfileTabTest, AccountNotificationsRebuildTheRows) {
    open();
    signIn();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successGetAuth);
    EXPECT_EQ(rows().substr(0, 5), "info,");
    resetApplicationStateForTesting();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    EXPECT_EQ(rows().substr(0, 8), "unlogin ");
    signIn();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPutUsers);
    EXPECT_EQ(rows().substr(0, 8), "unlogin ") << "a profile change alone leaves the rows as they were";
}

TEST_F(ProfileTabTest, AnAccountReloadRequestRebuildsTheRowsWhateverTheAnswer) {
    // The rows start as those of a signed-in traveller, so "unlogin" at the end proves a rebuild
    // after the reset.
    signIn();
    open();
    apiServer().setReply("GET /v2/auth", auth_test::reply(404));
    resetApplicationStateForTesting();
    // Just the token is put back, without a user, before the reload is requested. The 404 answer
    // brings no account, so the rebuilt rows are the signed-out ones.
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::getAuth);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines().front(), "GET /v2/auth");
    EXPECT_EQ(rows().substr(0, 8), "unlogin ");
}

// ---- logins through the stand-ins -----------------------------------------------------

TEST_F(ProfileTabTest, AFacebookLoginSignsInAndShowsTheTravellersRows) {
    open();
    // The answers are in place before the handler runs: the login supplies the access token, the
    // graph request the name and email, and the server the session.
    FBSDKLoginManager::resetForTesting();
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    FBSDKGraphRequest::setAnswerForTesting(
        "GET me", {Variant(Variant::Map{{"name", Variant("Kim")}, {"email", Variant("k@m.co")}}), {}});
    apiServer().setReply("POST /v2/users/session",
                         auth_test::reply(200, R"({"api_client":{"token":"fresh"},"user":{"id":7,"username":"Kim"}})"));
    auto row = std::dynamic_pointer_cast<KOZProfileUnLoginModel>(screen->viewModel->tableViewDataSource->item(IndexPath(0, 0)));
    ASSERT_TRUE(row);
    row->fbLoginActionHandler();
    EXPECT_TRUE(screen->isLoginProcessFromFacebook);
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "the indicator covers the screen";
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.form.at("provider"), "facebook");
    EXPECT_EQ(request.form.at("access_token"), "fb-tk");
    EXPECT_EQ(rows().substr(0, 5), "info,");
    EXPECT_EQ(sentEvents(), (std::vector<std::string>{"try_login profile_logout facebook",
                                                      "login profile_logout facebook"}));
}

TEST_F(ProfileTabTest, AFailedSessionRequestStopsTheIndicatorAndPostsNoLogin) {
    open();
    FBSDKLoginManager::resetForTesting();
    FBSDKLoginManager::setAnswerForTesting({FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"fb-tk"}}, {}});
    FBSDKGraphRequest::setAnswerForTesting(
        "GET me", {Variant(Variant::Map{{"name", Variant("Kim")}, {"email", Variant("k@m.co")}}), {}});
    apiServer().setReply("POST /v2/users/session", auth_test::reply(409, "{}", 9, "로그인 실패"));
    // Calling the screen directly skips the row's handler, which is what posts try_login; that is
    // why the event list can be expected empty here.
    screen->fbLogin();
    ASSERT_TRUE(waitForRequests(1));
    RunLoop::main().drain();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(sentEvents().empty());
    EXPECT_EQ(rows().substr(0, 8), "unlogin ");
    // The account service reports the refusal itself, half a second later.
    ASSERT_TRUE(runMainUntil([&] { return screen->presentedViewController() != nullptr; }, 3));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("로그인 실패"));
    EXPECT_TRUE(alert->tapAction(0));
}

TEST_F(ProfileTabTest, ACancelledNaverLoginStopsTheIndicatorAndShowsNothing) {
    open();
    NaverThirdPartyLoginConnection::setAvailableForTesting(true);
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    connection->resetForTesting();
    ScopedKOZLogCapture log;
    screen->naverLogin();
    EXPECT_FALSE(screen->isLoginProcessFromFacebook);
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    // Finishing without a second value plays the cancelled login. No session request may follow,
    // and the indicator must still go away.
    connection->finishLoginForTesting("bearer", std::nullopt);
    RunLoop::main().drain();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(apiServer().requests().empty());
    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["loginNaverButtonAction failure"])"), lines.end());
}

TEST_F(ProfileTabTest, AFailureLoginNoticeStopsTheIndicatorUnlessFacebookIsUnderWay) {
    open();
    auto& center = NotificationCenter::defaultCenter();
    // startIndicator() blocks touches on the view, so isUserInteractionEnabled() tells whether the
    // indicator still runs. The same notice is posted twice, and just the Facebook flag differs
    // between the two.
    screen->startIndicator();
    screen->isLoginProcessFromFacebook = true;
    center.post(ext::NotificationName::failureLogin);
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    screen->isLoginProcessFromFacebook = false;
    center.post(ext::NotificationName::failureLogin);
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
}

// ---- the guide application -------------------------------------------------------------

TEST_F(ProfileTabTest, TheGuideAppOpensOrItsStorePage) {
    signIn({}, true);
    open();
    // The order matters: the first attempt runs before the kozg scheme is installed and goes to
    // the store page, the second runs after it and opens the app. The list of opened addresses
    // keeps that order.
    screen->openGuideApp();
    UIApplication::shared().addInstalledScheme("kozg");
    auto guide = std::dynamic_pointer_cast<KOZProfileOpenGuideAppModel>(
        screen->viewModel->tableViewDataSource->item(IndexPath(0, 4)));
    ASSERT_TRUE(guide);
    guide->openActionHandler();
    std::vector<std::string> opened;
    for (const auto& url : UIApplication::shared().openedURLs()) opened.push_back(url.absoluteString());
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(kKOZGuideAppStoreURL), "kozg://rooms"}));
    EXPECT_TRUE(sentEvents().empty());
}

// ---- the development label --------------------------------------------------------------

TEST_F(ProfileTabTest, TheVersionLabelExistsOnlyInDevelopmentBuilds) {
    open();
    RunLoop::main().drain();
    auto label = screen->versionLabel.lock();
#ifdef KOZ_DEVELOPER_MENU
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->isHidden());
    const auto text = label->text().value_or("");
    // The text has three lines: version and build kind, cache size, API host. The size can differ
    // between runs, so just the parts around it are compared.
    EXPECT_TRUE(text.starts_with("Version " + *Bundle::main().object("CFBundleVersion").text() + " Debug\nimage cache: "))
        << text;
    EXPECT_TRUE(text.ends_with("MB\n" + getAPIUrlHost())) << text;
#else
    EXPECT_EQ(label, nullptr);
#endif
}

}  // namespace

}  // namespace koz_profile_view_controller_tests
