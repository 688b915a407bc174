/*
 * Runs the home screen inside a test window and checks what it does in response to notifications,
 * taps, location changes and the passing of time. A test sets its preconditions, calls show() with
 * a feed, acts on the screen, and reads the outcome from recorded routes, requests received by the
 * test server, collected analytics or the screen's own state. Routes, the start-up feed, screen
 * factories and cell registrations are global, so the fixture resets them between tests and also
 * checks that the old screen is destroyed. Requests are answered asynchronously, so counts are
 * read after waiting for a condition or letting things settle. Tests about timing replace the
 * clock and move it by hand.
 */
#include "traveler/features/home/KOZMainV2ViewController.h"
#include "traveler/request/core/KOZNetworkError.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/location/CLLocationManager.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/ScreenTest.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/banner/KOZFloatingBannerView.h"

#include "tests/support/BarClearance.h"
#include "tests/support/FrameReading.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/request/core/KOZSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using State = KOZMainV2ViewController::BehaviorState;

// Enough to let the screen build its sections while giving it no banner, pop-up or review reminder
// to act on.
const std::string kEmptyFeed = R"({"banners": []})";
// One pop-up banner whose id 7 and link to offer 55 reappear in the expected analytics and route
// of the banner tap.
const std::string kPopupFeed =
    R"({"popup_banners": [{"id": 7, "link_for_ios": "koz://offers/55", "photos": [{"urls": {"ios_medium": "https://img.example.com/p.jpg"}}]}]})";

// What the navigator was asked to show; outlives every fixture, since the
// navigator keeps the recording factories.
std::vector<std::string>& recordedHomeRoutes() {
    static std::vector<std::string> routes;
    return routes;
}

template <class T>
std::shared_ptr<T> model(const std::string& json) {
    // As the parse result is dereferenced unchecked, the JSON has to be valid.
    return makeModel<T>(*JSON::parse(json));
}

// The home screen in a navigation controller in a key window, fed by the
// start-up feed (no request for its first build), with the routes it opens
// recorded instead of built.
class HomeScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CLLocationDevice::resetForTesting();
        Tallyra::resetForTesting();
        // Registrations are global, so they are emptied before the home's own cells are added; the
        // same is done again in TearDown.
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        registerHomeRowNibs();
        // The screen takes its first feed from this global, so one left by an earlier test must
        // not be there before show() sets its own.
        startupMainV2Protocol() = nullptr;
        // Off by default; the splash tests switch it on themselves before they call show().
        setShouldShowSplashImage(false);
        for (const char* pattern : {"koz://cities/<keyName>", "koz://countries/<keyName>", "koz://offers/<int:id>",
                                    "koz://offers", "koz://experiences", "koz://accommodations/<type>",
                                    "koz://hotdeals", "koz://signin", "koz://flights", "koz://web"}) {
            navigator().register_(pattern, [](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                recordedHomeRoutes().push_back(url.urlStringValue());
                return std::make_shared<UIViewController>();
            });
            navigator().handle(pattern, [](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                recordedHomeRoutes().push_back("open " + url.urlStringValue());
                return true;
            });
        }
        // Search answers with a navigation controller instead of a plain one, which is how a test
        // can recognise it among presented controllers.
        navigator().register_("koz://search", [](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            recordedHomeRoutes().push_back(url.urlStringValue());
            return std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
        });
        // This route has a handler but no controller, so it can only be recorded with the "open "
        // prefix.
        navigator().handle("koz://externalweb", [](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            recordedHomeRoutes().push_back("open " + url.urlStringValue());
            return true;
        });
        // The list is shared by all tests in the process, so it starts empty here.
        routes.clear();
    }
    void TearDown() override {
        // The stand-ins a test installed capture its locals, which are gone
        // by now: an answer that lands while draining must not reach them.
        resetFeatureScreensForTesting();
        // Taken before the strong references go, so that the wait below can tell when the screen
        // is really destroyed.
        std::weak_ptr<KOZMainV2ViewController> gone = home;
        home.reset();
        navigation.reset();
        ScreenTest::TearDown();
        // A screen still alive would answer the next test's notifications
        // (taking its start-up feed): its own delayed work lets it go.
        EXPECT_TRUE(runMainUntil([&] { return gone.expired(); })) << "the home screen outlived its test";
        startupMainV2Protocol() = nullptr;
        CLLocationDevice::resetForTesting();
        UINib::unregisterAll();
    }

    // Shows the screen; with a token stored it builds `feed` at once.
    void show(const std::string& feed = kEmptyFeed, bool token = true, bool inTabs = false) {
        // The token is written or removed explicitly, because a test may call show() more than
        // once and the earlier choice would still be stored.
        if (token) {
            KOZUserDefault::setValue(KOZKeys::token, Variant("token"));
        } else {
            KOZUserDefault::removeValue(KOZKeys::token);
        }
        // Must be in place before the screen loads, since its first build takes the feed from here
        // instead of sending a request.
        startupMainV2Protocol() = model<KOZMainV2>(feed);
        // A second call in the same test replaces the fixture's references to the previous screen
        // and navigation controller.
        home = std::make_shared<KOZMainV2ViewController>();
        if (inTabs) {
            navigation = std::make_shared<KOZNavigationController>(home);
            window.showInTabs({navigation});
        } else {
            navigation = window.showInNavigation<KOZNavigationController>(home);
        }
        // Runs the work that showing the screen queued, so a test can look at the state straight
        // after show().
        RunLoop::main().drain();
    }
    // Calls the appearance callbacks directly, without a disappearance in between. That is enough
    // to trigger the work the screen does on each appearance, such as the pending refetch.
    void reappear() {
        home->viewWillAppear(false);
        home->viewDidAppear(false);
    }
    // Matches the end of the path, so "/main/content" also counts "/v2/main/content". The
    // comparison's true or false is added as 1 or 0.
    int requestsTo(const std::string& path) {
        int count = 0;
        for (const auto& request : apiServer().requests()) count += request.path.ends_with(path);
        return count;
    }
    // The requests to `path` once `count` have arrived (or after five
    // seconds): a loaded machine may take longer than a fixed drain.
    // The feed's answer is awaited too, since the model sends nothing more
    // while a feed request is under way.
    int awaitRequests(const std::string& path, int count) {
        // If the requests never come, the wait runs out and the lower count is returned, so the
        // caller's comparison fails instead of the test hanging. A surplus request that has
        // arrived by then is counted too.
        runMainUntil([&] { return requestsTo(path) >= count; }, 5);
        runMainUntil(
            [&] { return !home || home->viewModel->state() != KOZMainV2ViewModel::RequestState::isLoading; }, 5);
        return requestsTo(path);
    }
    // Gives null both when nothing is presented and when the presented controller is not an alert,
    // so ASSERT_TRUE(alert()) covers both.
    std::shared_ptr<UIAlertController> alert() {
        return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    }
    // Looks at direct subviews of the home's view only; a banner nested deeper would not be found.
    std::vector<std::shared_ptr<KOZFloatingBannerView>> bottomBanners() {
        std::vector<std::shared_ptr<KOZFloatingBannerView>> found;
        for (const auto& view : home->view()->subviews())
            if (auto banner = std::dynamic_pointer_cast<KOZFloatingBannerView>(view)) found.push_back(banner);
        return found;
    }
    // Analytics of the in-house collector as "name channel/group".
    static std::vector<std::string> qx() {
        // Properties are written in the fixed order of the key list, not in the order of the
        // event, which keeps the text comparable. A city tap reads "click_city
        // channel=main_recommend country=japan city=osaka". A property that is missing or not text
        // is left out.
        std::vector<std::string> out;
        for (const auto& event : Tallyra::sentEvents()) {
            std::string line = event.name;
            if (event.properties) {
                for (const char* key : {"channel", "group", "country", "city"}) {
                    auto found = event.properties->find(key);
                    if (found != event.properties->end() && found->second.text())
                        line += std::string(" ") + key + "=" + *found->second.text();
                }
            }
            // The line begins with the event's name, so this drops events by name prefix and
            // leaves the clicks the tests compare.
            if (line.starts_with("app_") || line.starts_with("view_")) continue;
            out.push_back(line);
        }
        return out;
    }
    static std::vector<std::string> firebase() {
        std::vector<std::string> out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            // The second-generation events; the first generation reaches Firebase too.
            if (!event.parameters.contains("firebase_screen")) continue;
            // As with qx(), the key list fixes the order. The described values keep their type
            // visible: text is quoted and numbers are bare, as in banner_name="layer" banner_id=7.
            std::string line = event.name;
            for (const char* key : {"banner_name", "banner_id", "navigation_type", "navigation_name"}) {
                auto found = event.parameters.find(key);
                if (found != event.parameters.end()) line += std::string(" ") + key + "=" + found->second.describe();
            }
            out.push_back(line);
        }
        return out;
    }

    // Both pointers are strong and the screen also sits in the window, so a test about the
    // screen's lifetime has to let go of all of these.
    std::shared_ptr<KOZMainV2ViewController> home;
    std::shared_ptr<KOZNavigationController> navigation;
    // A reference to the shared list, so a test sees what the route closures add and may clear it
    // between steps.
    std::vector<std::string>& routes = recordedHomeRoutes();
};

