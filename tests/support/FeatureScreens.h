#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// What each feature opens but may not name sits in one struct of its own
// (`KOZ<Feature>Screens::shared()`), filled by the application at start.
// The account service below the features states its own the same way
// (KOZAuthScreens), and the models ask the trips for the reservations'
// documents through one too (KOZReservationDocumentBuilders). The areas
// below the features have slots of their own that the application or a
// test fills (the tab bar's tabs and badge refresh, the main interface, the
// top-screen lookup's page containers, the toast's keyboard height, the
// services' toast, the request layer's session end and terminator, the
// debug host's exit, the start page flow's queue, the home feed the launch
// fetched, the tab bar's badges, the invitation link's mark, the storyboard
// scenes and segues), and the application holds the observation of a
// successful logout. Tests fill what they need; this puts every one of
// them back as a fresh process has it, so no test's wiring reaches the next
// one and no test restores a slot by hand.
// resetApplicationStateForTesting() runs it.
void resetFeatureScreensForTesting();

// One struct of slots or one lower area's slot, as the reset walks it: its
// name (the struct's type, or the slot as the wiring header names it), how
// many of its slots are filled now and in all, a fill of every slot with a
// stand-in that does nothing, and its reset. A slot that can only be written
// has no count and no fill.
struct FeatureScreensEntry {
    std::string_view name;
    std::pair<std::size_t, std::size_t> (*filledSlots)();
    void (*fillWithStandIns)();
    void (*reset)();
};

// Every struct of slots (the features', the UI base's, the account
// service's, the reservations' document builders), in the order the reset
// empties them.
const std::vector<FeatureScreensEntry>& featureScreensEntries();
// Every other slot: the areas below the features' and the application's
// observation of a successful logout, emptied after the structs.
const std::vector<FeatureScreensEntry>& lowerAreaSlotEntries();

namespace feature_screens {

// Stands in for any slot in an unevaluated brace initialisation, which is
// how a struct's slot count is found.
struct AnySlot {
    template <class T>
    operator T() const;
};

template <class T, std::size_t... I>
constexpr bool initialisesWith(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnySlot{})...}; };
}

// The number of slots of an aggregate of slots.
template <class T, std::size_t N = 0>
constexpr std::size_t slotCount() {
    if constexpr (!initialisesWith<T>(std::make_index_sequence<N + 1>{}))
        return N;
    else
        return slotCount<T, N + 1>();
}

// Calls `visit` with each slot of `screens`, in declaration order.
template <class T, class Visit>
void forEachSlot(T& screens, Visit&& visit) {
    constexpr std::size_t count = slotCount<T>();
    static_assert(count >= 1 && count <= 12, "a screens struct holds one to twelve slots");
    if constexpr (count == 1) {
        auto& [a] = screens;
        visit(a);
    } else if constexpr (count == 2) {
        auto& [a, b] = screens;
        visit(a), visit(b);
    } else if constexpr (count == 3) {
        auto& [a, b, c] = screens;
        visit(a), visit(b), visit(c);
    } else if constexpr (count == 4) {
        auto& [a, b, c, d] = screens;
        visit(a), visit(b), visit(c), visit(d);
    } else if constexpr (count == 5) {
        auto& [a, b, c, d, e] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e);
    } else if constexpr (count == 6) {
        auto& [a, b, c, d, e, f] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f);
    } else if constexpr (count == 7) {
        auto& [a, b, c, d, e, f, g] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g);
    } else if constexpr (count == 8) {
        auto& [a, b, c, d, e, f, g, h] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h);
    } else if constexpr (count == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i);
    } else if constexpr (count == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j);
    } else if constexpr (count == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k);
    } else {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = screens;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k),
            visit(l);
    }
}

template <class T>
std::pair<std::size_t, std::size_t> filledSlots() {
    std::size_t filled = 0, all = 0;
    forEachSlot(T::shared(), [&](auto& slot) {
        ++all;
        if (static_cast<bool>(slot)) ++filled;
    });
    return {filled, all};
}

template <class R, class... A>
void fillSlot(std::function<R(A...)>& slot) {
    slot = [](A...) -> R {
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

template <class T>
void fillWithStandIns() {
    forEachSlot(T::shared(), [](auto& slot) { fillSlot(slot); });
}

template <class T>
void reset() {
    T::shared() = T{};
}

template <class T>
FeatureScreensEntry entry(std::string_view name) {
    return {name, &filledSlots<T>, &fillWithStandIns<T>, &reset<T>};
}

}  // namespace feature_screens
