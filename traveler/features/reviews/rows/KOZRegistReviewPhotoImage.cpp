#include "traveler/features/reviews/rows/KOZRegistReviewPhotoImage.h"

#include "platform/ui/images/UIImage.h"

std::shared_ptr<UIImage> registReviewPhotoImage(const Data& bytes) {
    return UIImage::decodeBitmap(bytes, 1.0, UIImage::defaultMaximumPixels);
}
