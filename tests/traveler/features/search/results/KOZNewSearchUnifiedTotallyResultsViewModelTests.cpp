// The all-results view model: its layouts, the satisfaction row's removal,
// and the offer pages it asks the local API stand-in for.
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "tests/traveler/features/search/SearchScreenTestSupport.h"
#include "tests/traveler/features/search/results/TotallyResultsTestSupport.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"
#include "traveler/features/search/rows/KOZNewSearchOfferTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_totally_results_view_model_tests {

namespace {

using namespace search_test;
using totally_test::answer;
using totally_test::describedSections;
using totally_test::kPlaceholders;
using ViewModel = KOZNewSearchUnifiedTotallyResultsViewModel;
using Paging = KOZNewSearchUnifiedPagingTableViewCellModel::Paging;

std::string offersPath(const std::string& query, int page) {
    return "/search/v/any/offers/q/" + query + "/p/" + std::to_string(page);
}

// n offer hits with ids from `first` on.
std::string offerList(int first, int n) {
    std::string list;
    for (int id = first; id < first + n; ++id)
        list += (list.empty() ? "" : ", ") + std::string(R"({"id": )") + std::to_string(id) + "}";
    return "[" + list + "]";
}

std::string osakaAnswer(int currentPage, int totalPages) {
    return R"({"query": "오사카", "priority": ["offers", "reviews"], "offers": )" + offerList(1, 2) +
           R"(, "reviews": [{"id": 1}], "suggested_queries": ["오사카 야경"],
              "pagination": {"current_page": )" +
           std::to_string(currentPage) + R"(, "total_pages": )" + std::to_string(totalPages) + "}}";
}

std::string offersPage(int page, int totalPages, int firstId) {
    return R"({"query": "오사카", "offers": )" + offerList(firstId, 2) + R"(, "pagination": {"current_page": )" +
           std::to_string(page) + R"(, "total_pages": )" + std::to_string(totalPages) + "}}";
}

class TotallyViewModelTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        // The screen's table, every row of the list registered with it; the
        // view model under test then feeds it instead of the screen's own,
        // and the rows size themselves without the screen's answers.
        screen = std::make_shared<KOZNewSearchUnifiedTotallyResultsViewController>();
        screen->loadViewIfNeeded();
        table = screen->tableView.lock();
        table->setDelegate({});
        table->setFrame(CGRect{0, 0, 375, 600});
        table->setContentInset(UIEdgeInsets{});
        model = ViewModel::make(table, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    std::vector<std::string> shown() const { return describedSections(*model->dataSource()); }
    std::int64_t pageShown() const { return model->paginationForOffer()->currentPage(); }
    void tapPager(Paging direction) {
        auto pager = model->dataSource()->firstItem<KOZNewSearchUnifiedPagingTableViewCellModel>();
        ASSERT_TRUE(pager) << "no pager row";
        pager->pagingHandler(direction);
    }
    std::shared_ptr<KOZNewSearchUnifiedTotallyResultsViewController> screen;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<ViewModel> model;
};

TEST_F(TotallyViewModelTest, AnAnswerBecomesSevenSectionsInItsPriorityOrder) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> sections;
    };
    const std::vector<Case> cases{
        {"every block, reviews first",
         R"({"query": "q", "priority": ["reviews", "offers", "guides", "suggested_queries", "locations"],
             "offers": [{"id": 1}, {"id": 2}], "guides": [{"id": 7}], "reviews": [{"id": 1}],
             "locations": [{"type": "city", "key_name": "osaka"}], "suggested_queries": ["a", "b"],
             "pagination": {"current_page": 1, "total_pages": 2}})",
         {"SectionTitle(여행 후기) Review More(review) SectionSeparator",
          "SectionTitle(여행 상품) Offer Offer More(offer) SectionSeparator",
          "SectionTitle(가이드) Guides SectionSeparator", "SectionTitle(연관 검색어) SuggestQuery SectionSeparator",
          "", "Satisfaction SectionSeparator", "Paging"}},
        {"five reviews show two, twelve offers all",
         R"({"query": "q", "priority": ["offers", "locations", "guides", "reviews", "suggested_queries"],
             "offers": )" + offerList(1, 12) + R"(, "reviews": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}]})",
         {"SectionTitle(여행 상품) Offer Offer Offer Offer Offer Offer Offer Offer Offer Offer Offer Offer More(offer) "
          "SectionSeparator",
          "", "", "SectionTitle(여행 후기) Review Review More(review) SectionSeparator", "", "Satisfaction", ""}},
        {"no hit on its only page",
         R"({"query": "q", "priority": ["offers", "locations", "guides", "reviews", "suggested_queries"],
             "pagination": {"current_page": 1, "total_pages": 1}})",
         {"", "", "", "", "", "Satisfaction", ""}},
        {"no hit with a next page",
         R"({"query": "q", "priority": ["offers", "locations", "guides", "reviews", "suggested_queries"],
             "pagination": {"current_page": 1, "total_pages": 3}})",
         {"", "", "", "", "", "Satisfaction SectionSeparator", "Paging"}},
        {"repeated, unknown and missing names: known ones first, the rest after",
         R"({"query": "q", "priority": ["guides", "banners", "guides", "offers"], "offers": [{"id": 1}],
             "guides": [{"id": 7}], "reviews": [{"id": 1}]})",
         {"SectionTitle(가이드) Guides SectionSeparator", "SectionTitle(여행 상품) Offer More(offer) SectionSeparator",
          "", "SectionTitle(여행 후기) Review More(review) SectionSeparator", "", "Satisfaction", ""}},
        {"no priority list at all",
         R"({"query": "q", "suggested_queries": ["a"], "offers": [{"id": 1}]})",
         {"SectionTitle(여행 상품) Offer More(offer) SectionSeparator", "", "", "",
          "SectionTitle(연관 검색어) SuggestQuery SectionSeparator", "Satisfaction", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = ViewModel::make(table, nullptr, nullptr, nullptr, nullptr, nullptr);
        model->updateData(answer(c.json));
        EXPECT_EQ(shown(), c.sections);
        EXPECT_EQ(table->numberOfSections(), static_cast<int>(c.sections.size())) << "the table is reloaded";
    }
}

