#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/features/search/KOZMainV2SearchViewController.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"

#include "platform/foundation/system/Bundle.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/onboarding/KOZTutorialAgreeNotificationViewController.h"
#include "traveler/features/onboarding/KOZTutorialViewController.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/net/HTTPSession.h"
#include "platform/net/HTTPTypes.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/features/home/KOZMainV2ViewController.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/request/core/KOZWriteKeys.h"
#include "traveler/services/KOZBadges.h"
#include "platform/ui/controllers/UITabBarItemContentView.h"
#include "traveler/config/vocabulary/TabBarMenu.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <cstdlib>
#include <optional>
#include <string>

using app_test::clientRecord;
using app_test::ok;

namespace {

std::ptrdiff_t indexOf(const std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : it - list.begin();
}

}  // namespace

// A first start: nothing stored. Defaults are written, the routes are
// registered, the tutorial window comes up, the device registers, the home
// content is prefetched with the new token, and the launch is counted.
TEST_F(AppDelegateTest, FirstStartRegistersTheDevicePrefetchesHomeAndCountsTheLaunch) {
    launch();

    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::haveUnReadMessage), false);
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::shouldShowToastViewForWishList), true);
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::wishlistOrderType), "cities");
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::debugFlightHost), "");
    EXPECT_TRUE(KOZUserDefault::date(KOZKeys::lastCloseMainPopupBannerDate));
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::launchCount), 1);
    EXPECT_TRUE(navigator().viewController(URLConvertible("koz://offers/7"))) << "routes registered at launch";

    auto root = std::dynamic_pointer_cast<UINavigationController>(delegate->window->rootViewController());
    ASSERT_TRUE(root);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZTutorialViewController>(root->viewControllers().front()));

    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /v2/auth", "GET /v2/main/content"}));
    EXPECT_EQ(apiServer().requests()[1].header("KOZ-API-Auth-Token"), "registered");
    EXPECT_TRUE(delegate->mainV2Protocol());

    const auto events = analyticsEvents();
    ASSERT_NE(indexOf(events, "first_open"), -1);
    EXPECT_LT(indexOf(events, "first_open"), indexOf(events, "app_start"));
    ASSERT_FALSE(Tallyra::sentEvents().empty());
    EXPECT_EQ(Tallyra::sentEvents().back().name, "start_app");
}

// Defaults fill only what is missing or of the wrong kind; a stored count
// above 0 posts no first_open and is counted on.
TEST_F(AppDelegateTest, DefaultsAreWrittenOnlyWhereMissing) {
    KOZUserDefault::setValue(KOZKeys::haveUnReadMessage, Variant(true));
    KOZUserDefault::setValue(KOZKeys::haveEverBeenWish, Variant(std::string("yes")));
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant(std::string("offers")));
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    KOZUserDefault::setInteger(KOZKeys::launchCount, 5);
    launch();
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::haveUnReadMessage), true);
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::haveEverBeenWish), false) << "a text is no flag: replaced";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::wishlistOrderType), "offers");
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::launchCount), 6);
    EXPECT_EQ(indexOf(analyticsEvents(), "first_open"), -1);
    EXPECT_NE(indexOf(analyticsEvents(), "app_start"), -1);
    EXPECT_EQ(delegate->window->rootViewController(), tabs) << "no tutorial once it was shown";
}

// A stored count of 0 reads as a first open again.
TEST_F(AppDelegateTest, AStoredLaunchCountOfZeroPostsFirstOpenAgain) {
    KOZUserDefault::setInteger(KOZKeys::launchCount, 0);
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    launch();
    EXPECT_NE(indexOf(analyticsEvents(), "first_open"), -1);
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::launchCount), 1);
}

// How the stored token and archived record decide between registration and
// the launch report, and which client the phone holds once answered.
struct RestoreCase {
    const char* name;
    bool token;
    enum class Archive { none, valid, garbage } archive;
    std::vector<std::string> requests;
    bool pushRegistration;
    const char* heldToken;  // the client the phone holds once the answers are in
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class LaunchRestore : public AppDelegateTest, public WithCase<RestoreCase> {};

CASE_TEST(LaunchRestore, TheStoredStateChoosesTheLoginPath) {
    const RestoreCase& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    if (c.token) KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("stored")));
    if (c.archive == RestoreCase::Archive::valid) storeRecord(clientRecord("archived"));
    if (c.archive == RestoreCase::Archive::garbage) {
        KOZUserDefault::setValue(KOZKeys::authJSON, Variant(dataFromString("not an archive")));
    }
    launch();
    if (!c.requests.empty()) {
        ASSERT_TRUE(waitForRequests(c.requests.size()));
    } else {
        settleRequestsForTesting();
    }
    EXPECT_EQ(requestLines(), c.requests);
    EXPECT_EQ(UNUserNotificationCenter::registrationsForTesting() > 0, c.pushRegistration);
    EXPECT_EQ(delegate->isRegistRemoteNotification, c.pushRegistration);
    settleRequestsForTesting();
    ASSERT_TRUE(apiClient());
    EXPECT_EQ(apiClient()->token(), std::optional<std::string>(c.heldToken));
}

