// The own-review list: the rows a first page gives, the load-more row, the
// pages asked one at a time against the local API, failures, and the
// one-photo gallery a review photo opens.
#include "tests/traveler/features/reviews/ReviewListTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/reviews/KOZReviewListViewController.h"
#include "traveler/features/reviews/KOZReviewListViewModel.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <utility>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_review_list_view_model_tests {

namespace {

using namespace reviews_test;
using Section = KOZReviewListViewModel::Section;

std::shared_ptr<KOZReviewsProtocol> reviewsOf(const std::string& data) {
    return makeModel<KOZReviews>(JSON::parse(data).value_or(JSON()));
}

// The rows section by section ("|" between sections): "summary", "strip(n)",
// "top:id", "photo", "reply", "more".
std::string rows(const KOZReviewListViewModel& viewModel) {
    std::string out;
    if (!viewModel.tableViewDataSource) return "no table";
    bool first = true;
    for (const auto& section : viewModel.tableViewDataSource->sections()) {
        if (!std::exchange(first, false)) out += " | ";
        std::string line;
        for (const auto& item : section->items) {
            std::string word = "?";
            if (std::dynamic_pointer_cast<KOZReviewScoreSummariesModel>(item)) word = "summary";
            else if (auto strip = std::dynamic_pointer_cast<KOZReviewPicturesModel>(item))
                word = "strip(" + std::to_string(strip->photoReviews.size()) + ")";
            else if (auto top = std::dynamic_pointer_cast<KOZGuideReviewTopModel>(item))
                word = "top:" + std::to_string(top->review->ID());
            else if (std::dynamic_pointer_cast<KOZGuideReviewImageModel>(item)) word = "photo";
            else if (std::dynamic_pointer_cast<KOZGuideReviewReplyModel>(item)) word = "reply";
            else if (std::dynamic_pointer_cast<KOZMoreTableViewModel>(item)) word = "more";
            line += (line.empty() ? "" : " ") + word;
        }
        out += line;
    }
    return out;
}

std::vector<std::string> photoReviews(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(review(100 + i, true));
    return out;
}

struct FirstPageCase {
    const char* name;
    std::string data;
    const char* rows;
};

const FirstPageCase kFirstPageCases[] = {
    {"WithoutSummaryKeyNoSummaryRow", page(1, 1, {review(1)}), " |  | top:1 | "},
    {"EmptySummaryListStillASummaryRow", page(1, 1, {review(1)}, R"(, "review_score_summaries": [])"),
     "summary |  | top:1 | "},
    {"SummaryOfTypeTextNoSummaryRow", page(1, 1, {review(1)}, R"(, "review_score_summaries": "5")"), " |  | top:1 | "},
    {"TwoPhotoReviewsNoStrip", page(1, 1, {review(1)}, R"(, "photo_reviews": [)" + joined(photoReviews(2)) + "]"),
     " |  | top:1 | "},
    {"ThreePhotoReviewsOneStripOfAll",
     page(1, 1, {review(1)}, R"(, "photo_reviews": [)" + joined(photoReviews(3)) + "]"), " | strip(3) | top:1 | "},
    {"PhotoAndReplyInThatOrder", page(1, 1, {review(1, true, true), review(2)}),
     " |  | top:1 photo reply top:2 | "},
    {"ReplyWithoutPhoto", page(1, 1, {review(1, false, true)}), " |  | top:1 reply | "},
    {"EmptyPhotoObjectIsNoPhoto", page(1, 1, {R"({"id": 5, "photo": {}, "reply": {}})"}), " |  | top:5 | "},
    {"MoreRowWhilePagesRemain", page(1, 3, {review(1), review(2), review(3), review(4), review(5), review(6)}),
     " |  | top:1 top:2 top:3 top:4 top:5 top:6 | more"},
    {"NoPagesNoMoreRow", page(1, 0, {}), " |  |  | "},
    {"ReviewsOfWrongTypeShowNothing", R"({"reviews": {"id": 1}, "photo_reviews": 3})", " |  |  | "},
};

class FirstPageTest : public CaseTest<FirstPageCase> {
protected:
    void SetUp() override { registerCellNibs(), registerReviewRowNibs(); }
};

// A table holding the list's rows, prepared as the page prepares its own.
std::shared_ptr<UITableView> listTable(CGFloat height) {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, height});
    auto page = std::make_shared<KOZReviewListViewController>();
    page->setup(table);
    return table;
}

CASE_TEST(FirstPageTest, TheMenusFirstPageBecomesRowsWithoutARequest) {
    const auto& c = GetParam();
    auto viewModel = std::make_shared<KOZReviewListViewModel>();
    viewModel->reviewsList = reviewsOf(c.data);
    // A short table: the load-more row stays out of view and asks nothing.
    auto table = listTable(100);
    viewModel->setupTableViewSection(table);
    EXPECT_EQ(rows(*viewModel), c.rows);
    EXPECT_FALSE(viewModel->isLoading());
}

