/*
 * Both accessors go through rows(), so whichever runs first creates the data source, and later
 * calls reuse it with the table it got.
 */
#include "traveler/features/places/KOZPlacesTableViewModel.h"

#include "traveler/ui/cells/contract/TableViewDataSource.h"

TableViewDataSource& KOZPlacesTableViewModel::rows() {
    if (!rows_) rows_ = TableViewDataSource::make(dataSource ? dataSource->tableView() : nullptr);
    return *rows_;
}

std::shared_ptr<TableViewSection> KOZPlacesTableViewModel::section(int index) { return rows().section(index); }

std::shared_ptr<UITableView> KOZPlacesTableViewModel::tableView() { return rows().tableView(); }
