/*
 * Builds the sideways strip of cards that search rows share, and rewinds it after a reload. The
 * layout object carries card size and spacing, the collection view the scrolling behaviour.
 */
#include "traveler/features/search/rows/internal/KOZSearchCardStrip.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"

std::shared_ptr<UICollectionView> makeSearchCardStrip(const CGRect& frame, const CGSize& cardSize) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->itemSize = cardSize;
    flow->minimumLineSpacing = 8;
    flow->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(frame, flow);
    strip->showsHorizontalScrollIndicator = false;
    strip->scrollsToTop = false;
    return strip;
}

void reloadSearchCardStripFromStart(const std::shared_ptr<UICollectionView>& strip) {
    if (!strip) return;
    strip->reloadData();
    // The queued block holds the strip weakly, so waiting for its turn does not keep a discarded
    // strip alive.
    std::weak_ptr<UICollectionView> weak = strip;
    DispatchQueue::main().async([weak] {
        if (auto list = weak.lock()) list->scrollRectToVisible(CGRect{}, false);
    });
}
