#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZReservationProtocol;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIImageView;
class UILabel;

// The reuse identifier (and nib name) of the guide's answer row.
extern const std::string kKOZReviewDetailGuideReplyTableViewCell;

// The guide's answer to the traveller's review of a reservation: the
// heading (the offer's guide's name, or "가이드" without offer or guide,
// then " 님의 답변"), the day ("yyyy-MM-dd" in the device's zone), the
// answer's text and its photo's medium address, all worked out once and all
// absent when the review has no answer. Shared by its section and the cell
// it was last given to; main thread only.
class KOZReviewDetailGuideReplyModel : public TableViewCellModel {
public:
    using PhotoHandler = std::function<void(const std::shared_ptr<UIImageView>&)>;

    KOZReviewDetailGuideReplyModel(std::shared_ptr<KOZReservationProtocol> reservation,
                                   PhotoHandler presentPhotoGalleryHandler);

    std::int64_t index = 0;
    const std::shared_ptr<KOZReservationProtocol> reservation;
    const PhotoHandler presentPhotoGalleryHandler;
    std::optional<std::string> dateString;
    std::optional<std::string> reviewImageURLString;
    std::optional<std::string> guideNameString;
    std::optional<std::string> contentString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The answer row: heading, day, the photo (335 : 250 across the screen less
// 40 points, 20 below the heading; without a photo it keeps its place but
// collapses to no height) and the text. No controls, no line, no highlight;
// a tap on the photo hands the photo view to the model's photo handler.
// Every configuration sets every label and constraint it changes, so a
// reused row keeps nothing of its earlier answer visible.
class KOZReviewDetailGuideReplyTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZReviewDetailGuideReplyTableViewCell();

    std::shared_ptr<KOZReviewDetailGuideReplyModel> model;
    std::weak_ptr<UIImageView> reviewImageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<NSLayoutConstraint> reviewImageViewTopConstraint;
    std::weak_ptr<NSLayoutConstraint> reviewImageViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> reviewImageViewRatioConstraint;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(std::shared_ptr<KOZReviewDetailGuideReplyModel> newModel);
    virtual void tapped(UIGestureRecognizer& recognizer);
};
