#include "traveler/features/reviews/rows/KOZRegistReviewInsertedPhotoTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/reviews/rows/KOZRegistReviewPhotoImage.h"

KOZRegistReviewInsertedPhotoTableViewCell::KOZRegistReviewInsertedPhotoTableViewCell()
    : UITableViewCell(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_WIDTH()}) {}

void KOZRegistReviewInsertedPhotoTableViewCell::buildInterface() {
    auto content = contentView();
    const CGFloat side = SCREEN_WIDTH() - 40;
    auto photo = std::make_shared<UIImageView>(CGRect{20, 20, side, side});
    photo->setContentMode(UIViewContentMode::scaleAspectFit);
    content->addSubview(photo);
    reviewPhotoImageView = photo;
    auto width = std::make_shared<NSLayoutConstraint>(photo, NSLayoutAttribute::width, NSLayoutRelation::equal, nullptr,
                                                      NSLayoutAttribute::notAnAttribute, 1, side);
    auto height = std::make_shared<NSLayoutConstraint>(photo, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                       nullptr, NSLayoutAttribute::notAnAttribute, 1, side);
    NSLayoutConstraint::activate({width, height});
    photoImageViewWidthConstraint = width;
    photoImageViewHeightConstraint = height;
    auto background = std::make_shared<UIView>(CGRect{20 + side - 36, 28, 28, 28});
    background->setBackgroundColor(ColorName::gray800.color().withAlphaComponent(0.6));
    content->addSubview(background);
    deleteBGView = background;
    std::weak_ptr<KOZRegistReviewInsertedPhotoTableViewCell> weak =
        std::static_pointer_cast<KOZRegistReviewInsertedPhotoTableViewCell>(sharedView());
    auto button = std::make_shared<UIButton>(background->frame());
    button->setImage(UIImage::named("icon_photo_delete"), UIControlState::normal);
    button->setAccessibilityIdentifier("insertedPhoto.delete");
    button->addTarget(
        [weak](UIControl& sender) {
            if (auto row = weak.lock()) row->deleteButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    content->addSubview(button);
}

void KOZRegistReviewInsertedPhotoTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    for (const auto& rounded : {std::static_pointer_cast<UIView>(reviewPhotoImageView.lock()), deleteBGView.lock()}) {
        if (!rounded) continue;
        rounded->layer().cornerRadius = 4;
        rounded->layer().masksToBounds = true;
    }
}

void KOZRegistReviewInsertedPhotoTableViewCell::setImageData(std::optional<Data> data) {
    auto photo = reviewPhotoImageView.lock();
    if (!data) {
        if (photo) photo->setImage(nullptr);
    } else {
        auto image = registReviewPhotoImage(*data);
        if (photo) photo->setImage(image);
        const CGSize size = image ? image->size() : CGSize{};
        if (size.width > 0 && size.height > 0) {
            // The longer side spans the screen less 40 points; the shorter
            // one keeps the photo's proportions.
            const CGFloat side = SCREEN_WIDTH() - 40;
            auto width = photoImageViewWidthConstraint.lock();
            auto height = photoImageViewHeightConstraint.lock();
            if (size.width > size.height) {
                if (height) height->setConstant(side * size.height / size.width);
                if (width) width->setConstant(side);
            } else {
                if (width) width->setConstant(side * size.width / size.height);
                if (height) height->setConstant(side);
            }
        }
    }
    imageData_ = std::move(data);
    setNeedsLayout();
    layoutIfNeeded();
}

void KOZRegistReviewInsertedPhotoTableViewCell::deleteButtonAction(UIControl&) {
    if (auto listener = delegate.lock()) listener->didTouchedDeleteButton(*this);
}
