#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>

class UIActivityIndicatorView;
class UILabel;

// The nib name and reuse identifier of the "more" tile, for lists that
// dequeue it without its model.
inline constexpr const char* kKOZMoreCollectionViewCell = "KOZMoreCollectionViewCell";

// The "more" tile after a strip of photos that has further pages. Producing
// its cell runs `moreHandler` first, every time the collection asks for the
// tile (into view, back into view, each reload while it shows): a list that
// loads its next page there must itself refuse a page already on its way.
//
// A tile told of its list's failed page (`failed`, read at each draw) says
// kLoadMoreFailureText in place of its loader and asks nothing when drawn;
// the page is a failed load of the kit's heal (KOZLoadHeal, watching the
// collection): when the network answers again `resume` allows a new try and,
// when it answers true, `moreHandler` asks the page once. Drawn again once
// the list may ask, the tile leaves the heal. It holds its handlers, which
// should hold their owner weakly. Main thread only.
class KOZMoreCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMoreCollectionViewCellModel(std::function<void()> moreHandler = nullptr);

    std::function<void()> moreHandler;
    std::function<bool()> failed;
    std::function<bool()> resume;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    KOZLoadHeal heal_;
};

// The tile itself: a spinning indicator on the loader's grey, or the failed
// page's words (kLoadMoreFailureText, wrapped, centred) in its place. Main
// thread only.
class KOZMoreCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMoreCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 100, 100}) {}

    std::weak_ptr<UIActivityIndicatorView> indicator;
    std::weak_ptr<UILabel> failureLabel;

    // The spinner, or the failed page's words.
    void showFailure(bool says);

    void buildInterface();
};
