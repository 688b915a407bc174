/*
 * Turns a paging collection view into a ring by acting as its own data source and delegate. Layout
 * items are mapped to the owner's rows through usableItem, and rows back to items through ownItem;
 * both ask the owner for the row count afresh instead of storing it. Finger swipes and animated
 * scrolls both finish in cameToRest, which moves off a copy and then reports the row. The timer
 * only starts an animated scroll, so its wrap from last to first row goes through the same path.
 */
#include "platform/ui/lists/InfiniteCollectionView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionViewCell.h"

#include <cmath>

// The view can become its own data source and delegate only once a shared_ptr owns it, so this is
// done here and not in a constructor. Both spacings are zero because the offset arithmetic takes
// item k to start at exactly k * width; a gap would shift each further page a little more.
std::shared_ptr<InfiniteCollectionView> InfiniteCollectionView::make(const CGRect& frame) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    auto view = std::make_shared<InfiniteCollectionView>(frame, layout);
    view->UICollectionView::setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(view));
    view->UICollectionView::setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(view));
    view->isPagingEnabled = true;
    view->showsHorizontalScrollIndicator = false;
    return view;
}

// The timer's callback holds the view weakly, so the view can die while the timer is still
// scheduled; invalidating it ends the repeats.
InfiniteCollectionView::~InfiniteCollectionView() {
    if (slidingTimer_) slidingTimer_->invalidate();
}

int InfiniteCollectionView::rowCount(int section) {
    auto source = infiniteDataSource_.lock();
    return source ? std::max(0, source->numberOfItems(*this, section)) : 0;
}

// With 3 rows, items 0 to 4 give rows 2, 0, 1, 2, 0. Adding rows before the second remainder is
// needed because C++ keeps the sign: item 0 gives -1 % 3 = -1, then 2. The early return also keeps
// the clamp's upper bound from falling below its lower one.
int InfiniteCollectionView::usableItem(int item) {
    const int rows = rowCount(0);
    if (rows <= 0) return -1;
    if (!loops(rows)) return std::clamp(item, 0, rows - 1);
    return ((item - 1) % rows + rows) % rows;
}

// Rounds to the nearest page, so in mid-scroll it already names the next item past the halfway
// point: width 100 and offset 160 give item 2.
std::optional<int> InfiniteCollectionView::currentItem() const {
    const CGFloat width = bounds().width();
    if (!(width > 0)) return std::nullopt;
    return static_cast<int>(std::lround(contentOffset().x / width));
}

int InfiniteCollectionView::numberOfItemsInSection(UICollectionView&, int section) {
    const int rows = rowCount(section);
    return loops(rows) ? rows + 2 : rows;
}

// The layout's own path goes along for dequeuing, since a row and its copy are two different
// items. Without a source or rows a blank cell is returned, never null.
std::shared_ptr<UICollectionViewCell> InfiniteCollectionView::cellForItemAt(UICollectionView&,
                                                                          const IndexPath& indexPath) {
    auto source = infiniteDataSource_.lock();
    const int row = usableItem(indexPath.item());
    if (!source || row < 0) return std::make_shared<UICollectionViewCell>();
    return source->cellForItemAt(*this, indexPath, IndexPath(row, indexPath.section));
}

std::optional<CGSize> InfiniteCollectionView::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                            const IndexPath& indexPath) {
    auto delegate = infiniteDelegate_.lock();
    const int row = usableItem(indexPath.item());
    if (!delegate || row < 0) return std::nullopt;
    return delegate->sizeForItemAt(*this, IndexPath(row, indexPath.section));
}

void InfiniteCollectionView::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    const int row = usableItem(indexPath.item());
    if (row < 0) return;
    if (auto delegate = infiniteDelegate_.lock()) delegate->didSelectItemAt(*this, IndexPath(row, indexPath.section));
}

void InfiniteCollectionView::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) {
    // A swipe that decelerates reports when it stops.
    if (!willDecelerate) cameToRest();
}

void InfiniteCollectionView::scrollViewDidEndDecelerating(UIScrollView&) { cameToRest(); }

void InfiniteCollectionView::scrollViewDidEndScrollingAnimation(UIScrollView&) { cameToRest(); }

