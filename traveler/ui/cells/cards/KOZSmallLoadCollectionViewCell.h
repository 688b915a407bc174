#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

// The loading placeholders of the small type-1 cards: a grey block that
// shimmers (the kit's loader) from the moment the cell wakes. They show no
// model; their items only name them. Main thread only.
class KOZSmallLoadCollectionViewCell : public KOZCollectionViewCell2 {
public:
    using KOZCollectionViewCell2::KOZCollectionViewCell2;

    std::weak_ptr<UIView> loaderView;

    void buildInterface();
    void awakeFromNib() override;
};

class KOZSmallOfferLoadCollectionViewCell : public KOZSmallLoadCollectionViewCell {
public:
    KOZSmallOfferLoadCollectionViewCell() : KOZSmallLoadCollectionViewCell(CGRect{0, 0, 160, 213}) {}
};

class KOZSmallHotelLoadCollectionViewCell : public KOZSmallLoadCollectionViewCell {
public:
    KOZSmallHotelLoadCollectionViewCell() : KOZSmallLoadCollectionViewCell(CGRect{0, 0, 160, 192}) {}
};

// The item of one offer placeholder.
class KOZSmallOfferLoadCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZSmallOfferLoadCollectionViewCellModel()
        : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallOfferLoadCollectionViewCell>()) {}
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The item of one hotel placeholder.
class KOZSmallHotelLoadCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZSmallHotelLoadCollectionViewCellModel()
        : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallHotelLoadCollectionViewCell>()) {}
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};
