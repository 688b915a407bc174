/*
 * Folds a list of gallery options into one GalleryOptions value and builds the application's
 * default list. Folding starts from the struct's defaults and overwrites a field for each matching
 * item.
 */
#include "traveler/ui/gallery/GalleryConfiguration.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

namespace {

template <class T>
void applyGalleryOption(const GalleryConfigurationItem& item, T& field) {
    // A value of another type yields null and leaves the field as it was.
    if (const T* value = item.value<T>()) field = *value;
}

// Chosen for optional fields, so T is the inner type, such as UIColor. The general overload would
// ask the item for an optional, which its variant does not hold and std::get_if rejects at compile
// time.
template <class T>
void applyGalleryOption(const GalleryConfigurationItem& item, std::optional<T>& field) {
    if (const T* value = item.value<T>()) field = *value;
}

}  // namespace

GalleryOptions galleryOptions(const GalleryConfiguration& configuration) {
    GalleryOptions options;
    // List order decides: divider widths 10 and then 4 give 4.
    for (const auto& item : configuration) {
        using Kind = GalleryConfigurationItem::Kind;
        // A new Kind needs its own case here, or its items are passed over and the default stays.
        switch (item.kind()) {
            case Kind::imageDividerWidth: applyGalleryOption(item, options.imageDividerWidth); break;
            case Kind::spinnerStyle: applyGalleryOption(item, options.spinnerStyle); break;
            case Kind::spinnerColor: applyGalleryOption(item, options.spinnerColor); break;
            case Kind::closeButton: applyGalleryOption(item, options.closeButton); break;
            case Kind::pagingMode: applyGalleryOption(item, options.pagingMode); break;
            case Kind::closeLayout: applyGalleryOption(item, options.closeLayout); break;
            case Kind::headerViewLayout: applyGalleryOption(item, options.headerViewLayout); break;
            case Kind::footerViewLayout: applyGalleryOption(item, options.footerViewLayout); break;
            case Kind::statusBarHidden: applyGalleryOption(item, options.statusBarHidden); break;
            case Kind::hideDecorationViewsOnLaunch: applyGalleryOption(item, options.hideDecorationViewsOnLaunch); break;
        }
    }
    return options;
}

GalleryConfiguration defaultGalleryConfiguration() {
    auto closeButton = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    closeButton->setImage(UIImage::named("btn_reviewevent_close"), UIControlState::normal);
    // These values differ in places from the GalleryOptions defaults: an empty list gives a header
    // margin of 25, not 20, and no close button. The status bar height is read now, so a stored
    // list keeps the old margin if it changes. Copies of the list share the one button.
    return {
        GalleryConfigurationItem::imageDividerWidth(10),
        GalleryConfigurationItem::spinnerStyle(UIActivityIndicatorView::Style::white),
        GalleryConfigurationItem::spinnerColor(ColorName::white.color()),
        GalleryConfigurationItem::closeButton(std::move(closeButton)),
        GalleryConfigurationItem::pagingMode(GalleryPagingMode::standard),
        GalleryConfigurationItem::headerViewLayout(HeaderLayout::center(20)),
        GalleryConfigurationItem::footerViewLayout(FooterLayout::center(0)),
        GalleryConfigurationItem::closeLayout(CloseButtonLayout::pinLeft(statusBarHeight(), 8)),
        GalleryConfigurationItem::statusBarHidden(false),
        GalleryConfigurationItem::hideDecorationViewsOnLaunch(false),
    };
}
