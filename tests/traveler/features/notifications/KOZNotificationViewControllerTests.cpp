/*
 * Drives the notification centre from the outside, with a local test server for its answers and
 * recorders for what it sends on. The fixture signs a user in, registers nibs and scenes, and
 * replaces the consent dialog with one the test can close. A typical test sets a reply, opens the
 * screen, acts on a row or on the view model, waits for the expected number of requests and then
 * compares queries, row ids and recorded events. Replies have to be in place before the action
 * that asks for them, and work put off to the main loop shows only after waiting, settling or
 * draining.
 */
#include "traveler/features/notifications/KOZNotificationViewController.h"

#include "tests/traveler/features/notifications/NotificationsTestSupport.h"

#include "tests/support/BundledImages.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/notifications/KOZAgreeMarketingTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationViewModel.h"
#include "traveler/features/notifications/KOZProfileSettingNotificationViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_notification_view_controller_tests {

#undef DELETE

namespace {

using namespace notifications_test;
using Section = KOZNotificationViewModel::Section;

// The bare path: replies put the method in front of it, while recorded requests are compared with
// it as it stands.
constexpr const char* kListPath = "/v2/notifications";

// The id goes in unquoted, so it must be a JSON number. Text in `extra` must begin with a comma,
// as it is set right behind the last member.
std::string item(const std::string& id, const std::string& extra = "") {
    return R"({"id": )" + id + R"(, "title": "알림 )" + id + R"(", "message": "본문", "created_at": 1766000000, "unread": true)" +
           extra + "}";
}

// A page of notifications with ids `from`, `from`-1, ... (newest first).
std::string page(int from, int count, bool lastPage) {
    // page(11, 7, false) holds 11 down to 5, so the next page is asked for with 5 as its cursor.
    std::string items;
    for (int id = from; id > from - count; --id) items += (items.empty() ? "" : ", ") + item(std::to_string(id));
    return R"({"notifications": [)" + items + R"(], "last_page": )" + (lastPage ? "true" : "false") + "}";
}

// The push setting in this record is what decides whether the consent row shows.
std::string user(bool consent) {
    return std::string(R"({"id": 5001, "name": "김여행", "subscription_settings": {"push": )") +
           (consent ? "true" : "false") + "}}";
}

// A first-generation click of the notification centre as "<type> <id>";
// other values are no step.
std::optional<std::string> notificationCentreClick(const KOZStatisticsManagerProtocol& value) {
    // Statistics of another type, or clicks from another place, give no value. A click on
    // notification 12 reads "af_notification_click 12", and one that concerns no notification
    // carries -1.
    const auto* click = dynamic_cast<const KOZStatistics::click*>(&value);
    const auto* centre = click ? std::get_if<KOZStatistics::click::notificationCenter>(&click->value) : nullptr;
    if (!centre) return std::nullopt;
    return std::string(centre->type.rawValue()) + " " + std::to_string(centre->id);
}

// The dialog the application's factory would make, recording what it states.
class ResultDialog : public UIViewController {
public:
    bool agreed = false;
    // Kept so that the test can decide when the dialog counts as closed.
    std::function<void()> completed;
};

// Consent is on unless a test signs in again with it off, and that has to happen before open(),
// since the rows are made from the account at that time.
class NotificationCentreTest : public ScreenTest {
protected:
    // The base class sets up first. Nibs and scenes must be registered before a screen is made
    // from the storyboard.
    void SetUp() override {
        ScreenTest::SetUp();
        registerNotificationNibs();
        registerCellNib<KOZMoreTableViewCell>();
        registerCellNib<KOZDefaultTableViewCell>();
        registerNotificationScenes();
        clicks = &recordStatistics(notificationCentreClick);
        // Keeps the dialog and its completion instead of showing the real one, so a test can check
        // what was stated and finish it by hand.
        KOZNotificationScreens::shared().makeResultDialog = [this](bool agreed, std::function<void()> completed) {
            auto dialog = std::make_shared<ResultDialog>();
            dialog->agreed = agreed;
            dialog->completed = std::move(completed);
            dialogs.push_back(dialog);
            return std::static_pointer_cast<UIViewController>(dialog);
        };
        signIn(true);
        // Added before any screen exists, because the badge update is posted while the screen
        // loads.
        badgeObserver = NotificationCenter::defaultCenter().addObserver(
            std::string(ext::NotificationName::updateBadge), nullptr,
            [this](const Notification& note) { badges.push_back(note.userInfo); });
    }
    // The observer and the routes capture this fixture and live in shared objects, so they are
    // removed while it still exists. The screen is released before the base class tears down.
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(badgeObserver);
        for (const auto& pattern : routes) navigator().handle(pattern, nullptr);
        navigator().register_("koz://web", nullptr);
        navigation.reset();
        screen.reset();
        ScreenTest::TearDown();
    }
    static void signIn(bool consent) {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(user(consent))));
    }
    // `line` is the method and the path, as in a request line. Any status but 200 adds the message
    // that the failure tests look for on the screen.
    static void reply(const std::string& line, const std::string& data, int status = 200) {
        apiServer().setReply(line, ApiTestServer::envelope(status, status == 200 ? "" : "실패했습니다.", data));
    }
    // The reply is set before the screen is made, because opening it sends the first request. With
    // the default data the list is 10, 9, 8 and has no further page.
    void open(const std::string& data = page(10, 3, true), int status = 200) {
        reply(std::string("GET ") + kListPath, data, status);
        screen = std::dynamic_pointer_cast<KOZNotificationViewController>(
            UIStoryboard(std::string(Storyboard::profile.filename())).instantiateViewController("KOZNotificationViewController"));
        ASSERT_TRUE(screen);
        // Pushed over a plain controller, so the screen is not the root; the navigation controller
        // is kept to see what gets pushed later.
        navigation = window.pushOver(std::make_shared<KOZViewController>(), screen);
        ASSERT_TRUE(waitForRequests(1));
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    std::shared_ptr<KOZNotificationViewModel> model() const { return screen->viewModel(); }
    // The enumerator's value is also the section's index in the table.
    int rows(Section section) const { return table()->numberOfRows(static_cast<int>(section)); }
    // The ids of the notification rows, in order.
    std::string ids() const {
        // Read from the table's data source and not from the model's own list, so the result is
        // what the rows show. Everything in this section has to be a notification's row model, as
        // the cast is not checked.
        std::string out;
        auto section = model()->dataSource->section(static_cast<int>(Section::notification));
        for (const auto& row : section->items) {
            auto notification = std::dynamic_pointer_cast<KOZNotificationModel>(row)->notification;
            out += (out.empty() ? "" : ",") + notification->ID();
        }
        return out;
    }
    std::vector<std::string> queries() const {
        // Leaves out read marks and consent requests. The parameters are sorted, so the order in
        // which they were sent does not matter; a request without a cursor gives an empty string.
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests())
            if (request.path == kListPath) out.push_back(sortedQuery(request));
        return out;
    }
    std::vector<std::string> productEvents(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name != name) continue;
            auto found = event.parameters.find("item_id");
            // An event without a text item_id still adds an empty string, so it is counted and not
            // lost.
            out.push_back(found != event.parameters.end() && found->second.text() ? *found->second.text() : std::string());
        }
        return out;
    }
    void tapRow(int row) { table()->userSelectRow(IndexPath(row, static_cast<int>(Section::notification))); }
    bool emptyViewShown() const {
        // A missing background and a hidden one both count as not shown.
        auto background = std::dynamic_pointer_cast<KOZEmptyBackgroundView>(table()->backgroundView());
        return background && !background->isHidden();
    }
    // Records the links the router opens under `pattern`.
    void route(const std::string& pattern) {
        // Remembered so that TearDown can take the handler out again.
        routes.push_back(pattern);
        navigator().handle(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            opened.push_back(url.urlStringValue());
            // True tells the router that the link has been handled.
            return true;
        });
    }
    void routeWebPages() {
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            // A link of another kind is recorded with a question mark, so a wrong kind shows up in
            // the comparison instead of being lost.
            const auto* page = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            opened.push_back("web " + (page ? page->url : std::string("?")));
            return std::static_pointer_cast<UIViewController>(std::make_shared<KOZViewController>());
        });
    }
    std::shared_ptr<Toast> toast() const { return ToastCenter::default_().currentToast(); }

    std::shared_ptr<KOZNotificationViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
    RecordingStatistics* clicks = nullptr;
    std::vector<std::shared_ptr<ResultDialog>> dialogs;
    std::vector<std::string> routes;
    std::vector<std::string> opened;
    NotificationToken badgeObserver;
    std::vector<Variant::Map> badges;
};

