/*
 * Drives the traveller's message list against the test API server: loading, paging, retries,
 * deletion, login changes and opening a chat. A test sets the server's reply, opens the screen or
 * acts on it, waits until a number of requests has been answered, and then reads the rows, the
 * rooms, the requests and the badge. Request numbers run on from the first load that open() makes,
 * so waiting for 2 means the first request after it. Replies have to be set before the action that
 * sends the request, because the screen may ask at once.
 */
#include "traveler/features/messaging/KOZAskListViewController.h"

#include "tests/traveler/features/messaging/MessagingTestSupport.h"

#include "tests/support/HeldWrites.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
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
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/messaging/KOZAskListTableViewCell.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/messaging/KOZMessageListBackgroundView.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/services/KOZBadges.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/request/core/KOZNetworkError.h"

#include <algorithm>
#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_ask_list_view_controller_tests {

namespace {

using namespace messaging_test;

constexpr const char* kRoomsPath = "/v2/messenger/rooms";

// `count` rooms "r<first>"... whose last chats go back one minute a room
// from 1700000000.5, as the server pages them (newest first).
std::string page(int count, int first = 1) {
    // The time falls by a minute a room, counted from r1 whatever first is. The last room of
    // page(20) is r20, at 1700000000.5 - 60 * 19 = 1699998860.5, which the paging tests expect as
    // cursor. page(3, 21) carries on with r21 to r23, and page(0) gives an empty array.
    std::string rooms;
    for (int i = first; i < first + count; ++i)
        rooms += (rooms.empty() ? "" : ", ") + room("r" + std::to_string(i), 1700000000.5 - 60.0 * (i - 1));
    return R"({"rooms": [)" + rooms + "]}";
}

// Holds the open screen and counts badge notices. Section 0 of its table lists the rooms; section
// 1 holds the load-more row when there is one.
class AskListScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The nibs and the storyboard are registered before open() instantiates the screen from
        // them.
        registerMessagingNibs();
        registerCellNib<KOZMoreTableViewCell>();
        KOZAskListViewController::registerStoryboard();
        signIn();
        badgeObserver = NotificationCenter::defaultCenter().addObserver(
            std::string(ext::NotificationName::updateBadge), nullptr, [this](const Notification&) { ++badgePosts; });
    }
    void TearDown() override {
        // The observer captures this fixture, so it must be gone before the fixture is.
        NotificationCenter::defaultCenter().removeObserver(badgeObserver);
        // The navigation controller and the screen are let go while the base class still has its
        // surroundings up.
        navigation.reset();
        screen.reset();
        ScreenTest::TearDown();
    }
    // Sets the token and the user together. It is separate from SetUp so that a test can sign in
    // again after a logout.
    static void signIn() {
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(kTraveler)));
    }
    // A reply stays in force for its method and path until it is replaced: the logout test answers
    // three loads with one. A status other than 200 also carries a failure message for the screen
    // to handle.
    void reply(const std::string& data, int status = 200, const std::string& line = std::string("GET ") + kRoomsPath) {
        apiServer().setReply(line, ApiTestServer::envelope(status, status == 200 ? "" : "실패했습니다.", data));
    }
    // Returns once the first page has been answered. An ASSERT that fails in here leaves this
    // helper and not the calling test.
    void open(const std::string& data = page(2), int status = 200) {
        reply(data, status);
        screen = std::dynamic_pointer_cast<KOZAskListViewController>(
            UIStoryboard(std::string(Storyboard::ask.filename())).instantiateViewController("KOZAskListViewController"));
        ASSERT_TRUE(screen);
        navigation = window.showInNavigation(screen);
        ASSERT_TRUE(waitForRequests(1));
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    // The guide names of the room rows, as the table shows them.
    std::string names() const {
        // Reads the cells through the table and not screen->rooms, so it also proves that the
        // table was reloaded. No rows give an empty string, and a row of another cell type gives
        // "?".
        std::string out;
        for (int row = 0; row < table()->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<KOZAskListTableViewCell>(table()->cellForRow(IndexPath(row, 0)));
            auto label = cell ? cell->nameLabel.lock() : nullptr;
            out += (out.empty() ? "" : ", ") + (label ? label->text().value_or("") : std::string("?"));
        }
        return out;
    }
    // Scrolls the load-more row into view, which asks the table for its cell.
    void showMoreRow() const { table()->scrollToRow(IndexPath(0, 1), UITableViewScrollPosition::bottom, false); }
    std::size_t requestCount() const { return apiServer().requests().size(); }
    // Indexes requests from 0 in the order the server recorded them; at() throws when there are
    // fewer.
    std::string query(std::size_t index) const { return sortedQuery(apiServer().requests().at(index)); }
    bool emptyViewShown() const { return !screen->backgroundView->isHidden(); }
    static void post(std::string_view name) { NotificationCenter::defaultCenter().post(name, nullptr, {}); }

    std::shared_ptr<KOZAskListViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
    NotificationToken badgeObserver;
    int badgePosts = 0;
};

