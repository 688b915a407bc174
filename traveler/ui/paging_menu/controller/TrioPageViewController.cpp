/*
 * Shows one page at a time from three slots and turns scroll offsets into page transitions.
 * Selections and programmatic scrolls only set a target offset; the scroll view's callback
 * measures the progress, starts a transition through willScroll and ends it through
 * didFinishScrolling, which shifts the slots, asks the data source for neighbours and recentres
 * the offset. These steps share scrolling_ and direction_, while adjustingContentOffset_ keeps the
 * pager's own recentring from being read as a scroll. Slots must be settled before layout, because
 * the insets and page frames follow from them.
 */
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"

#include <cmath>

namespace {
// The phone's flexible left, right, top and bottom margins.
constexpr UIViewAutoresizing kFlexibleMargins = 1u | 4u | 8u | 32u;
}  // namespace

std::optional<TrioPageViewControllerNavigationDirection> trioNavigationDirection(int rawValue) {
    if (rawValue == 0) return TrioPageViewControllerNavigationDirection::forward;
    if (rawValue == 1) return TrioPageViewControllerNavigationDirection::reverse;
    return std::nullopt;
}

std::optional<TrioPageViewControllerNavigationOrientation> trioNavigationOrientation(int rawValue) {
    if (rawValue == 0) return TrioPageViewControllerNavigationOrientation::horizontal;
    if (rawValue == 1) return TrioPageViewControllerNavigationOrientation::vertical;
    return std::nullopt;
}

TrioPageViewController::TrioPageViewController(TrioPageViewControllerNavigationOrientation orientation)
    : navigationOrientation(orientation) {}

std::shared_ptr<UIScrollView> TrioPageViewController::scrollView() {
    if (scrollView_) return scrollView_;
    scrollView_ = std::make_shared<UIScrollView>(CGRect{});
    scrollView_->isPagingEnabled = true;
    scrollView_->scrollsToTop = false;
    scrollView_->setAutoresizingMask(kFlexibleMargins);
    scrollView_->setTranslatesAutoresizingMaskIntoConstraints(true);
    scrollView_->bounces = true;
    scrollView_->alwaysBounceHorizontal = isOrientationHorizontal();
    scrollView_->alwaysBounceVertical = !isOrientationHorizontal();
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    return scrollView_;
}

void TrioPageViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The scroll view gets only a weak reference: the pager owns it, and a strong one back would
    // keep both alive.
    auto self = std::static_pointer_cast<TrioPageViewController>(sharedController());
    scrollView()->setDelegate(std::weak_ptr<UIScrollViewDelegate>(self));
    view()->addSubview(scrollView());
}

void TrioPageViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Automatic forwarding is off, so the page hears of the pager's appearance only through this
    // call. During a transition willScroll has already begun an appearance change on it, which a
    // second begin would disturb.
    if (selected_ && !scrolling_) selected_->beginAppearanceTransition(true, animated);
}

void TrioPageViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (selected_ && !scrolling_) selected_->endAppearanceTransition();
}

void TrioPageViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (selected_ && !scrolling_) selected_->beginAppearanceTransition(false, animated);
}

void TrioPageViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    if (selected_ && !scrolling_) selected_->endAppearanceTransition();
}

void TrioPageViewController::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    const CGSize size = view()->bounds().size;
    // A new frame or content size can move the offset, which the did-scroll handling would take
    // for paging. layoutViews clears the flag once the offset is back on the middle page.
    adjustingContentOffset_ = true;
    scrollView()->setFrame({{0, 0}, size});
    scrollView()->setContentSize(isOrientationHorizontal() ? CGSize{3 * size.width, size.height}
                                                           : CGSize{size.width, 3 * size.height});
    layoutViews();
}

CGFloat TrioPageViewController::pageExtent() {
    const CGSize size = view()->bounds().size;
    return isOrientationHorizontal() ? size.width : size.height;
}

CGPoint TrioPageViewController::pageOrigin(int page) {
    // Page 0 is before, 1 selected, 2 after: at a width of 320, page 2 starts at x = 640.
    const CGFloat p = pageExtent() * page;
    return isOrientationHorizontal() ? CGPoint{p, 0} : CGPoint{0, p};
}

