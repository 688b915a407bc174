#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZHotelProtocol;
class UIImageView;
class UILabel;

// One small accommodation tile's item: the partner hotel it shows. Shared by
// its section and the tile; made with std::make_shared.
class KOZAccommodationSmallCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZAccommodationSmallCollectionViewCellModel(std::shared_ptr<KOZHotelProtocol> hotel);

    const std::shared_ptr<KOZHotelProtocol> hotel;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// A partner hotel as a small tile: its picture, its name, "₩ " and its
// lowest price in the locale's grouping, and its review score to tenths
// (halves away from zero; "10" for a full score) in a badge hidden without
// reviews or for a score that rounds to 0. Texts keep each label's own font,
// colour and alignment. Each configuration replaces all of it; selection is
// the owning collection's. A view missing from the tile's interface stops
// the process when the tile wakes or is configured. Main thread only.
class KOZAccommodationSmallCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZAccommodationSmallCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 163, 186}) {}

    std::shared_ptr<KOZAccommodationSmallCollectionViewCellModel> model;
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> hotelPointLabel;

    // A null model leaves the tile as it is.
    void configure(const std::shared_ptr<KOZAccommodationSmallCollectionViewCellModel>& model);

    void buildInterface();
    void awakeFromNib() override;

private:
    void initializeSubviews();
};
