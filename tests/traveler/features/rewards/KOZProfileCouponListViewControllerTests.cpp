/*
 * Runs the usable and the past coupon lists, two controllers with one base class, against a
 * scripted server and checks their requests, paging, row texts and scroll signals. Section 0 holds
 * the coupons and section 1 the loading row; asking for that row's cell is what sends for the next
 * page, so merely drawing it can change what the server has seen. Tests therefore script the next
 * answer before they draw the row, post a notification or drag. Most expectations compare the list
 * of queries in full, which catches a request too many as well as one missing.
 */
#include "traveler/features/rewards/KOZProfileCouponListViewController.h"

#include "tests/traveler/features/rewards/RewardsTestSupport.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_profile_coupon_list_view_controller_tests {

namespace {

using namespace rewards_test;
using List = KOZProfileCouponListViewController;

// Leaves the query out, so one scripted answer serves whichever page or status is asked for;
// queries() is what tells them apart.
constexpr const char* kCouponsLine = "GET /v2/traveler/coupons";

// `count` coupons "c<first>"..., of `total` in all; `extra` goes into each.
std::string page(int count, int total, int current = 1, int first = 1, const std::string& extra = "") {
    // page(5, 25, 3, 21) gives c21 to c25 as page 3 of 25 coupons. A count of 0 gives an empty
    // list but keeps the total, as in page(0, 25, 2). The extra text lands behind the last field
    // of each coupon, so it has to begin with a comma.
    std::string coupons;
    for (int i = first; i < first + count; ++i)
        coupons += (coupons.empty() ? "" : ", ") + std::string(R"({"id": )") + std::to_string(i) +
                   R"(, "end_date": 1561939200, "coupon": {"id": 1, "title": "c)" + std::to_string(i) +
                   R"(", "description": "설명", "price": {"present": "3,000원"}})" + extra + "}";
    return R"({"coupon_codes": [)" + coupons + R"(], "pagination": {"current_page": )" + std::to_string(current) +
           R"(, "total_count": )" + std::to_string(total) + "}}";
}

enum class Kind { enable, disable };

// Holds the list through its base class, so the same steps and tests serve both controllers.
class CouponListTest : public RewardsScreenTest {
protected:
    void SetUp() override {
        RewardsScreenTest::SetUp();
        // Row dates are written in the current time zone, a process-wide setting; fixing it keeps
        // the expected days the same on any machine, and TearDown() hands it back.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    }
    void TearDown() override {
        list.reset();
        RewardsScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }
    // The default answer, 10 coupons of 25, leaves a loading row in place for the paging tests.
    // The answer is scripted before the list is shown, since showing it asks for page 1.
    void open(Kind kind, const std::string& first = page(10, 25), int status = 200) {
        reply(kCouponsLine, first, status);
        if (kind == Kind::enable) {
            list = std::make_shared<KOZProfileCouponEnableViewController>();
        } else {
            list = std::make_shared<KOZProfileCouponDisableViewController>();
        }
        show(list);
        ASSERT_TRUE(waitForRequests(1));
    }
    // Parameters are sorted within each query, so their order in the address does not matter; the
    // requests themselves stay in the order they reached the server.
    std::vector<std::string> queries() const {
        std::vector<std::string> out;
        for (const auto& request : apiServer().requests()) out.push_back(sortedQuery(request));
        return out;
    }
    // Shows the loading row, as scrolling to the end does.
    void showMoreRow(const std::string& next, int status = 200) {
        reply(kCouponsLine, next, status);
        // Counted before the row is drawn, because drawing it sends the request that is waited
        // for.
        const auto before = apiServer().requests().size();
        (void)list->cellForRowAt(*list->tableView(), IndexPath(0, 1));
        (void)list->cellForRowAt(*list->tableView(), IndexPath(0, 1));
        // The row was drawn twice but only one more request is awaited. A second one would show up
        // later, when a test compares queries().
        ASSERT_TRUE(waitForRequests(before + 1));
    }
    // Joins title, price, detail and expiry with bars, for example "c1|3,000원|설명|19.07.01 까지". A
    // label that is not there gives "?", while one without text gives nothing between its bars, so
    // the two cases can be told apart.
    std::string row(int index) const {
        auto cell = list->cellForRowAt(*list->tableView(), IndexPath(index, 0));
        std::string out;
        for (int tag : {List::LABEL_TAG_COUPON_TITLE, List::LABEL_TAG_PRICE, List::LABEL_TAG_DETAIL,
                        List::LABEL_TAG_EXPIRE}) {
            auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(tag));
            out += (tag == List::LABEL_TAG_COUPON_TITLE ? "" : "|") + (label ? label->text().value_or("") : "?");
        }
        return out;
    }
    // The row must have a label under this tag; row() is the helper that copes with a missing one.
    UIColor colour(int index, int tag) const {
        auto cell = list->cellForRowAt(*list->tableView(), IndexPath(index, 0));
        return std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(tag))->textColor();
    }

    std::shared_ptr<List> list;
};