INSTANTIATE_CASES(
    Cases, LaunchRestore,
    {
        RestoreCase{"NothingStoredRegisters", false, RestoreCase::Archive::none,
                    {"POST /v2/auth", "GET /v2/main/content"}, false, "registered"},
        RestoreCase{"TokenWithoutRecordIsDroppedAndRegisters", true, RestoreCase::Archive::none,
                    {"POST /v2/auth", "GET /v2/main/content"}, false, "registered"},
        // The kept record is the last run's; the launch's answer is today's account.
        RestoreCase{"ValidRecordIsRestoredThenReplacedByTheLaunchsAnswer", true, RestoreCase::Archive::valid,
                    {"PUT /v2/launch"}, true, "launched"},
        RestoreCase{"UnreadableRecordKeepsTheTokenAndReportsTheLaunch", true, RestoreCase::Archive::garbage,
                    {"PUT /v2/launch"}, true, "launched"}},
    [](const auto& info) { return std::string(info.param.name); });

// A write the last run left not known yet is sent again at launch, once who
// is signed in is known: with its own key and what it carried, never as a
// new write; a kept write of another account is not sent with this token.
TEST_F(AppDelegateTest, ALaunchSendsTheWritesTheLastRunLeftNotKnownWithTheirKeys) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("archived")));
    storeRecord(clientRecord("archived"));
    const auto keep = [](const char* key, const char* owner, const char* name) {
        KOZOutbox::Write write;
        write.key = key;
        write.method = "PUT";
        write.path = "/users";
        write.subject = "account";
        write.account = owner;
        write.parameters = Variant::Map{{"username", Variant(name)}};
        (void)netManager().outbox().keep(write, "");
    };
    keep("kept-name-key", "device", "여행자");
    keep("other-account-key", "member:77", "남");
    // The last run ended: what it kept is read from the data folder.
    netManager().outbox().relaunchForTesting();
    launch();
    ASSERT_TRUE(runMainUntil([] {
        for (const auto& request : apiServer().requests())
            if (request.method == "PUT" && request.path == "/v2/users") return true;
        return false;
    }));
    settleRequestsForTesting();
    std::vector<std::string> keys;
    for (const auto& request : apiServer().requests()) {
        if (request.path != "/v2/users") continue;
        keys.push_back(request.header("idempotency-key").value_or(""));
        EXPECT_EQ(request.form.at("username"), "여행자");
        EXPECT_EQ(request.header("KOZ-API-Auth-Token"), "archived");
    }
    EXPECT_EQ(keys, std::vector<std::string>{"kept-name-key"});
    ASSERT_EQ(netManager().outbox().count(), 1u) << "settled by its answer; the other account's write stays";
    EXPECT_NE(netManager().outbox().find("other-account-key"), nullptr);
}

// A launch offline or refused, signed out or in, reaches the home. A start
// the network failed (no route, a closed port, a time-out) says so once in
// the same words, signed in or out; a refusal signed out says the
// service's, signed in nothing. Signed in, the tabs' lists are asked too, and
// with no route they say the network's loss in their own alert, which the
// start's does not swallow; the home says its own failure in its own words
// (the start's words are for the registration it waits for signed out).
// The alerts' "확인" asks nothing, though the
// API would answer by then: signed out it clears the local authentication,
// signed in it keeps the login. The start's request (the registration, or
// the launch's report) is asked again when the network answers, and a
// registration's success opens the link that waited and asks for the home
// content; once one succeeded, or after a refusal, a heal asks nothing.
struct OfflineLaunchCase {
    const char* name;
    enum class Failure { noRoute, closedPort, timeOut, refused } failure;
    bool signedIn;
    const char* words;        // the start's alert; none when nothing is said
    const char* screenWords;  // the screens' one alert of their loads, if any
    const char* homeWords;    // what the home's failure view says, if it shows
};

