#include "traveler/features/reviews/internal/KOZReviewDetailSupport.h"

#include <cmath>

#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

namespace koz_review_detail {

std::optional<std::string> mediumPhotoAddress(const std::shared_ptr<KOZReviewProtocol>& review) {
    const auto photo = review ? review->photo() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::optional<std::string> reviewDay(std::optional<std::int64_t> createdAt) {
    if (!createdAt) return std::nullopt;
    return reviewDayText(createdAt);
}

std::string reviewDay(double seconds) {
    // Past a million centuries there is no day to show, and the whole
    // seconds would not fit.
    if (!(std::fabs(seconds) < 1e15)) return std::string();
    return reviewDayText(static_cast<std::int64_t>(std::floor(seconds)));
}

CGFloat reviewPhotoHeight() { return 250 * (SCREEN_WIDTH() - 40) / 335; }

}  // namespace koz_review_detail
