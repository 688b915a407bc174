/*
 * Drives the rating row of the review form through touches and button taps, then checks that three
 * things agree: the score stored in the model, the scores handed to the model's handler, and the
 * word shown in the row. The fixture builds the row from a model whose handler appends to
 * `reports`; the tests then act on the star view or the buttons. Raw values run one below the
 * number of stars, so three stars are raw value 2. The case tables hold the rules for rounding and
 * for display, and the single tests cover drags, reuse and the buttons.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewRatingCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/reviews/rows/RegistReviewRowsSupport.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A rating row on its own table; the handler's calls are kept as raw values.
class RatingRowTest : public ::testing::Test {
protected:
    // The model stays in the fixture because the tests read `model->rating` after a touch. Its
    // handler captures `this`, so it may run only while the fixture lives.
    std::shared_ptr<KOZRegistReviewRatingCell> show(std::optional<KOZRating> rating) {
        model = std::make_shared<KOZRegistReviewRatingModel>(
            rating, [this](KOZRating reported) { reports.push_back(reported.rawValue()); });
        return rows.cell<KOZRegistReviewRatingCell>(model);
    }
    // The stars of the row, set to take fractions of a star so a touch can
    // land anywhere between whole stars.
    static std::shared_ptr<StarRatingView> fractionalStars(const KOZRegistReviewRatingCell& cell) {
        auto stars = cell.starRatingView.lock();
        stars->setAllowsHalfStars(true);
        stars->setAccurateHalfStars(true);
        return stars;
    }
    // The point of the star view at `stars` stars from its left end.
    static CGPoint at(const StarRatingView& view, double stars) {
        // Takes the five stars to share the width evenly: on a view 100 points wide, 3.5 stars is
        // x = 70. A value above 5 gives a point beyond the right edge, which the pastTheLastStar
        // case needs.
        return CGPoint{view.bounds().size.width / 5 * stars, view.bounds().size.height / 2};
    }
    static std::string word(const KOZRegistReviewRatingCell& cell) {
        return cell.ratingSubLabel.lock()->text().value_or("<none>");
    }

    RegistReviewRowsTable rows;
    std::shared_ptr<KOZRegistReviewRatingModel> model;
    std::vector<int> reports;
};

struct StarsCase {
    const char* name;
    double stars;       // where the finger lifts
    int rawValue;       // the score stored and reported; -2: none was ever chosen
    const char* word;  // "<none>": the word label keeps its empty start
};

// Whole stars decide; a fraction never rounds up, and below one star there
// is no score.
const StarsCase kStars[] = {
    {"noStar", 0.0, -2, "<none>"},
    {"belowOneStar", 0.4, -2, "<none>"},
    {"oneStar", 1.0, 0, "별로였어요"},
    {"almostTwo", 1.99, 0, "별로였어요"},
    {"twoStars", 2.0, 1, "그저그랬어요"},
    {"threeAndAHalf", 3.5, 2, "괜찮았어요"},
    {"fourPointSeven", 4.7, 3, "좋았어요"},
    {"fourPointNinetyNine", 4.99, 3, "좋았어요"},
    {"exactlyFive", 5.0, 4, "최고였어요!"},
    {"pastTheLastStar", 5.6, 4, "최고였어요!"},
};

class StarsToScore : public RatingRowTest, public WithCase<StarsCase> {};

CASE_TEST(StarsToScore, ATouchLiftedOnAStarValueStoresAndReportsItsWholeStars) {
    const auto& c = GetParam();
    auto cell = show(std::nullopt);
    auto stars = fractionalStars(*cell);
    // The finger goes down and lifts at the same point, and one touch can report more than once,
    // so the checks below read the last report and leave the count alone.
    stars->beginTracking(at(*stars, c.stars));
    stars->endTracking(at(*stars, c.stars));

    if (c.rawValue == -2) {
        EXPECT_FALSE(model->rating.has_value());
        EXPECT_TRUE(reports.empty());
    } else {
        ASSERT_TRUE(model->rating.has_value());
        EXPECT_EQ(model->rating->rawValue(), c.rawValue);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), c.rawValue);
    }
    EXPECT_EQ(word(*cell), c.word);
}

INSTANTIATE_CASES(RatingRow, StarsToScore, kStars,
                  [](const auto& info) { return std::string(info.param.name); });

// NaN fails every ordered comparison, so a range check must be written to refuse it, and 1e300
// does not fit an int, so the range has to be settled before any conversion. Note that 6.0 is
// refused here, while a touch at 5.6 still gives the top score.
TEST(KOZRatingFromStarValue, RefusesWhatIsNoNumberOfStars) {
    EXPECT_FALSE(KOZRating::fromStarValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(KOZRating::fromStarValue(-1.0));
    EXPECT_FALSE(KOZRating::fromStarValue(6.0));
    EXPECT_FALSE(KOZRating::fromStarValue(1e300));
}

TEST_F(RatingRowTest, ADragReportsEveryScoreOnTheWayAndTheLastOneStays) {
    auto cell = show(std::nullopt);
    auto stars = fractionalStars(*cell);
    // Whole stars count at each step: 2.2 is two stars and raw value 1, 3.3 gives 2, and 4.1 gives
    // 3.
    stars->beginTracking(at(*stars, 2.2));
    stars->continueTracking(at(*stars, 3.3));
    stars->continueTracking(at(*stars, 4.1));
    stars->endTracking(at(*stars, 4.1));

    // Down, moves, and the lift reports twice.
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(model->rating->rawValue(), 3);
    EXPECT_EQ(word(*cell), "좋았어요");
}

// rating3 is raw value 2. At 0.3 stars no new score is chosen, so the down and the cancel together
// send that stored 2 twice, and the word stays as it was.
TEST_F(RatingRowTest, ATouchBelowOneStarSendsTheEarlierScoreAgain) {
    auto cell = show(KOZRating::rating3);
    auto stars = fractionalStars(*cell);
    stars->beginTracking(at(*stars, 0.3));
    stars->cancelTracking();

    EXPECT_EQ(reports, (std::vector<int>{2, 2}));
    EXPECT_EQ(word(*cell), "괜찮았어요");
}

struct ShownCase {
    const char* name;
    std::optional<KOZRating> rating;
    double stars;
    const char* word;
};

const ShownCase kShown[] = {
    {"noRatingShowsNoStars", std::nullopt, 0.0, "<none>"},
    {"ratingNone", KOZRating::ratingNone, 0.0, ""},
    {"rating3", KOZRating::rating3, 3.0, "괜찮았어요"},
    {"rating5", KOZRating::rating5, 5.0, "최고였어요!"},
};

class RatingShown : public RatingRowTest, public WithCase<ShownCase> {};

CASE_TEST(RatingShown, AConfigurationShowsTheModelsScoreWithoutReportingIt) {
    const auto& c = GetParam();
    // The same cell showed four stars for another row before.
    auto cell = show(KOZRating::rating4);
    // `reports` is not emptied between the two configurations, so the check for an empty list at
    // the end covers both of them.
    model = std::make_shared<KOZRegistReviewRatingModel>(
        c.rating, [this](KOZRating reported) { reports.push_back(reported.rawValue()); });
    cell->configureWithModel(model);

    EXPECT_DOUBLE_EQ(cell->starRatingView.lock()->value(), c.stars);
    EXPECT_EQ(word(*cell), c.word);
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_CASES(RatingRow, RatingShown, kShown,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingRowTest, OnlyTheModelLastConfiguredHearsTheStars) {
    auto cell = show(std::nullopt);
    auto first = model;
    std::vector<int> firstReports;
    // Leaves `reports` empty, so what it holds at the end came after this point.
    std::swap(firstReports, reports);
    auto second = std::make_shared<KOZRegistReviewRatingModel>(std::nullopt, [this](KOZRating reported) {
        // Both handlers write to the same list. The added 100 tells them apart: the second star is
        // raw value 1, so the second model reports 101 where the first would report 1.
        reports.push_back(reported.rawValue() + 100);
    });
    cell->configureWithModel(second);

    ASSERT_TRUE(cell->starButtons[1].lock()->simulateTap());

    EXPECT_FALSE(first->rating.has_value());
    ASSERT_TRUE(second->rating.has_value());
    EXPECT_EQ(second->rating->rawValue(), 1);
    EXPECT_EQ(reports, (std::vector<int>{101}));
}

TEST_F(RatingRowTest, NamedStarButtonsChooseTheirNumberOfStars) {
    auto cell = show(std::nullopt);
    // Three countings meet here: the button's index starts at 0, its identifier at 1, and the raw
    // value again at 0. The third button is index 2, "review.star.3", raw value 2 and three stars.
    for (int count = 1; count <= 5; ++count) {
        auto button = cell->starButtons[static_cast<std::size_t>(count - 1)].lock();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->accessibilityIdentifier(), "review.star." + std::to_string(count));
        ASSERT_TRUE(button->simulateTap());
        EXPECT_EQ(reports.back(), count - 1);
        EXPECT_DOUBLE_EQ(cell->starRatingView.lock()->value(), count);
    }
}

}  // namespace