void PrintTo(const OfflineLaunchCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kOfflineLaunchNetworkWords = "네트워크가 원활하지 않습니다.\n잠시 후 다시 시도해 주세요.";
constexpr const char* kOfflineLaunchServiceWords = "현재 서비스가 원할하지 않습니다.\n잠시 후 다시 시도해 주세요.";
constexpr const char* kOfflineLaunchLost = "네트워크가 원활하지 않습니다.";

constexpr const char* kSignedInRecord =
    R"({"api_client":{"token":"archived","push_token":"p"},"user":{"id":7,"name":"여행자"}})";

// A launch as the console runs it: the screens wired and the tabs, the home
// among them, built once the launch has run; signed in, a login kept from
// the run before, which the launch's report reads again.
class ConsoleLaunchTest : public AppDelegateTest {
protected:
    void keepTheLogin() {
        KOZUserDefault::setValue(KOZKeys::token, Variant(std::string("archived")));
        storeRecord(kSignedInRecord);
        apiServer().setReply("PUT /v2/launch", ok(kSignedInRecord));
        for (const auto& [asked, reply] : badgeReplies()) apiServer().setReply(asked, reply);
    }
    // What the server holds for the badges: an unread notification, and a
    // room with a message the traveller has not read.
    static std::map<std::string, ApiTestServer::Reply> badgeReplies() {
        return {{"GET /v2/notifications/new_exists", ok(R"({"new_exists":true})")},
                {"GET /v2/messenger/rooms", ok(R"({"rooms":[{"members":[{"user":{"id":7},"has_new_message":true}]}]})")}};
    }
    void wireTheScreens() {
        wireApplication();
        window.show(nullptr);
    }
    void launchThenBuildTheTabs() {
        launch();
        tabs = std::make_shared<KOZTabBarController>();
        window.show(tabs);
    }
};

class OfflineLaunch : public ConsoleLaunchTest, public WithCase<OfflineLaunchCase> {
protected:
    using Failure = OfflineLaunchCase::Failure;

    static std::string startRequest(const OfflineLaunchCase& c) { return c.signedIn ? "PUT /v2/launch" : "POST /v2/auth"; }

    // The network as the row has it at the launch, until answerAgain(): what
    // it loses or refuses is the launch's own request, the registration
    // signed out, the launch's report signed in.
    void loseTheNetwork(const OfflineLaunchCase& c) {
        const std::string asked = startRequest(c);
        const auto record = ok(c.signedIn ? kSignedInRecord : clientRecord("registered"));
        switch (c.failure) {
            case Failure::noRoute: noRoute_.emplace(NoRoute::unreachable); break;
            case Failure::closedPort: noRoute_.emplace(); break;
            case Failure::timeOut:
                timeout_.emplace();
                // The whole API late: the report, a write, asked again with
                // its key while tries are left, is not known; the home's feed
                // is late too.
                {
                    auto replies = badgeReplies();
                    replies.insert({{asked, record}, {"GET /v2/main/content", ok(R"({"popular_cities":[]})")}});
                    late_.emplace(std::move(replies));
                }
                break;
            case Failure::refused:
                apiServer().setResponder([this, asked, record](const ApiTestServer::Request& request)
                                             -> std::optional<ApiTestServer::Reply> {
                    if (request.method + " " + request.path != asked) return std::nullopt;
                    if (refusing_) return ApiTestServer::envelope(404, "");
                    return record;
                });
                break;
        }
    }
    void answerAgain() {
        noRoute_.reset();
        if (late_) late_->answerAgain();
        refusing_ = false;
        settleRequestsForTesting();
        timeout_.reset();
    }
    int asked(const OfflineLaunchCase& c) const { return asked(startRequest(c)); }
    int asked(const std::string& line) const {
        int count = 0;
        for (const auto& each : requestLines()) count += each == line;
        return count;
    }
    // The tab's red dot, as the tab bar shows it.
    bool dotOn(int tab) const {
        auto item = std::dynamic_pointer_cast<UIContentTabBarItem>(tabs->viewControllers().at(tab)->tabBarItem());
        return item && item->badgeValue().has_value();
    }
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(tabs->presentedViewController());
    }
    std::shared_ptr<UIAlertController> topAlert() const {
        auto top = tabs->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<UIAlertController>(top);
    }
    // Every alert that shows, each answered, in their words sorted.
    std::vector<std::string> answerEveryAlert() {
        std::vector<std::string> said;
        for (int guard = 0; guard < 8; ++guard) {
            settleRequestsForTesting();
            RunLoop::main().drain();
            auto shown = topAlert();
            if (!shown) break;
            said.push_back(shown->message().value_or(""));
            EXPECT_TRUE(shown->tapAction("확인"));
            EXPECT_TRUE(runMainUntil([&] { return topAlert() != shown; })) << "the alert closes";
        }
        std::sort(said.begin(), said.end());
        return said;
    }
    std::shared_ptr<KOZMainV2ViewController> homeScreen() const {
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(0));
        return navigation ? std::dynamic_pointer_cast<KOZMainV2ViewController>(navigation->viewControllers().front())
                          : nullptr;
    }

    std::optional<NoRoute> noRoute_;
    std::optional<ShortClientTimeout> timeout_;
    std::optional<LostAnswers> late_;
    std::atomic<bool> refusing_ = true;
};

