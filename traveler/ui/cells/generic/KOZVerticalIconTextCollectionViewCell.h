#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

// What drives an icon-over-text tile: an icon and a caption, both of which
// a host may change (a shown tile picks them up at its next configure).
class KOZVerticalIconTextCollectionViewCellProtocol {
public:
    virtual ~KOZVerticalIconTextCollectionViewCellProtocol() = default;
    virtual std::shared_ptr<UIImage> iconImage() const = 0;
    virtual void setIconImage(std::shared_ptr<UIImage> image) = 0;
    virtual std::string titleText() const = 0;
    virtual void setTitleText(std::string text) = 0;
};

// One kind of thing to do on the country and city pages: an icon and a
// title. Shared by its section and its tile.
class KOZCountryCityThingsTodoCollectionViewModel : public CollectionViewCellModel,
                                                    public KOZVerticalIconTextCollectionViewCellProtocol {
public:
    KOZCountryCityThingsTodoCollectionViewModel(std::shared_ptr<UIImage> icon, std::string title);

    std::shared_ptr<UIImage> iconImage() const override { return iconImage_; }
    void setIconImage(std::shared_ptr<UIImage> image) override { iconImage_ = std::move(image); }
    std::string titleText() const override { return titleText_; }
    void setTitleText(std::string text) override { titleText_ = std::move(text); }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::string titleText_;
    std::shared_ptr<UIImage> iconImage_;
};

// The icon-over-text tile: the icon is set as given (no download, no
// placeholder) above the caption.
class KOZVerticalIconTextCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol> model;

    void configureWithModel(std::shared_ptr<KOZVerticalIconTextCollectionViewCellProtocol> model);

    void buildInterface();
};
