/*
 * Builds numbered menu items and the short texts that tests compare states by.
 */
#pragma once

#include "traveler/ui/paging_menu/items/PagingIndexItem.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"
#include "traveler/ui/paging_menu/state/PagingState.h"

#include <string>
#include <vector>

// Item i of the test menus: a PagingIndexItem titled "Ti".
inline AnyPagingItem item(int i) { return PagingIndexItem(i, "T" + std::to_string(i)); }

// Both ends are included: itemRange(0, 2) gives T0, T1 and T2. A `from` above `to` gives an empty
// vector.
inline std::vector<AnyPagingItem> itemRange(int from, int to) {
    std::vector<AnyPagingItem> items;
    for (int i = from; i <= to; ++i) items.push_back(item(i));
    return items;
}

// An engaged `i` must hold a PagingIndexItem, since the result of `as` is used unchecked.
inline std::string name(const std::optional<AnyPagingItem>& i) {
    if (!i) return "-";
    return std::to_string(i->as<PagingIndexItem>()->index());
}

// "empty", "selected(3)" or "scrolling(3>4 p=0.5 o=10 d=80)".
inline std::string describe(const PagingState& state) {
    if (auto s = state.asSelected()) return "selected(" + name(s->pagingItem) + ")";
    if (auto s = state.asScrolling()) {
        char buffer[96];
        // %g drops trailing zeros, so 80.0 prints as 80.
        std::snprintf(buffer, sizeof buffer, " p=%g o=%g d=%g)", s->progress, s->initialContentOffset.x, s->distance);
        return "scrolling(" + name(s->pagingItem) + ">" + name(s->upcomingPagingItem) + buffer;
    }
    return "empty";
}
