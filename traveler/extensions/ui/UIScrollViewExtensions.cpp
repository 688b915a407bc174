#include "traveler/extensions/ui/UIScrollViewExtensions.h"

#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UIScrollView.h"

#include <algorithm>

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

CGFloat topOffset(const UIScrollView& scrollView) { return -scrollView.adjustedContentInset().top; }

CGFloat endOffset(const UIScrollView& scrollView) {
    const CGFloat end = scrollView.contentSize().height + scrollView.adjustedContentInset().bottom -
                        scrollView.bounds().size.height;
    return std::max(topOffset(scrollView), end);
}

CGFloat restingOffset(const UIScrollView& scrollView, CGFloat y) {
    return std::clamp(y, topOffset(scrollView), endOffset(scrollView));
}

}  // namespace ext
