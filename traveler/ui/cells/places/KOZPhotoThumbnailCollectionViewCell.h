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
// the grey background. A review without a photo, a photo without a medium
// address or an address that forms no URL clears the picture a reused tile
// showed. A missing image view stops the process when the tile is
// configured. Main thread only.
class KOZPhotoThumbnailCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZPhotoThumbnailCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 100, 100}) {}

    std::weak_ptr<UIImageView> photoReviewImageView;
    std::optional<KOZPhotoThumbnailCollectionViewCellModel> model;

    void configure(const KOZPhotoThumbnailCollectionViewCellModel& model);
    void updateViews(const KOZPhotoThumbnailCollectionViewCellModel& model);

    void buildInterface();
    void layoutSubviews() override;
};
