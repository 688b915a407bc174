#include "platform/ui/views/UIScrollView.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kStep = 1.0 / 60.0;
}  // namespace

void UIScrollView::boundsDidChange(const CGRect& old) {
    if (old.origin == bounds().origin) return;
    const CGPoint offset = bounds().origin;
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
    // A copy: an observer may remove itself.
    const auto observers = offsetObservers_;
    for (const auto& [token, observer] : observers) observer(offset);
}

void UIScrollView::setContentOffset(CGPoint offset) {
    stopAnimation();
    CGRect b = bounds();
    b.origin = offset;
    setBounds(b);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    stopAnimation();
    if (offset == contentOffset()) {
        // Nothing to move; the phone still reports the end, later.
        const int generation = animationGeneration_;
        auto weak = std::weak_ptr<UIScrollView>(std::static_pointer_cast<UIScrollView>(sharedView()));
        RunLoop::main().schedule(0, [weak, generation] {
            auto self = weak.lock();
            if (!self || self->animationGeneration_ != generation) return;
            if (auto d = self->delegate()) d->scrollViewDidEndScrollingAnimation(*self);
        });
        return;
    }
    animating_ = true;
    const int generation = animationGeneration_;
    const double start = Clock::current().now();
    const CGPoint from = contentOffset();
    auto weak = std::weak_ptr<UIScrollView>(std::static_pointer_cast<UIScrollView>(sharedView()));
    RunLoop::main().schedule(kStep, [weak, generation, from, offset, start] {
        if (auto self = weak.lock()) self->animationStep(generation, from, offset, start);
    });
}

void UIScrollView::animationStep(int generation, CGPoint from, CGPoint to, double start) {
    if (generation != animationGeneration_ || !animating_) return;
    const double t = std::clamp((Clock::current().now() - start) / scrollAnimationDuration, 0.0, 1.0);
    // Ease out, as the phone's scrolling animation does.
    const double e = 1 - (1 - t) * (1 - t) * (1 - t);
    CGRect b = bounds();
    b.origin = t >= 1 ? to : CGPoint{from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e};
    setBounds(b);  // did-scroll; may stop or restart the animation
    if (generation != animationGeneration_) return;
    if (t >= 1) {
        animating_ = false;
        ++animationGeneration_;
        if (auto d = delegate()) d->scrollViewDidEndScrollingAnimation(*this);
        return;
    }
    auto weak = std::weak_ptr<UIScrollView>(std::static_pointer_cast<UIScrollView>(sharedView()));
    RunLoop::main().schedule(kStep, [weak, generation, from, to, start] {
        if (auto self = weak.lock()) self->animationStep(generation, from, to, start);
    });
}

void UIScrollView::stopAnimation() {
    ++animationGeneration_;
    animating_ = false;
}

void UIScrollView::setContentInset(const UIEdgeInsets& inset) {
    const bool atTop = !tracking_ && !dragging_ && contentOffset().y == -adjustedContentInset().top;
    contentInset_ = inset;
    if (atTop && contentOffset().y != -adjustedContentInset().top)
        setContentOffset({contentOffset().x, -adjustedContentInset().top});
}

namespace {

void listsAtTop(UIView& view, std::vector<std::shared_ptr<UIScrollView>>& found) {
    if (auto* scroll = dynamic_cast<UIScrollView*>(&view);
        scroll && !scroll->isDragging() && !scroll->isTracking() &&
        scroll->contentOffset().y == -scroll->adjustedContentInset().top)
        found.push_back(std::static_pointer_cast<UIScrollView>(scroll->sharedView()));
    for (const auto& child : view.subviews())
        if (child) listsAtTop(*child, found);
}

}  // namespace

void UIScrollView::keepingListsAtTop(UIView& root, const std::function<void()>& change) {
    std::vector<std::shared_ptr<UIScrollView>> atTop;
    listsAtTop(root, atTop);
    change();
    for (const auto& scroll : atTop)
        if (scroll->contentOffset().y != -scroll->adjustedContentInset().top)
            scroll->setContentOffset({scroll->contentOffset().x, -scroll->adjustedContentInset().top});
}

UIEdgeInsets UIScrollView::adjustedContentInset() const {
    UIEdgeInsets a = contentInset_;
    if (contentInsetAdjustmentBehavior == UIScrollViewContentInsetAdjustmentBehavior::never) return a;
    const UIEdgeInsets safe = safeAreaInsets();
    return {a.top + safe.top, a.left + safe.left, a.bottom + safe.bottom, a.right + safe.right};
}

CGPoint UIScrollView::minimumOffset() const {
    const UIEdgeInsets in = adjustedContentInset();
    return {-in.left, -in.top};
}

CGPoint UIScrollView::maximumOffset() const {
    const UIEdgeInsets in = adjustedContentInset();
    const CGPoint lo = minimumOffset();
    return {std::max(lo.x, contentSize_.width + in.right - bounds().size.width),
            std::max(lo.y, contentSize_.height + in.bottom - bounds().size.height)};
}