TEST_F(TotallyViewModelTest, PlaceholdersStandUntilAnAnswerAndTheSameQueryChangesNothing) {
    EXPECT_EQ(shown(), kPlaceholders);
    EXPECT_EQ(table->contentOffset().y, 0);
    model->updateData(nullptr);
    EXPECT_EQ(shown(), kPlaceholders);

    model->updateData(answer(osakaAnswer(1, 3)));
    const auto offers = model->dataSource()->section(0);
    // The pager hands the answer again each time it shows the page.
    model->updateData(answer(R"({"query": "오사카"})"));
    EXPECT_EQ(model->dataSource()->section(0), offers);
    EXPECT_FALSE(model->isChangedQuery());

    model->updateData(nullptr);
    EXPECT_EQ(shown(), kPlaceholders);
    EXPECT_FALSE(model->query());
    EXPECT_EQ(pageShown(), 1);
}

TEST_F(TotallyViewModelTest, TheListReturnsToItsFirstRowOnTheNextMainQueueTurn) {
    model->updateData(answer(R"({"query": "q", "priority": ["offers"], "offers": )" + offerList(1, 12) + "}"));
    RunLoop::main().drain();
    table->setContentOffset(CGPoint{0, 400});
    model->updateData(answer(R"({"query": "r", "priority": ["offers"], "offers": )" + offerList(1, 12) + "}"));
    EXPECT_EQ(table->contentOffset().y, 400) << "not before the reload has been laid out";
    RunLoop::main().runOnce();
    EXPECT_EQ(table->contentOffset().y, 0);

    // A first section without rows: nothing to scroll to, and no failure.
    table->setContentOffset(CGPoint{0, 300});
    model->updateData(answer(R"({"query": "s", "priority": ["locations", "offers"], "offers": )" + offerList(1, 12) + "}"));
    RunLoop::main().runOnce();
    EXPECT_EQ(table->contentOffset().y, 300);
}

