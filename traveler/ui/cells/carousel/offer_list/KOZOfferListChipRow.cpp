#include "traveler/ui/cells/carousel/offer_list/KOZOfferListChipRow.h"

#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {
TextStyle chipStyle(std::string name, const ColorName& color) {
    TextStyle style;
    style.name = std::move(name);
    style.font = ext::font::medium(12);
    style.alignment = NSTextAlignment::center;
    style.color = color.color();
    return style;
}
}  // namespace

const TextStyle& labelStyle() {
    static const TextStyle style = chipStyle("labelStyle", ColorName::gray600);
    return style;
}

const TextStyle& labelBlueStyle() {
    static const TextStyle style = chipStyle("labelBlueStyle", ColorName::blue500);
    return style;
}

KOZOfferListChipRow::KOZOfferListChipRow()
    : KOZBaseCollectionViewTableViewCellProtocol(ext::reuseIdentifier<KOZBaseCollectionViewTableViewCell>()) {
    itemSpacing = 0;
    itemHeight = 30;
    itemWidth = 0;
}

void KOZOfferListChipRow::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZFullLabelCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
    collectionView.isScrollEnabled = true;
}

void KOZOfferListChipRow::updateModel() {
    auto section = contentsSection();
    if (!section) return;
    if (section->items.size() == chipCount()) {
        for (std::size_t i = 0; i < chipCount(); ++i)
            if (section->items[i]) restyleChip(i, *section->items[i]);
    } else {
        for (std::size_t i = 0; i < chipCount(); ++i) section->append(makeChip(i));
    }
    dataSource->reloadData();
}

std::optional<CGSize> KOZOfferListChipRow::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                         const IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= chipCount()) return CGSize{};
    const CGRect measured =
        TextMeasurer::boundingRect(chipTitle(static_cast<std::size_t>(indexPath.row)), CGSize{300, 30});
    return CGSize{measured.size.width + 28, 30};
}

std::optional<UIEdgeInsets> KOZOfferListChipRow::insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZOfferListChipRow::minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                                          int) {
    return 0;
}

std::optional<CGFloat> KOZOfferListChipRow::minimumInteritemSpacingForSectionAt(UICollectionView&,
                                                                               UICollectionViewLayout&, int) {
    return 4;
}

void KOZOfferListChipRow::didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, true);
    auto layout = collectionView.collectionViewLayout();
    KOZLog(layout ? "<" + ext::runtimeClassName(*layout) + ">" : std::string("<no layout>"));
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= chipCount()) return;
    touchChip(static_cast<std::size_t>(indexPath.row));
}

void KOZOfferListChipRow::didHighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (auto cell = collectionView.cellForItem(indexPath)) cell->setBackgroundColor(ColorName::gray80.color());
}

void KOZOfferListChipRow::didUnhighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (auto cell = collectionView.cellForItem(indexPath)) cell->setBackgroundColor(ColorName::white.color());
}