CASE_TEST(OfflineLaunch, ReachesTheHomeSaysTheFailureOnceAndAsksAgainWhenTheNetworkAnswers) {
    const OfflineLaunchCase& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    // The push consent was answered before.
    KOZUserDefault::setValue(KOZKeys::showedEventAllowMessage, Variant(true));
    if (c.signedIn) keepTheLogin();
    wireTheScreens();
    // The badges as the application asks them, from the server.
    KOZTabBarController::badgeRefresh() = [] { updateTabBarIconForNotification(); };
    loseTheNetwork(c);
    launchThenBuildTheTabs();
    // The application in front, as the phone has it once launched: signed
    // in, its badges are asked.
    if (c.signedIn) delegate->applicationDidBecomeActive();
    if (!c.signedIn) {
        EXPECT_TRUE(delegate->handleOpenURL(*URL::fromString("koz://offers/101")));
    }
    if (c.words) {
        ASSERT_TRUE(runMainUntil([&] { return alert() != nullptr; })) << "the start's failure is said";
        EXPECT_EQ(alert()->message(), c.words);
    }
    settleRequestsForTesting();
    RunLoop::main().drain();
    // The home is reached, and says the failure it shows.
    auto home = homeScreen();
    ASSERT_TRUE(home);
    if (home->loadFailureView->isShowing() && c.failure != Failure::refused) {
        auto label = home->loadFailureView->messageLabel.lock();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), std::optional<std::string>(c.homeWords ? c.homeWords : ""));
    }
    EXPECT_FALSE(delegate->mainV2Protocol());
    if (!c.words) {
        EXPECT_FALSE(alert()) << "nothing is said";
    }

    // The API answers again, but nothing has told the start yet.
    answerAgain();
    const int before = asked(c);
    std::vector<std::string> expected;
    if (c.words) expected.emplace_back(c.words);
    if (c.screenWords) expected.emplace_back(c.screenWords);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(answerEveryAlert(), expected) << "the start's failure once, and the screens' own";
    settleRequestsForTesting();
    EXPECT_FALSE(alert()) << "the home, with none over it";
    EXPECT_EQ(asked(c), before) << "nothing is asked at the buttons";
    if (c.signedIn) {
        EXPECT_TRUE(isLogin()) << "the kept login stays";
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("archived"));
    } else {
        EXPECT_FALSE(KOZUserDefault::string(KOZKeys::token)) << "the button clears the local authentication";
        EXPECT_FALSE(apiClient());
    }

    // The network answers: the platform says it is reachable again.
    const bool askedAgain = !c.signedIn || c.failure != Failure::refused;
    const int bells = asked("GET /v2/notifications/new_exists");
    if (c.signedIn && askedAgain) {
        EXPECT_FALSE(newNotification()) << "the bell is not known while the network is lost";
    }
    NotificationCenter::defaultCenter().post(kNotificationReachable);
    if (c.signedIn) {
        settleRequestsForTesting();
        EXPECT_EQ(asked(c), before + (askedAgain ? 1 : 0)) << "the launch's report is asked again once, unless refused";
        EXPECT_TRUE(isLogin()) << "the kept login stays";
        EXPECT_FALSE(alert());
        // Every badge is in the heal: the bell and the rooms' dot, lost with
        // the launch, are asked again and show what the server holds (once
        // by the heal, and once more when the report answered reads the
        // account again, which the tab bar hears as a log-in).
        ASSERT_TRUE(runMainUntil([&] { return newNotification() && newMessage(); })) << "the badges follow";
        const int bellsAsked = asked("GET /v2/notifications/new_exists") - bells;
        if (askedAgain) {
            EXPECT_GE(bellsAsked, 1);
            EXPECT_LE(bellsAsked, 2);
        } else {
            EXPECT_EQ(bellsAsked, 0);
        }
        EXPECT_TRUE(dotOn(TabBarMenu::profile.rawValue()));
        EXPECT_TRUE(dotOn(TabBarMenu::ask.rawValue()));
    } else {
        ASSERT_TRUE(runMainUntil([&] {
            const auto& source = home->viewModel ? home->viewModel->dataSource() : nullptr;
            return source && !source->sections().empty();
        })) << "the home content follows";
        settleRequestsForTesting();
        EXPECT_EQ(asked(c), before + 1) << "registered again once";
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("registered"));
        EXPECT_FALSE(delegate->deferredDeeplinkURL);
        auto presented = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
        ASSERT_TRUE(presented) << "the link that waited opens, and no alert comes back";
        EXPECT_EQ(ext::runtimeClassName(*presented->viewControllers().front()), "KOZNewOfferDetailViewController");
    }

    // Once answered, a later heal asks nothing.
    const int answered = asked(c);
    const int bellsAnswered = asked("GET /v2/notifications/new_exists");
    NotificationCenter::defaultCenter().post(kNotificationReachable);
    settleRequestsForTesting();
    EXPECT_EQ(asked(c), answered);
    EXPECT_EQ(asked("GET /v2/notifications/new_exists"), bellsAnswered);
}

