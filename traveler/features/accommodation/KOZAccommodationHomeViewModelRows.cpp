#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"

#include "traveler/ui/cells/contract/TableViewDataSource.h"

// The rows the home borrows from its row kit: the loading row, the
// popular-city block and the partner's contacts. Until those rows exist the
// home shows none of them and only reloads.

void KOZAccommodationHomeViewModel::addLoaderCell() { reloadTable(); }

void KOZAccommodationHomeViewModel::addPopularHotels() { reloadTable(); }

void KOZAccommodationHomeViewModel::addPopularLodge() { reloadTable(); }

float KOZAccommodationHomeViewModel::cellTopMarginInContents() { return 40; }

void KOZAccommodationHomeViewModel::addBookingdotcomInfo() { reloadTable(); }
