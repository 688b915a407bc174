#include "tests/traveler/app/routes/RouteTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/Storyboard.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/ApiTestEnvironment.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/app/routes/KOZNavigator.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/search/KOZMainV2SearchViewController.h"
#include "traveler/features/screens/KOZLoginViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/ui/kit/KOZToast.h"

#include <vector>

namespace {

// The tab bar with the reservations tab selected, a stale screen pushed on
// every tab, the routes registered and a device known to the API stand-in,
// so a link is dispatched at once.
class DispatchTest : public RouteTest {
protected:
    // Requests still pending from an earlier test are settled before the reset, so their answers
    // cannot land in the fresh state. The client set at the end is what lets navigate dispatch at
    // once; a test that sets it to null takes the authentication path instead.
    void SetUp() override {
        settleRequestsForTesting();
        apiServer().reset();
        resetApplicationStateForTesting();
        RouteTest::SetUp();
        // The screens a link opens, with their scenes and rows, as at launch.
        wireApplication();
        setApiClient(makeModel<KOZApiClient>(*JSON::parse(R"({"token":"T"})")));
    }
    // Runs the other way round from SetUp: the base fixture goes first, then the application
    // state, then whatever requests are still pending.
    void TearDown() override {
        RouteTest::TearDown();
        resetApplicationStateForTesting();
        settleRequestsForTesting();
        // The launch tests count on the hooks as they were: no real home tab.
        resetFeatureScreensForTesting();
    }

    // Signed in as RouteTest does, and known to the API stand-in as that
    // traveller: a screen that refreshes the account (the points) gets the
    // same record back, not the stand-in's empty one, which would sign the
    // traveller out and reset every tab whenever its answer lands.
    void signIn(Login login) {
        RouteTest::signIn(login);
        // A visitor has no account record to serve, so no reply is set for GET /v2/auth in that
        // case.
        if (login == Login::out) return;
        apiServer().setReply("GET /v2/auth", ApiTestServer::envelope(200, "", R"({"api_client":{"token":"T"},"user":)" +
                                                                                  std::string(userJSON(login)) + "}"));
    }

    // Half a second of run loop time covers an ordinary transition. Anything timed later, such as
    // the invitation after a login, needs the test to advance further. The ASSERT returns from
    // this helper only, so after a link that does not parse the calling test still runs on.
    void dispatch(const std::string& link) {
        auto url = URL::fromString(link);
        ASSERT_TRUE(url) << link;
        KOZNavigator::navigate(*url);
        RunLoop::main().advance(0.5);
    }

