#include "traveler/features/places/KOZPlacesTableViewModel.h"

#include "traveler/ui/cells/contract/TableViewDataSource.h"

TableViewDataSource& KOZPlacesTableViewModel::rows() {
    if (!dataSource) dataSource = TableViewDataSource::make(nullptr);
    return *dataSource;
}

std::shared_ptr<TableViewSection> KOZPlacesTableViewModel::section(int index) { return rows().section(index); }

std::shared_ptr<UITableView> KOZPlacesTableViewModel::tableView() { return rows().tableView(); }
