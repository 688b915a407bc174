// The score summary row: counts per score, the whole the bars measure
// against, the information line, and bars animated only the first time.
#include "traveler/features/reviews/rows/KOZReviewScoreSummariesCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/rows/KOZReviewRowNibs.h"
#include "traveler/models/common/KOZPreferredTravelConcept.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/chart/KOZLineChartView.h"

#include <gtest/gtest.h>

namespace {

using Summaries = std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>>;

Summaries summariesOf(const char* json) {
    // No list and an empty list are kept apart: "[]" gives a list with no entries, null gives
    // nullopt. The counts come out the same, but the information line appears only when there is a
    // list.
    if (!json) return std::nullopt;
    Summaries list = std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>{};
    // Entries keep their order in the JSON, which decides which count wins when a score is
    // repeated.
    for (const auto& entry : JSON::parse(json)->arrayValue()) list->push_back(makeModel<KOZReviewScoreSummary>(entry));
    return list;
}

struct CountCase {
    const char* name;
    const char* summaries;  // null: no list
    const char* counts;     // 5 to 1
    std::int64_t total;
    const char* percents;   // of each bar's width, 5 to 1
};

// A bar is its count divided by the sum of the counts shown: 6, 3 and 1 make 10, hence 60, 30 and
// 10 percent. In the case of missing keys, the first entry has no score and reaches no bar, the
// second sets score 5 to 0, and the third, written as texts, replaces that with 2. A sum of 0 must
// give bars of no width rather than a division by zero.
const CountCase kCountCases[] = {
    {"EveryScore", R"([{"score":5,"count":6},{"score":4,"count":3},{"score":3,"count":1},{"score":2,"count":0},{"score":1,"count":0}])",
     "6 3 1 0 0", 10, "60 30 10 0 0"},
    {"OneScoreFillsItsBar", R"([{"score":5,"count":7}])", "7 0 0 0 0", 7, "100 0 0 0 0"},
    // A score no bar shows is no part of the whole: the 5 bar is full.
    {"ScoreOutsideTheBarsIsNotCounted", R"([{"score":0,"count":2},{"score":5,"count":2},{"score":9,"count":5}])",
     "2 0 0 0 0", 2, "100 0 0 0 0"},
    // The later count of a score replaces the earlier one, in the whole too.
    {"RepeatedScoreKeepsTheLaterCount", R"([{"score":4,"count":2},{"score":4,"count":3},{"score":5,"count":3}])",
     "3 3 0 0 0", 6, "50 50 0 0 0"},
    {"NegativeCountReadsAsZero", R"([{"score":5,"count":-4},{"score":3,"count":2}])", "0 0 2 0 0", 2, "0 0 100 0 0"},
    {"MissingKeysReadAsZero", R"([{"count":4},{"score":5},{"score":"5","count":"2"}])", "2 0 0 0 0", 2,
     "100 0 0 0 0"},
    {"EmptyList", "[]", "0 0 0 0 0", 0, "0 0 0 0 0"},
    {"NoList", nullptr, "0 0 0 0 0", 0, "0 0 0 0 0"},
};

// The TEST_F tests below share this fixture for show() but build their own models and do not read
// a case.
class ScoreSummaryTest : public CaseTest<CountCase> {
protected:
    // The nibs have to be known before show() registers one of them with the table by name.
    void SetUp() override { registerReviewRowNibs(); }

