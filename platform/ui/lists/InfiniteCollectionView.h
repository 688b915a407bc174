#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"

#include <memory>
#include <optional>

class InfiniteCollectionView;
class Timer;

// What an endless pager asks of its owner. Counts and rows are the owner's
// own (0 to count - 1); the pager never shows the owner its copies.
class InfiniteCollectionViewDataSource {
public:
    virtual ~InfiniteCollectionViewDataSource() = default;
    virtual int numberOfItems(InfiniteCollectionView& collectionView, int section) = 0;
    // Dequeue at `dequeueIndexPath` (where the pager shows the cell); fill the
    // cell from the owner's row `usableIndexPath`.
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& collectionView,
                                                                const IndexPath& dequeueIndexPath,
                                                                const IndexPath& usableIndexPath) = 0;
};

// What an endless pager tells its owner; every member optional.
class InfiniteCollectionViewDelegate {
public:
    virtual ~InfiniteCollectionViewDelegate() = default;
    virtual void didSelectItemAt(InfiniteCollectionView& collectionView, const IndexPath& usableIndexPath) {
        (void)collectionView, (void)usableIndexPath;
    }
    // A scroll came to rest on the owner's row `pageIndex` (swipe or code).
    virtual void didChangePageIndex(InfiniteCollectionView& collectionView, int pageIndex) {
        (void)collectionView, (void)pageIndex;
    }
    // Every change of the offset (drag, animation step, set in code).
    virtual void didScroll(InfiniteCollectionView& collectionView) { (void)collectionView; }
    // None: the flow layout's item size.
    virtual std::optional<CGSize> sizeForItemAt(InfiniteCollectionView& collectionView,
                                                const IndexPath& usableIndexPath) {
        (void)collectionView, (void)usableIndexPath;
        return std::nullopt;
    }
};

// A horizontal pager of full-width pages that loops both ways. With two or
// more rows it lays out one copy of the last row first and one copy of the
// first row last (items 0 and count + 1), so item k shows row k - 1 and a
// scroll may always go one page further; a scroll that comes to rest on a
// copy jumps, without animation, to the row's own item. One row or none is
// shown as it is, without copies.
//
// After every scroll that comes to rest (a swipe's end, the end of an
// animated scroll) the delegate hears the row now shown. A view without a
// width has no pages and reports nothing. The owner's data source and
// delegate are held weakly; the platform slots stay this view's own. Made
// with make(). Main thread only.
//
// Pages are the owner's rows: scrollToPage, selectPage and deselectPage take
// a row (one out of range is ignored), currentIndex answers one, and
// pageOffset tells the offset in pages from the first row, fractional while
// it moves, from 0 up to the row count (past the last row, on the way to the
// copy of the first). With an automatic sliding interval above 0 a repeating
// timer on the main run loop (default mode, so it waits while a finger holds
// the loop in the tracking mode) scrolls, animated, to the next page every
// interval while there are two or more rows, a width and no drag; setting
// the interval it already has keeps the schedule.
class InfiniteCollectionView : public UICollectionView,
                               public UICollectionViewDataSource,
                               public UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<InfiniteCollectionView> make(const CGRect& frame = {});
    using UICollectionView::UICollectionView;
    ~InfiniteCollectionView() override;

    void setInfiniteDataSource(std::weak_ptr<InfiniteCollectionViewDataSource> dataSource) {
        infiniteDataSource_ = std::move(dataSource);
    }
    void setInfiniteDelegate(std::weak_ptr<InfiniteCollectionViewDelegate> delegate) {
        infiniteDelegate_ = std::move(delegate);
    }

    // The owner's row shown at `item`; -1 when there are no rows.
    int usableItem(int item);
    // The item currently resting in view (from the offset), if any.
    std::optional<int> currentItem() const;

    // The owner's row in view; 0 without rows or width.
    int currentIndex();
    // The offset in pages from the first row (see above); 0 without rows or width.
    CGFloat pageOffset();
    void scrollToPage(int row, bool animated);
    // Selects the row's own item and scrolls it into view.
    void selectPage(int row, bool animated);
    void deselectPage(int row, bool animated);
    double automaticSlidingInterval() const { return automaticSlidingInterval_; }
    void setAutomaticSlidingInterval(double seconds);

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

private:
    int rowCount(int section);
    bool loops(int rows) const { return rows >= 2; }
    void cameToRest();
    // The item that shows the row as its own; none for a row out of range.
    std::optional<int> ownItem(int row);
    void slide();

    std::weak_ptr<InfiniteCollectionViewDataSource> infiniteDataSource_;
    std::weak_ptr<InfiniteCollectionViewDelegate> infiniteDelegate_;
    double automaticSlidingInterval_ = 0;
    std::shared_ptr<Timer> slidingTimer_;
};