INSTANTIATE_CASES(
    Cases, OfflineLaunch,
    {
        OfflineLaunchCase{"NoRouteSignedOut", OfflineLaunchCase::Failure::noRoute, false, kOfflineLaunchNetworkWords, nullptr, kOfflineLaunchLost},
        OfflineLaunchCase{"ClosedPortSignedOut", OfflineLaunchCase::Failure::closedPort, false, kOfflineLaunchNetworkWords, nullptr, kOfflineLaunchLost},
        OfflineLaunchCase{"TimeOutSignedOut", OfflineLaunchCase::Failure::timeOut, false, kOfflineLaunchNetworkWords, nullptr, kOfflineLaunchLost},
        OfflineLaunchCase{"RefusedSignedOut", OfflineLaunchCase::Failure::refused, false, kOfflineLaunchServiceWords, nullptr, nullptr},
        OfflineLaunchCase{"NoRouteSignedIn", OfflineLaunchCase::Failure::noRoute, true, kOfflineLaunchNetworkWords, kOfflineLaunchLost, kOfflineLaunchLost},
        OfflineLaunchCase{"ClosedPortSignedIn", OfflineLaunchCase::Failure::closedPort, true, kOfflineLaunchNetworkWords, nullptr, "알 수 없는 오류입니다."},
        OfflineLaunchCase{"TimeOutSignedIn", OfflineLaunchCase::Failure::timeOut, true, kOfflineLaunchNetworkWords, nullptr,
                          "요청시간이 오래되어 실패하였습니다."},
        OfflineLaunchCase{"RefusedSignedIn", OfflineLaunchCase::Failure::refused, true, nullptr, nullptr, nullptr},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A link opened while the start's registration stands failed says so in
// the registration's words, once (not stacked over the launch's alert that
// still shows), and waits: once the network answers and the device is
// registered, it opens, unless the traveller opened something else since
// (the screen in sight left and came back), which drops it.
struct WaitingLinkCase {
    const char* name;
    const char* link;
    bool openedOverTheAlert;  // the launch's alert still unanswered
    bool somethingElseOpened;
    const char* opens;  // the class at the front of what it presents; none when dropped
};

void PrintTo(const WaitingLinkCase& c, std::ostream* os) { *os << c.name; }

class WaitingLink : public AppDelegateTest, public WithCase<WaitingLinkCase> {
protected:
    std::shared_ptr<UIViewController> presented() const { return tabs->presentedViewController(); }
    std::shared_ptr<UIAlertController> alert() const { return std::dynamic_pointer_cast<UIAlertController>(presented()); }
    bool answer() {
        if (!alert() || !alert()->tapAction("확인")) return false;
        settleRequestsForTesting();
        return !alert();
    }
};

CASE_TEST(WaitingLink, SaysTheNetworkOnceAndOpensOnceRegisteredUnlessSomethingElseWasOpened) {
    const WaitingLinkCase& c = GetParam();
    wireApplication();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    std::optional<NoRoute> noRoute(std::in_place, NoRoute::unreachable);
    launch();
    ASSERT_TRUE(runMainUntil([&] { return alert() != nullptr; })) << "the registration's failure is said";
    settleRequestsForTesting();
    if (!c.openedOverTheAlert) {
        ASSERT_TRUE(answer());
    }

    EXPECT_TRUE(delegate->handleOpenURL(*URL::fromString(c.link)));
    settleRequestsForTesting();
    ASSERT_TRUE(alert()) << "the link says why it does not open";
    EXPECT_EQ(alert()->message(), kOfflineLaunchNetworkWords);
    EXPECT_FALSE(alert()->presentedViewController()) << "one alert";
    ASSERT_TRUE(answer()) << "answered once";

    if (c.somethingElseOpened) {
        tabs->present(std::make_shared<UIViewController>(), false);
        tabs->dismiss(false);
        settleRequestsForTesting();
    }
    noRoute.reset();
    NotificationCenter::defaultCenter().post(kNotificationReachable);
    ASSERT_TRUE(runMainUntil([&] { return delegate->mainV2Protocol() != nullptr; })) << "registered, the home follows";
    settleRequestsForTesting();
    EXPECT_FALSE(delegate->deferredDeeplinkURL);
    auto stack = std::dynamic_pointer_cast<UINavigationController>(presented());
    if (!c.opens) {
        EXPECT_FALSE(presented()) << "dropped";
        return;
    }
    ASSERT_TRUE(stack) << "the link opens";
    EXPECT_EQ(ext::runtimeClassName(*stack->viewControllers().front()), c.opens);
}

INSTANTIATE_CASES(
    Cases, WaitingLink,
    {
        WaitingLinkCase{"OfferOpensOnceRegistered", "koz://offers/101", false, false, "KOZNewOfferDetailViewController"},
        WaitingLinkCase{"OpenedOverTheLaunchAlert", "koz://offers/101", true, false, "KOZNewOfferDetailViewController"},
        WaitingLinkCase{"SigninOpensOnceRegistered", "koz://signin", false, false, "KOZLoginViewController"},
        WaitingLinkCase{"DroppedAfterAnotherScreen", "koz://offers/101", false, true, nullptr},
    },
    [](const auto& info) { return std::string(info.param.name); });

// A member who signed in while the start's registration stood failed keeps
// that login when the network answers: the start registers nothing more,
// which would put the device's own record in its place.
TEST_F(AppDelegateTest, ALoginAfterAFailedRegistrationIsKeptWhenTheNetworkAnswers) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    apiServer().setReply("POST /v2/auth", ApiTestServer::envelope(404, ""));
    launch();
    std::shared_ptr<UIAlertController> alert;
    ASSERT_TRUE(runMainUntil([&] {
        alert = std::dynamic_pointer_cast<UIAlertController>(tabs->presentedViewController());
        return alert != nullptr;
    }));
    EXPECT_TRUE(alert->tapAction("확인"));
    settleRequestsForTesting();
    apiServer().setReply("POST /v2/auth", ok(clientRecord("registered")));
    KOZAuthManager::updateLocalAuth(makeModel<KOZAuth>(*JSON::parse(kSignedInRecord)));
    ASSERT_TRUE(isLogin());
    const auto before = requestLines();

    NotificationCenter::defaultCenter().post(kNotificationReachable);
    settleRequestsForTesting();
    EXPECT_EQ(requestLines(), before) << "nothing registered";
    EXPECT_TRUE(isLogin());
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("archived"));
}

