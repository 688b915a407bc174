#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>

class UIImage;
class UIView;

// Image operations the upload and overlay code needs. Images have a size and
// a scale but no pixels, so "drawing" gives a new image of the size and
// scale the drawing would have. Nothing can be drawn at zero size: where a
// drawing of no size (or of a size that is no number) would be asked for,
// the input comes back as it is (for a view, an empty image), since every
// caller expects an image. Main thread only.
namespace ext {

// A new image `width` wide and proportionally high, at scale 1.
std::shared_ptr<UIImage> resizeImage(const UIImage& image, CGFloat width);
// The view's current drawing: its bounds' size at the screen's scale.
std::shared_ptr<UIImage> imageWithView(const UIView& view);
// The image drawn at `alpha` opacity over nothing, at its own size and
// scale. Drawing an already faded image fades it further (the opacities
// multiply); the result is kept within 0...1.
std::shared_ptr<UIImage> alpha(const UIImage& image, CGFloat alpha);

}  // namespace ext
