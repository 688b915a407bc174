#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>

class KOZMoreAccommodationView;

// The see-more tile at the end of a lodging carousel: a title shown before
// " 숙소 더보기" and what a tap does. Shared by its section and its tile.
class KOZMoreAccommodationCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMoreAccommodationCollectionViewCellModel(std::string title,
                                                         std::function<void()> moreButtonHandler = nullptr);

    std::string titleText;
    std::function<void()> moreButtonHandler;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The more-lodgings tile: the kit's more-lodgings view filling the tile,
// given the model's title and handler at every configure, so a reused tile
// calls only its latest model's handler.
class KOZMoreAccommodationCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::shared_ptr<KOZMoreAccommodationCollectionViewCellModel> model;
    std::weak_ptr<KOZMoreAccommodationView> moreAccommodationView;

    void configureWithModel(std::shared_ptr<KOZMoreAccommodationCollectionViewCellModel> model);

    void buildInterface();
};
