#include "platform/ui/controllers/UIPageViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>

namespace {

// The page controller's root view: lays its pages out whenever it lays out.
class PageContainerView final : public UIView {
public:
    PageContainerView(const CGRect& frame, std::weak_ptr<UIPageViewController> owner)
        : UIView(frame), owner_(std::move(owner)) {}
    void layoutSubviews() override {
        if (auto owner = owner_.lock()) owner->layoutPages();
    }

private:
    std::weak_ptr<UIPageViewController> owner_;
};

}  // namespace

UIPageViewController::UIPageViewController(UIPageViewControllerTransitionStyle style,
                                           UIPageViewControllerNavigationOrientation orientation,
                                           std::optional<Options> options)
    : style_(style), orientation_(orientation) {
    if (options)
        if (auto it = options->find(UIPageViewControllerOptionInterPageSpacingKey); it != options->end())
            spacing_ = std::max(0.0, it->second.optDouble().value_or(0));
}

UIPageViewController::~UIPageViewController() = default;

void UIPageViewController::loadView() {
    auto self = std::static_pointer_cast<UIPageViewController>(sharedController());
    setView(std::make_shared<PageContainerView>(UIWindow::screenBounds(), self));
    scrollView_ = std::make_shared<UIScrollView>();
    scrollView_->isPagingEnabled = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->scrollsToTop = false;
    viewIfLoaded()->insertSubview(scrollView_, 0);
    layoutPages();
}

std::shared_ptr<UIScrollView> UIPageViewController::pagingScrollView() {
    loadViewIfNeeded();
    return scrollView_;
}

CGSize UIPageViewController::pageSize() const {
    auto view = viewIfLoaded();
    CGSize size = view ? view->bounds().size : CGSize{};
    if (orientation_ == UIPageViewControllerNavigationOrientation::horizontal) size.width += spacing_;
    else size.height += spacing_;
    return size;
}

CGPoint UIPageViewController::slotOrigin(int slot) const {
    const CGSize page = pageSize();
    return orientation_ == UIPageViewControllerNavigationOrientation::horizontal ? CGPoint{page.width * slot, 0}
                                                                                 : CGPoint{0, page.height * slot};
}

void UIPageViewController::layoutPages() {
    auto view = viewIfLoaded();
    if (!view || !scrollView_) return;
    const CGSize page = pageSize();
    scrollView_->setFrame({{0, 0}, page});
    scrollView_->setContentSize(orientation_ == UIPageViewControllerNavigationOrientation::horizontal
                                    ? CGSize{page.width * 3, page.height}
                                    : CGSize{page.width, page.height * 3});
    if (!pages_.empty()) {
        // A page put in at rest has its lists at rest below the room the
        // screen's bars cover, as a page shown from the start does.
        auto pageView = pages_.front()->view();
        UIScrollView::keepingListsAtTop(*pageView, [&] {
            if (pageView->superview() != scrollView_) scrollView_->addSubview(pageView);
            pageView->setFrame({slotOrigin(1), view->bounds().size});
        });
    }
    if (!scrollView_->isDragging() && scrollView_->contentOffset() != slotOrigin(1))
        scrollView_->setContentOffset(slotOrigin(1));
}

std::vector<std::shared_ptr<UIViewController>> UIPageViewController::childrenForAppearance() const { return pages_; }

void UIPageViewController::adopt(const std::shared_ptr<UIViewController>& page) {
    if (page->parent().get() == this) return;
    if (page->parent()) page->removeFromParent();
    page->willMove(sharedController());
    attachChild(page);
}

void UIPageViewController::release(const std::shared_ptr<UIViewController>& page) {
    page->willMove(nullptr);
    if (auto v = page->viewIfLoaded(); v && scrollView_ && v->superview() == scrollView_) v->removeFromSuperview();
    detachChild(*page);
}

