#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <vector>

// The loading placeholders of the older cards: the rough shape of a card
// (blocks inside `loaderView`) that shimmers (the kit's loader) from the
// moment the cell wakes, for as long as it lives; reuse does not wake it
// again, so it never gets a second loader. They show no model; their items
// only name them. Main thread only.
class KOZSmallLoadCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UIView> loaderView;

    void buildInterface();
    void awakeFromNib() override;

protected:
    // `blocks`: the card's shape, in the cell's coordinates.
    KOZSmallLoadCollectionViewCell(const CGRect& frame, std::vector<CGRect> blocks)
        : KOZCollectionViewCell2(frame), blocks_(std::move(blocks)) {}

private:
    std::vector<CGRect> blocks_;
};

// Photo, two title lines, the sub line and the price.
class KOZSmallOfferLoadCollectionViewCell : public KOZSmallLoadCollectionViewCell {
public:
    KOZSmallOfferLoadCollectionViewCell()
        : KOZSmallLoadCollectionViewCell(CGRect{0, 0, 160, 213}, {CGRect{0, 0, 160, 107}, CGRect{0, 115, 160, 16},
                                                                  CGRect{0, 135, 110, 16}, CGRect{0, 159, 80, 14},
                                                                  CGRect{0, 185, 100, 18}}) {}
};

// Photo, the name and the price.
class KOZSmallHotelLoadCollectionViewCell : public KOZSmallLoadCollectionViewCell {
public:
    KOZSmallHotelLoadCollectionViewCell()
        : KOZSmallLoadCollectionViewCell(CGRect{0, 0, 160, 192}, {CGRect{0, 0, 160, 107}, CGRect{0, 115, 160, 16},
                                                                  CGRect{0, 135, 110, 16}, CGRect{0, 165, 100, 18}}) {}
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
