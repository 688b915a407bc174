#pragma once

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <memory>

class KOZInfiniteCollectionView;

class KOZInfiniteCollectionViewDataSource {
public:
    virtual ~KOZInfiniteCollectionViewDataSource() = default;
    // Dequeue with the raw index path; fill with the real item's content.
    virtual std::shared_ptr<UICollectionViewCell> cellFor(KOZInfiniteCollectionView& collectionView,
                                                          const IndexPath& rawIndexPath,
                                                          const IndexPath& itemIndexPath) = 0;
    // Asked on every layout pass and re-centring: keep it cheap.
    virtual int itemCount(KOZInfiniteCollectionView& collectionView) = 0;
};

class KOZInfiniteCollectionViewDelegate {
public:
    virtual ~KOZInfiniteCollectionViewDelegate() = default;
    virtual void scrollingDidEnd(KOZInfiniteCollectionView& collectionView) = 0;
    virtual void didSelectItem(KOZInfiniteCollectionView& collectionView, const IndexPath& itemIndexPath) = 0;
};

// A horizontal collection of full-width pages that never reaches an end: it
// holds three copies of the items and, whenever the offset has drifted more
// than a quarter of one copy from the middle, jumps back by whole pages and
// renumbers the items by the same amount, so the same item stays under the
// finger. The owner supplies items and hears taps through its own data
// source and delegate (held weakly, so an owner keeping the view makes no
// cycle); the platform
// slots stay this view's own, and assigning another object to them logs a
// warning and is undone. With no items there is nothing to centre and
// nothing is divided by zero; a re-centring that would move no whole page
// changes nothing. make() sets the view up. Main thread only.
class KOZInfiniteCollectionView : public UICollectionView,
                                  public UICollectionViewDataSource,
                                  public UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<KOZInfiniteCollectionView> make(const CGRect& frame,
                                                            std::shared_ptr<UICollectionViewFlowLayout> layout);
    using UICollectionView::UICollectionView;

    std::weak_ptr<KOZInfiniteCollectionViewDataSource> infiniteDataSource;
    std::weak_ptr<KOZInfiniteCollectionViewDelegate> infiniteDelegate;
    bool neededLayout() const { return neededLayout_; }
    // Every assignment re-centres once.
    void setNeededLayout(bool needed);
    int indexOffset() const { return indexOffset_; }

    // The platform slots: only this view itself is accepted.
    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

    virtual void setupCellDimensions();
    virtual void centreIfNeeded();
    virtual void shiftContentArray(int offset);
    virtual CGFloat getTotalContentWidth();

    void layoutSubviews() override;

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

private:
    int itemCount();
    int getCorrectedIndex(int index);

    CGFloat cellPadding_ = 0;
    CGFloat cellWidth_ = 0;
    int indexOffset_ = 0;
    bool neededLayout_ = false;
};
