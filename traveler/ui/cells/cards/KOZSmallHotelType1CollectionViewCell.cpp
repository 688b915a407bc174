#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/cards/internal/KOZCardSupport.h"

KOZSmallHotelType1CollectionViewCellModel::KOZSmallHotelType1CollectionViewCellModel(
    std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallHotelType1CollectionViewCell>()), hotel(std::move(hotel)) {}

KOZSmallHotelType1CollectionViewCellProtocol::Image KOZSmallHotelType1CollectionViewCellModel::image() const {
    return {hotel ? hotel->imageUrl() : std::nullopt, std::nullopt};
}

std::optional<NSAttributedString> KOZSmallHotelType1CollectionViewCellModel::title() const {
    return koz_cards::titleStyle(ext::font::semiBold(14)).apply(hotel ? hotel->hotelName() : std::string());
}

std::optional<std::string> KOZSmallHotelType1CollectionViewCellModel::hotelPoint() const {
    if (!hotel) return std::string();
    return KOZSmallCardCollectionViewCellHotelProtocol::pointText(hotel->reviewScore(), hotel->reviewCount());
}

std::optional<NSAttributedString> KOZSmallHotelType1CollectionViewCellModel::price() const {
    return koz_cards::priceStyle(13).apply(std::string(koz_cards::won) + ext::DecimalString(hotel ? hotel->minPrice() : 0));
}

std::shared_ptr<UICollectionViewCell> KOZSmallHotelType1CollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallHotelType1CollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZSmallHotelType1CollectionViewCellModel>());
    return cell;
}

void KOZSmallHotelType1CollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto add = [&content](auto view) {
        content->addSubview(view);
        return view;
    };
    imageView = add(std::make_shared<UIImageView>(CGRect{0, 0, 160, 107}));
    hotelPointLabel = add(std::make_shared<UILabel>(CGRect{8, 81, 32, 18}));
    auto title = add(std::make_shared<UILabel>(CGRect{0, 115, 160, 40}));
    title->setNumberOfLines(2);
    productTitleLabel = title;
    priceLabel = add(std::make_shared<UILabel>(CGRect{0, 163, 160, 20}));
}

void KOZSmallHotelType1CollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    initializeSubviews();
}

void KOZSmallHotelType1CollectionViewCell::initializeSubviews() {
    for (const auto& weak : {productTitleLabel, priceLabel})
        if (auto label = weak.lock()) label->setText(std::nullopt);
    if (auto badge = hotelPointLabel.lock()) koz_cards::roundBadge(*badge);
}

void KOZSmallHotelType1CollectionViewCell::setModel(std::shared_ptr<const KOZSmallHotelType1CollectionViewCellProtocol> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& shown = *model_;
    if (auto view = imageView.lock()) ext::load(*view, shown.image().url);
    if (auto label = productTitleLabel.lock()) label->setAttributedText(shown.title());
    if (auto label = priceLabel.lock()) label->setAttributedText(shown.price());
    if (auto badge = hotelPointLabel.lock()) koz_cards::showBadge(*badge, shown.hotelPoint());
}
