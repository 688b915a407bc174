#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <vector>

class KOZReviewProtocol;
class UIImageView;

// One review-photo tile of a strip: the review whose photo it shows. A value
// the tile copies.
class KOZReviewPictureCollectionViewModel : public CollectionViewCellModel {
public:
    explicit KOZReviewPictureCollectionViewModel(std::shared_ptr<KOZReviewProtocol> review);

    std::shared_ptr<KOZReviewProtocol> review;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The square tile of a review's photo: the photo's medium image over the
// loader's grey; a review without a photo, or a photo without that address,
// leaves the grey alone. The strip decides the tile's size and what a tap
// opens. Main thread only.
class KOZReviewPictureCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZReviewPictureCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 100, 100}) {}

    std::weak_ptr<UIImageView> photoImageView;
    std::optional<KOZReviewPictureCollectionViewModel> model;

    void buildInterface();
    void layoutSubviews() override;
    void configureWithModel(const KOZReviewPictureCollectionViewModel& model);
};

// The photo viewer's start for a tap on the tile at `indexPath` of a strip
// of `photoReviews`: the tapped review's offer, the strip's reviews and the
// tapped index; none where no tile with a model stands.
std::optional<KOZPhotoDetailSetup> photoStripViewerSetup(
    UICollectionView& strip, const IndexPath& indexPath,
    const std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>>& photoReviews);