TEST_F(TotallyViewModelTest, TheAnsweredSatisfactionRowLeavesItsOwnSectionForGood) {
    struct Case {
        const char* name;
        int offers;
        CGFloat tableHeight;
        bool clampedAtTop;
    };
    for (const Case& c : {Case{"a long list", 12, 600, false}, Case{"a list shorter than the table", 0, 2000, true}}) {
        SCOPED_TRACE(c.name);
        table->setFrame(CGRect{0, 0, 375, c.tableHeight});
        model = ViewModel::make(table, nullptr, nullptr, nullptr, nullptr, nullptr);
        // "reviews" is left out, so the satisfaction row's section is not where the
        // five-name list would put it.
        model->updateData(answer(R"({"query": "q", "priority": ["offers", "guides"], "offers": )" +
                                 offerList(1, c.offers) + R"(, "pagination": {"current_page": 1, "total_pages": 2}})"));
        RunLoop::main().drain();
        // The question is answered where the traveller sees it, at the end
        // of the list: scrolled down to it, every row on the way has been
        // laid out at the height it takes.
        table->layoutIfNeeded();
        for (CGFloat y = 0; y < table->contentSize().height - table->bounds().size.height; y += table->bounds().size.height / 2) {
            table->setContentOffset(CGPoint{0, y});
            table->layoutIfNeeded();
        }
        table->scrollToRow(IndexPath(0, 5), UITableViewScrollPosition::top, false);
        table->layoutIfNeeded();
        auto row = model->dataSource()->firstItem<KOZNewSearchUnifiedSatisfactionTableViewCellModel>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->query, "q");
        const auto before = shown();
        ASSERT_EQ(before.at(5), "Satisfaction SectionSeparator");

        const CGFloat expected = table->contentSize().height - table->bounds().size.height - 10;
        row->completeHandler();
        // Scrolled to 10 points above the list's end, and, the row gone, no
        // further than the shorter list's end.
        const CGFloat end = table->contentSize().height - table->bounds().size.height;
        EXPECT_EQ(table->contentOffset().y, c.clampedAtTop ? 0 : std::min(expected, end));
        if (c.clampedAtTop) {
            EXPECT_LT(expected, 0);
        }
        auto after = before;
        after.at(5) = "";
        EXPECT_EQ(shown(), after);
        EXPECT_EQ(table->numberOfRows(5), 0);
        EXPECT_TRUE(model->didFinishedSearchEvaluate());

        // A late second call finds nothing more to take.
        row->completeHandler();
        EXPECT_EQ(shown(), after);
        model->updateData(answer(R"({"query": "other", "pagination": {"current_page": 1, "total_pages": 2}})"));
        EXPECT_EQ(shown().at(5), "");
    }
}

// The whole road on the clock: an answer tapped in the shown row is sent,
// the row fades, and only then does the list let it go.
TEST_F(TotallyViewModelTest, ATappedAnswerLeavesTheListOnceItsRowHasFaded) {
    model->updateData(answer(R"({"query": "오사카", "priority": ["offers"], "offers": [{"id": 1}]})"));
    RunLoop::main().drain();
    table->scrollToRow(IndexPath(0, 5), UITableViewScrollPosition::top, false);
    table->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<KOZNewSearchUnifiedSatisfactionTableViewCell>(table->cellForRow(IndexPath(0, 5)));
    ASSERT_TRUE(row) << "the question is on screen";
    std::shared_ptr<UIButton> four;
    std::function<void(const std::shared_ptr<UIView>&)> find = [&](const std::shared_ptr<UIView>& view) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->accessibilityIdentifier() == "satisfaction.4")
            four = button;
        for (const auto& child : view->subviews()) find(child);
    };
    find(row);
    ASSERT_TRUE(four);
    ASSERT_TRUE(four->simulateTap());
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"POST /v2/search/evaluate"});
    EXPECT_EQ(shown().at(5), "Satisfaction") << "not before the row has faded";

    RunLoop::main().advance(5);
    EXPECT_EQ(shown().at(5), "");
    EXPECT_EQ(table->numberOfRows(5), 0);
    EXPECT_TRUE(model->didFinishedSearchEvaluate());
}

