#include "traveler/ui/paging_menu/state/PagingStateMachine.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string eventName(const PagingEvent* event) {
    if (!event) return "none";
    const auto& v = event->value();
    static const char* names[] = {"scroll", "initial", "select", "reload", "reset",
                                  "finishScrolling", "transitionSize", "cancelScrolling", "removeAll"};
    return names[v.index()];
}

// A machine over items 0…9 whose callbacks write what they see into a trace.
struct Harness {
    PagingStateMachine machine;
    std::string trace;
    CGFloat distance = 80;

    explicit Harness(PagingState initial, bool withTransition = true) : machine(std::move(initial)) {
        machine.onPagingItemSelect = [this](const AnyPagingItem& i, PagingDirection, bool animated) {
            note("select:" + name(i) + (animated ? ":animated" : "") + " sees " + describe(machine.state));
        };
        machine.onStateChange = [this](const PagingState& old, const PagingState& now, const PagingEvent* e) {
            note("change:" + eventName(e) + " " + describe(old) + " -> " + describe(now));
        };
        machine.pagingItemBeforeItem = [this](const AnyPagingItem& i) -> std::optional<AnyPagingItem> {
            const int n = i.as<PagingIndexItem>()->index();
            note("before:" + name(i));
            if (n == 0) return std::nullopt;
            return item(n - 1);
        };
        machine.pagingItemAfterItem = [this](const AnyPagingItem& i) -> std::optional<AnyPagingItem> {
            const int n = i.as<PagingIndexItem>()->index();
            note("after:" + name(i));
            if (n == 9) return std::nullopt;
            return item(n + 1);
        };
        if (withTransition)
            machine.transitionFromItem = [this](const AnyPagingItem& c, const std::optional<AnyPagingItem>& u) {
                note("transition:" + name(c) + ">" + name(u));
                return PagingTransition{{10, 0}, distance};
            };
    }
    void note(const std::string& s) {
        if (!trace.empty()) trace += " | ";
        trace += s;
    }
};

struct Case {
    const char* name;
    PagingState initial;
    PagingEvent event;
    bool withTransition;
    const char* state;
    const char* trace;
};

PagingState scrolling(int from, std::optional<int> to, CGFloat p) {
    return PagingState::scrolling(item(from), to ? std::optional(item(*to)) : std::nullopt, p, {10, 0}, 80);
}

class PagingStateMachineTable : public CaseTest<Case> {};

CASE_TEST(PagingStateMachineTable, EventInStateGivesStateAndCallbacksInOrder) {
    const Case& c = GetParam();
    Harness h(c.initial, c.withTransition);
    h.machine.fire(c.event);
    EXPECT_EQ(describe(h.machine.state), c.state);
    EXPECT_EQ(h.trace, c.trace);
}

