#include "traveler/ui/gallery/SomeImageProvider.h"

#include "platform/ui/images/UIImage.h"

void SomeImageProvider::provideImage(const std::function<void(std::shared_ptr<UIImage>)>& completion) {
    completion(UIImage::named("image_big"));
}

void SomeImageProvider::provideImage(int index, const std::function<void(std::optional<std::string>)>& completion) {
    if (!urls || index < 0 || static_cast<std::size_t>(index) >= urls->size()) return completion(std::nullopt);
    completion((*urls)[static_cast<std::size_t>(index)]);
}
