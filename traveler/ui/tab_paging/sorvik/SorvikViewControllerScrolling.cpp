// The container's scroll detection: what the page view controller and its
// scroll view report, turned into the container's index and auto scrolling.
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include <algorithm>
#include <cmath>

// Turns platform callbacks into a current index and a fractional paging position. A starting swipe
// stores its target in expectedTransitionIndex; each scroll callback then converts the offset into
// a position, scaled by the distance to that target, and reports it to the delegate. The index
// changes either during the drag, in detectCurrentPageIndexIfNeeded, or on landing, in
// didFinishAnimating, and both go through updateCurrentPageIndexIfNeeded. previousPagePosition
// carries the last reported position from one callback to the next, giving the direction of
// travel. Dragging can cancel the auto scroller, and the end of scrolling can restart it.
bool SorvikViewController::pageViewControllerIsActual(const UIPageViewController& pageViewController) const {
    return pageViewController_.get() == &pageViewController;
}

std::optional<int> SorvikViewController::mappedIndex(const UIViewController& page) const {
    return viewControllerMap.index(
        [&page](const WeakWrapper<UIViewController>& entry) { return entry.object().get() == &page; });
}

// Without a page scroll view the pointer is null and cannot equal the address of a reference, so
// the answer is false.
bool SorvikViewController::scrollViewIsActual(const UIScrollView& scrollView) const {
    auto scroll = pageScrollView();
    return scroll.get() == &scrollView;
}

void SorvikViewController::pageViewControllerWillTransitionTo(
    UIPageViewController& pageViewController, const std::vector<std::shared_ptr<UIViewController>>& pending,
    bool animated) {
    if (!pageViewControllerIsActual(pageViewController) || pending.empty() || !pending.front()) return;
    // A page missing from the map is not announced, and the earlier expected index stays in place.
    const auto index = mappedIndex(*pending.front());
    if (!index) return;
    expectedTransitionIndex = index;
    // Without a current index the page is compared with itself, so no distance is implied.
    const auto direction = sorvik::directionForPage(*index, currentIndex_.value_or(*index));
    if (auto listener = delegate()) listener->willScrollToPageAt(*this, *index, direction, animated);
}

void SorvikViewController::willTransitionTo(UIPageViewController& pageViewController,
                                            const std::vector<std::shared_ptr<UIViewController>>& pendingViewControllers) {
    // The platform sends this callback for gesture-driven transitions, hence the false for
    // animated.
    pageViewControllerWillTransitionTo(pageViewController, pendingViewControllers, false);
}

void SorvikViewController::didFinishAnimating(UIPageViewController& pageViewController, bool finished,
                                              const std::vector<std::shared_ptr<UIViewController>>& previousViewControllers,
                                              bool transitionCompleted) {
    (void)finished, (void)previousViewControllers;
    // A swipe that falls back to its starting page arrives with transitionCompleted false and must
    // leave the index alone.
    if (!pageViewControllerIsActual(pageViewController) || !transitionCompleted) return;
    const auto& shown = pageViewController.viewControllers();
    if (shown.empty()) return;
    const auto index = shown.front() ? mappedIndex(*shown.front()) : std::nullopt;
    // If the drag has already moved the index to this page, the update does nothing, so the page
    // is not set twice.
    if (index && index == expectedTransitionIndex) updateCurrentPageIndexIfNeeded(*index);
}

void SorvikViewController::updateCurrentPageIndexIfNeeded(int index) {
    // An empty current index equals no number, so a first index can pass; a missing count reads as
    // 0 and refuses every index.
    if (index == currentIndex_ || index < 0 || index >= viewControllerCount.value_or(0)) return;
    setCurrentIndex(index);
}

// MARK: positions

CGFloat SorvikViewController::pageSizeAlongAxis(const UIScrollView& scrollView) const {
    const CGSize size = scrollView.frame().size;
    return navigationOrientation_ == Orientation::horizontal ? size.width : size.height;
}

// Example with a 320 wide page, right to left: the rest offset 320 stays 320, while 0, where the
// next page lies, becomes 640. Callers can then treat a growing offset as forward in both layouts.
CGFloat SorvikViewController::offsetAlongAxis(const UIScrollView& scrollView, CGFloat pageSize) const {
    const CGPoint offset = scrollView.contentOffset();
    if (navigationOrientation_ == Orientation::vertical) return offset.y;
    // Right to left, the next page lies to the left of the one at rest.
    return ext::layoutIsRightToLeft(scrollView) ? pageSize + (pageSize - offset.x) : offset.x;
}

