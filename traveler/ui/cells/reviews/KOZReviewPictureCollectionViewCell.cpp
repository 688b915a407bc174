#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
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
