// The offers tab: what it shows of the offers the pager hands in, when it
// shows its empty view, and what its taps open and report.
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "tests/traveler/features/search/SearchScreenTestSupport.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewModel.h"
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/models/common/KOZPagination.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_offer_results_view_controller_tests {

namespace {

using namespace search_test;
using Page = KOZNewSearchUnifiedOfferResultsViewController;

// The offer hits of an answer, read as the pager reads them.
std::vector<std::shared_ptr<KOZSearchOffer>> hits(const std::string& list) {
    // The list is wrapped into a whole answer, so "[]" becomes {"offers": []}. The parse result is
    // used unchecked, so the argument must be a valid JSON array. The offers are returned by value
    // and outlive the temporary model.
    return makeModel<KOZSearch>(*JSON::parse(R"({"offers": )" + list + "}"))->offers();
}

// The first title carries markup that the row must not show, and only the first city names a
// country.
const char* const kTwoOffers = R"([{"id": 1, "search_title": "<em>오사카</em> 주유패스",
    "city_infos": [{"key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan"}}]},
    {"id": 2, "search_title": "교토 투어", "city_infos": [{"key_name": "kyoto", "name": "교토"}]}])";

// A first-generation offer click as "offer(id,channel)", another click as
// "other"; every other value is left out.
std::optional<std::string> offerClickStep(const KOZStatisticsManagerProtocol& value) {
    // Narrows the value step by step, and a null at one step carries through to the next. The
    // offer check must come before the general one, since an offer click is a click too. Reporting
    // "other" makes an unexpected click show up when a test compares the steps.
    const auto* click = dynamic_cast<const KOZStatistics::click*>(&value);
    const auto* qx = click ? std::get_if<KOZStatistics::click::searchQx>(&click->value) : nullptr;
    const auto* offer = qx ? std::get_if<KOZStatistics::click::SearchTypeQx::offer>(&qx->type.value) : nullptr;
    if (offer) return "offer(" + std::to_string(offer->id) + "," + offer->channel + ")";
    if (click) return "other";
    return std::nullopt;
}

class OfferResultsPageTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        recordStatistics(offerClickStep);
        // The handler captures this and records into the fixture, so TearDown has to take it out
        // again before the fixture is destroyed.
        navigator().register_("koz://offers/<int:id>", [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            opened.push_back(url.urlStringValue());
            return std::make_shared<UIViewController>();
        });
        showInWindow(std::make_shared<UIViewController>());
        // The page opens its offers on the pager's navigation, not on its own, so the pager gets
        // the window's navigation although it is never shown itself.
        pager->naviController = navigation;
        page->tabContainerVC = pager;
    }
    void TearDown() override {
        navigator().register_("koz://offers/<int:id>", nullptr);
        SearchTest::TearDown();
    }

    // What the pager does each time it is asked for the tab.
    void handIn(const std::string& query, const std::string& offerList, int current = 1, int total = 1) {
        page->offers = hits(offerList);
        page->setQuery(query);
        page->pagination = makeModel<KOZPagination>(*JSON::parse(R"({"current_page": )" + std::to_string(current) +
                                                                  R"(, "total_pages": )" + std::to_string(total) + "}"));
        // Comes last, because the update works from the offers, query and pagination set just
        // before it. With the default of page 1 of 1 there is no further page; page 1 of 2 adds
        // the indicator row in section 1.
        page->updateData();
    }
    // Loads the view on the first call and just returns the same table on later ones. What was
    // handed in before the first call appears at that moment.
    std::shared_ptr<UITableView> loadedTable() {
        page->loadViewIfNeeded();
        return page->tableView.lock();
    }
    // The offer ids of the rows of section 0.
    std::vector<std::int64_t> shownIds() {
        std::vector<std::int64_t> ids;
        auto table = page->tableView.lock();
        for (int row = 0; table && row < table->numberOfRows(0); ++row) {
            const auto item = page->viewModel->dataSource->item(IndexPath(row, 0));
            const auto offer = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCellModel>(item);
            // A row that is not an offer counts as -1 instead of being left out, so that it spoils
            // the comparison of ids.
            ids.push_back(offer ? offer->offer->ID() : -1);
        }
        return ids;
    }
    bool emptyShown() {
        // Sends the page through a complete disappearance and appearance, so its appearance
        // callbacks have run before the empty view is read. Each begin needs its matching end.
        page->beginAppearanceTransition(false, false);
        page->endAppearanceTransition();
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
        return !page->emptyView.lock()->isHidden();
    }

    std::shared_ptr<KOZMainV2SearchUnifiedResultsViewController> pager =
        std::make_shared<KOZMainV2SearchUnifiedResultsViewController>();
    std::shared_ptr<Page> page = std::make_shared<Page>();
};

