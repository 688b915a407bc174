#include "traveler/features/trips/KOZTripsNibs.h"

#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/KOZReservationPlannedTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"
#include "traveler/features/trips/rows/KOZFinishedTripRowNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerTripsNibs() {
    // The reservations tab's cards and its empty state.
    registerCellNib<KOZReservationOnGoingTableViewCell>();
    registerCellNib<KOZReservationPlannedTableViewCell>();
    registerCellNib<KOZReadyTripEmptyTableViewCell>();
    // The past trips' rows.
    registerFinishedTripNibs();
    // A reservation's detail rows.
    registerReservationDetailNibs();
}