// ---- location states ---------------------------------------------------------

TEST_F(HomeScreenTest, LoadingWithATokenRequestsTheFeedAndWaitsForAPositionOnlyWithPermission) {
    // Permission is granted before the screen loads, yet no position is known, so the screen stays
    // in the waiting state that the first check reads.
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    show();
    EXPECT_EQ(home->currentBehaviorState().description(), "waitingGetLocation(loadingMain)");
    // The feed has no content, but all ten sections are still created; most of them simply have no
    // rows to show.
    EXPECT_EQ(home->viewModel->dataSource()->sections().size(), 10u) << "the start-up feed was built";

    // The position becomes available only once the screen is waiting. The new state's description
    // carries the state it came from, and that earlier state, loadingMain, is why no list is
    // opened.
    CLLocationDevice::setPosition(CLLocationCoordinate2D{37.5, 127.0});
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    RunLoop::main().drain();
    EXPECT_EQ(home->currentBehaviorState().description(), "getLocation(lastState: waitingGetLocation(loadingMain))");
    EXPECT_TRUE(routes.empty()) << "a position found while loading opens nothing";
}

TEST_F(HomeScreenTest, WithoutPermissionNoPositionArrivesAndWithoutTokenNothingIsRequested) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::denied);
    // A position exists this time, so the refused permission is the one thing that can keep the
    // state at waiting after the app becomes active.
    CLLocationDevice::setPosition(CLLocationCoordinate2D{37.5, 127.0});
    show();
    EXPECT_FALSE(home->viewModel->isAgreeGetAuthorizationLocation);
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    RunLoop::main().drain();
    EXPECT_EQ(home->currentBehaviorState().description(), "waitingGetLocation(loadingMain)");

    // A feed is supplied here as well; without a token it is not built, which is why there are no
    // sections at all instead of ten empty ones.
    show(kEmptyFeed, /*token=*/false);
    EXPECT_EQ(home->currentBehaviorState().kind(), State::Kind::none);
    EXPECT_EQ(home->viewModel->dataSource()->sections().size(), 0u);
}

TEST_F(HomeScreenTest, ShowAllNearbyWithPermissionPushesTheNearbyListForTheFirstPositionOnly) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    show();
    // Capturing starts after show(), so the lines checked below are those written from the tap
    // onwards.
    ScopedKOZLogCapture log;
    home->showAllNearbyOffers();
    EXPECT_EQ(home->currentBehaviorState().description(), "waitingGetLocation(whenPushNearbyOfferList)");
    // The first delivery holds two positions and a second delivery follows. One route with the
    // first pair, 37.5 and 127.25, shows that later positions neither replace it nor push the list
    // again.
    CLLocationDevice::deliverToUpdatingManagers(
        {std::make_shared<CLLocation>(37.5, 127.25), std::make_shared<CLLocation>(1, 2)});
    CLLocationDevice::deliverToUpdatingManagers({std::make_shared<CLLocation>(3, 4)});
    RunLoop::main().drain();
    EXPECT_EQ(routes, std::vector<std::string>{"koz://offers?lat=37.5&lng=127.25"});
    EXPECT_FALSE(home->locationManager()->isUpdatingLocation());
    // The two checks in the loop differ in reach: the coordinate must be absent from every
    // captured line, while the state has to appear in at least one, which is what |= collects.
    bool stateLogged = false;
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("127.25"), std::string::npos) << "the position stays out of the log: " << line;
        stateLogged |= line.find("state: getLocation(lastState: waitingGetLocation(whenPushNearbyOfferList))") !=
                       std::string::npos;
    }
    EXPECT_TRUE(stateLogged);
}

