#pragma once

#include "platform/foundation/values/Data.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class UIButton;
class UIControl;
class UIImageView;

inline constexpr std::string_view kKOZRegistReviewPhotoCell = "KOZRegistReviewPhotoCell";

// The one photo of a review. The row never changes the photo: a tap goes to
// `openImagePickerHandler`, and the form decides whether that means picking
// or deleting, writes the new bytes into `photoData` and reloads. Shared by
// its section and its cell.
class KOZRegistReviewPhotoModel : public TableViewCellModel {
public:
    explicit KOZRegistReviewPhotoModel(std::optional<Data> photoData = std::nullopt);

    int index = 0;
    std::function<void()> openImagePickerHandler;
    std::optional<Data> photoData;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Two looks chosen by whether the model carries bytes: the add-photo picture
// alone, or the photo with a delete mark over it. Bytes that are no image
// (or too large to decode) still give the second look with an empty photo,
// so the traveller can delete them. The select button (`review.photo`) and
// the delete mark (`review.photoDelete`) both run selectAction. Main thread
// only.
class KOZRegistReviewPhotoCell : public KOZSeparatorTableViewCell {
public:
    KOZRegistReviewPhotoCell();

    std::shared_ptr<KOZRegistReviewPhotoModel> model;
    std::weak_ptr<UIImageView> photoView;
    std::weak_ptr<UIImageView> noPhotoView;
    std::weak_ptr<UIButton> selectButton;
    std::weak_ptr<UIButton> deleteButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewPhotoModel>& model);
    void selectAction(UIControl& sender);
};