// ---- Loading and paging ----------------------------------------------------------

TEST_F(NotificationCentreTest, LoadsTheFirstPageWithoutCursorUnderItsTitleAndClearsTheBadge) {
    open(page(10, 3, true));
    // One entry, and an empty one: a single request that carried no cursor.
    EXPECT_EQ(queries(), std::vector<std::string>{""});
    EXPECT_EQ(ids(), "10,9,8");
    EXPECT_EQ(rows(Section::notification), 3);
    EXPECT_EQ(rows(Section::more), 0) << "the last page leaves no load-more row";
    EXPECT_FALSE(emptyViewShown());
    EXPECT_EQ(model()->state(), RequestState::loaded);
    EXPECT_EQ(screen->state(), RequestState::loaded);
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("알림 센터"));
    ASSERT_EQ(badges.size(), 1u) << "one badge update when the screen loads";
    EXPECT_EQ(badges[0].at("badge").optBool(), std::optional<bool>(false));
    EXPECT_EQ(badges[0].at("index").optInt(), std::optional<std::int64_t>(4));
}

TEST_F(NotificationCentreTest, TheLoadMoreRowAsksOnceAfterTheLastIdAndTheLastPageEndsPaging) {
    open(page(11, 7, false));  // the load-more row lies below the screen
    // Asserted first, because the scroll below needs this row to exist.
    ASSERT_EQ(rows(Section::more), 1);
    EXPECT_EQ(queries().size(), 1u) << "nothing asked before the row shows";
    // Replaces the first page's reply, so the next request gets 4 and 3, marked as the last page.
    reply(std::string("GET ") + kListPath, page(4, 2, true));
    // Shown, then produced again by a reload before the request went out: one request.
    table()->scrollToRow(IndexPath(0, static_cast<int>(Section::more)), UITableViewScrollPosition::bottom, false);
    table()->reloadData();
    ASSERT_TRUE(waitForRequests(2));
    // Gives a wrongly sent third request the time to arrive before the queries are compared.
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"", "flag_id=5&which=before"}));
    EXPECT_EQ(ids(), "11,10,9,8,7,6,5,4,3");
    EXPECT_EQ(rows(Section::more), 0);
}

