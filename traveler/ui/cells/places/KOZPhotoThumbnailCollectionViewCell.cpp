#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"

KOZPhotoThumbnailCollectionViewCellModel::KOZPhotoThumbnailCollectionViewCellModel(
    std::shared_ptr<KOZReviewProtocol> review)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZPhotoThumbnailCollectionViewCell>()), review(std::move(review)) {}

std::shared_ptr<UICollectionViewCell> KOZPhotoThumbnailCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZPhotoThumbnailCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZPhotoThumbnailCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(bounds());
    contentView()->addSubview(image);
    imageView = image;
}

void KOZPhotoThumbnailCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    if (auto image = imageView.lock()) image->setFrame(bounds());
}

void KOZPhotoThumbnailCollectionViewCell::configure(const KOZPhotoThumbnailCollectionViewCellModel& item) {
    model = item;
    std::optional<std::string> url;
    if (item.review)
        if (auto photo = item.review->photo())
            if (auto urls = photo->urls()) url = urls->medium();
    if (auto image = imageView.lock()) ext::load(*image, url);
}
