#pragma once

#include "traveler/ui/paging_menu/state/PagingEvent.h"
#include "traveler/ui/paging_menu/state/PagingState.h"

#include <functional>
#include <optional>

// Decides the paging state from the events its owner fires: which item is
// selected, and during a swipe or a selection which item is coming, how far
// the swipe has gone and how far the menu travels. It touches no view; it
// asks its owner for neighbours and for the menu geometry of a transition
// through callbacks (a missing one counts as no answer, and the events that
// need a transition then change nothing) and tells it of item selections
// and state changes after storing the new state. Events that do not apply
// to the current state change nothing and call nothing. Everything runs
// synchronously inside fire(); a callback that fires again re-enters and
// meets the state stored at that moment. Main thread only.
class PagingStateMachine {
public:
    using OnPagingItemSelect = std::function<void(const AnyPagingItem&, PagingDirection, bool animated)>;
    using OnStateChange = std::function<void(const PagingState& old, const PagingState& state, const PagingEvent*)>;
    using Neighbour = std::function<std::optional<AnyPagingItem>(const AnyPagingItem&)>;
    using TransitionFromItem =
        std::function<PagingTransition(const AnyPagingItem& current, const std::optional<AnyPagingItem>& upcoming)>;

    explicit PagingStateMachine(PagingState initialState = {}) : state(std::move(initialState)) {}

    OnPagingItemSelect onPagingItemSelect;
    OnStateChange onStateChange;
    Neighbour pagingItemBeforeItem;
    Neighbour pagingItemAfterItem;
    TransitionFromItem transitionFromItem;
    PagingState state;

    void fire(const PagingEvent& event);

private:
    void report(const PagingState& old, const PagingEvent& event);
    void handleScrollEvent(const PagingEvent& event, CGFloat progress);
    void handleSelectEvent(const PagingEvent& event, const AnyPagingItem& item, PagingDirection direction,
                           bool animated);
    void handleReloadEvent(const PagingEvent& event, CGPoint contentOffset);
};
