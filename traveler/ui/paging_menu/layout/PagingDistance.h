#pragma once

#include "platform/ui/IndexPath.h"
#include "traveler/ui/paging_menu/items/PagingItems.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <map>
#include <memory>

class UIScrollView;
class PagingSizeCache;
class PagingCellLayoutAttributes;

// How far the menu scrolls (positive: its content moves left) to bring the
// upcoming item where the options want the selected one: left edge, right
// edge or centre, allowing for the current and upcoming items changing
// between their normal and selected widths, and clamped at an end beyond
// which the data source has nothing. An upcoming item the menu does not
// show gives 0. Reads the view and the size cache; changes nothing.
class PagingDistance {
public:
    PagingDistance(std::shared_ptr<UIScrollView> view, AnyPagingItem currentPagingItem,
                   AnyPagingItem upcomingPagingItem, PagingItems visibleItems,
                   std::shared_ptr<PagingSizeCache> sizeCache, PagingSelectedScrollPosition selectedScrollPosition,
                   std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> layoutAttributes);

    CGFloat calculate() const;

private:
    CGFloat distanceLeft() const;
    CGFloat distanceRight() const;
    CGFloat distanceCentered() const;
    std::shared_ptr<PagingCellLayoutAttributes> attributes(const AnyPagingItem& item) const;
    bool withDelegateWidths() const;

    std::shared_ptr<UIScrollView> view_;
    AnyPagingItem currentPagingItem_;
    AnyPagingItem upcomingPagingItem_;
    PagingItems visibleItems_;
    std::shared_ptr<PagingSizeCache> sizeCache_;
    PagingSelectedScrollPosition selectedScrollPosition_;
    std::map<IndexPath, std::shared_ptr<PagingCellLayoutAttributes>> layoutAttributes_;
};
