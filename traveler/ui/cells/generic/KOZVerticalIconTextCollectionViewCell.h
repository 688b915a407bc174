#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// What an icon-over-text tile shows.
class KOZVerticalIconTextCollectionViewCellProtocol {
public:
    virtual ~KOZVerticalIconTextCollectionViewCellProtocol() = default;
    virtual std::shared_ptr<UIImage> iconImage() const { return nullptr; }
    virtual std::string titleText() const { return {}; }
};

// One things-to-do entry: an icon and a title, shared with its tile.
class KOZCountryCityThingsTodoCollectionViewModel : public CollectionViewCellModel,
                                                    public KOZVerticalIconTextCollectionViewCellProtocol {
public:
    KOZCountryCityThingsTodoCollectionViewModel(std::shared_ptr<UIImage> icon, std::string title);

    std::string title;
    std::shared_ptr<UIImage> icon;
    std::shared_ptr<UIImage> iconImage() const override { return icon; }
    std::string titleText() const override { return title; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The icon-over-text tile: the icon as given (no download) above the
// caption; each configure replaces both. Main thread only.
class KOZVerticalIconTextCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZVerticalIconTextCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 80, 80}) {}

    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol> model;

    void configure(const std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol>& model);
    void buildInterface();
};
