#pragma once

#include "platform/foundation/Geometry.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <optional>
#include <variant>

// The menu's selection: nothing, an item at rest, or a transition from an
// item towards an upcoming one (absent past either end) with its signed
// progress, the menu offset it is measured from and the distance the menu
// travels over it. A value, compared by case and payload.
class PagingState {
public:
    struct Empty {
        friend bool operator==(const Empty&, const Empty&) = default;
    };
    struct Selected {
        AnyPagingItem pagingItem;
        friend bool operator==(const Selected&, const Selected&) = default;
    };
    struct Scrolling {
        AnyPagingItem pagingItem;
        std::optional<AnyPagingItem> upcomingPagingItem;
        CGFloat progress = 0;
        CGPoint initialContentOffset;
        CGFloat distance = 0;
        friend bool operator==(const Scrolling&, const Scrolling&) = default;
    };
    using Value = std::variant<Selected, Scrolling, Empty>;

    PagingState() : value_(Empty{}) {}
    static PagingState empty() { return {}; }
    static PagingState selected(AnyPagingItem item) { return PagingState(Selected{std::move(item)}); }
    static PagingState scrolling(AnyPagingItem item, std::optional<AnyPagingItem> upcoming, CGFloat progress,
                                 CGPoint initialContentOffset, CGFloat distance) {
        return PagingState(Scrolling{std::move(item), std::move(upcoming), progress, initialContentOffset, distance});
    }

    const Value& value() const { return value_; }
    bool isEmpty() const { return std::holds_alternative<Empty>(value_); }
    const Selected* asSelected() const { return std::get_if<Selected>(&value_); }
    const Scrolling* asScrolling() const { return std::get_if<Scrolling>(&value_); }

    std::optional<AnyPagingItem> currentPagingItem() const;
    std::optional<AnyPagingItem> upcomingPagingItem() const;
    CGFloat progress() const { return asScrolling() ? asScrolling()->progress : 0; }
    CGFloat distance() const { return asScrolling() ? asScrolling()->distance : 0; }

    friend bool operator==(const PagingState&, const PagingState&) = default;

private:
    explicit PagingState(Value value) : value_(std::move(value)) {}
    Value value_;
};