TEST_F(NotificationCentreTest, AnEmptyPageEndsPagingWhateverItsLastPageFlagSays) {
    open(page(11, 7, false));
    reply(std::string("GET ") + kListPath, R"({"notifications": [], "last_page": false})");
    // Asks for the next page directly, with no scrolling. The answer claims that more follows, but
    // with nothing in it there is no new last id to go on from, so paging has to stop.
    model()->requestNotificaions(false, true);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(ids(), "11,10,9,8,7,6,5");
    EXPECT_EQ(rows(Section::more), 0);
    EXPECT_FALSE(model()->isMoreData());
}

TEST_F(NotificationCentreTest, APageRepeatingTheHeldNotificationsEndsPaging) {
    // A server that ignores the cursor answers every page with the first.
    open(page(10, 3, false));  // the load-more row shows at once
    // The reply is left as it was, so the request after 8 brings 10, 9, 8 again. If paging did not
    // stop there, the visible load-more row would keep asking for the same page.
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"", "flag_id=8&which=before"})) << "the load-more row asked again";
    EXPECT_EQ(ids(), "10,9,8") << "the repeated page is not appended";
    EXPECT_EQ(rows(Section::more), 0);
}

TEST_F(NotificationCentreTest, APageOverlappingTheHeldNotificationsAppendsOnlyTheNewOnes) {
    open(page(11, 7, false));
    // The server's page starts at the last notification held, not after it.
    reply(std::string("GET ") + kListPath, page(6, 3, true));
    // The answer holds 6, 5 and 4 while 11 down to 5 are held already, so 4 alone is new and the
    // list grows from seven to eight.
    model()->requestNotificaions(false, true);
    ASSERT_TRUE(waitForRequests(2));
    // The server having received the request does not mean its answer has been applied, so this
    // waits for the model to finish.
    ASSERT_TRUE(runMainUntil([&] { return !model()->isRequesting(); }));
    EXPECT_EQ(ids(), "11,10,9,8,7,6,5,4");
    EXPECT_EQ(model()->notifications.size(), 8u);
}

