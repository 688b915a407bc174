#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class UIImage;
class UILabel;
class StarRatingView;

// One review in brief: stars with the reviewer's name beside them and the
// text below. The stars are blue for a review written on the marketplace
// (`kozuna`) and red for one from the partner source (`istanbul`). A value:
// the section and the cell each hold their own copy.
class KOZReviewInformationTableViewCellModel : public TableViewCellModel, public Insetable {
public:
    enum class ReviewType { kozuna, istanbul };
    struct StarImages {
        std::shared_ptr<UIImage> empty, half, filled;
    };
    // The case's three star images, from the asset catalogue.
    static StarImages image(ReviewType type);

    KOZReviewInformationTableViewCellModel(ReviewType type, NSAttributedString reviewerName, CGFloat reviewerScore,
                                           NSAttributedString reviewDescription, const UIEdgeInsets& inset = {});

    ReviewType type;
    NSAttributedString reviewerName;
    CGFloat reviewerScore;
    NSAttributedString reviewDescription;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The review snippet's cell. Its nib holds the main view (placed inside the
// content view by the model's inset), the disabled star view and both
// labels; awakeFromNib makes their constraints once and each bound model
// updates the main view's four edges to its inset. Nothing is reset on
// reuse: every binding sets stars, texts and inset again.
class KOZReviewInformationTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UIView> mainView;
    std::weak_ptr<StarRatingView> reviewStarRatingView;
    std::weak_ptr<UILabel> reviewerNameLabel;
    std::weak_ptr<UILabel> reviewDescriptionLabel;

    const std::optional<KOZReviewInformationTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZReviewInformationTableViewCellModel> model);
    void configureWithModel(const KOZReviewInformationTableViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZReviewInformationTableViewCellModel> model_;
};
