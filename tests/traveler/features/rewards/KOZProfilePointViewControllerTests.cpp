/*
 * Drives the profile point screen against a loopback API and checks the rows, labels and queries
 * that follow from paging, refresh and failure. A test sets its replies, opens the screen, acts on
 * the controller, waits until the server has counted the expected requests, and only then reads
 * the table back. Section 0 of the table holds the point entries and section 1 the load-more row,
 * so the row count of section 1 tells whether paging goes on. A reply has to be in place before
 * the action that asks for it.
 */
#include "traveler/features/rewards/KOZProfilePointViewController.h"

#include "tests/traveler/features/rewards/RewardsTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/rewards/KOZProfilePointTableViewCell.h"
#include "traveler/ui/kit/empty/KOZProfilePointCouponEmptyBackgroundView.h"
#include "tests/support/BarClearance.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_point_view_controller_tests {

namespace {

using namespace rewards_test;

// The request line under which the replies for point pages are set; first page, further pages and
// refresh share it, so a new reply replaces the one before for whichever comes next.
constexpr const char* kPointsLine = "GET /v2/traveler/points";

// A page of `count` entries titled "p<first>"..., of `total` in all.
std::string page(int count, int total, int current = 1, int first = 1) {
    std::string points;
    // Numbers run from `first` to `first + count - 1`: page(5, 25, 3, 21) holds p21 to p25. A
    // count of 0 skips the loop and leaves an empty "points" array.
    for (int i = first; i < first + count; ++i)
        points += (points.empty() ? "" : ", ") + std::string(R"({"id": )") + std::to_string(i) +
                  R"(, "title": "p)" + std::to_string(i) + R"(", "point": 100})";
    // The expiring amount and its days are the same on every page; the header test reads them back
    // as "1,500원" and "7일".
    return R"({"expirable_point": 1500, "expiry_in_days": 7, "points": [)" + points +
           R"(], "pagination": {"current_page": )" + std::to_string(current) + R"(, "total_count": )" +
           std::to_string(total) + "}}";
}

class PointsScreenTest : public RewardsScreenTest {
protected:
    // Both replies are set before the screen is shown, because showing it sends the requests. The
    // function returns void, as ASSERT_TRUE needs.
    void open(const std::string& first = page(10, 25), int status = 200) {
        reply("GET /v2/auth", std::string(R"({"api_client": {"token": "tok"}, "user": )") + kVerifiedTraveller + "}");
        reply(kPointsLine, first, status);
        screen = std::make_shared<KOZProfilePointViewController>();
        show(screen);
        ASSERT_TRUE(waitForRequests(2)) << "the account and the first page";
    }
    // Keeps the point requests alone, in the order the server received them, so the account
    // request does not shift the list.
    std::vector<std::string> pointQueries() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests())
            if (request.path == "/v2/traveler/points") out.push_back(sortedQuery(request));
        return out;
    }
    // Asks the controller for each cell instead of reading `points`, so the binding of entry to
    // label is covered too. A cell of another class or a label already gone shows as "?", which no
    // expected title contains.
    std::string titles() const {
        std::string out;
        auto table = screen->tableView();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<KOZProfilePointTableViewCell>(screen->cellForRowAt(*table, IndexPath(row, 0)));
            auto label = cell ? cell->pointTitleLabel.lock() : nullptr;
            out += (out.empty() ? "" : ",") + (label ? label->text().value_or("") : std::string("?"));
        }
        return out;
    }
    // 1 while a further page can be asked for, 0 once paging has ended.
    int moreRows() const { return screen->tableView()->numberOfRows(1); }
    bool emptyShown() const { return !screen->backgroundView->isHidden(); }
    void loadMore(const std::string& next, int status = 200) {
        reply(kPointsLine, next, status);
        // Counted before the tap, so the wait is for one request more than those already received,
        // whatever came earlier in the test.
        const auto before = apiServer().requests().size();
        screen->moreButtonAction();
        ASSERT_TRUE(waitForRequests(before + 1));
    }

    // Null until open() has run, so each test opens the screen before it uses a reader above.
    std::shared_ptr<KOZProfilePointViewController> screen;
};

