// The photo strip of a review list: its thumbnails, kept across
// configurations, and the viewer a tapped thumbnail opens.
#include "tests/traveler/features/reviews/ReviewListTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_review_pictures_cell_tests {

namespace {

using namespace reviews_test;

// Every id yields a review with a photo and, on request, an offer whose id is ten times its own:
// review 3 has offer 30. The tap cases count on that factor to tell which review was tapped.
std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews(std::vector<int> ids, bool withOffer = true) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> list;
    for (int id : ids) {
        // The fragment brings its own leading comma, so the JSON stays valid when the offer is
        // left out. The parse result below is read without a check.
        const std::string offer = withOffer ? R"(, "offer": {"id": )" + std::to_string(id * 10) + "}" : "";
        list.push_back(makeModel<KOZReview>(*JSON::parse(R"({"id": )" + std::to_string(id) + offer +
                                                         R"(, "photo": {"urls": {"medium": "https://img.example/)" +
                                                         std::to_string(id) + R"(.jpg"}}})")));
    }
    return list;
}

class ReviewPicturesTest : public ReviewListTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the table is created and released while
        // the base's state is in place.
        ReviewListTest::SetUp();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        data = TableViewDataSource::make(table);
        // Section 0 has to exist before show() puts items in it.
        data->addSection(0);
        ext::register_<KOZReviewPicturesCell>(*table);
    }
    void TearDown() override {
        table.reset();
        ReviewListTest::TearDown();
    }
    std::shared_ptr<KOZReviewPicturesCell> show(std::vector<std::shared_ptr<KOZReviewProtocol>> reviews) {
        // The section's items are replaced, not added to, so the list under test is always row 0.
        // The reload must follow, or the table would not be told of the new model.
        data->section(0)->items = {std::make_shared<KOZReviewPicturesModel>(std::move(reviews))};
        table->reloadData();
        return std::dynamic_pointer_cast<KOZReviewPicturesCell>(table->cellForRow(IndexPath(0, 0)));
    }
    // The thumbnails as review ids.
    static std::string tiles(const KOZReviewPicturesCell& cell) {
        std::string line;
        for (const auto& section : cell.collectionViewDataSource->sections())
            for (const auto& item : section->items) {
                // An item of another kind prints as "?", so an extra tile would show up in the
                // comparison instead of being passed over.
                auto tile = std::dynamic_pointer_cast<KOZReviewPictureCollectionViewModel>(item);
                line += (line.empty() ? "" : " ") + (tile ? std::to_string(tile->review->ID()) : std::string("?"));
            }
        return line;
    }
    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> data;
};

TEST_F(ReviewPicturesTest, EveryPhotoReviewIsASquareThumbnailAndThereIsNoMoreTile) {
    auto cell = show(photoReviews({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(tiles(*cell), "1 2 3 4 5 6 7 8 9 10 11 12");
    auto strip = cell->collectionView.lock();
    // The strip is laid out before it is asked for a cell, as its cells come into being with the
    // layout.
    strip->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<KOZReviewPictureCollectionViewCell>(strip->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(first);
    const CGFloat side = strip->bounds().size.height;
    // Without this check a strip collapsed to no height would pass the square test with a
    // thumbnail of 0 by 0.
    EXPECT_GT(side, 0);
    EXPECT_EQ(first->frame().size, (CGSize{side, side}));
    EXPECT_FALSE(cell->isShowBottomLine());
}

TEST_F(ReviewPicturesTest, TheStripKeepsItsFirstThumbnailsAndTakesTheNewListForTaps) {
    auto cell = show(photoReviews({1, 2, 3}));
    auto again = show(photoReviews({4, 5, 6, 7}));
    // Must be the same cell, or the next check would say nothing about a strip being kept.
    // Afterwards the thumbnails are still the first three while the model holds the four new
    // reviews.
    ASSERT_EQ(again, cell);
    EXPECT_EQ(tiles(*cell), "1 2 3");
    ASSERT_TRUE(cell->model);
    EXPECT_EQ(cell->model->photoReviews.size(), 4u);
}

// The tapped value is a position from zero, not an id: position 2 is review 3, whose offer is 30.
// Without an offer the viewer must carry no offer id.
struct TapCase {
    const char* name;
    bool withOffer;
    int tapped;
    std::optional<std::int64_t> offerID;
};

class ReviewPicturesTapTest : public ReviewPicturesTest, public WithCase<TapCase> {};

CASE_TEST(ReviewPicturesTapTest, ATappedThumbnailOpensTheViewerAtItWithTheWholeList) {
    const auto& c = GetParam();
    auto cell = show(photoReviews({1, 2, 3, 4, 5}, c.withOffer));
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    cell->didSelectItemAt(*strip, IndexPath(c.tapped, 0));
    // Whatever the tap queued on the main loop has to run before the viewer is looked at.
    RunLoop::main().drain();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(topPresented(), viewer);
    EXPECT_EQ(viewer->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(viewer->index, c.tapped);
    EXPECT_EQ(viewer->offerID, c.offerID);
    // The viewer keeps the list of an offer's photos (what it does without
    // a source is its own matter).
    if (c.offerID) {
        ASSERT_TRUE(viewer->reviews);
        EXPECT_EQ(viewer->reviews->size(), 5u);
    }
    // The viewer can also be given other sources for its photos; a tap in this strip must leave
    // those unset.
    EXPECT_FALSE(viewer->guideID || viewer->countryKeyName || viewer->photos);
    EXPECT_NE(viewer->type.kind, PhotoLayerType::Kind::reviewFromSearch);
}

const TapCase kTapCases[] = {
    {"ThirdOfFive", true, 2, 30},
    {"ReviewWithoutOffer", false, 0, std::nullopt},
};

INSTANTIATE_CASES(Taps, ReviewPicturesTapTest, kTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewPicturesTest, ATapOnNoThumbnailOpensNothing) {
    auto cell = show(photoReviews({1, 2}));
    auto strip = cell->collectionView.lock();
    // Two thumbnails take positions 0 and 1, so 7 lies past the end and must be ignored.
    cell->didSelectItemAt(*strip, IndexPath(7, 0));
    // Drained here as well, so that a viewer opened late would still be caught by the check below.
    RunLoop::main().drain();
    EXPECT_FALSE(viewer);
}

}  // namespace

}  // namespace koz_review_pictures_cell_tests
