#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZThemeProtocol;
class UIImageView;
class UILabel;

// One theme tile's item: the theme it shows. A value the tile copies.
class KOZCountryCityThemeCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZCountryCityThemeCollectionViewCellModel(std::shared_ptr<KOZThemeProtocol> theme);

    std::shared_ptr<KOZThemeProtocol> theme;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The large theme tile: the theme's photo under its title. The least the
// carousels need: it keeps the item it was last configured with, which a
// tap reads back. Main thread only.
class KOZCountryCityThemeCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZCountryCityThemeCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 250, 235}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> titleLabel;
    std::optional<KOZCountryCityThemeCollectionViewCellModel> model;

    void configure(const KOZCountryCityThemeCollectionViewCellModel& model);
    void buildInterface();
};