    // What the selected stack presents (the tab bar's own presentation is in state()).
    std::string presentedBySelectedStack() const {
        // Gives "none" when nothing is presented, "bare" for a controller that is not a navigation
        // controller or is an empty one, and otherwise the class name of the first screen in the
        // presented stack.
        auto presented = selectedStack()->presentedViewController();
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(presented);
        if (!navigation || navigation->viewControllers().empty()) return presented ? "bare" : "none";
        return ext::runtimeClassName(*navigation->viewControllers().front());
    }
};

// A link, who is signed in, and what is on screen afterwards (state()), with
// the toast shown, if any.
struct DispatchCase {
    const char* name;
    const char* link;
    Login login;
    // Because a stale screen starts on every tab, the text tells inaction from navigation: "tab:3"
    // alone means the stale screen is still there, "tab:3 root" means the stack was taken back to
    // its root, and "pushed:" or "presented:nav(...)" names the new screen.
    const char* state;
    // Null means that no toast may appear; the test checks for that too, so an unexpected toast
    // fails the row.
    const char* toast = nullptr;
};

// Many rows set an accepted link beside a near miss. INDEX=2 opens the reservations tab at its
// root while index=3 changes nothing, and theme-12. opens an offer list while a1b2, with its
// digits between letters, falls back to the list of themes. The names become GoogleTest parameter
// names, so they must be unique and hold only letters, digits or underscores.
const DispatchCase kDispatchCases[] = {
    {"UnknownHostDoesNothing", "koz://nowhere/5", Login::verified, "tab:3"},
    {"HostInAnyCase", "koz://Main", Login::out, "tab:0 root"},
    {"WishlistTab", "koz://wishlist", Login::out, "tab:1 root"},
    {"UserTab", "koz://user", Login::out, "tab:4 root"},
    {"RoomsAskAVisitorToLogIn", "koz://rooms", Login::out, "tab:3 presented:nav(KOZLoginViewController)"},
    {"RoomsOpenTheMessagesTab", "koz://rooms", Login::verified, "tab:2 root"},
    {"ReservationsAskAVisitorToLogIn", "koz://reservations/7", Login::out,
     "tab:3 presented:nav(KOZLoginViewController)"},
    {"ReservationsWithoutPathOpenTheTab", "koz://reservations", Login::verified, "tab:3 root"},
    {"ReservationsIndexInAnyCase", "koz://reservations/INDEX=2", Login::verified, "tab:3 root"},
    {"ReservationsIndexOutOfRangeIsNothing", "koz://reservations/index=3", Login::verified, "tab:3"},
    {"ReservationCancelledWithNothingPresentedSaysNothing", "koz://reservations/cancel", Login::verified, "tab:3"},
    {"ReservationDetailIsPushed", "koz://reservations/77", Login::verified,
     "tab:3 pushed:KOZReservationDetailViewController"},
    {"ReservationPathNotANumberIsNothing", "koz://reservations/7x", Login::verified, "tab:3"},
    {"ReviewPathOfAnotherShapeIsNothing", "koz://reservations/77/reviews/edit", Login::verified, "tab:3"},
    {"OfferById", "koz://offers/5", Login::out, "tab:3 presented:nav(KOZNewOfferDetailViewController)"},
    {"OffersOfATheme", "koz://offers?theme_id=3", Login::out, "tab:3 presented:nav(KOZOfferListV3ViewController)"},
    {"OffersOfACountry", "koz://offers?country=jp&city=osaka&sort=price", Login::out,
     "tab:3 presented:nav(KOZOfferListContainerViewController)"},
    {"OffersWithAThemeThatIsNoNumberFallToTheCountry", "koz://offers?theme_id=x&country=jp", Login::out,
     "tab:3 presented:nav(KOZOfferListContainerViewController)"},
    {"OffersWithNothingToShow", "koz://offers?theme_id=x", Login::out, "tab:3"},
    {"CountryIsPushedOnTheSelectedTab", "koz://countries/jp", Login::out,
     "tab:3 pushed:KOZCountryCityViewController"},
    {"CityIsPushedOnTheSelectedTab", "koz://cities/osaka/", Login::out, "tab:3 pushed:KOZCountryCityViewController"},
    {"CountryWithoutPathIsNothing", "koz://countries", Login::out, "tab:3"},
    {"ThemeIdWrappedInWordsAndMarks", "koz://themes/theme-12.", Login::out,
     "tab:3 presented:nav(KOZOfferListV3ViewController)"},
    {"ThemesWithoutIdListTheThemes", "koz://themes", Login::out, "tab:3 presented:nav(KOZThemeListViewController)"},
    {"ThemeWithDigitsInsideWordsListsTheThemes", "koz://themes/a1b2", Login::out,
     "tab:3 presented:nav(KOZThemeListViewController)"},
    {"GuideById", "koz://guides/7", Login::out, "tab:3 presented:nav(KOZPartnerDetailViewController)"},
    {"GuideWithoutNumberIsNothing", "koz://guides/kim", Login::out, "tab:3"},
    {"WebPage", "koz://web?url=https://example.com/event", Login::out,
     "tab:3 presented:nav(KOZWebViewController)"},
    {"WebLinkToAScriptIsRefused", "koz://web?url=javascript:alert(1)", Login::out, "tab:3"},
    {"ExternalPageLeavesTheApplication", "koz://externalweb?url=https://example.com/", Login::out,
     "tab:3 external:https://example.com/"},
    {"ExternalLinkOfAnotherSchemeIsRefused", "koz://externalweb?url=tel:0101234", Login::out, "tab:3"},
    {"Verification", "koz://verification", Login::unverified,
     "tab:3 presented:nav(KOZVerifyInputPhoneNumberViewController)"},
    // The points screen refreshes the account; its success rebuilds the
    // tabs of a signed-in traveller, so the tab is back at its root.
    {"PointsSignedIn", "koz://points", Login::verified, "tab:3 root presented:nav(KOZProfilePointViewController)"},
    {"PointsAskAVisitorToLogIn", "koz://points", Login::out, "tab:3 presented:nav(KOZLoginViewController)"},
    {"CouponsSignedIn", "koz://coupons", Login::verified, "tab:3 presented:nav(KOZProfileCouponViewController)"},
    {"SignupForAVisitor", "koz://signup", Login::out, "tab:3 presented:nav(KOZSignUpViewController)"},
    {"SignupWithInviteCodeForAVisitor", "koz://signup?invite_friend_code=KOZ1", Login::out,
     "tab:3 presented:nav(KOZSignUpViewController)", "친구초대 이벤트를 위해 가입페이지로 이동합니다."},
    {"InviteCodeForAnUnverifiedUser", "koz://signup?invite_friend_code=KOZ1", Login::unverified,
     "tab:3 presented:nav(KOZVerifyInputPhoneNumberViewController)",
     "친구초대 이벤트를 위해 전화번호 인증이 필요합니다."},
    {"InviteCodeForAVerifiedUser", "koz://signup?invite_friend_code=KOZ1", Login::verified, "tab:3",
     "친구초대 이벤트 대상자가 아닙니다."},
    {"SignupSignedInWithoutCodeIsNothing", "koz://signup", Login::verified, "tab:3"},
    {"SigninForAVisitor", "koz://signin", Login::out, "tab:3 presented:nav(KOZLoginViewController)"},
    {"SigninSignedInIsNothing", "koz://signin", Login::verified, "tab:3"},
    {"Hotdeals", "koz://hotdeals?area=JP", Login::out, "tab:3 presented:nav(KOZHotdealsViewController)"},
    {"InvitationSignedIn", "koz://invitation/FRIENDS", Login::verified,
     "tab:3 presented:nav(KOZInviteFriendViewController)"},
    {"InvitationOfAnotherPathIsNothing", "koz://invitation/family", Login::verified, "tab:3"},
    {"Experiences", "koz://experiences", Login::out, "tab:3 pushed:KOZTourTicketViewController"},
    {"Accommodations", "koz://accommodations/hotel", Login::out, "tab:3 pushed:KOZAccommodationHomeViewController"},
    {"Lodgings", "koz://lodgings?country=kr", Login::out, "tab:3 pushed:KOZKoreanLodgeViewController"},
    {"Flights", "koz://flights", Login::out, "tab:3 pushed:KOZFlightWebViewController"},
};

class DispatchTable : public DispatchTest, public WithCase<DispatchCase> {};

CASE_TEST(DispatchTable, OpensTheRowOfTheHost) {
    const DispatchCase& c = GetParam();
    // The login has to be settled before the link is sent, as the same link can end differently
    // for each traveller. The sign-up link with an invite code leads a visitor to sign-up, an
    // unverified user to the phone verification, and a verified user to a toast alone.
    signIn(c.login);
    dispatch(c.link);
    // What the opened screen asks is answered first: the state is the one
    // that stays, however long the answers take.
    settleRequestsForTesting();
    EXPECT_EQ(state(), c.state);
    // A null toast is turned into an empty optional first, since a std::string cannot be built
    // from a null pointer.
    EXPECT_EQ(toastText(), c.toast ? std::optional<std::string>(c.toast) : std::nullopt);
}

INSTANTIATE_CASES(Hosts, DispatchTable, kDispatchCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The table sends the same cancel link with nothing presented and expects silence. Here a plain
// controller is first presented from the selected stack, which is what makes the message appear.
TEST_F(DispatchTest, ReservationEndsAreToldOnlyOverWhatTheTabPresents) {
    signIn(Login::verified);
    selectedStack()->present(std::make_shared<UIViewController>(), false);
    dispatch("koz://reservations/cancel");
    EXPECT_EQ(toastText(), "예약 진행중 취소되었습니다.");
    // Clears the first message so that the next check reads the toast of the second link and not
    // one left showing.
    ToastCenter::default_().cancelAll();
    dispatch("koz://reservations/COMPLETE");
    EXPECT_EQ(toastText(), "예약이 완료되었습니다.");
}

TEST_F(DispatchTest, AReviewLinkPresentsTheWriterOfThatReservationFromTheSelectedTab) {
    signIn(Login::verified);
    dispatch("koz://reservations/77/Reviews/Create");
    // The writer is looked for on the selected stack because it is presented from there and not
    // from the tab bar. The mixed case in the path shows that its words are matched in any case.
    EXPECT_EQ(presentedBySelectedStack(), "KOZRegistReviewViewController");
}

TEST_F(DispatchTest, TheDetailLinkRefreshesTheTripListsAndTheRoomsLinkTheChats) {
    signIn(Login::verified);
    // Both observers append to this one list, so the comparison below checks order and number
    // together: a notification posted twice would add an entry and fail.
    std::vector<std::string> posts;
    auto& center = NotificationCenter::defaultCenter();
    auto trips = center.addObserver(ext::NotificationName::reservationsUpdateList, nullptr,
                                    [&](const Notification&) { posts.push_back("trips"); });
    auto rooms = center.addObserver(ext::NotificationName::messageUpdateRoomList, nullptr,
                                    [&](const Notification&) { posts.push_back("rooms"); });
    dispatch("koz://reservations/77");
    dispatch("koz://rooms");
    // The observers write to a local vector through a reference, so they have to be removed before
    // the test returns and the vector is destroyed.
    center.removeObserver(trips);
    center.removeObserver(rooms);
    EXPECT_EQ(posts, (std::vector<std::string>{"trips", "rooms"}));
    // Reads the stack of tab 3 by index, since the rooms link has moved the selection to another
    // tab by now.
    auto detail = std::dynamic_pointer_cast<KOZReservationDetailViewController>(
        std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers()[3])->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->reservationID, 77);
}

// Replaces the tab bar with a navigation controller that holds one plain screen. For the four
// links in the loop, no presented controller and a stack size of 1 together show that nothing was
// presented or pushed; sign-up is the one link here that presents a screen.
TEST_F(DispatchTest, WithoutTheTabBarOnlySignupActsFromTheTopNavigationController) {
    auto stack = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    window->setRootViewController(stack);
    for (const char* link : {"koz://main", "koz://offers/5", "koz://themes", "koz://experiences"}) {
        dispatch(link);
        EXPECT_FALSE(stack->presentedViewController()) << link;
        EXPECT_EQ(stack->viewControllers().size(), 1u) << link;
    }
    dispatch("koz://signup");
    auto presented = std::dynamic_pointer_cast<UINavigationController>(stack->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(ext::runtimeClassName(*presented->viewControllers().front()), "KOZSignUpViewController");
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedTutorial), true);
}

