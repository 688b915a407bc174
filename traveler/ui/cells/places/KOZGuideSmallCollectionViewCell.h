#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string_view>

class KOZGuideProtocol;
class NSLayoutConstraint;
class UIImageView;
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

// The small guide tile of the guide carousel: the guide's medium profile
// photo, name and location title, and the guide-brand badge for the
// marketplace's own guides. Each configuration sets all five views (an
// absent location shows ""), so nothing of an earlier guide stays; one- and
// two-line rows lay the tile out alike, the row's height giving the name its
// room. The carousel reads `model` back on a tap. A view missing from the
// tile's interface stops the process when the tile is configured. Main
// thread only.
class KOZGuideSmallCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZGuideSmallCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 86, 92}) {}

    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> cityNameLabel;
    std::weak_ptr<UIImageView> kozunaguideImageView;
    std::weak_ptr<NSLayoutConstraint> nameLabelConstraintBottom;
    std::optional<KOZGuideSmallCollectionViewCellModel> model;

    // 2 when the name, in the medium 12-point font at a width of 82, is
    // taller than 15 points (however many lines it needs); else 1.
    static int nameLabelLineCount(std::string_view name);

    void configure(const KOZGuideSmallCollectionViewCellModel& model);
    void updateViews(const KOZGuideSmallCollectionViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
};
