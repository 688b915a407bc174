/*
 * Turns a finite list of pages into an endless horizontal scroll. Layout passes check how far the
 * offset has drifted from the middle, and a large drift moves it back by whole pages while
 * indexOffset_ takes up the same number. Cell and tap callbacks subtract indexOffset_ from the raw
 * row and wrap the result, so both agree on which item a row stands for. The owner's count, asked
 * afresh each time, drives the row total, the wrapping and the centring.
 */
#include "traveler/ui/kit/collection/KOZInfiniteCollectionView.h"

#include "traveler/config/KOZGlobals.h"
#include "traveler/config/KOZLog.h"

#include <cmath>

std::shared_ptr<KOZInfiniteCollectionView> KOZInfiniteCollectionView::make(
    const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> layout) {
    // The base setters are called by qualified name because this class's own setters return early
    // when handed the view itself, which would leave the platform slots unset.
    auto view = std::make_shared<KOZInfiniteCollectionView>(frame, std::move(layout));
    view->UICollectionView::setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(view));
    view->UICollectionView::setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(view));
    view->setupCellDimensions();
    view->scrollsToTop = false;
    return view;
}

void KOZInfiniteCollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
    // The cast picks the data source base of this object, so both pointers have the same type. A
    // null or expired source does not match either, and ends in the warning and the view being put
    // back.
    if (dataSource.lock().get() == static_cast<UICollectionViewDataSource*>(this)) return;
    KOZLog("WARNING: UICollectionView DataSource must not be modified.  Set infiniteDataSource instead.");
    UICollectionView::setDataSource(
        std::static_pointer_cast<UICollectionViewDataSource>(std::static_pointer_cast<KOZInfiniteCollectionView>(sharedView())));
}

void KOZInfiniteCollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
    if (delegate.lock().get() == static_cast<UICollectionViewDelegate*>(this)) return;
    KOZLog("WARNING: UICollectionView delegate must not be modified.  Set infiniteDelegate instead.");
    UICollectionView::setDelegate(
        std::static_pointer_cast<UICollectionViewDelegate>(std::static_pointer_cast<KOZInfiniteCollectionView>(sharedView())));
}

void KOZInfiniteCollectionView::setupCellDimensions() {
    if (auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionViewLayout())) {
        cellPadding_ = flow->minimumInteritemSpacing;
    }
    // Measured once, so a later change of screen width or spacing needs another call. The page
    // width used for centring is the screen's, while sizeForItemAt gives cells the view's bounds;
    // the two match only in a view as wide as the screen.
    cellWidth_ = SCREEN_WIDTH();
}

void KOZInfiniteCollectionView::setNeededLayout(bool needed) {
    neededLayout_ = needed;
    centreIfNeeded();
}

void KOZInfiniteCollectionView::layoutSubviews() {
    UICollectionView::layoutSubviews();
    if (neededLayout_) centreIfNeeded();
}

int KOZInfiniteCollectionView::itemCount() {
    auto source = infiniteDataSource.lock();
    // A source that is gone counts as zero items, which gives zero rows and stops centring.
    return source ? source->itemCount(*this) : 0;
}

CGFloat KOZInfiniteCollectionView::getTotalContentWidth() {
    return static_cast<CGFloat>(itemCount()) * (cellWidth_ + cellPadding_);
}

void KOZInfiniteCollectionView::shiftContentArray(int offset) { indexOffset_ += offset; }

int KOZInfiniteCollectionView::getCorrectedIndex(int index) {
    const int n = itemCount();
    if (n <= 0) return 0;
    if (index >= 0 && index < n) return index;
    // Rounding down, not toward zero, brings negative rows into 0 to n - 1 too: with n = 4, -1
    // gives -1 + 4 = 3, and 9 gives 9 - 8 = 1.
    return index - n * static_cast<int>(std::floor(static_cast<double>(index) / n));
}

void KOZInfiniteCollectionView::centreIfNeeded() {
    const int n = itemCount();
    const CGFloat pitch = cellWidth_ + cellPadding_;
    // No items (or no page width): nothing to centre, nothing to divide by.
    if (n <= 0 || pitch <= 0) return;
    const CGPoint offset = contentOffset();
    const CGFloat copyWidth = n * pitch;
    const CGFloat centre = (3 * copyWidth - bounds().size.width) / 2;
    const CGFloat distance = centre - offset.x;
    // With 4 items, a pitch of 100 and a view 100 wide, a copy is 400 and the centre 550, so
    // offsets from 450 to 650 are left alone.
    if (std::abs(distance) <= copyWidth / 4) return;
    const CGFloat pages = distance / pitch;
    const int whole = static_cast<int>(pages > 0 ? std::floor(pages) : std::ceil(pages));
    // A jump of no whole page changes nothing on screen; skipping it keeps
    // a short list from reloading on every layout pass.
    if (whole == 0) return;
    // The part of a page left over is kept, so the picture does not jump. In the same example
    // offset 200 is 3.5 pages short: whole is 3, correction 50 and the new offset 500, exactly 300
    // further on.
    const CGFloat correction = std::fmod(std::abs(pages), 1.0) * pitch;
    if (offset.x < centre) {
        setContentOffset({centre - correction, offset.y});
    } else if (offset.x > centre) {
        setContentOffset({centre + correction, offset.y});
    }
    // Must match the pages moved: row 2 showed item 2 before the jump, and row 5 shows 5 - 3 = 2
    // after it. The reload then makes the cells ask again with the new numbering.
    shiftContentArray(getCorrectedIndex(whole));
    reloadData();
}

int KOZInfiniteCollectionView::numberOfItemsInSection(UICollectionView&, int) { return 3 * itemCount(); }

std::shared_ptr<UICollectionViewCell> KOZInfiniteCollectionView::cellForItemAt(UICollectionView&,
                                                                               const IndexPath& indexPath) {
    auto source = infiniteDataSource.lock();
    if (!source) return nullptr;
    // The source gets both paths: the raw one runs over all three copies, the item one stays
    // within the real list.
    const IndexPath item(getCorrectedIndex(indexPath.row - indexOffset_), 0);
    return source->cellFor(*this, indexPath, item);
}

std::optional<CGSize> KOZInfiniteCollectionView::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                               const IndexPath&) {
    return bounds().size;
}

void KOZInfiniteCollectionView::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    auto listener = infiniteDelegate.lock();
    if (!listener) return;
    listener->didSelectItem(*this, IndexPath(getCorrectedIndex(indexPath.row - indexOffset_), 0));
}

void KOZInfiniteCollectionView::scrollViewDidEndDecelerating(UIScrollView&) {
    if (auto listener = infiniteDelegate.lock()) listener->scrollingDidEnd(*this);
}
