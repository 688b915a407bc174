#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class UIPageViewController;
class UIScrollView;

enum class UIPageViewControllerTransitionStyle { pageCurl, scroll };
enum class UIPageViewControllerNavigationOrientation { horizontal, vertical };
enum class UIPageViewControllerNavigationDirection { forward, reverse };

// The options key whose number is the gap between pages, in points.
inline constexpr std::string_view UIPageViewControllerOptionInterPageSpacingKey =
    "UIPageViewControllerOptionInterPageSpacingKey";

// Gives the pages around a page; none ends the pages in that direction.
class UIPageViewControllerDataSource {
public:
    virtual ~UIPageViewControllerDataSource() = default;
    virtual std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController& pageViewController,
                                                                   UIViewController& viewController) = 0;
    virtual std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController& pageViewController,
                                                                  UIViewController& viewController) = 0;
};

// Hears of the transitions the user drives; every member optional.
class UIPageViewControllerDelegate {
public:
    virtual ~UIPageViewControllerDelegate() = default;
    virtual void willTransitionTo(UIPageViewController& pageViewController,
                                  const std::vector<std::shared_ptr<UIViewController>>& pendingViewControllers) {
        (void)pageViewController, (void)pendingViewControllers;
    }
    virtual void didFinishAnimating(UIPageViewController& pageViewController, bool finished,
                                    const std::vector<std::shared_ptr<UIViewController>>& previousViewControllers,
                                    bool transitionCompleted) {
        (void)pageViewController, (void)finished, (void)previousViewControllers, (void)transitionCompleted;
    }
};

// A container showing one page (a child controller) at a time.
//
// Scroll style only is modelled: the view's first subview is a paging
// scroll view three pages long along the orientation, resting one page
// (plus the inter-page spacing) in, with the current page's view in the
// middle slot; page curl is kept as a style and behaves the same.
//
// setViewControllers shows the first controller of the list (others are
// ignored; an empty list or a null entry is refused and its completion gets
// false). It does not load the container's view: a page set before the view
// loads is put into its slot when the view loads. The page becomes a child
// (willMove, adoption, didMove after the swap), the old page is released
// the same way, and when the container is
// on screen the old page gets will/did-disappear and the new one
// will/did-appear around the swap. The delegate hears nothing of it. The
// completion always runs later: after the scroll animation duration on the
// clock when animated, else on the next turn.
//
// A user swipe is the harness's simulateSwipe: the data source is asked for
// the neighbour; with none, the drag bounces and nothing else happens.
// Otherwise the neighbour is adopted, the delegate hears will-transition,
// appearance begins for both pages, the scroll view is dragged a page (its
// delegate hears every step) and let go with a flick, so it decelerates
// into the neighbour's slot or back to rest (did-end-decelerating, in the
// tracking run-loop mode until then); then either the neighbour becomes
// the page (completed) or the old page stays (cancelled); appearance ends,
// the delegate hears did-finish with the old pages and whether it
// completed, and then the scroll view recentres. A horizontal scroll view
// set to right-to-left is dragged the mirrored way (forward is towards the
// first slot). Data source and delegate are weak. Main thread only.
class UIPageViewController : public UIViewController {
public:
    using Options = Variant::Map;

    UIPageViewController(UIPageViewControllerTransitionStyle style = UIPageViewControllerTransitionStyle::scroll,
                         UIPageViewControllerNavigationOrientation orientation =
                             UIPageViewControllerNavigationOrientation::horizontal,
                         std::optional<Options> options = std::nullopt);
    ~UIPageViewController() override;

    UIPageViewControllerTransitionStyle transitionStyle() const { return style_; }
    UIPageViewControllerNavigationOrientation navigationOrientation() const { return orientation_; }
    // The spacing option when it held a number, else 0.
    CGFloat interPageSpacing() const { return spacing_; }

    std::weak_ptr<UIPageViewControllerDataSource> dataSource;
    std::weak_ptr<UIPageViewControllerDelegate> delegate;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return pages_; }
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers,
                            UIPageViewControllerNavigationDirection direction, bool animated,
                            std::function<void(bool finished)> completion = nullptr);

    // The paging scroll view (the view's first subview); loads the view.
    std::shared_ptr<UIScrollView> pagingScrollView();

    // Harness: the user drags a page towards `direction` and lets go,
    // completing the turn or, with completes false, letting it fall back.
    // False when there was no page to turn to.
    bool simulateSwipe(UIPageViewControllerNavigationDirection direction, bool completes = true);

    void loadView() override;
    // Lays the scroll view and the current page out in the view's bounds.
    void layoutPages();

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;

private:
    CGSize pageSize() const;
    CGPoint slotOrigin(int slot) const;
    void adopt(const std::shared_ptr<UIViewController>& page);
    void release(const std::shared_ptr<UIViewController>& page);

    UIPageViewControllerTransitionStyle style_;
    UIPageViewControllerNavigationOrientation orientation_;
    CGFloat spacing_ = 0;
    std::vector<std::shared_ptr<UIViewController>> pages_;
    std::shared_ptr<UIScrollView> scrollView_;
};
