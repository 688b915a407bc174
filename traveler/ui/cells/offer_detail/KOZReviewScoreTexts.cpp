#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"

#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <cmath>
#include <charconv>

namespace koz_review_text {

double roundedScore(double score) {
    if (!std::isfinite(score)) return 0;
    const double rounded = std::round(score * 10) / 10;  // std::round takes halves away from zero
    return rounded == 0 ? 0 : rounded;                   // no "-0.0"
}

std::string scoreText(double score) {
    // to_chars, not printf: the C locale's decimal mark must not leak in.
    char text[512];  // room for any finite double written in full
    const auto end = std::to_chars(text, text + sizeof text, roundedScore(score), std::chars_format::fixed, 1).ptr;
    return std::string(text, end);
}

std::string reviewCountText(std::int64_t count) { return "후기 " + ext::DecimalString(count) + "개"; }

std::string spacedReviewCountText(std::int64_t count) { return "후기 " + ext::DecimalString(count) + " 개"; }

NSAttributedString averageScoreString(double score) {
    auto style = ext::textStyle::font(ext::font::bold(40));
    ext::textStyle::colorName(style, ColorName::gray800);
    return style.apply(scoreText(score));
}

NSAttributedString totalReviewCountString(std::int64_t count) {
    auto style = ext::textStyle::font(ext::font::regular(12));
    ext::textStyle::colorName(style, ColorName::gray800);
    return style.apply(reviewCountText(count));
}

}  // namespace koz_review_text
