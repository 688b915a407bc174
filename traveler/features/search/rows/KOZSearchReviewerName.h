#pragma once

#include <string>
#include <string_view>

class KOZSearchReviewProtocol;

// The reviewer's name as the search rows of reviews show it: the first
// character (grapheme cluster) stays readable and every further character,
// blanks included, becomes one "*", so the name keeps its length. "" stays
// "" and a one-character name shows whole. Unlike `ext::nameMasking` nothing
// is trimmed first: the rows mask exactly what the answer gives. Bytes that
// are not UTF-8 count as one character each, so no name can fail.
std::string maskedReviewerName(std::string_view username);

// The masked name of a review hit's author: the "username" of its "user",
// "" for a hit without a user.
std::string maskedReviewerName(const KOZSearchReviewProtocol& review);
