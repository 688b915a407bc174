#include "platform/ui/views/ParallaxHeader.h"

#include <algorithm>

void ParallaxHeader::setView(std::shared_ptr<UIView> view) { view_ = std::move(view); }

void ParallaxHeader::setHeight(CGFloat height) {
    height_ = std::max<CGFloat>(0, height);
    setVisibleHeight(height_);
}

void ParallaxHeader::setMinimumHeight(CGFloat height) {
    minimumHeight_ = std::max<CGFloat>(0, height);
    setVisibleHeight(visibleHeight_);
}

void ParallaxHeader::setVisibleHeight(CGFloat height) {
    const CGFloat low = std::min(minimumHeight_, height_);
    const CGFloat clamped = std::clamp(height, low, std::max(height_, low));
    if (clamped == visibleHeight_) return;
    visibleHeight_ = clamped;
    if (auto target = delegate.lock()) target->parallaxHeaderDidScroll(*this);
}

CGFloat ParallaxHeader::progress() const {
    const CGFloat range = height_ - minimumHeight_;
    if (range <= 0) return 1;
    return (visibleHeight_ - minimumHeight_) / range;
}
