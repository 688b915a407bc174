#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A review score. The raw value is the score index (one below the number of
// stars, -1 for no rating yet), sent as the score of a review; the Korean
// label names the chosen score on the review form and the score pop-up.
// fromRawValue() gives nothing outside -1...4. A plain value; compares by case.
class KOZRating {
public:
    enum class Case : std::int8_t { ratingNone = -1, rating1, rating2, rating3, rating4, rating5 };

    constexpr KOZRating(Case value) : case_(value) {}
    static const KOZRating ratingNone;
    static const KOZRating rating1;
    static const KOZRating rating2;
    static const KOZRating rating3;
    static const KOZRating rating4;
    static const KOZRating rating5;

    constexpr Case caseValue() const { return case_; }
    constexpr int rawValue() const { return static_cast<int>(case_); }
    static constexpr std::optional<KOZRating> fromRawValue(int raw) {
        if (raw < -1 || raw > 4) return std::nullopt;
        return KOZRating(static_cast<Case>(raw));
    }
    std::string_view koreanTranslator() const;

    friend constexpr bool operator==(KOZRating a, KOZRating b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr KOZRating KOZRating::ratingNone{KOZRating::Case::ratingNone};
inline constexpr KOZRating KOZRating::rating1{KOZRating::Case::rating1};
inline constexpr KOZRating KOZRating::rating2{KOZRating::Case::rating2};
inline constexpr KOZRating KOZRating::rating3{KOZRating::Case::rating3};
inline constexpr KOZRating KOZRating::rating4{KOZRating::Case::rating4};
inline constexpr KOZRating KOZRating::rating5{KOZRating::Case::rating5};