TEST_F(PointsScreenTest, FirstPageShowsBalanceExpiryHeaderAndMoreRow) {
    open();
    EXPECT_EQ(pointQueries(), std::vector<std::string>{"page=1"});
    // The balance comes from the account reply (point 12345), the expiring points below from the
    // page reply, so both answers must have reached the header.
    EXPECT_EQ(screen->totalPointLabel.lock()->attributedText().value_or(NSAttributedString()).string(), "12,345원");
    EXPECT_EQ(screen->expirableLabel.lock()->text(), std::optional<std::string>("7일 이내 소멸예정 포인트"));
    EXPECT_EQ(screen->expirablePointLabel.lock()->text(), std::optional<std::string>("1,500원"));
    EXPECT_EQ(titles(), "p1,p2,p3,p4,p5,p6,p7,p8,p9,p10");
    EXPECT_EQ(moreRows(), 1);
    EXPECT_EQ(screen->heightForHeaderInSection(*screen->tableView(), 0), std::optional<CGFloat>(56));
    EXPECT_FALSE(emptyShown());
    EXPECT_EQ(analytics().front(), "screen my_point");
}

TEST_F(PointsScreenTest, LoadMoreInsertsOnlyThePageAndTheLastPageRemovesTheRow) {
    open();
    // Taken after the first page, whose own reloads are thus left out of the comparison.
    const int reloads = screen->tableView()->reloadDataCount();
    loadMore(page(10, 25, 2, 11));
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 20);
    EXPECT_EQ(screen->tableView()->reloadDataCount(), reloads) << "a further page is inserted, not reloaded";
    EXPECT_EQ(moreRows(), 1);
    // Entries 21 to 25 bring the list to the total of 25, so the load-more row has to go.
    loadMore(page(5, 25, 3, 21));
    EXPECT_EQ(pointQueries(), (std::vector<std::string>{"page=1", "page=2", "page=3"}));
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 25);
    EXPECT_EQ(moreRows(), 0);
}

TEST_F(PointsScreenTest, AFailedPageIsAskedAgainAndAnEmptyPageEndsPaging) {
    open();
    // A failure must leave the page counter alone: the next tap asks for page=2 again, not page=3.
    loadMore("{}", 500);
    EXPECT_EQ(screen->points.size(), 10u);
    EXPECT_EQ(moreRows(), 1);
    // The total still says 25 with 10 entries shown, so it is the empty page, not the count, that
    // ends paging here.
    loadMore(page(0, 25, 2));
    EXPECT_EQ(pointQueries(), (std::vector<std::string>{"page=1", "page=2", "page=2"}));
    EXPECT_EQ(moreRows(), 0) << "a page without entries ends paging";
}

TEST_F(PointsScreenTest, APageNumberAtTheLargestCountEndsPaging) {
    std::string last = page(10, 25);
    // 17 is the length of the text replaced, from the opening quote through the digit 1. The new
    // number is the largest a signed 64-bit integer holds, so adding one for the next page would
    // overflow. With 10 of 25 entries shown, the count alone would still offer another page.
    last.replace(last.find(R"("current_page": 1)"), 17, R"("current_page": 9223372036854775807)");
    open(last);
    EXPECT_EQ(screen->points.size(), 10u);
    EXPECT_EQ(moreRows(), 0) << "no page after the last one countable";
}

// The parameter is the HTTP status of the first page: 200 comes with an empty list, 500 with a
// failure.
class PointsFirstPage : public PointsScreenTest, public WithCase<int> {};

