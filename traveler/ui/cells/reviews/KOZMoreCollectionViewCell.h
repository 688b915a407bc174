#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>

// The nib name and reuse identifier of the "more" tile, for lists that
// dequeue it without its model.
inline constexpr const char* kKOZMoreCollectionViewCell = "KOZMoreCollectionViewCell";

// The "more" tile after a strip of photos that has further pages. Producing
// its cell runs `moreHandler` first, every time the collection asks for the
// tile (into view, back into view, each reload while it shows): a list that
// loads its next page there must itself refuse a page already on its way.
// A value; it holds its handler, which should hold its owner weakly.
class KOZMoreCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMoreCollectionViewCellModel(std::function<void()> moreHandler = nullptr);

    std::function<void()> moreHandler;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The tile itself: a spinning indicator on the loader's grey, nothing to
// configure. Main thread only.
class KOZMoreCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMoreCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 100, 100}) {}

    void buildInterface();
};