TEST_F(HomeScreenTest, FirstGrantOpensNothingUntilTheNextTap) {
    // No authorisation has been decided at this point, so the tap below leads to the platform's
    // prompt; the answer to it is prepared two lines further down.
    show();
    CLLocationDevice::setPosition(CLLocationCoordinate2D{10.5, 20.25});
    CLLocationDevice::setPromptAnswer(CLAuthorizationStatus::authorizedWhenInUse);
    home->showAllNearbyOffers();
    EXPECT_EQ(CLLocationDevice::promptCountForTesting(), 1);
    EXPECT_FALSE(alert()) << "the platform's prompt, not ours";
    RunLoop::main().drain();
    // The grant is noted, but the tap that raised the prompt is not carried on: a position was
    // available and still no route is recorded.
    EXPECT_TRUE(home->viewModel->isAgreeGetAuthorizationLocation);
    EXPECT_TRUE(routes.empty());

    // The same tap now finds the permission already granted and opens the list at the prepared
    // position.
    home->showAllNearbyOffers();
    RunLoop::main().drain();
    EXPECT_EQ(routes, std::vector<std::string>{"koz://offers?lat=10.5&lng=20.25"});
}

TEST_F(HomeScreenTest, DeniedPermissionAsksForTheSettingsAndComingBackFillsTheNearbySection) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::denied);
    show();
    home->showAllNearbyOffers();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.");
    // Choosing the change button does two things: it opens the system settings and leaves the
    // screen in willRequestNearby, the state in which it waits for the user to come back.
    ASSERT_TRUE(alert()->tapAction("변경"));
    EXPECT_EQ(home->currentBehaviorState().kind(), State::Kind::willRequestNearby);
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::shared().openedURLs()[0].absoluteString(), "app-settings:");

    // Plays the visit to the settings: the permission changes while the app is away, and the
    // become-active notification marks the return. The pending state then leads to one request for
    // nearby offers, not to a pushed list.
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    CLLocationDevice::setPosition(CLLocationCoordinate2D{35.1, 129.0});
    NotificationCenter::defaultCenter().post(UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(awaitRequests("/offers/nearby", 1), 1);
    EXPECT_TRUE(routes.empty()) << "the list itself does not open";
}

TEST_F(HomeScreenTest, AuthorisationCallbackCountsEitherGrantAndSearchCancelsAPendingPush) {
    show();
    // Grants and refusals alternate, so from the second case on the flag has to change each time.
    // A callback that did not run would leave the previous value and fail the check.
    const std::pair<CLAuthorizationStatus, bool> cases[] = {{CLAuthorizationStatus::authorizedAlways, true},
                                                            {CLAuthorizationStatus::denied, false},
                                                            {CLAuthorizationStatus::authorizedWhenInUse, true},
                                                            {CLAuthorizationStatus::restricted, false}};
    for (const auto& [status, agreed] : cases) {
        CLLocationDevice::setAuthorizationStatus(status);
        RunLoop::main().drain();
        EXPECT_EQ(home->viewModel->isAgreeGetAuthorizationLocation, agreed) << static_cast<int>(status);
    }

    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    home->showAllNearbyOffers();
    // Search is tapped while the nearby list is still waiting for a position. The position set
    // next would complete that push if the wait had not been given up.
    home->searchButtonAction();
    CLLocationDevice::setPosition(CLLocationCoordinate2D{1, 1});
    RunLoop::main().drain();
    EXPECT_EQ(routes, std::vector<std::string>{"koz://search"}) << "the nearby push was dropped";
    // Search is presented over the navigation controller, not pushed onto its stack.
    EXPECT_EQ(navigation->presentedViewController() != nullptr, true);
}

// ---- notifications -------------------------------------------------------------

TEST_F(HomeScreenTest, LoginLogoutAndRegistrationEachRefetchTheFeed) {
    show();
    namespace N = ext::NotificationName;
    // Starts at zero because the first build used the start-up feed. From here the number only
    // grows, as the server's list of requests is not cleared during the test.
    int expected = 0;
    for (auto name : {N::successLogin, N::successLogout}) {
        SCOPED_TRACE(std::string(name));
        NotificationCenter::defaultCenter().post(name);
        ++expected;
        EXPECT_EQ(awaitRequests("/main/content", expected), expected);
    }
    // The account's record read again (a registration, a launch's answer):
    // the same session's asks nothing, its feed and prompt already its own;
    // one read after a session started since (a kept login) asks as a
    // log-in does.
    const std::vector<std::pair<std::string_view, const char*>> reads = {{N::successPostAuth, "reviewer"},
                                                                           {N::successGetAuth, "traveller"}};
    for (const auto& [name, member] : reads) {
        SCOPED_TRACE(std::string(name));
        // Lets the previous round finish, so that a late request cannot be mistaken for one caused
        // by the next notification.
        settle();
        NotificationCenter::defaultCenter().post(name);
        settle();
        EXPECT_EQ(requestsTo("/main/content"), expected) << "the same session's record read again";
        // Each round names a member different from the one before, so this counts as a new session
        // and the same notification now costs one request.
        KOZSession::setMember(std::string(member));
        NotificationCenter::defaultCenter().post(name);
        ++expected;
        EXPECT_EQ(awaitRequests("/main/content", expected), expected);
    }
    settle();
    // Clears the member left by the loop before the visited case is tried, so the refetch below is
    // not tied to that session.
    KOZSession::setMember(std::nullopt);
    NotificationCenter::defaultCenter().post(N::homeRefreshForVisited);
    settle();
    EXPECT_EQ(requestsTo("/main/content"), expected) << "only the next appearance refetches";
    reappear();
    ++expected;
    EXPECT_EQ(awaitRequests("/main/content", expected), expected);
    // A second appearance with no new notification must not ask again; settling first gives a
    // stray request time to arrive.
    reappear();
    settle();
    EXPECT_EQ(requestsTo("/main/content"), expected) << "the flag clears once its refetch is sent";
}

// The marketplace answering the home's feed by the token that asks: the
// reviewer's feed, which holds a trip to score, is held until release().
class FeedsByAccount {
public:
    // The two feeds carry different reservation ids, 3101 here and 4200 for the traveller, so a
    // prompt's id tells whose feed caused it.
    static constexpr const char* kReviewerFeed =
        R"({"reservations_for_review_reminder": [{"reservation_id": 3101, "begin_at": "2026-12-15",)"
        R"( "guide": {"name": "김가이드"}}]})";
    static constexpr const char* kTravellerFeed = R"({"reservations_for_review_reminder": [{"reservation_id": 4200}]})";

