#pragma once

#include "platform/ui/controls/UIControl.h"
#include "platform/ui/views/UIView.h"

#include <memory>

// Connects a control of a cell to one of the cell's actions, as an
// interface file connects a button to its owner. The control holds the cell
// weakly (the cell owns the control), so a cell that is gone is not called.
template <class Cell>
void connectAction(Cell& cell, UIControl& control, void (Cell::*action)(UIControl&),
                   UIControlEvents events = UIControlEvents::touchUpInside) {
    std::weak_ptr<Cell> weakCell = std::dynamic_pointer_cast<Cell>(cell.sharedView());
    control.addTarget(
        [weakCell, action](UIControl& sender) {
            if (auto strong = weakCell.lock()) ((*strong).*action)(sender);
        },
        events);
}