TEST_F(AskListScreenTest, ListsTheFirstPageUnderItsTitleWithoutAMoreRowBelowTwenty) {
    open();
    ASSERT_EQ(requestCount(), 1u);
    EXPECT_EQ(apiServer().requests()[0].method, "GET");
    EXPECT_EQ(apiServer().requests()[0].path, kRoomsPath);
    EXPECT_EQ(query(0), "") << "the first page has no cursor";
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("메시지"));
    EXPECT_EQ(names(), "가이드 100, 가이드 100");
    EXPECT_EQ(table()->numberOfSections(), 2);
    // Two rooms are less than a full page of twenty, so no load-more row is offered.
    EXPECT_EQ(table()->numberOfRows(1), 0);
    EXPECT_FALSE(emptyViewShown());
    EXPECT_EQ(screen->state.kind, KOZAskListViewController::State::Kind::loaded);
    EXPECT_EQ(screen->backgroundView->type(), KOZEmptyBackgroundView::ListType::message);
}

TEST_F(AskListScreenTest, AFullPageAsksTheNextFromItsLastRoomOnceAndAnEmptyPageEndsPaging) {
    open(page(20));
    ASSERT_EQ(table()->numberOfRows(1), 1);
    // The more row coming into view asks once, however often it is drawn
    // while the page is on its way.
    reply(page(0));
    // The reply is already in place, as drawing this row is itself what sends the request.
    showMoreRow();
    // Draws the row a second time with the request still under way; the count of 2 below shows
    // that this asked nothing more.
    table()->reloadData();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requestCount(), 2u);
    // The cursor is the last chat time of r20, the twentieth room, with its half second kept.
    EXPECT_EQ(query(1), "current_chatted_at=1699998860.5");
    EXPECT_EQ(table()->numberOfRows(0), 20);
    // An empty page means there is nothing further, so the load-more row goes and the twenty rooms
    // stay.
    EXPECT_EQ(table()->numberOfRows(1), 0);
}

TEST_F(AskListScreenTest, AFurtherPageIsAppendedAndAPullReplacesTheList) {
    open(page(20));
    reply(page(3, 21));
    showMoreRow();
    ASSERT_TRUE(waitForRequests(2));
    // The 20 rooms already listed and the 3 of the new page.
    EXPECT_EQ(table()->numberOfRows(0), 23);
    EXPECT_EQ(screen->rooms.back()->ID(), "r23");

    // One room with an ID outside the earlier pages tells replacing from appending: the list must
    // shrink from 23 to 1.
    reply(page(1, 50));
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(query(2), "");
    ASSERT_EQ(screen->rooms.size(), 1u);
    EXPECT_EQ(screen->rooms[0]->ID(), "r50");
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
}

TEST_F(AskListScreenTest, AFailedLoadKeepsTheRoomsWithNoEmptyViewBehindThem) {
    open();
    // Taken after opening, since a load that succeeds posts the badge notice too.
    const int before = badgePosts;
    reply("{}", 400);
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(names(), "가이드 100, 가이드 100");
    EXPECT_FALSE(emptyViewShown());
    EXPECT_EQ(screen->state.kind, KOZAskListViewController::State::Kind::loaded);
    EXPECT_EQ(badgePosts, before) << "a failure leaves the badge";
}

