#pragma once

#include "platform/ui/text/NSAttributedString.h"

#include <cstdint>
#include <string>

// The texts every review summary of the offer page shares. A score is
// rounded to one decimal, halves away from zero (4.25 → 4.3, 4.96 → 5.0),
// and printed with exactly one decimal digit; a negative zero prints "0.0".
// Counts follow the current locale's decimal style with grouping (1,234).
// The two count texts differ on purpose: the simple review row writes
// "후기 1,234개", the score-with-review row "후기 1,234 개". Pure; main
// thread only for the styled texts (fonts and colours).
namespace koz_review_text {

double roundedScore(double score);
// The score rounded, then printed: 4.25 → "4.3", 5 → "5.0".
std::string scoreText(double score);
// "후기 1,234개".
std::string reviewCountText(std::int64_t count);
// "후기 1,234 개".
std::string spacedReviewCountText(std::int64_t count);

// The simple review row's large score (bold 40, gray800) and its count
// (regular 12, gray800), as the offer page hands them to the row.
NSAttributedString averageScoreString(double score);
NSAttributedString totalReviewCountString(std::int64_t count);

}  // namespace koz_review_text