TEST_F(OfferResultsPageTest, OffersHandedInBeforeTheViewLoadsShowWhenItLoads) {
    handIn(kOsaka, kTwoOffers);
    EXPECT_FALSE(page->isViewLoaded());
    // The view model comes with the view, so until then the page itself keeps what it was given.
    EXPECT_FALSE(page->viewModel);
    auto table = loadedTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(table->contentInset().top, 44);
    EXPECT_EQ(table->rowHeight, UITableViewAutomaticDimension);
    EXPECT_EQ(table->estimatedRowHeight, 148);
    auto row = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCell>(table->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel.lock()->text(), "오사카 주유패스");
}

TEST_F(OfferResultsPageTest, ANewQueryReplacesTheRowsAndScrollsToTheTopTheSameQueryChangesNothing) {
    handIn(kOsaka, kTwoOffers);
    auto table = loadedTable();
    table->setContentOffset(CGPoint{0, 120});
    // Enough rows that the offset stays within the new content.
    handIn("교토", R"([{"id": 5}, {"id": 6}, {"id": 7}, {"id": 8}, {"id": 9}, {"id": 10}, {"id": 11}, {"id": 12},
                     {"id": 13}, {"id": 14}])");
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(page->viewModel->query, "교토");
    // The scroll waits for the work under way.
    EXPECT_EQ(table->contentOffset().y, 120);
    RunLoop::main().drain();
    RunLoop::main().advance(1.0);
    // The top of the list is at -44 and not at 0, because of the content inset of 44.
    EXPECT_EQ(table->contentOffset().y, -44);

    // The count is taken after the first change of query, so that any further reload would show.
    // The next list has a single offer under the same query, and rows, count and offset must all
    // stay as they are.
    const int reloads = table->reloadDataCount();
    table->setContentOffset(CGPoint{0, 300});
    handIn("교토", R"([{"id": 9}])");
    RunLoop::main().drain();
    RunLoop::main().advance(1.0);
    EXPECT_FALSE(page->isChangedQuery());
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(table->reloadDataCount(), reloads);
    EXPECT_EQ(table->contentOffset().y, 300);
}

TEST_F(OfferResultsPageTest, TheEmptyViewShowsOnlyForAnAnswerWithoutOffers) {
    struct Case {
        const char* name;
        const char* query;
        const char* offers;
        bool empty;
    };
    // One page goes through all the cases in this order. The second keeps the query of the first,
    // so its rows are not rebuilt, and yet the empty view must appear. The third has no offers
    // either, but its empty query means there was no answer to judge.
    for (const Case& c : {Case{"offers", kOsaka, kTwoOffers, false}, Case{"no offers", kOsaka, "[]", true},
                          Case{"no answer", "", "[]", false}, Case{"offers again", "교토", kTwoOffers, false}}) {
        SCOPED_TRACE(c.name);
        handIn(c.query, c.offers);
        loadedTable();
        EXPECT_EQ(emptyShown(), c.empty);
    }
}

TEST_F(OfferResultsPageTest, AnOfferRowReportsOneClickAndOpensItsOfferOnThePagersNavigation) {
    handIn(kOsaka, kTwoOffers, 1, 2);
    // With page 1 of 2 the list can ask for the second page while the test runs, so a reply is
    // ready for it.
    apiServer().setReply("GET /search/v/any/offers/q/오사카/p/2",
                         ApiTestServer::envelope(200, "", R"({"query": "오사카", "offers": [],
                             "pagination": {"current_page": 2, "total_pages": 2}})"));
    auto table = loadedTable();
    ASSERT_EQ(table->numberOfRows(1), 1);
    ASSERT_TRUE(table->userSelectRow(IndexPath(1, 0)));
    EXPECT_EQ(statistics->steps(), std::vector<std::string>{"offer(2,search_all)"});
    EXPECT_EQ(opened, std::vector<std::string>{"koz://offers/2"});
    // The root controller and the opened offer.
    EXPECT_EQ(navigation->viewControllers().size(), 2U);
    EXPECT_FALSE(table->indexPathForSelectedRow());

    // The indicator row only deselects.
    ASSERT_TRUE(table->userSelectRow(IndexPath(0, 1)));
    EXPECT_EQ(statistics->steps().size(), 1U);
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    // Lets a request for the second page finish while the fixture still exists.
    settle();
}

