#pragma once

#include "traveler/models/places/KOZLocationType.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class UIImageView;
class UILabel;

// The tile of one place: its photo and, over it in white, a country's name
// in bold 18, or a city's name in bold 18 with its country's in semi-bold 12
// on a second line.
class KOZNewSearchUnifiedLocationCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZNewSearchUnifiedLocationCollectionViewCellModel(KOZLocationType type);

    KOZLocationType type;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedLocationCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZNewSearchUnifiedLocationCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> countryLabel;

    const std::optional<KOZNewSearchUnifiedLocationCollectionViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZNewSearchUnifiedLocationCollectionViewCellModel& model);

    void buildInterface();

private:
    std::optional<KOZNewSearchUnifiedLocationCollectionViewCellModel> model_;
};
