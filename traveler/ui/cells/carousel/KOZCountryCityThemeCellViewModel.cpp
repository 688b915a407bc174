#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/places/KOZCountryCityThemeCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

#include <cmath>

KOZCountryCityThemeCellViewModel::KOZCountryCityThemeCellViewModel(Themes themes, SelectHandler selectHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityThemeCellViewModel>()),
      themes(std::move(themes)), selectHandler(std::move(selectHandler)) {
    itemSpacing = 0;
    itemHeight = 235;
    itemWidth = 250;
}

void KOZCountryCityThemeCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZCountryCityThemeCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
    itemSpacing = 8;
    // This configuration moves the strip back to its first tile.
    if (refreshed) currentPage = 0;
}

void KOZCountryCityThemeCellViewModel::updateModel() {
    if (!dataSource) return;
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& theme : themes) items.push_back(std::make_shared<KOZCountryCityThemeCollectionViewCellModel>(theme));
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZCountryCityThemeCellViewModel::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                      const IndexPath&) {
    return CGSize{250, cellViewHeight};
}

std::optional<UIEdgeInsets> KOZCountryCityThemeCellViewModel::insetForSectionAt(UICollectionView&,
                                                                                UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZCountryCityThemeCellViewModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                       UICollectionViewLayout&, int) {
    return 8;
}

void KOZCountryCityThemeCellViewModel::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    auto tile = std::dynamic_pointer_cast<KOZCountryCityThemeCollectionViewCell>(collectionView.cellForItem(indexPath));
    if (!tile || !tile->model) return;
    if (selectHandler) selectHandler(tile->model->theme);
}

void KOZCountryCityThemeCellViewModel::scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                                                 CGPoint& targetContentOffset) {
    // Single precision throughout, each input converted once, as the pages
    // have always been counted.
    const float pageWidth = static_cast<float>(itemWidth + itemSpacing);
    const float proposedX = static_cast<float>(targetContentOffset.x);
    const float contentWidth = static_cast<float>(scrollView.contentSize().width);
    const float speed = static_cast<float>(velocity.x);
    float page = 0;
    if (speed == 0) {
        page = std::floor((proposedX - pageWidth / 2) / pageWidth) + 1;
        page = std::max(page, 0.0f);
    } else {
        const float step = std::fabs(speed) > 3 ? 2.0f : 1.0f;
        page = static_cast<float>(currentPage) + (speed > 0 ? step : -step);
        page = std::max(page, 0.0f);
        if (pageWidth > 0 && page > contentWidth / pageWidth) page = std::ceil(contentWidth / pageWidth) - 1;
    }
    const int newPage = static_cast<int>(page);
    int itemCount = 0;
    if (dataSource && !dataSource->sections().empty()) itemCount = static_cast<int>(dataSource->sections().back()->items.size());
    if (newPage >= itemCount) return;
    currentPage = newPage;
    const CGPoint point{static_cast<CGFloat>(pageWidth * page), targetContentOffset.y};
    KOZLog("page = " + std::to_string(currentPage) + ", point=(" + koz_log::real(point.x) + ", " +
           koz_log::real(point.y) + ")");
    targetContentOffset = point;
}
