/*
 * Runs the application's start-up wiring and checks that the hooks it puts into the features'
 * shared screens structs make the real screens. Most tests take a hook as a feature would, call
 * it, cast the result to the concrete controller and look at what was handed over. The structs are
 * process-wide, so the plain fixture wires them before a test and resets them after it. The
 * past-trips fixture goes further and plays a whole deletion against a test API server, where the
 * order of replies, taps and run-loop turns matters.
 */
#include "traveler/app/KOZAppWiring.h"

#include "traveler/app/routes/WebRoutes.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/base/KOZViewController.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/ScreenWindow.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewModel.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/features/account/KOZSignUpViewController.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileViewController.h"
#include "traveler/features/rewards/KOZInviteFriendViewController.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZRegistScorePopupViewController.h"
#include "traveler/ui/kit/rating/StarRatingView.h"
#include "traveler/features/reviews/KOZReviewDetailViewController.h"
#include "traveler/features/reviews/KOZReviewGYGListViewController.h"
#include "traveler/features/reviews/KOZReviewGYGListViewModel.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Wires the application anew for each test. The temporary home is a member, so it exists before
// SetUp and outlasts TearDown, and the wiring runs entirely within its lifetime.
class AppWiringTest : public ::testing::Test {
protected:
    void SetUp() override { wireApplication(); }
    void TearDown() override { resetFeatureScreensForTesting(); }
    ScopedTempHome home_;
};

// Start-up fills every slot of every feature's screens struct, so no tap
// falls on an empty one; the host switcher is a development build's only.
TEST_F(AppWiringTest, EverySlotOfEveryScreensStructIsFilled) {
    for (const auto& screens : featureScreensEntries()) {
        // Gives the number of slots that are set and the number there are; equality means no hook
        // was left empty.
        const auto [filled, all] = screens.filledSlots();
#ifndef KOZ_DEVELOPER_MENU
        if (screens.name == "KOZBaseScreens") {
            // Adding one, rather than skipping the struct, keeps the check exact: a second empty
            // slot fails it, and so does a host switcher that was filled in by mistake.
            EXPECT_EQ(filled + 1, all) << "all but the host switcher";
            continue;
        }
#endif
        EXPECT_EQ(filled, all) << screens.name;
    }
}

// Only a development build can switch hosts.
TEST_F(AppWiringTest, TheHostSwitcherIsRegisteredInDevelopmentBuildsOnly) {
    const auto& factory = KOZBaseScreens::shared().makeDebugChangeHost;
#ifdef KOZ_DEVELOPER_MENU
    ASSERT_TRUE(factory);
    auto switcher = factory();
    ASSERT_TRUE(switcher);
    EXPECT_EQ(ext::runtimeClassName(*switcher), "KOZDebugChangeHostViewController");
#else
    EXPECT_FALSE(factory);
#endif
}

