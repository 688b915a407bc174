#include "traveler/ui/cells/contract/CellNib.h"

#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

void registerCellNibs() {
    registerCellNib<KOZMoreTableViewCell>();
}