INSTANTIATE_CASES(Answers, FirstPageTest, kFirstPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Offer and guide lists and their paging, against the API.
class ReviewListPagingTest : public ReviewListTest {
protected:
    // A page as the menu makes it, in the window's stack, its view loaded.
    std::shared_ptr<KOZReviewListViewController> showPage(const std::string& firstPage, std::int64_t offerID,
                                                          std::int64_t guideID) {
        menu = std::make_shared<KOZReviewMenuViewController>();
        auto page = std::make_shared<KOZReviewListViewController>();
        page->tabContainerVC = menu;
        page->delegate = menu;
        page->viewModel->reviewsList = reviewsOf(firstPage);
        page->viewModel->setOfferID(offerID);
        page->viewModel->setGuideID(guideID);
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }
    // Runs the main queue until the list's page request has been handled
    // (bounded), then lets what else was sent settle.
    void finish(const KOZReviewListViewController& page) {
        EXPECT_TRUE(runMainUntil([&] { return !page.viewModel->isLoading(); }));
        settle();
    }
    std::shared_ptr<KOZReviewMenuViewController> menu;
};

TEST_F(ReviewListPagingTest, TheLoadMoreRowInViewAsksForTheNextOffersPageOnceAndGoesWithTheLast) {
    reply("/offers/42/reviews", reviews_test::page(2, 2, {review(3, true)}));
    auto page = showPage(reviews_test::page(1, 2, {review(1)}), 42, 7);
    // The row was produced with the first page: page 2 is on its way, with
    // "page" alone, and a table reload meanwhile asks nothing more.
    EXPECT_TRUE(page->viewModel->isLoading());
    page->tableView->reloadData();
    finish(*page);
    EXPECT_EQ(asked(), std::vector<std::string>{"GET /v2/offers/42/reviews?page=2"});
    EXPECT_EQ(rows(*page->viewModel), " |  | top:1 top:3 photo | ");
    EXPECT_EQ(page->viewModel->pagination->currentPage(), 2);
}

TEST_F(ReviewListPagingTest, AGuidesListAsksTheGuidesReviews) {
    reply("/guides/7/reviews", reviews_test::page(2, 2, {review(3)}));
    auto page = showPage(reviews_test::page(1, 2, {review(1)}), 0, 7);
    finish(*page);
    EXPECT_EQ(asked(), std::vector<std::string>{"GET /v2/guides/7/reviews?page=2"});
    EXPECT_EQ(rows(*page->viewModel), " |  | top:1 top:3 | ");
}

TEST_F(ReviewListPagingTest, WithoutOfferOrGuideNothingIsAsked) {
    auto page = showPage(reviews_test::page(1, 2, {review(1)}), 0, 0);
    settle();
    EXPECT_TRUE(asked().empty());
    // A list that knows no page count yet asks for page 1.
    page->viewModel->setGuideID(7);
    page->viewModel->paging().follow(1, 0);
    reply("/guides/7/reviews", reviews_test::page(1, 1, {review(8)}));
    page->viewModel->request();
    finish(*page);
    EXPECT_EQ(asked(), std::vector<std::string>{"GET /v2/guides/7/reviews?page=1"});
}

TEST_F(ReviewListPagingTest, AFailedPageKeepsRowsAndCountersStopsTheIndicatorAndIsAskedAgainAfterADrag) {
    reply("/offers/42/reviews", "{}", 500);
    auto page = showPage(reviews_test::page(1, 3, {review(1)}), 42, 0);
    finish(*page);
    EXPECT_EQ(rows(*page->viewModel), " |  | top:1 | more");
    EXPECT_EQ(page->viewModel->pagination->currentPage(), 1);
    EXPECT_FALSE(page->viewModel->isLoading());
    ASSERT_TRUE(page->indicator);
    EXPECT_FALSE(page->indicator->isAnimating());
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(topPresented()));
    navigation->dismiss(false);
    RunLoop::main().drain();
    // The row shown again asks nothing: a lasting failure is no loop.
    reply("/offers/42/reviews", reviews_test::page(2, 3, {review(2)}));
    page->tableView->reloadData();
    EXPECT_FALSE(page->viewModel->isLoading());
    EXPECT_EQ(asked().size(), 1u);
    // The traveller's drag asks for the same page again.
    page->scrollViewWillBeginDragging(*page->tableView);
    EXPECT_TRUE(page->viewModel->isLoading());
    finish(*page);
    // Page 2 came with its rows; the row, still in view, went on to page 3,
    // whose answer (page 2 again) was not taken in and ended the paging.
    ASSERT_GE(asked().size(), 2u);
    EXPECT_EQ(asked()[1], "GET /v2/offers/42/reviews?page=2");
    EXPECT_EQ(rows(*page->viewModel), " |  | top:1 top:2 | ");
    EXPECT_EQ(page->viewModel->pagination->currentPage(), 2);
}

