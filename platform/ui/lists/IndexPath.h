#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

// A position in a sectioned list: a section and a row (tables) or item
// (collections), both the same number. A plain value; ordering is by
// section, then row, which is the order lists are laid out in. Negative
// values are legal to hold and never match a real position.
struct IndexPath {
    int section = 0;
    int row = 0;

    constexpr IndexPath() = default;
    // Row first, as the phone writes IndexPath(row:section:); explicit so a
    // braced pair cannot be read in the wrong order.
    explicit constexpr IndexPath(int row, int section) : section(section), row(row) {}
    static constexpr IndexPath forRow(int row, int inSection) { return IndexPath(row, inSection); }
    static constexpr IndexPath forItem(int item, int inSection) { return IndexPath(item, inSection); }

    constexpr int item() const { return row; }

    friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;
    friend constexpr std::strong_ordering operator<=>(const IndexPath& a, const IndexPath& b) {
        if (auto c = a.section <=> b.section; c != 0) return c;
        return a.row <=> b.row;
    }

    // "[section, row]", for traces and failure messages.
    std::string description() const { return "[" + std::to_string(section) + ", " + std::to_string(row) + "]"; }
};

template <>
struct std::hash<IndexPath> {
    std::size_t operator()(const IndexPath& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.section) << 32) ^ static_cast<unsigned>(p.row));
    }
};
