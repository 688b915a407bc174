// The strip of photo reviews on top of the reviews tab, against the local
// API: its pages asked one at a time as the "more" tile shows, the answers
// of an earlier model dropped, and the viewer opened at the tapped photo.
#include "tests/traveler/features/search/SearchReviewsTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

#include <algorithm>

namespace {

using Strip = KOZNewSearchReviewPhotoTableViewCell;
using StripModel = KOZNewSearchReviewPhotoTableViewCellModel;

// The offer's id is ten times the review's, so a test can tell from the offer alone which tile was
// tapped: review 15 belongs to offer 150.
std::string photoReview(int id) {
    return R"({"id": )" + std::to_string(id) + R"(, "offer": {"id": )" + std::to_string(id * 10) +
           R"(}, "photo": {"urls": {"medium": "https://img.example/)" + std::to_string(id) + R"(.jpg"}}})";
}

// One page of photo reviews with the given ids and counters.
std::string photoPage(std::vector<int> ids, int page, int totalPages, int totalCount) {
    std::string hits;
    for (int id : ids) hits += (hits.empty() ? "" : ",") + photoReview(id);
    return R"({"photo_reviews": [)" + hits + R"(], "pagination": {"current_page": )" + std::to_string(page) +
           R"(, "total_pages": )" + std::to_string(totalPages) + R"(, "total_count": )" + std::to_string(totalCount) +
           "}}";
}

// The first answer's reviews are built from the same JSON as the pages, so only the ids show where
// a tile came from: the tests give single digits here and two digits to the pages.
std::vector<std::shared_ptr<KOZReviewProtocol>> firstAnswerPhotos(std::vector<int> ids) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> reviews;
    for (int id : ids) reviews.push_back(makeModel<KOZReview>(*JSON::parse(photoReview(id))));
    return reviews;
}

// The tests show one strip row in a table and let it talk to the local server: `show` hands a
// model to the row, `settle` lets the answers arrive, `draw` produces the visible tiles, and
// `tiles` and `asked` then tell what is held and what was requested.
class ReviewPhotoStripTest : public search_test::SearchReviewsTest {
protected:
    void SetUp() override {
        SearchReviewsTest::SetUp();
        // The factory keeps hold of the viewer it builds. `viewer` is null until a tap opens one,
        // and a test has to reset it before it can tell a second opening from the first.
        UIStoryboard::registerScene("Common", "KOZPhotoDetailViewController", [this] {
            viewer = std::make_shared<KOZPhotoDetailViewController>();
            return viewer;
        });
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        data = TableViewDataSource::make(table);
        data->addSection(0);
        ext::register_<Strip>(*table);
    }
    void TearDown() override {
        table.reset();
        viewer.reset();
        SearchReviewsTest::TearDown();
    }

    // The reply is keyed by query and page, so the query must be given in the form the strip puts
    // in the path. A status other than 200 gets a failure message in its envelope. The parameter
    // `data` hides the fixture's data source of the same name.
    void replyPage(const std::string& query, int page, const std::string& data, int status = 200) {
        apiServer().setReply("GET /search/v/any/photo-reviews/q/" + query + "/p/" + std::to_string(page),
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // The strip's row for `model`, shown by the table as it comes into view.
    std::shared_ptr<Strip> show(std::shared_ptr<StripModel> model) {
        data->section(0)->items = {std::move(model)};
        table->reloadData();
        return cell();
    }
    // Null when row 0 has no cell or its cell is of another type. The helpers below dereference
    // the result, so `show` has to come first.
    std::shared_ptr<Strip> cell() const { return std::dynamic_pointer_cast<Strip>(table->cellForRow(IndexPath(0, 0))); }
    std::shared_ptr<UICollectionView> strip() const { return cell()->collectionView.lock(); }
    // The strip drawn: its visible tiles produced (the "more" tile asking then).
    void draw() const { strip()->layoutIfNeeded(); }
    // The tiles as review ids, "+" for the "more" tile.
    std::string tiles() const {
        // Reads the row's data source and not the drawn cells, so tiles scrolled out of view count
        // too. Any item that is not a photo model is written as "+", for example "11 12 +" for two
        // photos and the "more" tile.
        std::string line;
        for (const auto& section : cell()->collectionViewDataSource->sections())
            for (const auto& item : section->items) {
                auto photo = std::dynamic_pointer_cast<KOZReviewPictureCollectionViewModel>(item);
                line += (line.empty() ? "" : " ") + (photo ? std::to_string(photo->review->ID()) : std::string("+"));
            }
        return line;
    }
    std::vector<std::string> asked() const { return askedUnder("/search/v/any/photo-reviews/"); }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> data;
    std::shared_ptr<KOZPhotoDetailViewController> viewer;
};

TEST_F(ReviewPhotoStripTest, PagesAreAskedAsTheMoreTileShowsUntilTheLastOneHasCome) {
    replyPage("오사카", 1, photoPage({11, 12, 13}, 1, 3, 9));
    replyPage("오사카", 2, photoPage({21, 22, 23}, 2, 3, 9));
    replyPage("오사카", 3, photoPage({31, 32, 33}, 3, 3, 9));
    auto model = std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4}));
    // Showing the row starts the request for page 1, but the answer is not handled before `settle`
    // runs, so the first answer's photos are still there on the next line.
    show(model);
    EXPECT_EQ(tiles(), "1 2 3 4");
    settle();
    // Page 1 replaces the first answer's photos; its three tiles do not fill
    // the strip, so the "more" tile shows at once and page 2 follows.
    EXPECT_EQ(tiles(), "11 12 13 21 22 23 +");
    EXPECT_EQ(asked(), (std::vector<std::string>{"/search/v/any/photo-reviews/q/오사카/p/1",
                                                 "/search/v/any/photo-reviews/q/오사카/p/2"}));
    // The "more" tile now lies beyond the visible width, so another draw without scrolling must
    // not ask for page 3.
    draw();
    settle();
    EXPECT_EQ(asked().size(), 2u);
    // This offset brings the "more" tile into view, which is what asks for page 3. That page is
    // the last of three, so the tile goes away with its answer.
    strip()->setContentOffset(CGPoint{400, 0});
    draw();
    settle();
    EXPECT_EQ(tiles(), "11 12 13 21 22 23 31 32 33");
    EXPECT_EQ(asked().size(), 3u);
    EXPECT_EQ(asked().back(), "/search/v/any/photo-reviews/q/오사카/p/3");
    // The model keeps what the strip shows, with the last page's counters.
    EXPECT_EQ(model->photoReviews.size(), 9u);
    EXPECT_EQ(model->pagination->currentPage(), 3);
    EXPECT_EQ(model->pagination->totalCount(), 9);
}