// Nobody is signed in at the start, so the link brings up the login prompt. The test then plays
// the login screen's part by calling its completion handler itself, once while still logged out
// and once after signing in.
TEST_F(DispatchTest, APointsLoginShowsThePointsOnceItSucceeds) {
    dispatch("koz://points");
    auto login = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
    ASSERT_TRUE(login);
    auto prompt = std::dynamic_pointer_cast<KOZLoginViewController>(login->viewControllers().front());
    ASSERT_TRUE(prompt && prompt->completeHandler);
    // The prompt is dismissed before its handler runs, so whatever is presented afterwards comes
    // from the handler. The shared pointer held by the test keeps the login controller alive after
    // it has left the screen.
    login->dismiss(false);
    RunLoop::main().advance(0.5);

    prompt->completeHandler(true);  // still logged out: nothing
    RunLoop::main().advance(0.5);
    EXPECT_EQ(state(), "tab:3");

    signIn(Login::verified);
    prompt->completeHandler(true);
    RunLoop::main().advance(0.5);
    // The points screen refreshes the account; once its answer is handled
    // the traveller is still signed in, the screen shown, and the tabs
    // rebuilt for a signed-in traveller (the tab at its root).
    settleRequestsForTesting();
    EXPECT_EQ(state(), "tab:3 root presented:nav(KOZProfilePointViewController)");
    EXPECT_TRUE(isLogin());
}

