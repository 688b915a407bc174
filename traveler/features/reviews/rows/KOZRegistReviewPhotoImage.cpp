#include "traveler/features/reviews/rows/KOZRegistReviewPhotoImage.h"

#include "platform/ui/images/UIImage.h"

#include <cstdint>

std::shared_ptr<UIImage> registReviewPhotoImage(const Data& bytes) {
    constexpr std::uint64_t maximumPixels = 40'000'000;
    return UIImage::decode(bytes, 1.0, maximumPixels);
}
