#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/drawing/UIColor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class UIImage;

// The blend modes our drawing uses, with the phone's raw values.
enum class CGBlendMode : int { normal = 0, clear = 16, copy = 17, plusLighter = 27 };
enum class CGInterpolationQuality : int { defaultQuality = 0, none = 1, low = 2, medium = 4, high = 3 };

// A bitmap of interleaved 8-bit RGBA pixels (red first), rows of
// bytesPerRow bytes top to bottom. An immutable value once made by a
// context; made directly by tests and by image decoding stand-ins.
class CGImage : public Object {
public:
    CGImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels = {});

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    std::size_t bitsPerComponent() const { return 8; }
    std::size_t bitsPerPixel() const { return 32; }
    std::size_t bytesPerRow() const { return width_ * 4; }
    // Every bitmap here has the device RGB colour space; the flag lets a test
    // stand for one that has none.
    bool hasColorSpace = true;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The four bytes of a pixel; zeros outside the bitmap.
    std::array<std::uint8_t, 4> pixel(std::size_t x, std::size_t y) const;

private:
    std::size_t width_, height_;
    std::vector<std::uint8_t> pixels_;
};

// A drawing context. Every call is recorded, in order, for a test to read
// (draw(_:) of our views paints into the current context); a context made
// over a bitmap also rasterises what a bitmap needs to be checked by its
// pixels: axis-aligned rectangle fills in the normal, copy, clear and
// plus-lighter blend modes, clipped to the bitmap and to the clip rectangle
// if one is set, and images drawn into rectangles (nearest pixel). Paths
// are recorded, not rasterised. Coordinates are points; the bitmap has
// `scale` pixels per point; translateBy moves the origin. Main thread only,
// like the phone's UIKit contexts; a bitmap context may be used on any one
// thread at a time.
class CGContext {
public:
    struct Operation {
        enum class Kind { fillRect, fillPath, strokePath, drawImage, clipRect, clipEvenOdd, saveState, restoreState };
        Kind kind = Kind::fillRect;
        CGRect rect;  // in user space, before translation
        UIBezierPath path;
        std::optional<UIColor> color;
        CGBlendMode blendMode = CGBlendMode::normal;
        CGFloat lineWidth = 1;
        std::shared_ptr<UIImage> image;
        std::vector<CGRect> clipRects;  // for clipEvenOdd: the rectangles combined
    };

    // A recording context with no pixels.
    CGContext() = default;
    // A recording context over a cleared bitmap of size × scale pixels.
    CGContext(CGSize size, CGFloat scale, bool opaque);

    void setFillColor(std::optional<UIColor> color) { state_.fill = std::move(color); }
    void setStrokeColor(std::optional<UIColor> color) { state_.stroke = std::move(color); }
    void setBlendMode(CGBlendMode mode) { state_.blend = mode; }
    void setLineWidth(CGFloat width) { state_.lineWidth = width; }
    void setInterpolationQuality(CGInterpolationQuality quality) { state_.interpolation = quality; }
    CGInterpolationQuality interpolationQuality() const { return state_.interpolation; }
    void translateBy(CGFloat dx, CGFloat dy) { state_.tx += dx, state_.ty += dy; }
    CGPoint translation() const { return {state_.tx, state_.ty}; }
    void saveGState();
    void restoreGState();
    void clip(const CGRect& rect);
    // The even-odd combination of the rectangles (an infinite one first
    // gives "everything except the others").
    void clipEvenOdd(const std::vector<CGRect>& rects);

    void fill(const CGRect& rect);
    void fill(const UIBezierPath& path);
    void stroke(const UIBezierPath& path);
    void draw(const std::shared_ptr<UIImage>& image, const CGRect& rect);

    const std::vector<Operation>& operations() const { return operations_; }
    // The bitmap's current pixels as an image; null for a recording context.
    std::shared_ptr<CGImage> makeImage() const;
    bool hasBitmap() const { return !pixels_.empty() || (pixelWidth_ > 0 && pixelHeight_ > 0); }
    CGSize size() const { return size_; }
    CGFloat scale() const { return scale_; }

    // A context over the pixels of an image, keeping its size (scale 1).
    static CGContext over(const CGImage& image);

private:
    struct State {
        std::optional<UIColor> fill = UIColor::black();
        std::optional<UIColor> stroke = UIColor::black();
        CGBlendMode blend = CGBlendMode::normal;
        CGFloat lineWidth = 1;
        CGInterpolationQuality interpolation = CGInterpolationQuality::defaultQuality;
        CGFloat tx = 0, ty = 0;
        std::optional<CGRect> clip;  // device points
    };
    // A new operation of the kind, stamped with the current colour and modes.
    Operation& record(Operation::Kind kind);
    void paint(const CGRect& deviceRect, const std::array<double, 4>& rgba, CGBlendMode mode);

    State state_;
    std::vector<State> saved_;
    std::vector<Operation> operations_;
    CGSize size_;
    CGFloat scale_ = 1;
    std::size_t pixelWidth_ = 0, pixelHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The phone's stack of current contexts: UIGraphicsBeginImageContext pushes
// a bitmap context, UIGraphicsPushContext any context a caller owns.
// Scale 0 means the screen's scale (2 here). Main thread only.
void UIGraphicsBeginImageContext(CGSize size);
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
CGContext* UIGraphicsGetCurrentContext();
// The current bitmap context's pixels as an image at its scale; null when
// the current context is not a bitmap one.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();
void UIGraphicsPushContext(CGContext& context);
void UIGraphicsPopContext();