TEST_F(ReviewListPagingTest, APlainRequestShowsTheIndicatorALoadMoreDoesNot) {
    auto page = showPage(reviews_test::page(1, 1, {review(1)}), 42, 0);
    page->viewModel->paging().follow(1, 0);
    reply("/offers/42/reviews", reviews_test::page(1, 1, {review(1)}));
    page->viewModel->request(false, true);
    EXPECT_FALSE(page->indicator && page->indicator->isAnimating());
    finish(*page);
    page->viewModel->paging().follow(1, 0);
    page->viewModel->request();
    EXPECT_TRUE(page->indicator && page->indicator->isAnimating());
    finish(*page);
    EXPECT_FALSE(page->indicator->isAnimating());
}

// The counters of later answers decide the load-more row; a page 1 answer
// stands for the whole list, summary and strip included; an empty page
// changes nothing but a log line.
TEST_F(ReviewListPagingTest, LaterAnswersAppendKeepOrRemoveTheRowAndPageOneRebuildsEverything) {
    auto page = showPage(reviews_test::page(1, 3, {review(1), review(2), review(3), review(4), review(5), review(6)}),
                         42, 0);
    auto& viewModel = *page->viewModel;
    viewModel.processGet(reviewsOf(reviews_test::page(2, 3, {review(7)})));
    EXPECT_EQ(rows(viewModel), " |  | top:1 top:2 top:3 top:4 top:5 top:6 top:7 | more");
    {
        ScopedKOZLogCapture log;
        viewModel.processGet(reviewsOf(reviews_test::page(3, 3, {})));
        EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["결과가 없습니다."])"});
    }
    EXPECT_EQ(viewModel.pagination->currentPage(), 2);
    viewModel.processGet(reviewsOf(reviews_test::page(3, 3, {review(8)})));
    EXPECT_EQ(rows(viewModel), " |  | top:1 top:2 top:3 top:4 top:5 top:6 top:7 top:8 | ");
    viewModel.processGet(reviewsOf(reviews_test::page(
        1, 1, {review(9)}, R"(, "review_score_summaries": [], "photo_reviews": [)" + joined(photoReviews(3)) + "]")));
    EXPECT_EQ(rows(viewModel), "summary | strip(3) | top:9 | ");
    // A success without a model changes nothing.
    viewModel.processGet(std::shared_ptr<KOZReviewsProtocol>());
    EXPECT_EQ(rows(viewModel), "summary | strip(3) | top:9 | ");
}

TEST_F(ReviewListPagingTest, TheOutsideLoadMoreRowIsAddedOnceAndRemoved) {
    auto page = showPage(reviews_test::page(1, 1, {review(1), review(2), review(3), review(4), review(5), review(6)}),
                         42, 0);
    auto& viewModel = *page->viewModel;
    viewModel.addMoreDataModel();
    viewModel.addMoreDataModel();
    EXPECT_EQ(viewModel.section(Section::more)->items.size(), 1u);
    viewModel.removeMoreDataModel();
    EXPECT_TRUE(viewModel.section(Section::more)->items.empty());
    viewModel.removeMoreDataModel();
}

// A server that answers another page than the one asked for is not
// believed: nothing is appended twice, and paging ends so the row does not
// ask in a loop.
TEST_F(ReviewListPagingTest, AnAnswerForAnotherPageThanAskedIsDropped) {
    reply("/offers/42/reviews", reviews_test::page(1, 3, {review(1)}));
    auto page = showPage(reviews_test::page(1, 3, {review(1)}), 42, 0);
    finish(*page);
    EXPECT_EQ(asked(), std::vector<std::string>{"GET /v2/offers/42/reviews?page=2"});
    EXPECT_EQ(rows(*page->viewModel), " |  | top:1 | ");
    EXPECT_FALSE(page->viewModel->isLoading());
    EXPECT_FALSE(page->indicator && page->indicator->isAnimating());
}