// The registration lost to a held API (timed out): once the API answers a
// later request, the start registers again by itself, the home that said the
// failure fills, and the alert's button, answered afterwards, keeps the new
// login.
class LaunchHealTest : public AppDelegateTest {
protected:
    void SetUp() override {
        AppDelegateTest::SetUp();
        wireApplication();
        // Made again now that the tabs' screens are wired: tab 0 holds the home.
        tabs = std::make_shared<KOZTabBarController>();
        window.show(tabs);
        auto manager = netManager().netManager();
        session_ = manager->networkManager();
        HTTPSessionConfiguration quick = session_->configuration();
        // libcurl counts the time-out in real time; the wait is on the failure.
        quick.timeoutIntervalForRequest = 0.4;
        quick.timeoutIntervalForResource = 0.4;
        manager->setNetworkManager(HTTPSession::make(quick));
        apiServer().setResponder([this](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            if (request.method != "POST" || request.path != "/v2/auth") return std::nullopt;
            std::unique_lock lock(mutex_);
            if (++registrations_ == 1) changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            return ok(clientRecord("registered"));
        });
    }
    void TearDown() override {
        release();
        settleRequestsForTesting();
        netManager().netManager()->setNetworkManager(session_);
        AppDelegateTest::TearDown();
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int registrations() {
        std::lock_guard lock(mutex_);
        return registrations_;
    }
    std::shared_ptr<KOZMainV2ViewController> home() {
        auto navigation = tabs->viewControllers().empty()
                              ? nullptr
                              : std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().front());
        return navigation && !navigation->viewControllers().empty()
                   ? std::dynamic_pointer_cast<KOZMainV2ViewController>(navigation->viewControllers().front())
                   : nullptr;
    }
    std::shared_ptr<UIAlertController> alert() {
        return std::dynamic_pointer_cast<UIAlertController>(tabs->presentedViewController());
    }

    std::shared_ptr<HTTPSession> session_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int registrations_ = 0;
    bool released_ = false;
};

TEST_F(LaunchHealTest, ALostRegistrationIsAskedAgainOnceTheNetworkAnswersAndTheHomeFills) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    launch();
    ASSERT_TRUE(runMainUntil([&] { return alert() != nullptr; }, 10)) << "the service alert";
    auto shown = home();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->loadFailureView->isShowing()) << "the signed-out home says why it stays empty";
    EXPECT_TRUE(shown->loadFailureView->superview());
    release();
    settleRequestsForTesting();
    EXPECT_EQ(registrations(), 1) << "nothing is asked again before the network answers";

    // Any request answered now: the network answers again.
    bool answered = false;
    netManager().send(HTTPMethod::GET, "/v2/heal", std::nullopt, std::nullopt,
                      [&answered](const KOZNetManager::JSONResult& result) { answered = result.has_value(); });
    ASSERT_TRUE(runMainUntil([&] { return answered; }, 10));
    ASSERT_TRUE(runMainUntil([&] {
        const auto& source = shown->viewModel ? shown->viewModel->dataSource() : nullptr;
        return source && !source->sections().empty();
    }, 10)) << "the home fills without the traveller";
    settleRequestsForTesting();
    EXPECT_EQ(registrations(), 2) << "registered again once";
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("registered"));
    EXPECT_FALSE(shown->loadFailureView->isShowing());

    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->tapAction("확인"));
    settleRequestsForTesting();
    EXPECT_EQ(KOZUserDefault::string(KOZKeys::token), std::optional<std::string>("registered"))
        << "a registration that succeeded since keeps its login";
    EXPECT_EQ(registrations(), 2);

    // The home the splash showed over goes with its window, though the
    // splash's time-out has not come: a home kept would ask for the content
    // again at a later login.
    const std::weak_ptr<KOZMainV2ViewController> gone = shown;
    shown.reset();
    window.close();
    tabs.reset();
    EXPECT_TRUE(gone.expired()) << "the home outlives its window";
}

// A link that arrived before the device had a token opens once the
// registration succeeds, before the home content is asked for.
TEST_F(AppDelegateTest, AWaitingDeepLinkOpensAfterTheRegistration) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    launch();
    EXPECT_TRUE(delegate->handleOpenURL(*URL::fromString("koz://offers/101")));
    EXPECT_TRUE(delegate->deferredDeeplinkURL);
    EXPECT_FALSE(tabs->presentedViewController());
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_FALSE(delegate->deferredDeeplinkURL);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(tabs->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(ext::runtimeClassName(*presented->viewControllers().front()), "KOZNewOfferDetailViewController");
}

// The development aid of the launch: a run with the aids, looking at an API
// host without "staging" in it, is warned a second after the start; the
// warning's one button only closes it. KOZ_DEVELOPMENT chooses the aids for
// the run (unset, the build type does).
struct ServerWarningCase {
    const char* name;
    const char* development;  // KOZ_DEVELOPMENT; unset when null
    const char* storedHost;   // the API host override; none when null
    bool warns;
};

void PrintTo(const ServerWarningCase& c, std::ostream* os) { *os << c.name; }

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr const char* kServerWarning = "테스트버전이지만 실서버를 바라보고 있습니다. 구매테스트 등을 진행 시 유의해주세요.";

// KOZ_DEVELOPMENT as a row sets it, put back as the run had it.
class ScopedDevelopmentSetting {
public:
    explicit ScopedDevelopmentSetting(const char* value) {
        if (const char* before = std::getenv("KOZ_DEVELOPMENT")) previous_ = before;
        if (value) setenv("KOZ_DEVELOPMENT", value, 1);
        else unsetenv("KOZ_DEVELOPMENT");
    }
    ~ScopedDevelopmentSetting() {
        if (previous_) setenv("KOZ_DEVELOPMENT", previous_->c_str(), 1);
        else unsetenv("KOZ_DEVELOPMENT");
    }
    ScopedDevelopmentSetting(const ScopedDevelopmentSetting&) = delete;
    ScopedDevelopmentSetting& operator=(const ScopedDevelopmentSetting&) = delete;

private:
    std::optional<std::string> previous_;
};