    FeedsByAccount() {
        // The responder captures the shared state by value and not the object itself, so it stays
        // valid if the server still calls it after this object is gone.
        apiServer().setResponder([state = state_](const ApiTestServer::Request& request)
                                     -> std::optional<ApiTestServer::Reply> {
            // Requests for other paths get no reply from this responder.
            if (!request.path.ends_with("/main/content")) return std::nullopt;
            const std::string token = request.header("koz-api-auth-token").value_or("");
            if (token == "traveller-token") return ApiTestServer::envelope(200, "", kTravellerFeed);
            if (token != "reviewer-token") return ApiTestServer::envelope(200, "", kEmptyFeed);
            // The request is counted before the wait starts, which lets a test learn that it has
            // arrived. The wait gives up the lock, so held() and release() can take it meanwhile,
            // and it ends after ten seconds even if nobody releases it.
            std::unique_lock lock(state->mutex);
            ++state->held;
            state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->released; });
            return ApiTestServer::envelope(200, "", kReviewerFeed);
        });
    }
    // Lets a held request go even when a failed assertion leaves the test early.
    ~FeedsByAccount() { release(); }
    void release() {
        std::lock_guard lock(state_->mutex);
        // The flag stays set, so reviewer requests that come after the release are answered
        // without waiting.
        state_->released = true;
        state_->changed.notify_all();
    }
    int held() const {
        std::lock_guard lock(state_->mutex);
        return state_->held;
    }

private:
    // Guarded by the mutex because the server's responder and the test both use it. The held count
    // only goes up: it says how many reviewer requests have arrived, not how many are still
    // waiting.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int held = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The reviewer signs in and the feed is asked; the reviewer signs out and
// the traveller signs in before it answers. Each account is asked its own
// feed, and the traveller is prompted for the traveller's trip alone: the
// reviewer's feed, answered last, is neither shown nor prompted.
TEST_F(HomeScreenTest, AFeedAnsweredAfterTheAccountChangedIsTheAskingAccountsAlone) {
    // Ids in the order of the prompts, with 0 standing for a prompt made without a reservation.
    // The factory below captures this list by reference, and TearDown removes the factory before
    // it drains the loop.
    std::vector<std::int64_t> prompted;
    KOZMainV2Screens::shared().makeRegistScorePopup = [&](const auto&, auto reservation, auto) {
        prompted.push_back(reservation ? reservation->ID() : 0);
        return std::make_shared<UIViewController>();
    };
    show();
    FeedsByAccount feeds;
    namespace N = ext::NotificationName;
    // Each sign-in as the account service makes it: the token, then the member.
    netManager().set(std::string("reviewer-token"));
    KOZSession::setMember("reviewer");
    NotificationCenter::defaultCenter().post(N::successLogin);
    // The switch of accounts may begin only when the reviewer's request has reached the server;
    // otherwise it might go out late or not at all, and nothing would be left to answer last.
    ASSERT_TRUE(runMainUntil([&] { return feeds.held() == 1; }));
    // Signing out removes the token first, so the feed asked by the logout notification travels
    // without one. That is the "-" in the list of askers.
    netManager().set(std::nullopt);
    NotificationCenter::defaultCenter().post(N::successLogout);
    netManager().set(std::string("traveller-token"));
    KOZSession::setMember("traveller");
    NotificationCenter::defaultCenter().post(N::successLogin);
    // The traveller's feed is answered while the reviewer's is still held, which fixes the order
    // in which the two answers arrive.
    ASSERT_TRUE(runMainUntil([&] { return !prompted.empty(); }));

    // Now the outdated answer lands. Settling gives it the chance to prompt for 3101 or to send
    // another request, and the checks below exclude both.
    feeds.release();
    settle();
    EXPECT_EQ(prompted, (std::vector<std::int64_t>{4200}));
    std::vector<std::string> askedBy;
    for (const auto& request : apiServer().requests())
        if (request.path.ends_with("/main/content")) askedBy.push_back(request.header("koz-api-auth-token").value_or("-"));
    // The two asked after the switch may reach the server in either order.
    std::sort(askedBy.begin(), askedBy.end());
    // Exactly three requests are allowed. In sorted order "-" comes before the letters, so the
    // signed-out request stands first whatever the order of arrival.
    EXPECT_EQ(askedBy, (std::vector<std::string>{"-", "reviewer-token", "traveller-token"}))
        << "each account asks its own feed, and the dropped answer asks nothing more";
    EXPECT_EQ(home->viewModel->state(), KOZMainV2ViewModel::RequestState::loaded);
    EXPECT_FALSE(home->viewModel->loadFailure().has_value()) << "nothing failed for the traveller";
    EXPECT_FALSE(home->loadFailureView->isShowing());
}

// The launch's registration failed while the home had nothing to show: a
// phone that reached nothing, or lost the answer, is told its network
// failed; only the server's own failure reads as the server's.
TEST_F(HomeScreenTest, AFailedRegistrationSaysTheNetworkOnlyWhenTheNetworkFailedIt) {
    using Internal = KOZNetworkError::Internal;
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {Internal::notReachable, "네트워크가 원활하지 않습니다."},
        {Internal::timeout, "네트워크가 원활하지 않습니다."},
        {Internal::unconfirmed, "네트워크가 원활하지 않습니다."},
        {500, "서버요청에 실패하였습니다."},
    };
    // With no token the start-up feed is not built, so the failure view has an empty home to stand
    // on.
    show(kEmptyFeed, /*token=*/false);
    for (const auto& [status, words] : cases) {
        // The same screen receives all four failures in turn, so each message has to replace the
        // one before. The status travels in the notification's user info under statusCode.
        NotificationCenter::defaultCenter().post(ext::NotificationName::failurePostAuth, nullptr,
                                                 Variant::Map{{"statusCode", Variant(status)}});
        auto label = home->loadFailureView->messageLabel.lock();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), std::optional<std::string>(words)) << status;
    }
}

TEST_F(HomeScreenTest, AFinishedRequestHidesTheSpinnerAndTheSplashEndsByItsTimer) {
    // Time stands still unless the test advances it, which makes the splash's time-out exact.
    ScopedManualClock clock;
    int shown = 0, finished = 0;
    KOZMainV2Screens::shared().showSplash = [&] { ++shown; };
    // The first call runs the callback, as a splash that really ends would; later calls are only
    // counted. This separates the end caused by the finished request from the one asked for by the
    // timer.
    KOZMainV2Screens::shared().finishSplash = [&](std::function<void()> done) {
        ++finished;
        if (finished == 1) done();
    };
    setShouldShowSplashImage(true);
    show(kEmptyFeed, /*token=*/false);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(home->isStatusBarHidden());
    // Showing the splash uses up the flag, so a later home does not show it again.
    EXPECT_FALSE(shouldShowSplashImage());

    // The supplied feed completes the request during the post itself, so the splash's end, the
    // status bar and the hidden spinner can be checked without running the loop.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPostAuth);
    EXPECT_EQ(finished, 1) << "the start-up feed completes at once";
    EXPECT_FALSE(home->isStatusBarHidden());
    EXPECT_TRUE(home->loadingIndicatorView.lock()->isHidden());
    // The two steps enclose the time-out: at 4.9 seconds nothing more has happened, and at 5.1 the
    // timer has asked for the end a second time.
    RunLoop::main().advance(4.9);
    EXPECT_EQ(finished, 1);
    RunLoop::main().advance(0.2);
    EXPECT_EQ(finished, 2) << "the timer still asks; the splash itself decides";

    KOZMainV2Screens::shared() = {};
    setShouldShowSplashImage(true);
    show();
    EXPECT_FALSE(home->isStatusBarHidden()) << "no splash, nothing hides the status bar";
}

