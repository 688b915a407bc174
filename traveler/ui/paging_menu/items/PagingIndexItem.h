#pragma once

#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <string>

// A ready-made menu item: a position and a title. Equal when both are
// equal; ordered by the position alone; hashed by the position alone, so
// two items at one position with different titles are unequal, unordered
// and hash alike.
class PagingIndexItem final : public PagingTitleItem {
public:
    PagingIndexItem(int index, std::string title) : index_(index), title_(std::move(title)) {}

    int index() const { return index_; }
    std::string title() const override { return title_; }

    friend bool operator==(const PagingIndexItem& a, const PagingIndexItem& b) {
        return a.index_ == b.index_ && a.title_ == b.title_;
    }
    friend bool operator<(const PagingIndexItem& a, const PagingIndexItem& b) { return a.index_ < b.index_; }
    friend bool operator>(const PagingIndexItem& a, const PagingIndexItem& b) { return b < a; }
    friend bool operator<=(const PagingIndexItem& a, const PagingIndexItem& b) { return !(b < a); }
    friend bool operator>=(const PagingIndexItem& a, const PagingIndexItem& b) { return !(a < b); }

private:
    int index_;
    std::string title_;
};

template <>
struct std::hash<PagingIndexItem> {
    std::size_t operator()(const PagingIndexItem& item) const noexcept { return static_cast<std::size_t>(item.index()); }
};
