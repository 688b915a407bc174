#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"

KOZReviewPictureCollectionViewModel::KOZReviewPictureCollectionViewModel(std::shared_ptr<KOZReviewProtocol> review)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZReviewPictureCollectionViewCell>()), review(std::move(review)) {}

std::shared_ptr<UICollectionViewCell> KOZReviewPictureCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewPictureCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZReviewPictureCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    photoImageView = image;
}

void KOZReviewPictureCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    if (auto image = photoImageView.lock()) image->setFrame(bounds());
}

void KOZReviewPictureCollectionViewCell::configureWithModel(const KOZReviewPictureCollectionViewModel& value) {
    model = value;
    std::optional<std::string> url;
    if (value.review)
        if (auto photo = value.review->photo())
            if (auto urls = photo->urls()) url = urls->medium();
    if (auto image = photoImageView.lock()) ext::load(*image, url);
}

std::optional<KOZPhotoDetailSetup> photoStripViewerSetup(
    UICollectionView& strip, const IndexPath& indexPath,
    const std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>>& photoReviews) {
    const auto tile = std::dynamic_pointer_cast<KOZReviewPictureCollectionViewCell>(strip.cellForItem(indexPath));
    if (!tile || !tile->model) return std::nullopt;
    const auto& review = tile->model->review;
    KOZPhotoDetailSetup setup;
    if (const auto offer = review ? review->offer() : nullptr) setup.offerID = offer->ID();
    setup.reviews = photoReviews;
    setup.index = indexPath.row;
    return setup;
}