// The splash's time-out holds the home weakly: a home its window let go
// goes at once, and the splash still ends by the time-out without it.
TEST_F(HomeScreenTest, TheSplashsTimerLetsTheHomeGoAndStillEndsTheSplash) {
    ScopedManualClock clock;
    int finished = 0;
    KOZMainV2Screens::shared().showSplash = [] {};
    KOZMainV2Screens::shared().finishSplash = [&](std::function<void()>) { ++finished; };
    setShouldShowSplashImage(true);
    show(kEmptyFeed, /*token=*/false);
    ASSERT_TRUE(home->isStatusBarHidden()) << "the splash shows";

    // The fixture's two references and the window are let go in turn, and the check follows
    // without running the loop. Only a strong reference held elsewhere, such as by the pending
    // timer, could keep the screen alive.
    const std::weak_ptr<KOZMainV2ViewController> gone = home;
    home.reset();
    navigation.reset();
    window.close();
    EXPECT_TRUE(gone.expired()) << "the splash's timer keeps the home";
    // Just past the time-out, the end is asked for exactly once although the home no longer
    // exists.
    RunLoop::main().advance(KOZMainV2ViewController::kSplashTimeout + 0.1);
    EXPECT_EQ(finished, 1) << "the splash ends without its home";
}

// ---- table ---------------------------------------------------------------------

TEST_F(HomeScreenTest, RowHeightsComeFromHeightableModelsElseAutomatic) {
    show(R"({"events": [{"id": 1}]})");
    auto table = home->tableView.lock();
    const auto& sections = home->viewModel->dataSource()->sections();
    // The events row is searched for by its model type, so the test does not depend on where the
    // section order puts it.
    std::optional<IndexPath> events;
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
            if (std::dynamic_pointer_cast<KOZMainV2EventsTableViewCellModel>(sections[s]->items[r]))
                events = IndexPath(static_cast<int>(r), static_cast<int>(s));
    ASSERT_TRUE(events);
    auto heightable = std::dynamic_pointer_cast<TableViewHeightable>(
        sections[static_cast<std::size_t>(events->section)]->items[static_cast<std::size_t>(events->row)]);
    EXPECT_EQ(home->heightForRowAt(*table, *events), heightable->height);
    // IndexPath takes the row first and then the section. This one is the first row of the first
    // section, whose model gives no height of its own.
    EXPECT_EQ(home->heightForRowAt(*table, IndexPath(0, 0)), UITableViewAutomaticDimension);
    // A row beyond its section and, on the next line, a section beyond the table both fall back to
    // the automatic height instead of reading outside the lists.
    EXPECT_EQ(home->heightForRowAt(*table, IndexPath(99, 0)), UITableViewAutomaticDimension);
    EXPECT_EQ(home->heightForRowAt(*table, IndexPath(0, 99)), UITableViewAutomaticDimension);
    // A table that is not the home's gets the automatic height even for a path that is valid in
    // the home.
    UITableView other;
    EXPECT_EQ(home->heightForRowAt(other, *events), UITableViewAutomaticDimension);
}

TEST_F(HomeScreenTest, ScrollingMovesTheBannerUpOnlyAndSwitchesTheStatusBar) {
    show();
    auto table = home->tableView.lock();
    // The list starts below the banner, which is three quarters as high as the screen is wide; on
    // a width of 375 that is 281.25, less the status bar's height. At rest the offset is the
    // negative of this inset.
    const CGFloat top = table->contentInset().top;
    EXPECT_EQ(top, SCREEN_WIDTH() * 0.75 - statusBarHeight());
    EXPECT_EQ(table->contentInset().bottom, 10);
    auto constraint = home->mainBannerViewTopSpaceConstraint;
    ASSERT_TRUE(constraint);
    struct Case {
        const char* name;
        CGFloat offsetY;
        CGFloat constant;
        bool defaultBar;
    };
    // The constant follows the distance scrolled from rest with its sign turned, and never goes
    // above zero. An offset of -top + 50 gives -50, while pulling down to -top - 40 would give +40
    // and is held at 0. The last case returns from the default status bar, so it also checks the
    // switch back.
    const Case cases[] = {{"pulled down", -top - 40, 0, false},
                          {"resting", -top, 0, false},
                          {"up by 50", -top + 50, -50, false},
                          {"at the list's top", 0, -top, true},
                          {"back down", -top - 5, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is set first because the callback, called directly here, reads it from the
        // table.
        table->setContentOffset(CGPoint{0, c.offsetY});
        home->scrollViewDidScroll(*table);
        EXPECT_EQ(constraint->constant(), c.constant);
        EXPECT_EQ(home->defaultStatusBar(), c.defaultBar);
        EXPECT_EQ(home->isStatusBarStyleDefault, c.defaultBar);
    }
}

TEST_F(HomeScreenTest, BannerPagerAdvancesWhileShownAndStopsWhenTheScreenLeaves) {
    ScopedManualClock clock;
    show(R"({"banners": [{"id": 1}, {"id": 2}, {"id": 3}]})");
    reappear();
    // Asserted before the timing checks, since a pager with fewer than two pages would have
    // nowhere to move.
    ASSERT_EQ(home->viewModel->mainBanners().size(), 3u);
    const int first = home->viewModel->mainBannerPageIndex();
    RunLoop::main().advance(4.0);
    // Only the fact that the page changed is checked, not which page the four seconds lead to.
    const int next = home->viewModel->mainBannerPageIndex();
    EXPECT_NE(next, first);

    // Leaving the screen has to stop the pager: another ten seconds, well over the time that moved
    // it before, change nothing.
    home->viewWillDisappear(false);
    RunLoop::main().advance(10.0);
    EXPECT_EQ(home->viewModel->mainBannerPageIndex(), next) << "no advance behind another screen";
}

// ---- bottom banner ---------------------------------------------------------------

TEST_F(HomeScreenTest, BottomBannerShowsOnlyForAVisitorWithoutLoginRecordAfterTheDayPause) {
    const double day = 24 * 60 * 60;
    struct Case {
        const char* name;
        std::optional<double> closedAgo;
        bool loginRecord;
        bool loggedIn;
        std::string feed;
        bool shown;
    };
    // The first case meets all the conditions and the others change one thing each. A day is 86400
    // seconds and the limit is inclusive: exactly that long ago shows the banner, 86340 seconds
    // does not. Having no closing date at all also keeps it hidden.
    const Case cases[] = {
        {"closed two weeks ago", 14 * day, false, false, kPopupFeed, true},
        {"closed exactly a day ago", day, false, false, kPopupFeed, true},
        {"closed a minute short of a day", day - 60, false, false, kPopupFeed, false},
        {"never closed", std::nullopt, false, false, kPopupFeed, false},
        {"a login was recorded", 14 * day, true, false, kPopupFeed, false},
        {"logged in", 14 * day, false, true, kPopupFeed, false},
        {"no pop-up banner", 14 * day, false, false, R"({"popup_banners": []})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored values outlive a case, so the date is removed first; the never-closed case relies
        // on finding none.
        KOZUserDefault::removeValue(KOZKeys::lastCloseMainPopupBannerDate);
        if (c.closedAgo)
            KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate,
                                     Variant(Date(Date::now().timeIntervalSince1970() - *c.closedAgo)));
        KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(c.loginRecord));
        // A bare user without an id is enough here, as the case turns on whether anyone is logged
        // in.
        setLoginUser(c.loggedIn ? std::make_shared<KOZUser>() : nullptr);
        show(c.feed);
        EXPECT_EQ(bottomBanners().size(), c.shown ? 1u : 0u);
    }
}

