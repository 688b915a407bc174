#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZReviewProtocol;

// What the traveller's own review screen and its rows read alike of a
// review. Pure functions (the day also reads the device's zone); main thread
// only, like their callers.
namespace koz_review_detail {

// The medium address of the review's photo; none when the review, its
// photo, the photo's addresses or the medium one is missing.
std::optional<std::string> mediumPhotoAddress(const std::shared_ptr<KOZReviewProtocol>& review);

// A creation time (whole seconds since 1970) as "yyyy-MM-dd", the day every
// review shows (Gregorian, the device's zone); none without one.
std::optional<std::string> reviewDay(std::optional<std::int64_t> createdAt);

// Seconds since 1970 sent as any number, as that day; "" for a number no
// day can stand for (not finite, or beyond any calendar).
std::string reviewDay(double seconds);

// The height of a 335 : 250 photo as wide as the screen less 40 points.
CGFloat reviewPhotoHeight();

}  // namespace koz_review_detail
