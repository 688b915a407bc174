#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZLineChartView;
class KOZPreferredTravelConceptProtocol;
class KOZReviewScoreSummaryProtocol;
class NSLayoutConstraint;
class UILabel;

// The reuse identifier (and nib name) of the score summary row.
const std::string& kKOZReviewScoreSummariesCell();

// The first row of a review list: how many reviews gave each score from 5
// down to 1, and the line naming the travellers who bought the offer most.
// Everything is worked out once, when the model is made, and never changes.
//
// A later entry for a score replaces an earlier count of the same score;
// scores outside 1...5 are not shown, and the total every bar is measured
// against is the sum of the five counts shown, so the bars always add up
// to the whole (negative counts read as 0). Without summaries every count
// is 0. The information line needs a travel concept: without one (a
// guide's list) there is none. Shared by its section and its cell.
class KOZReviewScoreSummariesModel : public TableViewCellModel {
public:
    KOZReviewScoreSummariesModel(
        std::optional<std::string> text,
        std::shared_ptr<KOZPreferredTravelConceptProtocol> preferredTravelConcept,
        std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>> reviewScoreSummaries);

    int index = 0;
    // A caption handed in at creation; the row does not show it.
    std::optional<std::string> text;
    std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>> reviewScoreSummaries;
    std::shared_ptr<KOZPreferredTravelConceptProtocol> preferredTravelConcept;
    std::int64_t score5Count = 0;
    std::int64_t score4Count = 0;
    std::int64_t score3Count = 0;
    std::int64_t score2Count = 0;
    std::int64_t score1Count = 0;
    std::int64_t totalCount = 0;
    std::optional<NSAttributedString> preferredTravelConceptText;

    // The count of `score` stars (1...5), else 0.
    std::int64_t count(int score) const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: five count labels and five bars, 5 first, under the information
// line. The bars grow with their animation the first time the cell shows
// a model; later configurations set them at once. Every configuration sets
// all labels, the line and all bars. Main thread only.
class KOZReviewScoreSummariesCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZReviewScoreSummariesModel> model;
    std::weak_ptr<UILabel> infoLabel;
    // Index 0 is the 5 score, index 4 the 1 score.
    std::array<std::weak_ptr<UILabel>, 5> ratingLabels;
    std::array<std::weak_ptr<KOZLineChartView>, 5> ratingLineCharts;
    bool isShowedChart = false;
    std::weak_ptr<NSLayoutConstraint> separateLineViewHeightConstraint;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZReviewScoreSummariesModel>& model);
};
