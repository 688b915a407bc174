#include "platform/ui/drawing/CGContext.h"

#include "platform/ui/images/UIImage.h"

#include <algorithm>
#include <cmath>

CGImage::CGImage(std::size_t width, std::size_t height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    pixels_.resize(width_ * height_ * 4, 0);
}

std::array<std::uint8_t, 4> CGImage::pixel(std::size_t x, std::size_t y) const {
    if (x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::size_t at = y * bytesPerRow() + x * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

CGContext::CGContext(CGSize size, CGFloat scale, bool opaque) : size_(size), scale_(scale > 0 ? scale : 1) {
    pixelWidth_ = static_cast<std::size_t>(std::max(0.0, std::ceil(size.width * scale_)));
    pixelHeight_ = static_cast<std::size_t>(std::max(0.0, std::ceil(size.height * scale_)));
    // An opaque context starts black and opaque, a transparent one clear.
    pixels_.assign(pixelWidth_ * pixelHeight_ * 4, 0);
    if (opaque) {
        for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    }
}

CGContext CGContext::over(const CGImage& image) {
    CGContext context({static_cast<CGFloat>(image.width()), static_cast<CGFloat>(image.height())}, 1, false);
    context.pixels_ = image.pixels();
    return context;
}

CGContext::Operation& CGContext::record(Operation::Kind kind) {
    Operation op;
    op.kind = kind;
    op.color = kind == Operation::Kind::strokePath ? state_.stroke : state_.fill;
    op.blendMode = state_.blend;
    op.lineWidth = state_.lineWidth;
    operations_.push_back(std::move(op));
    return operations_.back();
}

void CGContext::saveGState() {
    saved_.push_back(state_);
    record(Operation::Kind::saveState);
}

void CGContext::restoreGState() {
    if (!saved_.empty()) {
        state_ = saved_.back();
        saved_.pop_back();
    }
    record(Operation::Kind::restoreState);
}

void CGContext::clip(const CGRect& rect) {
    const CGRect device = rect.offsetBy(state_.tx, state_.ty);
    if (state_.clip) {
        const CGFloat x0 = std::max(state_.clip->minX(), device.minX());
        const CGFloat y0 = std::max(state_.clip->minY(), device.minY());
        const CGFloat x1 = std::min(state_.clip->maxX(), device.maxX());
        const CGFloat y1 = std::min(state_.clip->maxY(), device.maxY());
        state_.clip = CGRect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    } else {
        state_.clip = device;
    }
    record(Operation::Kind::clipRect).rect = rect;
}

void CGContext::clipEvenOdd(const std::vector<CGRect>& rects) {
    record(Operation::Kind::clipEvenOdd).clipRects = rects;
}

void CGContext::fill(const CGRect& rect) {
    record(Operation::Kind::fillRect).rect = rect;
    if (!hasBitmap()) return;
    const auto rgba = state_.fill ? state_.fill->rgba() : std::nullopt;
    std::array<double, 4> c{0, 0, 0, 0};
    if (rgba) c = {rgba->red, rgba->green, rgba->blue, rgba->alpha};
    paint(rect.offsetBy(state_.tx, state_.ty), c, state_.blend);
}

void CGContext::fill(const UIBezierPath& path) {
    record(Operation::Kind::fillPath).path = path;
}

void CGContext::stroke(const UIBezierPath& path) {
    record(Operation::Kind::strokePath).path = path;
}

void CGContext::draw(const std::shared_ptr<UIImage>& image, const CGRect& rect) {
    auto& op = record(Operation::Kind::drawImage);
    op.rect = rect;
    op.image = image;
    if (!hasBitmap() || !image || !image->cgImage()) return;
    const CGImage& source = *image->cgImage();
    const CGRect device = rect.offsetBy(state_.tx, state_.ty);
    const auto x0 = static_cast<long>(std::floor(device.minX() * scale_));
    const auto y0 = static_cast<long>(std::floor(device.minY() * scale_));
    const auto x1 = static_cast<long>(std::ceil(device.maxX() * scale_));
    const auto y1 = static_cast<long>(std::ceil(device.maxY() * scale_));
    const double w = std::max(1.0, static_cast<double>(x1 - x0));
    const double h = std::max(1.0, static_cast<double>(y1 - y0));
    for (long y = std::max(0L, y0); y < std::min<long>(y1, static_cast<long>(pixelHeight_)); ++y) {
        for (long x = std::max(0L, x0); x < std::min<long>(x1, static_cast<long>(pixelWidth_)); ++x) {
            const auto sx = static_cast<std::size_t>((static_cast<double>(x - x0) + 0.5) / w * static_cast<double>(source.width()));
            const auto sy = static_cast<std::size_t>((static_cast<double>(y - y0) + 0.5) / h * static_cast<double>(source.height()));
            const auto p = source.pixel(sx, sy);
            const std::size_t at = (static_cast<std::size_t>(y) * pixelWidth_ + static_cast<std::size_t>(x)) * 4;
            std::copy(p.begin(), p.end(), pixels_.begin() + static_cast<long>(at));
        }
    }
}

void CGContext::paint(const CGRect& deviceRect, const std::array<double, 4>& rgba, CGBlendMode mode) {
    CGRect area = deviceRect;
    if (state_.clip) {
        const CGFloat x0 = std::max(state_.clip->minX(), area.minX());
        const CGFloat y0 = std::max(state_.clip->minY(), area.minY());
        const CGFloat x1 = std::min(state_.clip->maxX(), area.maxX());
        const CGFloat y1 = std::min(state_.clip->maxY(), area.maxY());
        if (x1 <= x0 || y1 <= y0) return;
        area = CGRect(x0, y0, x1 - x0, y1 - y0);
    }
    // A pixel is painted when its centre lies inside the area.
    const auto first = [this](CGFloat v) { return static_cast<long>(std::ceil(v * scale_ - 0.5)); };
    const long x0 = std::max(0L, first(area.minX())), x1 = std::min<long>(static_cast<long>(pixelWidth_), first(area.maxX()));
    const long y0 = std::max(0L, first(area.minY())), y1 = std::min<long>(static_cast<long>(pixelHeight_), first(area.maxY()));
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    for (long y = y0; y < y1; ++y) {
        for (long x = x0; x < x1; ++x) {
            std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * pixelWidth_ + static_cast<std::size_t>(x)) * 4];
            switch (mode) {
            case CGBlendMode::clear:
                std::fill(p, p + 4, 0);
                break;
            case CGBlendMode::copy:
                for (int i = 0; i < 4; ++i) p[i] = byte(rgba[static_cast<std::size_t>(i)]);
                break;
            case CGBlendMode::plusLighter:
                // Premultiplied source added to the destination, clamped.
                for (int i = 0; i < 3; ++i) {
                    p[i] = byte(p[i] / 255.0 + rgba[static_cast<std::size_t>(i)] * rgba[3]);
                }
                p[3] = byte(p[3] / 255.0 + rgba[3]);
                break;
            case CGBlendMode::normal: {
                const double a = rgba[3];
                for (int i = 0; i < 3; ++i) p[i] = byte(rgba[static_cast<std::size_t>(i)] * a + p[i] / 255.0 * (1 - a));
                p[3] = byte(a + p[3] / 255.0 * (1 - a));
                break;
            }
            }
        }
    }
}

