#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewLayout.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

enum class UICollectionViewScrollDirection { vertical, horizontal };

// The flow layout's questions to the collection view's delegate; an
// unanswered one (none) falls back to the layout's own property.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    virtual std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                const IndexPath& indexPath) {
        (void)collectionView, (void)layout, (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) {
        (void)collectionView, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section) {
        (void)collectionView, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView& collectionView,
                                                                       UICollectionViewLayout& layout, int section) {
        (void)collectionView, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section) {
        (void)collectionView, (void)layout, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForFooterInSection(UICollectionView& collectionView,
                                                                  UICollectionViewLayout& layout, int section) {
        (void)collectionView, (void)layout, (void)section;
        return std::nullopt;
    }
};

// Lines of items. Vertical: items run left to right and wrap to a new line
// when the next one would cross the section's right inset; lines stack
// downwards minimumLineSpacing apart; the content is as wide as the
// collection view. Horizontal: items run top to bottom and wrap to a new
// column at the bottom inset, so a collection view no taller than one item
// holds a single horizontal line; columns stack rightwards. Items in a line
// keep exactly the minimum inter-item spacing (packed to the leading edge;
// the phone spreads full lines across the width, which no screen here
// relies on). Section headers and footers take their reference size
// (height when vertical, width when horizontal) across the section.
// Sizes, insets and spacings come from the delegate when it answers
// (UICollectionViewDelegateFlowLayout), else from the properties. Main
// thread only.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::vertical;
    CGSize itemSize{50, 50};
    CGSize estimatedItemSize;
    CGFloat minimumLineSpacing = 10;
    CGFloat minimumInteritemSpacing = 10;
    UIEdgeInsets sectionInset;
    CGSize headerReferenceSize;
    CGSize footerReferenceSize;

    void prepare() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElements(
        const CGRect& rect) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        std::string_view kind, const IndexPath& indexPath) const override;

private:
    std::vector<std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>>> items_;
    std::map<int, std::shared_ptr<UICollectionViewLayoutAttributes>> headers_, footers_;
    CGSize contentSize_;
};