    // The row's cell as the table produces it for `model`.
    std::shared_ptr<KOZReviewScoreSummariesCell> show(const std::shared_ptr<KOZReviewScoreSummariesModel>& model) {
        // Table and data source are made once per test, so a second show() reloads the same table
        // and gets the earlier cell back. The tests on reuse and on animation depend on that.
        if (!table) {
            table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
            table->registerNib(kKOZReviewScoreSummariesCell(), kKOZReviewScoreSummariesCell());
            data = TableViewDataSource::make(table);
            data->addSection(0);
        }
        data->section(0)->items = {model};
        table->reloadData();
        return std::dynamic_pointer_cast<KOZReviewScoreSummariesCell>(table->cellForRow(IndexPath(0, 0)));
    }
    std::shared_ptr<UITableView> table;
    std::shared_ptr<TableViewDataSource> data;
};

CASE_TEST(ScoreSummaryTest, CountsTotalAndBars) {
    const auto& c = GetParam();
    auto model = std::make_shared<KOZReviewScoreSummariesModel>(std::string(), nullptr, summariesOf(c.summaries));
    // The whole is computed by the model alone, so it is checked before any cell exists.
    EXPECT_EQ(model->totalCount, c.total);
    auto cell = show(model);
    ASSERT_TRUE(cell);
    std::string counts, percents;
    for (int row = 0; row < 5; ++row) {
        // Labels and charts are ordered from score 5 down, so row 0 is score 5 and row 4 is score
        // 1.
        auto label = cell->ratingLabels[static_cast<std::size_t>(row)].lock();
        auto chart = cell->ratingLineCharts[static_cast<std::size_t>(row)].lock();
        ASSERT_TRUE(label && chart);
        counts += (row ? " " : "") + label->text().value_or("?");
        const CGFloat width = chart->frame().size.width;
        // Measured against the chart's own width, so the layout's actual size does not matter. The
        // cast cuts off the fraction, and adding 0.5 first turns that into rounding: 29.99 gives
        // 30, not 29.
        percents += (row ? " " : "") + std::to_string(static_cast<int>(chart->realWidth() * 100 / width + 0.5));
    }
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(percents, c.percents);
}

INSTANTIATE_CASES(Summaries, ScoreSummaryTest, kCountCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreSummaryTest, ACountOfOneInAThousandStillDrawsOnePoint) {
    // One in 1000 of a bar that fits in a table 375 points wide is less than 0.4 points. A count
    // above zero must still be drawn, so the width is raised to 1.
    auto model = std::make_shared<KOZReviewScoreSummariesModel>(
        std::string(), nullptr, summariesOf(R"([{"score":5,"count":999},{"score":1,"count":1}])"));
    auto cell = show(model);
    EXPECT_EQ(cell->ratingLineCharts[4].lock()->realWidth(), 1);
}

TEST_F(ScoreSummaryTest, TheInformationLineNamesTheGroupThatBoughtMost) {
    auto travelConcept = makeModel<KOZPreferredTravelConcept>(*JSON::parse(R"({"age_group": 20, "purpose": "가족여행"})"));
    // An empty list is enough for the line: it needs a travel concept and a list, not any counts.
    auto model = std::make_shared<KOZReviewScoreSummariesModel>(std::string(), travelConcept, summariesOf("[]"));
    ASSERT_TRUE(model->preferredTravelConceptText);
    EXPECT_EQ(model->preferredTravelConceptText->string(), "20대, 가족여행의 구매가 가장 많은 상품");
    // Both parts semibold 14 in blue 500, the group first.
    for (std::int64_t at : {0, 12}) {
        const auto look = model->preferredTravelConceptText->attributes(at);
        // The lookup gives a pointer that is null when the attribute is missing, so both are
        // asserted before they are compared.
        const auto* font = attributeValue<UIFont>(look, NSAttributedStringKey::font);
        const auto* color = attributeValue<UIColor>(look, NSAttributedStringKey::foregroundColor);
        ASSERT_TRUE(font && color);
        EXPECT_EQ(*font, ext::font::semiBold(14));
        EXPECT_EQ(*color, ColorName::blue500.color());
    }
    auto cell = show(model);
    auto info = cell->infoLabel.lock();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->isHidden());
    EXPECT_EQ(info->text().value_or(""), "20대, 가족여행의 구매가 가장 많은 상품");

    // A guide's list has no travelConcept: no line, and a reused cell shows none.
    auto guides = std::make_shared<KOZReviewScoreSummariesModel>(std::string(), nullptr, summariesOf("[]"));
    EXPECT_FALSE(guides->preferredTravelConceptText);
    // The reused cell still shows the line from the model before, so it has to be hidden and its
    // text cleared as well.
    cell = show(guides);
    EXPECT_TRUE(cell->infoLabel.lock()->isHidden());
    EXPECT_EQ(cell->infoLabel.lock()->text().value_or(""), "");
    // Without a list there is no line either.
    EXPECT_FALSE(std::make_shared<KOZReviewScoreSummariesModel>(std::string(), travelConcept, std::nullopt)
                     ->preferredTravelConceptText);
}

TEST_F(ScoreSummaryTest, BarsAnimateOnlyTheFirstTimeTheCellShows) {
    auto model = std::make_shared<KOZReviewScoreSummariesModel>(std::string(), nullptr,
                                                                summariesOf(R"([{"score":5,"count":2}])"));
    auto cell = show(model);
    auto bar = cell->ratingLineCharts[0].lock();
    EXPECT_TRUE(bar->line->animation("animateLine"));
    EXPECT_TRUE(cell->isShowedChart);
    // Takes the first animation away, so one found after the next show() could only be a new one.
    bar->line->removeAllAnimations();
    auto again = show(model);
    // The mark that the chart has been shown is kept in the cell, so the check below means
    // something only if the table gave back this same cell.
    ASSERT_EQ(again, cell);
    EXPECT_FALSE(bar->line->animation("animateLine"));
}

}  // namespace