std::shared_ptr<CGImage> CGContext::makeImage() const {
    if (!hasBitmap()) return nullptr;
    return std::make_shared<CGImage>(pixelWidth_, pixelHeight_, pixels_);
}

namespace {
struct Entry {
    std::unique_ptr<CGContext> owned;
    CGContext* context;
};
std::vector<Entry>& contextStack() {
    static std::vector<Entry> stack;
    return stack;
}
}  // namespace

void UIGraphicsBeginImageContext(CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    if (scale == 0) scale = 2;
    auto context = std::make_unique<CGContext>(size, scale, opaque);
    CGContext* raw = context.get();
    contextStack().push_back({std::move(context), raw});
}

CGContext* UIGraphicsGetCurrentContext() { return contextStack().empty() ? nullptr : contextStack().back().context; }

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context || !context->hasBitmap()) return nullptr;
    return std::make_shared<UIImage>(context->makeImage(), context->scale());
}

void UIGraphicsEndImageContext() {
    if (!contextStack().empty() && contextStack().back().owned) contextStack().pop_back();
}

void UIGraphicsPushContext(CGContext& context) { contextStack().push_back({nullptr, &context}); }

void UIGraphicsPopContext() {
    if (!contextStack().empty() && !contextStack().back().owned) contextStack().pop_back();
}