// The home is a tab's screen, laid out under the tab bar: the banner stands
// its margin above that bar, whole, where a finger reaches it.
TEST_F(HomeScreenTest, TheBottomBannerStandsAboveTheTabBarAtScreenWidth) {
    // A closing date at the start of the epoch is far more than a day back, so the pause cannot
    // hide the banner.
    KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, Variant(Date(0)));
    show(kPopupFeed, true, true);
    ASSERT_EQ(bottomBanners().size(), 1u);
    auto root = home->view()->window();
    // Frames are only settled after layout, so it is forced before the two positions are read.
    root->layoutIfNeeded();
    const CGRect banner = frame_reading::onScreen(*bottomBanners()[0]);
    const CGRect tabBar = frame_reading::onScreen(*home->tabBarController()->tabBar());
    // Both frames are in screen coordinates, so the difference is the banner's own margin of 8
    // above the tab bar.
    EXPECT_NEAR(banner.maxY(), tabBar.minY() - 8, 1e-6);
    EXPECT_EQ(bar_clearance::underBars(*home), std::vector<std::string>{});
}

TEST_F(HomeScreenTest, BottomBannerGeometryTapCloseAndOneAtATime) {
    KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, Variant(Date(0)));
    show(kPopupFeed);
    reappear();
    ASSERT_EQ(bottomBanners().size(), 1u) << "a second appearance adds no second banner";
    auto banner = bottomBanners()[0];
    // The banner keeps a ratio of 59.8 to 359 with 8 points free on each side: a width of 375
    // leaves 359, so the height is 59.8. The table's bottom inset grows to height + 18, the usual
    // 10 plus the margin of 8, or 77.8 in this example.
    const CGFloat height = (SCREEN_WIDTH() - 16) * 59.8 / 359;
    EXPECT_NEAR(home->tableView.lock()->contentInset().bottom, height + 18, 1e-9);
    std::vector<std::string> constraints;
    // The height constraint belongs to the banner itself and the others to the home's view, so
    // both lists are joined and filtered by first item. Values are compared as whole tenths, 80
    // meaning 8 points, and the order of creation is part of the expectation.
    auto all = banner->constraints();
    for (const auto& constraint : home->view()->constraints()) all.push_back(constraint);
    for (const auto& constraint : all)
        if (constraint->firstItem() == std::static_pointer_cast<Object>(banner))
            constraints.push_back(std::to_string(static_cast<int>(constraint->constant() * 10)));
    EXPECT_EQ(constraints, (std::vector<std::string>{std::to_string(static_cast<int>(height * 10)), "80", "-80", "-80"}));

    // One tap is seen in three places: the link is opened rather than pushed, the in-house
    // collector gets click_popup, and Firebase gets click_banner with the banner's id.
    banner->bannerButtonHandler();
    EXPECT_EQ(routes, std::vector<std::string>{"open koz://offers/55"});
    EXPECT_EQ(qx(), std::vector<std::string>{"click_popup channel=main"});
    EXPECT_EQ(firebase().back(), "click_banner banner_name=\"layer\" banner_id=7");

    // Closing removes the banner at once and stores the current time, which starts the day's
    // pause. The table's inset returns to 10 a little later, hence the wait.
    banner->closeButtonHandler();
    EXPECT_TRUE(bottomBanners().empty());
    const auto closed = KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(closed->timeIntervalSince1970(), Date::now().timeIntervalSince1970(), 5);
    EXPECT_TRUE(runMainUntil([&] { return home->tableView.lock()->contentInset().bottom == 10; }))
        << home->tableView.lock()->contentInset().bottom;
    reappear();
    EXPECT_TRUE(bottomBanners().empty()) << "paused for a day";
}

TEST_F(HomeScreenTest, LoginRemovesTheBannerAndNoScorePopupCoversIt) {
    KOZUserDefault::setValue(KOZKeys::lastCloseMainPopupBannerDate, Variant(Date(0)));
    int popups = 0;
    KOZMainV2Screens::shared().makeRegistScorePopup = [&](auto&&...) {
        ++popups;
        return std::make_shared<UIViewController>();
    };
    // The feed gives reason for both a banner and a score pop-up, so which of them appears depends
    // on what is already on screen.
    const std::string feed = R"({"popup_banners": [{"id": 7}], "reservations_for_review_reminder": [{"id": 3}]})";
    show(feed);
    EXPECT_EQ(bottomBanners().size(), 1u);
    EXPECT_EQ(popups, 1) << "the pop-up came before the banner";
    // The first pop-up is taken away, so it cannot be the reason why no second one follows; the
    // banner is then what holds it back.
    home->dismiss(false);
    settle();

    // The refetch must bring the same feed, or the missing second pop-up would prove nothing.
    apiServer().setReply("GET /v2/main/content", ApiTestServer::envelope(200, "", feed));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    EXPECT_EQ(awaitRequests("/main/content", 1), 1);
    settle();
    EXPECT_EQ(bottomBanners().size(), 1u);
    EXPECT_EQ(popups, 1) << "no pop-up over the banner";

    // The login record is set before the notification, as the banner is meant for visitors without
    // one. The banner has to be gone as soon as the post returns.
    KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_TRUE(bottomBanners().empty());
}

