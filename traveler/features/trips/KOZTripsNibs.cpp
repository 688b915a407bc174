#include "traveler/features/trips/KOZTripsNibs.h"

#include "traveler/ui/cells/contract/CellNib.h"

void registerTripsNibs() {
}
