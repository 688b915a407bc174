/*
 * Compares two windows of items: the constructor builds the hash lookups and picks the anchor,
 * then removed() and added() each filter the result of diff() down to positions in front of it.
 */
#include "traveler/ui/paging_menu/items/PagingDiff.h"

PagingDiff::PagingDiff(PagingItems from, PagingItems to) : from_(std::move(from)), to_(std::move(to)) {
    for (auto& item : from_.items) fromCache_.insert_or_assign(item.hashValue(), item);
    for (auto& item : to_.items) toCache_.insert_or_assign(item.hashValue(), item);
    // Later matches overwrite earlier ones, so the last shared item wins. From 1, 2, 3 to 2, 3, 4
    // the anchor is 3: item 1 is reported as removed, but 4, behind the anchor, is not reported as
    // added.
    for (auto& n : to_.items)
        for (auto& old : from_.items)
            if (old == n) {
                lastMatchingItem_ = n;
                break;
            }
}

std::vector<IndexPath> PagingDiff::diff(const PagingItems& list,
                                        const std::unordered_map<std::size_t, AnyPagingItem>& cache) {
    std::vector<IndexPath> paths;
    for (auto& item : list.items)
        if (!cache.contains(item.hashValue()))
            if (auto path = list.indexPath(item)) paths.push_back(*path);
    return paths;
}

std::vector<IndexPath> PagingDiff::removed() const {
    if (!lastMatchingItem_) return {};
    // Looked up in the old list, because the paths compared with it are old positions too.
    const auto anchor = from_.indexPath(*lastMatchingItem_);
    std::vector<IndexPath> result;
    for (auto& path : diff(from_, toCache_))
        if (anchor && path.item() < anchor->item()) result.push_back(path);
    return result;
}

std::vector<IndexPath> PagingDiff::added() const {
    if (!lastMatchingItem_) return {};
    // Every item that appeared in front of the anchor in the new list: the
    // menu moves by the widths of all of them, or it jumps.
    const auto anchor = to_.indexPath(*lastMatchingItem_);
    std::vector<IndexPath> result;
    for (auto& path : diff(to_, fromCache_))
        if (anchor && path.item() < anchor->item()) result.push_back(path);
    return result;
}
