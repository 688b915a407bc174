/*
 * Reads the current and upcoming items out of the state's variant, returning copies that outlive a
 * later state change.
 */
#include "traveler/ui/paging_menu/state/PagingState.h"

std::optional<AnyPagingItem> PagingState::currentPagingItem() const {
    if (auto s = asSelected()) return s->pagingItem;
    if (auto s = asScrolling()) return s->pagingItem;
    return std::nullopt;
}

std::optional<AnyPagingItem> PagingState::upcomingPagingItem() const {
    if (auto s = asScrolling()) return s->upcomingPagingItem;
    return std::nullopt;
}
