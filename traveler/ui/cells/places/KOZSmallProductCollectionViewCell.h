#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>

class KOZHotelProtocol;
class KOZOfferLeastProtocol;
class UIImageView;
class UILabel;

// The small product tile's item for one offer: which sub line the tile shows
// and who hears a finished wish change (the offer and whether it is now
// wished). A value the tile copies.
class KOZSmallProductCollectionViewCellOfferModel : public CollectionViewCellModel {
public:
    enum class SubInformationType { offerType, offerTypeCityName, cityName };
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    KOZSmallProductCollectionViewCellOfferModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                                SubInformationType subInformationType = SubInformationType::offerType,
                                                WishHandler wishActionCompleteHandler = nullptr);

    std::shared_ptr<KOZOfferLeastProtocol> offer;
    SubInformationType subInformationType;
    WishHandler wishActionCompleteHandler;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small product tile's item for one hotel. A value the tile copies.
class KOZSmallProductCollectionViewCellHotelModel : public CollectionViewCellModel {
public:
    explicit KOZSmallProductCollectionViewCellHotelModel(std::shared_ptr<KOZHotelProtocol> hotel);

    std::shared_ptr<KOZHotelProtocol> hotel;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small product tile: an image over a title, for an offer or a hotel.
// This is the least the carousels need of it — its title, its image and the
// report of a finished wish change; prices, sub line and the wish heart's own
// request belong to the tile's full form. Each configure replaces what the
// tile shows. Main thread only.
class KOZSmallProductCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallProductCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 201}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> titleLabel;
    std::optional<KOZSmallProductCollectionViewCellOfferModel> offerModel;
    std::optional<KOZSmallProductCollectionViewCellHotelModel> hotelModel;

    void configure(const KOZSmallProductCollectionViewCellOfferModel& model);
    void configure(const KOZSmallProductCollectionViewCellHotelModel& model);
    // A wish add or removal of the shown offer succeeded: tells the item's
    // handler with the offer and whether it is now wished.
    void wishActionCompleted(bool wished);

    void buildInterface();
};
