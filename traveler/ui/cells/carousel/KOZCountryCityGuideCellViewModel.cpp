/*
 * Shows guides as a horizontal strip whose height depends on their names. Rebuilding the items
 * measures the names first and stores one shared height, which the row height and the tile sizes
 * then read. A tap takes the guide from the tile on screen, posts the statistics and hands over to
 * the navigator.
 */
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

KOZCountryCityGuideCellViewModel::KOZCountryCityGuideCellViewModel(Guides guides)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityGuideCellViewModel>()),
      guides(std::move(guides)) {
    itemSpacing = 10;
    itemHeight = 92;
    itemWidth = 86;
}

void KOZCountryCityGuideCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZGuideSmallCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
    collectionView.isScrollEnabled = true;
    // Copies the height known at this moment. updateModel() may change cellViewHeight later
    // without touching this copy; sizeForItemAt() reads the current value.
    itemHeight = cellViewHeight;
}

void KOZCountryCityGuideCellViewModel::updateModel() {
    if (!dataSource) return;
    bool isOneLine = true;
    // Starts again from the one-line height on every rebuild, so a strip that was tall shrinks
    // once its long names are gone. With the margins of 9 and 2, the table row comes to 102, or
    // 117 for the taller strip.
    cellViewHeight = 91;
    for (const auto& guide : guides) {
        const std::string name = guide ? guide->name() : std::string();
        // A guide without a name has nothing to wrap.
        if (name.empty()) continue;
        // One wrapping name settles the height for the whole strip, so the search ends there.
        // Every tile is then given the same isOneLine, which is why the items are built in a
        // second pass.
        if (KOZGuideSmallCollectionViewCell::nameLabelLineCount(name) != 1) {
            isOneLine = false;
            cellViewHeight = 106;
            break;
        }
    }
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& guide : guides)
        items.push_back(std::make_shared<KOZGuideSmallCollectionViewCellModel>(guide, isOneLine));
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZCountryCityGuideCellViewModel::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                      const IndexPath&) {
    // The width is written out here apart from itemWidth, so a change of tile width has to be made
    // in both places.
    return CGSize{86, cellViewHeight};
}

std::optional<UIEdgeInsets> KOZCountryCityGuideCellViewModel::insetForSectionAt(UICollectionView&,
                                                                                UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZCountryCityGuideCellViewModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                       UICollectionViewLayout&, int) {
    return 10;
}

void KOZCountryCityGuideCellViewModel::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    // The collection view returns a cell only for an item that is currently visible, so the tile,
    // its model and its guide are each checked before use.
    auto tile = std::dynamic_pointer_cast<KOZGuideSmallCollectionViewCell>(collectionView.cellForItem(indexPath));
    if (!tile || !tile->model || !tile->model->guide) return;
    const auto guide = tile->model->guide;
    const std::int64_t guideID = guide->ID();
    // Leaves before the statistics, so a guide without a positive ID is neither counted nor
    // opened.
    if (guideID <= 0) return;
    const KOZStatistics2::Screen screen(KOZStatistics2::Screen::Case::new_country);
    KOZStatistics2::EventBuilder::select_guide(screen.identifier(), StatPropertyValue::kozuna_guide, guideID).post();
    using Click = KOZStatistics::click;
    Click(Click::countryCity{Click::CountryCity::clickGuide{std::string(QxProp::COUNTRY), guideID}}).post();
    navigator().present(*guide);
}
