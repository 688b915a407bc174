#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string_view>

class KOZGuideProtocol;
class UILabel;

// One guide tile's item: the guide and whether its row was sized for
// one-line names. A value the tile copies.
class KOZGuideSmallCollectionViewCellModel : public CollectionViewCellModel {
public:
    KOZGuideSmallCollectionViewCellModel(std::shared_ptr<KOZGuideProtocol> guide, bool isOneLine);

    std::shared_ptr<KOZGuideProtocol> guide;
    bool isOneLine;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small guide tile: the guide's name under a round photo. The least the
// guide carousel needs: the line count of a name and the item last
// configured, which a tap reads back. Main thread only.
class KOZGuideSmallCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZGuideSmallCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 86, 92}) {}

    std::weak_ptr<UILabel> nameLabel;
    std::optional<KOZGuideSmallCollectionViewCellModel> model;

    // 2 when the name, in the medium 12-point font at a width of 82, is
    // taller than 15 points; else 1.
    static int nameLabelLineCount(std::string_view name);

    void configure(const KOZGuideSmallCollectionViewCellModel& model);
    void buildInterface();
};
