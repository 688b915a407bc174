#include "traveler/config/vocabulary/KOZRating.h"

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
