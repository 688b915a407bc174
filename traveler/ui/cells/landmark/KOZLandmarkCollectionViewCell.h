#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZPhotoProtocol;
class UIImageView;
class UILabel;

// One landmark tile's item: its caption, its photo's address (or a photo
// record) and whether its row was sized for one-line captions. A value the
// tile copies.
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
// The least the landmark carousel needs. Main thread only.
class KOZLandmarkCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZLandmarkCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 120, 106}) {}

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> nameLabel;
    std::optional<KOZLandmarkCollectionViewCellModel> model;

    // 2 when "#" and the name, in the medium 14-point font at a width of
    // 120, stand taller than 20 points; else 1.
    static int nameLabelLineCount(std::string_view name);

    void configure(const KOZLandmarkCollectionViewCellModel& model);
    void buildInterface();
};
