/*
 * Lays out the menu row and supplies its attributes to the collection view. An invalidation
 * records how much must be redone, preparation rebuilds that much, and the attribute queries then
 * serve the stored objects. Cell frames and the content size have to be ready before the border
 * and indicator are placed, since those are measured from them. Paging progress enters at two
 * moments: cell widths are blended when cells are built, while the selection strength is worked
 * out at query time. Positions just outside the row, -1 and the item count, serve as indicator
 * targets when paging runs past an end.
 */
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"

#include "platform/ui/UICollectionView.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <cmath>

std::shared_ptr<PagingCollectionViewLayout> createLayout(const PagingLayoutFactory& layout,
                                                         std::shared_ptr<PagingOptions> options) {
    // An empty `std::function` tests false and selects the standard layout; whatever a given
    // factory returns is handed on unchanged.
    if (layout) return layout(options);
    return std::make_shared<PagingCollectionViewLayout>(std::move(options));
}

PagingCollectionViewLayout::PagingCollectionViewLayout(std::shared_ptr<PagingOptions> options)
    : options_(std::move(options)) {}

// The factory is captured by value, so changing the option later has no effect until this runs
// again. An unset option registers an empty factory for the kind. The constructor does not call
// this.
void PagingCollectionViewLayout::registerIndicatorClass() {
    auto factory = options_->indicatorClass;
    registerDecoration(factory ? DecorationFactory([factory] { return factory(); }) : DecorationFactory(),
                       PagingIndicatorKind);
}

void PagingCollectionViewLayout::registerBorderClass() {
    auto factory = options_->borderClass;
    registerDecoration(factory ? DecorationFactory([factory] { return factory(); }) : DecorationFactory(),
                       PagingBorderKind);
}

UIEdgeInsets PagingCollectionViewLayout::safeAreaInsets() const {
    auto view = collectionView();
    // The condition groups as `(include && view) ? ... : ...`, so the insets are zero both when
    // the option is off and when there is no collection view.
    return options_->includeSafeAreaInsets && view ? view->safeAreaInsets() : UIEdgeInsets{};
}

// Only left and right grow by the safe area. Top and bottom stay as the options give them, so the
// cells' y does not depend on the safe area.
UIEdgeInsets PagingCollectionViewLayout::adjustedMenuInsets() const {
    UIEdgeInsets insets = options_->menuInsets;
    const UIEdgeInsets safe = safeAreaInsets();
    insets.left += safe.left;
    insets.right += safe.right;
    return insets;
}

void PagingCollectionViewLayout::invalidateLayout(const UICollectionViewLayoutInvalidationContext& context) {
    // Combined before the platform runs: our collection view prepares again
    // as soon as it hears of an invalidation, and that preparation must see
    // what this one asks for.
    invalidationState = invalidationState + ::invalidationState(context);
    UICollectionViewLayout::invalidateLayout(context);
}

// The cells come first because the border reads `contentSize_` and the indicator reads the cell
// attributes. The two updates at the end run in every case, which is how the indicator follows the
// paging progress without any cell being rebuilt.
void PagingCollectionViewLayout::prepare() {
    UICollectionViewLayout::prepare();
    switch (invalidationState) {
    case InvalidationState::everything:
        layoutAttributes_.clear();
        border_.reset();
        indicator_.reset();
        createLayoutAttributes();
        createDecorationLayoutAttributes();
        break;
    // The decoration objects survive this case, along with the colour, height and z-index
    // configured into them. A change to those options therefore needs `everything`.
    case InvalidationState::sizes:
        layoutAttributes_.clear();
        createLayoutAttributes();
        break;
    case InvalidationState::nothing: break;
    }
    updateBorderLayoutAttributes();
    updateIndicatorLayoutAttributes();
    // Reset last, so that a preparation with no new invalidation only repositions the border and
    // indicator.
    invalidationState = InvalidationState::nothing;
}

