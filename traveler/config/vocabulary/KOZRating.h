#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

struct KOZRatingCases {
    enum class Case : std::int8_t { ratingNone = -1, rating1, rating2, rating3, rating4, rating5 };
    static constexpr std::array<std::pair<Case, int>, 6> rawValues{{
        {Case::ratingNone, -1},
        {Case::rating1, 0},
        {Case::rating2, 1},
        {Case::rating3, 2},
        {Case::rating4, 3},
        {Case::rating5, 4},
    }};
};

// A review score. The raw value is the score index (one below the number of
// stars, -1 for no rating yet), sent as the score of a review; the Korean
// label names the chosen score on the review form and the score pop-up.
// fromRawValue() gives nothing outside -1...4. A plain value; compares by case.
class KOZRating : public RawValueEnum<KOZRating, KOZRatingCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZRating ratingNone;
    static const KOZRating rating1;
    static const KOZRating rating2;
    static const KOZRating rating3;
    static const KOZRating rating4;
    static const KOZRating rating5;

    std::string_view koreanTranslator() const;

    // The score a star control's value gives, by whole stars (the fraction
    // dropped): 1 star is rating1 ... 5 stars rating5. Below one star, above
    // five, or no number at all gives none.
    static std::optional<KOZRating> fromStarValue(double stars);
};

inline constexpr KOZRating KOZRating::ratingNone{KOZRating::Case::ratingNone};
inline constexpr KOZRating KOZRating::rating1{KOZRating::Case::rating1};
inline constexpr KOZRating KOZRating::rating2{KOZRating::Case::rating2};
inline constexpr KOZRating KOZRating::rating3{KOZRating::Case::rating3};
inline constexpr KOZRating KOZRating::rating4{KOZRating::Case::rating4};
inline constexpr KOZRating KOZRating::rating5{KOZRating::Case::rating5};
