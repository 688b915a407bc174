/*
 * Turns a list of records into row models and shows them through a data source bound to the table.
 * The data source is created in the initialiser list because setupDataSource, called from the
 * constructor's body, already uses it.
 */
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewControllerModel.h"

#include "traveler/features/trips/detail/extra_required/KOZReservationExtraInfosTableViewCell.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

KOZReservationExtraRequiredInfoViewControllerModel::KOZReservationExtraRequiredInfoViewControllerModel(
    const std::shared_ptr<UITableView>& tableView,
    const std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>& extraInfos)
    : dataSource(TableViewDataSource::make(tableView)) {
    setupDataSource(extraInfos);
}

void KOZReservationExtraRequiredInfoViewControllerModel::setupDataSource(
    const std::vector<std::shared_ptr<KOZReservationExtraInfoProtocol>>& extraInfos) {
    // No separator row between or after the records: the list reads as one
    // block under the navigation bar's line.
    std::vector<std::shared_ptr<TableViewCellModel>> rows;
    rows.reserve(extraInfos.size());
    // A null record is not filtered out: it still takes a row, with blank texts.
    for (const auto& info : extraInfos) rows.push_back(std::make_shared<KOZReservationExtraInfosTableViewCellModel>(info));
    // Nothing is removed first, so a second call with the same three records would leave six rows
    // in two sections.
    dataSource->addSection(std::make_shared<TableViewSection>(0, std::move(rows)));
    dataSource->reloadData();
}
