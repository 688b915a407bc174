/*
 * Shows landmarks as a horizontal strip of named photos. Each rebuild measures the names to choose
 * one height for all tiles, then makes one item per landmark with its name and photo address. Taps
 * are not handled here beyond finding the landmark by row and passing it to the handler given at
 * construction.
 */
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

KOZCountryCityLandmarksCellViewModel::KOZCountryCityLandmarksCellViewModel(Landmarks landmarks, bool needScrollToTop,
                                                                           TouchHandler touchHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityLandmarksCellViewModel>()),
      landmarks(std::move(landmarks)), touchHandler(std::move(touchHandler)), needScrollToTop(needScrollToTop) {}

void KOZCountryCityLandmarksCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZLandmarkCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
    // The layout values are set here and not in the constructor, so they hold their base defaults
    // until the strip is set up. The item height is a copy of the strip height at this moment.
    itemWidth = 120;
    itemHeight = cellViewHeight;
    itemSpacing = 8;
}

void KOZCountryCityLandmarksCellViewModel::updateModel() {
    if (!dataSource) return;
    bool isOneLine = true;
    // The height is decided before the items are replaced, so sizes asked for afterwards already
    // use it. If all names take one line it stays 106; the first that does not raises it to 128
    // for every tile, and the rest need no measuring.
    cellViewHeight = 106;
    for (const auto& landmark : landmarks) {
        if (KOZLandmarkCollectionViewCell::nameLabelLineCount(landmark ? landmark->name() : std::string()) != 1) {
            isOneLine = false;
            cellViewHeight = 128;
            break;
        }
    }
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& landmark : landmarks) {
        // The landmark, its landscape and the set of addresses can each be missing. The address
        // then stays unset, but the item is still added, so item numbers keep matching positions
        // in `landmarks`.
        std::optional<std::string> photoUrl;
        if (landmark)
            if (auto landscape = landmark->landscape())
                if (auto urls = landscape->urls()) photoUrl = urls->medium();
        items.push_back(std::make_shared<KOZLandmarkCollectionViewCellModel>(landmark ? landmark->name() : std::string(),
                                                                             photoUrl, nullptr, isOneLine));
    }
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZCountryCityLandmarksCellViewModel::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                          const IndexPath&) {
    // Reads the current strip height, so tiles follow a change between 106 and 128 that itemHeight
    // would not show.
    return CGSize{120, cellViewHeight};
}

std::optional<UIEdgeInsets> KOZCountryCityLandmarksCellViewModel::insetForSectionAt(UICollectionView&,
                                                                                    UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZCountryCityLandmarksCellViewModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                           UICollectionViewLayout&,
                                                                                           int) {
    return 8;
}

void KOZCountryCityLandmarksCellViewModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    // A row outside the list is ignored. The handler is optional, and calling an empty
    // std::function would throw, so it is tested first.
    if (auto landmark = element(landmarks, indexPath); landmark && touchHandler) touchHandler(*landmark);
}