// How a failed further page is asked again: the traveller's drag, or the
// network answering again.
struct RetryCase {
    const char* name;
    // True retries through the networkAnswersAgain notice, false through the start of a drag.
    bool byHeal;
};
const RetryCase kRetryCases[] = {{"ByADrag", false}, {"ByTheHeal", true}};

class AskListRetryTest : public AskListScreenTest, public WithCase<RetryCase> {
protected:
    // What the list's end shows: "words", "loader", or "none" without a row.
    std::string listEnd() const {
        // Asks the screen for the load-more cell directly, so the row need not be scrolled into
        // view. "both" is the answer for every state other than exactly one of the two, so it also
        // covers a row showing neither.
        if (table()->numberOfRows(1) == 0) return "none";
        auto cell = std::dynamic_pointer_cast<KOZMoreTableViewCell>(screen->cellForRowAt(*table(), IndexPath(0, 1)));
        auto words = cell ? cell->failureLabel.lock() : nullptr;
        auto loader = cell ? cell->indicator.lock() : nullptr;
        const bool says = words && !words->isHidden() && words->text() == std::optional<std::string>(kLoadMoreFailureText);
        const bool spins = loader && !loader->isHidden();
        return says && !spins ? "words" : spins && !says ? "loader" : "both";
    }
};

CASE_TEST(AskListRetryTest, AFailedFurtherPageSaysSoAtTheListsEndAndIsAskedAgainOnce) {
    open(page(20));
    reply("{}", 500);
    showMoreRow();
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(listEnd(), "words") << "no loader spins with nothing under way";
    // After a failure, drawing the row no longer asks by itself; otherwise a failing server would
    // be asked again with each redraw.
    showMoreRow();
    settle();
    EXPECT_EQ(requestCount(), 2u) << "the end drawn again asks nothing";

    // The good page must be in place before the retry is set off, or the retry would meet the 500
    // again.
    reply(page(3, 21));
    if (GetParam().byHeal) {
        post(ext::NotificationName::networkAnswersAgain);
    } else {
        table()->simulateBeginDragging();
    }
    ASSERT_TRUE(waitForRequests(3));
    settle();
    // A second notice after the page has arrived must find no failed page left to ask for.
    post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(requestCount(), 3u) << "page 2 asked once";
    // The failed page added no rooms, so the retry carries the same cursor as the first attempt.
    EXPECT_EQ(query(2), "current_chatted_at=1699998860.5");
    EXPECT_EQ(table()->numberOfRows(0), 23);
    EXPECT_EQ(listEnd(), "none");
}

INSTANTIATE_CASES(AskList, AskListRetryTest, kRetryCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskListScreenTest, AnEmptyListShowsTheEmptyMessageView) {
    open(page(0));
    EXPECT_TRUE(emptyViewShown());
    EXPECT_EQ(names(), "");
}

// rooms is the inside of the JSON array without its brackets, and newMessage the flag expected
// after the load.
struct UnreadCase {
    const char* name;
    std::string rooms;
    bool newMessage;
};

class AskListUnreadTest : public AskListScreenTest, public WithCase<UnreadCase> {};

CASE_TEST(AskListUnreadTest, EveryLoadRecomputesTheBadgeFromTheTravellersOwnEntries) {
    // The flag starts at the opposite of what is expected, so the test passes only if the load
    // really writes it.
    setNewMessage(!GetParam().newMessage);
    open(R"({"rooms": [)" + GetParam().rooms + "]}");
    EXPECT_EQ(newMessage(), GetParam().newMessage);
    EXPECT_GE(badgePosts, 1);
}