TEST_F(NotificationCentreTest, AFailedPageKeepsTheListAndADragAsksTheSamePageAgain) {
    open(page(11, 7, false));
    // Only the second request fails: the first page has been answered by now, and its rows must
    // survive.
    reply(std::string("GET ") + kListPath, "{}", 500);
    model()->requestNotificaions(false, true);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(ids(), "11,10,9,8,7,6,5");
    EXPECT_EQ(rows(Section::more), 1) << "the load-more row stays";
    EXPECT_EQ(model()->state(), RequestState::loaded);
    reply(std::string("GET ") + kListPath, page(4, 1, true));
    // The load-more row shown again asks nothing: a lasting failure is no loop.
    model()->requestNotificaions(false, true);
    settle();
    EXPECT_EQ(queries().size(), 2u);
    // The traveller's drag asks for it once more.
    screen->tableView.lock()->simulateBeginDragging();
    // The failed page moved no cursor, so the third request still asks for what lies before 5, and
    // its answer adds 4.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(queries(), (std::vector<std::string>{"", "flag_id=5&which=before", "flag_id=5&which=before"}));
    EXPECT_EQ(ids(), "11,10,9,8,7,6,5,4");
}

TEST_F(NotificationCentreTest, OneRequestAtATimeAndARefreshReplacesALoadMoreUnderWay) {
    open(page(11, 7, false));
    // Both the load-more request and the refresh are answered with this page.
    reply(std::string("GET ") + kListPath, page(3, 1, true));
    model()->requestNotificaions(false, true);
    model()->requestNotificaions(false, true);  // not sent: one is under way
    // Started as a pull would start it, so the check at the end can show that the refresh stopped
    // it.
    screen->refreshControl->beginRefreshing();
    screen->refresh();  // replaces it: the load-more answer is dropped
    EXPECT_TRUE(model()->isRequesting());
    // Three in all: the first page, one load-more and the refresh. The second load-more call must
    // not add a fourth.
    ASSERT_TRUE(waitForRequests(3));
    settle();
    // The two requests travel side by side: their order at the server is not theirs to keep.
    auto sent = queries();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"", "", "flag_id=5&which=before"})) << "the refresh carries no cursor";
    EXPECT_EQ(ids(), "3") << "the refresh's answer replaces the list, the load-more answer is dropped";
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
    EXPECT_FALSE(model()->isRequesting());
}

TEST_F(NotificationCentreTest, OnlyTheFirstLoadShowsTheLoadingIndicatorAndARefreshStopsItsSpinner) {
    reply(std::string("GET ") + kListPath, page(10, 2, true));
    // open() is not used here because it waits for the answer, and the indicator has to be seen
    // while the first request is still under way.
    screen = std::make_shared<KOZNotificationViewController>();
    navigation = window.showInNavigation(screen);
    ASSERT_TRUE(screen->indicator);
    EXPECT_TRUE(screen->indicator->isAnimating()) << "the first load";
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(screen->indicator->isAnimating());

    // Set after the first page has arrived, so the refresh alone fails.
    reply(std::string("GET ") + kListPath, "{}", 500);
    screen->refreshControl->beginRefreshing();
    screen->refresh();
    EXPECT_FALSE(screen->indicator->isAnimating()) << "a refresh shows the control's own spinner";
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_FALSE(screen->refreshControl->isRefreshing()) << "stopped by a failure too";
    EXPECT_EQ(ids(), "10,9") << "a failed refresh keeps the list";
}