// The home screen's score pop-up is the real one, set up for the
// reservation, and its score reaches the review writer the home opens next.
TEST_F(AppWiringTest, TheScorePopupHookMakesThePopupWhoseScorePresetsTheReviewWriter) {
    const auto& screens = KOZMainV2Screens::shared();
    ASSERT_TRUE(screens.makeRegistScorePopup);
    ASSERT_TRUE(screens.makeRegistReview);
    auto parent = std::make_shared<UIViewController>();
    auto reservation = makeModel<KOZReviewPopupReservation>(*JSON::parse(R"({"reservation_id": 31})"));
    // Starts empty, so a callback that never runs can be told apart from one that delivers a
    // rating.
    std::optional<KOZRating> saved;
    auto made = screens.makeRegistScorePopup(parent, reservation, [&](const KOZRating& rating) { saved = rating; });

    auto popup = std::dynamic_pointer_cast<KOZRegistScorePopupViewController>(made);
    ASSERT_TRUE(popup);
    // The pop-up refers to its parent weakly, so the local pointer has to stay alive for this lock
    // to succeed.
    EXPECT_EQ(popup->parentVC.lock(), parent);
    EXPECT_EQ(popup->reservationForReview, reservation);
    // Nothing presents the pop-up here, so the view loading and the appearance call that a
    // presentation would bring are made by hand before the stars and the button are used.
    popup->loadViewIfNeeded();
    popup->viewWillAppear(false);
    ASSERT_TRUE(popup->starRatingView());
    // A touch at 80 percent of the width reads as rating4. Taking the position from the current
    // bounds keeps the test independent of the control's size.
    EXPECT_TRUE(popup->starRatingView()->simulateTouch({CGPoint{popup->starRatingView()->bounds().size.width * 0.8, 1}}));
    EXPECT_TRUE(popup->saveButton()->simulateTap());
    // Stops the test if the callback was not called, since the value is dereferenced just below.
    ASSERT_EQ(saved, std::optional<KOZRating>(KOZRating::rating4));

    auto navigation = std::dynamic_pointer_cast<UINavigationController>(screens.makeRegistReview(reservation, *saved));
    // The null check must come before the call on the stack, and the emptiness check before
    // front().
    ASSERT_TRUE(navigation && !navigation->viewControllers().empty());
    auto writer = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->viewModel->reservationID, 31);
    // Compares pointers: the writer holds the very reservation that was passed in, next to the id
    // 31 read from it.
    EXPECT_EQ(writer->viewModel->reservationForReview, reservation);
    EXPECT_EQ(writer->viewModel->rating, KOZRating::rating4);
}

// The offer detail's more-reviews hook makes the review menu holding the
// detail it is given.
TEST_F(AppWiringTest, TheReviewMenuHookHandsTheDetailToTheMenu) {
    const auto& make = KOZOfferDetailScreens::shared().makeReviewMenu;
    ASSERT_TRUE(make);
    auto detail = makeModel<KOZOfferDetail>(*JSON::parse(R"({"offer": {"id": 101}})"));
    auto menu = std::dynamic_pointer_cast<KOZReviewMenuViewController>(make(detail));
    ASSERT_TRUE(menu);
    // Pointer comparison again: the menu shares the caller's detail rather than building an equal
    // one.
    EXPECT_EQ(menu->offerDetail(), detail);
    EXPECT_FALSE(menu->isViewLoaded()) << "the opener pushes it before its view loads";
}

// The review menu's write button finds the writer by its scene name in
// "Reservation": a navigation stack whose first screen is a new writer.
TEST_F(AppWiringTest, TheReviewWriterSceneIsAWriterInItsOwnStack) {
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(
        UIStoryboard("Reservation").instantiateViewController("KOZRegistReviewNavigationController"));
    ASSERT_TRUE(navigation && navigation->viewControllers().size() == 1);
    auto writer = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->viewModel->reservationID, -1) << "no reservation until the opener sets one";
}

// Each flights page the home opens (its verticals, a recent search and the
// developer menu's three account pages) is a flights route on that page.
TEST_F(AppWiringTest, TheHomesFlightsTapsOpenTheirPages) {
    using Kind = KOZMainV2Screens::FlightPage::Kind;
    // A reference to the wired slot, so an empty hook is caught by the assertion before any call.
    const auto& route = KOZMainV2Screens::shared().flightsRoute;
    ASSERT_TRUE(route);
    const std::pair<KOZMainV2Screens::FlightPage, FlightWebViewPage> cases[] = {
        {{Kind::main, {}}, FlightWebViewPage::main{}},
        {{Kind::custom, "https://f.example/s?a=1"}, FlightWebViewPage::custom{"https://f.example/s?a=1"}},
        {{Kind::myPage, {}}, FlightWebViewPage::myPage{}},
        {{Kind::list, {}}, FlightWebViewPage::list{}},
        {{Kind::completeReservation, {}}, FlightWebViewPage::completeReservation{}},
    };
    for (const auto& [tap, expected] : cases) {
        auto link = route(tap);
        // The cast yields null for any other kind of route. It gives a plain pointer into the
        // object that link owns, so link must live as long as flights is used.
        auto flights = dynamic_cast<const KOZNavigatorFlights*>(link.get());
        ASSERT_TRUE(flights) << expected.title();
        EXPECT_EQ(flights->page, expected) << expected.title();
        // The deep link is the same for all five taps, so the page field is what tells them apart.
        EXPECT_EQ(flights->deeplink(), "koz://flights");
    }
}

