#pragma once

#include "traveler/ui/paging_menu/items/PagingItems.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

// What changed in front of the anchor (the last item of the new list that
// the old list also holds) between two windows of menu items, so that the
// menu can keep its shared items in place: removed() gives the old
// positions of the items that disappeared in front of it, added() the new
// positions of every item that appeared in front of it. Membership is
// decided by hash value (two unequal items with one hash count as one);
// the anchor and positions by equality. Without a common item both are
// empty. Creation is quadratic in the window sizes.
class PagingDiff {
public:
    PagingDiff(PagingItems from, PagingItems to);

    const PagingItems& from() const { return from_; }
    const PagingItems& to() const { return to_; }
    const std::optional<AnyPagingItem>& lastMatchingItem() const { return lastMatchingItem_; }

    std::vector<IndexPath> removed() const;
    std::vector<IndexPath> added() const;

private:
    static std::vector<IndexPath> diff(const PagingItems& list,
                                       const std::unordered_map<std::size_t, AnyPagingItem>& cache);

    PagingItems from_;
    PagingItems to_;
    std::unordered_map<std::size_t, AnyPagingItem> fromCache_;
    std::unordered_map<std::size_t, AnyPagingItem> toCache_;
    std::optional<AnyPagingItem> lastMatchingItem_;
};
