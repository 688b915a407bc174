/*
 * Masks a reviewer's name; the overload for a review reads the user's name and passes it to the
 * text overload.
 */
#include "traveler/features/search/rows/KOZSearchReviewerName.h"

#include "platform/text/UnicodeText.h"
#include "traveler/models/search/KOZSearch.h"

std::string maskedReviewerName(std::string_view username) {
    const std::vector<std::string_view> characters = text::graphemes(username);
    // Needed before front(), and because size() - 1 would wrap around on an empty list.
    if (characters.empty()) return {};
    std::string masked(characters.front());
    masked.append(characters.size() - 1, '*');
    return masked;
}

std::string maskedReviewerName(const KOZSearchReviewProtocol& review) {
    const auto user = review.user();
    return user ? maskedReviewerName(user->username()) : std::string();
}
