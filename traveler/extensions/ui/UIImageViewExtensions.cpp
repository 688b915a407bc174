#include "traveler/extensions/ui/UIImageViewExtensions.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"

namespace ext {

namespace {

// The placeholder stretched over the view's bounds at the screen's scale. A
// view without a size yet cannot hold a drawing of that size, so it gets the
// placeholder as it is.
std::shared_ptr<UIImage> drawPlaceHolderImage(const UIImageView& imageView, const std::shared_ptr<UIImage>& placeHolder) {
    if (!placeHolder) return nullptr;
    CGSize size = imageView.bounds().size;
    if (size.width <= 0 || size.height <= 0) return placeHolder;
    return std::make_shared<UIImage>(placeHolder->name(), size, UIWindow::screenScale(), placeHolder->renderingMode(),
                                     placeHolder->alpha());
}

}  // namespace

void load(UIImageView& imageView, const std::optional<std::string>& url, std::shared_ptr<UIImage> placeHolder,
          bool animated, ImageLoader::Completion completeHandler) {
    auto rendered = drawPlaceHolderImage(imageView, placeHolder);
    imageView.setBackgroundColor(ColorName::gray100.color());
    std::optional<URL> parsed = url ? URL::fromString(*url) : std::nullopt;
    ImageLoader::shared().load(imageView, parsed, std::move(rendered), animated, std::move(completeHandler));
}

}  // namespace ext
