/*
 * Registers the nibs of two row cell types, which has to happen before a table asks for them.
 */
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"

#include "traveler/features/hotdeals/KOZHotdealCategoryCell.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

void registerHotdealsNibs() {
    registerCellNib<KOZTourTicketLoaderTableViewCell>();
    registerCellNib<KOZHotdealCategoryCell>();
}