// An empty history says so; a failed one says why instead, never that it is empty.
CASE_TEST(PointsFirstPage, AnEmptyFirstPageShowsTheEmptyViewAndAFailedOneItsFailure) {
    const int status = GetParam();
    const bool failed = status != 200;
    open(failed ? std::string("{}") : page(0, 0), status);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(moreRows(), 0);
    EXPECT_EQ(screen->heightForHeaderInSection(*screen->tableView(), 0), std::optional<CGFloat>(0));
    EXPECT_EQ(emptyShown(), !failed);
    EXPECT_EQ(screen->loadFailureView->isShowing(), failed);
    if (failed) {
        // The words are the message that reply() puts in the envelope for any status but 200.
        EXPECT_EQ(screen->loadFailureView->messageLabel.lock()->text(), std::optional<std::string>("실패했습니다."));
    } else {
        EXPECT_EQ(screen->backgroundView->textLabel.lock()->text(), std::optional<std::string>("포인트 내역이 없습니다."));
    }
    EXPECT_FALSE(screen->isLoading());
}

INSTANTIATE_CASES(Points, PointsFirstPage, {200, 500},
                  [](const auto& info) { return info.param == 200 ? "Empty" : "Failed"; });

// A member without points (a new one, the second traveller) sees the
// sentence whole, below the bar, on a narrow phone as on a wide one.
// (A first page that failed says why instead: the failed-load view's own
// tests place its words.)
TEST_F(PointsScreenTest, TheEmptyHistorysSentenceStandsWholeOnScreenAtScreenWidth) {
    open(page(0, 0), 200);
    // Frames are read next, so layout has to be finished first.
    window->layoutIfNeeded();
    EXPECT_EQ(emptySentenceMisfit(*screen->backgroundView), "");
    EXPECT_EQ(bar_clearance::underBars(*screen), std::vector<std::string>{});
}

TEST_F(PointsScreenTest, ARefreshReplacesALoadMoreUnderWayAndShowsOnlyTheFirstPage) {
    open();
    reply(kPointsLine, page(10, 25));
    screen->moreButtonAction();
    // This second tap comes while the first is loading and must send nothing: the account, page 1,
    // page 2 and the refresh make the four requests awaited below.
    screen->moreButtonAction();
    EXPECT_TRUE(screen->isLoading());
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdatePointList);
    ASSERT_TRUE(waitForRequests(4));
    settle();
    // The load-more and the refresh travel side by side: the server may see them in either order.
    auto sent = pointQueries();
    // The first query was answered before the other two were sent, so its place is fixed and only
    // those two are sorted.
    std::sort(sent.begin() + 1, sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"page=1", "page=1", "page=2"}))
        << "the second load-more waits; the refresh does not";
    // Both answers carry p1 to p10, so a load-more answer that was still appended would show the
    // ten titles twice.
    EXPECT_EQ(titles(), "p1,p2,p3,p4,p5,p6,p7,p8,p9,p10") << "the load-more's answer is dropped";
    EXPECT_EQ(screen->currentPage(), 1);
}

TEST_F(PointsScreenTest, AFailedRefreshThatReplacedALoadMoreLeavesPagingWhereTheListStands) {
    open();
    // This reply serves the load-more and the refresh alike, so neither brings entries and the ten
    // already shown must stay.
    reply(kPointsLine, "{}", 500);
    screen->moreButtonAction();
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdatePointList);
    ASSERT_TRUE(waitForRequests(4));
    settle();
    ASSERT_FALSE(screen->isLoading());
    EXPECT_EQ(screen->points.size(), 10u);

    loadMore(page(10, 25, 2, 11));
    EXPECT_EQ(pointQueries().back(), "page=2") << "the page after the ten entries shown, none skipped";
    EXPECT_EQ(screen->points.size(), 20u);
}

TEST_F(PointsScreenTest, TheNoticeButtonReportsThenPushesTheNoticeWithoutTabBar) {
    open();
    // Drops the screen view logged on opening, so that front() below is the event of the tap.
    FIRAnalytics::resetForTesting();
    screen->attentionButton.lock()->simulateTap();
    RunLoop::main().drain();
    EXPECT_EQ(analytics({"firebase_screen"}).front(), "click_attention firebase_screen=my_point");
    auto notice = std::dynamic_pointer_cast<KOZProfilePointAttentionViewController>(navigation->topViewController());
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->hidesBottomBarWhenPushed);
}

}  // namespace

}  // namespace koz_profile_point_view_controller_tests
