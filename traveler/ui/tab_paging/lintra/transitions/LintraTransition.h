#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

// What turns a bar's page position into geometry or colours. The bar's
// transition store keeps one instance of each class and hands it the bar
// (held weakly) every time it gives it out; a transition keeps nothing
// between calls but that bar. Both operations do nothing in the base.
//
// A transition's identity is its class: two instances of one class are
// equal and hash alike, whatever bar they hold, which is how the store
// keeps exactly one of each.
class LintraTransition {
public:
    virtual ~LintraTransition() = default;

    std::size_t hashValue() const { return std::hash<std::type_index>{}(typeid(*this)); }
    friend bool operator==(const LintraTransition& a, const LintraTransition& b) { return typeid(a) == typeid(b); }

    std::shared_ptr<LintraBar> lintraBar() const { return lintraBar_.lock(); }
    void setLintraBar(std::weak_ptr<LintraBar> bar) { lintraBar_ = std::move(bar); }

    virtual void transition(CGFloat position, LintraBar::NavigationDirection direction, LintraIndexRange indexRange,
                            const CGRect& bounds) {
        (void)position, (void)direction, (void)indexRange, (void)bounds;
    }
    virtual void updateForCurrentPosition() {}

private:
    std::weak_ptr<LintraBar> lintraBar_;
};

// Moves and sizes the indicator; a bar kind names its own.
class LintraIndicatorTransition : public LintraTransition {};

// Restyles the items between two pages; an indicator names its own.
class LintraItemTransition : public LintraTransition {};
