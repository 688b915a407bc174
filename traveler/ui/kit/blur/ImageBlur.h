#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/drawing/UIColor.h"

#include <cstdint>
#include <memory>
#include <optional>

class UIImage;

// The image blur the live blur view applies to each capture: a square box
// convolution repeated `iterations` times (three passes approximate a
// Gaussian), then an optional fill of the blend colour in the blend mode
// over the whole bitmap. Pure functions; any thread. Every failure (no
// bitmap, no colour space) gives no image.
namespace ext {

// The box is radius × scale × ratio truncated, made odd. Radius 0 or less,
// or an empty bitmap, gives the same image back, unfilled. The result keeps
// the source's scale, orientation and pixel format.
std::shared_ptr<UIImage> blurred(const std::shared_ptr<UIImage>& image, CGFloat radius, int iterations, CGFloat ratio,
                                 std::optional<UIColor> blendColor, CGBlendMode blendMode);

// The box size for a radius, scale and ratio (odd, at least 1).
std::uint32_t boxSize(CGFloat radius, CGFloat scale, CGFloat ratio);

// The convolution on a bitmap, then the fill.
std::shared_ptr<CGImage> blurred(const CGImage& image, std::uint32_t boxSize, int iterations,
                                 std::optional<UIColor> blendColor, CGBlendMode blendMode);

}  // namespace ext
