#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZReviewProtocol;
class NSLayoutConstraint;
class StarRatingView;
class UIButton;
class UIControl;
class UIGestureRecognizer;
class UIImageView;
class UILabel;

// The reuse identifier (and nib name) of the traveller's own review row.
extern const std::string kKOZReviewDetailReplyTableViewCell;

// The traveller's own review of a trip and the three things its row can
// ask for: delete, modify and showing the photo (with the row's image view).
// The day ("yyyy-MM-dd" in the device's zone) and the photo's medium
// address are worked out once. The closures belong to the screen's view
// model and hold it weakly. Shared by its section and the cell it was last
// given to; main thread only.
class KOZReviewDetailReplyModel : public TableViewCellModel {
public:
    using Handler = std::function<void()>;
    using PhotoHandler = std::function<void(const std::shared_ptr<UIImageView>&)>;

    KOZReviewDetailReplyModel(std::shared_ptr<KOZReviewProtocol> review, Handler deleteHandler, Handler modifyHandler,
                              PhotoHandler presentPhotoGalleryHandler);

    std::int64_t index = 0;
    const std::shared_ptr<KOZReviewProtocol> review;
    const Handler deleteHandler;
    const Handler modifyHandler;
    const PhotoHandler presentPhotoGalleryHandler;
    std::optional<std::string> dateString;
    std::optional<std::string> reviewImageURLString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The own-review row: day, the photo (335 : 250 across the screen less 40
// points, or collapsed), stars, text and, while the guide has not answered,
// "수정" and "삭제" ("reviewDetail.modify", "reviewDetail.delete") in a 58
// point foot. Once answered the buttons go; the foot is 0, or 20 with a
// full-width gray100 line when the answer carries a photo. A tap on the
// photo hands the photo view to the model's photo handler, loaded or not.
// Every configuration sets every view and constraint it changes, so a
// reused row keeps nothing of its earlier review. It never highlights.
class KOZReviewDetailReplyTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZReviewDetailReplyTableViewCell();

    std::shared_ptr<KOZReviewDetailReplyModel> model;
    std::weak_ptr<NSLayoutConstraint> ratingViewTopConstraint;
    std::weak_ptr<NSLayoutConstraint> bottomConstraint;
    std::weak_ptr<NSLayoutConstraint> reviewImageViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> reviewImageViewRatioConstraint;
    std::weak_ptr<UIImageView> reviewImageView;
    std::weak_ptr<StarRatingView> ratingView;
    std::weak_ptr<UILabel> dateLabel;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<UIButton> modifyButton;
    std::weak_ptr<UIButton> deleteButton;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(std::shared_ptr<KOZReviewDetailReplyModel> newModel);
    virtual void modifyAction(UIControl& sender);
    virtual void deleteAction(UIControl& sender);
    virtual void tapped(UIGestureRecognizer& recognizer);
    // The buttons and the 58 points they take, or neither.
    virtual void showBottomFunctionView(bool show = true);
};