class LaunchServerWarning : public AppDelegateTest, public WithCase<ServerWarningCase> {
protected:
    // The warning wherever it sits in the chain of screens presented over
    // the tabs.
    std::shared_ptr<UIAlertController> warning() const {
        for (auto shown = tabs->presentedViewController(); shown; shown = shown->presentedViewController()) {
            auto alert = std::dynamic_pointer_cast<UIAlertController>(shown);
            if (alert && alert->message() == std::optional<std::string>(kServerWarning)) return alert;
        }
        return nullptr;
    }
};

CASE_TEST(LaunchServerWarning, ARunWithTheAidsIsWarnedOfAnAPIHostThatIsNotStaging) {
    const ServerWarningCase& c = GetParam();
    ScopedDevelopmentSetting setting(c.development);
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    if (c.storedHost) KOZUserDefault::setValue(KOZKeys::debugHost, Variant(std::string(c.storedHost)));
    ScopedManualClock clock;
    launch();
    settleRequestsForTesting();
    RunLoop::main().advance(0.9);
    EXPECT_FALSE(warning()) << "not before a second has passed";
    RunLoop::main().advance(0.2);
    auto alert = warning();
    ASSERT_EQ(alert != nullptr, c.warns);
    if (!alert) return;
    EXPECT_FALSE(alert->title());
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::default_);
    EXPECT_TRUE(alert->tapAction("확인"));
    EXPECT_FALSE(warning()) << "the button closes it";
}

INSTANTIATE_CASES(
    Cases, LaunchServerWarning,
    {
        ServerWarningCase{"AidsOnAndTheBuiltInHostWarns", "1", nullptr, true},
        ServerWarningCase{"AidsOnAndAnotherHostWithoutStagingWarns", "1", "10.0.0.2:8443", true},
        ServerWarningCase{"AidsOnAndAStagingHostDoesNotWarn", "1", "staging-api.kozuna.com", false},
        ServerWarningCase{"AidsOffDoNotWarnInAnyBuild", "0", nullptr, false},
        ServerWarningCase{"UnsetTheBuildTypeDecides", nullptr, nullptr, kDebugBuild},
    },
    [](const auto& info) { return std::string(info.param.name); });

// The outside services are configured in their fixed order, with the
// staging kits only under the staging bundle name (whatever its case).
TEST_F(AppDelegateTest, OutsideServicesAreConfiguredInOrder) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    Bundle::main().setInfo("CFBundleName", Variant(std::string("kozunatraveler-STAGING")));
    launch();
    Bundle::main().removeInfo("CFBundleName");
    const auto& calls = LaunchServices::calls();
    const std::vector<std::string> expected{"UNUserNotificationCenter.delegate:set",
                                            "FIRApp.configure:GoogleService-Info-Staging.plist",
                                            "GMSServices.provideAPIKey:<empty>",
                                            "Fabric.debug:true",
                                            "Fabric.with:Crashlytics,Answers",
                                            "FBSDKAppLinkUtility.fetchDeferredAppLink",
                                            "FBSDKApplicationDelegate.didFinishLaunching:none"};
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(expected.size())), expected);
    ASSERT_TRUE(Tallyra::setupForTesting());
    EXPECT_EQ(Tallyra::setupForTesting()->serviceName, "ios/traveler");
    EXPECT_TRUE(Tallyra::setupForTesting()->enabled);
    EXPECT_EQ(AppsFlyerTracker::sharedTracker().delegate.lock(), delegate);
    EXPECT_EQ(AppsFlyerTracker::sharedTracker().customerUserID, Tallyra::setupForTesting()->deviceId);
    EXPECT_EQ(NaverThirdPartyLoginConnection::getSharedInstance()->serviceUrlScheme, "koznaver");
}

// Started by a URL: the deferred app link is not fetched; the plain
// production bundle starts no crash-reporting kits.
TEST_F(AppDelegateTest, StartedByAURLFetchesNoDeferredAppLink) {
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    launch(Variant::Map{{std::string(UIApplicationLaunchOptionsURLKey), Variant(std::string("koz://main"))}});
    const auto& calls = LaunchServices::calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FBSDKAppLinkUtility.fetchDeferredAppLink"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FIRApp.configure"), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("Fabric.with"); }), 0);
}

// Two starts of the application: only the first shows the tutorial and
// posts first_open; both count the launch and post app_start.
TEST_F(AppDelegateTest, TheTutorialAndFirstOpenComeOnlyWithTheFirstLaunch) {
    launch();
    ASSERT_TRUE(waitForRequests(2));
    auto firstRoot = std::dynamic_pointer_cast<UINavigationController>(delegate->window->rootViewController());
    ASSERT_TRUE(firstRoot);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZTutorialViewController>(firstRoot->viewControllers().front()));
    EXPECT_EQ(KOZUserDefault::boolean(KOZKeys::showedTutorial), true) << "recorded as the tutorial loads";
    auto splash = SplashRevealView::visibleSplash();
    ASSERT_TRUE(splash) << "the launch splash stays over the tutorial";
    EXPECT_EQ(splash->superview(), delegate->window);

    FIRAnalytics::resetForTesting();
    UIApplication::shared().resetForTesting();
    window->makeKeyAndVisible();
    delegate = std::make_shared<AppDelegate>();
    delegate->window = window.window();
    UIApplication::shared().setDelegate(delegate);
    launch();
    EXPECT_EQ(delegate->window, window.window()) << "no tutorial window the second time";
    EXPECT_EQ(indexOf(analyticsEvents(), "first_open"), -1);
    EXPECT_NE(indexOf(analyticsEvents(), "app_start"), -1);
    EXPECT_EQ(KOZUserDefault::integer(KOZKeys::launchCount), 2);
}

