#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>
#include <optional>
#include <string_view>

class KOZRegistReviewInsertedPhotoTableViewCell;
class NSLayoutConstraint;
class UIControl;
class UIImageView;

inline constexpr std::string_view kKOZRegistReviewInsertedPhotoTableViewCell =
    "KOZRegistReviewInsertedPhotoTableViewCell";

// Hears the delete button of an inserted photo.
class KOZRegistReviewInsertedPhotoTableViewCellDelegate {
public:
    virtual ~KOZRegistReviewInsertedPhotoTableViewCellDelegate() = default;
    virtual void didTouchedDeleteButton(KOZRegistReviewInsertedPhotoTableViewCell& cell) = 0;
};

// A photo across the content width with rounded corners and a delete
// button. Setting `imageData` shows the photo with its longer side at the
// screen width less 40 points and its proportions kept; bytes that are no
// image, and clearing, leave the last size. No screen shows this row yet.
// Main thread only.
class KOZRegistReviewInsertedPhotoTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZRegistReviewInsertedPhotoTableViewCell();

    std::weak_ptr<UIImageView> reviewPhotoImageView;
    std::weak_ptr<UIView> deleteBGView;
    std::weak_ptr<NSLayoutConstraint> photoImageViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> photoImageViewWidthConstraint;
    // Weak: the listener is whoever owns the table the row sits in.
    std::weak_ptr<KOZRegistReviewInsertedPhotoTableViewCellDelegate> delegate;

    const std::optional<Data>& imageData() const { return imageData_; }
    void setImageData(std::optional<Data> data);

    void buildInterface();
    void awakeFromNib() override;
    void deleteButtonAction(UIControl& sender);

private:
    std::optional<Data> imageData_;
};
