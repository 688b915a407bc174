#pragma once

#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>

class TrioPageViewController;

enum class TrioPageViewControllerNavigationDirection { forward = 0, reverse = 1 };
enum class TrioPageViewControllerNavigationOrientation { horizontal = 0, vertical = 1 };

constexpr int rawValue(TrioPageViewControllerNavigationDirection d) { return static_cast<int>(d); }
constexpr int rawValue(TrioPageViewControllerNavigationOrientation o) { return static_cast<int>(o); }
std::optional<TrioPageViewControllerNavigationDirection> trioNavigationDirection(int rawValue);
std::optional<TrioPageViewControllerNavigationOrientation> trioNavigationOrientation(int rawValue);

// Where the pager gets the neighbours of the page that has just become the
// selected one.
class TrioPageViewControllerDataSource {
public:
    virtual ~TrioPageViewControllerDataSource() = default;
    virtual std::shared_ptr<UIViewController> viewControllerBefore(TrioPageViewController& pager,
                                                                   const std::shared_ptr<UIViewController>& shown) = 0;
    virtual std::shared_ptr<UIViewController> viewControllerAfter(TrioPageViewController& pager,
                                                                  const std::shared_ptr<UIViewController>& shown) = 0;
};

// What the pager tells about its transitions; every member optional.
class TrioPageViewControllerDelegate {
public:
    virtual ~TrioPageViewControllerDelegate() = default;
    virtual void willStartScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                                        const std::shared_ptr<UIViewController>& destination) {
        (void)pager, (void)starting, (void)destination;
    }
    // Progress is signed: positive towards the page after, negative towards
    // the page before, ±1 when that page is fully shown.
    virtual void isScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                                 const std::shared_ptr<UIViewController>& destination, CGFloat progress) {
        (void)pager, (void)starting, (void)destination, (void)progress;
    }
    virtual void didFinishScrollingFrom(TrioPageViewController& pager, const std::shared_ptr<UIViewController>& starting,
                                        const std::shared_ptr<UIViewController>& destination, bool transitionSuccessful) {
        (void)pager, (void)starting, (void)destination, (void)transitionSuccessful;
    }
};

// A pager that references at most three child controllers (before, selected,
// after) on a scroll view three pages long. The selected child sits on the
// middle page; after every finished transition the slots shift and the
// scroll view goes back to the middle. A missing neighbour is hidden by a
// negative content inset of one page on its side.
//
// The owner sets the data source (neighbours, asked only when a transition
// finishes) and the delegate (start, progress, end), adds the pager as a
// child, and once the view has its size selects the first page. The pager
// drives its children's appearance transitions itself; neighbours become
// children only when a transition towards them starts, and a controller
// that leaves every slot stops being a child. A selection made while the
// view has no size completes at once instead of waiting for a scroll that
// cannot happen; outside a transition the selected page appears and
// disappears with the pager. Data source and delegate are weak. Main thread only; the
// scroll view reports offset changes synchronously, so the scroll members
// re-enter the did-scroll handling before they return.
class TrioPageViewController : public UIViewController, public UIScrollViewDelegate {
public:
    explicit TrioPageViewController(
        TrioPageViewControllerNavigationOrientation orientation = TrioPageViewControllerNavigationOrientation::horizontal);

    std::weak_ptr<TrioPageViewControllerDataSource> dataSource;
    std::weak_ptr<TrioPageViewControllerDelegate> delegate;
    TrioPageViewControllerNavigationOrientation navigationOrientation;

    std::shared_ptr<UIScrollView> scrollView();
    const std::shared_ptr<UIViewController>& beforeViewController() const { return before_; }
    const std::shared_ptr<UIViewController>& selectedViewController() const { return selected_; }
    const std::shared_ptr<UIViewController>& afterViewController() const { return after_; }
    bool scrolling() const { return scrolling_; }
    std::optional<TrioPageViewControllerNavigationDirection> navigationDirection() const { return direction_; }

    using Completion = std::function<void(bool)>;
    virtual void selectViewController(const std::shared_ptr<UIViewController>& viewController,
                                      TrioPageViewControllerNavigationDirection direction, bool animated,
                                      Completion completion = nullptr);
    virtual void removeAllViewControllers();
    virtual void scrollForward(bool animated, Completion completion = nullptr);
    virtual void scrollReverse(bool animated, Completion completion = nullptr);
    void scrollForwardAnimated(bool animated, Completion completion = nullptr) {
        scrollForward(animated, std::move(completion));
    }
    void scrollReverseAnimated(bool animated, Completion completion = nullptr) {
        scrollReverse(animated, std::move(completion));
    }

    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    // The pager's own appearance reaches the selected page, as the phone's
    // page container forwards it: a pager covered and shown again tells its
    // page so (a page that said a failure asks again). A page mid-transition
    // hears only the transition's.
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

protected:
    virtual void loadViewControllers(const std::shared_ptr<UIViewController>& reached);
    virtual void loadBeforeViewController(const std::shared_ptr<UIViewController>& shown);
    virtual void loadAfterViewController(const std::shared_ptr<UIViewController>& shown);
    virtual void addChildIfNeeded(const std::shared_ptr<UIViewController>& child);
    virtual void removeChildIfNeeded(const std::shared_ptr<UIViewController>& child);
    virtual void layoutViews();
    virtual void willScroll(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to);
    virtual void didFinishScrolling(const std::shared_ptr<UIViewController>& to);

private:
    bool isOrientationHorizontal() const {
        return navigationOrientation == TrioPageViewControllerNavigationOrientation::horizontal;
    }
    CGFloat pageExtent();
    CGPoint pageOrigin(int page);
    // Puts `controller` into a slot; the one it displaces stops being a
    // child once no slot holds it.
    void setSlot(std::shared_ptr<UIViewController>& slot, std::shared_ptr<UIViewController> controller);
    void dropIfUnused(const std::shared_ptr<UIViewController>& controller);
    void scroll(bool forward, bool animated, Completion completion);
    void callCompletion(bool success);

    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<UIViewController> before_, selected_, after_;
    bool scrolling_ = false;
    std::optional<TrioPageViewControllerNavigationDirection> direction_;
    bool adjustingContentOffset_ = false;
    bool loadNewAdjoiningViewControllersOnFinish_ = false;
    Completion didFinishScrollingCompletionHandler_;
    bool transitionAnimated_ = false;
};
