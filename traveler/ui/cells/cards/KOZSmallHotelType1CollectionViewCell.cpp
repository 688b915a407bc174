#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/models/accommodation/KOZHotel.h"

KOZSmallHotelType1CollectionViewCellModel::KOZSmallHotelType1CollectionViewCellModel(
    std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallHotelType1CollectionViewCell>()), hotel(std::move(hotel)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallHotelType1CollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallHotelType1CollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZSmallHotelType1CollectionViewCellModel>());
    return cell;
}

void KOZSmallHotelType1CollectionViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{0, 115, 160, 40});
    contentView()->addSubview(title);
    titleLabel = title;
}

void KOZSmallHotelType1CollectionViewCell::configure(
    const std::shared_ptr<KOZSmallHotelType1CollectionViewCellModel>& item) {
    model = item;
    if (auto label = titleLabel.lock()) label->setText(item && item->hotel ? item->hotel->hotelName() : std::string());
}