TEST_F(TotallyViewModelTest, ThePagerAsksForOfferPagesAndPageOneIsTheKeptAnswer) {
    model->updateData(answer(osakaAnswer(1, 3)));
    const auto allResults = shown();

    apiServer().setReply("GET " + offersPath(kOsaka, 2),
                         ApiTestServer::envelope(200, "", offersPage(2, 3, 21)));
    apiServer().setReply("GET " + offersPath(kOsaka, 3),
                         ApiTestServer::envelope(200, "", offersPage(3, 3, 31)));
    tapPager(Paging::next);
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + offersPath(kOsaka, 2)});
    EXPECT_EQ(shown(), (std::vector<std::string>{"Offer Offer", "SectionTitle(연관 검색어) SuggestQuery SectionSeparator",
                                                 "Paging"}));
    EXPECT_EQ(model->dataSource()->firstItem<KOZNewSearchOfferTableViewCellModel>()->offer->ID(), 21);
    EXPECT_EQ(pageShown(), 2);
    EXPECT_EQ(model->results()->query(), "오사카") << "the all-results answer is kept";

    tapPager(Paging::next);
    settle();
    EXPECT_EQ(pageShown(), 3);
    tapPager(Paging::prev);
    settle();
    EXPECT_EQ(requestLines().back(), "GET " + offersPath(kOsaka, 2));
    EXPECT_EQ(pageShown(), 2);

    // Back to page 1: the kept answer, without a request.
    tapPager(Paging::prev);
    settle();
    EXPECT_EQ(requestCount(), 3u);
    EXPECT_EQ(shown(), allResults);
    EXPECT_EQ(pageShown(), 1);
    // And no page before the first.
    model->prevPage();
    settle();
    EXPECT_EQ(requestCount(), 3u);
}

// A page's rows reach the table one main-queue turn later, and the list
// returns to its top on the turn after that.
TEST_F(TotallyViewModelTest, AnOffersPageIsReloadedOnTheNextTurnAndScrolledUpOnTheOneAfter) {
    model->updateData(answer(osakaAnswer(1, 3)));
    RunLoop::main().drain();
    table->setContentOffset(CGPoint{0, 400});
    model->processResponse(KOZRequestResult<KOZSearch>(answer(offersPage(2, 3, 21))));
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(table->numberOfSections(), 7) << "the table still shows the all-results list";
    RunLoop::main().runOnce();
    EXPECT_EQ(table->numberOfSections(), 3);
    // Not yet scrolled up (the rows the reload measured above the shown ones
    // move the offset with them, so it need not stay at 400).
    EXPECT_GT(table->contentOffset().y, 0);
    RunLoop::main().runOnce();
    EXPECT_EQ(table->contentOffset().y, 0);

    // A page without offers: nothing to scroll to. The list is made short
    // enough that what is left of it still scrolls.
    table->setFrame({0, 0, table->bounds().size.width, 200});
    table->setContentOffset(CGPoint{0, 50});
    model->processResponse(KOZRequestResult<KOZSearch>(answer(R"({"query": "오사카", "pagination": {"current_page": 3, "total_pages": 3}})")));
    RunLoop::main().runOnce();
    // Where the reload left the list (its rows, measured, keep what is shown
    // in place), the turn after leaves it.
    table->layoutIfNeeded();
    const CGFloat kept = table->contentOffset().y;
    EXPECT_GT(kept, 0);
    RunLoop::main().drain();
    EXPECT_EQ(shown().front(), "");
    EXPECT_EQ(table->contentOffset().y, kept);
    EXPECT_EQ(pageShown(), 3);
}

