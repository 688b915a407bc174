#include "traveler/features/reviews/rows/KOZRegistReviewPhotoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/reviews/rows/KOZRegistReviewPhotoImage.h"

KOZRegistReviewPhotoModel::KOZRegistReviewPhotoModel(std::optional<Data> photoData)
    : TableViewCellModel(std::string(kKOZRegistReviewPhotoCell)), photoData(std::move(photoData)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewPhotoModel::cellForTableView(UITableView& tableView,
                                                                             const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewPhotoCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewPhotoModel>());
    return cell;
}

KOZRegistReviewPhotoCell::KOZRegistReviewPhotoCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 124}) {}

void KOZRegistReviewPhotoCell::buildInterface() {
    auto content = contentView();
    const CGRect square{20, 12, 100, 100};
    auto photo = std::make_shared<UIImageView>(square);
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->layer().cornerRadius = 4;
    photo->layer().masksToBounds = true;
    content->addSubview(photo);
    photoView = photo;
    auto picture = std::make_shared<UIImageView>(square);
    picture->setImage(UIImage::named("icon_add_photo"));
    picture->setBackgroundColor(ColorName::gray100.color());
    picture->layer().cornerRadius = 4;
    content->addSubview(picture);
    noPhotoView = picture;
    std::weak_ptr<KOZRegistReviewPhotoCell> weak = std::static_pointer_cast<KOZRegistReviewPhotoCell>(sharedView());
    auto select = [weak](UIControl& sender) {
        if (auto row = weak.lock()) row->selectAction(sender);
    };
    auto button = std::make_shared<UIButton>(square);
    button->setAccessibilityIdentifier("review.photo");
    button->addTarget(select, UIControlEvents::touchUpInside);
    content->addSubview(button);
    selectButton = button;
    // The delete mark has no action of its own: deleting starts where adding
    // does, at the select action, and the form asks before it deletes.
    auto mark = std::make_shared<UIButton>(CGRect{square.origin.x + square.size.width - 28, square.origin.y + 4, 24, 24});
    mark->setImage(UIImage::named("icon_photo_delete"), UIControlState::normal);
    mark->setAccessibilityIdentifier("review.photoDelete");
    mark->addTarget(select, UIControlEvents::touchUpInside);
    content->addSubview(mark);
    deleteButton = mark;
}

void KOZRegistReviewPhotoCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZRegistReviewPhotoCell::configureWithModel(const std::shared_ptr<KOZRegistReviewPhotoModel>& value) {
    model = value;
    const bool hasPhoto = value && value->photoData;
    if (auto photo = photoView.lock()) photo->setImage(hasPhoto ? registReviewPhotoImage(*value->photoData) : nullptr);
    if (auto picture = noPhotoView.lock()) picture->setHidden(hasPhoto);
    if (auto mark = deleteButton.lock()) mark->setHidden(!hasPhoto);
}

void KOZRegistReviewPhotoCell::selectAction(UIControl&) {
    // Held for the call: the form reloads the table when the photo changes.
    if (auto current = model; current && current->openImagePickerHandler) current->openImagePickerHandler();
}
