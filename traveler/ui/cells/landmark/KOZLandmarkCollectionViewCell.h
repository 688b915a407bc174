#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZPhotoProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One landmark tile's item: its caption, its photo's address (or a photo
// record, which wins) and whether its row was sized for one-line captions.
// Shared by the strip's section and the tile showing it.
class KOZLandmarkCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZLandmarkCollectionViewCellModel(std::string title, std::optional<std::string> photoUrl,
                                       std::shared_ptr<KOZPhotoProtocol> photo = nullptr, bool isOneLine = true);

    std::string title;
    std::optional<std::string> photoUrl;
    std::shared_ptr<KOZPhotoProtocol> photo;
    bool isOneLine;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The landmark tile: the item's photo over the caption "#" and the title.
// Each configuration replaces the picture request and the caption; a tile
// of a one-line strip and of a two-line strip are configured alike (the
// strip's height gives the caption its room). Main thread only.
class KOZLandmarkCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZLandmarkCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 120, 106}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<NSLayoutConstraint> titleLabelConstraintBottom;
    std::shared_ptr<KOZLandmarkCollectionViewCellModel> model;

    // 2 when "#" and the name, in the medium 14-point font at a width of
    // 120, stand taller than 20 points; else 1.
    static int nameLabelLineCount(std::string_view name);

    // A null model leaves the tile as it is.
    void configureWithModel(const std::shared_ptr<KOZLandmarkCollectionViewCellModel>& model);
    void buildInterface();
};
