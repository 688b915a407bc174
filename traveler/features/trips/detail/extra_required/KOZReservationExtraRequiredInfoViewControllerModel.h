#pragma once

#include <memory>
#include <vector>

class KOZReservationExtraInfoProtocol;
class TableViewDataSource;
class UITableView;

// The buyer's extra information as one table section: a row per record, in
// the records' order, nothing else. Owns the data source it binds to the
// table (which holds it weakly). Main thread only.
struct KOZReservationExtraRequiredInfoViewControllerModel {
    KOZReservationExtraRequiredInfoViewControllerModel(
        const std::shared_ptr<UITableView>& tableView,
        const std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>& extraInfos);

    std::shared_ptr<TableViewDataSource> dataSource;

    // Appends the section of these records and reloads the table.
    void setupDataSource(const std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>& extraInfos);
};
