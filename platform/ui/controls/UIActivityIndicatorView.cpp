#include "platform/ui/controls/UIActivityIndicatorView.h"

UIActivityIndicatorView::UIActivityIndicatorView(Style style) : style_(style) {
    const CGSize s = intrinsicContentSize();
    setFrame({0, 0, s.width, s.height});
    setHidden(true);
}

UIActivityIndicatorView::UIActivityIndicatorView(const CGRect& frame) : UIView(frame) { setHidden(true); }

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    if (!animating_) setHidden(hides);
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return (style_ == Style::whiteLarge || style_ == Style::large) ? CGSize{37, 37} : CGSize{20, 20};
}