struct ListCase {
    const char* name;
    Kind kind;
    // The value expected in the status parameter of each query this list sends.
    std::string status;
    std::string emptyText;
};

const ListCase kListCases[] = {
    {"Usable", Kind::enable, "enable", "보유한 쿠폰이 없습니다."},
    {"Past", Kind::disable, "disable", "사용한 쿠폰이 없습니다."},
};

class CouponListKinds : public CouponListTest, public WithCase<ListCase> {};

// Pages of 10, 10 and 5 make up the total of 25, and with the last of them the loading row goes
// away.
CASE_TEST(CouponListKinds, PagesWithItsStatusAndEndsWhenAllAreShown) {
    const auto& c = GetParam();
    open(c.kind);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 10);
    EXPECT_EQ(list->tableView()->numberOfRows(1), 1);
    showMoreRow(page(10, 25, 2, 11));
    showMoreRow(page(5, 25, 3, 21));
    EXPECT_EQ(queries(), (std::vector<std::string>{"page=1&status=" + c.status, "page=2&status=" + c.status,
                                                   "page=3&status=" + c.status}))
        << "one request per page however often the loading row shows";
    EXPECT_EQ(list->tableView()->numberOfRows(0), 25);
    EXPECT_EQ(list->tableView()->numberOfRows(1), 0);
}

// A registration the outbox settled reads page 1 again, once for the posts of
// one turn; one still in the outbox, or a write of another thing, does not.
CASE_TEST(CouponListKinds, AWriteOfTheCouponsTheOutboxSettledReadsThePageAgain) {
    const auto& c = GetParam();
    open(c.kind);
    // Smaller than the first answer, so a list of 3 can only mean that the reload replaced the 10
    // coupons shown.
    reply(kCouponsLine, page(3, 3));
    auto& center = NotificationCenter::defaultCenter();
    // Right outcome but another subject, so it must not cause a reload.
    center.post("WriteSettled", nullptr, {{"subject", Variant("wishes")}, {"outcome", Variant("done")}});
    center.post("OutboxChanged", nullptr, {{"subject", Variant("coupon")}});
    // This post and the next both concern coupons and arrive before the main loop runs, so
    // together they make one reload.
    center.post("WriteSettled", nullptr, {{"subject", Variant("coupon")}, {"outcome", Variant("done")}});
    center.post("WriteSettled", nullptr, {{"subject", Variant("coupon")}, {"outcome", Variant("refused")}});
    RunLoop::main().drain();
    ASSERT_TRUE(waitForRequests(2));
    // Gives a surplus reload time to arrive before the queries are compared.
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"page=1&status=" + c.status, "page=1&status=" + c.status}));
    EXPECT_EQ(list->coupons.size(), 3u);
}

