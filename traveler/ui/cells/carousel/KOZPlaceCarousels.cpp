#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

// ---- Hotels -------------------------------------------------------------------

KOZSmallHotelsCollectionViewCellModel::KOZSmallHotelsCollectionViewCellModel(Hotels hotels, bool needScrollToTop,
                                                                             TouchHandler touchHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZSmallHotelsCollectionViewCellModel>()),
      hotels(std::move(hotels)), touchHandler(std::move(touchHandler)), needScrollToTop(needScrollToTop) {
    itemSpacing = 8;
    itemHeight = 184;
    itemWidth = 160;
}

void KOZSmallHotelsCollectionViewCellModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZSmallProductCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
}

void KOZSmallHotelsCollectionViewCellModel::updateModel() {
    if (!dataSource) return;
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& hotel : hotels) items.push_back(std::make_shared<KOZSmallProductCollectionViewCellHotelModel>(hotel));
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZSmallHotelsCollectionViewCellModel::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                           const IndexPath&) {
    return CGSize{160, cellViewHeight};
}

std::optional<UIEdgeInsets> KOZSmallHotelsCollectionViewCellModel::insetForSectionAt(UICollectionView&,
                                                                                     UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZSmallHotelsCollectionViewCellModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                            UICollectionViewLayout&,
                                                                                            int) {
    return 8;
}

void KOZSmallHotelsCollectionViewCellModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto hotel = element(hotels, indexPath); hotel && touchHandler) touchHandler(*hotel);
}

// ---- Popular cities -------------------------------------------------------------

KOZCountryCityPopularOffersCellViewModel::KOZCountryCityPopularOffersCellViewModel(Cities cities)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityPopularOffersCellViewModel>()),
      cities(std::move(cities)) {
    itemSpacing = 1;
    itemHeight = 301;
    itemWidth = 334;
}

void KOZCountryCityPopularOffersCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZCountryCityThemeCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
}

std::optional<CGSize> KOZCountryCityPopularOffersCellViewModel::sizeForItemAt(UICollectionView&,
                                                                              UICollectionViewLayout&,
                                                                              const IndexPath&) {
    return CGSize{334, 301};
}

std::optional<CGFloat> KOZCountryCityPopularOffersCellViewModel::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return 1;
}