// A booking page's sign-up link opens the e-mail sign-up, which tells the
// page when its sign-up has completed.
TEST_F(AppWiringTest, TheWebViewsSignUpHookMakesTheEmailSignUpWithItsHandler) {
    const auto& make = KOZWebViewScreens::shared().makeEmailSignUp;
    ASSERT_TRUE(make);
    int finished = 0;
    auto signUp = std::dynamic_pointer_cast<KOZSignUpViewController>(make([&] { ++finished; }));
    ASSERT_TRUE(signUp);
    EXPECT_EQ(signUp->viewModel->type, SignUpType::email);
    ASSERT_TRUE(signUp->viewModel->didFinishSignUpHandler);
    // Calls the stored handler directly instead of carrying out a sign-up; a count of exactly one
    // shows that it is the closure given to the hook.
    signUp->viewModel->didFinishSignUpHandler();
    EXPECT_EQ(finished, 1);
}

// The kit's page container with two pages, the data source owning them.
class TwoPages : public SorvikViewControllerDataSource {
public:
    int numberOfViewControllers(SorvikViewController&) override { return 2; }
    // The index is not checked, so it must be 0 or 1, in line with the count reported above.
    std::shared_ptr<UIViewController> viewController(SorvikViewController&, int index) override {
        return pages[static_cast<std::size_t>(index)];
    }
    // Names no starting page and leaves the choice to the container, which the lookup test expects
    // to open on page 0.
    std::optional<SorvikPage> defaultPage(SorvikViewController&) override { return std::nullopt; }
    // Public so that a test can compare the page found on screen with the one supplied.
    std::vector<std::shared_ptr<UIViewController>> pages{std::make_shared<UIViewController>(),
                                                         std::make_shared<UIViewController>()};
};

// The review menu's partner tab is the partner review page of the answer's
// partner reviews, holding the menu weakly.
TEST_F(AppWiringTest, TheReviewMenusPartnerHookMakesThePartnerPage) {
    const auto& make = KOZReviewsScreens::shared().makePartnerPage;
    ASSERT_TRUE(make);
    auto menu = std::make_shared<KOZReviewMenuViewController>();
    // Builds concrete reviews but lists them under their protocol type, the form the hook accepts.
    auto reviews = makeModelList<KOZIstanbulReview, KOZIstanbulReviewProtocol>(
        *JSON::parse(R"([{"title": "Great"}, {"title": "Fine"}])"));
    auto page = std::dynamic_pointer_cast<KOZReviewGYGListViewController>(make(menu, reviews));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel->istanbulReviews, reviews);
    EXPECT_EQ(page->tabContainerVC.lock(), menu);
    EXPECT_EQ(page->delegate.lock(), menu);
    std::weak_ptr<KOZReviewMenuViewController> weak = menu;
    // Drops the last strong pointer held here while the page is still alive. If the page or its
    // view model owned the menu, the weak pointer would not expire. The lock() comparisons
    // therefore have to come first.
    menu.reset();
    EXPECT_TRUE(weak.expired());
}

