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
#include "traveler/ui/cells/contract/CellNib.h"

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
