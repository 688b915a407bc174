#pragma once

#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/views/UIScrollView.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/tab_paging/sorvik/SorvikAutoScroller.h"
#include "traveler/ui/tab_paging/sorvik/SorvikTypes.h"
#include "traveler/ui/tab_paging/sorvik/SorvikUtilities.h"
#include "traveler/ui/tab_paging/sorvik/TransitionOperation.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CADisplayLink;
class SorvikViewController;

// Supplies the container's pages.
class SorvikViewControllerDataSource {
public:
    virtual ~SorvikViewControllerDataSource() = default;
    virtual int numberOfViewControllers(SorvikViewController& sorvikViewController) = 0;
    virtual std::shared_ptr<UIViewController> viewController(SorvikViewController& sorvikViewController,
                                                             int index) = 0;
    // The page a reload shows; none means the first.
    virtual std::optional<SorvikPage> defaultPage(SorvikViewController& sorvikViewController) = 0;
};

// Hears of paging; every member does nothing unless overridden.
class SorvikViewControllerDelegate {
public:
    virtual ~SorvikViewControllerDelegate() = default;
    virtual void willScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                                    SorvikNavigationDirection direction, bool animated) {
        (void)sorvikViewController, (void)index, (void)direction, (void)animated;
    }
    // A paging position: x carries it when horizontal, y when vertical.
    virtual void didScrollTo(SorvikViewController& sorvikViewController, CGPoint position,
                             SorvikNavigationDirection direction, bool animated) {
        (void)sorvikViewController, (void)position, (void)direction, (void)animated;
    }
    virtual void didScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                                   SorvikNavigationDirection direction, bool animated) {
        (void)sorvikViewController, (void)index, (void)direction, (void)animated;
    }
    virtual void didReloadWith(SorvikViewController& sorvikViewController,
                               const std::shared_ptr<UIViewController>& viewController, int currentPageIndex) {
        (void)sorvikViewController, (void)viewController, (void)currentPageIndex;
    }
};

