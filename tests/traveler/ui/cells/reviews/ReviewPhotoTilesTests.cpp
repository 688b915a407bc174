// The review-photo tile and the "more" tile that closes a strip of photos.
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

namespace {

// Takes text that parses as JSON, since the result is dereferenced straight away.
std::shared_ptr<KOZReview> review(const std::string& json) { return makeModel<KOZReview>(*JSON::parse(json)); }

class ReviewPhotoTileTest : public CellTest {
protected:
    // Both cell classes are registered after the base fixture has run, because `collection` comes
    // from there and the tests ask it for cells of either class.
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZReviewPictureCollectionViewCell>(*collection);
        ext::register_<KOZMoreCollectionViewCell>(*collection);
    }
    // Wraps the review in a new view model on each call. The item defaults to 0, so two calls in
    // one test aim at the same position, which the reuse test relies on.
    std::shared_ptr<KOZReviewPictureCollectionViewCell> tile(const std::string& json, int item = 0) {
        return showItem<KOZReviewPictureCollectionViewCell>(
            std::make_shared<KOZReviewPictureCollectionViewModel>(review(json)), item);
    }
};

TEST_F(ReviewPhotoTileTest, ATileLoadsTheMediumImageOfItsReviewsPhotoOnGrey) {
    struct Case {
        const char* name;
        const char* review;
        std::vector<std::string> fetched;
    };
    const Case cases[] = {
        {"medium address", R"({"id": 1, "photo": {"urls": {"small": "https://img.example/s.jpg",
            "medium": "https://img.example/m.jpg", "large": "https://img.example/l.jpg"}}})",
         {"https://img.example/m.jpg"}},
        {"photo without a medium address", R"({"id": 2, "photo": {"urls": {"large": "https://img.example/l.jpg"}}})",
         {}},
        {"photo without addresses", R"({"id": 3, "photo": {}})", {}},
        {"no photo", R"({"id": 4})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `fetched` gathers addresses over the whole test, so it is emptied before each tile;
        // otherwise the second case would still see m.jpg from the first.
        fetched.clear();
        auto cell = tile(c.review);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->model);
        EXPECT_EQ(cell->model->reuseIdentifier, "KOZReviewPictureCollectionViewCell");
        // Only the medium address counts: the case with just l.jpg expects an empty list, so there
        // is no fallback to another size.
        EXPECT_EQ(fetched, c.fetched);
        auto image = cell->photoImageView.lock();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());
        EXPECT_FALSE(image->image());
    }
}

TEST_F(ReviewPhotoTileTest, AReusedTileTakesItsNewReviewWhole) {
    auto first = tile(R"({"id": 1, "photo": {"urls": {"medium": "https://img.example/1.jpg"}}})");
    auto again = tile(R"({"id": 2})");
    // The same cell object must come back, or the checks below would say nothing about reuse.
    ASSERT_EQ(first, again);
    EXPECT_EQ(again->model->review->ID(), 2);
    // Review 2 has no photo, so the list still holds only the fetch made for review 1.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.example/1.jpg"});
}

TEST_F(ReviewPhotoTileTest, TheMoreTileRunsItsHandlerEachTimeItIsProduced) {
    int runs = 0;
    KOZMoreCollectionViewCellModel more([&] { ++runs; });
    EXPECT_EQ(more.reuseIdentifier, kKOZMoreCollectionViewCell);
    EXPECT_FALSE(more.selected);
    // Producing the cell is what runs the handler; no tap is simulated, so two calls give runs ==
    // 2.
    EXPECT_TRUE(produce<KOZMoreCollectionViewCell>(more));
    EXPECT_TRUE(produce<KOZMoreCollectionViewCell>(more));
    EXPECT_EQ(runs, 2);

    // A model made without a handler must still produce its cell.
    KOZMoreCollectionViewCellModel silent;
    EXPECT_TRUE(produce<KOZMoreCollectionViewCell>(silent));
}

}  // namespace
