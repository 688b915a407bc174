/*
 * Turns offers and hotels into the values a small card displays. The card's setContent calls these
 * getters, and each reads its offer or hotel afresh, falling back to empty or zero values when
 * there is none. The hotel model also dequeues the card and passes itself in as the content, while
 * pointText serves the small accommodation tile as well.
 */
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"

#include "platform/text/NumberText.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/cards/internal/KOZCardSupport.h"

#include <algorithm>
#include <cmath>

// ---- Offers -----------------------------------------------------------------

KOZSmallCardCollectionViewCellProtocol::WishButton KOZSmallCardOfferContent::wishButton() const {
    // The heart is visible for offer content even when the offer is null; it is then unselected.
    return {false, koz_cards::isWished(offer().get())};
}

KOZSmallCardCollectionViewCellProtocol::AdditionInformation KOZSmallCardOfferContent::additionInformation() const {
    const auto item = offer();
    std::optional<std::string> city;
    if (item) {
        const auto cities = item->cities();
        // Only the first city counts. Without one the line stays unhidden but has no text.
        if (!cities.empty() && cities.front()) city = cities.front()->name();
    }
    return {false, city};
}

bool KOZSmallCardOfferContent::isHiddenInstantBookingMarking() const {
    const auto item = offer();
    return !(item && item->ignoreWaitConfirm());
}

KOZSmallCardCollectionViewCellProtocol::Image KOZSmallCardOfferContent::image() const {
    const auto item = offer();
    if (!item) return {};
    const auto photos = item->photos();
    // Only the first photo is tried; if it is null, later ones are not looked at.
    if (photos.empty() || !photos.front()) return {};
    const auto urls = photos.front()->urls();
    return {urls ? urls->medium() : std::nullopt, std::nullopt};
}

std::optional<NSAttributedString> KOZSmallCardOfferContent::title() const {
    const auto item = offer();
    return koz_cards::titleStyle(ext::font::medium(14)).apply(item ? item->title() : std::string());
}

std::optional<NSAttributedString> KOZSmallCardOfferContent::price() const {
    const auto item = offer();
    const auto main = item ? item->mainPrice() : nullptr;
    const auto present = main ? main->present() : std::nullopt;
    // The offer's own price text is used as it comes. Only the fallback gets the won prefix here,
    // whereas the hotel price below adds it to a plain number each time.
    return koz_cards::priceStyle(14).apply(present.value_or(std::string(koz_cards::won) + "0"));
}

KOZSmallCardCollectionViewCellProtocol::AdditionInformation
KOZSmallCardCollectionViewCellNearbyOfferProtocol::additionInformation() const {
    const auto item = offer();
    const auto distance = item ? item->distance() : std::nullopt;
    // The default value has isHidden set, so an unknown distance hides the line instead of falling
    // back to the city.
    if (!distance) return {};
    return {false, distanceText(*distance)};
}

std::string KOZSmallCardCollectionViewCellNearbyOfferProtocol::distanceText(double kilometres) {
    // 1.234 becomes 123.4, rounds to 123 and gives "1.23km"; a whole 2 gives "2.0km".
    return text::doubleDescription(std::round(kilometres * 100) / 100) + "km";
}

// ---- Hotels -----------------------------------------------------------------

std::string KOZSmallCardCollectionViewCellHotelProtocol::pointText(double reviewScore, std::int64_t reviewCount) {
    // Rounding comes before the comparisons so that they see the score as displayed: 8.76 gives
    // "8.8", 9.96 becomes 10 and gives "10" rather than "10.0", and 0.04 becomes 0 and gives no
    // text.
    const double score = std::round(reviewScore * 10) / 10;
    if (reviewCount == 0 || score == 0) return "";
    if (score == 10) return "10";
    return text::doubleDescription(score);
}

KOZSmallCardCollectionViewCellProtocol::HotelPoint KOZSmallCardCollectionViewCellHotelProtocol::hotelPoint() const {
    const auto record = hotel();
    // Not marked hidden, yet the card hides the badge all the same, because it goes by the empty
    // text.
    if (!record) return {false, std::string()};
    return {false, pointText(record->reviewScore(), record->reviewCount())};
}

KOZSmallCardCollectionViewCellProtocol::Image KOZSmallCardCollectionViewCellHotelProtocol::image() const {
    const auto record = hotel();
    return {record ? record->imageUrl() : std::nullopt, std::nullopt};
}

std::optional<NSAttributedString> KOZSmallCardCollectionViewCellHotelProtocol::title() const {
    const auto record = hotel();
    return koz_cards::titleStyle(ext::font::medium(14)).apply(record ? record->hotelName() : std::string());
}

std::optional<NSAttributedString> KOZSmallCardCollectionViewCellHotelProtocol::price() const {
    const auto record = hotel();
    return koz_cards::priceStyle(14).apply(std::string(koz_cards::won) + ext::DecimalString(record ? record->minPrice() : 0));
}

KOZSmallCardCollectionViewCellHotelModel::KOZSmallCardCollectionViewCellHotelModel(std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallCardCollectionViewCell>()), hotel_(std::move(hotel)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallCardCollectionViewCellHotelModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallCardCollectionViewCell>(collectionView, indexPath);
    // The V2 model comes through here too; title() is virtual, so the card still gets its
    // semi-bold version.
    cell->configure(sharedSelf<KOZSmallCardCollectionViewCellHotelModel>());
    return cell;
}

// Differs from the inherited title only in font weight; photo, price and badge stay those of the
// base hotel card.
std::optional<NSAttributedString> KOZSmallCardCollectionViewCellHotelV2Model::title() const {
    const auto record = hotel();
    return koz_cards::titleStyle(ext::font::semiBold(14)).apply(record ? record->hotelName() : std::string());
}
