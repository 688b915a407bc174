/*
 * Runs a paged container around a page view controller, keeping the current index and a fractional
 * position and reporting both to its delegate. A programmatic scroll checks that it may start,
 * picks page and direction, starts a layer transition when animated and queues the page swap; one
 * closure then writes the index and tells the auto scroller and the caller. While a transition
 * runs, a display link ticks it and its updates move the position. Touch and scroll settings are
 * stored here and passed on to the inner scroll view when there is one.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CADisplayLink.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/tab_paging/sorvik/KOZSorvikDummyViewController.h"

#include <cmath>
#include <utility>

SorvikViewController::~SorvikViewController() {
    // The run loop retains a scheduled link, so dropping the pointer alone would leave it ticking.
    if (transitionDisplayLink_) transitionDisplayLink_->invalidate();
}

std::shared_ptr<SorvikViewController> SorvikViewController::self() {
    return std::static_pointer_cast<SorvikViewController>(sharedController());
}

CGPoint SorvikViewController::pointFor(CGFloat position) const {
    return navigationOrientation_ == Orientation::horizontal ? CGPoint{position, 0} : CGPoint{0, position};
}

std::shared_ptr<UIScrollView> SorvikViewController::pageScrollView() const {
    return pageViewController_ ? ext::scrollView(*pageViewController_) : nullptr;
}

void SorvikViewController::applyToPageScrollView(const std::function<void(UIScrollView&)>& apply) const {
    if (auto scroll = pageScrollView()) apply(*scroll);
}

// MARK: settings

void SorvikViewController::setNavigationOrientation(Orientation orientation) {
    // The platform fixes orientation and page spacing when a page view controller is created, so
    // storing a new value is not enough.
    navigationOrientation_ = orientation;
    reconfigurePageViewController();
}

void SorvikViewController::setInterPageSpacing(CGFloat spacing) {
    interPageSpacing_ = spacing;
    reconfigurePageViewController();
}

void SorvikViewController::setDataSource(const std::weak_ptr<SorvikViewControllerDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadPages();
}

void SorvikViewController::setDelaysContentTouches(bool value) {
    delaysContentTouches_ = value;
    applyToPageScrollView([value](UIScrollView& scroll) { scroll.delaysContentTouches = value; });
}

void SorvikViewController::setUserInteractionEnabled(bool value) {
    isUserInteractionEnabled_ = value;
    applyToPageScrollView([value](UIScrollView& scroll) { scroll.setUserInteractionEnabled(value); });
}

void SorvikViewController::setScrollEnabled(bool value) {
    isScrollEnabled_ = value;
    applyToPageScrollView([value](UIScrollView& scroll) { scroll.isScrollEnabled = value; });
}

void SorvikViewController::setInfiniteScrollEnabled(bool value) {
    isInfiniteScrollEnabled_ = value;
    reloadCurrentPageSoftly();
}

void SorvikViewController::setScrollingAnimated(bool value) {
    isScrollingAnimated_ = value;
    setUserInteractionEnabled(!value);
}

// Writing the index moves the position onto the page, lets the status bar
// follow the new page, and tells the delegate.
void SorvikViewController::setCurrentIndex(std::optional<int> index) {
    const auto previous = std::exchange(currentIndex_, index);
    // Clearing the index stops here: the position stays as it was and the delegate hears nothing.
    if (!index) return;
    std::weak_ptr<SorvikViewController> weak = self();
    UIView::animate(0.3, [weak] {
        if (auto container = weak.lock()) container->setNeedsStatusBarAppearanceUpdate();
    });
    currentPosition = pointFor(static_cast<CGFloat>(*index));
    // The next swipe is read from this page: a position left over from
    // before a jump or a reload would give its first move the wrong way.
    previousPagePosition = static_cast<CGFloat>(*index);
    // With no earlier index the page is compared with itself: none to 2 is neutral, 1 to 3
    // forward, 3 to 1 reverse. The delegate is told even when the index has not changed.
    const auto direction = sorvik::directionForPage(*index, previous.value_or(*index));
    if (auto listener = delegate()) listener->didScrollToPageAt(*this, *index, direction, isScrollingAnimated_);
}

// MARK: derived

bool SorvikViewController::isTracking() const {
    auto scroll = pageScrollView();
    return scroll && scroll->isTracking();
}

bool SorvikViewController::isDragging() const {
    auto scroll = pageScrollView();
    return scroll && scroll->isDragging();
}

bool SorvikViewController::isDecelerating() const {
    auto scroll = pageScrollView();
    return scroll && scroll->isDecelerating();
}

std::shared_ptr<UIViewController> SorvikViewController::currentViewController() const {
    if (!currentIndex_ || *currentIndex_ >= viewControllerCount.value_or(0) || !pageViewController_) return nullptr;
    const auto& shown = pageViewController_->viewControllers();
    return shown.empty() ? nullptr : shown.back();
}

bool SorvikViewController::isPositionedOnPageIndex() const {
    if (!currentPosition) return false;
    const CGFloat position = navigationOrientation_ == Orientation::horizontal ? currentPosition->x : currentPosition->y;
    // 2.0 leaves no remainder and counts as on a page; 2.4 leaves 0.4 and does not. A missing
    // position does not count either, so no programmatic scroll starts before one is known.
    return std::fmod(position, 1.0) == 0;
}

// MARK: programmatic scrolling

bool SorvikViewController::scrollToPage(const Page& page, bool animated, Completion completion) {
    // Requests are refused, not queued. A refusal returns false without calling the completion,
    // except when the target is the current page and its controller is found.
    if (isScrollingAnimated_) return false;
    // Only a finger that tracks, drags and decelerates at once blocks a scroll.
    if (isTracking() && isDragging() && isDecelerating()) return false;
    if (!isPositionedOnPageIndex()) return false;
    if (!pageViewController_) return false;

    const int target = indexValue(page);
    if (target == currentIndex_) {
        auto shown = viewController(target);
        if (!shown) return false;
        // Nothing will move, so a pending automatic firing is closed here; the completion gets
        // finished as false.
        autoScroller_->didFinishScrollIfEnabled();
        if (completion) completion(shown, animated, false);
        return false;
    }
    if (target < 0 || target >= viewControllerCount.value_or(0)) return false;
    auto next = viewController(target);
    if (!next || std::dynamic_pointer_cast<KOZSorvikDummyViewController>(next)) return false;

    auto direction = sorvik::directionForPage(target, currentIndex_.value_or(target));
    // Going on from the last page to the first lowers the index, say from 4 to 0, which would read
    // as reverse; with infinite scrolling the request's own sense decides.
    if (isInfiniteScrollEnabled_ && page.kind == Page::Kind::next) direction = NavigationDirection::forward;
    if (isInfiniteScrollEnabled_ && page.kind == Page::Kind::previous) direction = NavigationDirection::reverse;

    // The platform reports a coming transition only for gestures, so a programmatic scroll makes
    // the call itself, before the index changes.
    pageViewControllerWillTransitionTo(*pageViewController_, {next}, animated);
    setScrollingAnimated(animated);

    // The container is held weakly: a running transition must not keep a
    // dismissed screen alive. Without it, only the caller hears the end.
    std::weak_ptr<SorvikViewController> weak = self();
    auto finish = [weak, target, animated, direction, completion, next](bool finished) {
        auto container = weak.lock();
        if (!container) {
            if (completion) completion(next, animated, finished);
            return;
        }
        // An interrupted scroll writes no index, but the auto scroller and the caller still hear
        // of its end and the flag is still cleared.
        if (finished) {
            container->currentPosition = container->pointFor(static_cast<CGFloat>(target));
            container->setCurrentIndex(target);
            // Without animation no transition updates report the position, so the listener gets
            // this single one, already on the target.
            if (!animated) {
                if (auto listener = container->delegate()) {
                    listener->didScrollTo(*container, *container->currentPosition, direction, false);
                }
            }
        }
        container->autoScroller_->didFinishScrollIfEnabled();
        if (completion) completion(next, animated, finished);
        // Cleared last, so an animated scroll's index change is still reported as animated, and a
        // completion that asks at once for another scroll is refused.
        container->setScrollingAnimated(false);
    };

    performTransition(currentIndex_.value_or(0), target, direction, animated, finish);

    // The page view controller always swaps without its own animation; an
    // animated scroll's motion is the transition above, which finishes it.
    DispatchQueue::main().async([weak, next, direction, animated, finish] {
        auto container = weak.lock();
        if (!container || !container->pageViewController_) return;
        container->pageViewController_->setViewControllers(
            {next}, sorvik::pageViewControllerNavDirection(direction), false, [animated, finish](bool finished) {
                // An animated scroll is ended by its layer transition; calling the closure here
                // too would report the end twice.
                if (!animated) finish(finished);
            });
    });
    return true;
}

void SorvikViewController::autoScrollerDidRequestAutoScroll(SorvikAutoScroller& autoScroller, bool animated) {
    (void)autoScroller;
    scrollToPage(Page::next(), animated);
}

// MARK: animated transitions

void SorvikViewController::performTransition(int from, int to, NavigationDirection direction, bool animated,
                                             std::function<void(bool finished)> completion) {
    // Without animation this returns and never calls the completion; such a scroll ends through
    // the page swap instead.
    if (!animated || activeTransition_ || !pageViewController_) return;
    prepareForTransition();

    // Only the layer's motion is mirrored: laid out right to left, a horizontal forward scroll
    // moves as reverse, and the other two directions move as forward. The logical direction
    // travels beside it in the action.
    auto semantic = direction;
    if (ext::layoutIsRightToLeft(*view()) && navigationOrientation_ == Orientation::horizontal) {
        semantic = direction == NavigationDirection::forward ? NavigationDirection::reverse
                                                             : NavigationDirection::forward;
    }
    const TransitionOperation::Action action{from, to, direction, semantic, navigationOrientation_};
    activeTransition_ = TransitionOperation::make(transition, action, self());
    transitionDisplayLink_->setPaused(false);
    // Kept across the call: a layer that stops the animation at once may
    // already clear it.
    auto operation = activeTransition_;
    operation->start(pageViewController_->view()->layer(), std::move(completion));
}

void SorvikViewController::prepareForTransition() {
    // One link serves until the clean-up. It holds its callback and the container holds the link,
    // so a strong capture would keep both alive.
    if (transitionDisplayLink_) return;
    std::weak_ptr<SorvikViewController> weak = self();
    transitionDisplayLink_ = std::make_shared<CADisplayLink>([weak](CADisplayLink&) {
        if (auto container = weak.lock()) container->displayLinkDidTick();
    });
    transitionDisplayLink_->setPaused(true);
    // Common modes: the transition keeps moving while another scroll view tracks.
    transitionDisplayLink_->add(RunLoop::main(), NSRunLoopCommonModes);
}

void SorvikViewController::clearUpAfterTransition() {
    if (auto link = std::exchange(transitionDisplayLink_, nullptr)) link->invalidate();
}

void SorvikViewController::displayLinkDidTick() {
    // The local copy keeps the operation alive through the tick, in case the tick ends it and the
    // field is emptied.
    if (auto operation = activeTransition_) operation->tick();
}

void SorvikViewController::transitionOperationDidUpdate(TransitionOperation& operation, CGFloat percentComplete) {
    const auto& action = operation.action();
    // The logical direction, so positions read the same in both layout directions.
    const bool reverse = action.direction == NavigationDirection::reverse;
    const int distance = std::abs(action.endIndex - action.startIndex);
    const CGFloat travelled = percentComplete * distance;
    // The index is written only when the scroll ends, so this is still the start page. From 1 to 3
    // at 0.5 the distance is 2 and the position 2.0; from 3 to 1 at 0.25 it is 2.5.
    const CGFloat base = currentIndex_.value_or(0);
    const CGFloat position = reverse ? base - travelled : base + travelled;
    currentPosition = action.orientation == Orientation::vertical ? CGPoint{0, position} : CGPoint{position, 0};
    if (auto listener = delegate()) listener->didScrollTo(*this, *currentPosition, action.direction, true);
    previousPagePosition = position;
}

void SorvikViewController::transitionOperationDidFinish(TransitionOperation& operation, bool finished) {
    (void)operation, (void)finished;
    if (transitionDisplayLink_) transitionDisplayLink_->setPaused(true);
    // The clean-up is the same whether the transition ran out or was stopped. Emptying the field
    // matters, since performTransition starts nothing while an operation is held.
    activeTransition_.reset();
    clearUpAfterTransition();
}

// MARK: life cycle

void SorvikViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    autoScroller_->handler = self();
    setUpPageViewController(true);
}

void SorvikViewController::viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
    KOZViewController::viewWillTransition(size, coordinator);
    // A re-layout of the pages must not be read as paging.
    auto scroll = pageScrollView();
    if (!scroll) return;
    // Without a delegate the offset changes of the resize go unheard; the coordinator's completion
    // puts the container back afterwards.
    scroll->setDelegate({});
    std::weak_ptr<SorvikViewController> weak = self();
    std::weak_ptr<UIScrollView> weakScroll = scroll;
    coordinator.animate(nullptr, [weak, weakScroll] {
        auto container = weak.lock();
        auto pages = weakScroll.lock();
        if (container && pages) pages->setDelegate(container);
    });
}

UIStatusBarStyle SorvikViewController::preferredStatusBarStyle() const {
    // The page on show decides, which is why a new index asks for a status bar update.
    if (auto page = currentViewController()) return page->preferredStatusBarStyle();
    return KOZViewController::preferredStatusBarStyle();
}

bool SorvikViewController::prefersStatusBarHidden() const {
    // Hiding follows the same rule as the style: the shown page first, the base class when there
    // is none.
    if (auto page = currentViewController()) return page->prefersStatusBarHidden();
    return KOZViewController::prefersStatusBarHidden();
}
