#include "traveler/ui/cells/contract/CellNib.h"

#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"

void registerCellNibs() {
    registerCellNib<KOZMoreTableViewCell>();
    registerCellNib<KOZInsetableLabelTableViewCell>();
}
