// The container's scroll detection: what the page view controller and its
// scroll view report, turned into the container's index and auto scrolling.
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

bool SorvikViewController::pageViewControllerIsActual(const UIPageViewController& pageViewController) const {
    return pageViewController_.get() == &pageViewController;
}

std::optional<int> SorvikViewController::mappedIndex(const UIViewController& page) const {
    return viewControllerMap.index(
        [&page](const WeakWrapper<UIViewController>& entry) { return entry.object().get() == &page; });
}

bool SorvikViewController::scrollViewIsActual(const UIScrollView& scrollView) const {
    auto scroll = pageScrollView();
    return scroll.get() == &scrollView;
}

void SorvikViewController::pageViewControllerWillTransitionTo(
    UIPageViewController& pageViewController, const std::vector<std::shared_ptr<UIViewController>>& pending,
    bool animated) {
    if (!pageViewControllerIsActual(pageViewController) || pending.empty() || !pending.front()) return;
    const auto index = mappedIndex(*pending.front());
    if (!index) return;
    expectedTransitionIndex = index;
    const auto direction = sorvik::directionForPage(*index, currentIndex_.value_or(*index));
    if (auto listener = delegate()) listener->willScrollToPageAt(*this, *index, direction, animated);
}

void SorvikViewController::willTransitionTo(UIPageViewController& pageViewController,
                                            const std::vector<std::shared_ptr<UIViewController>>& pendingViewControllers) {
    pageViewControllerWillTransitionTo(pageViewController, pendingViewControllers, false);
}

void SorvikViewController::didFinishAnimating(UIPageViewController& pageViewController, bool finished,
                                              const std::vector<std::shared_ptr<UIViewController>>& previousViewControllers,
                                              bool transitionCompleted) {
    (void)finished, (void)previousViewControllers;
    if (!pageViewControllerIsActual(pageViewController) || !transitionCompleted) return;
    const auto& shown = pageViewController.viewControllers();
    if (shown.empty()) return;
    const auto index = shown.front() ? mappedIndex(*shown.front()) : std::nullopt;
    if (index && index == expectedTransitionIndex) updateCurrentPageIndexIfNeeded(*index);
}

void SorvikViewController::updateCurrentPageIndexIfNeeded(int index) {
    if (index == currentIndex_ || index < 0 || index >= viewControllerCount.value_or(0)) return;
    setCurrentIndex(index);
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

void SorvikViewController::scrollViewDidEndScrolling(UIScrollView& scrollView) {
    (void)scrollView;
    if (autoScroller_->restartsOnScrollEnd) autoScroller_->restart();
}
