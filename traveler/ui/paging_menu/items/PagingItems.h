#pragma once

#include "platform/ui/IndexPath.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"
#include "traveler/ui/paging_menu/state/PagingEvent.h"

#include <optional>
#include <unordered_set>
#include <vector>

// The items the menu shows, in menu order, with whether the data source has
// more beyond either end. Index paths are section 0, item = position.
// `itemsCache` is built once at creation and serves membership tests.
class PagingItems {
public:
    explicit PagingItems(std::vector<AnyPagingItem> items = {}, bool hasItemsBefore = false,
                         bool hasItemsAfter = false);

    std::vector<AnyPagingItem> items;
    bool hasItemsBefore() const { return hasItemsBefore_; }
    bool hasItemsAfter() const { return hasItemsAfter_; }
    const std::unordered_set<AnyPagingItem>& itemsCache() const { return itemsCache_; }

    // The position of the first equal item, or none.
    std::optional<IndexPath> indexPath(const AnyPagingItem& item) const;
    // The item at the index path; callers pass only index paths of the
    // menu's own cells, and one outside the list gives none.
    std::optional<AnyPagingItem> pagingItem(const IndexPath& indexPath) const;
    // `none` when `from` is not in the list or the two are unordered.
    PagingDirection direction(const AnyPagingItem& from, const AnyPagingItem& to) const;

private:
    bool hasItemsBefore_;
    bool hasItemsAfter_;
    std::unordered_set<AnyPagingItem> itemsCache_;
};
