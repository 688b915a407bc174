#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "traveler/extensions/ui/ColorName.h"

KOZMoreCollectionViewCellModel::KOZMoreCollectionViewCellModel(std::function<void()> moreHandler)
    : CollectionViewCellModel(kKOZMoreCollectionViewCell), moreHandler(std::move(moreHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZMoreCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    if (moreHandler) moreHandler();
    return dequeue<KOZMoreCollectionViewCell>(collectionView, indexPath);
}

void KOZMoreCollectionViewCell::buildInterface() {
    contentView()->setBackgroundColor(ColorName::gray100.color());
    auto indicator = std::make_shared<UIActivityIndicatorView>(bounds());
    indicator->startAnimating();
    contentView()->addSubview(indicator);
}
