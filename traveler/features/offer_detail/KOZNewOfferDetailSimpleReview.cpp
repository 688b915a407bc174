/*
 * Turns a loaded offer detail into the few plain values the review block shows. The constructor
 * tries the offer's own reviews, then the outside ones, and without a usable review leaves the
 * defaults. The helpers above it build the description line, both kinds of date ending in the same
 * formatter. The chosen variant alternative later decides the wording of the button text.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailSimpleReview.h"

#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/offer_detail/KOZReviewScoreTexts.h"

#include <charconv>
#include <cmath>

namespace {

const char* const kSimpleReviewDatePattern = "yyyy-MM-dd";
const char* const kSimpleReviewSeparator = " · ";

std::string simpleReviewDate(double secondsSince1970) {
    return ext::string(Date(secondsSince1970), kSimpleReviewDatePattern);
}

// An outside review's date comes as text; only a number of seconds with
// nothing around it reads as a date, anything else as no date.
std::string simpleReviewOutsideDate(const std::optional<std::string>& createdAt) {
    // The whole text has to be used up: "1500000000" is read as seconds, but "2017-07-14" stops
    // after 2017 and gives "". std::from_chars also accepts "inf" and "nan", hence the finite
    // check.
    if (!createdAt || createdAt->empty()) return "";
    double seconds = 0;
    const char* begin = createdAt->data();
    const char* end = begin + createdAt->size();
    const auto [ptr, error] = std::from_chars(begin, end, seconds);
    if (error != std::errc() || ptr != end || !std::isfinite(seconds)) return "";
    return simpleReviewDate(seconds);
}

std::string simpleReviewOwnLine(const KOZReviewProtocol& review) {
    std::string line = std::to_string(review.ageGroup()) + "대" + kSimpleReviewSeparator + review.purpose();
    if (const auto createdAt = review.createdAt())
        line += kSimpleReviewSeparator + simpleReviewDate(static_cast<double>(*createdAt));
    return line;
}

}  // namespace

SimpleReview::SimpleReview(const KOZOfferDetailProtocol& detail) {
    const auto offer = detail.offer();
    if (!offer) return;
    const auto reviews = detail.reviews();
    // A count above zero is not enough: with an empty list or a null first entry the code falls
    // through to the outside reviews. A count of zero skips own reviews even if the list has some.
    if (offer->reviewsCount() > 0 && reviews && !reviews->empty() && reviews->front()) {
        const auto& own = *reviews->front();
        // The average comes from the offer, while score below is this one review's own, taken
        // unrounded.
        review = kozuna{koz_review_text::roundedScore(offer->score()), ext::DecimalString(offer->reviewsCount())};
        score = own.score();
        const auto user = own.user();
        reviewer = user ? ext::nameMasking(user->username()) : "";
        description = simpleReviewOwnLine(own);
        message = ext::trimWhiteSpaceAndNewLine(own.message().value_or(""));
        return;
    }
    const auto outside = detail.istanbulReviews();
    if (offer->istanbulReviewsCount() > 0 && outside && !outside->empty() && outside->front()) {
        const auto& first = *outside->front();
        const auto guide = offer->guide();
        review = istanbul{guide ? guide->name() : "", first.title()};
        // Unlike an own review's score, this one is rounded here.
        score = koz_review_text::roundedScore(first.score());
        reviewer = first.username().value_or("***");
        description = simpleReviewOutsideDate(first.createdAt());
        message = ext::trimWhiteSpaceAndNewLine(first.message().value_or(""));
    }
}

std::string SimpleReview::moreReviewString() const {
    if (const auto* own = std::get_if<kozuna>(&review)) return "후기 " + own->totalCount + "개 전체보기";
    if (const auto* outside = std::get_if<istanbul>(&review)) return outside->guideName + " 후기 전체보기";
    return "";
}