// Example: index 2, page size 320 and offset 480 give (640 + 160) / 320 = 2.5 with an indexDiff of
// 1, and 3 with an indexDiff of 2.
std::optional<CGFloat> SorvikViewController::pagePosition(CGFloat contentOffset, CGFloat pageSize,
                                                          CGFloat indexDiff) const {
    if (!currentIndex_) return std::nullopt;
    const CGFloat index = static_cast<CGFloat>(*currentIndex_);
    const CGFloat position = (index * pageSize + (contentOffset - pageSize) * indexDiff) / pageSize;
    // A page scroll view without a size yet says nothing about where it is.
    if (!std::isfinite(position)) return std::nullopt;
    return position;
}

std::optional<CGFloat> SorvikViewController::pageScrollIndexDiff(std::optional<int> currentIndex,
                                                                 std::optional<int> expectedIndex,
                                                                 CGFloat currentContentOffset, CGFloat pageSize) const {
    if (!currentIndex) return std::nullopt;
    const int expected = expectedIndex.value_or(*currentIndex);
    // The minimum of 1 keeps the position moving when no other page is announced; a factor of 0
    // would pin it to the current index.
    const CGFloat diff = std::max(1.0, static_cast<CGFloat>(std::abs(expected - *currentIndex)));
    // A trial position with the full distance reveals a wrap. With 4 wrapping pages, index 3,
    // expected 0 and an offset half a page past rest, the distance 3 gives 4.5, beyond the last
    // index 3, so 1 is returned.
    const CGFloat expectedPosition =
        pagePosition(currentContentOffset, pageSize, diff).value_or(static_cast<CGFloat>(*currentIndex));
    // A wrap from the last page to the first is one page away, not all of them.
    return isInfinitelyScrolling(expectedPosition) ? 1.0 : diff;
}

bool SorvikViewController::isInfinitelyScrolling(CGFloat position) const {
    const CGFloat last = static_cast<CGFloat>(viewControllerCount.value_or(1) - 1);
    return isInfiniteScrollEnabled_ && (position < 0 || position > last);
}

// Must be called only with a position past an end, because it would alter one in range: 0 would
// become the last index. With 4 pages, 3.25 becomes 3 * 0.75 = 2.25, gliding back towards 0, and
// -0.25 becomes 0.75, gliding up towards 3.
void SorvikViewController::detectInfiniteOverscrollIfNeeded(CGFloat& pagePosition) const {
    const CGFloat maximum = static_cast<CGFloat>(viewControllerCount.value_or(1) - 1);
    CGFloat progress = std::fmod(std::fabs(pagePosition), 1.0);
    CGFloat end = maximum;
    if (pagePosition > 0) {
        progress = 1.0 - progress;
        end = 0;
    }
    // Whole positions need their own case: 4.0 leaves a progress of 1 and would give 3 instead of
    // 0, and -1.0 leaves 0 and would give 0 instead of 3.
    pagePosition = std::trunc(progress) == progress ? end : maximum * progress;
}

// Works only while a finger is down; otherwise landing decides the index. With index 1, moving
// from 1.9 to 2.0 sets index 2. Past the last page the update is refused as out of range, yet the
// result is still true, so that position goes unreported.
bool SorvikViewController::detectCurrentPageIndexIfNeeded(CGFloat pagePosition, const UIScrollView& scrollView) {
    if (scrollView.isDecelerating() || !scrollView.isTracking() || !currentIndex_) return false;
    const int index = *currentIndex_;
    const bool forward = pagePosition > previousPagePosition.value_or(0);
    if (forward && pagePosition >= static_cast<CGFloat>(index + 1)) {
        updateCurrentPageIndexIfNeeded(index + 1);
        return true;
    }
    if (!forward && pagePosition <= static_cast<CGFloat>(index - 1)) {
        updateCurrentPageIndexIfNeeded(index - 1);
        return true;
    }
    return false;
}

