#pragma once

#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// One city tab of the wish-list tab's menu: its position, the city's name,
// its number of wished offers and the city's key name. Two items are the
// same tab when index and title agree (count and code play no part); they
// order by index alone.
struct KOZWishlistTitleItem : public PagingItem {
    KOZWishlistTitleItem(int index, std::string title, std::int64_t count, std::string code)
        : index(index), title(std::move(title)), count(count), code(std::move(code)) {}

    int index;
    std::string title;
    std::int64_t count;
    std::string code;

    friend bool operator==(const KOZWishlistTitleItem& a, const KOZWishlistTitleItem& b) {
        return a.index == b.index && a.title == b.title;
    }
    friend bool operator<(const KOZWishlistTitleItem& a, const KOZWishlistTitleItem& b) { return a.index < b.index; }
};

template <>
struct std::hash<KOZWishlistTitleItem> {
    // The two hashes added, wrapping on overflow.
    std::size_t operator()(const KOZWishlistTitleItem& item) const noexcept {
        return std::hash<int>()(item.index) + std::hash<std::string>()(item.title);
    }
};
