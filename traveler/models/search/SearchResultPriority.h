#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The names of the unified search's result sections; the raw values are the
// keys of KOZSearchProtocol::position(). Made from text by exact,
// case-sensitive comparison; compares by case.
class SearchResultPriority {
public:
    enum class Case : std::uint8_t { offers, locations, guides, reviews, suggested_queries, satisfaction, paging };

    constexpr SearchResultPriority(Case value) : case_(value) {}
    static const SearchResultPriority offers;
    static const SearchResultPriority locations;
    static const SearchResultPriority guides;
    static const SearchResultPriority reviews;
    static const SearchResultPriority suggested_queries;
    // The section where the user rates the search; always after the listed ones.
    static const SearchResultPriority satisfaction;
    // The page switcher of the offer hits; always last.
    static const SearchResultPriority paging;

    constexpr Case caseValue() const { return case_; }
    constexpr std::string_view rawValue() const {
        constexpr std::string_view names[] = {"offers",  "locations",         "guides", "reviews",
                                              "suggested_queries", "satisfaction", "paging"};
        return names[static_cast<std::size_t>(case_)];
    }
    static constexpr std::optional<SearchResultPriority> fromRawValue(std::string_view raw) {
        for (std::uint8_t i = 0; i <= static_cast<std::uint8_t>(Case::paging); ++i) {
            SearchResultPriority candidate(static_cast<Case>(i));
            if (candidate.rawValue() == raw) return candidate;
        }
        return std::nullopt;
    }

    friend constexpr bool operator==(SearchResultPriority a, SearchResultPriority b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr SearchResultPriority SearchResultPriority::offers{SearchResultPriority::Case::offers};
inline constexpr SearchResultPriority SearchResultPriority::locations{SearchResultPriority::Case::locations};
inline constexpr SearchResultPriority SearchResultPriority::guides{SearchResultPriority::Case::guides};
inline constexpr SearchResultPriority SearchResultPriority::reviews{SearchResultPriority::Case::reviews};
inline constexpr SearchResultPriority SearchResultPriority::suggested_queries{
    SearchResultPriority::Case::suggested_queries};
inline constexpr SearchResultPriority SearchResultPriority::satisfaction{SearchResultPriority::Case::satisfaction};
inline constexpr SearchResultPriority SearchResultPriority::paging{SearchResultPriority::Case::paging};
