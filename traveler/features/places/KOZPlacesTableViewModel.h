#pragma once

#include "traveler/ui/base/KOZBaseViewModel.h"

#include <memory>

class TableViewDataSource;
class TableViewSection;
class UITableView;

// A table view model whose rows are the cell kit's sections of cell models:
// rows() is the table's data source, made for the table the model was made
// with on first use (the table holds it weakly, the model keeps it). A model
// made without a table has an empty data source of its own. Main thread only.
class KOZPlacesTableViewModel : public KOZBaseViewModel {
public:
    TableViewDataSource& rows();
    // The section at that index, or null.
    std::shared_ptr<TableViewSection> section(int index);
    std::shared_ptr<UITableView> tableView();

private:
    std::shared_ptr<TableViewDataSource> rows_;
};
