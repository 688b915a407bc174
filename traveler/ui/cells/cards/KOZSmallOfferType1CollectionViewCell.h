#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>

class KOZOfferLeastProtocol;
class UILabel;

// One small type-1 offer card's item, shared with the card: the offer, the
// sub line it shows and who hears a finished wish change.
class KOZSmallOfferType1CollectionViewCellModel : public CollectionViewCellModel {
public:
    // The card's sub line: the first city's name, the category, or both
    // ("city · category").
    enum class SubtitleType { city, category, categoryCity };
    using WishHandler = std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)>;

    KOZSmallOfferType1CollectionViewCellModel(std::shared_ptr<KOZOfferLeastProtocol> offer,
                                              SubtitleType subtitleType = SubtitleType::category,
                                              WishHandler wishActionCompleteHandler = nullptr);

    std::shared_ptr<KOZOfferLeastProtocol> offer;
    SubtitleType subtitleType;
    WishHandler wishActionCompleteHandler;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small type-1 offer card. The least the card carousel needs: its title,
// the item it shows and the report of a finished wish change (a failed one
// reports nothing); the card's full look and the wish request itself are the
// card's own. Main thread only.
class KOZSmallOfferType1CollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSmallOfferType1CollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 213}) {}

    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZSmallOfferType1CollectionViewCellModel> model;

    void configure(const std::shared_ptr<KOZSmallOfferType1CollectionViewCellModel>& model);
    // A wish add (true) or removal (false) of the shown offer succeeded.
    void wishActionCompleted(bool wished);
    void buildInterface();
};
