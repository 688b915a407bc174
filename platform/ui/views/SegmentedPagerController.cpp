/*
 * Keeps a segmented control, a horizontal pager and a set of lazily made child controllers on the
 * same page. A tapped segment goes through showPage(), while a swipe ends in pagerCameToRest();
 * both update selectedPage_, make the page through loadPage() if needed, move the control and call
 * didShowPage(). reloadData() must have run before pages can be shown, so viewWillAppear() and
 * showPage() run it when it has not. layoutPages() sets all frames from the current bounds, header
 * height and page count.
 */
#include "platform/ui/views/SegmentedPagerController.h"

#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/SegmentedControl.h"

#include <algorithm>
#include <cmath>

// Turns the end of a swipe into one pagerCameToRest() call. The controller owns this object, so
// the reference back is weak.
class SegmentedPagerController::PagerScrollDelegate : public UIScrollViewDelegate {
public:
    explicit PagerScrollDelegate(std::weak_ptr<SegmentedPagerController> owner) : owner_(std::move(owner)) {}
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override {
        // The pager is still moving; scrollViewDidEndDecelerating() reports once it has stopped.
        if (willDecelerate) return;
        if (auto owner = owner_.lock()) owner->pagerCameToRest();
    }
    void scrollViewDidEndDecelerating(UIScrollView&) override {
        if (auto owner = owner_.lock()) owner->pagerCameToRest();
    }

private:
    std::weak_ptr<SegmentedPagerController> owner_;
};

std::string SegmentedPagerController::pageSegueIdentifier(int index) {
    return std::string(pageSegueIdentifierPrefix) + std::to_string(index);
}

std::shared_ptr<ParallaxHeader> SegmentedPagerController::parallaxHeader() const {
    return contentView_ ? contentView_->parallaxHeader() : nullptr;
}

std::shared_ptr<UIViewController> SegmentedPagerController::viewControllerForPage(int index) {
    const auto identifier = segueIdentifierForPage(index);
    // Checked first so that an unregistered identifier gives an empty page and make() is never
    // asked for it.
    if (!UIStoryboardSegue::hasSegue(*this, identifier)) return nullptr;
    auto segue = UIStoryboardSegue::make(sharedController(), identifier);
    prepare(*segue, index);
    return segue->destination();
}

void SegmentedPagerController::viewDidLoad() {
    UIViewController::viewDidLoad();
    contentView_ = std::make_shared<ParallaxScrollView>(view()->bounds());
    contentView_->alwaysBounceVertical = false;
    view()->addSubview(contentView_);

    segmentedControl_ = std::make_shared<SegmentedControl>();
    contentView_->addSubview(segmentedControl_);
    // The control's block and the pager's delegate both belong to objects this controller owns; a
    // strong pointer in either would form a cycle.
    std::weak_ptr<SegmentedPagerController> weak = std::static_pointer_cast<SegmentedPagerController>(sharedController());
    segmentedControl_->indexChangeBlock = [weak](int index) {
        if (auto self = weak.lock()) self->segmentChosen(index);
    };

    pager_ = std::make_shared<UIScrollView>();
    pager_->isPagingEnabled = true;
    pager_->showsHorizontalScrollIndicator = false;
    pager_->scrollsToTop = false;
    pagerDelegate_ = std::make_shared<PagerScrollDelegate>(weak);
    pager_->setDelegate(pagerDelegate_);
    contentView_->addSubview(pager_);
}

void SegmentedPagerController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // If showPage() has already loaded the data, the page it chose is kept.
    if (!loaded_) reloadData();
}

void SegmentedPagerController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutPages();
}

