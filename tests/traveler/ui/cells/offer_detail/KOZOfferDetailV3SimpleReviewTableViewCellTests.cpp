#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3SimpleReviewTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_offer_detail_v3_simple_review_table_view_cell_tests {

namespace {

using Model = KOZOfferDetailV3SimpleReviewTableViewCellModel;

std::shared_ptr<Model> summary(double score, std::int64_t count) {
    return std::make_shared<Model>(koz_review_text::roundedScore(score), koz_review_text::averageScoreString(score),
                                   koz_review_text::totalReviewCountString(count));
}

class SimpleReviewRow : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<KOZOfferDetailV3SimpleReviewTableViewCell>(*table);
    }
};

TEST_F(SimpleReviewRow, ShowsTheRoundedScoreAsTextAndStarsWithTheCount) {
    struct Case {
        const char* name;
        double score;
        std::int64_t count;
        double stars;
        const char* scoreText;
        const char* countText;
    } cases[] = {
        {"half rounds up", 4.25, 1234, 4.3, "4.3", "후기 1,234개"},
        {"rounds to a whole", 4.96, 7, 5.0, "5.0", "후기 7개"},
        {"whole score", 5, 12, 5.0, "5.0", "후기 12개"},
    };
    for (const auto& c : cases) {  // each case reuses the one cell of row 0
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZOfferDetailV3SimpleReviewTableViewCell>(summary(c.score, c.count));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->averageScoreLabel.lock()->attributedText()->string(), c.scoreText);
        EXPECT_EQ(cell->totalReviewCountLabel.lock()->attributedText()->string(), c.countText);
        EXPECT_DOUBLE_EQ(cell->averageScoreStarRatingView.lock()->value(), c.stars);
        EXPECT_EQ(cell->model()->reuseIdentifier, "KOZOfferDetailV3SimpleReviewTableViewCell");
    }
}

TEST_F(SimpleReviewRow, IsReadOnlyAndKeepsItsValuesWhenGivenNoModel) {
    auto cell = showRow<KOZOfferDetailV3SimpleReviewTableViewCell>(summary(4.25, 1234));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto stars = cell->averageScoreStarRatingView.lock();
    EXPECT_FALSE(stars->isEnabled());
    stars->simulateTap();
    EXPECT_DOUBLE_EQ(stars->value(), 4.3);

    cell->setModel(std::nullopt);
    EXPECT_EQ(cell->averageScoreLabel.lock()->attributedText()->string(), "4.3");
    EXPECT_EQ(cell->totalReviewCountLabel.lock()->attributedText()->string(), "후기 1,234개");
    EXPECT_DOUBLE_EQ(stars->value(), 4.3);
    ASSERT_TRUE(cell->model());
}

}  // namespace

}  // namespace koz_offer_detail_v3_simple_review_table_view_cell_tests
