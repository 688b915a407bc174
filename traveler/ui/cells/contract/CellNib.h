#pragma once

#include "platform/ui/controllers/UINib.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <memory>

// Interface files do not exist here: a cell's nib is a factory registered
// under the cell's class name. It makes the cell and runs its
// buildInterface(), which builds in code what the file held (subviews,
// outlets, the file's own constraints); the nib then wakes the tree
// (awakeFromNib). Main thread only.
template <class Cell>
void registerCellNib() {
    UINib::registerNib(ext::nibName<Cell>(), [](const AnyObject&) -> std::shared_ptr<UIView> {
        auto cell = std::make_shared<Cell>();
        if constexpr (requires { cell->buildInterface(); }) cell->buildInterface();
        return cell;
    });
}

// Registers the nib of every cell of the cell kit; the application calls it
// once at start, before any screen registers a cell with its view.
void registerCellNibs();