void TrioPageViewController::layoutViews() {
    const CGSize size = view()->bounds().size;
    const CGFloat extent = pageExtent();
    // At an extent of 320 without a before page the leading inset is -320, so the scroll range
    // starts at 320, the selected page. Every change of a neighbour slot therefore needs a new
    // layout.
    const CGFloat beforeInset = before_ ? 0 : -extent;
    const CGFloat afterInset = after_ ? 0 : -extent;
    // Unguarded, this move to the middle would arrive as progress 0 and be handled as a transition
    // that came back.
    adjustingContentOffset_ = true;
    scrollView()->setContentOffset(pageOrigin(1));
    scrollView()->setContentInset(isOrientationHorizontal() ? UIEdgeInsets{0, beforeInset, 0, afterInset}
                                                            : UIEdgeInsets{beforeInset, 0, afterInset, 0});
    adjustingContentOffset_ = false;
    const auto frame = [&](int page) {
        return isOrientationHorizontal() ? CGRect{size.width * page, 0, size.width, size.height}
                                         : CGRect{0, size.height * page, size.width, size.height};
    };
    if (before_) before_->view()->setFrame(frame(0));
    if (selected_) selected_->view()->setFrame(frame(1));
    if (after_) after_->view()->setFrame(frame(2));
}

void TrioPageViewController::setSlot(std::shared_ptr<UIViewController>& slot,
                                     std::shared_ptr<UIViewController> controller) {
    // The old controller is taken out first, so that dropIfUnused compares it with the slots as
    // they are after the change; one that has moved to another slot stays a child.
    auto displaced = std::move(slot);
    slot = std::move(controller);
    dropIfUnused(displaced);
}

void TrioPageViewController::dropIfUnused(const std::shared_ptr<UIViewController>& controller) {
    if (!controller || controller == before_ || controller == selected_ || controller == after_) return;
    if (controller->parent().get() == this) removeChildIfNeeded(controller);
}

void TrioPageViewController::selectViewController(const std::shared_ptr<UIViewController>& viewController,
                                                  TrioPageViewControllerNavigationDirection direction, bool animated,
                                                  Completion completion) {
    // Null and the page already selected are ignored, and the completion is not called.
    if (!viewController || viewController == selected_) return;
    const bool forward = direction == TrioPageViewControllerNavigationDirection::forward;
    // The layout that follows opens this side, whose inset would keep the target out of range if
    // the slot was empty until now. The flag then makes the finish load both neighbours, since the
    // page left behind need not be adjacent to the new one.
    setSlot(forward ? after_ : before_, viewController);
    layoutViews();
    loadNewAdjoiningViewControllersOnFinish_ = true;
    scroll(forward, animated, std::move(completion));
}

void TrioPageViewController::scrollForward(bool animated, Completion completion) {
    scroll(true, animated, std::move(completion));
}

void TrioPageViewController::scrollReverse(bool animated, Completion completion) {
    scroll(false, animated, std::move(completion));
}

void TrioPageViewController::scroll(bool forward, bool animated, Completion completion) {
    // Without a page on that side nothing moves and the completion is not called.
    if (!(forward ? after_ : before_)) return;
    const CGPoint target = pageOrigin(forward ? 2 : 0);
    if (pageExtent() <= 0) {
        // Without a size there is no page to scroll to and no progress to
        // measure: complete the transition at once.
        didFinishScrollingCompletionHandler_ = std::move(completion);
        transitionAnimated_ = animated;
        auto destination = forward ? after_ : before_;
        if (!scrolling_) willScroll(selected_, destination);
        didFinishScrolling(destination);
        return;
    }
    if (scrolling_) {
        // A jump during a drag ends the transition under way at the
        // requested page instead of paging on past it.
        auto destination = forward ? after_ : before_;
        const auto under = forward ? TrioPageViewControllerNavigationDirection::forward
                                   : TrioPageViewControllerNavigationDirection::reverse;
        // The did-scroll handling announces a page only when scrolling starts or changes side. A
        // page put into the slot during a drag towards that same side meets neither case, so its
        // appearance begins here.
        if (direction_ == under && destination->parent().get() != this) {
            // The page it replaced was the one coming in; this one comes in now.
            destination->beginAppearanceTransition(true, transitionAnimated_);
            addChildIfNeeded(destination);
        }
        didFinishScrollingCompletionHandler_ = std::move(completion);
        transitionAnimated_ = animated;
        // The callback runs inside this call: at page 2 progress is 1 and the slots shift, so the
        // next line can already tell whether the destination was reached.
        scrollView()->setContentOffset(target);
        if (selected_ == destination) return;
        // Not reached: the completion is taken back for the ordinary scroll below, and the slot is
        // checked again because callbacks may have changed it.
        completion = std::move(didFinishScrollingCompletionHandler_);
        if (!(forward ? after_ : before_)) return;
    }
    // Stored before the offset changes, because an unanimated change can finish the whole
    // transition inside setContentOffset.
    didFinishScrollingCompletionHandler_ = std::move(completion);
    transitionAnimated_ = animated;
    scrollView()->setContentOffset(target, animated);
}

