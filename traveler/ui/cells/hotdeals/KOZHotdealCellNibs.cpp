#include "traveler/ui/cells/hotdeals/KOZHotdealCellNibs.h"

#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"

void registerHotdealCellNibs() {
    registerCellNib<KOZHeaderTitleTableViewCell>();
    registerCellNib<KOZHotdealBannerTableViewCell>();
}
