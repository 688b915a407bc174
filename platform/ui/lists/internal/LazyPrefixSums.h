#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstddef>
#include <vector>

// The heights of a run of items (a section's rows, a table's sections) and
// where each begins, for a list that may be very long. The total is kept as
// the heights change; where each item begins is a prefix sum worked out
// lazily, from the first item that changed up to the one asked for, as a
// header view's section positions are recomputed only when read. So a read
// near what was read before, or after a change just above it, costs the
// items in between, never the whole run; a change costs the items it moves
// in memory. Positions read out of range are clamped to the run. Main
// thread only.
class LazyPrefixSums {
public:
    std::size_t size() const { return heights_.size(); }
    CGFloat total() const { return total_; }
    CGFloat height(std::size_t index) const { return heights_[index]; }

    // Where item `index` begins: the sum of the heights before it
    // (`size()` gives the total).
    CGFloat offset(std::size_t index) const;
    // The first item that begins at or below `y`; `size()` when none does.
    std::size_t firstBeginningAtOrAfter(CGFloat y) const;

    void assign(std::vector<CGFloat> heights);
    void set(std::size_t index, CGFloat height);
    void insert(std::size_t index, CGFloat height);
    void erase(std::size_t index);

private:
    void extendTo(std::size_t index) const;
    void invalidateFrom(std::size_t index) { valid_ = index < valid_ ? index : valid_; }

    std::vector<CGFloat> heights_;
    // offsets_[k] is the sum of heights_[0, k), right for every k <= valid_.
    mutable std::vector<CGFloat> offsets_{0};
    mutable std::size_t valid_ = 0;
    CGFloat total_ = 0;
};
