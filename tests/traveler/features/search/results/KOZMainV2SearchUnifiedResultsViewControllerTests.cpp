// The unified results pager: its tabs, what each page gets of the stored
// answer, the return to the all-results page, and the reviews page's own
// request against the local API stand-in.
#include "tests/support/ScreenTest.h"
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewModel.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewModel.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/features/search/rows/KOZSearchRowNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pager = KOZMainV2SearchUnifiedResultsViewController;
using OffersPage = KOZNewSearchUnifiedOfferResultsViewController;
using ReviewsPage = KOZNewSearchUnifiedReviewResultsViewController;
using AllResultsPage = KOZNewSearchUnifiedTotallyResultsViewController;
using ReviewsModel = KOZNewSearchUnifiedReviewResultsViewModel;

// Text that fails to parse records a test failure and yields null, since EXPECT_TRUE doesn't stop
// the caller. It also runs while kOffersCases is being initialised, before there is any fixture,
// so it can't lean on anything SetUp prepares.
std::shared_ptr<KOZSearch> searchFrom(std::string_view text) {
    auto json = JSON::parse(text);
    EXPECT_TRUE(json) << text;
    return json ? makeModel<KOZSearch>(*json) : nullptr;
}

// An answer for "오사카" with two offers, one review and page 3.
Pager::Result osakaAnswer() {
    return KOZRequestResult<KOZSearch>(searchFrom(R"({"query": "오사카",
        "offers": [{"id": 1, "title": "오사카 주유패스"}, {"id": 2, "title": "유니버설 스튜디오"}],
        "reviews": [{"id": 7, "search_title": "좋아요", "message": "최고"}],
        "pagination": {"current_page": 3}})"));
}

// A success that holds a null search. The tests keep it apart from a failure, which holds an
// error, and from std::nullopt, which means that no answer has come at all.
Pager::Result answerWithoutSearch() { return KOZRequestResult<KOZSearch>(std::shared_ptr<KOZSearch>()); }

// The outer optional is filled here and the result inside it is in its error state, so a test has
// to look at both layers to recognise a failure.
Pager::Result failedAnswer() { return std::unexpected(KOZErrorData(500, std::string("서버 오류"))); }

// Each template is the API base followed by a path with placeholders. With the query 오사카 and page
// 1, the reviews template becomes /search/v/any/reviews/q/오사카/p/1 behind the base, the path under
// which the tests below store their replies and look for their requests.
std::string builtInSearchPaths() {
    const std::string b = firstReadBases().apiPure;
    return R"({"paths_template":{"offers":")" + b + R"(/search/v/any/offers/q/:query/p/:page","reviews":")" + b +
           R"(/search/v/any/reviews/q/:query/p/:page","photo_reviews":")" + b +
           R"(/search/v/any/photo-reviews/q/:query/p/:page"},"fallback_paths_template":{"all":")" + b +
           R"(/search/v/any/all/q/:query"},"recommended_keyword":["가족과 가기 좋은 일본 온천","그랜드캐년 캠핑카",)"
           R"("홍콩 디즈니랜드 입장권","프라하 가이드투어"]})";
}

