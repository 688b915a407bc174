#include "platform/ui/views/ParallaxHeader.h"

#include <algorithm>

ParallaxHeader::ParallaxHeader() : contentView_(std::make_shared<UIView>()) { contentView_->setClipsToBounds(true); }

void ParallaxHeader::setView(std::shared_ptr<UIView> view) {
    if (view_ == view) return;
    if (view_ && view_->superview() == contentView_) view_->removeFromSuperview();
    view_ = std::move(view);
    if (view_ && contentView_->superview()) contentView_->addSubview(view_);
}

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

void ParallaxHeader::attach(const std::shared_ptr<UIScrollView>& scrollView) {
    if (!scrollView) return;
    auto self = std::static_pointer_cast<ParallaxHeader>(shared_from_this());
    scrollView->setAttachedParallaxHeader(self);
    scrollView->addSubview(contentView_);
    if (view_) contentView_->addSubview(view_);
    auto inset = scrollView->contentInset();
    inset.top += height_;
    scrollView->setContentInset(inset);
    std::weak_ptr<ParallaxHeader> weakHeader = self;
    std::weak_ptr<UIScrollView> weakScrollView = scrollView;
    scrollView->addContentOffsetObserver([weakHeader, weakScrollView](CGPoint offset) {
        auto header = weakHeader.lock();
        auto target = weakScrollView.lock();
        if (header && target) header->layout(*target, offset);
    });
    // At rest where the scroll view itself rests at the top, so a tap on the
    // status bar brings back exactly this.
    scrollView->setContentOffset({scrollView->contentOffset().x, -scrollView->adjustedContentInset().top});
    layout(*scrollView, scrollView->contentOffset());
}

void ParallaxHeader::layout(UIScrollView& scrollView, CGPoint offset) {
    // The header sits right on the content; whatever inset the scroll view
    // had above it before (or takes for the safe area) stays above the
    // header, so at rest the header is exactly `height` tall.
    const CGFloat above = scrollView.adjustedContentInset().top - height_;
    const CGFloat top = offset.y + above;
    // What shows of the header area: from there down to where the content
    // starts.
    const CGFloat shown = std::max(minimumHeight_, -top);
    setVisibleHeight(shown);
    const CGFloat width = scrollView.bounds().size.width;
    contentView_->setFrame({0, top, width, shown});
    if (!view_) return;
    switch (mode) {
        case ParallaxHeaderMode::fill: view_->setFrame({0, 0, width, shown}); break;
        case ParallaxHeaderMode::top: view_->setFrame({0, 0, width, height_}); break;
        case ParallaxHeaderMode::center: view_->setFrame({0, (shown - height_) / 2, width, height_}); break;
        case ParallaxHeaderMode::bottom: view_->setFrame({0, shown - height_, width, height_}); break;
    }
}
