#pragma once

#include "platform/foundation/Geometry.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <optional>
#include <variant>

class UICollectionViewLayoutInvalidationContext;
enum class TrioPageViewControllerNavigationDirection;

// The linear blend (to − from) × progress + from; the progress is not
// clamped, so values outside 0…1 extrapolate.
constexpr CGFloat tween(CGFloat from, CGFloat to, CGFloat progress) { return (to - from) * progress + from; }

// Where a newly selected item lies relative to the current one.
enum class PagingDirection { reverse, forward, none };

// Forward for `forward` and `none`, reverse for `reverse`.
TrioPageViewControllerNavigationDirection pageViewControllerNavigationDirection(PagingDirection direction);

// The menu geometry of a transition: the offset it is measured from and how
// far the menu scrolls over the whole of it (negative: to the left).
struct PagingTransition {
    CGPoint contentOffset;
    CGFloat distance = 0;
    friend bool operator==(const PagingTransition&, const PagingTransition&) = default;
};

// How much of the menu layout an invalidation asks to rebuild; `+` keeps the
// strongest (everything over sizes over nothing).
enum class InvalidationState { nothing, everything, sizes };

// `everything` for a context that invalidates everything or the data-source
// counts, `sizes` for a paging context that asks for sizes, else `nothing`.
InvalidationState invalidationState(const UICollectionViewLayoutInvalidationContext& context);
InvalidationState operator+(InvalidationState a, InvalidationState b);

// What the paging view controller tells its state machine.
class PagingEvent {
public:
    struct Scroll {
        CGFloat progress = 0;
    };
    struct Initial {
        AnyPagingItem pagingItem;
    };
    struct Select {
        AnyPagingItem pagingItem;
        PagingDirection direction;
        bool animated;
    };
    struct Reload {
        CGPoint contentOffset;
    };
    struct Reset {
        AnyPagingItem pagingItem;
    };
    struct FinishScrolling {};
    struct TransitionSize {};
    struct CancelScrolling {};
    struct RemoveAll {};
    using Value = std::variant<Scroll, Initial, Select, Reload, Reset, FinishScrolling, TransitionSize,
                               CancelScrolling, RemoveAll>;

    static PagingEvent scroll(CGFloat progress) { return {Scroll{progress}}; }
    static PagingEvent initial(AnyPagingItem item) { return {Initial{std::move(item)}}; }
    static PagingEvent select(AnyPagingItem item, PagingDirection direction, bool animated) {
        return {Select{std::move(item), direction, animated}};
    }
    static PagingEvent reload(CGPoint contentOffset) { return {Reload{contentOffset}}; }
    static PagingEvent reset(AnyPagingItem item) { return {Reset{std::move(item)}}; }
    static PagingEvent finishScrolling() { return {FinishScrolling{}}; }
    static PagingEvent transitionSize() { return {TransitionSize{}}; }
    static PagingEvent cancelScrolling() { return {CancelScrolling{}}; }
    static PagingEvent removeAll() { return {RemoveAll{}}; }

    const Value& value() const { return value_; }
    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* get() const {
        return std::get_if<Case>(&value_);
    }
    // The `animated` of a select event; none for every other event.
    std::optional<bool> animated() const;

private:
    PagingEvent(Value value) : value_(std::move(value)) {}  // NOLINT
    Value value_;
};
