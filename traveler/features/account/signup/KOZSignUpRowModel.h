#pragma once

#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>

// The model side every sign-up row shares: the row's cell is dequeued as
// `Cell` and configured with the model itself. Main thread only.
template <class Model, class Cell>
class KOZSignUpRowModel : public TableViewCellModel {
public:
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override {
        return configuredCell(tableView, indexPath);
    }

protected:
    using TableViewCellModel::TableViewCellModel;

    std::shared_ptr<Cell> configuredCell(UITableView& tableView, const IndexPath& indexPath) {
        auto cell = this->template dequeue<Cell>(tableView, indexPath);
        cell->configureWithModel(this->template sharedSelf<Model>());
        return cell;
    }
};
