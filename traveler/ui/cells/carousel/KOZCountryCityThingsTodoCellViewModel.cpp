#include "traveler/ui/cells/carousel/KOZCountryCityThingsTodoCellViewModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

#include <algorithm>

std::string KOZCountryCityThingsTodoCellViewModel::title(ThingsTodo kind) {
    switch (kind) {
        case ThingsTodo::landmarks: return "명소";
        case ThingsTodo::tourTicket: return "투어&티켓";
        case ThingsTodo::hotdeal: return "핫딜";
        case ThingsTodo::accommodations: return "숙소";
    }
    return {};
}

std::shared_ptr<UIImage> KOZCountryCityThingsTodoCellViewModel::image(ThingsTodo kind) {
    switch (kind) {
        case ThingsTodo::landmarks: return UIImage::named("ic_landmark_large");
        case ThingsTodo::tourTicket: return UIImage::named("ic_tourticket_large");
        case ThingsTodo::hotdeal: return UIImage::named("ic_hotdeal_large");
        case ThingsTodo::accommodations: return UIImage::named("ic_hotel_large");
    }
    return nullptr;
}

CGFloat KOZCountryCityThingsTodoCellViewModel::entryWidth(CGFloat width, std::size_t count) {
    if (count == 0) return 0;
    const CGFloat n = static_cast<CGFloat>(count);
    return std::max<CGFloat>(0, (width - n) / n - 10);
}

KOZCountryCityThingsTodoCellViewModel::KOZCountryCityThingsTodoCellViewModel(std::vector<ThingsTodo> items,
                                                                             TouchHandler touchHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityThingsTodoCellViewModel>()),
      items(std::move(items)), touchHandler(std::move(touchHandler)) {}

void KOZCountryCityThingsTodoCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    if (auto holder = collectionView.superview()) holder->setBackgroundColor(ColorName::gray200.color());
    ext::register_<KOZVerticalIconTextCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::gray100.color());
    collectionView.isScrollEnabled = false;
    itemWidth = entryWidth(collectionView.frame().size.width, items.size());
    itemHeight = 80;
    itemSpacing = 1;
}

void KOZCountryCityThingsTodoCellViewModel::updateModel() {
    if (!dataSource) return;
    std::vector<std::shared_ptr<CollectionViewCellModel>> entries;
    for (auto kind : items)
        entries.push_back(std::make_shared<KOZCountryCityThingsTodoCollectionViewModel>(image(kind), title(kind)));
    replaceItems(std::move(entries));
}

std::optional<CGSize> KOZCountryCityThingsTodoCellViewModel::sizeForItemAt(UICollectionView& collectionView,
                                                                           UICollectionViewLayout&,
                                                                           const IndexPath&) {
    return CGSize{entryWidth(collectionView.frame().size.width, items.size()), 80};
}

std::optional<CGFloat> KOZCountryCityThingsTodoCellViewModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                            UICollectionViewLayout&,
                                                                                            int) {
    return 1;
}

void KOZCountryCityThingsTodoCellViewModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto kind = element(items, indexPath); kind && touchHandler) touchHandler(*kind);
}
