/*
 * Paints a thin line and its shadow, keeping the stored colour and the background colour equal
 * through the constructor, the colour setter and the tint setter.
 */
#include "traveler/ui/tab_paging/lintra/views/Separator.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIViewExtensions.h"

Separator::Separator(const CGRect& frame) : UIView(frame) { setBackgroundColor(color_); }

void Separator::setShowShadow(bool show) {
    isShowShadow_ = show;
    const UIColor shadow = ColorName::black.color().withAlphaComponent(show ? 0.12 : 0.0);
    ext::dropShadow(*this, shadow, 1.0f, CGSize{0, 0.5}, 1.0, true);
}

void Separator::setColor(const UIColor& color) {
    color_ = color;
    setBackgroundColor(color_);
}

void Separator::setTintColor(std::optional<UIColor> tint) {
    UIView::setTintColor(std::move(tint));
    // Read back rather than taken from the argument, since an absent tint resolves to the
    // inherited one.
    setColor(tintColor());
}
