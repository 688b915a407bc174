#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallHotelType1CollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallLoadCollectionViewCell.h"

namespace {
constexpr int kPlaceholderCount = 3;

// The bottom line is on after every configuration, unless the model's
// separator says it is not to be shown.
void showBottomLine(KOZBaseCollectionViewTableViewCell& cell, const std::shared_ptr<KOZSeparatorView>& separator) {
    cell.setIsShowBottomLine(!separator || separator->isShow);
}

template <class Placeholder>
void appendPlaceholders(std::vector<std::shared_ptr<CollectionViewCellModel>>& items) {
    if (!items.empty()) return;
    for (int i = 0; i < kPlaceholderCount; ++i) items.push_back(std::make_shared<Placeholder>());
}
}  // namespace

// ---- Offers -------------------------------------------------------------------

KOZSmallOffersType1CollectionViewCellModel::KOZSmallOffersType1CollectionViewCellModel(
    Offers offers, SubtitleType subtitleType, UIEdgeInsets collectionViewMargin, bool needScrollToTop,
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView, TouchHandler touchHandler,
    WishHandler wishActionCompleteHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZSmallOffersType1CollectionViewCellModel>()),
      margin(collectionViewMargin), offers(std::move(offers)), touchHandler(std::move(touchHandler)),
      needScrollToTop(needScrollToTop), subtitleType(subtitleType), separator(std::move(bottomSeparatorView)),
      wishActionCompleteHandler(std::move(wishActionCompleteHandler)) {
    itemSpacing = 8;
    itemHeight = 213;
    itemWidth = 160;
}

void KOZSmallOffersType1CollectionViewCellModel::update(Offers newOffers, SubtitleType newSubtitleType,
                                                        bool newNeedScrollToTop,
                                                        std::shared_ptr<KOZSeparatorView> bottomSeparatorView,
                                                        TouchHandler newTouchHandler, WishHandler newWishHandler) {
    offers = std::move(newOffers);
    subtitleType = newSubtitleType;
    needScrollToTop = newNeedScrollToTop;
    separator = std::move(bottomSeparatorView);
    touchHandler = std::move(newTouchHandler);
    wishActionCompleteHandler = std::move(newWishHandler);
    refreshed = true;
}

std::shared_ptr<UITableViewCell> KOZSmallOffersType1CollectionViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = configuredCell(tableView, indexPath);
    showBottomLine(*cell, separator);
    return cell;
}

void KOZSmallOffersType1CollectionViewCellModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZSmallOfferType1CollectionViewCell>(collectionView);
    ext::register_<KOZSmallOfferLoadCollectionViewCell>(collectionView);
    setupStrip(collectionView, UIColor::white());
}

void KOZSmallOffersType1CollectionViewCellModel::updateModel() {
    if (!dataSource) return;
    std::weak_ptr<KOZSmallOffersType1CollectionViewCellModel> weak =
        sharedSelf<KOZSmallOffersType1CollectionViewCellModel>();
    auto wishResult = [weak](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
        if (auto self = weak.lock(); self && self->wishActionCompleteHandler)
            self->wishActionCompleteHandler(offer, wished);
        if (wished) KOZLog("KOZStatisticsData test log  555");
    };
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& offer : offers)
        items.push_back(std::make_shared<KOZSmallOfferType1CollectionViewCellModel>(offer, subtitleType, wishResult));
    appendPlaceholders<KOZSmallOfferLoadCollectionViewCellModel>(items);
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZSmallOffersType1CollectionViewCellModel::sizeForItemAt(UICollectionView&,
                                                                                UICollectionViewLayout&,
                                                                                const IndexPath&) {
    return CGSize{itemWidth, itemHeight};
}

std::optional<UIEdgeInsets> KOZSmallOffersType1CollectionViewCellModel::insetForSectionAt(UICollectionView&,
                                                                                          UICollectionViewLayout&,
                                                                                          int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZSmallOffersType1CollectionViewCellModel::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return 8;
}

void KOZSmallOffersType1CollectionViewCellModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto offer = element(offers, indexPath); offer && touchHandler) touchHandler(*offer);
}

// ---- Hotels -------------------------------------------------------------------

KOZSmallHotelsType1CollectionViewCellModel::KOZSmallHotelsType1CollectionViewCellModel(Hotels hotels,
                                                                                       bool needScrollToTop,
                                                                                       TouchHandler touchHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZSmallHotelsType1CollectionViewCellModel>()),
      hotels(std::move(hotels)), touchHandler(std::move(touchHandler)), needScrollToTop(needScrollToTop) {
    itemSpacing = 8;
    itemHeight = 192;
    itemWidth = 160;
}

void KOZSmallHotelsType1CollectionViewCellModel::update(Hotels newHotels, bool newNeedScrollToTop,
                                                        TouchHandler newTouchHandler) {
    hotels = std::move(newHotels);
    needScrollToTop = newNeedScrollToTop;
    touchHandler = std::move(newTouchHandler);
    refreshed = true;
}

std::shared_ptr<UITableViewCell> KOZSmallHotelsType1CollectionViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = configuredCell(tableView, indexPath);
    showBottomLine(*cell, nullptr);
    return cell;
}

void KOZSmallHotelsType1CollectionViewCellModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZSmallHotelType1CollectionViewCell>(collectionView);
    ext::register_<KOZSmallHotelLoadCollectionViewCell>(collectionView);
    setupStrip(collectionView, UIColor::white());
}

void KOZSmallHotelsType1CollectionViewCellModel::updateModel() {
    if (!dataSource) return;
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& hotel : hotels) items.push_back(std::make_shared<KOZSmallHotelType1CollectionViewCellModel>(hotel));
    appendPlaceholders<KOZSmallHotelLoadCollectionViewCellModel>(items);
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZSmallHotelsType1CollectionViewCellModel::sizeForItemAt(UICollectionView&,
                                                                                UICollectionViewLayout&,
                                                                                const IndexPath&) {
    return CGSize{itemWidth, itemHeight};
}

std::optional<UIEdgeInsets> KOZSmallHotelsType1CollectionViewCellModel::insetForSectionAt(UICollectionView&,
                                                                                          UICollectionViewLayout&,
                                                                                          int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZSmallHotelsType1CollectionViewCellModel::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return 8;
}

void KOZSmallHotelsType1CollectionViewCellModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto hotel = element(hotels, indexPath); hotel && touchHandler) touchHandler(*hotel);
}
