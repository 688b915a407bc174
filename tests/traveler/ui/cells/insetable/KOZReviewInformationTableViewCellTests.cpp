/*
 * Checks the review snippet row and the star view inside it. The fixture registers the star images
 * and the cell, then the tests show models through the shared table and read the cell's views.
 * Showing a second model reuses the first cell, which is how the tests see that images and insets
 * are replaced and not piled up. The last test drives a star view without a row.
 */
#include "../CellTestSupport.h"

#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

using ReviewType = KOZReviewInformationTableViewCellModel::ReviewType;

class ReviewSnippetRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // One empty star is shared, and the two review types have a half and a filled star of
        // their own, which makes five names. They are registered before a row is shown so that
        // looking an image up by name can succeed.
        for (auto name : {"icRatingStar12X12NotFilledGray200", "icRatingStar12X12HalfFilledBlue400",
                          "icRatingStar12X12FilledBlue400", "icRatingStar12X12HalfFilledRed500",
                          "icRatingStar12X12FilledRed500"})
            UIImage::registerAsset(name, {12, 12});
        ext::register_<KOZReviewInformationTableViewCell>(*table);
    }
    static std::shared_ptr<KOZReviewInformationTableViewCellModel> review(ReviewType type, UIEdgeInsets inset) {
        return std::make_shared<KOZReviewInformationTableViewCellModel>(type, NSAttributedString("김여행"), 4.5,
                                                                        NSAttributedString("좋았어요"), inset);
    }
};

TEST_F(ReviewSnippetRow, TheSourceChoosesTheStarColoursAndNothingElse) {
    struct Case {
        const char* name;
        ReviewType type;
        const char* half;
        const char* filled;
    } cases[] = {
        {"marketplace review", ReviewType::kozuna, "icRatingStar12X12HalfFilledBlue400",
         "icRatingStar12X12FilledBlue400"},
        {"partner review", ReviewType::istanbul, "icRatingStar12X12HalfFilledRed500",
         "icRatingStar12X12FilledRed500"},
    };
    std::shared_ptr<KOZReviewInformationTableViewCell> cell;
    for (const auto& c : cases) {  // the second case reuses the first cell
        SCOPED_TRACE(c.name);
        auto model = review(c.type, {4, 16, 4, 16});
        cell = showRow<KOZReviewInformationTableViewCell>(model);
        ASSERT_NE(cell, nullptr);
        auto stars = cell->reviewStarRatingView.lock();
        EXPECT_EQ(stars->emptyStarImage()->name(), "icRatingStar12X12NotFilledGray200");
        EXPECT_EQ(stars->halfStarImage()->name(), c.half);
        EXPECT_EQ(stars->filledStarImage()->name(), c.filled);
        EXPECT_DOUBLE_EQ(stars->value(), 4.5);
        // A disabled control takes no touches, so the score cannot be changed from the row.
        EXPECT_FALSE(stars->isEnabled());
        EXPECT_EQ(cell->reviewerNameLabel.lock()->attributedText()->string(), "김여행");
        EXPECT_EQ(cell->reviewDescriptionLabel.lock()->attributedText()->string(), "좋았어요");
        EXPECT_EQ(cell->model()->reuseIdentifier, "KOZReviewInformationTableViewCell");
    }
}

TEST_F(ReviewSnippetRow, ADeeperInsetMovesTheMainViewByItsOwnConstraints) {
    auto cell = showRow<KOZReviewInformationTableViewCell>(review(ReviewType::kozuna, {4, 16, 4, 16}));
    ASSERT_NE(cell, nullptr);
    auto main = cell->mainView.lock();
    // Counted before the inset changes and compared afterwards. The top has to go from 4 to 24
    // through the constant of the existing pin, because a second set of pins would raise the count
    // and conflict with the first.
    auto count = builderConstraintCount(main);
    EXPECT_EQ(pinnedInsets(main), (UIEdgeInsets{4, 16, 4, 16}));
    // The returned cell is not needed: the row is reused, so the view held in main is the one that
    // moves.
    showRow<KOZReviewInformationTableViewCell>(review(ReviewType::istanbul, {24, 16, 4, 16}));
    EXPECT_EQ(pinnedInsets(main), (UIEdgeInsets{24, 16, 4, 16}));
    EXPECT_EQ(builderConstraintCount(main), count);
    // Star view 64 × 12, 7 below the top; the name 4 right of the stars.
    auto stars = cell->reviewStarRatingView.lock();
    EXPECT_EQ(pin(stars, NSLayoutAttribute::width), 64);
    EXPECT_EQ(pin(stars, NSLayoutAttribute::top), 7);
    EXPECT_EQ(pin(cell->reviewerNameLabel.lock(), NSLayoutAttribute::left), 4);
}

TEST_F(ReviewSnippetRow, TheStarViewClampsTheScore) {
    auto stars = StarRatingView::make();
    // Scores are held between 0 and 5: -1 reads back as 0 and 7 as 5. A score within the range is
    // not rounded to a whole or half star by this setter, and 2.5 stays 2.5.
    for (auto [given, shown] : std::vector<std::pair<CGFloat, CGFloat>>{{-1, 0}, {2.5, 2.5}, {7, 5}}) {
        stars->setValue(given);
        EXPECT_DOUBLE_EQ(stars->value(), shown);
    }
}

}  // namespace