// In the last case the entry says it has a new message but names no user. It cannot be matched to
// the traveller, so it does not count as unread.
INSTANTIATE_CASES(
    Rooms, AskListUnreadTest,
    {UnreadCase{"NoRooms", "", false},
     UnreadCase{"OwnEntryUnread", room("r1", 1e9) + ", " + room("r2", 1e9, 101, true), true},
     UnreadCase{"OnlyTheGuideUnread", room("r1", 1e9, 100, false, true), false},
     UnreadCase{"MembersMissingOrWithoutUser",
                R"({"id": "r1"}, {"id": "r2", "members": [{"id": "m7", "has_new_message": true}]})",
                false}},
    [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

TEST_F(AskListScreenTest, ASwipeDeletesTheRoomOnlyOnceTheServerConfirms) {
    // Only r1 is unread for the traveller, so the badge flag can tell whether r1 is still counted.
    open(R"({"rooms": [)" + room("r1", 1e9, 100, true) + ", " + room("r2", 1e9, 101) + "]}");
    ASSERT_TRUE(newMessage());
    auto actions = table()->userSwipeRow(IndexPath(0, 0));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->title, std::optional<std::string>(" 삭제 "));
    EXPECT_EQ(actions[0]->style(), UITableViewRowActionStyle::default_);
    EXPECT_EQ(actions[0]->backgroundColor, std::optional<UIColor>(ColorName::red300.color()));

    // The refusal comes first: the same swipe is tried again below with a server that agrees.
    reply("{}", 400, "DELETE /v2/messenger/rooms/r1");
    ASSERT_TRUE(table()->userTriggerRowAction(IndexPath(0, 0), 0));
    // Checked before the main loop has run again, when no answer can have been handled yet.
    EXPECT_EQ(screen->rooms.size(), 2u) << "the swipe itself removes nothing";
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(apiServer().requests()[1].method, "DELETE");
    EXPECT_EQ(apiServer().requests()[1].path, "/v2/messenger/rooms/r1");
    EXPECT_EQ(screen->rooms.size(), 2u) << "a failed delete keeps the room";

    // The answer's own room list is empty, yet r2 stays listed below: the screen takes out the
    // deleted room and does not adopt this list.
    reply(R"({"rooms": []})", 200, "DELETE /v2/messenger/rooms/r1");
    ASSERT_TRUE(table()->userTriggerRowAction(IndexPath(0, 0), 0));
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(names(), "가이드 101");
    EXPECT_FALSE(newMessage()) << "the deleted room held the only unread message";
    // Section 1 is the load-more section, which offers no swipe actions.
    EXPECT_TRUE(table()->userSwipeRow(IndexPath(0, 1)).empty());
}

// The server deleted the room and every answer of the deletion was lost: the
// list is read again and shows the rooms the server holds, the room gone.
TEST_F(AskListScreenTest, ADeletionWhoseAnswersWereLostShowsTheRoomsTheServerHolds) {
    open(R"({"rooms": [)" + room("r1", 1e9, 100) + ", " + room("r2", 1e9, 101) + "]}");
    // Shortens the client's wait, so that each held try is given up quickly.
    ShortClientTimeout quick;
    // Holds back the answers of the first try and of every retry, so the client learns nothing
    // from the deletion itself.
    HeldWrite server("DELETE /v2/messenger/rooms/r1", ApiTestServer::envelope(200, "", R"({"rooms": []})"),
                     1 + kCallerRetries);
    // Set before the swipe, because the screen reads the list again by itself once the tries are
    // used up.
    reply(R"({"rooms": [)" + room("r2", 1e9, 101) + "]}");
    ASSERT_TRUE(table()->userTriggerRowAction(IndexPath(0, 0), 0));
    ASSERT_TRUE(runMainUntil([&] { return names() == "가이드 101"; })) << names();
    server.release();
    settle();
    // However many requests came in, the deletion was carried out once.
    EXPECT_EQ(server.done(), 1);
    // Every try, and the one settle once the list's answer came: one key.
    const auto keys = server.keys();
    // The first try, kCallerRetries retries and one settling request make 2 + kCallerRetries. The
    // shared key is what lets a server know them for the same deletion.
    ASSERT_EQ(keys.size(), 2u + kCallerRetries);
    for (const auto& key : keys) EXPECT_EQ(key, keys.front());
}

// A deletion whose answers were lost, read back before the server shows it
// done: the room stays while its outcome is not known, "checking" said in an
// alert left up; once the outbox settles the deletion under its key the
// alert closes and the list on the screen tells the outcome once: done, the
// room leaves the list, its unread mark with it, and a toast says so;
// refused, the room stays and the server's words are said.
struct SettledDeletionCase {
    const char* name;
    int status;          // the server's answer once the network answers
    const char* names;   // the rooms listed once settled
    const char* toast;   // "" for none
    const char* alert;   // the words of the alert up once settled, "" for none
};

class AskListSettledDeletionTest : public AskListScreenTest, public WithCase<SettledDeletionCase> {};

CASE_TEST(AskListSettledDeletionTest, ADeletionTheOutboxSettlesIsToldOnceOverTheCheckingAlert) {
    const auto& param = GetParam();
    open(R"({"rooms": [)" + room("r1", 1e9, 100, true) + ", " + room("r2", 1e9, 101) + "]}");
    ASSERT_TRUE(newMessage());
    ShortClientTimeout quick;
    // The held answer is the final outcome, agreement or refusal, and it reaches the client only
    // after release().
    HeldWrite server("DELETE /v2/messenger/rooms/r1",
                     ApiTestServer::envelope(param.status, param.status == 200 ? "" : "삭제할 수 없는 대화방입니다.",
                                             R"({"rooms": []})"),
                     1 + kCallerRetries);
    std::optional<std::string> settledKey;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        std::string(ext::NotificationName::writeSettled), nullptr, [&](const Notification& note) {
            // Keeps the key of the settled write, to be matched below with the key the server saw.
            if (const auto* key = note.userInfo.at("key").text()) settledKey = *key;
        });
    ASSERT_TRUE(table()->userTriggerRowAction(IndexPath(0, 0), 0));
    // Every try lost, the list is read again, the server's list still holding the room.
    const auto reads = [] {
        return std::ranges::count_if(apiServer().requests(), [](const auto& request) { return request.method == "GET"; });
    };
    // The first GET is the load made by open(), the second the reading after the lost tries. The
    // GET reply was not changed, so that reading still contains r1.
    ASSERT_TRUE(runMainUntil([&] { return reads() == 2; }));
    EXPECT_EQ(names(), "가이드 100, 가이드 101") << "not known yet, the room stays";
    // Follows the chain of presented controllers to the topmost one, starting from the screen or,
    // failing that, from the navigation controller. Gives an empty string when that is no alert or
    // is not on screen.
    const auto alertUp = [&] {
        auto over = screen->presentedViewController() ? screen->presentedViewController()
                                                      : navigation->presentedViewController();
        while (over && over->presentedViewController()) over = over->presentedViewController();
        auto alert = std::dynamic_pointer_cast<UIAlertController>(over);
        return alert && alert->isOnScreen() ? alert->message().value_or("") : std::string();
    };
    ASSERT_EQ(alertUp(), kUnconfirmedWriteMessage);
    // Clears earlier toasts, so that one found later can only come from the settlement.
    ToastCenter::default_().cancelAll();
    server.release();
    // Waits for both signs, the settled notice and the checking alert giving way, so the checks
    // below do not depend on which comes first.
    ASSERT_TRUE(runMainUntil([&] { return settledKey.has_value() && alertUp() != kUnconfirmedWriteMessage; }));
    settle();
    // The observer writes to a local variable by reference, so it is removed before the test
    // returns.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(names(), param.names);
    EXPECT_EQ(server.done(), 1);
    EXPECT_EQ(*settledKey, server.keys().front());
    // After a refusal r1 is still listed with its unread entry, so the flag has to stay set.
    EXPECT_EQ(newMessage(), param.status != 200) << "a deleted room held the only unread message";
    // The settled key is marked as told, which is how the outcome is kept from being announced a
    // second time.
    EXPECT_TRUE(KOZWriteSettlement::wasTold(*settledKey)) << "the list on the screen told it";
    const auto toast = ToastCenter::default_().currentToast();
    EXPECT_EQ(toast ? toast->text().value_or("") : "", param.toast);
    EXPECT_EQ(alertUp(), param.alert) << "the checking alert closed, the outcome said once";
}