TEST_F(ReviewPhotoStripTest, AMoreTileShownAgainWhileItsPageIsOnItsWayAsksNothing) {
    // Five tiles are enough to push the "more" tile out of view, so page 2 waits for the scroll
    // below, unlike with the three-tile pages of the test above.
    replyPage("오사카", 1, photoPage({11, 12, 13, 14, 15}, 1, 3, 15));
    replyPage("오사카", 2, photoPage({21, 22, 23, 24, 25}, 2, 3, 15));
    show(std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4})));
    settle();
    strip()->setContentOffset(CGPoint{300, 0});
    draw();
    // The draw has just asked for page 2. The reload and the direct call to `more` each give the
    // strip another chance to ask while that answer is pending; a second request would show as an
    // extra path or as 21 to 25 twice.
    strip()->reloadData();
    cell()->more();
    settle();
    EXPECT_EQ(tiles(), "11 12 13 14 15 21 22 23 24 25 +");
    EXPECT_EQ(asked(), (std::vector<std::string>{"/search/v/any/photo-reviews/q/오사카/p/1",
                                                 "/search/v/any/photo-reviews/q/오사카/p/2"}));
}

TEST_F(ReviewPhotoStripTest, TheSameModelShownAgainKeepsItsTilesAndAsksNothing) {
    replyPage("오사카", 1, photoPage({11, 12, 13, 14, 15}, 1, 2, 8));
    auto model = std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4}));
    auto first = show(model);
    settle();
    // The offset is moved off zero so that a strip rebuilt by the reload would be noticed: tiles,
    // position and request count must all survive when the same model object comes back.
    strip()->setContentOffset(CGPoint{120, 0});
    table->reloadData();
    EXPECT_EQ(cell(), first);
    EXPECT_EQ(tiles(), "11 12 13 14 15 +");
    EXPECT_EQ(strip()->contentOffset().x, 120);
    settle();
    EXPECT_EQ(asked().size(), 1u);
}

TEST_F(ReviewPhotoStripTest, ANewModelReplacesEveryTileAndTheEarlierModelsAnswerIsDropped) {
    replyPage("오사카", 1, photoPage({11, 12, 13, 14}, 1, 1, 4));
    replyPage("교토", 1, photoPage({51, 52, 53, 54}, 1, 1, 4));
    // No `settle` stands between the two `show` calls, so page 1 of the first query is unanswered
    // when the second model takes over the same cell. If that answer were still applied, 11 to 14
    // would turn up among the tiles.
    auto first = show(std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4})));
    // The earlier query's page 1 is still on its way when the new one comes.
    auto second = show(std::make_shared<StripModel>("교토", firstAnswerPhotos({5, 6, 7, 8})));
    EXPECT_EQ(first, second);
    EXPECT_EQ(tiles(), "5 6 7 8");
    settle();
    EXPECT_EQ(tiles(), "51 52 53 54");
    // Both were on their way at once: they reach the server in either order.
    auto pages = asked();
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<std::string>{"/search/v/any/photo-reviews/q/교토/p/1",
                                               "/search/v/any/photo-reviews/q/오사카/p/1"}));
}

