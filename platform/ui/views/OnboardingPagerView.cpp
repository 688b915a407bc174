/*
 * Builds page, overlay and dot views from a data source, and scrolls by moving the page frames
 * themselves. Everything hangs on position_, a fractional page index: scrollTo() clamps and stores
 * it, shifts the frames, then passes it to the dots, the data source and, when the rounded page
 * changed, the delegate. goToPage() is one or two scrollTo() calls.
 */
#include "platform/ui/views/OnboardingPagerView.h"

#include "platform/ui/controls/UIPageControl.h"

#include <algorithm>
#include <cmath>

void OnboardingPagerView::didMoveToWindow() {
    UIView::didMoveToWindow();
    // A later move to another window keeps the pages already built.
    if (window() && !loaded_) reloadData();
}

void OnboardingPagerView::reloadData() {
    loaded_ = true;
    for (auto& page : pages_) page->removeFromSuperview();
    if (overlay_) overlay_->removeFromSuperview();
    if (indicator_) indicator_->removeFromSuperview();
    pages_.clear();
    overlay_.reset();
    indicator_.reset();

    auto source = dataSource.lock();
    if (!source) return;
    const int count = std::max(0, source->numberOfPages(*this));
    const CGRect frame = bounds();
    for (int index = 0; index < count; ++index) {
        auto page = source->pageForIndex(*this, index);
        if (!page) page = std::make_shared<OnboardingPageView>(CGRect{});
        page->setFrame({frame.size.width * index, 0, frame.size.width, frame.size.height});
        addSubview(page);
        pages_.push_back(page);
    }
    overlay_ = source->overlayView(*this);
    if (overlay_) {
        overlay_->setFrame(frame);
        addSubview(overlay_);
    }
    if (showsPageIndicator) {
        indicator_ = std::make_shared<UIPageControl>(CGRect{0, frame.size.height - 40, frame.size.width, 20});
        indicator_->setNumberOfPages(count);
        addSubview(indicator_);
    }
    // The position survives a reload unless there are now fewer pages: 4 becomes 2 with three
    // pages, and 0 with none.
    position_ = std::clamp(position_, 0.0, static_cast<double>(std::max(0, count - 1)));
    if (overlay_) source->overlayViewForPosition(*this, *overlay_, position_);
}

int OnboardingPagerView::currentPage() const { return static_cast<int>(std::lround(position_)); }

void OnboardingPagerView::scrollTo(double position) {
    const int before = currentPage();
    position_ = std::clamp(position, 0.0, static_cast<double>(std::max(0, numberOfPages() - 1)));
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        CGRect frame = pages_[index]->frame();
        // With pages 320 wide and position 0.5, page 0 sits at x -160 and page 1 at 160.
        frame.origin.x = frame.size.width * (static_cast<double>(index) - position_);
        pages_[index]->setFrame(frame);
    }
    if (indicator_) indicator_->setCurrentPage(currentPage());
    if (auto source = dataSource.lock(); source && overlay_) source->overlayViewForPosition(*this, *overlay_, position_);
    if (currentPage() != before) {
        if (auto observer = delegate.lock()) observer->currentPageChanged(*this, currentPage());
    }
}

void OnboardingPagerView::goToPage(int index, bool animated) {
    if (index < 0 || index >= numberOfPages()) return;
    const double target = index;
    // An animated move passes the half-way point on its way, as a finger would.
    if (animated && std::abs(target - position_) >= 1) scrollTo((target + position_) / 2);
    // For an animated move from 0 to 1, the stop at 0.5 already rounds to page 1, so the delegate
    // is told there and not again here.
    scrollTo(target);
}