void UIPageViewController::setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers,
                                              UIPageViewControllerNavigationDirection direction, bool animated,
                                              std::function<void(bool finished)> completion) {
    (void)direction;
    auto finish = [&](bool finished) {
        if (!completion) return;
        const double wait = finished && animated ? UIScrollView::scrollAnimationDuration : 0.0;
        RunLoop::main().schedule(wait, [completion = std::move(completion), finished] { completion(finished); });
    };
    if (viewControllers.empty() || !viewControllers.front()) return finish(false);
    auto next = viewControllers.front();
    auto old = pages_.empty() ? nullptr : pages_.front();
    if (next == old) return finish(true);

    // The container's view is left unloaded: a page set before it loads
    // takes its slot when it does (layoutPages), so an owner that sets its
    // first page while it is made still sets up its views before the load.
    const bool onScreen = isOnScreen();
    adopt(next);
    next->loadViewIfNeeded();
    if (onScreen) {
        if (old) old->beginAppearanceTransition(false, animated);
        next->beginAppearanceTransition(true, animated);
    }
    pages_ = {next};
    if (old) release(old);
    layoutPages();
    if (onScreen) {
        if (old) old->endAppearanceTransition();
        next->endAppearanceTransition();
    }
    if (old) old->didMove(nullptr);
    next->didMove(sharedController());
    finish(true);
}

bool UIPageViewController::simulateSwipe(UIPageViewControllerNavigationDirection direction, bool completes) {
    loadViewIfNeeded();
    if (pages_.empty()) return false;
    auto old = pages_.front();
    auto source = dataSource.lock();
    const bool forward = direction == UIPageViewControllerNavigationDirection::forward;
    auto next = !source ? nullptr
                        : (forward ? source->viewControllerAfter(*this, *old) : source->viewControllerBefore(*this, *old));
    const bool horizontal = orientation_ == UIPageViewControllerNavigationOrientation::horizontal;
    // Right to left, the page after lies to the left of the one at rest.
    const bool mirrored =
        horizontal && scrollView_->semanticContentAttribute() == UISemanticContentAttribute::forceRightToLeft;
    const bool towardsEnd = forward != mirrored;
    const CGPoint rest = slotOrigin(1);
    const CGPoint target = slotOrigin(towardsEnd ? 2 : 0);
    auto at = [&](double fraction) {
        return CGPoint{rest.x + (target.x - rest.x) * fraction, rest.y + (target.y - rest.y) * fraction};
    };
    // The finger lets go with a flick short of the slot it heads for, so the
    // scroll view decelerates into it and says so, as a paging swipe does.
    const CGFloat towards = towardsEnd ? 1 : -1;
    auto flick = [&](CGFloat sign) { return horizontal ? CGPoint{sign, 0} : CGPoint{0, sign}; };
    if (!next || next == old) {
        // Nothing to turn to: the page follows the finger a little and springs back.
        scrollView_->simulateBeginDragging();
        scrollView_->simulateDragging(at(0.1));
        scrollView_->simulateEndDragging(flick(-towards));
        return false;
    }

    const bool onScreen = isOnScreen();
    adopt(next);
    auto nextView = next->view();
    nextView->setFrame({target, viewIfLoaded()->bounds().size});
    scrollView_->addSubview(nextView);
    if (auto d = delegate.lock()) d->willTransitionTo(*this, {next});
    if (onScreen) {
        next->beginAppearanceTransition(true, true);
        old->beginAppearanceTransition(false, true);
    }

    scrollView_->simulateBeginDragging();
    for (double f : {0.25, 0.5}) scrollView_->simulateDragging(at(f));
    if (completes) {
        scrollView_->simulateDragging(at(0.75));
        scrollView_->simulateEndDragging(flick(towards));
    } else {
        scrollView_->simulateDragging(at(0.25));
        scrollView_->simulateEndDragging(flick(-towards));
    }

    if (completes) {
        pages_ = {next};
        release(old);
    } else {
        // The pending page appears to have started to show, then goes back.
        if (onScreen) {
            next->beginAppearanceTransition(false, true);
            old->beginAppearanceTransition(true, true);
        }
        release(next);
    }
    if (onScreen) {
        old->endAppearanceTransition();
        next->endAppearanceTransition();
    }
    if (completes) {
        old->didMove(nullptr);
        next->didMove(sharedController());
    } else {
        next->didMove(nullptr);
    }
    if (auto d = delegate.lock()) d->didFinishAnimating(*this, true, {old}, completes);
    // Recentred only once the delegate knows the page it landed on, so the
    // move back to the middle slot reads as resting on that page.
    layoutPages();
    return true;
}
