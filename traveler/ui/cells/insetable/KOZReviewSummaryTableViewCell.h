#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;
class StarRatingView;
class UILabel;
class UIStackView;

// A summary of reviews: the score as text and as stars, a preferred travel
// concept, and one count per rating row of the cell (first count, first
// row). Every bar's maximum is the sum of all counts, extra ones included.
// A value copied into its cell.
class KOZReviewSummaryTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    KOZReviewSummaryTableViewCellModel(CGFloat score, NSAttributedString scoreString,
                                       std::vector<std::int64_t> ratingCounts,
                                       NSAttributedString preferredTravelConcept, const UIEdgeInsets& inset = {});

    CGFloat score;
    NSAttributedString scoreString;
    std::vector<std::int64_t> ratingCounts;
    NSAttributedString preferredTravelConcept;

    std::int64_t totalCount() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The review summary row. Its rating rows are the stack's arranged
// subviews; each holds a bar (tag 101) and a count label (tag 102), found
// by tag and filled by index. A row beyond the model's counts shows 0: the
// cell never reads past the counts. The first binding of a cell grows the
// bars; later ones (after reuse too) draw them at once. The inset sets the
// constants of mainView's four constraints. Reuse resets nothing.
class KOZReviewSummaryTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UIStackView> stackView;
    std::weak_ptr<UIView> mainView;
    std::weak_ptr<UILabel> scoreLabel;
    std::weak_ptr<StarRatingView> scoreRatingView;
    std::weak_ptr<UILabel> preferredTravelConceptLabel;
    std::weak_ptr<NSLayoutConstraint> mainViewLeadingConstraint;
    std::weak_ptr<NSLayoutConstraint> mainViewTrailingConstraint;
    std::weak_ptr<NSLayoutConstraint> mainViewTopConstraint;
    std::weak_ptr<NSLayoutConstraint> mainViewBottomConstraint;

    bool isShowedChartView() const { return isShowedChartView_; }
    const std::optional<KOZReviewSummaryTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReviewSummaryTableViewCellModel> model);
    void configureWithModel(const KOZReviewSummaryTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;
    void updateConstraints() override;

private:
    static constexpr std::int64_t TAG_LINECHART_VIEW = 101;
    static constexpr std::int64_t TAG_COUNT_LABEL = 102;
    bool isShowedChartView_ = false;
    std::optional<KOZReviewSummaryTableViewCellModel> model_;
};
