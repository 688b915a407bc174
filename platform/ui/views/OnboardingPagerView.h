#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <vector>

class OnboardingPagerView;
class UIPageControl;

// A page of the pager. Subclasses lay out their own content.
class OnboardingPageView : public UIView {
public:
    using UIView::UIView;
};

// The one view laid over every page (buttons, a page indicator).
class OnboardingOverlayView : public UIView {
public:
    using UIView::UIView;
};

// What the pager asks of its owner: the pages, the overlay and what the
// overlay shows for a scroll position.
class OnboardingPagerDataSource {
public:
    virtual ~OnboardingPagerDataSource() = default;
    virtual int numberOfPages(OnboardingPagerView& pager) = 0;
    // Null leaves the page empty.
    virtual std::shared_ptr<OnboardingPageView> pageForIndex(OnboardingPagerView& pager, int index) = 0;
    // Null shows no overlay.
    virtual std::shared_ptr<OnboardingOverlayView> overlayView(OnboardingPagerView& pager) = 0;
    // The position is the fractional page the pager shows: 0 on the first
    // page, 1 on the second; 0.5 half-way between them.
    virtual void overlayViewForPosition(OnboardingPagerView& pager, OnboardingOverlayView& overlay,
                                        double position) = 0;
};

// Told of the pager's moves; every member has a do-nothing default.
class OnboardingPagerDelegate {
public:
    virtual ~OnboardingPagerDelegate() = default;
    virtual void currentPageChanged(OnboardingPagerView&, int /*index*/) {}
};

// A horizontally paging onboarding view: it asks its data source for the
// pages and the one overlay when it moves to a window (or on reloadData())
// and reports every scroll position to it. A drag is scrollTo(position); a
// move by code is goToPage(index, animated), which reports the positions on
// the way and ends on the page. Positions outside the pages are clamped.
// Unless showsPageIndicator is turned off, its own page dots sit over the
// overlay. Owner-held data source and delegate are weak. Main thread only.
class OnboardingPagerView : public UIView {
public:
    using UIView::UIView;

    std::weak_ptr<OnboardingPagerDataSource> dataSource;
    std::weak_ptr<OnboardingPagerDelegate> delegate;
    // The pager's own dots; an owner with its own indicator turns them off.
    bool showsPageIndicator = true;

    void reloadData();
    void scrollTo(double position);
    void goToPage(int index, bool animated);

    int numberOfPages() const { return static_cast<int>(pages_.size()); }
    const std::vector<std::shared_ptr<OnboardingPageView>>& pages() const { return pages_; }
    const std::shared_ptr<OnboardingOverlayView>& overlay() const { return overlay_; }
    double position() const { return position_; }
    int currentPage() const;
    const std::shared_ptr<UIPageControl>& pageIndicator() const { return indicator_; }

    void didMoveToWindow() override;

private:
    std::vector<std::shared_ptr<OnboardingPageView>> pages_;
    std::shared_ptr<OnboardingOverlayView> overlay_;
    std::shared_ptr<UIPageControl> indicator_;
    double position_ = 0;
    bool loaded_ = false;
};
