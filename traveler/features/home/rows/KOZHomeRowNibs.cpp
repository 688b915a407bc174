#include "traveler/features/home/rows/KOZHomeRowNibs.h"

#include "traveler/features/home/rows/KOZMainV2BannerCells.h"
#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2JoinTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2LocationsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PopularLocationsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2OffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PlayEventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2kozSelectsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV3RecentlyFlightTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"

void registerHomeRowNibs() {
    registerCellNib<KOZMainV2EventsTableViewCell>();
    registerCellNib<KOZMainV2EventCollectionViewCell>();
    registerCellNib<KOZMainV2PlayEventsTableViewCell>();
    registerCellNib<KOZMainV2JoinTableViewCell>();
    registerCellNib<KOZMainV2PopularLocationsTableViewCell>();
    registerCellNib<KOZMainV2PopularLocationCollectionViewCell>();
    registerCellNib<KOZMainV2LocationsTableViewCell>();
    registerCellNib<KOZMainV2OffersTableViewCell>();
    registerCellNib<KOZMainV2NearbyOffersTableViewCell>();
    registerCellNib<KOZMainV2NearbyForNotAgreeTableViewCell>();
    registerCellNib<KOZMainV2TopScrolledBannerCollectionViewCell>();
    registerCellNib<KOZInsuranceBannerTableViewCell>();
    registerCellNib<KOZMainV2kozSelectsTableViewCell>();
    registerCellNib<KOZMainV2kozSelectsItemCollectionViewCell>();
    registerCellNib<KOZMainV3RecentlyFlightTableViewCell>();
    registerCellNib<KOZMainV3RecentlyFlightCollectionViewCell>();
    registerCellNib<KOZMainV3VerticalButtonsTableViewCell>();
}

void registerHomeRows(UITableView& tableView) {
    ext::register_<KOZMainV3VerticalButtonsTableViewCell>(tableView);
    ext::register_<KOZMainV2PopularLocationsTableViewCell>(tableView);
    ext::register_<KOZMainV2NearbyOffersTableViewCell>(tableView);
    ext::register_<KOZMainV2NearbyForNotAgreeTableViewCell>(tableView);
    ext::register_<KOZMainV3RecentlyFlightTableViewCell>(tableView);
    ext::register_<KOZMainV2OffersTableViewCell>(tableView);
    ext::register_<KOZMainV2LocationsTableViewCell>(tableView);
    ext::register_<KOZMainV2kozSelectsTableViewCell>(tableView);
    ext::register_<KOZMainV2PlayEventsTableViewCell>(tableView);
    ext::register_<KOZMainV2EventsTableViewCell>(tableView);
    ext::register_<KOZMainV2JoinTableViewCell>(tableView);
    ext::register_<KOZInsuranceBannerTableViewCell>(tableView);
    ext::register_<KOZCommonSeparatorForBlockTableViewCell>(tableView);
}