// The pager shown in a key window on the manual clock, its search paths and
// keywords the built-in ones whatever earlier tests stored (and so left for
// the tests after it).
class UnifiedResultsPagerTest : public ScreenTest {
protected:
    // With manual time an animation moves on only when a test advances the run loop, which is why
    // the page changes below are followed by an advance before the index is read.
    UnifiedResultsPagerTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        registerSearchRowNibs();
        // The reply has to be in place before the paths are asked for in the next lines.
        apiServer().setReply("GET /search/paths", ApiTestServer::envelope(200, "", builtInSearchPaths()));
        Outcome outcome;
        KOZRequest::search::pathTemplate(recordInto<KOZSearchForPathProtocol>(outcome));
        // A fatal failure inside SetUp keeps the test body from running, so no test goes on with
        // paths an earlier one left behind.
        ASSERT_TRUE(waitFor(outcome));
        // Comes after the paths have arrived. The tests count requests from zero, and without this
        // the paths request would be counted with theirs.
        apiServer().reset();
    }

    // Draining runs the work that showing the controller has queued, so a test can read the
    // pager's state straight afterwards.
    void show(const std::shared_ptr<UIViewController>& root) {
        window.show(root);
        RunLoop::main().drain();
    }

    // Scrolls to a page with the tab bar's animation and lets it land.
    void goTo(int index) {
        // A failed assertion here leaves only goTo, not the test that called it, so later
        // expectations still run and may fail as a consequence.
        ASSERT_TRUE(pager->scrollToPage(SorvikPage::at(index), true));
        RunLoop::main().drain();
        // One second on the manual clock carries the scroll animation to its end, and
        // currentIndex() is read only after that.
        RunLoop::main().advance(1.0);
    }

    // The cast is unchecked and rests on the tab order: all results at 0, offers at 1, reviews at
    // 2. If the order changes, these three getters must change with it, because a static cast to
    // the wrong page isn't reported. A missing page makes at() throw.
    std::shared_ptr<OffersPage> offers() const {
        return std::static_pointer_cast<OffersPage>(pager->tabViewControllers().at(1));
    }
    std::shared_ptr<ReviewsPage> reviews() const {
        return std::static_pointer_cast<ReviewsPage>(pager->tabViewControllers().at(2));
    }
    // The rows of the reviews page's list of reviews, by cell class without
    // its common parts.
    std::string reviewRows() const {
        // The text stays empty when the page has no view model yet, when there is no section 1,
        // and when that section has no rows. A test that expects "" therefore makes sure first
        // that the view has loaded.
        std::string line;
        const auto model = reviews()->viewModel();
        const auto section = model ? model->dataSource()->section(1) : nullptr;
        if (!section) return line;
        for (const auto& item : section->items) {
            // Works on a copy, so erasing the common parts leaves the item's own identifier alone.
            // An identifier such as KOZNewSearchReviewTableViewCell would come out as Review.
            std::string name = item->reuseIdentifier;
            for (const char* part : {"KOZNewSearch", "TableViewCell"})
                if (auto at = name.find(part); at != std::string::npos) name.erase(at, std::string(part).size());
            line += (line.empty() ? "" : " ") + name;
        }
        return line;
    }
    std::shared_ptr<AllResultsPage> allResults() const {
        return std::static_pointer_cast<AllResultsPage>(pager->tabViewControllers().at(0));
    }

    std::shared_ptr<Pager> pager = std::make_shared<Pager>();
};

TEST_F(UnifiedResultsPagerTest, ShowsThreeTabsInAFortyPointButtonBarAtTheTop) {
    show(pager);
    auto bar = pager->lintraBar;
    // The dynamic cast checks the kind of bar, which the titles and the height alone would not
    // tell.
    ASSERT_TRUE(std::dynamic_pointer_cast<LintraFixedButtonBar>(bar));
    ASSERT_TRUE(bar->items());
    std::vector<std::string> titles;
    for (const auto& item : *bar->items()) titles.push_back(item.title.value_or(""));
    EXPECT_EQ(titles, (std::vector<std::string>{"전체", "여행 상품", "여행 후기"}));
    // The items describe the tabs and the buttons are the views made for them, so both are
    // counted.
    EXPECT_EQ(std::dynamic_pointer_cast<LintraButtonBar>(bar)->buttons.size(), 3u);
    EXPECT_EQ(pager->bar->location(), LintraBarLocation::top);
    EXPECT_EQ(bar->frame().minY(), pager->topLayoutGuide()->length());
    EXPECT_EQ(bar->frame().size.height, 40);

    // The height lives in the appearance, so a rebuilt bar keeps it.
    pager->bar->setStyle(LintraBarStyle::scrollingButtonBar());
    // Going to the scrolling style and back makes the pager build its bar anew. The check after it
    // reads pager->lintraBar again, because the local bar may still be the earlier object.
    pager->bar->setStyle(LintraBarStyle::buttonBar());
    // The rebuilt bar needs a layout pass before its frame can be measured.
    pager->layoutView();
    EXPECT_EQ(pager->lintraBar->frame().size.height, 40);

    EXPECT_FALSE(pager->automaticallyAdjustsChildScrollViewInsets());
    EXPECT_EQ(pager->edgesForExtendedLayout, UIRectEdge::top);
    EXPECT_TRUE(pager->extendedLayoutIncludesOpaqueBars);
    ASSERT_EQ(pager->tabViewControllers().size(), 3u);
    // Each page refers back to the pager through a weak pointer. The pager holds its pages, so a
    // strong pointer here would keep both alive for ever.
    EXPECT_EQ(allResults()->tabContainerVC.lock(), pager);
    EXPECT_EQ(offers()->tabContainerVC.lock(), pager);
    EXPECT_EQ(reviews()->tabContainerVC.lock(), pager);
}

