/*
 * Computes the horizontal scroll distance that puts the upcoming item in its selected place.
 * `calculate()` picks the distance for the wanted position and then limits it at either end of the
 * data. With delegate widths, the cells will resize during the move, so the helpers predict where
 * the upcoming item ends up rather than using its present frame. The attribute map is the object's
 * own, but the cell attributes in it are shared with whoever supplied them.
 */
#include "traveler/ui/paging_menu/layout/PagingDistance.h"

#include "platform/ui/UIScrollView.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"
#include "traveler/ui/paging_menu/layout/ScrollViewEdge.h"

PagingDistance::PagingDistance(std::shared_ptr<UIScrollView> view, AnyPagingItem currentPagingItem,
                               AnyPagingItem upcomingPagingItem, PagingItems visibleItems,
                               std::shared_ptr<PagingSizeCache> sizeCache,
                               PagingSelectedScrollPosition selectedScrollPosition,
                               std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> layoutAttributes)
    : view_(std::move(view)), currentPagingItem_(std::move(currentPagingItem)),
      upcomingPagingItem_(std::move(upcomingPagingItem)), visibleItems_(std::move(visibleItems)),
      sizeCache_(std::move(sizeCache)), selectedScrollPosition_(selectedScrollPosition),
      layoutAttributes_(std::move(layoutAttributes)) {}

// Null when the item is not in the list or has no laid-out cell; the callers treat the two alike.
std::shared_ptr<PagingCellLayoutAttributes> PagingDistance::attributes(const AnyPagingItem& item) const {
    auto path = visibleItems_.indexPath(item);
    if (!path) return nullptr;
    auto it = layoutAttributes_.find(*path);
    return it == layoutAttributes_.end() ? nullptr : it->second;
}

// Also guards the cache pointer, so code behind this test may use `sizeCache_` freely.
bool PagingDistance::withDelegateWidths() const { return sizeCache_ && sizeCache_->implementsWidthDelegate; }

// The helpers use `view_` without testing it, so the check here has to come before they are
// called.
CGFloat PagingDistance::calculate() const {
    const auto U = attributes(upcomingPagingItem_);
    if (!U || !view_) return 0;
    CGFloat d = 0;
    switch (selectedScrollPosition_) {
    case PagingSelectedScrollPosition::left: d = distanceLeft(); break;
    case PagingSelectedScrollPosition::right: d = distanceRight(); break;
    case PagingSelectedScrollPosition::center:
    case PagingSelectedScrollPosition::preferCentered: d = distanceCentered(); break;
    }
    const CGFloat O = view_->contentOffset().x;
    const CGFloat Il = view_->contentInset().left;
    // The sign is turned so that a leftward move is tested as a positive length. The result lands
    // on the resting offset: at offset 30 with inset 10 it is -40, which ends at -10.
    if (ext::near(*view_, Edge::left, -d) && d < 0 && !visibleItems_.hasItemsBefore()) return -(O + Il);
    if (ext::near(*view_, Edge::right, d) && d > 0 && !visibleItems_.hasItemsAfter()) {
        const CGFloat d0 = d;
        const CGFloat Bw = view_->bounds().width();
        // The content left beyond the view's right edge: a content width of 1000, offset 600 and
        // view width 300 leave 100.
        d = view_->contentSize().width - (O + Bw);
        if (withDelegateWidths()) {
            const CGFloat Wsel = sizeCache_->itemWidthSelected(upcomingPagingItem_);
            // The content width itself changes during the move, growing as the upcoming cell
            // widens and shrinking as the current one narrows. Growth from 80 to 120 adds 40, and
            // a current cell going from 120 to 80 takes 40 off again.
            d = d + (Wsel - U->bounds().size.width);
            if (auto C = attributes(currentPagingItem_))
                d = d - (C->bounds().size.width - sizeCache_->itemWidth(currentPagingItem_));
            const CGFloat midX = view_->bounds().midX();
            // Moving by the limited distance would carry the view's middle past the upcoming
            // item's centre, so the centring distance is kept. With middle 750, centre 800 and `d`
            // 100, 750 > 700 holds.
            if (selectedScrollPosition_ == PagingSelectedScrollPosition::preferCentered && midX > U->center().x - d)
                d = d0;
        }
        return d;
    }
    return d;
}

CGFloat PagingDistance::distanceLeft() const {
    const auto U = attributes(upcomingPagingItem_);
    if (!U) return 0;
    const CGFloat O = view_->contentOffset().x;
    CGFloat d = (U->center().x - U->bounds().size.width / 2) - O;
    // A current cell to the left pulls the upcoming one along as it narrows. A left edge at 200
    // with offset 150 gives 50, and narrowing by 40 reduces that to 10. A current cell to the
    // right does not move that edge.
    if (withDelegateWidths())
        if (auto C = attributes(currentPagingItem_); C && upcomingPagingItem_ > currentPagingItem_)
            d = d - (C->bounds().size.width - sizeCache_->itemWidth(currentPagingItem_));
    return d;
}

CGFloat PagingDistance::distanceRight() const {
    const auto U = attributes(upcomingPagingItem_);
    if (!U) return 0;
    const CGFloat Wsel = sizeCache_ ? sizeCache_->itemWidthSelected(upcomingPagingItem_) : 0;
    const CGFloat O = view_->contentOffset().x;
    const CGFloat Uw = U->bounds().size.width;
    CGFloat d = (U->center().x + Uw / 2) - (O + view_->bounds().width());
    // The right edge moves out by the upcoming cell's growth, and moves back by the current cell's
    // narrowing if that cell is not to the right. An edge at 390 in a view ending at 300 gives 90;
    // growth of 40 and narrowing of 40 leave it at 90.
    if (withDelegateWidths()) {
        const auto C = attributes(currentPagingItem_);
        if (C && !(upcomingPagingItem_ < currentPagingItem_))
            d = (d - (C->bounds().size.width - sizeCache_->itemWidth(currentPagingItem_))) + (Wsel - Uw);
        else
            d = d + (Wsel - Uw);
    }
    return d;
}

CGFloat PagingDistance::distanceCentered() const {
    const auto U = attributes(upcomingPagingItem_);
    if (!U) return 0;
    const CGFloat Wsel = sizeCache_ ? sizeCache_->itemWidthSelected(upcomingPagingItem_) : 0;
    const CGFloat midX = view_->bounds().midX();
    const CGFloat Ucx = U->center().x, Uw = U->bounds().size.width;
    CGFloat d = Ucx - midX;
    if (const auto C = attributes(currentPagingItem_)) {
        const CGFloat Ccx = C->center().x, Cw = C->bounds().size.width;
        const CGFloat toCenter = midX - Ccx;
        CGFloat between = Ucx - Ccx;
        d = between - toCenter;
        if (withDelegateWidths()) {
            const CGFloat Wcur = sizeCache_->itemWidth(currentPagingItem_);
            // Going back, the upcoming cell keeps its left edge and widens to the right. With
            // centre 100, width 80 and selected width 120, its centre becomes 120; from a current
            // centre of 250, `between` is -(80 + 110 - 60) = -130.
            if (upcomingPagingItem_ < currentPagingItem_)
                between = -(Uw + (Ccx - (Ucx + Uw / 2)) - Wsel / 2);
            else
                between = Wcur + (Ucx - (Ccx + Cw / 2)) + (Wsel - Uw) / 2 - Cw / 2;
            d = between - toCenter;
        }
    } else if (withDelegateWidths()) {
        // With no current cell laid out, only the upcoming cell's growth matters, and it moves the
        // centre by half of that.
        d = d + (Wsel - Uw) / 2;
    }
    return d;
}