// The past trips open the real own-review screen for the trip, whose rows
// the application's nibs draw.
TEST_F(AppWiringTest, ThePastTripsReviewHookMakesTheOwnReviewScreenOfTheTrip) {
    const auto& make = KOZTripsScreens::shared().makeReviewDetail;
    ASSERT_TRUE(make);
    // The review (501) contains a reply (502), so the screen has an answer to show as well as the
    // review itself.
    auto trip = makeModel<KOZReservation>(
        *JSON::parse(R"({"id": 9001, "review": {"id": 501, "reply": {"id": 502, "message": "감사합니다"}}})"));
    auto screen = std::dynamic_pointer_cast<KOZReviewDetailViewController>(make(trip));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->viewModel->reservation(), trip);
    ASSERT_TRUE(screen->viewModel->review);
    EXPECT_EQ(screen->viewModel->review->ID(), 501);
    screen->loadViewIfNeeded();
    std::vector<std::size_t> rows;
    for (const auto& section : screen->viewModel->tableViewDataSource->sections()) rows.push_back(section->items.size());
    // Three sections with one row each.
    EXPECT_EQ(rows, (std::vector<std::size_t>{1, 1, 1}));
    auto table = screen->tableView.lock();
    // The row comes first in IndexPath and the section second, so this asks for row 0 of sections
    // 0, 1 and 2. A row whose cell cannot be made comes back null and fails with its section
    // number.
    for (int section = 0; section < 3; ++section)
        EXPECT_TRUE(screen->viewModel->tableViewDataSource->cellForRowAt(*table, IndexPath(0, section))) << section;
}

// The top-screen lookup that alerts and route presentations use reaches the
// page on screen inside the tab paging kit's container.
TEST_F(AppWiringTest, TheTopScreenLookupLooksIntoThePageContainer) {
    ScopedManualClock clock;
    // Clears application state left by earlier tests, so that the lookup starts from the window
    // created below.
    UIApplication::shared().resetForTesting();
    ScreenWindow window;
    window.show(nullptr);
    auto pager = std::make_shared<SorvikViewController>();
    auto pages = std::make_shared<TwoPages>();
    window->setRootViewController(std::make_shared<UINavigationController>(pager));
    // The lookup passes through the navigation controller to the container and, finding no page in
    // it, returns the container itself.
    EXPECT_EQ(Util::topViewControllerB(), pager) << "no pages yet";

    // The data source is set before the view loads, and the short advance lets work queued by the
    // loading run before the current page is read.
    pager->setDataSource(pages);
    pager->loadViewIfNeeded();
    RunLoop::main().advance(0.1);
    ASSERT_TRUE(pager->currentViewController());
    EXPECT_EQ(Util::topViewControllerB(), pages->pages[0]);
    UIApplication::shared().resetForTesting();
}

// The past trips, the traveller's own review they open and its deletion,
// against the test API: the trips are told, and so reload, only once the
// server has removed the review.
class PastTripsOwnReviewTest : public RequestTest {
protected:
    // The application and toast state are reset before wireApplication, so nothing the wiring has
    // just installed is cleared again. The window is shown last, over an application already
    // wired.
    void SetUp() override {
        RequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        ToastCenter::default_().cancelAll();
        wireApplication();
        window.show(nullptr);
    }
    // Runs roughly backwards: the screens are released, the window closes and outstanding requests
    // settle before the application state is reset. The base fixture, set up first, is torn down
    // last.
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        trips.reset();
        navigation.reset();
        window.close();
        settleRequestsForTesting();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        RequestTest::TearDown();
    }
    std::size_t tripLoads() const {
        std::size_t loads = 0;
        // Counts lines that match the method and path exactly, so the DELETE requests in the same
        // log do not add to it.
        for (const auto& line : requestLines()) loads += line == "GET /v2/traveler/reservations/finish" ? 1 : 0;
        return loads;
    }
    // Taps the own review's delete and confirms; waits for the DELETE's answer.
    void deleteReview(const std::shared_ptr<KOZReviewDetailViewController>& review) {
        // Row 0 of section 1 is the cell that carries the delete button.
        auto row = std::dynamic_pointer_cast<KOZReviewDetailReplyTableViewCell>(
            review->tableView.lock()->cellForRow(IndexPath(0, 1)));
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(row);
        // Taken before the tap, so the wait below asks for one request more than were already
        // logged, however many that is.
        const auto before = apiServer().requests().size();
        row->deleteButton.lock()->sendActions(UIControlEvents::touchUpInside);
        auto alert = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
        ASSERT_TRUE(alert);
        // The button is found by its title, so the text must match the alert's exactly. Nothing is
        // sent to the server until this confirmation.
        ASSERT_TRUE(alert->tapAction("확인"));
        ASSERT_TRUE(waitForRequests(before + 1));
        // Lets the answer be handled as well, so the caller can check its effects straight away.
        settleRequestsForTesting();
    }

    ScreenWindow window;
    std::shared_ptr<KOZNavigationController> navigation;
    // Held by the fixture rather than the test body, so TearDown decides when the screens go, even
    // after a failed assertion.
    std::shared_ptr<KOZTravelerFinishedTripViewController> trips;
};