TEST_F(ReviewPhotoStripTest, FailuresKeepTheTilesAndAPageAlreadyShownIsNotAppendedTwice) {
    struct Case {
        const char* name;
        std::string page1;
        int status1;
        std::string page2;
        int status2;
        std::string tiles;
        bool alert;
    };
    const Case cases[] = {
        {"page 1 fails: the first photos stay, no more tile", "{}", 500, "{}", 200, "1 2 3 4", true},
        {"page 2 fails: the more tile stays", photoPage({11, 12}, 1, 3, 6), 200, "{}", 500, "11 12 +", true},
        // A repeated page ends paging: the "more" tile goes, so it cannot ask in a loop.
        {"page 2 answers as page 1 again", photoPage({11, 12}, 1, 3, 6), 200, photoPage({11, 12}, 1, 3, 6), 200,
         "11 12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        // An alert left by the case before would otherwise be counted as this one's.
        if (auto alert = shownAlert()) alert->dismiss(false, nullptr);
        replyPage("오사카", 1, c.page1, c.status1);
        replyPage("오사카", 2, c.page2, c.status2);
        // A new model each time makes the strip start over from 1 2 3 4 and ask for page 1 again;
        // the same model shown again would keep its tiles.
        show(std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4})));
        settle();
        draw();
        settle();
        EXPECT_EQ(tiles(), c.tiles);
        EXPECT_EQ(shownAlert() != nullptr, c.alert);
    }
}

TEST_F(ReviewPhotoStripTest, AQueryThatCleansToNothingAsksNothing) {
    show(std::make_shared<StripModel>("!!!", firstAnswerPhotos({1, 2, 3, 4})));
    draw();
    settle();
    EXPECT_EQ(tiles(), "1 2 3 4");
    EXPECT_TRUE(asked().empty());
}

TEST_F(ReviewPhotoStripTest, TilesAreSquaresAsTallAsTheStrip) {
    show(std::make_shared<StripModel>("오사카", firstAnswerPhotos({1, 2, 3, 4})));
    auto row = cell();
    const CGFloat height = strip()->bounds().size.height;
    // With a height of zero the size checks below would also pass for a row that was never laid
    // out, so the test stops here first.
    ASSERT_GT(height, 0);
    auto& layout = *strip()->collectionViewLayout();
    EXPECT_EQ(row->sizeForItemAt(*strip(), layout, IndexPath(0, 0)), (CGSize{height, height}));
    // Section 1 is where the "more" tile stands, so it gets the same square as the photos in
    // section 0.
    EXPECT_EQ(row->sizeForItemAt(*strip(), layout, IndexPath(0, 1)), (CGSize{height, height}));
}

TEST_F(ReviewPhotoStripTest, ATappedPhotoOpensTheViewerThereWithEveryPhotoLoadedAndTheSearch) {
    replyPage("오사카", 1, photoPage({11, 12, 13, 14, 15}, 1, 2, 8));
    auto first = firstAnswerPhotos({1, 2, 3, 4});
    // The second photo's review has no offer, so tapping it covers the case where there is no
    // offer id to hand on.
    first[1] = makeModel<KOZReview>(*JSON::parse(R"({"id": 2, "photo": {}})"));
    show(std::make_shared<StripModel>("오사카", first));
    // Before page 1 has come the search's count is unknown: no search paging.
    ASSERT_TRUE(strip()->userSelectItem(IndexPath(1, 0)));
    ASSERT_TRUE(viewer);
    EXPECT_NE(viewer->type.kind, PhotoLayerType::Kind::reviewFromSearch);
    EXPECT_EQ(viewer->offerID, std::nullopt);  // a review without an offer
    navigation->dismiss(false, nullptr);
    viewer.reset();

    settle();
    // Scrolls towards the fifth photo. Nothing settles between here and the tap, so the strip
    // still stands at page 1 with five photos when the viewer is given its index, photos and page.
    strip()->setContentOffset(CGPoint{300, 0});
    draw();
    ASSERT_TRUE(strip()->userSelectItem(IndexPath(4, 0)));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(navigation->presentedViewController(), viewer);
    EXPECT_EQ(viewer->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(viewer->index, 4);
    ASSERT_TRUE(viewer->reviews);
    EXPECT_EQ(viewer->reviews->size(), 5u);
    EXPECT_EQ(viewer->offerID, 150);
    // The count is the search's total of 8 from the page's counters, not the 5 photos loaded so
    // far.
    EXPECT_EQ(viewer->type.totalCount, 8);
    EXPECT_EQ(viewer->type.query, "오사카");
    // The viewer pages on after the page the strip reached.
    EXPECT_EQ(viewer->currentPage(), 1);
    EXPECT_EQ(viewer->type.kind, PhotoLayerType::Kind::reviewFromSearch);
    navigation->dismiss(false, nullptr);
    viewer.reset();

    // The "more" tile opens nothing.
    ASSERT_TRUE(strip()->userSelectItem(IndexPath(0, 1)));
    EXPECT_FALSE(viewer);
}

}  // namespace
