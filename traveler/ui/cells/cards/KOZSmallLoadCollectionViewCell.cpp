#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/ui/kit/loader/Loader.h"

void KOZSmallLoadCollectionViewCell::buildInterface() {
    auto view = std::make_shared<UIView>(CGRect{CGPoint{}, bounds().size});
    contentView()->addSubview(view);
    for (const auto& frame : blocks_) view->addSubview(std::make_shared<UIView>(frame));
    loaderView = view;
}

void KOZSmallLoadCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    if (auto view = loaderView.lock()) Loader::addLoaderToViews({view});
}

std::shared_ptr<UICollectionViewCell> KOZSmallOfferLoadCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    return dequeue<KOZSmallOfferLoadCollectionViewCell>(collectionView, indexPath);
}

std::shared_ptr<UICollectionViewCell> KOZSmallHotelLoadCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    return dequeue<KOZSmallHotelLoadCollectionViewCell>(collectionView, indexPath);
}
