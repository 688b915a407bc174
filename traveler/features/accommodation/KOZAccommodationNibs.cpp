#include "traveler/features/accommodation/KOZAccommodationNibs.h"

#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerAccommodationNibs() {
    registerCellNib<KOZAccommodationHomeBannerTableViewCell>();
    registerCellNib<KOZSelectRegionCountryTableViewCell>();
    registerCellNib<KOZSelectRegionCityTableViewCell>();
}
