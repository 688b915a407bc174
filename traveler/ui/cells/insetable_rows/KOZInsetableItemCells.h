#pragma once

#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <string>
#include <type_traits>

// The item cells an insetable collection row may host, by class name. Only
// code fills it: registering a cell class here also registers its nib, so
// the row can register the class on its collection view by the name its
// item models carry. Main thread only.
namespace insetable {

void addItemCellName(const std::string& name);
bool isItemCell(const std::string& name);

template <class Cell>
    requires std::is_base_of_v<KOZCollectionViewCell2, Cell>
void registerItemCell() {
    registerCellNib<Cell>();
    addItemCellName(ext::nibName<Cell>());
}

}  // namespace insetable

// Registers the nibs of the insetable rows and their own item cells; the
// application calls it once at start.
void registerInsetableRowNibs();
