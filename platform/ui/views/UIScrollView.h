#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class ParallaxHeader;
class UIScrollView;
class UIPanGestureRecognizer;
class UIRefreshControl;

// What a scroll view tells its delegate; every member optional.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(UIScrollView& scrollView) { (void)scrollView; }
    // The delegate may change where the scroll comes to rest.
    virtual void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) {
        (void)scrollView, (void)velocity, (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
        (void)scrollView, (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDecelerating(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) { (void)scrollView; }
    virtual bool scrollViewShouldScrollToTop(UIScrollView& scrollView) {
        (void)scrollView;
        return true;
    }
    virtual void scrollViewDidScrollToTop(UIScrollView& scrollView) { (void)scrollView; }
    virtual std::shared_ptr<UIView> viewForZooming(UIScrollView& scrollView) {
        (void)scrollView;
        return nullptr;
    }
    virtual void scrollViewDidZoom(UIScrollView& scrollView) { (void)scrollView; }
    // A pinch is about to zoom `view` (the view for zooming, may be null).
    virtual void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) { (void)scrollView, (void)view; }
    virtual void scrollViewDidEndZooming(UIScrollView& scrollView, UIView* view, CGFloat scale) {
        (void)scrollView, (void)view, (void)scale;
    }
};

enum class UIScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
enum class UIScrollViewKeyboardDismissMode { none, onDrag, interactive };

// A view whose bounds origin is the content offset. The delegate is weak and
// hears of every change of the offset synchronously (did-scroll), whatever
// caused it: a set, an animation step, a drag step, a resting target. There
// are no fingers: the harness drives drags with simulateBeginDragging,
// simulateDragging and simulateEndDragging, in the order the phone calls
// its delegate. An animated setContentOffset moves in steps of 1/60 s on the
// injectable clock over `scrollAnimationDuration`, calling did-scroll at
// each step and did-end-scrolling-animation at the end; setting the offset
// again meanwhile stops it. Offsets are never clamped when set in code, as
// on the phone. Main thread only.
class UIScrollView : public UIView {
public:
    static constexpr double scrollAnimationDuration = 0.3;
    static constexpr CGFloat decelerationRateNormal = 0.998;
    static constexpr CGFloat decelerationRateFast = 0.99;

    // Clips to its bounds, as the phone's scroll views do: what lies
    // outside its viewport shows nothing.
    UIScrollView() : UIScrollView(CGRect{}) {}
    explicit UIScrollView(const CGRect& frame) : UIView(frame) { setClipsToBounds(true); }

    void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size) { contentSize_ = size; }
    const UIEdgeInsets& contentInset() const { return contentInset_; }
    // A list resting at its top (not touched) stays at its top: its content
    // starts where the new inset ends.
    void setContentInset(const UIEdgeInsets& inset);
    // Runs `change` (a bar's room given to `root`, `root` moved under a
    // bar), after which each list under `root` that rested at its top
    // rests at its new top.
    static void keepingListsAtTop(UIView& root, const std::function<void()>& change);
    // The content inset plus the safe area, unless the behaviour is never.
    UIEdgeInsets adjustedContentInset() const;
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior =
        UIScrollViewContentInsetAdjustmentBehavior::automatic;
    UIEdgeInsets scrollIndicatorInsets;
    bool showsVerticalScrollIndicator = true;
    bool showsHorizontalScrollIndicator = true;
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool isPagingEnabled = false;
    bool isScrollEnabled = true;
    bool scrollsToTop = true;
    bool delaysContentTouches = true;
    CGFloat decelerationRate = decelerationRateNormal;
    UIScrollViewKeyboardDismissMode keyboardDismissMode = UIScrollViewKeyboardDismissMode::none;

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    bool isScrollAnimating() const { return animating_; }
    // True while a pinch zooms (simulatePinch), between will-begin-zooming
    // and did-end-zooming.
    bool isZooming() const { return zooming_; }

    // Scrolls the least distance that makes `rect` (content coordinates) visible.
    void scrollRectToVisible(const CGRect& rect, bool animated);
    // Scrolls, at once, the least distance that shows `rect` (content
    // coordinates) between the top inset and the nearer of the bottom inset
    // and `bottomOnScreen` (the keyboard's top, in the screen's points), its
    // top where it is taller than that room, within the offsets a drag rests
    // at (an offset already past them is not pulled back); true when it
    // moved. Keyboard.h's rule of a text input in focus.
    bool scrollIntoSight(const CGRect& rect, CGFloat bottomOnScreen);

    // Zoom: the delegate's viewForZooming gets the scale (kept within the
    // minimum and maximum) as its transform, and the content size becomes
    // that view's zoomed frame size; did-zoom follows every set.
    CGFloat minimumZoomScale = 1;
    CGFloat maximumZoomScale = 1;
    CGFloat zoomScale() const { return zoomScale_; }
    void setZoomScale(CGFloat scale, bool animated = false);
    void zoom(const CGRect& rect, bool animated);

    // The pull-to-refresh control; setting one adds it as a subview and
    // takes the previous one out.
    std::shared_ptr<UIRefreshControl> refreshControl() const { return refreshControl_; }
    void setRefreshControl(std::shared_ptr<UIRefreshControl> control);
    // Harness: the user pulls the content down past the threshold; true when
    // that started a refresh (the control then sends valueChanged).
    bool simulatePullToRefresh();

    // The header a ParallaxHeader::attach put above the content; null without.
    const std::shared_ptr<ParallaxHeader>& attachedParallaxHeader() const { return attachedParallaxHeader_; }
    void setAttachedParallaxHeader(std::shared_ptr<ParallaxHeader> header) { attachedParallaxHeader_ = std::move(header); }

    // The pan gesture of the scroll view, made on first use.
    std::shared_ptr<UIPanGestureRecognizer> panGestureRecognizer();

    // Observers of contentOffset, called after the delegate on every change.
    int addContentOffsetObserver(std::function<void(CGPoint)> observer);
    void removeContentOffsetObserver(int token);

    // Harness: a finger lands and starts dragging (will-begin-dragging; a
    // running offset animation stops).
    void simulateBeginDragging();
    // Harness: the finger moves the content to `offset`.
    void simulateDragging(CGPoint offset);
    // Harness: the finger lifts with `velocity` (points per millisecond, as
    // the phone reports it). The resting target is proposed (the page in the
    // direction of the velocity when paging; the projected deceleration
    // otherwise, within the content), offered to will-end-dragging, then
    // did-end-dragging; when the target differs from the offset the view
    // decelerates to it at once and ends decelerating. Returns the target.
    CGPoint simulateEndDragging(CGPoint velocity = {});
    // Harness: the status bar was tapped.
    void simulateScrollToTop();
    // Harness: the user pinches to `scale`: will-begin-zooming, the zoom
    // scale set (did-zoom), then did-end-zooming at the resulting scale.
    void simulatePinch(CGFloat scale);

protected:
    void boundsDidChange(const CGRect& old) override;
    // The offset range a drag may rest in.
    CGPoint minimumOffset() const;
    CGPoint maximumOffset() const;

private:
    void stopAnimation();
    void animationStep(int generation, CGPoint from, CGPoint to, double start);

    std::weak_ptr<UIScrollViewDelegate> delegate_;
    // Holds the main run loop in the tracking mode from a drag's start to the
    // end of its deceleration, so default-mode timers wait meanwhile.
    std::shared_ptr<void> trackingMode_;
    std::shared_ptr<ParallaxHeader> attachedParallaxHeader_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    CGFloat zoomScale_ = 1;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool animating_ = false;
    bool zooming_ = false;
    int animationGeneration_ = 0;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    std::map<int, std::function<void(CGPoint)>> offsetObservers_;
    int nextObserver_ = 0;
};