void TrioPageViewController::removeAllViewControllers() {
    // The slots are emptied before any child is removed, so code that runs during the removal
    // finds no page selected.
    auto before = std::move(before_), selected = std::move(selected_), after = std::move(after_);
    removeChildIfNeeded(before);
    removeChildIfNeeded(selected);
    removeChildIfNeeded(after);
}

void TrioPageViewController::scrollViewWillBeginDragging(UIScrollView& scrollView) {
    (void)scrollView;
    // A drag counts as animated; otherwise the pages' appearance calls would carry the value of
    // the last programmatic scroll.
    transitionAnimated_ = true;
}

void TrioPageViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    if (adjustingContentOffset_) return;
    const CGFloat extent = pageExtent();
    if (extent <= 0) return;
    const CGFloat offset = isOrientationHorizontal() ? scrollView.contentOffset().x : scrollView.contentOffset().y;
    // At an extent of 320, the resting offset 320 gives 0, 480 gives 0.5, 640 gives 1 and 160
    // gives -0.5.
    const CGFloat progress = (offset - extent) / extent;
    auto del = delegate.lock();
    const auto tellProgress = [&](const std::shared_ptr<UIViewController>& destination) {
        if (selected_ && del) del->isScrollingFrom(*this, selected_, destination, progress);
    };

    if (progress > 0) {
        if (after_) {
            if (!scrolling_) {
                willScroll(selected_, after_);
                scrolling_ = true;
            }
            // The scroll crossed the middle without a stop there, so the transition towards
            // before_ is ended as unsuccessful first. direction_ must still hold the old side at
            // this point, because loadViewControllers reads it to find the neighbour to take away.
            if (direction_ == TrioPageViewControllerNavigationDirection::reverse) {
                didFinishScrolling(selected_);
                willScroll(selected_, after_);
                // The transition towards the other side has started: mark it,
                // so the next step does not announce it a second time.
                scrolling_ = true;
            }
            direction_ = TrioPageViewControllerNavigationDirection::forward;
            tellProgress(after_);
        } else {
            // Pulling past the end still reports progress, with no destination and without
            // starting a transition.
            tellProgress(nullptr);
        }
    } else if (progress < 0) {
        if (before_) {
            if (!scrolling_) {
                willScroll(selected_, before_);
                scrolling_ = true;
            }
            if (direction_ == TrioPageViewControllerNavigationDirection::forward) {
                didFinishScrolling(selected_);
                willScroll(selected_, before_);
                scrolling_ = true;
            }
            direction_ = TrioPageViewControllerNavigationDirection::reverse;
            tellProgress(before_);
        } else {
            tellProgress(nullptr);
        }
    } else if (direction_ == TrioPageViewControllerNavigationDirection::forward) {
        tellProgress(after_);
    } else if (direction_ == TrioPageViewControllerNavigationDirection::reverse) {
        tellProgress(before_);
    }

    // One step may overshoot a page, so the limits are not tested for equality. progress was
    // measured before the callbacks above and stays valid even if they recentred the offset.
    if (progress >= 1 && after_) didFinishScrolling(after_);
    else if (progress <= -1 && before_) didFinishScrolling(before_);
    else if (progress == 0 && selected_) didFinishScrolling(selected_);
}

void TrioPageViewController::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    const UIEdgeInsets inset = scrollView.contentInset();
    const CGPoint offset = scrollView.contentOffset();
    const bool horizontal = isOrientationHorizontal();
    const CGFloat position = horizontal ? offset.x : offset.y;
    const CGFloat leading = std::abs(horizontal ? inset.left : inset.top);
    const CGFloat trailing = std::abs(horizontal ? inset.right : inset.bottom);
    // A missing side has an inset of minus one page, so its absolute value equals the middle
    // offset. At an extent of 320 with only after_, a stop at 400 is brought back (400 > 320);
    // with only before_, a stop at 250 is (320 > 250).
    if ((before_ && after_) || (after_ && !before_ && position > leading) ||
        (before_ && !after_ && trailing > position))
        scrollView.setContentOffset(pageOrigin(1), true);
}

void TrioPageViewController::willScroll(const std::shared_ptr<UIViewController>& from,
                                        const std::shared_ptr<UIViewController>& to) {
    if (!to) return;
    // The first page has nothing to come from: the delegate hears no start, but the page still
    // gets its appearance calls.
    if (from)
        if (auto del = delegate.lock()) del->willStartScrollingFrom(*this, from, to);
    to->beginAppearanceTransition(true, transitionAnimated_);
    if (from) from->beginAppearanceTransition(false, transitionAnimated_);
    addChildIfNeeded(to);
}

void TrioPageViewController::didFinishScrolling(const std::shared_ptr<UIViewController>& to) {
    loadViewControllers(to);
    layoutViews();
}

