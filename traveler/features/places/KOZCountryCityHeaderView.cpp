#include "traveler/features/places/KOZCountryCityHeaderView.h"

#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

KOZCountryCityHeaderView::KOZCountryCityHeaderView() : imageView(std::make_shared<UIImageView>()) {}

void KOZCountryCityHeaderView::updateImage(const std::optional<std::string>& urlString) {
    imageUrlString = urlString;
    ext::load(*imageView, urlString);
}
