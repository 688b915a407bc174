/*
 * Calls registerCellNib once for each cell class these lists use. The small city card is among
 * them although it is a collection view cell that fills the strip inside the popular-cities row,
 * not a row of its own.
 */
#include "traveler/ui/cells/hotdeals/KOZHotdealCellNibs.h"

#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

void registerHotdealCellNibs() {
    registerCellNib<KOZHeaderTitleTableViewCell>();
    registerCellNib<KOZHotdealBannerTableViewCell>();
    registerCellNib<KOZThemeListTableViewCell>();
    registerCellNib<KOZTourTicketPopularCityCollectionViewTableViewCell>();
    registerCellNib<KOZSmallCityCollectionViewCell>();
    registerCellNib<KOZMoreButtonTableViewCell>();
    registerCellNib<KOZPagingDotIndicatorTableViewCell>();
}
