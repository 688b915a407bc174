#include "traveler/features/reviews/internal/KOZReviewDetailSupport.h"

#include "platform/foundation/dates/Date.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"

namespace koz_review_detail {

std::optional<std::string> mediumPhotoAddress(const std::shared_ptr<KOZReviewProtocol>& review) {
    const auto photo = review ? review->photo() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::optional<std::string> reviewDay(std::optional<std::int64_t> createdAt) {
    if (!createdAt) return std::nullopt;
    return ext::string(Date(static_cast<double>(*createdAt)), "yyyy-MM-dd");
}

CGFloat reviewPhotoHeight() { return 250 * (SCREEN_WIDTH() - 40) / 335; }

}  // namespace koz_review_detail
