#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class KOZHotelProtocol;
class UILabel;

// One small type-1 hotel card's item, shared with the card.
class KOZSmallHotelType1CollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZSmallHotelType1CollectionViewCellModel(std::shared_ptr<KOZHotelProtocol> hotel);

    std::shared_ptr<KOZHotelProtocol> hotel;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small type-1 hotel card. The least the card carousel needs: the
// hotel's name and the item it shows. Main thread only.
class KOZSmallHotelType1CollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallHotelType1CollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 192}) {}

    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZSmallHotelType1CollectionViewCellModel> model;

    void configure(const std::shared_ptr<KOZSmallHotelType1CollectionViewCellModel>& model);
    void buildInterface();
};
