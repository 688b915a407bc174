/*
 * Registers the accommodation table rows with the cell kit, one registerCellNib call for each cell
 * class.
 */
#include "traveler/features/accommodation/KOZAccommodationNibs.h"

#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"
#include "traveler/ui/cells/contract/CellNib.h"

// The class is passed as a template argument, so the compiler checks that it exists, but nothing
// here notices a row that was left out: a new accommodation row needs its own line. The function
// keeps no record of having run, which leaves calling it once to the caller.
void registerAccommodationNibs() {
    registerCellNib<KOZAccommodationHomeBannerTableViewCell>();
    registerCellNib<KOZSelectRegionCountryTableViewCell>();
    registerCellNib<KOZSelectRegionCityTableViewCell>();
    registerCellNib<KOZMainV3SearchForHotelLocationTableViewCell>();
    registerCellNib<KOZMainV3SearchForHotelHeadTableViewCell>();
    registerCellNib<KOZAccommodationLoaderTableViewCell>();
    registerCellNib<KOZHotelCollectionViewCellLoaderTableViewCell>();
    registerCellNib<KOZOfferCollectionViewCellLoaderTableViewCell>();
    registerCellNib<KOZAccommodationHomeSixCityButtonTableViewCell>();
    registerCellNib<KOZAccommodationHomeBookingInfoTableViewCell>();
}