// Builds the row in two passes: cells are placed from left to right at their own widths, then
// shifted or stretched if they leave room. The frames are collected in a local map and stored at
// the end. Without a size cache it returns at once, leaving the insets and content size as they
// were.
void PagingCollectionViewLayout::createLayoutAttributes() {
    if (!sizeCache) return;
    auto view = collectionView();
    const CGSize viewSize = view ? view->bounds().size : CGSize{};
    const CGFloat W = viewSize.width;
    const UIEdgeInsets I = adjustedMenuInsets();
    const CGFloat s = options_->menuItemSpacing;
    const auto& itemSize = options_->menuItemSize;
    // The magnitude is taken because the blending needs a fraction of the way, whichever direction
    // the paging goes.
    const CGFloat p = std::abs(state.progress());
    const auto current = state.currentPagingItem();
    const auto upcoming = state.upcomingPagingItem();
    const int n = itemCount();

    std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> attributes;
    // An imaginary zero-width cell ending one spacing before the inset, so the loop needs no
    // special case for the first cell: with inset 10 and spacing 5 it ends at 5, and the first
    // cell starts at 10.
    CGRect previous{I.left - s, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const IndexPath path(i, 0);
        auto a = std::make_shared<PagingCellLayoutAttributes>(path);
        const CGFloat x = previous.maxX() + s;
        const CGFloat y = I.top;
        if (sizeCache->implementsWidthDelegate) {
            const AnyPagingItem& item = visibleItems.items[static_cast<std::size_t>(i)];
            const CGFloat w = sizeCache->itemWidth(item);
            const CGFloat ws = sizeCache->itemWidthSelected(item);
            CGFloat width = w;
            // The current item is tested first, so if both states name the same item it is treated
            // as the current one.
            if (current && *current == item) width = tween(ws, w, p);
            else if (upcoming && *upcoming == item) width = tween(w, ws, p);
            a->frame = {x, y, width, itemSize.height()};
        } else {
            a->frame = {x, y, itemSize.width(), itemSize.height()};
        }
        previous = a->frame;
        attributes[path] = a;
    }

    // `previous` is the last cell here, so this asks whether the row, measured without its left
    // inset, is narrower than the view.
    if (previous.maxX() - I.left < W) {
        if (itemSize.kind() == PagingMenuItemSize::Kind::sizeToFit && !sizeCache->implementsWidthDelegate) {
            if (n > 0) {
                // Shares out what insets and gaps leave: a view of 340 with insets of 10, spacing
                // 10 and three cells gives (340 - 20 - 20) / 3 = 100 each. The check on `n` keeps
                // an empty menu from dividing by zero.
                const CGFloat width = (W - (I.left + I.right) - s * (n - 1)) / n;
                // Placement starts again from the imaginary cell, and `previous` has to follow the
                // new frames because the content size is taken from it below.
                previous = {I.left - s, 0, 0, 0};
                for (auto& [path, a] : attributes) {
                    a->frame = {previous.maxX() + s, I.top, width, itemSize.height()};
                    previous = a->frame;
                }
            }
        } else if (options_->menuHorizontalAlignment == PagingMenuHorizontalAlignment::center) {
            // With W 200, a left inset of 10 and a row ending at 110, the offset is (200 - 110 -
            // 10) / 2 = 40. The row then spans 50 to 150, the middle of the view.
            const CGFloat offset = (W - previous.maxX() - I.left) / 2;
            for (auto& [path, a] : attributes) a->frame = a->frame.offsetBy(offset, 0);
        }
    }

    if (options_->selectedScrollPosition == PagingSelectedScrollPosition::center) {
        if (!attributes.empty()) {
            // Padding that lets the end cells reach the middle: in a view of 300, a first cell 100
            // wide needs 100 on the left and a last cell 60 wide needs 120 on the right. The guard
            // on an empty map protects `begin()` and `rbegin()`.
            const CGFloat left = W / 2 - attributes.begin()->second->bounds().size.width / 2;
            const CGFloat right = W / 2 - attributes.rbegin()->second->bounds().size.width / 2;
            for (auto& [path, a] : attributes) a->frame = a->frame.offsetBy(left, 0);
            contentInsets_ = {0, left + I.left, 0, right + I.right};
            contentSize_ = {previous.maxX() + left + right + I.right, viewSize.height};
        }
    } else {
        contentInsets_ = I;
        contentSize_ = {previous.maxX() + I.right, viewSize.height};
    }
    layoutAttributes_ = std::move(attributes);
}