TEST_F(NotificationCentreTest, AnEmptyFirstPageShowsTheEmptyViewAndStopsScrolling) {
    open(R"({"notifications": [], "last_page": false})");
    EXPECT_TRUE(emptyViewShown());
    // There is nothing to scroll through. The load-more row must be missing as well, although the
    // page says it is not the last.
    EXPECT_FALSE(table()->isScrollEnabled);
    EXPECT_EQ(rows(Section::more), 0);
    auto background = std::dynamic_pointer_cast<KOZEmptyBackgroundView>(table()->backgroundView());
    EXPECT_EQ(background->type(), KOZEmptyBackgroundView::ListType::notification);
}

TEST_F(NotificationCentreTest, AFailedFirstLoadShowsTheAlertAndItsFailureInPlaceOfTheEmptyViewAndStopsLoading) {
    // The server's message is expected in two places, in the failure view inside the list and in
    // the alert above it. Loading has to end after a failure too.
    open("{}", 500);
    EXPECT_FALSE(emptyViewShown()) << "a failure is no empty list";
    ASSERT_TRUE(screen->viewModel()->loadFailureView->isShowing());
    EXPECT_EQ(screen->viewModel()->loadFailureView->messageLabel.lock()->text(), std::optional<std::string>("실패했습니다."));
    EXPECT_EQ(screen->state(), RequestState::loaded);
    auto alert = std::dynamic_pointer_cast<UIAlertController>(UIApplication::topMostViewController());
    ASSERT_TRUE(alert) << "the common error alert";
    EXPECT_EQ(alert->message(), std::optional<std::string>("실패했습니다."));
}

TEST_F(NotificationCentreTest, AnAnswerWithoutDataEndsLoadingAndShowsTheEmptyView) {
    // A successful answer that carries no record must not leave the screen loading for ever; it is
    // treated as an empty list.
    open("null");
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_TRUE(emptyViewShown());
}

// ---- Taps --------------------------------------------------------------------------

TEST_F(NotificationCentreTest, ATapPostsAnalyticsThenTheReadMarkThenOpensTheDeepLinkOnTheNextTurn) {
    route("koz://offers/<int:id>");
    // The item carries both kinds of link, so the test also shows that the deep link comes first
    // and the web link is then left alone.
    open(R"({"notifications": [)" + item("12", R"(, "deep_link": "koz://offers/101", "web_link": "https://kozuna.com/x")") +
         R"(], "last_page": true})");
    tapRow(0);
    // Both records are there as soon as the tap returns, before the main loop has run again.
    EXPECT_EQ(clicks->steps(), std::vector<std::string>{"af_notification_click 12"});
    EXPECT_EQ(productEvents("select_notification"), std::vector<std::string>{"12"});
    EXPECT_TRUE(opened.empty()) << "the deep link waits for the next turn";
    // The second request is the read mark. Waiting for it also runs the main loop, and that is
    // what lets the deferred link open.
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(apiServer().requests()[1].method, "PUT");
    EXPECT_EQ(apiServer().requests()[1].path, "/v2/notifications/12/read");
    EXPECT_EQ(opened, std::vector<std::string>{"koz://offers/101"}) << "only the deep link";
}

TEST_F(NotificationCentreTest, TheReadMarkShowsOnlyOnceTheServerAcceptedIt) {
    open(page(10, 2, true));
    reply("PUT /v2/notifications/10/read", "{}", 500);
    tapRow(0);
    ASSERT_TRUE(waitForRequests(2));
    // The flag changes with the server's answer and not with the tap, so a refusal needs nothing
    // undone.
    EXPECT_TRUE(model()->notifications[0]->unread()) << "a refused mark leaves it unread";
    auto cell = std::dynamic_pointer_cast<KOZNotificationTableViewCell>(
        table()->cellForRow(IndexPath(0, static_cast<int>(Section::notification))));
    ASSERT_TRUE(cell);
    // Anything but white means the row still has its unread tint.
    EXPECT_NE(cell->backgroundColor(), std::optional<UIColor>(ColorName::white.color()));

    reply("PUT /v2/notifications/10/read", R"({"id": 10, "unread": false})");
    tapRow(0);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_FALSE(model()->notifications[0]->unread());
    // The cell is asked for again because the redraw may have put another one in this place.
    cell = std::dynamic_pointer_cast<KOZNotificationTableViewCell>(
        table()->cellForRow(IndexPath(0, static_cast<int>(Section::notification))));
    EXPECT_EQ(cell->backgroundColor(), std::optional<UIColor>(ColorName::white.color())) << "the row redraws as read";

    tapRow(0);
    settle();
    // The three are the list, the refused mark and the accepted one.
    EXPECT_EQ(apiServer().requests().size(), 3u) << "a read notification sends no mark";
}

TEST_F(NotificationCentreTest, AnIdThatIsNoPathSegmentSendsNoReadMarkAndReportsMinusOne) {
    // The id is used as one segment of the read mark's path, and with a slash in it the request
    // would name another resource. It is no number either, so the click is reported with -1.
    open(R"({"notifications": [{"id": "../users", "title": "x", "unread": true}], "last_page": true})");
    tapRow(0);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u) << "nothing but the list was sent";
    EXPECT_TRUE(model()->notifications[0]->unread());
    EXPECT_EQ(clicks->steps(), std::vector<std::string>{"af_notification_click -1"});
}

