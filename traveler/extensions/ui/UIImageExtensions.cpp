#include "traveler/extensions/ui/UIImageExtensions.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <cmath>

namespace ext {

namespace {

bool drawable(CGSize size) {
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0;
}

std::shared_ptr<UIImage> unchanged(const UIImage& image) {
    return std::make_shared<UIImage>(image.name(), image.size(), image.scale(), image.renderingMode(), image.alpha());
}

}  // namespace

std::shared_ptr<UIImage> resizeImage(const UIImage& image, CGFloat width) {
    if (!drawable(image.size()) || !std::isfinite(width) || width <= 0) return unchanged(image);
    CGFloat scale = width / image.size().width;
    CGSize size{width, image.size().height * scale};
    if (!drawable(size)) return unchanged(image);
    return std::make_shared<UIImage>(image.name(), size, 1.0, UIImage::RenderingMode::automatic, image.alpha());
}

std::shared_ptr<UIImage> imageWithView(const UIView& view) {
    CGSize size = view.bounds().size;
    if (!drawable(size)) size = CGSize{0, 0};
    return std::make_shared<UIImage>("", size, UIWindow::screenScale());
}

std::shared_ptr<UIImage> alpha(const UIImage& image, CGFloat alpha) {
    if (!drawable(image.size())) return unchanged(image);
    CGFloat a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
    return std::make_shared<UIImage>(image.name(), image.size(), image.scale(), UIImage::RenderingMode::automatic,
                                     image.alpha() * a);
}

}  // namespace ext