bool SorvikViewController::updateContentOffsetForBounceIfNeeded(UIScrollView& scrollView) {
    // A wrapping container has no ends to bounce at.
    if (bounces || isInfiniteScrollEnabled_) return false;
    const CGPoint original = scrollView.contentOffset();
    const bool horizontal = navigationOrientation_ == Orientation::horizontal;
    const CGSize size = scrollView.bounds().size;
    const CGFloat pageSize = horizontal ? size.width : size.height;
    const CGFloat offset = offsetAlongAxis(scrollView, pageSize);
    // This point suits both layouts, since mirroring maps an offset of one page size onto itself.
    const CGPoint rest = horizontal ? CGPoint{pageSize, 0} : CGPoint{0, pageSize};
    const int last = viewControllerCount.value_or(1) - 1;
    // With a single page, index 0 is both first and last, so both tests apply; they share the
    // offset read above, so at most one of them moves the view.
    if (currentIndex_ == 0 && offset < pageSize) scrollView.setContentOffset(rest);
    if (currentIndex_ == last && offset > pageSize) scrollView.setContentOffset(rest);
    return scrollView.contentOffset() != original;
}

void SorvikViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    if (!scrollViewIsActual(scrollView)) return;
    // The corrected offset comes back through here on its own.
    if (updateContentOffsetForBounceIfNeeded(scrollView)) return;
    if (!currentIndex_) return;
    const CGFloat previous = previousPagePosition.value_or(0);
    const CGFloat pageSize = pageSizeAlongAxis(scrollView);
    const CGFloat offset = offsetAlongAxis(scrollView, pageSize);
    const auto indexDiff = pageScrollIndexDiff(currentIndex_, expectedTransitionIndex, offset, pageSize);
    if (!indexDiff) return;
    auto position = pagePosition(offset, pageSize, *indexDiff);
    if (!position) return;
    // Runs before the repeat test and the report, because a crossing is handled by changing the
    // index instead of reporting a position.
    if (detectCurrentPageIndexIfNeeded(*position, scrollView)) return;
    if (*position == previous) return;
    // An announced page the data source no longer supplies silences the report.
    if (expectedTransitionIndex && !viewController(*expectedTransitionIndex)) return;
    // Folding comes after the index and crossing logic, which needs the raw position to see that
    // an end was passed.
    if (isInfinitelyScrolling(*position)) detectInfiniteOverscrollIfNeeded(*position);

    const auto direction = sorvik::directionForPosition(*position, previous);
    const CGPoint content = scrollView.contentOffset();
    const CGPoint point = navigationOrientation_ == Orientation::horizontal ? CGPoint{*position, content.y}
                                                                             : CGPoint{content.x, *position};
    // Catches repeats that the earlier test misses: previousPagePosition holds the folded value,
    // such as 2.25, while that test compares the raw 3.25.
    if (currentPosition == point) return;
    // Stored before the delegate is called, so currentPosition is already new inside didScrollTo,
    // while previousPagePosition is still the old one.
    currentPosition = point;
    if (auto listener = delegate()) listener->didScrollTo(*this, point, direction, isScrollingAnimated_);
    previousPagePosition = *position;
}

// MARK: dragging

void SorvikViewController::scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                                     CGPoint& targetContentOffset) {
    (void)velocity, (void)targetContentOffset;
    // Corrects an overshoot at the moment the finger lifts; the platform's target offset is left
    // as it is.
    if (scrollViewIsActual(scrollView)) updateContentOffsetForBounceIfNeeded(scrollView);
}

void SorvikViewController::scrollViewWillBeginDragging(UIScrollView& scrollView) {
    if (!scrollViewIsActual(scrollView)) return;
    if (autoScroller_->cancelsOnScroll) autoScroller_->cancel();
}

void SorvikViewController::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    if (scrollViewIsActual(scrollView)) scrollViewDidEndScrolling(scrollView);
}

void SorvikViewController::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
    if (scrollViewIsActual(scrollView)) scrollViewDidEndScrolling(scrollView);
}

// Reached both after a swipe has slowed to a stop and after an animated offset change, so either
// can restart auto scrolling.
void SorvikViewController::scrollViewDidEndScrolling(UIScrollView& scrollView) {
    (void)scrollView;
    if (autoScroller_->restartsOnScrollEnd) autoScroller_->restart();
}

namespace ext {

std::shared_ptr<SorvikViewController> parentSorvikViewController(const UIViewController& viewController) {
    auto pages = viewController.parent();
    if (!pages) return nullptr;
    // The cast gives null both for a missing grandparent and for one of another type.
    return std::dynamic_pointer_cast<SorvikViewController>(pages->parent());
}

}  // namespace ext