TEST_F(UnifiedResultsPagerTest, EveryNewAnswerBringsBackTheAllResultsPageWithIt) {
    show(pager);
    ASSERT_EQ(pager->currentIndex(), 0);
    // Leaves the first page before the answer arrives. Otherwise an index of 0 after the reload
    // would prove nothing.
    goTo(1);
    ASSERT_EQ(pager->currentIndex(), 1);

    pager->result = osakaAnswer();
    pager->reloadPages();
    RunLoop::main().drain();
    EXPECT_EQ(pager->currentIndex(), 0);
    ASSERT_TRUE(allResults()->result());
    // The first check says that some answer is there, this one that it is a success. Only then can
    // the search inside be read.
    ASSERT_TRUE(*allResults()->result());
    EXPECT_EQ((**allResults()->result())->query(), "오사카");

    // A failure is handed on like any other answer. There is no drain this time, so the
    // all-results page must have it by the time reloadPages() returns.
    pager->result = failedAnswer();
    pager->reloadPages();
    ASSERT_TRUE(allResults()->result());
    EXPECT_FALSE(*allResults()->result());
}

// One answer, with the number of offers, the query and the current page that the offers page
// should hold after it.
struct OffersCase {
    const char* name;
    Pager::Result result;
    std::size_t offers;
    std::string query;
    std::int64_t page;
};

class UnifiedResultsOffersTest : public UnifiedResultsPagerTest, public WithCase<OffersCase> {};

CASE_TEST(UnifiedResultsOffersTest, TheOffersPageGetsTheAnswersOffersOrAnEmptyList) {
    const auto& c = GetParam();
    show(pager);
    // Every case starts from a page already filled with two offers, the query 오사카 and page 3. The
    // cases without a search thus show that old values are cleared, for example page 3 going back
    // to 1, and not merely that a fresh page is empty.
    pager->result = osakaAnswer();
    pager->updateView(1);
    pager->result = c.result;
    pager->updateView(1);
    EXPECT_EQ(offers()->offers.size(), c.offers);
    EXPECT_EQ(offers()->query(), c.query);
    // Even without a search the page gets a pagination object, so it is checked before it is read.
    ASSERT_TRUE(offers()->pagination);
    EXPECT_EQ(offers()->pagination->currentPage(), c.page);
}

// The last three cases differ in why there is no search but expect the same outcome: no offers, an
// empty query and page 1.
const OffersCase kOffersCases[] = {
    {"ASearch", osakaAnswer(), 2, "오사카", 3},
    {"ASuccessWithoutSearch", answerWithoutSearch(), 0, "", 1},
    {"AFailure", failedAnswer(), 0, "", 1},
    {"NoAnswer", std::nullopt, 0, "", 1},
};

INSTANTIATE_CASES(Answers, UnifiedResultsOffersTest, kOffersCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnifiedResultsPagerTest, TheTabsReachEveryPageInTurn) {
    show(pager);
    pager->result = osakaAnswer();
    pager->reloadPages();
    RunLoop::main().drain();
    // The order covers a step to the neighbouring tab as well as jumps across two tabs in both
    // directions, from 2 to 0 and from 0 to 2.
    for (int index : {1, 2, 0, 2}) {
        auto buttons = std::dynamic_pointer_cast<LintraButtonBar>(pager->lintraBar);
        ASSERT_TRUE(buttons);
        buttons->buttons.at(static_cast<std::size_t>(index))->sendActions(UIControlEvents::touchUpInside);
        RunLoop::main().drain();
        RunLoop::main().advance(1.0);
        EXPECT_EQ(pager->currentIndex(), index);
    }
}

TEST_F(UnifiedResultsPagerTest, TheOffersPageRebuildsOnlyForANewQuery) {
    show(pager);
    pager->result = osakaAnswer();
    // No reloadPages() is needed here: going to the tab makes the pager hand it the stored answer,
    // which is where the two rows come from.
    goTo(1);
    auto table = offers()->tableView.lock();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numberOfRows(0), 2);

    // Fetched again for the same query, the page keeps its list.
    pager->result = KOZRequestResult<KOZSearch>(searchFrom(R"({"query": "오사카", "offers": []})"));
    // The second answer has no offers, yet the table keeps its two rows, because the query is the
    // same and the page rebuilds its list by query, not by content.
    pager->updateView(1);
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_FALSE(offers()->isChangedQuery());
}

