#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class StarRatingView;
class UILabel;

// The offer's own review summary on its detail page: the score as stars and
// the two texts the caller styled (koz_review_text makes them). A value
// copied into its cell; it makes no text itself.
class KOZOfferDetailV3SimpleReviewTableViewCellModel : public TableViewCellModel {
public:
    KOZOfferDetailV3SimpleReviewTableViewCellModel(double averageScore, NSAttributedString averageScoreString,
                                                   NSAttributedString totalReviewCountString);

    double averageScore;
    NSAttributedString averageScoreString;
    NSAttributedString totalReviewCountString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A read-only row: no selection highlight, stars that never take touches.
// Binding no model keeps what the row showed; a reused cell shows its new
// model's three values. Main thread only.
class KOZOfferDetailV3SimpleReviewTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> averageScoreLabel;
    std::weak_ptr<UILabel> totalReviewCountLabel;
    std::weak_ptr<StarRatingView> averageScoreStarRatingView;

    const std::optional<KOZOfferDetailV3SimpleReviewTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZOfferDetailV3SimpleReviewTableViewCellModel> model);
    void configureWithModel(const KOZOfferDetailV3SimpleReviewTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZOfferDetailV3SimpleReviewTableViewCellModel> model_;
};
