/*
 * Translates paging directions and layout invalidation contexts into the values their consumers
 * work with, and reads the animation flag out of an event.
 */
#include "traveler/ui/paging_menu/state/PagingEvent.h"

#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"
#include "traveler/ui/paging_menu/layout/PagingCollectionViewLayout.h"

TrioPageViewControllerNavigationDirection pageViewControllerNavigationDirection(PagingDirection direction) {
    return direction == PagingDirection::reverse ? TrioPageViewControllerNavigationDirection::reverse
                                                 : TrioPageViewControllerNavigationDirection::forward;
}

// The general flags are tested first, so a paging context that also sets invalidateSizes still
// gives `everything`; a context of another type fails the cast and gives `nothing`.
InvalidationState invalidationState(const UICollectionViewLayoutInvalidationContext& context) {
    if (context.invalidateEverything() || context.invalidateDataSourceCounts()) return InvalidationState::everything;
    if (auto paging = dynamic_cast<const PagingInvalidationContext*>(&context); paging && paging->invalidateSizes)
        return InvalidationState::sizes;
    return InvalidationState::nothing;
}

// The enumerators are not declared in order of strength: a numeric maximum would pick `sizes` over
// `everything`, so the strongest is tested first.
InvalidationState operator+(InvalidationState a, InvalidationState b) {
    if (a == InvalidationState::everything || b == InvalidationState::everything) return InvalidationState::everything;
    if (a == InvalidationState::sizes || b == InvalidationState::sizes) return InvalidationState::sizes;
    return InvalidationState::nothing;
}

std::optional<bool> PagingEvent::animated() const {
    if (auto select = get<Select>()) return select->animated;
    return std::nullopt;
}
