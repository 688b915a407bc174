#pragma once

#include <memory>

class UITableView;

// The cell-model toolkit's table data source: sections of cell models shown
// in a table. Made for one table view, which it holds weakly. This is the
// least of it a view model needs to own one; the sections and rows join it
// where the generic cells are built.
class CellModelTableDataSource {
public:
    explicit CellModelTableDataSource(const std::shared_ptr<UITableView>& tableView) : tableView_(tableView) {}
    virtual ~CellModelTableDataSource() = default;

    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }

private:
    std::weak_ptr<UITableView> tableView_;
};
