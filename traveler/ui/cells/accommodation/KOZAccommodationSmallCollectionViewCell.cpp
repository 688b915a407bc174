/*
 * Shows one hotel as a small tile in a collection view. The item dequeues a tile and hands itself
 * over as a shared object; configure then reads the hotel through it and rewrites the picture,
 * name, price and score badge. The views are reached through weak outlets, which buildInterface
 * fills, so they must be set before the tile wakes or is configured.
 */
#include "traveler/ui/cells/accommodation/KOZAccommodationSmallCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/support/CellOutlets.h"

#include <string>

namespace {
constexpr std::string_view kAccommodationSmallTile = "KOZAccommodationSmallCollectionViewCell";
}  // namespace

// The reuse identifier is derived from the tile's type, the same type cellForCollectionView
// dequeues; the two have to change together.
KOZAccommodationSmallCollectionViewCellModel::KOZAccommodationSmallCollectionViewCellModel(
    std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZAccommodationSmallCollectionViewCell>()),
      hotel(std::move(hotel)) {}

std::shared_ptr<UICollectionViewCell> KOZAccommodationSmallCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZAccommodationSmallCollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZAccommodationSmallCollectionViewCellModel>());
    return cell;
}

void KOZAccommodationSmallCollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto picture = std::make_shared<UIImageView>(CGRect{0, 0, 163, 109});
    picture->setClipsToBounds(true);
    // Lies over the picture, 8 points from its left edge and 8 above its bottom: 83 + 18 = 101 of
    // 109.
    auto badge = std::make_shared<UILabel>(CGRect{8, 83, 32, 18});
    badge->setFont(ext::font::bold(11));
    badge->setTextColor(ColorName::white.color());
    badge->setTextAlignment(NSTextAlignment::center);
    badge->setBackgroundColor(ColorName::blue400.color());
    auto name = std::make_shared<UILabel>(CGRect{0, 117, 163, 40});
    name->setFont(ext::font::semiBold(14));
    name->setTextColor(ColorName::gray800.color());
    name->setNumberOfLines(2);
    auto price = std::make_shared<UILabel>(CGRect{0, 161, 163, 18});
    price->setFont(ext::font::medium(13));
    price->setTextColor(ColorName::gray600.color());
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{picture, badge, name, price})
        content->addSubview(view);
    // The outlets are weak, so once these locals go out of scope it is the content view that keeps
    // the four views alive.
    imageView = picture;
    hotelPointLabel = badge;
    offerTitleLabel = name;
    priceLabel = price;
}

void KOZAccommodationSmallCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    initializeSubviews();
}

void KOZAccommodationSmallCollectionViewCell::initializeSubviews() {
    koz_cells::outlet(offerTitleLabel, kAccommodationSmallTile, "offerTitleLabel")->setText(std::nullopt);
    koz_cells::outlet(priceLabel, kAccommodationSmallTile, "priceLabel")->setText(std::nullopt);
    auto badge = koz_cells::outlet(hotelPointLabel, kAccommodationSmallTile, "hotelPointLabel");
    // The bottom-left corner stays square. The bounds are those at wake time and configure does
    // not repeat this, so a badge resized later would need its corners set again.
    ext::roundCorners(badge->layer(), UIRectCorner::topLeft | UIRectCorner::topRight | UIRectCorner::bottomRight, 6,
                      badge->bounds());
}

void KOZAccommodationSmallCollectionViewCell::configure(
    const std::shared_ptr<KOZAccommodationSmallCollectionViewCellModel>& newModel) {
    if (!newModel) return;
    model = newModel;
    // All four outlets are resolved before any view changes, so a missing one cannot leave the
    // tile half filled.
    auto picture = koz_cells::outlet(imageView, kAccommodationSmallTile, "imageView");
    auto name = koz_cells::outlet(offerTitleLabel, kAccommodationSmallTile, "offerTitleLabel");
    auto price = koz_cells::outlet(priceLabel, kAccommodationSmallTile, "priceLabel");
    auto badge = koz_cells::outlet(hotelPointLabel, kAccommodationSmallTile, "hotelPointLabel");
    const auto& hotel = newModel->hotel;
    // Every view is written even without a hotel, so a reused tile drops the previous one's
    // content: no picture address, an empty name, a price of 0 and a hidden badge.
    ext::load(*picture, hotel ? hotel->imageUrl() : std::nullopt);
    ext::setAttributedString(*name, hotel ? hotel->hotelName() : std::string(), 1.0f, -0.2f);
    ext::setAttributedString(*price, "\u20A9 " + ext::DecimalString(hotel ? hotel->minPrice() : 0), 0, -0.2f);
    const double score = hotel ? hotel->reviewScore() : 0;
    const std::int64_t count = hotel ? hotel->reviewCount() : 0;
    // Empty exactly when there are no reviews or the score rounds to 0.
    const auto point = KOZSmallCardCollectionViewCellHotelProtocol::pointText(score, count);
    badge->setText(point);
    badge->setHidden(point.empty());
}
