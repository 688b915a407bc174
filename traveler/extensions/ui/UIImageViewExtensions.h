#pragma once

#include "platform/ui/images/ImageLoader.h"

#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIImageView;

namespace ext {

// How every cell and screen shows a remote image. The placeholder is drawn
// at the view's own size (whatever its content mode) and shown until the
// image arrives; the view takes the palette's gray100 background, which stays
// so that transparent images show it. The image comes through the shared
// image loader and cache (see ImageLoader): only http and https addresses
// are fetched, never with the API's headers, and the last load of a view
// wins. No address, text that forms no URL, or a URL of another scheme
// leaves the placeholder (or no image) and never calls `completeHandler`;
// a failed download keeps the placeholder and reports the error there.
// `completeHandler` runs on the main thread. Main thread only.
void load(UIImageView& imageView, const std::optional<std::string>& url,
          std::shared_ptr<UIImage> placeHolder = nullptr, bool animated = true,
          ImageLoader::Completion completeHandler = nullptr);

}  // namespace ext