CASE_TEST(CouponListKinds, AFailedPageIsAskedAgainAfterADragAndAnEmptyPageEndsPaging) {
    const auto& c = GetParam();
    open(c.kind);
    showMoreRow("{}", 500);
    // The failure leaves the ten coupons shown untouched, and the loading row stays so that the
    // page can be asked for again.
    EXPECT_EQ(list->coupons.size(), 10u);
    EXPECT_EQ(list->tableView()->numberOfRows(1), 1);
    // The loading row shown again asks nothing: a lasting failure is no loop.
    reply(kCouponsLine, page(0, 25, 2));
    (void)list->cellForRowAt(*list->tableView(), IndexPath(0, 1));
    settle();
    EXPECT_EQ(queries().size(), 2u);
    // The traveller's drag asks for it once more.
    list->tableView()->simulateBeginDragging();
    ASSERT_TRUE(waitForRequests(3));
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"page=1&status=" + c.status, "page=2&status=" + c.status,
                                                   "page=2&status=" + c.status}));
    // Only 10 of 25 coupons are loaded, yet the row is gone: an empty page ends paging even when
    // the total promises more.
    EXPECT_EQ(list->tableView()->numberOfRows(1), 0);
}

// What the list's end shows: "words", "loader", or "none" without a row.
std::string listEnd(List& list) {
    // Checked first because there is no cell to ask for without a row. Where a further page is
    // still open and has not failed, the call below draws the loading row and so may send a
    // request.
    if (list.tableView()->numberOfRows(1) == 0) return "none";
    auto cell = std::dynamic_pointer_cast<KOZMoreTableViewCell>(list.cellForRowAt(*list.tableView(), IndexPath(0, 1)));
    if (!cell) return "?";
    auto words = cell->failureLabel.lock();
    auto loader = cell->indicator.lock();
    const bool saysWords = words && !words->isHidden() && words->text() == std::optional<std::string>(kLoadMoreFailureText);
    const bool spins = loader && !loader->isHidden();
    // "both" stands for the two remaining mixtures, words and loader together or neither of them.
    return saysWords && !spins ? "words" : spins && !saysWords ? "loader" : "both";
}

// How a failed further page is asked again: the traveller's drag, or the
// network answering again.
struct RetryCase {
    const char* name;
    // True posts the notification that the network answers again; false drags the list.
    bool byHeal;
};
const RetryCase kRetryCases[] = {{"ByADrag", false}, {"ByTheHeal", true}};

class CouponListRetry : public CouponListTest, public WithCase<RetryCase> {};

CASE_TEST(CouponListRetry, AFailedPageSaysSoAtTheListsEndAndIsAskedAgainOnce) {
    open(Kind::enable);
    showMoreRow("{}", 500);
    settle();
    EXPECT_EQ(listEnd(*list), "words") << "no loader spins with nothing under way";
    // listEnd() has just drawn the last row once more, and the count still stands at the opening
    // page and the failed one.
    EXPECT_EQ(queries().size(), 2u) << "the end drawn again asks nothing";

    reply(kCouponsLine, page(10, 25, 2, 11));
    if (GetParam().byHeal) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    } else {
        list->tableView()->simulateBeginDragging();
    }
    ASSERT_TRUE(waitForRequests(3));
    settle();
    // A second heal finds nothing failed: page 2 went once.
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    // The list is idle with page 2 loaded, so an unwanted request from the second notification
    // would be in the queries by now.
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"page=1&status=enable", "page=2&status=enable",
                                                   "page=2&status=enable"}));
    EXPECT_EQ(list->coupons.size(), 20u);
    // With 20 of 25 loaded there is a page to come, so the loader is back. Drawing it may ask for
    // page 3, hence the queries are compared before this line.
    EXPECT_EQ(listEnd(*list), "loader");
}

INSTANTIATE_CASES(Coupons, CouponListRetry, kRetryCases,
                  [](const auto& info) { return std::string(info.param.name); });

CASE_TEST(CouponListKinds, APageNumberAtTheLargestCountEndsPaging) {
    std::string last = page(10, 25);
    // The text replaced is 17 characters long and must match what page() writes, or find() has
    // nothing to give and replace() throws. The new number is the largest a signed 64-bit integer
    // holds, so adding one for the next page would overflow. With 10 of 25 loaded, the total alone
    // would not end paging.
    last.replace(last.find(R"("current_page": 1)"), 17, R"("current_page": 9223372036854775807)");
    open(GetParam().kind, last);
    settle();
    EXPECT_EQ(list->coupons.size(), 10u);
    EXPECT_EQ(list->tableView()->numberOfRows(1), 0) << "no page after the last one countable";
}

