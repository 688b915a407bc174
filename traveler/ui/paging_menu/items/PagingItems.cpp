/*
 * Keeps the ordered item list beside a hash set of the same items, so lookups by position use the
 * list and membership checks use the set.
 */
#include "traveler/ui/paging_menu/items/PagingItems.h"

// The set is filled from `this->items` because the parameter has been moved from by then; this
// relies on `items` being declared before `itemsCache_`.
PagingItems::PagingItems(std::vector<AnyPagingItem> items, bool hasItemsBefore, bool hasItemsAfter)
    : items(std::move(items)), hasItemsBefore_(hasItemsBefore), hasItemsAfter_(hasItemsAfter),
      itemsCache_(this->items.begin(), this->items.end()) {}

std::optional<IndexPath> PagingItems::indexPath(const AnyPagingItem& item) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return IndexPath(static_cast<int>(i), 0);
    return std::nullopt;
}

std::optional<AnyPagingItem> PagingItems::pagingItem(const IndexPath& indexPath) const {
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(indexPath.item())];
}

PagingDirection PagingItems::direction(const AnyPagingItem& from, const AnyPagingItem& to) const {
    // Membership is checked for `from` alone; `to` may lie outside the list and is still ordered
    // against it.
    if (!itemsCache_.contains(from)) return PagingDirection::none;
    if (to > from) return PagingDirection::forward;
    if (to < from) return PagingDirection::reverse;
    return PagingDirection::none;
}
