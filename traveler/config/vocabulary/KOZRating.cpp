#include "traveler/config/vocabulary/KOZRating.h"

#include <cmath>

std::string_view KOZRating::koreanTranslator() const {
    switch (caseValue()) {
    case Case::ratingNone: return "";
    case Case::rating1: return "별로였어요";
    case Case::rating2: return "그저그랬어요";
    case Case::rating3: return "괜찮았어요";
    case Case::rating4: return "좋았어요";
    case Case::rating5: return "최고였어요!";
    }
    return "";
}

std::optional<KOZRating> KOZRating::fromStarValue(double stars) {
    // Checked before the cut, so no value outside an int's range is converted.
    if (!(stars >= 1.0 && stars < 6.0)) return std::nullopt;
    return fromRawValue(static_cast<int>(std::trunc(stars)) - 1);
}