// With 3 rows and width 100, resting at offset 400 is item 4, row 0, whose own item is 1, so the
// offset becomes 100. The jump comes before the delegate call, so an owner that reads pageOffset
// there gets 0 and not 3. No earlier row is remembered: a swipe that falls back to the same page
// is reported again.
void InfiniteCollectionView::cameToRest() {
    const auto item = currentItem();
    const int rows = rowCount(0);
    if (!item || rows <= 0) return;
    const int row = usableItem(*item);
    // Resting on a copy: on to the row's own item, from where both ways go on.
    if (loops(rows) && *item != row + 1) setContentOffset(CGPoint{(row + 1) * bounds().width(), contentOffset().y});
    if (auto delegate = infiniteDelegate_.lock()) delegate->didChangePageIndex(*this, row);
}

void InfiniteCollectionView::scrollViewDidScroll(UIScrollView&) {
    if (auto delegate = infiniteDelegate_.lock()) delegate->didScroll(*this);
}

std::optional<int> InfiniteCollectionView::ownItem(int row) {
    const int rows = rowCount(0);
    if (row < 0 || row >= rows) return std::nullopt;
    return loops(rows) ? row + 1 : row;
}

int InfiniteCollectionView::currentIndex() {
    const auto item = currentItem();
    const int row = item ? usableItem(*item) : -1;
    return std::max(row, 0);
}

// With 3 rows and width 100, offset 100 gives 0, offset 250 gives 1.5 and offset 400 gives 3.
// Offset 50, halfway onto the leading copy, gives -0.5 and so 2.5.
CGFloat InfiniteCollectionView::pageOffset() {
    const CGFloat width = bounds().width();
    const int rows = rowCount(0);
    if (!(width > 0) || rows <= 0) return 0;
    CGFloat pages = contentOffset().x / width;
    if (!loops(rows)) return std::max<CGFloat>(pages, 0);
    pages -= 1;
    // On the copy of the last row before the first: the last row.
    return pages < 0 ? pages + rows : pages;
}

// Always heads for the row's own item, so going from the last row to the first runs back over the
// rows between; only swipes and the timer pass over a copy.
void InfiniteCollectionView::scrollToPage(int row, bool animated) {
    const auto item = ownItem(row);
    if (!item) return;
    setContentOffset(CGPoint{*item * bounds().width(), contentOffset().y}, animated);
}

void InfiniteCollectionView::selectPage(int row, bool animated) {
    const auto item = ownItem(row);
    if (!item) return;
    // Selecting leaves the scroll position alone; the call after it does the scrolling, by the
    // same page arithmetic as everywhere else.
    selectItem(IndexPath(*item, 0), animated, UICollectionViewScrollPosition::none);
    scrollToPage(row, animated);
}

void InfiniteCollectionView::deselectPage(int row, bool animated) {
    if (const auto item = ownItem(row)) deselectItem(IndexPath(*item, 0), animated);
}

void InfiniteCollectionView::setAutomaticSlidingInterval(double seconds) {
    const double interval = seconds > 0 ? seconds : 0;
    // Nothing to do if the interval is unchanged and a timer exists exactly when one is wanted.
    // Zero, negative and NaN values have all become 0 by now, which means no timer.
    if (interval == automaticSlidingInterval_ && (interval == 0) == (slidingTimer_ == nullptr)) return;
    automaticSlidingInterval_ = interval;
    if (slidingTimer_) slidingTimer_->invalidate();
    slidingTimer_.reset();
    if (interval == 0) return;
    // A strong capture would let the timer keep the view alive, and the destructor that stops the
    // timer would never run.
    std::weak_ptr<InfiniteCollectionView> weak = std::static_pointer_cast<InfiniteCollectionView>(sharedView());
    slidingTimer_ = Timer::scheduledTimer(interval, true, [weak](Timer&) {
        if (auto self = weak.lock()) self->slide();
    });
}

void InfiniteCollectionView::slide() {
    const CGFloat width = bounds().width();
    // A tick that finds the view busy is dropped, not made up for later; the next one tries again.
    if (rowCount(0) < 2 || !(width > 0) || isTracking() || isDragging() || isDecelerating()) return;
    // From the last row this is the trailing copy of the first: with 3 rows, item 3 goes on to
    // item 4, and the end of the animation brings the view to item 1.
    const int next = currentItem().value_or(0) + 1;
    setContentOffset(CGPoint{next * width, contentOffset().y}, true);
}