// The two outcomes speak through different channels: success through a toast with no alert left,
// refusal through an alert in the server's words with no toast.
INSTANTIATE_CASES(Outcomes, AskListSettledDeletionTest,
                  {SettledDeletionCase{"Done", 200, "가이드 101", "대화방이 삭제되었습니다.", ""},
                   SettledDeletionCase{"Refused", 400, "가이드 100, 가이드 101", "", "삭제할 수 없는 대화방입니다."}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskListScreenTest, CommittingAnEditingStyleOnlyLogsItAndDeletesNothing) {
    open(page(2));
    ScopedKOZLogCapture log;
    // The log line shows the raw value of the style: delete is 1 and insert is 2.
    EXPECT_TRUE(table()->userCommitEditing(IndexPath(0, 0), UITableViewCellEditingStyle::delete_));
    EXPECT_TRUE(table()->userCommitEditing(IndexPath(1, 0), UITableViewCellEditingStyle::insert));
    EXPECT_FALSE(table()->userCommitEditing(IndexPath(0, 1), UITableViewCellEditingStyle::delete_))
        << "the load-more section holds no room to edit";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["style: 1"])", R"(["style: 2"])"}));
    // Gives a request sent by mistake the time to arrive before the count is checked.
    settle();
    EXPECT_EQ(requestCount(), 1u) << "no delete is sent";
    EXPECT_EQ(names(), "가이드 100, 가이드 100");
}

