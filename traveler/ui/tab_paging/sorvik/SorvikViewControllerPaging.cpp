// The container's page management: the embedded page view controller, the
// reloads, the page look-ups and the neighbours it asks for.
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <utility>

// Keeps the embedded page view controller in step with the data source. setUpPageViewController
// builds it and ends in reloadPages, which reads the page count, resolves the default page to an
// index, makes that index current and shows the page. Pages are fetched through
// viewController(int), which files them by index so that scroll detection can later tell which one
// is arriving. currentIndex_ ties this together: relative pages and both neighbours are worked out
// from it, so it has to be right before a page is shown.
void SorvikViewController::reloadPages() { reloadPages(true); }

void SorvikViewController::reloadPages(bool reloadViewControllers) {
    if (reloadViewControllers) viewControllerMap.clear();
    auto source = dataSource();
    // Read before the default page is resolved, because Page::last depends on it: with 3 pages it
    // gives 2. With a count of 0, the first page's index 0 fails the range test below, and the
    // current index and shown page stay as they were.
    viewControllerCount = source ? source->numberOfViewControllers(*this) : 0;
    const auto page = (source ? source->defaultPage(*this) : std::nullopt).value_or(Page::first());
    const int index = indexValue(page);
    if (index >= *viewControllerCount) return;
    auto shown = viewController(index);
    if (!shown) return;
    // The index moves before the page is shown, since the neighbours the page view controller asks
    // for are derived from it.
    setCurrentIndex(index);
    if (pageViewController_) {
        pageViewController_->setViewControllers({shown}, UIPageViewControllerNavigationDirection::forward, false);
    }
    if (auto listener = delegate()) listener->didReloadWith(*this, shown, index);
}

// Neither the count nor the default page is read again, and the delegate is not told of a reload.
void SorvikViewController::reloadCurrentPageSoftly() {
    if (!currentIndex_) return;
    auto shown = viewController(*currentIndex_);
    if (!shown || !pageViewController_) return;
    pageViewController_->setViewControllers({shown}, UIPageViewControllerNavigationDirection::forward, false);
}

std::shared_ptr<UIViewController> SorvikViewController::viewController(int at) {
    auto source = dataSource();
    if (!source) return nullptr;
    auto page = source->viewController(*this, at);
    if (page) viewControllerMap.set(WeakWrapper<UIViewController>(page), at);
    return page;
}

std::optional<UIPageViewController::Options> SorvikViewController::pageViewControllerOptions() const {
    // The negated comparison makes zero, negative and NaN spacing all yield no options.
    if (!(interPageSpacing_ > 0)) return std::nullopt;
    UIPageViewController::Options options;
    options.emplace(std::string(UIPageViewControllerOptionInterPageSpacingKey), Variant(interPageSpacing_));
    return options;
}

void SorvikViewController::setUpPageViewController(bool reloadViewControllers) {
    auto container = view();
    std::optional<std::size_t> position;
    // With the member emptied first, pageViewControllerIsActual rejects whatever the old
    // controller still reports during its removal.
    if (auto old = std::exchange(pageViewController_, nullptr)) {
        if (auto oldView = old->viewIfLoaded()) {
            const auto& subviews = container->subviews();
            if (auto it = std::find(subviews.begin(), subviews.end(), oldView); it != subviews.end()) {
                // Taken before the removal so the new view lands at the same depth: from [a,
                // pages, b] the position is 1, and inserting at 1 into [a, b] restores the order.
                position = static_cast<std::size_t>(it - subviews.begin());
            }
            oldView->removeFromSuperview();
        }
        old->removeFromParent();
    }

    auto pages = std::make_shared<UIPageViewController>(UIPageViewControllerTransitionStyle::scroll,
                                                        navigationOrientation_, pageViewControllerOptions());
    auto me = self();
    pages->delegate = me;
    pages->dataSource = me;
    pageViewController_ = pages;
    addChild(pages);
    if (position) {
        container->insertSubview(pages->view(), *position);
    } else {
        container->addSubview(pages->view());
        container->sendSubviewToBack(pages->view());
    }
    ext::pinToSuperviewEdges(*pages->view());
    auto scroll = ext::scrollView(*pages);
    if (scroll) scroll->setDelegate(me);
    pages->view()->setBackgroundColor(UIColor::clear());
    if (scroll) {
        // A new scroll view starts with the platform's defaults, so the stored settings are
        // applied again.
        scroll->delaysContentTouches = delaysContentTouches_;
        scroll->isScrollEnabled = isScrollEnabled_;
        scroll->setUserInteractionEnabled(isUserInteractionEnabled_);
    }
    reloadPages(reloadViewControllers);
}

// A UIPageViewController takes its orientation and spacing only when it is made, so a change needs
// a new one. The page map is kept, but the reload still goes to the default page.
void SorvikViewController::reconfigurePageViewController() {
    if (pageViewController_) setUpPageViewController(false);
}

// With 3 pages and index 2, next gives 0 when wrapping and 3 otherwise; from index 0, previous
// gives 2 or -1. Without a current index both give 0.
int SorvikViewController::indexValue(const Page& page) const {
    switch (page.kind) {
        case Page::Kind::next:
            if (!currentIndex_) return 0;
            if (isInfiniteScrollEnabled_ && *currentIndex_ + 1 == viewControllerCount) return 0;
            return *currentIndex_ + 1;
        case Page::Kind::previous:
            if (!currentIndex_) return 0;
            if (isInfiniteScrollEnabled_ && *currentIndex_ - 1 < 0) return viewControllerCount.value_or(1) - 1;
            return *currentIndex_ - 1;
        case Page::Kind::first: return 0;
        case Page::Kind::last: return viewControllerCount.value_or(1) - 1;
        case Page::Kind::at: return page.index;
    }
    return 0;
}

// Both neighbours follow the current index; the page the platform passes in
// is not looked at.
std::shared_ptr<UIViewController> SorvikViewController::viewControllerBefore(UIPageViewController& pageViewController,
                                                                             UIViewController& viewController) {
    (void)pageViewController, (void)viewController;
    if (!viewControllerCount || !currentIndex_) return nullptr;
    if (*currentIndex_ == 0) {
        return isInfiniteScrollEnabled_ ? this->viewController(*viewControllerCount - 1) : nullptr;
    }
    // Fetching the neighbour also files it in the page map, where
    // pageViewControllerWillTransitionTo looks for it once a swipe begins.
    return this->viewController(*currentIndex_ - 1);
}

std::shared_ptr<UIViewController> SorvikViewController::viewControllerAfter(UIPageViewController& pageViewController,
                                                                            UIViewController& viewController) {
    (void)pageViewController, (void)viewController;
    if (!viewControllerCount || !currentIndex_) return nullptr;
    // With 3 pages and index 2, 2 + 1 equals the count: a wrapping container offers page 0, and
    // otherwise null tells the platform that nothing follows.
    if (*currentIndex_ + 1 == *viewControllerCount) {
        return isInfiniteScrollEnabled_ ? this->viewController(0) : nullptr;
    }
    return this->viewController(*currentIndex_ + 1);
}
