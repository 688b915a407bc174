#pragma once

#include "platform/ui/UICollectionViewLayout.h"
#include "traveler/ui/paging_menu/items/PagingItems.h"
#include "traveler/ui/paging_menu/layout/PagingIndicatorAndBorder.h"
#include "traveler/ui/paging_menu/state/PagingEvent.h"
#include "traveler/ui/paging_menu/state/PagingState.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>

class PagingOptions;
class PagingSizeCache;

// The attributes of one menu cell: how strongly it looks selected (1) or
// not (0), which the cell blends its colours by.
class PagingCellLayoutAttributes : public UICollectionViewLayoutAttributes {
public:
    using UICollectionViewLayoutAttributes::UICollectionViewLayoutAttributes;
    CGFloat progress = 0;
    std::shared_ptr<UICollectionViewLayoutAttributes> copy() const override {
        return std::make_shared<PagingCellLayoutAttributes>(*this);
    }
    friend bool operator==(const PagingCellLayoutAttributes& a, const PagingCellLayoutAttributes& b) {
        return a.progress == b.progress && static_cast<const UICollectionViewLayoutAttributes&>(a) ==
                                               static_cast<const UICollectionViewLayoutAttributes&>(b);
    }
};

// An invalidation that can ask for the cell widths to be computed again.
class PagingInvalidationContext : public UICollectionViewLayoutInvalidationContext {
public:
    bool invalidateSizes = false;
};

// The menu's layout: one row of cells in the order of `visibleItems`,
// sized from the options or (with a width delegate) the size cache, with
// the current item narrowing and the upcoming one widening by the paging
// progress; an under-full row is stretched (size-to-fit) or centred; the
// indicator slides between the current and the upcoming item and the border
// spans the content. The owner writes `state`, `visibleItems` and
// `sizeCache` (assignment only stores them for the next preparation) and
// reads `layoutAttributes` and `contentInsets`. Invalidations add up to the
// strongest until the next preparation, which rebuilds everything (cells
// and decorations), the cell sizes only, or nothing, and always updates the
// indicator and border. Without a size cache no cell is laid out. Queries
// hand out the stored attributes with their progress refreshed from the
// current state. Main thread only.
class PagingCollectionViewLayout : public UICollectionViewLayout {
public:
    static constexpr std::string_view PagingIndicatorKind = "PagingIndicatorKind";
    static constexpr std::string_view PagingBorderKind = "PagingBorderKind";

    explicit PagingCollectionViewLayout(std::shared_ptr<PagingOptions> options);

    const std::shared_ptr<PagingOptions>& options() const { return options_; }
    PagingState state;
    PagingItems visibleItems;
    std::shared_ptr<PagingSizeCache> sizeCache;
    InvalidationState invalidationState = InvalidationState::everything;
    const std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>>& layoutAttributes() const {
        return layoutAttributes_;
    }
    const UIEdgeInsets& contentInsets() const { return contentInsets_; }
    const std::shared_ptr<PagingIndicatorLayoutAttributes>& indicatorLayoutAttributes() const { return indicator_; }
    const std::shared_ptr<PagingBorderLayoutAttributes>& borderLayoutAttributes() const { return border_; }

    virtual void registerIndicatorClass();
    virtual void registerBorderClass();

    void prepare() override;
    using UICollectionViewLayout::invalidateLayout;
    void invalidateLayout(const UICollectionViewLayoutInvalidationContext& context) override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElements(
        const CGRect& rect) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        std::string_view kind, const IndexPath& indexPath) const override;

protected:
    virtual void createLayoutAttributes();
    virtual void createDecorationLayoutAttributes();
    virtual void updateBorderLayoutAttributes();
    virtual void updateIndicatorLayoutAttributes();
    UIEdgeInsets safeAreaInsets() const;
    UIEdgeInsets adjustedMenuInsets() const;

private:
    int itemCount() const { return static_cast<int>(visibleItems.items.size()); }
    CGFloat progressForItem(const IndexPath& indexPath) const;
    std::optional<IndexPath> upcomingIndexPath(const std::optional<IndexPath>& current) const;
    CGRect frameForIndex(int index) const;
    CGRect indicatorFrameForIndex(int index) const;
    PagingIndicatorMetric::Inset indicatorInsetsForIndex(int index) const;
    UIEdgeInsets indicatorSpacingForIndex(int index) const;
    PagingIndicatorMetric metric(int index) const;
    std::optional<PagingIndicatorMetric> indicatorMetricForFirstItem() const;
    std::optional<PagingIndicatorMetric> indicatorMetricForLastItem() const;

    std::shared_ptr<PagingOptions> options_;
    std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> layoutAttributes_;
    std::shared_ptr<PagingIndicatorLayoutAttributes> indicator_;
    std::shared_ptr<PagingBorderLayoutAttributes> border_;
    UIEdgeInsets contentInsets_;
    CGSize contentSize_;
};

// Makes the menu layout of a paging view controller from its options; a
// subclass of the layout is chosen by giving another factory.
using PagingLayoutFactory =
    std::function<std::shared_ptr<PagingCollectionViewLayout>(std::shared_ptr<PagingOptions> options)>;
std::shared_ptr<PagingCollectionViewLayout> createLayout(const PagingLayoutFactory& layout,
                                                         std::shared_ptr<PagingOptions> options);
