#pragma once

#include "platform/ui/views/UIView.h"

#include <optional>

// A spinner. It hides itself when stopped while hidesWhenStopped is on
// (the default), so a new one is hidden until started. Main thread only.
class UIActivityIndicatorView : public UIView {
public:
    enum class Style { whiteLarge, white, gray, medium, large };

    explicit UIActivityIndicatorView(Style style = Style::white);
    explicit UIActivityIndicatorView(const CGRect& frame);

    Style style() const { return style_; }
    void setStyle(Style style) { style_ = style; }
    std::optional<UIColor> color;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    CGSize intrinsicContentSize() const override;

private:
    Style style_ = Style::white;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};
