#pragma once

#include "platform/ui/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class NSLayoutConstraint;
class UILabel;

inline constexpr UIEdgeInsets kFullLabelDefaultMargin{0, 2, 0, 2};

// A chip item: an attributed text inside a label placed by four margins, a
// thin border unless hidden, and a badge the item shows or hides. Shared
// with its cell, so a screen restyles a chip in place with update() and
// reloads.
class KOZFullLabelCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZFullLabelCollectionViewCellModel(NSAttributedString attributedText, bool isShowBadge = false,
                                                 bool isHiddenBorder = true, bool isSelected = false,
                                                 UIEdgeInsets labelMargin = kFullLabelDefaultMargin);

    UIEdgeInsets labelMargin;
    NSAttributedString attributedText;
    bool isShowBadge;
    const bool isHiddenBorder;

    // Text, badge, margin and selection; the border stays as made.
    void update(NSAttributedString attributedText, bool isShowBadge = false, bool isSelected = false,
                UIEdgeInsets labelMargin = kFullLabelDefaultMargin);

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The selectable chip: medium 12-point text, white on gray600 when selected,
// gray500 on gray60 when not, and never a border.
class KOZFullLabelSelectCollectionViewCellModel : public KOZFullLabelCollectionViewCellModel {
public:
    using KOZFullLabelCollectionViewCellModel::KOZFullLabelCollectionViewCellModel;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The chip cell. Each configure sets the text, the badge, the four margins
// and the border again. Main thread only.
class KOZFullLabelCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZFullLabelCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 60, 30}) {}

    std::shared_ptr<KOZFullLabelCollectionViewCellModel> model;
    std::weak_ptr<UILabel> cellLabel;
    std::weak_ptr<NSLayoutConstraint> leftConstraint;
    std::weak_ptr<NSLayoutConstraint> topConstraint;
    std::weak_ptr<NSLayoutConstraint> bottomConstraint;
    std::weak_ptr<NSLayoutConstraint> rightConstraint;
    std::weak_ptr<UIView> badgeView;

    void configure(const std::shared_ptr<KOZFullLabelCollectionViewCellModel>& model);
    void buildInterface();
};