// The kit's index-based page container: a screen that embeds a page view
// controller in scroll style, asks its data source for the pages, keeps the
// index of the page on screen and a fractional paging position (1.5 is
// halfway from the second page to the third), reports paging to its
// delegate, and scrolls programmatically to a page.
//
// Nothing exists before the view loads: viewDidLoad builds the page view
// controller and reloads. A programmatic animated scroll swaps the page at
// once and draws the motion as a layer transition timed by a display link
// that lives only while it runs; meanwhile the page scroll view takes no
// touches and further scroll requests are refused. Refused requests return
// false and change nothing. Pages are held weakly here: the data source owns
// them. Data source and delegate are weak. A KOZSorvikDummyViewController
// page is never the target of a programmatic scroll. Made with
// std::make_shared. Main thread only.
//
// A user's swipe is read from the page scroll view, which rests one page in:
// every move is reported as a position (right-to-left layouts read mirrored,
// a wrapping container folds positions past its ends back across all its
// pages), the index moves the moment a finger drags across a whole page or
// when the page view controller lands on the announced page, and a repeated
// position is not reported again. Callbacks from any other page view
// controller or scroll view are ignored; an offset without a finite position
// (a page scroll view without size) reports nothing.
class SorvikViewController : public KOZViewController,
                             public UIPageViewControllerDataSource,
                             public UIPageViewControllerDelegate,
                             public UIScrollViewDelegate,
                             public SorvikAutoScrollerHandler,
                             public TransitionOperationDelegate {
public:
    using Page = SorvikPage;
    using NavigationDirection = SorvikNavigationDirection;
    using Transition = SorvikTransition;
    using Orientation = UIPageViewControllerNavigationOrientation;
    // The target page, the animated flag, and whether the scroll finished.
    using Completion = std::function<void(const std::shared_ptr<UIViewController>& viewController, bool animated,
                                          bool finished)>;

    SorvikViewController() = default;
    explicit SorvikViewController(std::optional<std::string> nibName) : KOZViewController(std::move(nibName)) {}
    ~SorvikViewController() override;

    // --- plain state
    std::optional<CGFloat> previousPagePosition;
    std::optional<int> expectedTransitionIndex;
    bool bounces = true;
    Transition transition = Transition::defaultTransition();
    std::optional<int> viewControllerCount;
    IndexedMap<WeakWrapper<UIViewController>> viewControllerMap;
    std::optional<CGPoint> currentPosition;

    // --- settings that act when written
    Orientation navigationOrientation() const { return navigationOrientation_; }
    virtual void setNavigationOrientation(Orientation orientation);
    CGFloat interPageSpacing() const { return interPageSpacing_; }
    virtual void setInterPageSpacing(CGFloat spacing);
    std::shared_ptr<SorvikViewControllerDataSource> dataSource() const { return dataSource_.lock(); }
    // Reloads the pages after every assignment, none included.
    virtual void setDataSource(const std::weak_ptr<SorvikViewControllerDataSource>& dataSource);
    std::shared_ptr<SorvikViewControllerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::weak_ptr<SorvikViewControllerDelegate>& delegate) { delegate_ = delegate; }
    bool delaysContentTouches() const { return delaysContentTouches_; }
    virtual void setDelaysContentTouches(bool value);
    bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    virtual void setUserInteractionEnabled(bool value);
    bool isScrollEnabled() const { return isScrollEnabled_; }
    virtual void setScrollEnabled(bool value);
    bool isInfiniteScrollEnabled() const { return isInfiniteScrollEnabled_; }
    virtual void setInfiniteScrollEnabled(bool value);
    bool isScrollingAnimated() const { return isScrollingAnimated_; }
    // The page scroll view takes no touches while an animated scroll runs.
    virtual void setScrollingAnimated(bool value);
    std::optional<int> currentIndex() const { return currentIndex_; }
    // Moves the position onto the page and reports it (see the .cpp).
    virtual void setCurrentIndex(std::optional<int> index);

    // --- derived
    const std::shared_ptr<UIPageViewController>& pageViewController() const { return pageViewController_; }
    const std::shared_ptr<CADisplayLink>& transitionDisplayLink() const { return transitionDisplayLink_; }
    const std::shared_ptr<TransitionOperation>& activeTransition() const { return activeTransition_; }
    SorvikAutoScroller& autoScroller() const { return *autoScroller_; }
    std::optional<int> pageCount() const { return viewControllerCount; }
    virtual bool isTracking() const;
    virtual bool isDragging() const;
    virtual bool isDecelerating() const;
    // The page on screen, once the current index lies among the pages.
    virtual std::shared_ptr<UIViewController> currentViewController() const;
    // Whether the position rests exactly on a page.
    virtual bool isPositionedOnPageIndex() const;

    // Scrolls to the page; true when a scroll to another page started. See
    // the .cpp for the refusals.
    virtual bool scrollToPage(const Page& page, bool animated, Completion completion = nullptr);

    // --- page management
    // Drops the page map, then reloads from the data source's default page.
    void reloadPages();
    void reloadPages(bool reloadViewControllers);
    // Shows the current page again, so its neighbours are asked anew.
    void reloadCurrentPageSoftly();
    // The data source's page at the index, remembered weakly by index; none
    // for an index outside the pages the last reload counted.
    std::shared_ptr<UIViewController> viewController(int at);
    // Builds and embeds a new page view controller in place of the old one.
    void setUpPageViewController(bool reloadViewControllers = true);
    std::optional<UIPageViewController::Options> pageViewControllerOptions() const;
    // The index a page names; unchecked, callers test the range.
    int indexValue(const Page& page) const;
    void reconfigurePageViewController();

    // --- scroll detection
    // Announces the transition to the first pending page it knows.
    void pageViewControllerWillTransitionTo(UIPageViewController& pageViewController,
                                            const std::vector<std::shared_ptr<UIViewController>>& pending,
                                            bool animated);
    bool pageViewControllerIsActual(const UIPageViewController& pageViewController) const;
    bool scrollViewIsActual(const UIScrollView& scrollView) const;
    // Moves to the index only when it is another page among the pages.
    void updateCurrentPageIndexIfNeeded(int index);
    // With bounces off, puts a page scroll view that overshoots the first or
    // the last page back at rest; true when it moved the offset.
    bool updateContentOffsetForBounceIfNeeded(UIScrollView& scrollView);
    // How many pages one page of scrolling stands for: the distance to the
    // announced page (at least 1), or 1 when that would run past the ends
    // of a wrapping container. None without a current index.
    std::optional<CGFloat> pageScrollIndexDiff(std::optional<int> currentIndex, std::optional<int> expectedIndex,
                                               CGFloat currentContentOffset, CGFloat pageSize) const;
    // The paging position of an offset along the axis (the page at rest
    // lies one page size in); none without a current index or when the
    // page size gives no finite position.
    std::optional<CGFloat> pagePosition(CGFloat contentOffset, CGFloat pageSize, CGFloat indexDiff) const;
    // While a finger drags past a whole page, moves the index there; true
    // when such a crossing was handled (the position is then not reported).
    bool detectCurrentPageIndexIfNeeded(CGFloat pagePosition, const UIScrollView& scrollView);
    // Folds a position past either end of a wrapping container back across
    // all its pages.
    void detectInfiniteOverscrollIfNeeded(CGFloat& pagePosition) const;
    bool isInfinitelyScrolling(CGFloat position) const;
    void scrollViewDidEndScrolling(UIScrollView& scrollView);

    // --- platform callbacks
    std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController& pageViewController,
                                                           UIViewController& viewController) override;
    std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController& pageViewController,
                                                          UIViewController& viewController) override;
    void willTransitionTo(UIPageViewController& pageViewController,
                          const std::vector<std::shared_ptr<UIViewController>>& pendingViewControllers) override;
    void didFinishAnimating(UIPageViewController& pageViewController, bool finished,
                            const std::vector<std::shared_ptr<UIViewController>>& previousViewControllers,
                            bool transitionCompleted) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

    void autoScrollerDidRequestAutoScroll(SorvikAutoScroller& autoScroller, bool animated) override;
    void transitionOperationDidFinish(TransitionOperation& operation, bool finished) override;
    void transitionOperationDidUpdate(TransitionOperation& operation, CGFloat percentComplete) override;

    // --- life cycle
    void viewDidLoad() override;
    void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override;
    UIStatusBarStyle preferredStatusBarStyle() const override;
    bool prefersStatusBarHidden() const override;

    // Starts the animated transition of a programmatic scroll; refused (the
    // completion never called) when not animated, when one runs, or without
    // a page view controller.
    void performTransition(int from, int to, NavigationDirection direction, bool animated,
                           std::function<void(bool finished)> completion);
    // The frame clock's tick: forwards to the running operation.
    void displayLinkDidTick();

