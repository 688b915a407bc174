#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZLandmarkProtocol;
class UIImageView;
class UILabel;

// One landmark count tile's item: the landmark it shows. A value the tile
// copies.
class KOZLandmarkCountCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZLandmarkCountCollectionViewCellModel(std::shared_ptr<KOZLandmarkProtocol> landmark);

    std::shared_ptr<KOZLandmarkProtocol> landmark;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The landmark list's tile: the landmark's landscape photo (medium size),
// "#" and its name, and its offer count in plain digits followed by
// "개의 상품" whatever the locale. Each configuration sets all three views,
// so nothing of an earlier landmark stays. A view missing from the tile's
// interface stops the process when the tile is configured. Main thread only.
class KOZLandmarkCountCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZLandmarkCountCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 165, 160}) {}

    std::weak_ptr<UIImageView> landmarkImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> countLabel;
    std::optional<KOZLandmarkCountCollectionViewCellModel> model;

    void configure(const KOZLandmarkCountCollectionViewCellModel& model);
    void buildInterface();
};