void SegmentedPagerController::reloadData() {
    // The control and pager used below are created in viewDidLoad().
    loadViewIfNeeded();
    // Must precede layoutPages(), which gives the segmented control no height until this is set.
    loaded_ = true;
    for (auto& [index, page] : pages_) {
        (void)index;
        // Each child is told it is leaving before its view goes and the parent link is cut.
        // viewIfLoaded() avoids loading a view just to remove it.
        page->willMove(nullptr);
        if (auto pageView = page->viewIfLoaded()) pageView->removeFromSuperview();
        page->removeFromParent();
    }
    pages_.clear();
    pageCount_ = std::max(0, numberOfPages());
    std::vector<std::string> titles;
    for (int i = 0; i < pageCount_; ++i) titles.push_back(titleForPage(i));
    segmentedControl_->setSectionTitles(std::move(titles));
    selectedPage_ = pageCount_ > 0 ? 0 : -1;
    layoutPages();
    if (selectedPage_ >= 0) {
        loadPage(selectedPage_);
        // setSectionTitles() keeps an old index that still fits, so a control left on segment 2
        // has to be moved back to the first page here.
        segmentedControl_->setSelectedSegmentIndex(selectedPage_);
    }
}

void SegmentedPagerController::layoutPages() {
    // A layout pass may come before viewDidLoad() has made the parts.
    if (!contentView_) return;
    const auto bounds = view()->bounds();
    contentView_->setFrame(bounds);
    auto header = contentView_->parallaxHeader();
    const CGFloat headerHeight = header->visibleHeight();
    if (const auto& headerView = header->view()) {
        if (headerView->superview() != contentView_) contentView_->addSubview(headerView);
        headerView->setFrame({0, 0, bounds.size.width, headerHeight});
    }
    const CGFloat controlHeight = loaded_ ? std::max<CGFloat>(0, heightForSegmentedControl()) : 0;
    segmentedControl_->setFrame({0, headerHeight, bounds.size.width, controlHeight});
    segmentedControl_->setHidden(controlHeight == 0);
    // In a view 600 high, a header of 100 and a control of 44 put the pager at y 144 with 456
    // left; the floor of 0 covers a header and control taller than the view.
    const CGFloat pagerHeight = std::max<CGFloat>(0, bounds.size.height - headerHeight - controlHeight);
    pager_->setFrame({0, headerHeight + controlHeight, bounds.size.width, pagerHeight});
    // Counts pages not made yet, so the user can swipe to them: three pages at width 320 give 960.
    pager_->setContentSize({bounds.size.width * pageCount_, pagerHeight});
    for (auto& [index, page] : pages_)
        if (auto pageView = page->viewIfLoaded())
            pageView->setFrame({bounds.size.width * index, 0, bounds.size.width, pagerHeight});
    contentView_->setContentSize(bounds.size);
}

void SegmentedPagerController::loadPage(int index) {
    if (index < 0 || index >= pageCount_ || pages_.contains(index)) return;
    auto page = viewControllerForPage(index);
    // Nothing is stored for an empty page, so the subclass is asked again the next time it is
    // shown.
    if (!page) return;
    // Recorded before the view is added, because layoutPages() below sizes only the pages found in
    // this map.
    pages_[index] = page;
    addChild(page);
    pager_->addSubview(page->view());
    layoutPages();
    page->didMove(sharedController());
}

std::shared_ptr<UIViewController> SegmentedPagerController::pageViewController(int index) const {
    auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : found->second;
}

void SegmentedPagerController::showPage(int index, bool animated) {
    if (!loaded_) reloadData();
    if (index < 0 || index >= pageCount_) return;
    // Set before the pager moves, so that when it comes to rest on this page pagerCameToRest()
    // sees no change and didShowPage() is not called twice.
    selectedPage_ = index;
    loadPage(index);
    segmentedControl_->setSelectedSegmentIndex(index, animated);
    pager_->setContentOffset({pager_->bounds().size.width * index, 0}, animated);
    didShowPage(index);
}

void SegmentedPagerController::segmentChosen(int index) { showPage(index, true); }

void SegmentedPagerController::pagerCameToRest() {
    const CGFloat width = pager_->bounds().size.width;
    if (width <= 0 || pageCount_ == 0) return;
    // Picks the nearest page: at width 320, offset 500 is 1.56 and gives page 2. The clamp keeps
    // an offset pulled past either end on a real page.
    const int index = std::clamp(static_cast<int>(std::lround(pager_->contentOffset().x / width)), 0, pageCount_ - 1);
    if (index == selectedPage_) return;
    selectedPage_ = index;
    loadPage(index);
    // Setting the index by code does not call indexChangeBlock, so this cannot loop back into
    // showPage().
    segmentedControl_->setSelectedSegmentIndex(index, true);
    didShowPage(index);
}
