#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/models/catalogue/KOZOffer.h"

KOZSmallOfferType1CollectionViewCellModel::KOZSmallOfferType1CollectionViewCellModel(
    std::shared_ptr<KOZOfferLeastProtocol> offer, SubtitleType subtitleType, WishHandler wishActionCompleteHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallOfferType1CollectionViewCell>()), offer(std::move(offer)),
      subtitleType(subtitleType), wishActionCompleteHandler(std::move(wishActionCompleteHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallOfferType1CollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallOfferType1CollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZSmallOfferType1CollectionViewCellModel>());
    return cell;
}

void KOZSmallOfferType1CollectionViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{0, 115, 160, 40});
    title->setNumberOfLines(2);
    contentView()->addSubview(title);
    titleLabel = title;
}

void KOZSmallOfferType1CollectionViewCell::configure(
    const std::shared_ptr<KOZSmallOfferType1CollectionViewCellModel>& item) {
    model = item;
    if (auto label = titleLabel.lock()) label->setText(item && item->offer ? item->offer->title() : std::string());
}

void KOZSmallOfferType1CollectionViewCell::wishActionCompleted(bool wished) {
    if (model && model->wishActionCompleteHandler) model->wishActionCompleteHandler(model->offer, wished);
}