TEST_F(AskListScreenTest, ARoomIdThatIsNoPathSegmentIsNeverSentAndTheRoomStays) {
    // The slashes and dots in this ID would make the DELETE address another path, so the request
    // is not built at all. The row action itself still runs.
    open(R"({"rooms": [)" + room("a/../b", 1e9) + "]}");
    ASSERT_TRUE(table()->userTriggerRowAction(IndexPath(0, 0), 0));
    settle();
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(names(), "가이드 100");
}

TEST_F(AskListScreenTest, AnAnswerWithoutDataKeepsTheRoomsAndRecomputesTheBadge) {
    open(page(2));
    // Raised by hand although no listed room is unread, so a recomputed badge must bring it down.
    // A failed load, by contrast, leaves the badge alone.
    setNewMessage(true);
    // A successful answer whose data is null, which the screen treats as loaded and not as a
    // failure.
    reply("null");
    screen->refreshControl->simulatePull();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(names(), "가이드 100, 가이드 100");
    EXPECT_FALSE(emptyViewShown());
    EXPECT_FALSE(newMessage());
    EXPECT_EQ(screen->state.kind, KOZAskListViewController::State::Kind::loaded);
}

TEST_F(AskListScreenTest, RoomsOfTheWrongShapeAreLeftOutOrShownEmpty) {
    // Three entries are no objects at all, and one is a room with a numeric ID and malformed
    // members.
    open(R"({"rooms": [7, "x", null, {"id": 12, "members": [3, {"user": "nobody"}]}, )" + room("r2", 1e9, 101) + "]}");
    ASSERT_FALSE(screen->rooms.empty());
    EXPECT_EQ(screen->rooms.back()->ID(), "r2");
    const auto shown = names();
    // Compares just the end of the text, so the test holds whether the malformed room is left out
    // or listed with an empty name.
    EXPECT_EQ(shown.substr(shown.size() - std::string("가이드 101").size()), "가이드 101");
    EXPECT_FALSE(newMessage());
}

TEST_F(AskListScreenTest, ALeftChatReloadsTheFirstPageInPlaceOfTheOneOnItsWay) {
    open(page(20));
    // This one reply answers all three requests that follow, so the final number of rooms tells
    // how many answers were taken: 3 for one first page, 23 if the older further page had been
    // appended.
    reply(page(3, 21));
    showMoreRow();  // the next page is on its way
    post(ext::NotificationName::messageUpdateRoomList);
    post(ext::NotificationName::messageUpdateRoomList);
    // The opening load, the further page and two first pages, one for each notice.
    ASSERT_TRUE(waitForRequests(4));
    settle();
    // Each first page goes out at once; only the last one's answer is taken.
    ASSERT_EQ(requestCount(), 4u);
    // The three go out at once, over connections of their own, so the server
    // may record them in any order.
    std::vector<std::string> asked{query(1), query(2), query(3)};
    // Sorting puts the two empty queries of the first pages ahead of the one with a cursor,
    // whatever order they arrived in.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"", "", "current_chatted_at=1699998860.5"}));
    ASSERT_EQ(screen->rooms.size(), 3u) << "the first page replaced the list";
    EXPECT_EQ(screen->rooms[0]->ID(), "r21");
}

