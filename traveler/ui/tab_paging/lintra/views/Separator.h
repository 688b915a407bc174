#pragma once

#include "platform/ui/views/UIView.h"

#include <optional>

// The hairline along a bar's bottom edge: half a point tall unless a
// constraint says otherwise, painted in `color` (clear at first), with an
// optional soft shadow below it. The bar sets both from its appearance.
//
// The shadow's path is the bounds at the moment `setShowShadow` is called;
// call it again after a size change. Main thread only.
class Separator : public UIView {
public:
    explicit Separator(const CGRect& frame = {});

    bool isShowShadow() const { return isShowShadow_; }
    // Applies the shadow on every write: palette black at alpha 0.12 when
    // on, at alpha 0 when off (the set-up stays, the shadow vanishes).
    void setShowShadow(bool show);
    const UIColor& color() const { return color_; }
    // Also the view's background colour, on every write.
    void setColor(const UIColor& color);

    // The platform's tint, then `color` becomes the resolved tint.
    void setTintColor(std::optional<UIColor> tint);

    CGSize intrinsicContentSize() const override { return {0.0, 0.5}; }

private:
    bool isShowShadow_ = false;
    UIColor color_ = UIColor::clear();
};
