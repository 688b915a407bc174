#pragma once

#include <array>
#include <optional>

// The five table sections of the hot-deal list, in the order the table shows
// them: the raw value is both the sort order and the position. The
// guesthouse list numbers its own table the same way.
enum class KOZHotdealsSection { title = 0, banner = 1, headerMenu = 2, contents = 3, more = 4 };

inline constexpr std::array<KOZHotdealsSection, 5> kAllHotdealsSections{
    KOZHotdealsSection::title, KOZHotdealsSection::banner, KOZHotdealsSection::headerMenu,
    KOZHotdealsSection::contents, KOZHotdealsSection::more};

constexpr int rawValue(KOZHotdealsSection section) { return static_cast<int>(section); }

// The section of a raw value; none outside 0 to 4.
constexpr std::optional<KOZHotdealsSection> hotdealsSection(int rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<int>(kAllHotdealsSections.size())) return std::nullopt;
    return kAllHotdealsSections[static_cast<std::size_t>(rawValue)];
}
