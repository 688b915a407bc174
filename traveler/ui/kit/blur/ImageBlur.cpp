#include "traveler/ui/kit/blur/ImageBlur.h"

#include "platform/ui/drawing/BoxConvolution.h"
#include "platform/ui/images/UIImage.h"

#include <cmath>
#include <limits>
#include <utility>

namespace ext {

std::uint32_t boxSize(CGFloat radius, CGFloat scale, CGFloat ratio) {
    const CGFloat raw = radius * scale * ratio;
    // Beyond what a box can be (or not a number): the largest odd box.
    std::uint32_t box = 0;
    if (!(raw >= 0)) {
        box = 0;
    } else if (raw >= static_cast<CGFloat>(std::numeric_limits<std::uint32_t>::max())) {
        box = std::numeric_limits<std::uint32_t>::max();
    } else {
        box = static_cast<std::uint32_t>(raw);
    }
    if (box % 2 == 0) box = box == std::numeric_limits<std::uint32_t>::max() ? box : box + 1;
    return box;
}

std::shared_ptr<UIImage> blurred(const std::shared_ptr<UIImage>& image, CGFloat radius, int iterations, CGFloat ratio,
                                 std::optional<UIColor> blendColor, CGBlendMode blendMode) {
    if (!image || !image->cgImage()) return nullptr;
    const CGImage& bitmap = *image->cgImage();
    if (bitmap.width() * bitmap.height() == 0 || radius <= 0) return image;
    auto result = blurred(bitmap, boxSize(radius, image->scale(), ratio), iterations, std::move(blendColor), blendMode);
    if (!result) return nullptr;
    return std::make_shared<UIImage>(std::move(result), image->scale(), image->imageOrientation());
}

std::shared_ptr<CGImage> blurred(const CGImage& image, std::uint32_t box, int iterations,
                                 std::optional<UIColor> blendColor, CGBlendMode blendMode) {
    if (!image.hasColorSpace) return nullptr;
    std::vector<std::uint8_t> input = image.pixels();
    std::vector<std::uint8_t> output(input.size());
    // A negative count is a caller error: no pass.
    for (int pass = 0; pass < iterations; ++pass) {
        boxConvolveARGB8888(input.data(), output.data(), image.width(), image.height(), image.bytesPerRow(), box, box);
        std::swap(input, output);
    }
    CGContext context = CGContext::over(CGImage(image.width(), image.height(), std::move(input)));
    if (blendColor) {
        context.setFillColor(blendColor);
        context.setBlendMode(blendMode);
        context.fill(CGRect{0, 0, static_cast<CGFloat>(image.width()), static_cast<CGFloat>(image.height())});
    }
    return context.makeImage();
}

}  // namespace ext