TEST_F(TotallyViewModelTest, APageIsAskedOnceAndAnAnswerForAnEarlierQueryIsDropped) {
    model->updateData(answer(osakaAnswer(1, 3)));
    apiServer().setReply("GET " + offersPath(kOsaka, 2), ApiTestServer::envelope(200, "", offersPage(2, 3, 21)));
    model->nextPage();
    model->nextPage();
    // A new search's answer arrives while the page is on its way.
    model->updateData(answer(R"({"query": "교토", "offers": [{"id": 9}], "pagination": {"current_page": 1, "total_pages": 2}})"));
    const auto kyoto = shown();
    settle();
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(shown(), kyoto);
    EXPECT_EQ(pageShown(), 1);

    // A page answered after going back to page 1 is dropped as well.
    apiServer().setReply("GET " + offersPath("교토", 2), ApiTestServer::envelope(200, "", offersPage(2, 2, 21)));
    model->nextPage();
    settle();
    ASSERT_EQ(pageShown(), 2);
    apiServer().setReply("GET " + offersPath("교토", 3), ApiTestServer::envelope(200, "", offersPage(3, 3, 31)));
    model->nextPage();
    model->prevPage();  // to page 1, while page 3 is on its way
    settle();
    EXPECT_EQ(shown(), kyoto);
    EXPECT_EQ(pageShown(), 1);
}

TEST_F(TotallyViewModelTest, AFailedPageShowsTheAlertKeepsThePageAndCanBeAskedAgain) {
    showInWindow(std::make_shared<UIViewController>());
    model->updateData(answer(osakaAnswer(1, 3)));
    const auto allResults = shown();
    apiServer().setReply("GET " + offersPath(kOsaka, 2), ApiTestServer::envelope(422, "잠시 후 다시 시도해 주세요."));
    model->nextPage();
    settle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "잠시 후 다시 시도해 주세요.");
    EXPECT_EQ(shown(), allResults);
    EXPECT_EQ(pageShown(), 1);

    model->nextPage();
    settle();
    EXPECT_EQ(requestCount(), 2u);
}

TEST_F(TotallyViewModelTest, AQueryWithNothingToSearchAsksForNoPage) {
    for (const char* query : {"!!!", "", "   "}) {
        SCOPED_TRACE(query);
        model = ViewModel::make(table, nullptr, nullptr, nullptr, nullptr, nullptr);
        model->updateData(answer(std::string(R"({"query": ")") + query +
                                 R"(", "offers": [{"id": 1}], "pagination": {"current_page": 2, "total_pages": 3}})"));
        model->nextPage();
        model->prevPage();
        settle();
    }
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(TotallyViewModelTest, HandlersGoQuietOnceTheViewModelIsGone) {
    std::vector<std::string> chosen;
    model = ViewModel::make(
        table, nullptr, nullptr, [&](const std::string& query) { chosen.push_back(query); }, nullptr, nullptr);
    model->updateData(answer(osakaAnswer(1, 3)));
    auto related = model->dataSource()->firstItem<KOZNewSearchUnifiedSuggestQueryTableViewCellModel>();
    auto pager = model->dataSource()->firstItem<KOZNewSearchUnifiedPagingTableViewCellModel>();
    auto satisfaction = model->dataSource()->firstItem<KOZNewSearchUnifiedSatisfactionTableViewCellModel>();
    ASSERT_TRUE(related && pager && satisfaction);
    related->selectRecommendedHandler("오사카 야경");
    EXPECT_EQ(chosen, std::vector<std::string>{"오사카 야경"});

    RunLoop::main().drain();
    model.reset();
    related->selectRecommendedHandler("교토");
    pager->pagingHandler(Paging::next);
    satisfaction->completeHandler();
    settle();
    EXPECT_EQ(chosen, std::vector<std::string>{"오사카 야경"});
    EXPECT_EQ(requestCount(), 0u);
}

}  // namespace

}  // namespace koz_new_search_unified_totally_results_view_model_tests
