/*
 * Shows the photo of one review in a tile that the picture fills completely. The model dequeues a
 * tile and configures it with itself; the tile stores a copy and loads the address found through
 * the review. The image view has to be built first, and each layout pass fits it to the tile
 * again.
 */
#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/support/CellOutlets.h"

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
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    photoReviewImageView = image;
}

void KOZPhotoThumbnailCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    // The image view has no constraints or resizing mask set here, so this is what makes it follow
    // the tile: built at 100 by 100 and laid out at 120 by 120, it becomes 120 by 120. The lock
    // lets a layout pass go by when there is no image view.
    if (auto image = photoReviewImageView.lock()) image->setFrame(bounds());
}

void KOZPhotoThumbnailCollectionViewCell::configure(const KOZPhotoThumbnailCollectionViewCellModel& item) {
    model = item;
    updateViews(item);
}

void KOZPhotoThumbnailCollectionViewCell::updateViews(const KOZPhotoThumbnailCollectionViewCellModel& item) {
    auto image = koz_cells::outlet(photoReviewImageView, "KOZPhotoThumbnailCollectionViewCell", "photoReviewImageView");
    std::optional<std::string> url;
    // A null review, photo or set of addresses ends the chain with the url unset, and the load is
    // still made so that an earlier picture goes.
    if (const auto photo = item.review ? item.review->photo() : nullptr)
        if (const auto urls = photo->urls()) url = urls->medium();
    ext::load(*image, url);
}
