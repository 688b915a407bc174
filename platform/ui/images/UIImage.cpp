#include "platform/ui/images/UIImage.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/ImageCache.h"

#include <algorithm>
#include <map>

namespace {
struct Asset {
    CGSize size;
    CGFloat scale;
};
std::map<std::string, Asset, std::less<>>& assets() {
    static std::map<std::string, Asset, std::less<>> list;
    return list;
}
}  // namespace

std::shared_ptr<UIImage> UIImage::named(std::string_view name) {
    auto it = assets().find(name);
    if (it == assets().end()) return nullptr;
    return std::make_shared<UIImage>(it->first, it->second.size, it->second.scale);
}

void UIImage::registerAsset(std::string name, CGSize size, CGFloat scale) {
    if (name.empty()) return;
    assets()[std::move(name)] = Asset{size, scale > 0 ? scale : 1.0};
}

void UIImage::removeAllAssets() { assets().clear(); }

std::shared_ptr<UIImage> UIImage::decode(const Data& bytes, CGFloat scale, std::uint64_t maximumPixels) {
    const auto pixels = WebImage::headerSize(bytes);
    if (!pixels || !(pixels->width >= 1) || !(pixels->height >= 1)) return nullptr;
    // Both sides come from 32-bit header fields, so the product is exact in a double.
    if (pixels->width * pixels->height > static_cast<double>(maximumPixels)) return nullptr;
    const CGFloat pointScale = scale > 0 ? scale : 1.0;
    return std::make_shared<UIImage>("", CGSize{pixels->width / pointScale, pixels->height / pointScale}, pointScale);
}

UIImage::UIImage(std::string name, CGSize size, CGFloat scale, RenderingMode mode, CGFloat alpha)
    : name_(std::move(name)), size_(size), scale_(scale > 0 ? scale : 1.0), renderingMode_(mode),
      alpha_(std::clamp(alpha, 0.0, 1.0)) {}

UIImage::UIImage(std::shared_ptr<CGImage> cgImage, CGFloat scale, Orientation orientation)
    : scale_(scale > 0 ? scale : 1.0), renderingMode_(RenderingMode::automatic), alpha_(1.0),
      cgImage_(std::move(cgImage)), orientation_(orientation) {
    if (cgImage_) {
        size_ = {static_cast<CGFloat>(cgImage_->width()) / scale_, static_cast<CGFloat>(cgImage_->height()) / scale_};
    }
}

std::shared_ptr<UIImage> UIImage::withRenderingMode(RenderingMode mode) const {
    auto made = std::make_shared<UIImage>(name_, size_, scale_, mode, alpha_);
    made->cgImage_ = cgImage_;
    made->orientation_ = orientation_;
    return made;
}

std::shared_ptr<UIImage> UIImage::withAlpha(CGFloat alpha) const {
    auto made = std::make_shared<UIImage>(name_, size_, scale_, renderingMode_, alpha);
    made->cgImage_ = cgImage_;
    made->orientation_ = orientation_;
    return made;
}