void TrioPageViewController::callCompletion(bool success) {
    // Moved out before the call, so that a completion which starts another scroll can store its
    // own handler. The explicit null is needed because a moved-from std::function is left
    // unspecified.
    auto completion = std::move(didFinishScrollingCompletionHandler_);
    didFinishScrollingCompletionHandler_ = nullptr;
    if (completion) completion(success);
}

void TrioPageViewController::loadViewControllers(const std::shared_ptr<UIViewController>& reached) {
    auto del = delegate.lock();
    if (reached && reached == after_) {
        // The selected page must move to before_ first, or it would lose its only slot on the next
        // line. Slots A, B, C become B, C, C, and the delegate and completion run in that state;
        // the last slot is refilled afterwards.
        setSlot(before_, selected_);
        setSlot(selected_, after_);
        selected_->endAppearanceTransition();
        auto previous = before_;
        removeChildIfNeeded(previous);
        if (previous) previous->endAppearanceTransition();
        if (del) del->didFinishScrollingFrom(*this, previous, selected_, true);
        callCompletion(true);
        // After a plain step the page behind is the one just left and stays. After a selection
        // from page 1 straight to page 5, before_ holds 1 until the data source gives the
        // neighbour of 5.
        if (loadNewAdjoiningViewControllersOnFinish_) {
            loadBeforeViewController(reached);
            loadNewAdjoiningViewControllersOnFinish_ = false;
        }
        loadAfterViewController(reached);
    } else if (reached && reached == before_) {
        setSlot(after_, selected_);
        setSlot(selected_, before_);
        selected_->endAppearanceTransition();
        auto previous = after_;
        removeChildIfNeeded(previous);
        if (previous) previous->endAppearanceTransition();
        if (del) del->didFinishScrollingFrom(*this, previous, selected_, true);
        callCompletion(true);
        if (loadNewAdjoiningViewControllersOnFinish_) {
            loadAfterViewController(reached);
            loadNewAdjoiningViewControllersOnFinish_ = false;
        }
        loadBeforeViewController(reached);
    } else if (reached && reached == selected_) {
        auto selected = selected_;
        const auto direction = direction_;
        const bool forward = direction == TrioPageViewControllerNavigationDirection::forward;
        const bool reverse = direction == TrioPageViewControllerNavigationDirection::reverse;
        auto neighbour = forward ? after_ : reverse ? before_ : nullptr;
        // Back on the middle page, the appearance changes are turned round: the selected page,
        // told earlier that it was disappearing, appears again and the neighbour disappears.
        selected->beginAppearanceTransition(true, transitionAnimated_);
        if (neighbour) neighbour->beginAppearanceTransition(false, transitionAnimated_);
        selected->endAppearanceTransition();
        removeChildIfNeeded(before_);
        removeChildIfNeeded(after_);
        if (forward || reverse) {
            if (neighbour) {
                neighbour->endAppearanceTransition();
                if (del) del->didFinishScrollingFrom(*this, selected, neighbour, false);
            }
        } else if (del) {
            del->didFinishScrollingFrom(*this, selected, selected, true);
        }
        callCompletion(false);
        if (loadNewAdjoiningViewControllersOnFinish_) {
            if (forward) loadAfterViewController(reached);
            else if (reverse) loadBeforeViewController(reached);
        }
    }
    // Cleared last, because the branch above reads direction_. The next move off the middle then
    // counts as a new transition.
    direction_ = std::nullopt;
    scrolling_ = false;
}

void TrioPageViewController::loadBeforeViewController(const std::shared_ptr<UIViewController>& shown) {
    auto source = dataSource.lock();
    setSlot(before_, source ? source->viewControllerBefore(*this, shown) : nullptr);
}

void TrioPageViewController::loadAfterViewController(const std::shared_ptr<UIViewController>& shown) {
    auto source = dataSource.lock();
    setSlot(after_, source ? source->viewControllerAfter(*this, shown) : nullptr);
}

void TrioPageViewController::addChildIfNeeded(const std::shared_ptr<UIViewController>& child) {
    if (!child) return;
    if (child->parent().get() != this) {
        scrollView()->addSubview(child->view());
        addChild(child);
        child->didMove(sharedController());
    } else if (child->view()->superview() != scrollView()) {
        scrollView()->addSubview(child->view());
    }
}

void TrioPageViewController::removeChildIfNeeded(const std::shared_ptr<UIViewController>& child) {
    // Doing nothing for a controller that is not a child lets callers pass empty slots and
    // neighbours that were never shown.
    if (!child || child->parent().get() != this) return;
    child->view()->removeFromSuperview();
    child->willMove(nullptr);
    child->removeFromParent();
}