CASE_TEST(CouponListKinds, AnEmptyAnswerShowsItsEmptyText) {
    const auto& c = GetParam();
    // Zero coupons of zero, so both the list and the total say there is nothing to show.
    open(c.kind, page(0, 0));
    EXPECT_FALSE(list->backgroundView->isHidden());
    EXPECT_EQ(list->backgroundView->textLabel.lock()->text(), std::optional(c.emptyText));
    EXPECT_EQ(list->backgroundView->labelCenterYConstraint.lock()->constant(), -40);
}

// An account without coupons (the second traveller's) sees the sentence
// whole, below the bar, on a narrow phone as on a wide one.
CASE_TEST(CouponListKinds, AnEmptyListsSentenceStandsWholeOnScreenAtScreenWidth) {
    open(GetParam().kind, page(0, 0));
    // Positions are measured next, and they are settled only once the window has been laid out.
    window->layoutIfNeeded();
    EXPECT_EQ(emptySentenceMisfit(*list->backgroundView), "");
    EXPECT_EQ(bar_clearance::underBars(*list), std::vector<std::string>{});
}

CASE_TEST(CouponListKinds, ARegisteredCouponReloadsPageOneReplacingAPageUnderWay) {
    const auto& c = GetParam();
    open(c.kind);
    // Answers page 2 and the reload alike, with three coupons each.
    reply(kCouponsLine, page(3, 3));
    (void)list->cellForRowAt(*list->tableView(), IndexPath(0, 1));
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdateCouponList);
    ASSERT_TRUE(waitForRequests(3));
    settle();
    // The page and the reload travel side by side: the server may see them in either order.
    auto sent = queries();
    // The opening request is known to be first and stays in place; only the two sent side by side
    // are sorted.
    std::sort(sent.begin() + 1, sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"page=1&status=" + c.status, "page=1&status=" + c.status,
                                              "page=2&status=" + c.status}));
    // Had the answer for page 2 been added as well, there would be six.
    EXPECT_EQ(list->coupons.size(), 3u) << "exactly the first page, the older answer dropped";
    EXPECT_EQ(list->tableView()->numberOfRows(1), 0);
}

CASE_TEST(CouponListKinds, AFailedReloadThatReplacedAPageUnderWayLeavesPagingWhereTheListStands) {
    const auto& c = GetParam();
    open(c.kind);
    // Both the page under way and the reload that takes its place will fail.
    reply(kCouponsLine, "{}", 500);
    (void)list->cellForRowAt(*list->tableView(), IndexPath(0, 1));
    NotificationCenter::defaultCenter().post(ext::NotificationName::profileUpdateCouponList);
    ASSERT_TRUE(waitForRequests(3));
    settle();
    // A list that still believed itself loading would not ask for the next page, and the step
    // below would wait in vain.
    ASSERT_FALSE(list->isLoading());
    EXPECT_EQ(list->coupons.size(), 10u);

    showMoreRow(page(10, 25, 2, 11));
    // Neither failed request may move the page count: ten coupons are shown, so page 2 is next,
    // not page 3.
    EXPECT_EQ(queries().back(), "page=2&status=" + c.status) << "the page after the ten coupons shown, none skipped";
    EXPECT_EQ(list->coupons.size(), 20u);
}

INSTANTIATE_CASES(Coupons, CouponListKinds, kListCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CouponListTest, UsableRowsShowDescriptionAndEndDateInKoreanTime) {
    open(Kind::enable, page(1, 1));
    // Detail shows the coupon's description and expiry shows the end date, in the fixture's Seoul
    // time.
    EXPECT_EQ(row(0), "c1|3,000원|설명|19.07.01 까지");
}

