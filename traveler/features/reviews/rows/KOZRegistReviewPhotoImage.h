#pragma once

#include "platform/foundation/values/Data.h"

#include <memory>

class UIImage;

// The image the review photo rows show for the bytes of a photo: a PNG or
// JPEG of at most 40 million pixels, at scale 1; anything else (bytes that
// are no image, a decompression bomb) gives nullptr.
std::shared_ptr<UIImage> registReviewPhotoImage(const Data& bytes);
