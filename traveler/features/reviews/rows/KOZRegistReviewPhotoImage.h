#pragma once

#include "platform/foundation/values/Data.h"

#include <memory>

class UIImage;

// The image the review photo rows show for the bytes of a photo: a whole PNG
// or JPEG of at most 40 million pixels, decoded by the maintained decoders,
// at scale 1; anything else (bytes that are no image or only part of one, a
// decompression bomb) gives nullptr.
std::shared_ptr<UIImage> registReviewPhotoImage(const Data& bytes);
