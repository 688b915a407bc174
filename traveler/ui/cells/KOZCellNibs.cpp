#include "traveler/ui/cells/contract/CellNib.h"

void registerCellNibs() {
}
