#pragma once

#include <array>
#include <optional>

// The five table sections of a list under a pinned filter bar (hot deals,
// guesthouses), in the order the table shows them: the raw value is both
// the sort order and the position.
enum class KOZFilterBarListSection { title = 0, banner = 1, headerMenu = 2, contents = 3, more = 4 };

inline constexpr std::array<KOZFilterBarListSection, 5> kAllFilterBarListSections{
    KOZFilterBarListSection::title, KOZFilterBarListSection::banner, KOZFilterBarListSection::headerMenu,
    KOZFilterBarListSection::contents, KOZFilterBarListSection::more};

constexpr int rawValue(KOZFilterBarListSection section) { return static_cast<int>(section); }

// The section of a raw value; none outside 0 to 4.
constexpr std::optional<KOZFilterBarListSection> filterBarListSection(int rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<int>(kAllFilterBarListSections.size())) return std::nullopt;
    return kAllFilterBarListSections[static_cast<std::size_t>(rawValue)];
}