// Follows the invite flag through a login: the link raises it, it stays up while the invitation is
// pending, and it drops once the invitation is shown.
TEST_F(DispatchTest, AnInvitationLoginHoldsThePhoneCheckBackUntilTheInvitationShows) {
    dispatch("koz://invitation/friends");
    EXPECT_TRUE(isDeeplinkFromInviteFriend());
    auto login = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
    ASSERT_TRUE(login);
    auto prompt = std::dynamic_pointer_cast<KOZLoginViewController>(login->viewControllers().front());
    ASSERT_TRUE(prompt && prompt->completeHandler);
    login->dismiss(false);
    RunLoop::main().advance(0.5);

    signIn(Login::verified);
    prompt->completeHandler(true);
    // Read before the run loop advances, so the handler has to set this value itself and not leave
    // it to the delayed step.
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedEventAllowMessage), true);
    // The two advances fall on either side of one second. At 0.99 s the flag is still up and
    // nothing is presented; at 1.01 s the flag is down and the invitation is shown.
    RunLoop::main().advance(0.99);
    EXPECT_TRUE(isDeeplinkFromInviteFriend());
    EXPECT_EQ(state(), "tab:3");
    RunLoop::main().advance(0.02);
    EXPECT_FALSE(isDeeplinkFromInviteFriend());
    EXPECT_EQ(state(), "tab:3 presented:nav(KOZInviteFriendViewController)");
}