// One trip with one review goes through two deletions, first refused with 500 and then accepted
// with 200. The number of trip loads goes 1, 1, 2, so the reload follows the server's success and
// not the tap.
TEST_F(PastTripsOwnReviewTest, ADeletedReviewLeavesForThePastTripsWhichReloadOnlyAfterTheServerRemovedIt) {
    // The reply is in place before the screen exists, so the first load already finds it.
    apiServer().setReply("GET /v2/traveler/reservations/finish",
                         ApiTestServer::envelope(200, "", R"({"unreviewed_reservations": [], "reviewed_reservations":
                             [{"id": 9001, "offer_id": 88, "begin_at": "2026-08-15", "offer": {"id": 88, "title": "T"},
                               "review": {"id": 501, "score": 4}}]})"));
    trips = std::make_shared<KOZTravelerFinishedTripViewController>();
    navigation = std::make_shared<KOZNavigationController>(trips);
    window->setRootViewController(navigation);
    ASSERT_TRUE(runMainUntil([&] { return trips->isLoaded; }));
    settleRequestsForTesting();
    // Guards the front() calls that follow; the reply lists one reviewed trip and no unreviewed
    // ones.
    ASSERT_EQ(trips->viewModel->reviewedReservations.size(), 1u);

    trips->goToReviewDetail(trips->viewModel->reviewedReservations.front());
    auto review = std::dynamic_pointer_cast<KOZReviewDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->hidesBottomBarWhenPushed);
    // Runs the work queued by the push before the helper looks for a cell in the review's table.
    RunLoop::main().drain();

    apiServer().setReply("DELETE /v2/traveler/reservations/9001/review",
                         ApiTestServer::envelope(500, "잠시 후 다시 시도해주세요."));
    deleteReview(review);
    EXPECT_EQ(tripLoads(), 1u) << "a review still there is not announced";
    EXPECT_EQ(navigation->topViewController(), review);
    auto failure = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    ASSERT_TRUE(failure);
    // The failure alert has to be closed first: the next deletion takes whatever the navigation
    // controller presents as its confirmation.
    ASSERT_TRUE(failure->tapAction("확인"));
    RunLoop::main().drain();

    // Set under the same method and path as the refusal, so the second attempt is answered with
    // success.
    apiServer().setReply("DELETE /v2/traveler/reservations/9001/review", ApiTestServer::envelope(200, "", "{}"));
    deleteReview(review);
    EXPECT_EQ(navigation->topViewController(), trips) << "the review screen leaves";
    EXPECT_EQ(tripLoads(), 2u) << "the past trips reload once the review is gone";
}

// The fifth tab is the profile screen, which opens the invitation screen
// through the hook the application fills.
TEST_F(AppWiringTest, TheProfileTabIsTheProfileScreenAndOpensTheInvitation) {
    // Calls the factory the tab bar uses for its profile tab, so the check covers the wiring
    // without building a tab bar.
    auto tab = std::dynamic_pointer_cast<UINavigationController>(KOZTabBarController::screens().profile());
    ASSERT_TRUE(tab);
    ASSERT_FALSE(tab->viewControllers().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileViewController>(tab->viewControllers().front()));
    // The same screen must also be reachable by its scene name, not just through the tab's
    // factory.
    EXPECT_TRUE(UIStoryboard::hasScene("Profile", "KOZProfileViewController"));
    const auto& invite = KOZProfileScreens::shared().makeInviteFriend;
    ASSERT_TRUE(invite);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZInviteFriendViewController>(invite()));
}

}  // namespace
