#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

struct SearchResultPriorityCases {
    enum class Case : std::uint8_t { offers, locations, guides, reviews, suggested_queries, satisfaction, paging };
    static constexpr std::array<std::pair<Case, std::string_view>, 7> rawValues{{
        {Case::offers, "offers"},
        {Case::locations, "locations"},
        {Case::guides, "guides"},
        {Case::reviews, "reviews"},
        {Case::suggested_queries, "suggested_queries"},
        {Case::satisfaction, "satisfaction"},
        {Case::paging, "paging"},
    }};
};

// The names of the unified search's result sections; the raw values are the
// keys of KOZSearchProtocol::position(). Made from text by exact,
// case-sensitive comparison; compares by case.
class SearchResultPriority : public RawValueEnum<SearchResultPriority, SearchResultPriorityCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const SearchResultPriority offers;
    static const SearchResultPriority locations;
    static const SearchResultPriority guides;
    static const SearchResultPriority reviews;
    static const SearchResultPriority suggested_queries;
    // The section where the user rates the search; always after the listed ones.
    static const SearchResultPriority satisfaction;
    // The page switcher of the offer hits; always last.
    static const SearchResultPriority paging;
};

inline constexpr SearchResultPriority SearchResultPriority::offers{SearchResultPriority::Case::offers};
inline constexpr SearchResultPriority SearchResultPriority::locations{SearchResultPriority::Case::locations};
inline constexpr SearchResultPriority SearchResultPriority::guides{SearchResultPriority::Case::guides};
inline constexpr SearchResultPriority SearchResultPriority::reviews{SearchResultPriority::Case::reviews};
inline constexpr SearchResultPriority SearchResultPriority::suggested_queries{
    SearchResultPriority::Case::suggested_queries};
inline constexpr SearchResultPriority SearchResultPriority::satisfaction{SearchResultPriority::Case::satisfaction};
inline constexpr SearchResultPriority SearchResultPriority::paging{SearchResultPriority::Case::paging};
