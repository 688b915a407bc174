#include "platform/ui/lists/internal/LazyPrefixSums.h"

#include <algorithm>

void LazyPrefixSums::extendTo(std::size_t index) const {
    index = std::min(index, heights_.size());
    for (; valid_ < index; ++valid_) offsets_[valid_ + 1] = offsets_[valid_] + heights_[valid_];
}

CGFloat LazyPrefixSums::offset(std::size_t index) const {
    index = std::min(index, heights_.size());
    extendTo(index);
    return offsets_[index];
}

std::size_t LazyPrefixSums::firstBeginningAtOrAfter(CGFloat y) const {
    // Known positions first; past them, extend only as far as `y`.
    if (valid_ < heights_.size() && offsets_[valid_] < y) {
        while (valid_ < heights_.size() && offsets_[valid_] < y) extendTo(valid_ + 1);
    }
    const auto begin = offsets_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(valid_) + 1;
    const auto at = std::lower_bound(begin, end, y);
    return std::min(static_cast<std::size_t>(at - begin), heights_.size());
}

void LazyPrefixSums::assign(std::vector<CGFloat> heights) {
    heights_ = std::move(heights);
    offsets_.assign(heights_.size() + 1, 0);
    valid_ = 0;
    total_ = 0;
    for (CGFloat h : heights_) total_ += h;
}

void LazyPrefixSums::set(std::size_t index, CGFloat height) {
    if (index >= heights_.size() || heights_[index] == height) return;
    total_ += height - heights_[index];
    heights_[index] = height;
    invalidateFrom(index);
}

void LazyPrefixSums::insert(std::size_t index, CGFloat height) {
    index = std::min(index, heights_.size());
    heights_.insert(heights_.begin() + static_cast<std::ptrdiff_t>(index), height);
    offsets_.push_back(0);
    total_ += height;
    invalidateFrom(index);
}

void LazyPrefixSums::erase(std::size_t index) {
    if (index >= heights_.size()) return;
    total_ -= heights_[index];
    heights_.erase(heights_.begin() + static_cast<std::ptrdiff_t>(index));
    offsets_.pop_back();
    invalidateFrom(index);
}
