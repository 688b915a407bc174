/*
 * Registers the nibs of five table rows, then five collection item cells that a collection row can
 * host. The item cells go through registerItemCell, which registers the nib and also records the
 * class name that isItemCell looks up.
 */
#include "traveler/ui/cells/insetable_rows/KOZInsetableBannerTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

void registerInsetableRowNibs() {
    registerCellNib<KOZInsetableCollectionTableViewCell>();
    registerCellNib<KOZInsetableSeparatorTableViewCell>();
    registerCellNib<KOZInsetableBannerTableViewCell>();
    registerCellNib<KOZInsetableHorizontalLabelWithIconTableViewCell>();
    registerCellNib<KOZInsetableHorizontalLabelWithButtonTableViewCell>();
    // A new item cell belongs in this group: registerCellNib alone would leave its name out of the
    // item-cell registry, and a collection row drops items whose class is not known there.
    insetable::registerItemCell<KOZInsetableSeparatorCollectionViewCell>();
    insetable::registerItemCell<KOZFullLabelCollectionViewCell>();
    insetable::registerItemCell<KOZSmallProductCollectionViewCell>();
    insetable::registerItemCell<KOZInsetableLabelCollectionViewCell>();
    insetable::registerItemCell<KOZInsetableVerticalLabelWithImageCollectionViewCell>();
}