bool UIScrollView::scrollIntoSight(const CGRect& rect, CGFloat bottomOnScreen) {
    const UIEdgeInsets in = adjustedContentInset();
    const CGRect visible = bounds();
    const CGFloat top = visible.minY() + in.top;
    const CGFloat keyboard = convertFrom(CGPoint{0, bottomOnScreen}, static_cast<const UIView*>(nullptr)).y;
    const CGFloat bottom = std::min(visible.maxY() - in.bottom, keyboard);
    if (bottom <= top) return false;
    const CGFloat shown = std::min(rect.height(), bottom - top);
    CGFloat move = 0;
    if (rect.minY() + shown > bottom) move = rect.minY() + shown - bottom;
    else if (rect.minY() < top) move = rect.minY() - top;
    if (std::abs(move) < 0.5) return false;
    const CGFloat at = visible.minY();
    const CGFloat target = move > 0 ? std::min(at + move, std::max(at, maximumOffset().y))
                                    : std::max(at + move, std::min(at, minimumOffset().y));
    if (std::abs(target - at) < 0.5) return false;
    setContentOffset({visible.minX(), target});
    return true;
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
    const CGRect visible = bounds();
    CGPoint target = visible.origin;
    if (rect.maxX() > visible.maxX()) target.x = rect.maxX() - visible.width();
    if (rect.minX() < target.x) target.x = rect.minX();
    if (rect.maxY() > visible.maxY()) target.y = rect.maxY() - visible.height();
    if (rect.minY() < target.y) target.y = rect.minY();
    const CGPoint lo = minimumOffset(), hi = maximumOffset();
    target = {std::clamp(target.x, lo.x, hi.x), std::clamp(target.y, lo.y, hi.y)};
    if (target != visible.origin) setContentOffset(target, animated);
}

void UIScrollView::setZoomScale(CGFloat scale, bool animated) {
    (void)animated;
    zoomScale_ = std::clamp(scale, minimumZoomScale, std::max(minimumZoomScale, maximumZoomScale));
    auto d = delegate();
    if (!d) return;
    if (auto view = d->viewForZooming(*this)) {
        view->setTransform(CGAffineTransform::makeScale(zoomScale_, zoomScale_));
        // The content is the zoomed view, as on the phone.
        setContentSize(view->frame().size);
    }
    d->scrollViewDidZoom(*this);
}

void UIScrollView::simulatePinch(CGFloat scale) {
    auto d = delegate();
    zooming_ = true;
    if (d) d->scrollViewWillBeginZooming(*this, d->viewForZooming(*this).get());
    setZoomScale(scale);
    zooming_ = false;
    if (d) d->scrollViewDidEndZooming(*this, d->viewForZooming(*this).get(), zoomScale_);
}

void UIScrollView::zoom(const CGRect& rect, bool animated) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    setZoomScale(std::min(bounds().width() / rect.width(), bounds().height() / rect.height()), animated);
    setContentOffset({rect.minX() * zoomScale_, rect.minY() * zoomScale_}, animated);
    if (auto d = delegate()) d->scrollViewDidEndZooming(*this, d->viewForZooming(*this).get(), zoomScale_);
}

std::shared_ptr<UIPanGestureRecognizer> UIScrollView::panGestureRecognizer() {
    if (!pan_) {
        pan_ = std::make_shared<UIPanGestureRecognizer>();
        addGestureRecognizer(pan_);
    }
    return pan_;
}

int UIScrollView::addContentOffsetObserver(std::function<void(CGPoint)> observer) {
    const int token = ++nextObserver_;
    if (observer) offsetObservers_.emplace(token, std::move(observer));
    return token;
}

void UIScrollView::removeContentOffsetObserver(int token) { offsetObservers_.erase(token); }

void UIScrollView::simulateBeginDragging() {
    if (!isScrollEnabled) return;
    stopAnimation();
    decelerating_ = false;
    tracking_ = true;
    dragging_ = true;
    trackingMode_ = RunLoop::main().enterMode(UITrackingRunLoopMode);
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

void UIScrollView::simulateDragging(CGPoint offset) {
    if (!dragging_) return;
    CGRect b = bounds();
    b.origin = offset;
    setBounds(b);
}

CGPoint UIScrollView::simulateEndDragging(CGPoint velocity) {
    const CGPoint current = contentOffset();
    if (!dragging_) return current;
    const CGPoint lo = minimumOffset(), hi = maximumOffset();
    CGPoint target = current;
    if (isPagingEnabled) {
        const auto page = [](CGFloat offset, CGFloat size, CGFloat v) {
            if (size <= 0) return offset;
            const CGFloat p = offset / size;
            const CGFloat whole = v > 0 ? std::ceil(p) : v < 0 ? std::floor(p) : std::round(p);
            return whole * size;
        };
        target = {page(current.x, bounds().width(), velocity.x), page(current.y, bounds().height(), velocity.y)};
    } else {
        // Where the phone's deceleration would come to rest: v·r/(1−r) with v in points per millisecond.
        const CGFloat k = decelerationRate / (1 - decelerationRate);
        target = {current.x + velocity.x * k, current.y + velocity.y * k};
    }
    target = {std::clamp(target.x, lo.x, hi.x), std::clamp(target.y, lo.y, hi.y)};
    if (auto d = delegate()) d->scrollViewWillEndDragging(*this, velocity, target);
    tracking_ = false;
    dragging_ = false;
    const bool decelerate = target != current;
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, decelerate);
    if (decelerate) {
        decelerating_ = true;
        if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
        CGRect b = bounds();
        b.origin = target;
        setBounds(b);
        decelerating_ = false;
        if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
    }
    trackingMode_.reset();
    return target;
}

void UIScrollView::simulateScrollToTop() {
    if (!scrollsToTop) return;
    if (auto d = delegate(); d && !d->scrollViewShouldScrollToTop(*this)) return;
    setContentOffset({contentOffset().x, minimumOffset().y});
    if (auto d = delegate()) d->scrollViewDidScrollToTop(*this);
}