private:
    std::shared_ptr<SorvikViewController> self();
    std::shared_ptr<UIScrollView> pageScrollView() const;
    // The index the page map holds the very page under.
    std::optional<int> mappedIndex(const UIViewController& page) const;
    // The page size and the offset along the paging axis, the offset read
    // mirrored in a right-to-left layout so that forward always grows it.
    CGFloat pageSizeAlongAxis(const UIScrollView& scrollView) const;
    CGFloat offsetAlongAxis(const UIScrollView& scrollView, CGFloat pageSize) const;
    CGPoint pointFor(CGFloat position) const;
    void applyToPageScrollView(const std::function<void(UIScrollView&)>& apply) const;
    void prepareForTransition();
    void clearUpAfterTransition();

    std::shared_ptr<UIPageViewController> pageViewController_;
    Orientation navigationOrientation_ = Orientation::horizontal;
    CGFloat interPageSpacing_ = 0.0;
    std::weak_ptr<SorvikViewControllerDataSource> dataSource_;
    std::weak_ptr<SorvikViewControllerDelegate> delegate_;
    bool delaysContentTouches_ = true;
    bool isUserInteractionEnabled_ = true;
    bool isScrollEnabled_ = true;
    bool isInfiniteScrollEnabled_ = false;
    bool isScrollingAnimated_ = false;
    std::shared_ptr<CADisplayLink> transitionDisplayLink_;
    std::shared_ptr<TransitionOperation> activeTransition_;
    std::optional<int> currentIndex_;
    const std::shared_ptr<SorvikAutoScroller> autoScroller_ = std::make_shared<SorvikAutoScroller>();
};

namespace ext {

// The container a page belongs to: the page's parent is the embedded page
// view controller, whose parent is the container. Null for any other view
// controller.
std::shared_ptr<SorvikViewController> parentSorvikViewController(const UIViewController& viewController);

}  // namespace ext