TEST_F(UnifiedResultsPagerTest, TheReviewsPageAsksForTheCleanedQueryOncePerQuery) {
    apiServer().setReply("GET /search/v/any/reviews/q/오사카/p/1",
                         ApiTestServer::envelope(200, "", R"({"query": "오사카", "reviews": [
                             {"id": 7, "search_title": "좋아요", "message": "최고"},
                             {"id": 8, "search_title": "또 가요", "message": "추천"}]})"));
    show(pager);
    // This answer holds one review and says page 3, while the reply above holds two reviews for
    // page 1. Two rows and a request for page 1 thus show that the tab lists what its own request
    // brings, not the reviews of the stored answer.
    pager->result = osakaAnswer();
    goTo(2);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(reviews()->isHaveReviews);
    EXPECT_EQ(reviews()->query(), "오사카");
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /search/v/any/reviews/q/오사카/p/1"});
    EXPECT_EQ(reviewRows(), "Review Review");
    EXPECT_EQ(reviews()->viewModel()->state, ReviewsModel::State::loaded);

    pager->updateView(2);
    pager->updateView(2);
    // Gives a wrongly repeated request time to reach the server before the count is read.
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(UnifiedResultsPagerTest, EveryNewQueryAsksForItsReviewsAndAnAnswerWithoutASearchAsksNothing) {
    apiServer().setReply("GET /search/v/any/reviews/q/오사카/p/1",
                         ApiTestServer::envelope(200, "", R"({"reviews": [{"id": 7}]})"));
    apiServer().setReply("GET /search/v/any/reviews/q/교토/p/1",
                         ApiTestServer::envelope(200, "", R"({"reviews": [], "pagination": {"current_page": 1}})"));
    show(pager);
    pager->result = osakaAnswer();
    pager->updateView(2);
    // Nothing is asked before the page's view has loaded, which takes the query then.
    EXPECT_EQ(apiServer().requests().size(), 0u);
    // Loading the view makes the page take the query it was given earlier, and this sends the
    // first request.
    reviews()->loadViewIfNeeded();
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_EQ(reviewRows(), "Review");

    // Whether the all-results answer held reviews is kept, not acted on:
    // the reviews of the query decide.
    pager->result = KOZRequestResult<KOZSearch>(searchFrom(R"({"query": "교토", "reviews": []})"));
    pager->updateView(2);
    EXPECT_FALSE(reviews()->isHaveReviews);
    EXPECT_EQ(reviews()->query(), "교토");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(reviewRows(), "");
    // The request succeeded with an empty list, so here the empty view does speak about the query.
    EXPECT_FALSE(reviews()->emptyView.lock()->isHidden());

    // A new answer without a search arrives while the reviews are asked for.
    pager->result = osakaAnswer();
    // Changing from 교토 back to 오사카 sends the third request. The answer without a search follows at
    // once, so the reply arrives when the page's query is already empty.
    pager->updateView(2);
    pager->result = answerWithoutSearch();
    pager->updateView(2);
    EXPECT_FALSE(reviews()->isHaveReviews);
    EXPECT_EQ(reviews()->query(), "");
    ASSERT_TRUE(waitForRequests(3));
    // The answer to the query left behind does not bring its reviews back.
    EXPECT_EQ(reviewRows(), "ReviewLoader ReviewLoader ReviewLoader");
    // Without a search there is nothing to call empty, so the placeholder rows stay and the empty
    // view keeps out of sight.
    EXPECT_TRUE(reviews()->emptyView.lock()->isHidden());
    EXPECT_EQ(reviews()->viewModel()->state, ReviewsModel::State::loaded);
    // Still three: the change to an empty query sent no request of its own.
    EXPECT_EQ(apiServer().requests().size(), 3u);
}