TEST_F(ReviewListPagingTest, AnAnswerAfterTheListIsGoneIsDropped) {
    reply("/offers/42/reviews", reviews_test::page(2, 2, {review(3)}));
    std::weak_ptr<KOZReviewListViewModel> weak;
    {
        auto page = showPage(reviews_test::page(1, 2, {review(1)}), 42, 0);
        weak = page->viewModel;
        navigation->popViewController(false);
    }
    menu.reset();
    settle();
    EXPECT_EQ(asked().size(), 1u);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ReviewListPagingTest, AReviewPhotoOpensAOnePhotoGalleryFromTheMenu) {
    auto page = showPage(reviews_test::page(1, 1, {review(1, true)}), 42, 0);
    navigation->setViewControllers({menu}, false);
    auto photoRow = std::dynamic_pointer_cast<KOZGuideReviewImageModel>(
        page->viewModel->section(Section::reviews)->items.at(1));
    ASSERT_TRUE(photoRow && photoRow->presentPhotoGalleryHandler);
    ScopedKOZLogCapture log;
    auto imageView = std::make_shared<UIImageView>(CGRect{0, 0, 100, 100});
    photoRow->presentPhotoGalleryHandler(imageView);
    RunLoop::main().advance(2);
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(menu->presentedViewController());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->imageCount(), 1);
    EXPECT_EQ(gallery->startIndex(), 0);
    EXPECT_TRUE(gallery->headerView);
    EXPECT_FALSE(gallery->footerView);
    // Without the menu nothing opens.
    menu->dismiss(false);
    RunLoop::main().advance(2);
    page->delegate.reset();
    photoRow->presentPhotoGalleryHandler(imageView);
    EXPECT_FALSE(menu->presentedViewController());
}

}  // namespace

namespace {

// The device facts a case sets, put back afterwards.
class ScopedDevice {
public:
    ScopedDevice(const char* version, const char* model)
        : version_(UIDevice::current().systemVersion()), model_(UIDevice::current().modelName()) {
        UIDevice::current().setSystemVersion(version);
        UIDevice::current().setModelName(model);
    }
    ~ScopedDevice() {
        UIDevice::current().setSystemVersion(version_);
        UIDevice::current().setModelName(model_);
    }

private:
    std::string version_;
    std::string model_;
};

struct InsetCase {
    const char* name;
    const char* version;
    const char* model;
    bool solo;
    CGFloat top;
};

const InsetCase kInsetCases[] = {
    {"OnlyPage", "12.1", "iPhone 8", true, 64},
    {"OnlyPageOnIPhoneX", "12.1", "iPhone X", true, 84},
    {"OneOfTwo", "12.1", "iPhone 8", false, 0},
    {"OneOfTwoOnIPhoneX", "12.1", "iPhone X", false, 20},
    {"BeforeIos11Only", "10.3", "iPhone 8", true, 80},
    {"BeforeIos11OneOfTwo", "10.3", "iPhone X", false, 80},
};

class ReviewListInsetTest : public ReviewListTest, public WithCase<InsetCase> {};

CASE_TEST(ReviewListInsetTest, TheListStartsBelowWhatCoversIt) {
    const auto& c = GetParam();
    ScopedDevice device(c.version, c.model);
    auto page = std::make_shared<KOZReviewListViewController>();
    page->isSolo = c.solo;
    page->viewModel->reviewsList = makeModel<KOZReviews>(*JSON::parse(reviews_test::page(1, 1, {review(1)})));
    page->loadViewIfNeeded();
    ASSERT_TRUE(page->tableView);
    EXPECT_EQ(page->tableView->contentInset().top, c.top);
    // Read once: a later change does not move the list.
    page->isSolo = !c.solo;
    EXPECT_EQ(page->tableView->contentInset().top, c.top);
}

INSTANTIATE_CASES(Devices, ReviewListInsetTest, kInsetCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewListTest, ThePageShowsTheBarLineAsItsMenuAsksAndOnceTheMenuIsGone) {
    auto menu = std::make_shared<KOZReviewMenuViewController>();
    auto page = std::make_shared<KOZReviewListViewController>();
    page->tabContainerVC = menu;
    page->viewModel->reviewsList = makeModel<KOZReviews>(*JSON::parse(reviews_test::page(1, 1, {review(1)})));
    navigation->pushViewController(page, false);
    auto line = [&] {
        auto bar = navigation->navigationBar();
        auto view = bar ? bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG) : nullptr;
        return view ? (view->isHidden() ? "hidden" : "shown") : "none";
    };
    menu->isHiddenBottomHairLine = true;
    page->viewWillAppear(false);
    EXPECT_EQ(std::string(line()), "hidden");
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent);
    menu.reset();
    page->viewWillAppear(false);
    EXPECT_EQ(std::string(line()), "shown");
    // A tapped row only loses its highlight.
    page->tableView->selectRow(IndexPath(0, 2), false, UITableViewScrollPosition::none);
    page->didSelectRowAt(*page->tableView, IndexPath(0, 2));
    EXPECT_FALSE(page->tableView->indexPathForSelectedRow());
    EXPECT_FALSE(navigation->presentedViewController());
}

}  // namespace

}  // namespace koz_review_list_view_model_tests
