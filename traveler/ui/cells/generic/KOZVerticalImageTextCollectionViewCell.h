#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class KOZLandmark;
class UIImageView;
class UILabel;

// What drives an image-over-text tile: the picture's address and the
// caption (empty unless the conformer says otherwise).
class KOZVerticalImageTextCollectionViewCellProtocol {
public:
    virtual ~KOZVerticalImageTextCollectionViewCellProtocol() = default;
    virtual std::string imageURL() const = 0;
    virtual std::string titleText() const { return ""; }
};

// A landmark as a picture tile: its landscape photo at the medium size ("" when
// any step of that is missing) captioned "#" and its name. Both texts are
// worked out once, when the item is made. Shared by its section and its tile.
class KOZCountryCityLandmarkCollectionViewModel : public CollectionViewCellModel,
                                                  public KOZVerticalImageTextCollectionViewCellProtocol {
public:
    explicit KOZCountryCityLandmarkCollectionViewModel(std::shared_ptr<KOZLandmark> landmark);

    std::shared_ptr<KOZLandmark> landmark;

    std::string imageURL() const override { return imageURL_; }
    void setImageURL(std::string url) { imageURL_ = std::move(url); }
    std::string titleText() const override { return titleText_; }

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    std::string imageURL_;
    std::string titleText_;
};

// The image-over-text tile: the picture loads from the model's address
// (none for an empty or unusable one) above the caption.
class KOZVerticalImageTextCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UIImageView> photoImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::shared_ptr<KOZVerticalImageTextCollectionViewCellProtocol> model;

    void configureWithModel(std::shared_ptr<KOZVerticalImageTextCollectionViewCellProtocol> model);

    void buildInterface();
};
