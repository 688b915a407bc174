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

// The large theme tile of the theme carousels: the theme's "mobile_theme"
// photo, its title ("" without one), its subtitle (no text without one) and
// its offer count in the locale's grouping followed by "개". Each
// configuration sets all four views, so nothing of an earlier theme stays;
// the carousel reads `model` back on a tap. A view missing from the tile's
// interface stops the process when the tile is configured. Main thread only.
class KOZCountryCityThemeCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZCountryCityThemeCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 250, 235}) {}

    std::weak_ptr<UIImageView> photoImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;
    std::weak_ptr<UILabel> countLabel;
    std::optional<KOZCountryCityThemeCollectionViewCellModel> model;

    void configure(const KOZCountryCityThemeCollectionViewCellModel& model);
    void buildInterface();
};
