#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

class NSLayoutConstraint;
class UILabel;

// A chip: a short styled text with margins, a badge that shows or not and
// a 0.5-point border unless hidden. Shared by its section and its cell: a
// screen changes it in place with update() and reloads. The two variants
// below share the cell and restyle its label after the plain steps.
class KOZFullLabelCollectionViewCellModel : public CollectionViewCellModel {
public:
    static constexpr UIEdgeInsets defaultLabelMargin{0, 2, 0, 2};

    explicit KOZFullLabelCollectionViewCellModel(NSAttributedString attributedText, bool isShowBadge = false,
                                                 bool isHiddenBorder = true, bool isSelected = false,
                                                 const UIEdgeInsets& labelMargin = defaultLabelMargin);

    UIEdgeInsets labelMargin;
    NSAttributedString attributedText;
    bool isShowBadge;
    const bool isHiddenBorder;

    // Text, badge, margin and selection anew; the border stays as made.
    void update(NSAttributedString attributedText, bool isShowBadge = false, bool isSelected = false,
                const UIEdgeInsets& labelMargin = defaultLabelMargin);

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// Gray 12-point text without a border, 18 points above and 14 below.
class KOZFullLabelCollectionViewCell2Model : public KOZFullLabelCollectionViewCellModel {
public:
    using KOZFullLabelCollectionViewCellModel::KOZFullLabelCollectionViewCellModel;
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// A selectable chip without a border: white on gray600 when selected, gray500
// on gray60 when not.
class KOZFullLabelSelectCollectionViewCellModel : public KOZFullLabelCollectionViewCellModel {
public:
    using KOZFullLabelCollectionViewCellModel::KOZFullLabelCollectionViewCellModel;
    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The chip's cell: the label inside four margin constraints, a badge at its
// top right. Reuse resets nothing; every configure sets text, badge,
// margins and border again. A plain chip takes back the plain font look a
// variant may have left (no screen mixes them, but a reused cell must not
// show another kind's look).
class KOZFullLabelCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::shared_ptr<KOZFullLabelCollectionViewCellModel> model;
    std::weak_ptr<UILabel> cellLabel;
    std::weak_ptr<NSLayoutConstraint> leftConstraint;
    std::weak_ptr<NSLayoutConstraint> topConstraint;
    std::weak_ptr<NSLayoutConstraint> bottomConstraint;
    std::weak_ptr<NSLayoutConstraint> rightConstraint;
    std::weak_ptr<UIView> badgeView;
    std::weak_ptr<NSLayoutConstraint> heightConstraint;

    void configureWithModel(std::shared_ptr<KOZFullLabelCollectionViewCellModel> model);

    void buildInterface();

private:
    friend class KOZFullLabelCollectionViewCellModel;
    // The label's look as the interface file gives it.
    void applyPlainLook();
};