const Case kCases[] = {
    {"ScrollInEmpty", {}, PagingEvent::scroll(0.5), true, "empty", ""},
    {"ReloadInEmpty", {}, PagingEvent::reload({5, 0}), true, "empty", ""},
    {"FinishInEmpty", {}, PagingEvent::finishScrolling(), true, "empty", ""},
    {"TransitionSizeInEmpty", {}, PagingEvent::transitionSize(), true, "empty", ""},
    {"CancelInEmpty", {}, PagingEvent::cancelScrolling(), true, "empty", ""},
    {"SelectInEmptyReportsWithoutItemSelect", {}, PagingEvent::select(item(3), PagingDirection::forward, true), true,
     "selected(3)", "change:select empty -> selected(3)"},
    {"InitialInEmpty", {}, PagingEvent::initial(item(2)), true, "selected(2)", "change:initial empty -> selected(2)"},
    {"ResetInEmpty", {}, PagingEvent::reset(item(2)), true, "selected(2)", "change:reset empty -> selected(2)"},
    {"RemoveAllInEmptyStillReports", {}, PagingEvent::removeAll(), true, "empty", "change:removeAll empty -> empty"},
    {"ScrollForwardFromSelected", PagingState::selected(item(3)), PagingEvent::scroll(0.3), true,
     "scrolling(3>4 p=0.3 o=10 d=80)",
     "after:3 | transition:3>4 | change:scroll selected(3) -> scrolling(3>4 p=0.3 o=10 d=80)"},
    {"ScrollBackwardFromSelected", PagingState::selected(item(3)), PagingEvent::scroll(-0.3), true,
     "scrolling(3>2 p=-0.3 o=10 d=80)",
     "before:3 | transition:3>2 | change:scroll selected(3) -> scrolling(3>2 p=-0.3 o=10 d=80)"},
    {"ScrollPastTheLastItemHasNoUpcoming", PagingState::selected(item(9)), PagingEvent::scroll(0.3), true,
     "scrolling(9>- p=0.3 o=10 d=80)",
     "after:9 | transition:9>- | change:scroll selected(9) -> scrolling(9>- p=0.3 o=10 d=80)"},
    {"ScrollZeroFromSelected", PagingState::selected(item(3)), PagingEvent::scroll(0), true, "selected(3)", ""},
    {"ScrollWithoutTransitionAsksNeighbourOnly", PagingState::selected(item(3)), PagingEvent::scroll(0.3), false,
     "selected(3)", "after:3"},
    {"ScrollChangingSignEndsSilently", scrolling(3, 2, -0.2), PagingEvent::scroll(0.1), true, "selected(3)", ""},
    {"ScrollTurningNegativeEndsSilently", scrolling(3, 4, 0.4), PagingEvent::scroll(-0.1), true, "selected(3)", ""},
    {"ScrollToZeroEndsSilently", scrolling(3, 4, 0.4), PagingEvent::scroll(0), true, "selected(3)", ""},
    {"ScrollSameSignUpdatesProgress", scrolling(3, 4, 0.4), PagingEvent::scroll(0.6), true,
     "scrolling(3>4 p=0.6 o=10 d=80)",
     "change:scroll scrolling(3>4 p=0.4 o=10 d=80) -> scrolling(3>4 p=0.6 o=10 d=80)"},
    {"SelectAnotherStartsTransitionItemSelectBeforeReport", PagingState::selected(item(3)),
     PagingEvent::select(item(6), PagingDirection::forward, true), true, "scrolling(3>6 p=0 o=10 d=80)",
     "transition:3>6 | select:6:animated sees scrolling(3>6 p=0 o=10 d=80) | "
     "change:select selected(3) -> scrolling(3>6 p=0 o=10 d=80)"},
    {"SelectSameItemDoesNothing", PagingState::selected(item(3)),
     PagingEvent::select(item(3), PagingDirection::none, false), true, "selected(3)", ""},
    {"SelectWithoutTransitionDoesNothing", PagingState::selected(item(3)),
     PagingEvent::select(item(6), PagingDirection::forward, false), false, "selected(3)", ""},
    {"SelectWhileScrollingIsIgnored", scrolling(3, 4, 0.4), PagingEvent::select(item(7), PagingDirection::forward, true),
     true, "scrolling(3>4 p=0.4 o=10 d=80)", ""},
    {"ReloadInSelected", PagingState::selected(item(3)), PagingEvent::reload({5, 0}), true, "selected(3)", ""},
    {"ReloadWhileScrollingMovesTheStartOnly", PagingState::scrolling(item(3), item(4), 0.5, {0, 0}, 80),
     PagingEvent::reload({100, 0}), true, "scrolling(3>4 p=0.5 o=100 d=80)",
     "transition:3>4 | change:reload scrolling(3>4 p=0.5 o=0 d=80) -> scrolling(3>4 p=0.5 o=100 d=80)"},
    {"ReloadWithoutTransition", scrolling(3, 4, 0.5), PagingEvent::reload({100, 0}), false,
     "scrolling(3>4 p=0.5 o=10 d=80)", ""},
    {"FinishSelectsUpcoming", scrolling(3, 4, 0.9), PagingEvent::finishScrolling(), true, "selected(4)",
     "change:finishScrolling scrolling(3>4 p=0.9 o=10 d=80) -> selected(4)"},
    {"FinishWithoutUpcomingKeepsCurrent", scrolling(9, std::nullopt, 0.9), PagingEvent::finishScrolling(), true,
     "selected(9)", "change:finishScrolling scrolling(9>- p=0.9 o=10 d=80) -> selected(9)"},
    {"FinishInSelected", PagingState::selected(item(3)), PagingEvent::finishScrolling(), true, "selected(3)", ""},
    {"TransitionSizeReturnsToStart", scrolling(3, 4, 0.5), PagingEvent::transitionSize(), true, "selected(3)",
     "change:transitionSize scrolling(3>4 p=0.5 o=10 d=80) -> selected(3)"},
    {"CancelReturnsToStart", scrolling(3, 4, 0.5), PagingEvent::cancelScrolling(), true, "selected(3)",
     "change:cancelScrolling scrolling(3>4 p=0.5 o=10 d=80) -> selected(3)"},
    {"CancelInSelected", PagingState::selected(item(3)), PagingEvent::cancelScrolling(), true, "selected(3)", ""},
    {"ResetDuringTransition", scrolling(3, 4, 0.5), PagingEvent::reset(item(7)), true, "selected(7)",
     "change:reset scrolling(3>4 p=0.5 o=10 d=80) -> selected(7)"},
    {"InitialDuringTransition", scrolling(3, 4, 0.5), PagingEvent::initial(item(1)), true, "selected(1)",
     "change:initial scrolling(3>4 p=0.5 o=10 d=80) -> selected(1)"},
    {"RemoveAllFromSelected", PagingState::selected(item(3)), PagingEvent::removeAll(), true, "empty",
     "change:removeAll selected(3) -> empty"},
};

INSTANTIATE_CASES(Events, PagingStateMachineTable, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PagingStateMachine, ReloadMeasuresAgainWithTheNewDistance) {
    Harness h(PagingState::scrolling(item(3), item(4), 0.5, {0, 0}, 80));
    h.distance = 50;
    h.machine.fire(PagingEvent::reload({100, 0}));
    // The start moves so the menu stays put: 100 − (80 − 50).
    EXPECT_EQ(describe(h.machine.state), "scrolling(3>4 p=0.5 o=70 d=80)");
}

TEST(PagingStateMachine, AFlipThenAFreshScrollStartsANewReportedTransition) {
    Harness h(scrolling(3, 2, -0.2));
    h.machine.fire(PagingEvent::scroll(0.1));
    h.machine.fire(PagingEvent::scroll(0.2));
    EXPECT_EQ(h.trace, "after:3 | transition:3>4 | change:scroll selected(3) -> scrolling(3>4 p=0.2 o=10 d=80)");
}

TEST(PagingStateMachine, AReloadFiredFromInsideTheTransitionCallbackMeetsTheOldState) {
    Harness h(PagingState::selected(item(3)));
    h.machine.transitionFromItem = [&](const AnyPagingItem&, const std::optional<AnyPagingItem>&) {
        h.machine.fire(PagingEvent::reload({1, 0}));
        return PagingTransition{{0, 0}, 20};
    };
    h.trace.clear();
    h.machine.fire(PagingEvent::scroll(0.5));
    EXPECT_EQ(describe(h.machine.state), "scrolling(3>4 p=0.5 o=0 d=20)");
    EXPECT_EQ(h.trace, "after:3 | change:scroll selected(3) -> scrolling(3>4 p=0.5 o=0 d=20)");
}

}  // namespace
