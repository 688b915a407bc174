#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZReviewProtocol;
class UIImageView;

// One review-photo tile's item: the review whose photo it shows. A value the
// tile copies.
class KOZPhotoThumbnailCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZPhotoThumbnailCollectionViewCellModel(std::shared_ptr<KOZReviewProtocol> review);

    std::shared_ptr<KOZReviewProtocol> review;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The square review-photo tile: the medium image of the review's photo over
// a grey background; a review without a photo or without that address loads
// nothing. Main thread only.
class KOZPhotoThumbnailCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZPhotoThumbnailCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 100, 100}) {}

    std::weak_ptr<UIImageView> imageView;
    std::optional<KOZPhotoThumbnailCollectionViewCellModel> model;

    void configure(const KOZPhotoThumbnailCollectionViewCellModel& model);
    void buildInterface();
    void layoutSubviews() override;
};
