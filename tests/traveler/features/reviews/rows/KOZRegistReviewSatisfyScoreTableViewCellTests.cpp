/*
 * Loads the star score cell from its nib and checks its two directions separately: setting a score
 * selects stars, and tapping a star informs the delegate. The stars are found by their tags, 1 to
 * 5, and their selected states are read as a short string. The tap leaves the cell's own score
 * alone, so whoever receives it has to call setScore.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewSatisfyScoreTableViewCell.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/features/reviews/rows/KOZRegistReviewRowNibs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ScoreListener : public KOZRegistReviewSatisfyScoreTableViewCellDelegate {
public:
    void didSelectScore(int score) override { scores.push_back(score); }
    std::vector<int> scores;
};

class SatisfyScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The nibs must be registered before one is loaded by name. If the cast fails, the fatal
        // check here keeps the test bodies from running on a null cell.
        registerRegistReviewRowNibs();
        cell = std::dynamic_pointer_cast<KOZRegistReviewSatisfyScoreTableViewCell>(
            UINib::loadNibNamed(std::string(kKOZRegistReviewSatisfyScoreTableViewCell)));
        ASSERT_TRUE(cell);
    }
    // Searches the direct subviews of the content view only. drawn() uses the result unchecked and
    // so relies on all five tags being present there.
    std::shared_ptr<UIButton> star(int tag) const {
        for (const auto& view : cell->contentView()->subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->tag() == tag) return button;
        return nullptr;
    }
    // "*" for a selected star, "." for another, tags 1 to 5.
    std::string drawn() const {
        std::string stars;
        for (int tag = 1; tag <= 5; ++tag) stars += star(tag)->isSelected() ? "*" : ".";
        return stars;
    }
    std::shared_ptr<KOZRegistReviewSatisfyScoreTableViewCell> cell;
};

TEST_F(SatisfyScoreTest, AScoreSelectsTheStarsUpToItAndNoScoreChangesNothing) {
    cell->setScore(5);
    EXPECT_EQ(drawn(), "*****");
    cell->setScore(3);
    EXPECT_EQ(drawn(), "***..");
    // 0 and -2 are ignored rather than clearing the stars, so the drawing still shows the earlier
    // 3.
    cell->setScore(0);
    EXPECT_EQ(drawn(), "***..");
    cell->setScore(-2);
    EXPECT_EQ(drawn(), "***..");
    cell->setScore(1);
    EXPECT_EQ(drawn(), "*....");
}

TEST_F(SatisfyScoreTest, ATappedStarTellsTheDelegateItsTagAndLeavesTheScoreToIt) {
    ASSERT_TRUE(star(4)->simulateTap()) << "no delegate: nothing happens";
    auto listener = std::make_shared<ScoreListener>();
    cell->delegate = listener;
    cell->setScore(2);
    ASSERT_TRUE(star(4)->simulateTap());
    // A single 4 also shows that the tap made before there was a delegate was not kept for later.
    EXPECT_EQ(listener->scores, std::vector<int>{4});
    EXPECT_EQ(cell->score(), 2);
    EXPECT_EQ(drawn(), "**...");
}

}  // namespace