TEST_F(UnifiedResultsPagerTest, AFailedReviewsRequestKeepsThePlaceholdersUnderItsWords) {
    apiServer().setReply("GET /search/v/any/reviews/q/오사카/p/1", ApiTestServer::envelope(500, "실패"));
    show(pager);
    pager->result = osakaAnswer();
    pager->updateView(2);
    // Nothing is asked before the page's view has loaded, which takes the query then.
    EXPECT_EQ(apiServer().requests().size(), 0u);
    reviews()->loadViewIfNeeded();
    ASSERT_TRUE(waitForRequests(1));
    // A failed request ends in the same state as a successful one. What sets it apart is the rows
    // that stay and the words of the empty view.
    EXPECT_EQ(reviews()->viewModel()->state, ReviewsModel::State::loaded);
    EXPECT_EQ(reviewRows(), "ReviewLoader ReviewLoader ReviewLoader");
    // No verdict on the query, and no list waiting for ever: the failure's words.
    auto empty = reviews()->emptyView.lock();
    EXPECT_FALSE(empty->isHidden());
    std::string words;
    // Looks only at the direct children of the empty view. If there were several labels, the text
    // of the last one would be compared.
    for (const auto& child : empty->subviews())
        if (auto label = std::dynamic_pointer_cast<UILabel>(child)) words = label->text().value_or("");
    EXPECT_EQ(words, "실패");
}

TEST_F(UnifiedResultsPagerTest, PageIndexesOutsideTheThreeAreIgnored) {
    show(pager);
    // With an answer in place, a null page can't be put down to there being nothing to show.
    pager->result = osakaAnswer();
    EXPECT_FALSE(pager->viewController(*pager, 3));
    EXPECT_FALSE(pager->viewController(*pager, -1));
    // These two calls have no expectation of their own: the test passes if they return without
    // throwing or crashing.
    pager->updateView(7);
    pager->updateView(-2);
    EXPECT_FALSE(Pager::tabViewIndex(3));
    EXPECT_EQ(Pager::tabViewIndex(2), Pager::TabViewIndex::reviews);
    EXPECT_FALSE(pager->defaultPage(*pager));
}

TEST_F(UnifiedResultsPagerTest, MovingToAnotherPageEndsTheSearchFieldsEditing) {
    auto host = std::make_shared<UIViewController>();
    auto search = std::make_shared<UISearchController>(pager);
    show(host);
    // The search bar is placed in the view of the shown host, so that it is in a window and can
    // take the keyboard focus. The pager itself is never the window's root in this test.
    host->view()->addSubview(search->searchBar());
    pager->loadViewIfNeeded();
    // The relation between the two controllers and the running edit are asserted beforehand, so
    // that the last check can't pass merely because nothing was being edited.
    ASSERT_EQ(pager->parent(), search);
    ASSERT_TRUE(search->searchBar()->becomeFirstResponder());
    ASSERT_TRUE(search->searchBar()->isEditing());

    // Calls the paging callback directly, as if a move to tab 1 were about to start. No scrolling
    // is needed, since editing has to end before the move and not after it.
    pager->willScrollToPageAt(*pager, 1, SorvikNavigationDirection::forward, true);
    EXPECT_FALSE(search->searchBar()->isEditing());
}

}  // namespace

namespace {

// A more row of the all-results page leads to its block's own tab.
TEST_F(UnifiedResultsPagerTest, AMoreRowMovesThePagerToItsBlocksTab) {
    struct Case {
        const char* name;
        KOZNewSearchUnifiedMoreTableViewCellModel::MoreType kind;
        int tab;
    };
    const Case cases[] = {{"offers", KOZNewSearchUnifiedMoreTableViewCellModel::MoreType::offer, 1},
                          {"reviews", KOZNewSearchUnifiedMoreTableViewCellModel::MoreType::review, 2}};
    show(pager);
    pager->result = osakaAnswer();
    pager->reloadPages();
    RunLoop::main().drain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The more rows are on the all-results page, so the second round first returns from the
        // offers tab, where the first one ended.
        if (pager->currentIndex() != 0) goTo(0);
        auto page = allResults();
        const auto& sections = page->viewModel()->dataSource()->sections();
        // The row is found by its model and kind, not by a fixed position, so the test survives a
        // change in the order of blocks. IndexPath takes the row first and the section second, the
        // reverse of the loops' nesting.
        std::optional<IndexPath> more;
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (auto row = std::dynamic_pointer_cast<KOZNewSearchUnifiedMoreTableViewCellModel>(sections[s]->items[r]);
                    row && row->moreType == c.kind)
                    more = IndexPath(static_cast<int>(r), static_cast<int>(s));
        ASSERT_TRUE(more);
        // Calls the table's selection callback directly, so the row doesn't have to be on screen.
        page->didSelectRowAt(*page->tableView.lock(), *more);
        RunLoop::main().drain();
        RunLoop::main().advance(1.0);
        EXPECT_EQ(pager->currentIndex(), c.tab);
    }
    // Two rows were selected for the same query, and it is stored just once.
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"오사카"});
}

}  // namespace
