#include "traveler/extensions/ui/UIScrollViewExtensions.h"

#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIScrollView.h"

namespace ext {

void setParallaxHeaderHeight(UIScrollView& scrollView, CGFloat height) {
    const auto& parallax = scrollView.attachedParallaxHeader();
    if (!parallax) return;
    const CGFloat old = parallax->height();
    if (old == height) return;
    parallax->setHeight(height);
    auto inset = scrollView.contentInset();
    inset.top += height - old;
    scrollView.setContentInset(inset);
    scrollView.setContentOffset(CGPoint{scrollView.contentOffset().x, -scrollView.adjustedContentInset().top});
}

}  // namespace ext