// A hidden decoration gets no object, and its pointer stays null after the reset in `prepare()`;
// the update steps and queries test for that. The index paths here match those used in
// `layoutAttributesForElements`.
void PagingCollectionViewLayout::createDecorationLayoutAttributes() {
    if (options_->indicatorOptions.isVisible) {
        indicator_ = UICollectionViewLayoutAttributes::forDecorationView<PagingIndicatorLayoutAttributes>(
            PagingIndicatorKind, IndexPath(0, 0));
        indicator_->configure(*options_);
    }
    if (options_->borderOptions.isVisible) {
        border_ = UICollectionViewLayoutAttributes::forDecorationView<PagingBorderLayoutAttributes>(PagingBorderKind,
                                                                                                    IndexPath(1, 0));
        border_->configure(*options_);
    }
}

void PagingCollectionViewLayout::updateBorderLayoutAttributes() {
    if (!border_) return;
    auto view = collectionView();
    border_->update(contentSize_, view ? view->bounds() : CGRect{}, safeAreaInsets());
}

// At progress 0.3 the current cell gets 0.7 and the upcoming one 0.3. The current cell must be
// tested first, because `upcomingIndexPath` can return the current position itself.
CGFloat PagingCollectionViewLayout::progressForItem(const IndexPath& indexPath) const {
    const auto current = state.currentPagingItem();
    if (!current) return 0;
    const CGFloat p = std::abs(state.progress());
    const auto c = visibleItems.indexPath(*current);
    if (c && c->item() == indexPath.item()) return 1 - p;
    if (auto u = upcomingIndexPath(c); u && u->item() == indexPath.item()) return p;
    return 0;
}

// Falls back when the upcoming item is absent or not in the row. From the first cell it gives -1,
// from the last one the item count (4 becomes 5 in a row of five), and from a cell in between the
// current position, which leaves the indicator at rest.
std::optional<IndexPath> PagingCollectionViewLayout::upcomingIndexPath(const std::optional<IndexPath>& current) const {
    if (auto upcoming = state.upcomingPagingItem())
        if (auto path = visibleItems.indexPath(*upcoming)) return path;
    if (!current) return std::nullopt;
    if (current->item() == 0) return IndexPath(current->item() - 1, 0);
    if (current->item() == itemCount() - 1) return IndexPath(current->item() + 1, 0);
    return current;
}

// Gives the frame the indicator aims at, not the one on screen: the current and upcoming cells
// count with their full selected width, although their laid-out widths are still blending. The
// origin comes from centre and bounds, so centre 150 with bounds 0 to 100 gives 100.
CGRect PagingCollectionViewLayout::frameForIndex(int index) const {
    if (!sizeCache) return {};
    auto it = layoutAttributes_.find(IndexPath(index, 0));
    if (it == layoutAttributes_.end()) return {};
    const auto& a = *it->second;
    const CGRect bounds = a.bounds();
    CGRect frame{a.center().x - bounds.midX(), a.center().y - bounds.midY(), bounds.size.width, bounds.size.height};
    if (sizeCache->implementsWidthDelegate) {
        if (auto item = visibleItems.pagingItem(IndexPath(index, 0))) {
            const auto current = state.currentPagingItem();
            const auto upcoming = state.upcomingPagingItem();
            if ((upcoming && *upcoming == *item) || (current && *current == *item))
                frame.size.width = sizeCache->itemWidthSelected(*item);
        }
    }
    return frame;
}

CGRect PagingCollectionViewLayout::indicatorFrameForIndex(int index) const {
    // Before the row, the target is the first cell's frame moved left by its own width: x 10 and
    // width 80 become x -70.
    if (index < 0) {
        const CGRect frame = frameForIndex(0);
        return frame.offsetBy(-frame.size.width, 0);
    }
    if (index > itemCount() - 1) {
        const CGRect frame = frameForIndex(static_cast<int>(visibleItems.itemsCache().size()) - 1);
        return frame.offsetBy(frame.size.width, 0);
    }
    return frameForIndex(index);
}

