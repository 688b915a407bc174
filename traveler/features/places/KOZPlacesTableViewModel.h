#pragma once

#include "traveler/ui/base/KOZBaseViewModel.h"

#include <memory>

class TableViewDataSource;
class TableViewSection;
class UITableView;

// A table view model with short ways to its data source: rows() is the
// base's data source (a model made without a table gets an empty one of its
// own on first use). Main thread only.
class KOZPlacesTableViewModel : public KOZBaseViewModel {
public:
    TableViewDataSource& rows();
    // The section at that index, or null.
    std::shared_ptr<TableViewSection> section(int index);
    std::shared_ptr<UITableView> tableView();
};