struct PastCase {
    const char* name;
    // Passed to page() as its extra text, hence the leading comma.
    std::string fields;
    // The detail and expiry texts with a bar between them; a lone bar means both are empty.
    std::string lines;
    // nullopt where the line is empty and its colour is not checked.
    std::optional<UIColor> detailColour;
    std::optional<UIColor> dateColour;
};

// Use wins over expiry: a coupon both expired and used reads just like a used one. A used coupon
// needs a title and a time other than 0; lacking either, it leaves both lines empty instead of
// showing half of them.
const PastCase kPastCases[] = {
    {"ExpiredUnused", R"(, "expired": true, "used": false)", "미사용|기간만료", ColorName::gray500.color(),
     ColorName::gray500.color()},
    {"Used", R"(, "used": true, "used_title": "오사카 투어", "used_at": 1561939200)", "오사카 투어|19.07.01 사용",
     ColorName::blue500.color(), ColorName::yellow600.color()},
    {"ExpiredAndUsed", R"(, "expired": true, "used": true, "used_title": "오사카 투어", "used_at": 1561939200)",
     "오사카 투어|19.07.01 사용", ColorName::blue500.color(), ColorName::yellow600.color()},
    {"UsedWithoutTime", R"(, "used": true, "used_title": "오사카 투어", "used_at": 0)", "|", std::nullopt, std::nullopt},
    {"UsedWithoutTitle", R"(, "used": true, "used_at": 1561939200)", "|", std::nullopt, std::nullopt},
};

class PastRows : public CouponListTest, public WithCase<PastCase> {};

CASE_TEST(PastRows, StateLinesAndColours) {
    const auto& c = GetParam();
    open(Kind::disable, page(1, 1, 1, 1, c.fields));
    EXPECT_EQ(row(0), "c1|3,000원|" + c.lines);
    if (c.detailColour) {
        EXPECT_EQ(colour(0, List::LABEL_TAG_DETAIL), *c.detailColour);
    }
    if (c.dateColour) {
        EXPECT_EQ(colour(0, List::LABEL_TAG_EXPIRE), *c.dateColour);
    }
}

INSTANTIATE_CASES(Coupons, PastRows, kPastCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CouponListTest, ACouponWithoutDefinitionOrPriceShowsNeither) {
    // The first coupon has no definition at all; the second has one with a title but neither price
    // nor description.
    open(Kind::enable, R"({"coupon_codes": [{"id": 1, "end_date": 1561939200},
                                            {"id": 2, "end_date": 1561939200, "coupon": {"id": 3, "title": "무료"}}],
                          "pagination": {"current_page": 1, "total_count": 2}})");
    // Three empty texts and not "?": the labels are there but hold nothing, and the end date shows
    // without a definition.
    EXPECT_EQ(row(0), "|||19.07.01 까지");
    EXPECT_EQ(row(1), "무료|||19.07.01 까지");
}

TEST_F(CouponListTest, ScrollingUpHidesTheRegisterAreaOncePullingDownShowsItOnce) {
    open(Kind::enable);
    std::vector<std::string> signals;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::profileCouponSetScrollView, nullptr, [&](const Notification& notification) {
            // A missing or false value counts as "hide", so only an explicit true is taken as
            // "show".
            auto show = notification.userInfo.find(std::string_view("show"));
            signals.push_back(show != notification.userInfo.end() && show->second.optBool() == true ? "show" : "hide");
        });
    list->viewDidAppear(false);
    // Goes from a slight pull to 60 points up, then down past -41 and back. Ten offsets may give
    // just two signals, and the pulls at the start give none, since nothing has been hidden yet.
    for (CGFloat y : {-20.0, -5.0, 0.0, 30.0, 60.0, -10.0, -30.0, -41.0, -60.0, -20.0}) {
        list->tableView()->setContentOffset(CGPoint{0, y});
    }
    // The observer writes to a local vector by reference, so it has to be removed before the test
    // returns.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(signals, (std::vector<std::string>{"hide", "show"}));
}

}  // namespace

}  // namespace koz_profile_coupon_list_view_controller_tests