TEST_F(AppDelegateTest, TheNewSearchWindowHasTheUnifiedSearchAsItsRoot) {
    registerSearchRowNibs();
    registerSearchScenes();
    delegate->changeApplicationWindowToNewSearch();
    ASSERT_NE(delegate->window, window.window());
    auto root = std::dynamic_pointer_cast<UINavigationController>(delegate->window->rootViewController());
    ASSERT_TRUE(root);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZMainV2SearchViewController>(root->viewControllers().front()));
    EXPECT_EQ(UIApplication::shared().keyWindow(), delegate->window);
}

TEST_F(AppDelegateTest, TheEventWindowShowsThePushConsent) {
    delegate->changeApplicationWindowToEvent();
    ASSERT_NE(delegate->window, window.window());
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZTutorialAgreeNotificationViewController>(
        delegate->window->rootViewController()));
    EXPECT_EQ(UIApplication::shared().keyWindow(), delegate->window);
}

// A launch asks each of its lists once, though several screens and the
// badges read the same one (the start's feed and the home's, the rooms'
// first page and the messages badge); and the heal after a launch with no
// route asks each once again, those of the tabs off screen as they are
// shown. Signed in, the launch's report reads the account again, which the
// tab bar hears as a log-in: the badges and the gated tabs' lists may be
// asked once more, never a third time. Signed out, the registration that
// succeeds on the heal asks the start's feed, which the home, healed first,
// may have asked already. The tabs are built after the launch, as the
// console builds them.
struct LaunchAsksOnceCase {
    const char* name;
    bool signedIn;
    bool healed;  // launched with no route, then the network answers
    std::vector<std::string> asked;       // each exactly once
    std::vector<std::string> askedAgain;  // once, or again for the tabs rebuilt
};

void PrintTo(const LaunchAsksOnceCase& c, std::ostream* os) { *os << c.name; }

class LaunchAsksOnce : public ConsoleLaunchTest, public WithCase<LaunchAsksOnceCase> {};

CASE_TEST(LaunchAsksOnce, EachListOnceSignedInOrOutAndOnceMoreOnTheHeal) {
    const auto& c = GetParam();
    KOZUserDefault::setValue(KOZKeys::showedTutorial, Variant(true));
    if (c.signedIn) keepTheLogin();
    wireTheScreens();
    KOZTabBarController::badgeRefresh() = [] { updateTabBarIconForNotification(); };
    std::optional<NoRoute> noRoute;
    if (c.healed) noRoute.emplace(NoRoute::unreachable);
    launchThenBuildTheTabs();
    delegate->applicationDidBecomeActive();
    settleUntilQuiet();
    std::size_t from = 0;
    if (c.healed) {
        auto alert = std::dynamic_pointer_cast<UIAlertController>(tabs->presentedViewController());
        ASSERT_TRUE(alert) << "the launch says the network";
        EXPECT_TRUE(alert->tapAction("확인"));
        settleUntilQuiet();
        noRoute.reset();
        from = apiServer().requests().size();
        NotificationCenter::defaultCenter().post(kNotificationReachable);
        settleUntilQuiet();
        // The tabs off screen ask theirs as they are shown, once each.
        for (int tab : {1, 2, 3, 0, 1}) {
            tabs->setSelectedIndex(tab);
            settleUntilQuiet();
        }
    }
    std::map<std::string, int> times;
    const auto lines = requestLines();
    for (std::size_t i = from; i < lines.size(); ++i) ++times[lines[i]];
    const auto again = [&c](const std::string& line) {
        return std::find(c.askedAgain.begin(), c.askedAgain.end(), line) != c.askedAgain.end();
    };
    for (const auto& [line, count] : times)
        EXPECT_LE(count, again(line) ? 2 : 1) << line << " asked " << count << " times";
    for (const auto& line : c.asked) EXPECT_EQ(times[line], 1) << line;
    for (const auto& line : c.askedAgain) EXPECT_GE(times[line], 1) << line;
}

INSTANTIATE_CASES(
    Cases, LaunchAsksOnce,
    {
        LaunchAsksOnceCase{"SignedIn",
                           true,
                           false,
                           {"PUT /v2/launch", "GET /v2/main/content"},
                           {"GET /v2/wishlists/cities", "GET /v2/messenger/rooms",
                            "GET /v2/traveler/reservations/ongoing", "GET /v2/cities/popular",
                            "GET /v2/notifications/new_exists"}},
        LaunchAsksOnceCase{"SignedOut", false, false, {"POST /v2/auth", "GET /v2/main/content"}, {}},
        LaunchAsksOnceCase{"SignedInHealed",
                           true,
                           true,
                           {"PUT /v2/launch", "GET /v2/main/content"},
                           {"GET /v2/wishlists/cities", "GET /v2/messenger/rooms",
                            "GET /v2/traveler/reservations/ongoing", "GET /v2/cities/popular",
                            "GET /v2/notifications/new_exists"}},
        LaunchAsksOnceCase{"SignedOutHealed", false, true, {"POST /v2/auth"}, {"GET /v2/main/content"}},
    },
    [](const auto& info) { return std::string(info.param.name); });