TEST_F(HomeScreenTest, ScorePopupSaveOpensTheReviewWriterWithTheChosenRating) {
    // The sheet's slide up and down run on the clock the test moves.
    ScopedManualClock clock;
    std::shared_ptr<UIViewController> popup = std::make_shared<UIViewController>();
    std::function<void(const KOZRating&)> save;
    std::optional<std::string> writerRating;
    KOZMainV2Screens::shared().makeRegistScorePopup = [&](const auto&, auto, auto onSave) {
        // Keeps the pop-up's save callback, so the test can play the tap on save at a moment it
        // chooses.
        save = onSave;
        return popup;
    };
    KOZMainV2Screens::shared().makeRegistReview = [&](auto, const KOZRating& rating) {
        // Reduces the rating to "4" or "0", so an unexpected one shows up as a wrong value and not
        // as a missing one.
        writerRating = std::to_string(rating == KOZRating::rating4 ? 4 : 0);
        return std::make_shared<UIViewController>();
    };
    show(R"({"reservations_for_review_reminder": [{"id": 3}]})");
    ASSERT_EQ(home->presentedViewController(), popup);
    EXPECT_EQ(popup->modalPresentationStyle, UIModalPresentationStyle::custom);
    // The pop-up slides up on the sheet transition before it takes a tap.
    EXPECT_NE(popup->appearance(), UIViewControllerAppearance::appeared);
    // One second is enough for the sheet to finish sliding up on the manual clock.
    RunLoop::main().advance(1.0);
    ASSERT_EQ(popup->appearance(), UIViewControllerAppearance::appeared);
    save(KOZRating::rating4);
    // The writer follows only once the pop-up has slid away.
    RunLoop::main().drain();
    // Draining runs queued work without moving the clock, so the pop-up is still on its way out
    // and the writer must not have been made yet.
    EXPECT_FALSE(writerRating.has_value());
    RunLoop::main().advance(1.0);
    EXPECT_TRUE(writerRating.has_value());
    EXPECT_EQ(writerRating, "4");
    EXPECT_NE(home->presentedViewController(), popup);
}

TEST_F(HomeScreenTest, FirstLoginShowsTheConsentScreenOnceOrSendsThePendingInvitation) {
    int consents = 0;
    // The completion callback is ignored: the consent screen is counted when it is made and not
    // finished here.
    KOZMainV2Screens::shared().makeEventAllowMessage = [&](std::function<void()>) {
        ++consents;
        return std::make_shared<UIViewController>();
    };
    // The state of a user who has seen the tutorial but not the consent screen. Two notifications
    // follow, and together they may bring it up only once.
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(false));
    show();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successPostAuth);
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(consents, 1);

    // The second half changes two things: an invitation code is waiting and a user with a verified
    // phone is logged in. Logging in then sends the code once, and the consent count stays where
    // it was.
    KOZUserDefault::setValue(KOZKeys::inviteFriendCode, Variant("FRIEND1"));
    setLoginUser(model<KOZUser>(R"({"id": 5, "phone_verified": true})"));
    show();
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    settle();
    EXPECT_EQ(consents, 1) << "a logged-in user gets no consent screen";
    EXPECT_EQ(awaitRequests("/invite_friends", 1), 1);
}

// ---- tap routing -------------------------------------------------------------------

