#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"

KOZSmallProductCollectionViewCellOfferModel::KOZSmallProductCollectionViewCellOfferModel(
    std::shared_ptr<KOZOfferLeastProtocol> offer, SubInformationType subInformationType,
    WishHandler wishActionCompleteHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallProductCollectionViewCell>()), offer(std::move(offer)),
      subInformationType(subInformationType), wishActionCompleteHandler(std::move(wishActionCompleteHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallProductCollectionViewCellOfferModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallProductCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

KOZSmallProductCollectionViewCellHotelModel::KOZSmallProductCollectionViewCellHotelModel(
    std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallProductCollectionViewCell>()), hotel(std::move(hotel)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallProductCollectionViewCellHotelModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallProductCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZSmallProductCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 160, 107});
    auto title = std::make_shared<UILabel>(CGRect{0, 115, 160, 40});
    title->setNumberOfLines(2);
    contentView()->addSubview(image);
    contentView()->addSubview(title);
    imageView = image;
    titleLabel = title;
}

void KOZSmallProductCollectionViewCell::configure(const KOZSmallProductCollectionViewCellOfferModel& model) {
    offerModel = model;
    hotelModel.reset();
    if (auto label = titleLabel.lock()) label->setText(model.offer ? model.offer->title() : std::string());
    if (auto image = imageView.lock()) ext::load(*image, std::nullopt);
}

void KOZSmallProductCollectionViewCell::configure(const KOZSmallProductCollectionViewCellHotelModel& model) {
    hotelModel = model;
    offerModel.reset();
    if (auto label = titleLabel.lock()) label->setText(model.hotel ? model.hotel->hotelName() : std::string());
    if (auto image = imageView.lock()) ext::load(*image, model.hotel ? model.hotel->imageUrl() : std::nullopt);
}

void KOZSmallProductCollectionViewCell::wishActionCompleted(bool wished) {
    if (offerModel && offerModel->wishActionCompleteHandler)
        offerModel->wishActionCompleteHandler(offerModel->offer, wished);
}