struct LinkCase {
    const char* name;
    // Passed to item() as its extra members, so it is either empty or begins with a comma.
    const char* links;  // JSON members
    std::vector<std::string> opened;
};

class NotificationCentreLinkTest : public NotificationCentreTest, public WithCase<LinkCase> {};

CASE_TEST(NotificationCentreLinkTest, OpensOnlyWhatMayBeOpened) {
    route("koz://offers/<int:id>");
    routeWebPages();
    open(R"({"notifications": [)" + item("5", GetParam().links) + R"(], "last_page": true})");
    tapRow(0);
    // Waits for the read mark, the second request, and then drains the loop. Without both, the
    // cases that expect nothing to open could pass before the link had its turn.
    ASSERT_TRUE(waitForRequests(2));
    RunLoop::main().drain();
    EXPECT_EQ(opened, GetParam().opened);
}

// An empty deep link falls back to the web link, but one that is present and unusable does not.
// The web link is percent-decoded first, %3A, %2F and %20 becoming a colon, a slash and a space;
// of the schemes tried here, http and https open. One literal needs the delimiter x because its
// text contains a closing parenthesis followed by a quote, which would end a plain raw string.
INSTANTIATE_CASES(
    Cases, NotificationCentreLinkTest,
    {
        LinkCase{"EmptyDeepLinkFallsToTheDecodedWebLink",
                 R"(, "deep_link": "", "web_link": "https%3A%2F%2Fkozuna.com%2Fevent%20page")",
                 {"web https://kozuna.com/event page"}},
        LinkCase{"AWebLinkOverPlainHttp", R"(, "web_link": "http://kozuna.com/a")", {"web http://kozuna.com/a"}},
        LinkCase{"AWebLinkOfAnotherScheme", R"x(, "web_link": "javascript:alert(1)")x", {}},
        LinkCase{"AFileWebLink", R"(, "web_link": "file:///etc/passwd")", {}},
        LinkCase{"ADeepLinkThatIsNoURLOpensNothingNotEvenTheWebLink",
                 R"(, "deep_link": "not a link", "web_link": "https://kozuna.com/a")", {}},
        LinkCase{"ADeepLinkOfAnotherApplication", R"(, "deep_link": "tel://0200000000")", {}},
        LinkCase{"NoLink", "", {}}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationCentreTest, TappingTheConsentRowOrTheLoadMoreRowOnlyDeselectsIt) {
    signIn(false);
    open(page(11, 7, false));
    ASSERT_EQ(rows(Section::agreeMarketing), 1);
    table()->userSelectRow(IndexPath(0, static_cast<int>(Section::agreeMarketing)));
    table()->userSelectRow(IndexPath(0, static_cast<int>(Section::more)));
    // A link opened by mistake would be put off to the next turn, so the loop has to run before
    // the absence of effects means anything.
    RunLoop::main().drain();
    EXPECT_TRUE(clicks->steps().empty());
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

// ---- Consent row -----------------------------------------------------------------

TEST_F(NotificationCentreTest, TheConsentRowShowsOnceWhileConsentIsOffAndLeavesWhenItTurnsOn) {
    signIn(false);
    open();
    EXPECT_EQ(rows(Section::agreeMarketing), 1);
    // The consent section has index 0 and a fixed height, while the notifications in section 1
    // size themselves to their text.
    EXPECT_EQ(model()->tableViewDelegate->heightForRowAt(*table(), IndexPath(0, 0)), std::optional<CGFloat>(251));
    EXPECT_EQ(model()->tableViewDelegate->heightForRowAt(*table(), IndexPath(0, 1)),
              std::optional<CGFloat>(UITableViewAutomaticDimension));
    // Called by hand to play a return to the screen. The consent is looked at again on each
    // appearance, so the row must not be added a second time.
    screen->viewWillAppear(false);
    EXPECT_EQ(rows(Section::agreeMarketing), 1) << "never twice";

    auto cell = std::dynamic_pointer_cast<KOZAgreeMarketingTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    // Closing changes nothing in the account, which is why the next appearance shows the row
    // again.
    cell->closeButton.lock()->simulateTap();
    EXPECT_EQ(rows(Section::agreeMarketing), 0) << "closing hides it";
    screen->viewWillAppear(false);
    EXPECT_EQ(rows(Section::agreeMarketing), 1) << "and the next appearance brings it back";

    signIn(true);
    screen->viewWillAppear(false);
    EXPECT_EQ(rows(Section::agreeMarketing), 0);
}

// The prompt's two buttons inside its row, each showing itself on the row:
// the close button its picture (the shipped catalogue's), the accept button
// its title in a colour unlike the background it draws.
TEST_F(NotificationCentreTest, TheConsentRowsButtonsShowThemselvesInsideTheRowAtScreenWidth) {
    // Has to outlive the checks below, since the close button's picture comes from the bundled
    // images.
    const ScopedBundledImages images;
    signIn(false);
    open();
    // Frames are final only after layout, and the comparisons below read them in screen
    // coordinates.
    screen->view()->window()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<KOZAgreeMarketingTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    const CGRect row = frame_reading::onScreen(*cell);
    EXPECT_EQ(row.size.width, UIWindow::screenBounds().size.width);
    auto close = cell->closeButton.lock();
    auto accept = cell->acceptButton.lock();
    for (const auto& button : {close, accept}) {
        SCOPED_TRACE(button->accessibilityIdentifier());
        EXPECT_TRUE(frame_reading::within(frame_reading::onScreen(*button), row))
            << frame_reading::frameText(frame_reading::onScreen(*button)) << " in " << frame_reading::frameText(row);
    }
    const auto picture = close->currentImage();
    // A button without a picture counts as width 0 and fails here, and no null picture is
    // dereferenced.
    EXPECT_GT(picture ? picture->size().width : 0, 0) << "the close button shows no picture";
    const auto background = accept->backgroundColor();
    const auto drawn = background ? background->rgba() : std::nullopt;
    // A missing or fully transparent background has to stop the test: comparing the title's colour
    // with it would prove nothing.
    ASSERT_TRUE(drawn && drawn->alpha > 0) << "the accept button draws no background";
    EXPECT_NE(accept->currentTitleColor().rgba(), drawn) << "its title is drawn in its background's colour";
    EXPECT_EQ(accept->currentTitle(), std::optional<std::string>("알림 받기"));
}

TEST_F(NotificationCentreTest, AcceptingSendsTheConsentThenRemovesTheRowAndPresentsTheDialog) {
    signIn(false);
    open();
    // The answer carries the account with consent turned on. The accept step depends on that
    // record, as the failure cases further down show.
    reply("PUT /v2/users/subscription", R"({"push": true, "api_client": {"token": "tok"}, "user": )" + user(true) + "}");
    auto cell = std::dynamic_pointer_cast<KOZAgreeMarketingTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    cell->acceptButton.lock()->simulateTap();
    // Recorded at the tap, before the server has answered; the click concerns no single
    // notification, hence -1.
    EXPECT_EQ(clicks->steps(), std::vector<std::string>{"af_notification_accept -1"});
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(apiServer().requests()[1].method, "PUT");
    EXPECT_EQ(apiServer().requests()[1].path, "/v2/users/subscription");
    EXPECT_EQ(apiServer().requests()[1].form.at("push"), "true");
    EXPECT_EQ(rows(Section::agreeMarketing), 0);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->agreed);
    EXPECT_EQ(screen->presentedViewController(), dialogs[0]);
    EXPECT_EQ(dialogs[0]->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    // Runs the fade to its end before the opacity is read.
    RunLoop::main().drain();
    EXPECT_EQ(dialogs[0]->view()->alpha(), 1) << "faded in";
    // Plays the dialog reporting that it has been closed. The dialog here does nothing itself, so
    // its disappearance is the screen's doing.
    dialogs[0]->completed();
    RunLoop::main().drain();
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the screen dismisses the closed dialog";
}

struct FailedConsentCase {
    const char* name;
    int status;
    const char* data;
};

// Combines the screen's fixture with a table of cases, so both kinds of failure go through the
// same steps.
class NotificationCentreFailedConsentTest : public NotificationCentreTest,
                                            public WithCase<FailedConsentCase> {};

CASE_TEST(NotificationCentreFailedConsentTest, ShowsTheFailureToastAndKeepsTheRow) {
    signIn(false);
    open();
    reply("PUT /v2/users/subscription", GetParam().data, GetParam().status);
    auto cell = std::dynamic_pointer_cast<KOZAgreeMarketingTableViewCell>(table()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    cell->acceptButton.lock()->simulateTap();
    ASSERT_TRUE(waitForRequests(2));
    // The toast appears on a later turn of the main loop than the answer, so the loop is drained
    // before looking for it.
    RunLoop::main().drain();
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->text(), std::optional<std::string>("설정에 실패했습니다."));
    EXPECT_EQ(rows(Section::agreeMarketing), 1);
    EXPECT_TRUE(dialogs.empty());
}

// Status 200 alone is not enough: an answer without the account record does not confirm the
// consent, so it has to end like a refusal, with the row still there and no dialog.
INSTANTIATE_CASES(Cases, NotificationCentreFailedConsentTest,
                  {FailedConsentCase{"Refused", 500, "{}"},
                   FailedConsentCase{"AcceptedWithoutTheAccountRecord", 200, "{}"}},
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Frame -----------------------------------------------------------------------

TEST_F(NotificationCentreTest, EachAppearancePostsTheScreenRecordAfterThePreviousName) {
    open();
    auto& events = FIRAnalytics::loggedEvents();
    int records = 0;
    // The name is compared first, because at() throws for an event that has no screen_name.
    for (const auto& event : events)
        if (event.name == "koz_screen_view" && event.parameters.at("screen_name").text() && *event.parameters.at("screen_name").text() == "notification")
            ++records;
    EXPECT_EQ(records, 1);
}

TEST_F(NotificationCentreTest, TheRightButtonPostsItsAnalyticsAndPushesTheSettings) {
    open();
    // Calls the action directly instead of tapping the bar button; the click statistic is there as
    // soon as it returns.
    screen->rightButtonAction();
    EXPECT_EQ(clicks->steps(), std::vector<std::string>{"af_notification_setting -1"});
    const auto& events = FIRAnalytics::loggedEvents();
    const auto appbar = std::find_if(events.begin(), events.end(), [](const auto& event) { return event.name == "click_appbar"; });
    // Must hold before the iterator is used, as an end iterator may not be dereferenced.
    ASSERT_NE(appbar, events.end());
    ASSERT_TRUE(appbar->parameters.at("button_name").text());
    EXPECT_EQ(*appbar->parameters.at("button_name").text(), "notification_setting");
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZProfileSettingNotificationViewController>(navigation->topViewController()));
}

}  // namespace

}  // namespace koz_notification_view_controller_tests