TEST_F(AskListScreenTest, LogoutEmptiesTheListAndDropsTheAnswerOnItsWayAndLoginReloads) {
    open();
    // Starts a reload that is still unanswered when the session ends. Its answer would hold two
    // rooms.
    post(ext::NotificationName::messageUpdateRoomList);
    // The login is cleared before the notice, so the screen already finds nobody signed in when it
    // handles the logout.
    resetApplicationStateForTesting();
    post(ext::NotificationName::successLogout);
    EXPECT_EQ(names(), "");
    EXPECT_TRUE(emptyViewShown());
    // The list was empty before this answer came; waiting for it shows that the late answer does
    // not fill it again.
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_EQ(names(), "") << "the rooms of the session that ended stay away";

    // Signing in precedes the notice for the same reason: the reload it starts has to run as the
    // new session.
    signIn();
    post(ext::NotificationName::successLogin);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(names(), "가이드 100, 가이드 100");
}

TEST_F(AskListScreenTest, ReappearingReloadsOnlyUnderAChangedLoginState) {
    open();
    // The login has not changed since the list was loaded, so appearing again sends nothing.
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(requestCount(), 1u);

    setCurrentShowingRoomID(std::string("r9"));
    // The second field is the login state the list was loaded under. Setting it to false while the
    // traveller is signed in imitates a login that happened out of sight.
    screen->state = KOZAskListViewController::State{KOZAskListViewController::State::Kind::loaded, false};
    screen->viewWillAppear(false);
    EXPECT_FALSE(currentShowingRoomID()) << "no chat room is on screen";
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(query(1), "");
    EXPECT_EQ(screen->state, (KOZAskListViewController::State{KOZAskListViewController::State::Kind::loaded, true}));
}

TEST_F(AskListScreenTest, ARowOpensTheChatOnItsRoomAndIsReported) {
    open(R"({"rooms": [)" + room("r1", 1e9) + ", " + room("r2", 1e9, 101) + "]}");
    // IndexPath takes the row first, so this is the second room of section 0.
    ASSERT_TRUE(table()->userSelectRow(IndexPath(1, 0)));
    auto chat = std::dynamic_pointer_cast<KOZMessageDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(chat);
    // The chat is handed the list's own room as well as its ID.
    EXPECT_EQ(chat->room(), screen->rooms[1]);
    EXPECT_EQ(chat->roomID, std::optional<std::string>("r2"));
    // The row is deselected, so it is not still highlighted when the traveller comes back.
    EXPECT_FALSE(table()->indexPathForSelectedRow());
    // Counted over the whole log, so that one tap reported twice would fail too.
    std::size_t selections = 0;
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == "select_message") {
            ++selections;
            EXPECT_EQ(event.parameters.at("firebase_screen"), Variant(std::string("message")));
        }
    EXPECT_EQ(selections, 1u);
}

TEST_F(AskListScreenTest, AppearingReportsTheMessagesScreen) {
    open();
    std::size_t views = 0;
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == "koz_screen_view" && event.parameters.count("screen_name") &&
            event.parameters.at("screen_name") == Variant(std::string("message")))
            ++views;
    EXPECT_EQ(views, 1u);
}

TEST_F(AskListScreenTest, AnAnswerForAClosedScreenIsDropped) {
    reply(R"({"rooms": [)" + room("r1", 1e9, 100, true) + "]}");
    // Built without a window or navigation controller, so this pointer is the one the test can
    // drop to close the screen.
    auto lone = std::make_shared<KOZAskListViewController>();
    // Loading the view is enough to send the first request.
    lone->loadViewIfNeeded();
    // Released before the main loop has run, so the answer arrives for a screen that no longer
    // exists.
    lone.reset();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(newMessage()) << "the unread room of the answer never reached the badge";
}

}  // namespace

}  // namespace koz_ask_list_view_controller_tests
