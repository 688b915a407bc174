/*
 * Shows a collection item with an image above a text, both in a vertical stack. The model copies
 * itself into the dequeued cell, which fills the views from the copy and then updates the
 * constraints to its heights and inset. awakeFromNib has to run before a model is set, since it
 * makes the views and constraints that a binding relies on. The image is either loaded from a url
 * or given ready-made, and that choice also decides the content mode and whether the image's
 * height changes.
 */
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {
// Starting height of both the stack and the image. A url model replaces both, a ready-made image
// only the stack's.
constexpr CGFloat kInitialHeight = 44;
}  // namespace

// The border colour's name is resolved to a colour here, once, and stays absent if none is given.
// Clipping follows from the radius: 8 turns it on, 0 leaves it off.
VerticalLabelWithImageCollectionViewCellAttributes::VerticalLabelWithImageCollectionViewCellAttributes(
    ImageType::Value imageType, NSAttributedString attributedText, CGFloat spacing,
    UIStackView::Alignment textAlignment, CGFloat borderWidth, const std::optional<ColorName>& borderColor,
    CGFloat cornerRadius)
    : imageType(std::move(imageType)), attributedText(std::move(attributedText)), spacing(spacing),
      textAlignment(textAlignment),
      imageViewLayer{borderWidth, borderColor ? std::optional(borderColor->color()) : std::nullopt, cornerRadius,
                     cornerRadius > 0} {}

KOZInsetableVerticalLabelWithImageCollectionViewCellModel::KOZInsetableVerticalLabelWithImageCollectionViewCellModel(
    VerticalLabelWithImageCollectionViewCellAttributes attributes, CGFloat height, const UIEdgeInsets& inset)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZInsetableVerticalLabelWithImageCollectionViewCell>()),
      Insetable(inset), height(height), attributes(std::move(attributes)) {}

std::shared_ptr<UICollectionViewCell> KOZInsetableVerticalLabelWithImageCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableVerticalLabelWithImageCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZInsetableVerticalLabelWithImageCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    imageView = std::make_shared<UIImageView>();
    label = std::make_shared<KOZLabel>();
    label->setNumberOfLines(0);
    stackView = std::make_shared<UIStackView>();
    // The order of adding is the order on screen: image on top, label below.
    stackView->addArrangedSubview(imageView);
    stackView->addArrangedSubview(label);
    stackView->setAlignment(UIStackView::Alignment::fill);
    stackView->setDistribution(UIStackView::Distribution::fillProportionally);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    contentView()->addSubview(stackView);
    makeConstraints(stackView, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{});
        make.height.equalTo(kInitialHeight);
    });
    makeConstraints(imageView, [](ConstraintMaker& make) { make.height.equalTo(kInitialHeight); });
}

void KOZInsetableVerticalLabelWithImageCollectionViewCell::setModel(
    std::optional<KOZInsetableVerticalLabelWithImageCollectionViewCellModel> model) {
    // Null is ignored, so the cell keeps its earlier model and look.
    if (!model) return;
    model_ = std::move(model);
    // Read from model_, as the parameter has been moved from by now.
    const auto& attributes = model_->attributes;
    if (const auto* url = std::get_if<VerticalLabelWithImageCollectionViewCellAttributes::ImageType::url>(
            &attributes.imageType)) {
        ext::load(*imageView, url->value);
        imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    } else if (const auto* image = std::get_if<VerticalLabelWithImageCollectionViewCellAttributes::ImageType::image>(
                   &attributes.imageType)) {
        imageView->setImage(image->value);
        imageView->setContentMode(UIViewContentMode::center);
    }
    label->setAttributedText(attributes.attributedText);
    stackView->setSpacing(attributes.spacing);
    auto& imageLayer = imageView->layer();
    // All four layer values are written at each binding, so no border or rounding of an earlier
    // model remains.
    imageLayer.borderWidth = attributes.imageViewLayer.borderWidth;
    imageLayer.borderColor = attributes.imageViewLayer.borderColor;
    imageLayer.cornerRadius = attributes.imageViewLayer.cornerRadius;
    imageLayer.masksToBounds = attributes.imageViewLayer.masksToBounds;
    updateConstraints();
}

void KOZInsetableVerticalLabelWithImageCollectionViewCell::updateConstraints() {
    // The stack is checked too, because a constraint pass may come before awakeFromNib has made
    // it.
    if (model_ && stackView) {
        const auto height = model_->height;
        const auto inset = model_->inset;
        ::updateConstraints(stackView, [&](ConstraintMaker& make) {
            // This is the stack's height alone, with the inset on top: 120 with 10 above and below
            // asks for 140 of the content view.
            make.height.equalTo(height);
            make.edges.equalToSuperview().inset(inset);
        });
        if (const auto* url = std::get_if<VerticalLabelWithImageCollectionViewCellAttributes::ImageType::url>(
                &model_->attributes.imageType)) {
            // The image's height is part of the stack's. With a stack of 120, an image of 80 and a
            // spacing of 8, the label is left 32.
            const auto imageHeight = url->height;
            ::updateConstraints(imageView, [&](ConstraintMaker& make) { make.height.equalTo(imageHeight); });
        }
    }
    KOZCollectionViewCell2::updateConstraints();
}
