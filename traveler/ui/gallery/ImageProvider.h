#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIImage;

// Where a photo gallery gets its photos: never image bytes, only the URL
// text of each photo, which the page downloads itself. Both answers are
// given before the call returns, if at all. Gallery pages ask for the URL
// from a background queue, so an implementation answers that request on any
// thread; the image request comes on the main thread. Any type may adopt it.
class ImageProvider {
public:
    virtual ~ImageProvider() = default;

    // An image for the single-image viewer to show.
    virtual void provideImage(const std::function<void(std::shared_ptr<UIImage>)>& completion) = 0;
    // The URL text of the photo at `index` (provideImage(atIndex:completion:)).
    virtual void provideImage(int index, const std::function<void(std::optional<std::string>)>& completion) = 0;
};