TEST_F(DispatchTest, TheLinkIsLoggedRedactedAndItsNotificationMarkedRead) {
    apiServer().setReply("PUT /v2/notifications/12/read", ApiTestServer::envelope(200, "", "{}"));
    // The capture has to exist before the link is sent, as the line of interest is written during
    // the dispatch.
    ScopedKOZLogCapture log;
    dispatch("koz://user?notification_id=12&invite_friend_code=KOZ1234");
    // The toast depends on the server's answer, which may come after the half second that dispatch
    // allows, so the loop runs until a toast is there.
    ASSERT_TRUE(runMainUntil([] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(toastText(), std::string(KOZToast::debugMarker) + "notificationTracker success");
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(),
                        R"(["noti [koz://user?notification_id=****(2)&invite_friend_code=****]"])"),
              log.lines().end())
        << ::testing::PrintToString(log.lines());
    // Beyond the one expected line, each captured line is searched for the raw invite code, so
    // another log statement that printed it would fail the test as well.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("KOZ1234"), std::string::npos) << line;
    EXPECT_EQ(state(), "tab:4 root");
}

TEST_F(DispatchTest, AFailedReadMarkIsToldAndAnUnsafeIdNeverSent) {
    apiServer().setReply("PUT /v2/notifications/12/read", ApiTestServer::envelope(500, "down"));
    dispatch("koz://main?notification_id=12");
    ASSERT_TRUE(runMainUntil([] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(toastText(), std::string(KOZToast::debugMarker) + "notificationTracker fail");
    // Without this the failure toast of the first link would satisfy the wait below at once, and
    // the second link would go unchecked.
    ToastCenter::default_().cancelAll();

    // The value decodes to ../admin, which would change the path if it were placed in the request.
    // The traveller's side sees the same failure toast, and the recorded requests show that no
    // path contained the word.
    dispatch("koz://main?notification_id=..%2Fadmin");
    ASSERT_TRUE(runMainUntil([] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(toastText(), std::string(KOZToast::debugMarker) + "notificationTracker fail");
    for (const auto& request : apiServer().requests()) EXPECT_EQ(request.path.find("admin"), std::string::npos);
}

TEST_F(DispatchTest, WithoutAnApiClientTheDeviceIsKnownAgainFirstAndTheLinkOpensOnce) {
    // Removes the client that SetUp put in place, so the link has to wait for POST /v2/auth.
    setApiClient(nullptr);
    apiServer().setReply("POST /v2/auth",
                         ApiTestServer::envelope(200, "", R"({"api_client":{"token":"R"},"user":null})"));
    auto url = URL::fromString("koz://offers/5");
    ASSERT_TRUE(url);
    // Calls navigate directly, because dispatch would advance the run loop and the state before
    // the answer could no longer be observed.
    KOZNavigator::navigate(*url);
    EXPECT_EQ(state(), "tab:3") << "nothing before the authentication ends";
    ASSERT_TRUE(runMainUntil([&] { return tabs->presentedViewController() != nullptr; }));
    RunLoop::main().advance(0.5);
    // The authentication's answer rebuilds the tabs' stacks; the offer is shown once over them.
    auto presented = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(ext::runtimeClassName(*presented->viewControllers().front()), "KOZNewOfferDetailViewController");
    // An offer opened a second time would be presented over the first, so the check looks one
    // level further up.
    EXPECT_FALSE(presented->presentedViewController()) << "opened once, not also through the routes";
}

// The server answers 500, yet the link still has to move the selection from tab 3, where the
// fixture starts, to tab 4.
TEST_F(DispatchTest, AFailedAuthenticationStillDispatches) {
    setApiClient(nullptr);
    apiServer().setReply("POST /v2/auth", ApiTestServer::envelope(500, "down"));
    auto url = URL::fromString("koz://user");
    ASSERT_TRUE(url);
    KOZNavigator::navigate(*url);
    ASSERT_TRUE(runMainUntil([&] { return tabs->selectedIndex() == 4; }));
}

// A search screen that notes the query it holds as it first appears.
class QueryRecordingSearch : public KOZMainV2SearchViewController {
public:
    void viewWillAppear(bool animated) override {
        // Taken before the base class handles the appearance, so the note shows what the link had
        // set by then. Later appearances leave it alone, and "(none)" stands for a link without a
        // query.
        if (!seen) seen = queryFromDeeplink.value_or("(none)");
        KOZMainV2SearchViewController::viewWillAppear(animated);
    }
    // Stays empty until the screen first appears, which tells a screen never shown from one shown
    // without a query.
    std::optional<std::string> seen;
};

TEST_F(DispatchTest, SearchIsPresentedOverTheHomeTabWithTheLinksQuery) {
    const std::string storyboard(Storyboard::mainv2.filename());
    const std::string scene = "KOZMainV2SearchUnifiedResultsNavigationController";
    std::vector<std::shared_ptr<QueryRecordingSearch>> made;
    // Puts a recording screen behind the scene name, so each search the link opens is added to the
    // list in order. The factory holds that list by reference and must not be used once the test
    // has returned.
    UIStoryboard::registerScene(storyboard, scene, [&made] {
        made.push_back(std::make_shared<QueryRecordingSearch>());
        return std::static_pointer_cast<UIViewController>(std::make_shared<UINavigationController>(made.back()));
    });

    // The nine escaped bytes are UTF-8 for three Korean characters, three bytes each, and have to
    // reach the screen decoded as the text checked below.
    dispatch("koz://search?q=%EC%98%A4%EC%82%AC%EC%B9%B4");
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // The home tab began with a stale screen above its root, so a size of 1 shows that it was
    // popped.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "home at its root";
    auto presented = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
    ASSERT_TRUE(presented);
    // Exactly one screen may have been built, which also makes the index below valid.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(presented->viewControllers().front(), made[0]);
    EXPECT_EQ(made[0]->seen, "오사카");
    EXPECT_EQ(made[0]->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);

    presented->dismiss(false);
    RunLoop::main().advance(0.5);
    // Sends the host in capitals and without a query. A second screen is built, and its "(none)"
    // shows that nothing is carried over from the earlier link.
    dispatch("koz://SEARCH");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->seen, "(none)");

    // The application's own scene holds the real search screen.
    registerSearchScenes();
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        UIStoryboard(storyboard).instantiateViewController(scene));
    ASSERT_TRUE(navigation);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZMainV2SearchViewController>(navigation->viewControllers().front()));
}

}  // namespace