TEST_F(HomeScreenTest, EveryItemKindOpensItsRouteWithItsAnalytics) {
    show();
    using Vertical = KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase;
    struct Case {
        const char* name;
        std::shared_ptr<KOZMainV2SelectableItem> item;
        std::string route;
        std::vector<std::string> qx;
        std::vector<std::string> firebase;
    };
    KOZMainV2Screens::shared().flightsRoute = [](const KOZMainV2Screens::FlightPage& page) {
        struct Link : KOZDeeplinkable {
            std::string text;
            std::string deeplink() const override { return text; }
        };
        auto link = std::make_unique<Link>();
        link->text = page.kind == KOZMainV2Screens::FlightPage::Kind::main ? "koz://flights" : "koz://flights?u=" + page.urlString;
        return std::unique_ptr<KOZDeeplinkable>(std::move(link));
    };
    // The expected routes have no "open " prefix, so these items are shown as controllers. A place
    // without a city leads to its country, with the key japan in the route but the display name in
    // the analytics. The last vertical is called airtel by the in-house collector and hotdeal in
    // Firebase. Empty lists mean that the tap adds no event the two readers report.
    const Case cases[] = {
        {"popular city", model<KOZMainV2City>(R"({"key_name": "osaka", "country_key_name": "japan"})"),
         "koz://cities/osaka", {"click_city channel=main_recommend country=japan city=osaka"}, {}},
        {"recent place without city", model<KOZMainV2Location>(R"({"country_name": "일본", "country": "japan"})"),
         "koz://countries/japan", {"click_city channel=main_recent country=일본"}, {}},
        {"offer", model<KOZOffer>(R"({"id": 42})"), "koz://offers/42", {}, {}},
        {"banner", model<KOZBanner>(R"({"id": 3, "link_for_ios": "koz://offers?theme_id=12"})"),
         "koz://offers?theme_id=12", {}, {}},
        {"tour and ticket", std::make_shared<Vertical>(Vertical::tourAndTicket), "koz://experiences",
         {"click_vertical channel=main group=tour_ticket"},
         {"select_navigation navigation_type=\"vertical\" navigation_name=\"tour_ticket\""}},
        {"flight", std::make_shared<Vertical>(Vertical::flight), "koz://flights",
         {"click_vertical channel=main group=flight"},
         {"select_navigation navigation_type=\"vertical\" navigation_name=\"flight\""}},
        {"accommodation", std::make_shared<Vertical>(Vertical::accommodations), "koz://accommodations/hotel",
         {"click_vertical channel=main group=accommodation"},
         {"select_navigation navigation_type=\"vertical\" navigation_name=\"accommodation\""}},
        {"airtel", std::make_shared<Vertical>(Vertical::airtel), "koz://hotdeals",
         {"click_vertical channel=main group=airtel"},
         {"select_navigation navigation_type=\"vertical\" navigation_name=\"hotdeal\""}},
        {"recent flight", model<KOZFlight>(R"({"surl": "https://f.example.com/s", "departure_date": "2024-05-01"})"),
         "koz://flights?u=https://f.example.com/s", {"click_recent_flight_schedule channel=main_recent"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        routes.clear();
        // Both collectors are emptied before the tap, so events from showing the screen or from
        // the previous case are not counted.
        Tallyra::resetForTesting();
        FIRAnalytics::resetForTesting();
        home->select(c.item);
        EXPECT_EQ(routes, std::vector<std::string>{c.route});
        EXPECT_EQ(qx(), c.qx);
        EXPECT_EQ(firebase(), c.firebase);
        // Goes back to the home, so that the next item is again selected from the root of the
        // stack.
        navigation->popToRootViewController(false);
    }
}

TEST_F(HomeScreenTest, VideoBannerOpensOnlyWebLinksAndPostsAfterOpening) {
    show();
    struct Case {
        const char* name;
        std::string link;
        std::vector<std::string> routes;
        std::size_t events;
    };
    // Only the web link opens and is logged. An in-app offer link, which a normal banner would
    // follow, and an empty link both leave no route and no event.
    const Case cases[] = {
        {"external web", "koz://externalweb?url=https://v.example.com", {"open koz://externalweb?url=https://v.example.com"}, 1},
        {"offer page", "koz://offers/3", {}, 0},
        {"empty", "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        routes.clear();
        FIRAnalytics::resetForTesting();
        // The handler is called on the view model directly, and the link is spliced into the JSON
        // text, so it must not contain characters that JSON would need escaped.
        home->viewModel->selectCFBannerItemHandler(model<KOZBanner>(R"({"id": 9, "link_for_ios": ")" + c.link + R"("})"));
        EXPECT_EQ(routes, c.routes);
        // Asserted, because the next check reads the first event by index.
        ASSERT_EQ(firebase().size(), c.events);
        if (c.events) {
            EXPECT_EQ(firebase()[0], "click_banner banner_name=\"video\" banner_id=9");
        }
    }
}

TEST_F(HomeScreenTest, JoinRowPresentsTheLoginAndTheSearchButtonPostsAndPresentsWithoutAnimation) {
    show();
    home->loginOrJoin();
    EXPECT_EQ(routes, std::vector<std::string>{"koz://signin"});
    // The login is dismissed first, so the controller found presented at the end can only be the
    // search.
    navigation->dismiss(false);
    settle();

    routes.clear();
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();
    // The checks follow the tap without running the loop, so the events, the route and the
    // presentation all have to happen during the tap itself.
    ASSERT_TRUE(home->searchButton.lock()->simulateTap());
    EXPECT_EQ(routes, std::vector<std::string>{"koz://search"});
    EXPECT_EQ(qx(), std::vector<std::string>{"click_search channel=main"});
    EXPECT_EQ(firebase(), std::vector<std::string>{"click_search"});
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController()));
}

// ---- developer controls --------------------------------------------------------------

#ifdef KOZ_DEVELOPER_MENU
TEST_F(HomeScreenTest, DeveloperTogglesReloadTheFeedUnderSimulatedConditions) {
    show();
    auto mode = home->modeToggleButton.lock();
    auto history = home->historyToggleButton.lock();
    auto position = home->locationAgreeButton.lock();
    ASSERT_TRUE(mode && history && position && home->deeplinkWebViewButton.lock());
    EXPECT_FALSE(mode->isHidden());

    // Each tap reloads the feed, and the wait after it matters: while a feed request is under way
    // the model sends no other, so a quick second tap would leave fewer than three.
    ASSERT_TRUE(position->simulateTap());
    awaitRequests("/main/content", 1);
    ASSERT_TRUE(mode->simulateTap());
    awaitRequests("/main/content", 2);
    ASSERT_TRUE(history->simulateTap());
    awaitRequests("/main/content", 3);
    auto requests = apiServer().requests();
    std::vector<std::string> queries;
    // The path is used for matching and the target for the content, as the query part is found in
    // the target.
    for (const auto& request : requests)
        if (request.path.ends_with("/main/content")) queries.push_back(request.target);
    ASSERT_EQ(queries.size(), 3u);
    // The simulated position was switched on by the first tap, so all three requests have to carry
    // it.
    for (const auto& query : queries) {
        EXPECT_NE(query.find("lat=37.785834"), std::string::npos) << query;
        EXPECT_NE(query.find("lng=-122.406417"), std::string::npos) << query;
    }
    // The first request precedes the mode tap and has no ip. The third was caused by the history
    // button, yet still has it, so the toggle's setting is applied whichever button reloads.
    EXPECT_EQ(queries[0].find("ip="), std::string::npos);
    EXPECT_NE(queries[2].find("ip="), std::string::npos) << "every reload reads the mode toggle";
    EXPECT_FALSE(home->viewModel->isHaveHistory);
    EXPECT_TRUE(home->viewModel->isAgreeGetAuthorizationLocation);
}

TEST_F(HomeScreenTest, DeveloperSheetTitlesFollowTheServerAndTheErrorCodeSwitch) {
    show();
    // Fixes the starting point, since the title at index 12 depends on this switch.
    setShowErrorCode(false);
    home->deeplinkButtonAction();
    ASSERT_TRUE(alert());
    std::vector<std::string> titles;
    for (const auto& action : alert()->actions()) titles.push_back(action->title().value_or(""));
    // The count is asserted so that the fixed indexes below are within range.
    ASSERT_EQ(titles.size(), 14u);
    EXPECT_EQ(titles[9], "스테이징서버 보기");
    EXPECT_EQ(titles[12], "예외코드 보이기");
    ASSERT_TRUE(alert()->tapAction("예외코드 보이기"));
    settle();
    EXPECT_TRUE(isShowErrorCode());

    KOZUserDefault::setValue(KOZKeys::hasLoginRecord, Variant(true));
    // Opening the sheet again builds its titles anew, so the entry that offered to show the codes
    // now offers to hide them.
    home->deeplinkButtonAction();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->actions()[12]->title(), "예외코드 숨기기");
    ASSERT_TRUE(alert()->tapAction("로그인기록 삭제"));
    // Comparing with an optional that holds false tells a stored false from a missing value, which
    // would be an empty optional.
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::hasLoginRecord), std::optional<bool>(false)) << "stored, not removed";
    // The switch is set through a free function and not through the screen, so it is put back to
    // off by hand at the end.
    setShowErrorCode(false);
}
#endif

}  // namespace