TEST_F(OfferResultsPageTest, ACityOpensTheOfferListOfItsCountryAndCity) {
    handIn(kOsaka, R"([{"id": 1, "city_infos": [{"key_name": "osaka", "country_info": {"key_name": "japan"}}]},
                       {"id": 2, "city_infos": [{"key_name": "kyoto"}]},
                       {"id": 3, "city_infos": [{"key_name": "a&b=c", "country_info": {"key_name": "x y#"}}]}])");
    auto table = loadedTable();
    auto tapCity = [&](int row) {
        auto cell = std::dynamic_pointer_cast<KOZNewSearchOfferTableViewCell>(table->cellForRow(IndexPath(row, 0)));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->cityButton.lock()->simulateTap());
    };
    tapCity(0);
    tapCity(1);  // no country: nothing
    tapCity(2);
    // The reserved characters are percent-encoded: a&b=c becomes a%26b%3Dc, and x y# becomes
    // x%20y%23. Left as they are, the & and = would be read as separators of the address's query.
    // The city without a country adds no entry.
    EXPECT_EQ(opened, (std::vector<std::string>{"koz://offers?city=osaka&country=japan",
                                                "koz://offers?city=a%26b%3Dc&country=x%20y%23"}));
    EXPECT_EQ(navigation->viewControllers().size(), 3U);
    EXPECT_TRUE(statistics->steps().empty());
}

// The end of the list: "words" (the failed page's), "loader", or "none"
// without the indicator row.
std::string listEnd(UITableView& table) {
    if (table.numberOfSections() < 2 || table.numberOfRows(1) == 0) return "none";
    // The row has to be laid out before the table can hand out its cell.
    table.layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<KOZNewSearchMoreIndicatorTableViewCell>(table.cellForRow(IndexPath(0, 1)));
    if (!cell) return "?";
    auto words = cell->failureLabel.lock();
    auto loader = cell->indicator.lock();
    // A label counts only if it is visible and has exactly the expected text, since a cell can
    // keep a hidden label.
    const bool says = words && !words->isHidden() && words->text() == std::optional<std::string>(kLoadMoreFailureText);
    const bool spins = loader && !loader->isHidden();
    return says && !spins ? "words" : spins && !says ? "loader" : "both";
}

// Two offers fit the screen: no drag reaches the failed page, the end says
// it and the heal asks it.
TEST_F(OfferResultsPageTest, AFailedFurtherPageIsAskedAgainOnceOnTheHeal) {
    const std::string path = "/search/v/any/offers/q/오사카/p/2";
    // The failing reply must be stored before the offers are handed in, because the second page is
    // then asked for without any scrolling.
    apiServer().setReply("GET " + path, ApiTestServer::envelope(500, "점검 중입니다.", "{}"));
    navigation->pushViewController(page, false);
    handIn(kOsaka, kTwoOffers, 1, 2);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    // If the failure brought up an alert, it is closed so that it doesn't cover the page for the
    // rest of the test.
    if (auto alert = navigation->presentedViewController()) alert->dismiss(false);
    EXPECT_EQ(listEnd(*page->tableView.lock()), "words");

    apiServer().setReply("GET " + path, ApiTestServer::envelope(200, "", R"({"query": "오사카", "offers": [{"id": 3}],
        "pagination": {"current_page": 2, "total_pages": 2}})"));
    KOZLoadFailureView::askAgainEveryShowing();
    ASSERT_TRUE(waitForRequests(2));
    settle();
    // The second call finds no failed page left to ask for, so the count stays at two: the failed
    // request and the one that succeeded.
    KOZLoadFailureView::askAgainEveryShowing();
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);
    // The further page is added behind the first two offers. As it is page 2 of 2, the indicator
    // row then goes.
    EXPECT_EQ(shownIds(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(listEnd(*page->tableView.lock()), "none");
}

TEST_F(OfferResultsPageTest, ReleasingThePageLogsIt) {
    ScopedKOZLogCapture log;
    handIn(kOsaka, kTwoOffers);
    loadedTable();
    // The page was never pushed here, so the fixture should be its only owner. If something else
    // still held it, for example a closure of its own, the line would not be logged and the test
    // would fail.
    page.reset();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), R"(["### KOZNewSearchUnifiedOfferResultsViewController deinit called"])");
}

}  // namespace

}  // namespace koz_new_search_unified_offer_results_view_controller_tests