PagingIndicatorMetric::Inset PagingCollectionViewLayout::indicatorInsetsForIndex(int index) const {
    const auto& indicator = options_->indicatorOptions;
    if (!indicator.isVisible) return PagingIndicatorMetric::Inset::none();
    if (index == 0) return PagingIndicatorMetric::Inset::left(indicator.insets.left);
    if (index >= itemCount() - 1) return PagingIndicatorMetric::Inset::right(indicator.insets.right);
    return PagingIndicatorMetric::Inset::none();
}

UIEdgeInsets PagingCollectionViewLayout::indicatorSpacingForIndex(int index) const {
    (void)index;
    return options_->indicatorOptions.isVisible ? options_->indicatorOptions.spacing : UIEdgeInsets{};
}

PagingIndicatorMetric PagingCollectionViewLayout::metric(int index) const {
    return {indicatorFrameForIndex(index), indicatorInsetsForIndex(index), indicatorSpacingForIndex(index)};
}

// Covers a current item that sorts before the visible ones, for which the indicator comes in from
// beyond the left end. The counterpart below does the same for the right end.
std::optional<PagingIndicatorMetric> PagingCollectionViewLayout::indicatorMetricForFirstItem() const {
    const auto current = state.currentPagingItem();
    if (current && !visibleItems.items.empty() && *current < visibleItems.items.front()) return metric(-1);
    return std::nullopt;
}

std::optional<PagingIndicatorMetric> PagingCollectionViewLayout::indicatorMetricForLastItem() const {
    const auto current = state.currentPagingItem();
    if (current && !visibleItems.items.empty() && *current > visibleItems.items.back()) return metric(itemCount());
    return std::nullopt;
}

// With a target position, the indicator is blended from the current item's metric, or from just
// outside the row when the current item is not visible. If that item sorts beyond neither end,
// there is no starting metric and the indicator stays put.
void PagingCollectionViewLayout::updateIndicatorLayoutAttributes() {
    const auto current = state.currentPagingItem();
    if (!current) return;
    const CGFloat p = std::abs(state.progress());
    const auto c = visibleItems.indexPath(*current);
    if (const auto u = upcomingIndexPath(c)) {
        const PagingIndicatorMetric to = metric(u->item());
        std::optional<PagingIndicatorMetric> from;
        if (c) from = metric(c->item());
        else if (auto first = indicatorMetricForFirstItem()) from = first;
        else if (auto last = indicatorMetricForLastItem()) from = last;
        if (from && indicator_) indicator_->update(*from, to, p);
        return;
    }
    // Reached only when neither the current nor the upcoming item is in the row, since a visible
    // current item always yields a target. The indicator is then parked beyond the end without
    // blending.
    std::optional<PagingIndicatorMetric> only = indicatorMetricForFirstItem();
    if (!only) only = indicatorMetricForLastItem();
    if (only && indicator_) indicator_->update(*only);
}

std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> PagingCollectionViewLayout::layoutAttributesForElements(
    const CGRect& rect) const {
    (void)rect;
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> elements;
    // The rectangle is ignored and the whole row returned. Progress is written into the shared
    // stored objects, so attributes handed out earlier change too.
    for (auto& [path, a] : layoutAttributes_) {
        a->progress = progressForItem(path);
        elements.push_back(a);
    }
    if (auto a = layoutAttributesForDecorationView(PagingIndicatorKind, IndexPath(0, 0))) elements.push_back(a);
    if (auto a = layoutAttributesForDecorationView(PagingBorderKind, IndexPath(1, 0))) elements.push_back(a);
    return elements;
}

std::shared_ptr<UICollectionViewLayoutAttributes> PagingCollectionViewLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    auto it = layoutAttributes_.find(indexPath);
    if (it == layoutAttributes_.end()) return nullptr;
    it->second->progress = progressForItem(indexPath);
    return it->second;
}

std::shared_ptr<UICollectionViewLayoutAttributes> PagingCollectionViewLayout::layoutAttributesForDecorationView(
    std::string_view kind, const IndexPath& indexPath) const {
    // For these two kinds the index path is not looked at, and the result is null while the
    // decoration is hidden.
    if (kind == PagingIndicatorKind) return indicator_;
    if (kind == PagingBorderKind) return border_;
    return UICollectionViewLayout::layoutAttributesForDecorationView(kind, indexPath);
}
