/*
 * Turns a fired event into at most one new state. fire() picks the branch by the event's type;
 * scroll, select and reload go to their own handlers, and the rest are settled in place.
 * Neighbours and menu distances are asked for while the old state is still stored. Where a change
 * is reported, the new state is stored first.
 */
#include "traveler/ui/paging_menu/state/PagingStateMachine.h"

void PagingStateMachine::report(const PagingState& old, const PagingEvent& event) {
    if (onStateChange) {
        // Copied, because a callback that fires again replaces `state` while it may still be
        // reading its arguments.
        const PagingState now = state;
        onStateChange(old, now, &event);
    }
}

void PagingStateMachine::fire(const PagingEvent& event) {
    // The branches below assign `state` while reading items through pointers into this copy.
    const PagingState old = state;
    const auto& value = event.value();
    if (auto e = std::get_if<PagingEvent::Scroll>(&value)) {
        handleScrollEvent(event, e->progress);
    } else if (auto e = std::get_if<PagingEvent::Initial>(&value)) {
        state = PagingState::selected(e->pagingItem);
        report(old, event);
    } else if (auto e = std::get_if<PagingEvent::Select>(&value)) {
        handleSelectEvent(event, e->pagingItem, e->direction, e->animated);
    } else if (auto e = std::get_if<PagingEvent::Reload>(&value)) {
        handleReloadEvent(event, e->contentOffset);
    } else if (auto e = std::get_if<PagingEvent::Reset>(&value)) {
        state = PagingState::selected(e->pagingItem);
        report(old, event);
    } else if (std::holds_alternative<PagingEvent::FinishScrolling>(value)) {
        if (auto s = old.asScrolling()) {
            // Past either end there is no upcoming item, and the selection settles on the item the
            // scroll started from.
            state = PagingState::selected(s->upcomingPagingItem ? *s->upcomingPagingItem : s->pagingItem);
            report(old, event);
        }
    } else if (std::holds_alternative<PagingEvent::TransitionSize>(value) ||
               std::holds_alternative<PagingEvent::CancelScrolling>(value)) {
        if (auto s = old.asScrolling()) {
            state = PagingState::selected(s->pagingItem);
            report(old, event);
        }
    } else if (std::holds_alternative<PagingEvent::RemoveAll>(value)) {
        state = PagingState::empty();
        report(old, event);
    }
}

void PagingStateMachine::handleScrollEvent(const PagingEvent& event, CGFloat progress) {
    const PagingState old = state;
    if (auto s = old.asSelected()) {
        std::optional<AnyPagingItem> upcoming;
        if (progress > 0) {
            if (pagingItemAfterItem) upcoming = pagingItemAfterItem(s->pagingItem);
        } else if (progress < 0) {
            if (pagingItemBeforeItem) upcoming = pagingItemBeforeItem(s->pagingItem);
        } else {
            return;
        }
        if (!transitionFromItem) return;
        // `upcoming` may be empty here, at an end of the list or without a neighbour callback; the
        // scroll still starts.
        const PagingTransition t = transitionFromItem(s->pagingItem, upcoming);
        state = PagingState::scrolling(s->pagingItem, upcoming, progress, t.contentOffset, t.distance);
        report(old, event);
    } else if (auto s = old.asScrolling()) {
        const CGFloat p = s->progress;
        // Going from 0.4 to -0.1 drops the upcoming item; the next event, say -0.2, then looks up
        // the neighbour on the other side. A transition begun by a selection starts at 0, so its
        // first non-zero progress may have either sign and keeps the chosen item.
        if ((p < 0 && progress > 0) || (p > 0 && progress < 0) || progress == 0) {
            // A swipe that turns back or settles ends without a report.
            state = PagingState::selected(s->pagingItem);
            return;
        }
        state = PagingState::scrolling(s->pagingItem, s->upcomingPagingItem, progress, s->initialContentOffset,
                                       s->distance);
        report(old, event);
    }
}

void PagingStateMachine::handleSelectEvent(const PagingEvent& event, const AnyPagingItem& item,
                                           PagingDirection direction, bool animated) {
    const PagingState old = state;
    if (old.isEmpty()) {
        state = PagingState::selected(item);
        report(old, event);
    } else if (auto s = old.asSelected()) {
        if (s->pagingItem == item || !transitionFromItem) return;
        const PagingTransition t = transitionFromItem(s->pagingItem, item);
        state = PagingState::scrolling(s->pagingItem, item, 0, t.contentOffset, t.distance);
        // The transition is already stored, so a scroll event fired from inside this callback
        // continues it, and report() then passes on whatever state that left.
        if (onPagingItemSelect) onPagingItemSelect(item, direction, animated);
        report(old, event);
    }
}

void PagingStateMachine::handleReloadEvent(const PagingEvent& event, CGPoint contentOffset) {
    const PagingState old = state;
    auto s = old.asScrolling();
    if (!s || !transitionFromItem) return;
    const PagingTransition t = transitionFromItem(s->pagingItem, s->upcomingPagingItem);
    // Shifts the start so that start plus the kept distance equals the reported offset plus the
    // new distance. With offset 200, old distance 100 and new distance 60, the start is 160, and
    // both sums are 260.
    const CGPoint initial{contentOffset.x - (s->distance - t.distance), contentOffset.y};
    state = PagingState::scrolling(s->pagingItem, s->upcomingPagingItem, s->progress, initial, s->distance);
    report(old, event);
}
