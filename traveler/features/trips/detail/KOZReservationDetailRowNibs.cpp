/*
 * Makes the reservation detail's row cells available in two steps: the first function registers
 * how each cell is built, the second ties reuse names to one given table. Four row classes appear
 * in both functions, so a change to one of them usually concerns both lists.
 */
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"

#include "platform/ui/controllers/UINib.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailInfoTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <string>

void registerReservationDetailNibs() {
    registerCellNib<KOZReservationDetailBasicTableViewCell>();
    registerCellNib<KOZReservationDetailPurchaseListTableViewCell>();
    registerCellNib<KOZReservationDetailProgressTableViewCell>();
    registerCellNib<KOZTripConfirmationFormSubTitleTableViewCell>();
    // A plain platform cell, so it goes by its own name rather than a class name.
    UINib::registerNib(std::string(kKOZReservationDetailInfoTableViewCell),
                       [](const AnyObject&) -> std::shared_ptr<UIView> {
                           // Each call builds a new cell, with its interface in place before the
                           // cell is handed out, so rows never share one instance.
                           auto cell = std::make_shared<KOZReservationDetailInfoTableViewCell>();
                           cell->buildInterface();
                           return cell;
                       });
}

void registerReservationDetailRows(UITableView& tableView) {
    // Has to happen before the table dequeues any of these rows; the detail screen calls this
    // while setting up its table, ahead of creating the view model that receives the table.
    ext::register_<KOZReservationDetailBasicTableViewCell>(tableView);
    ext::register_<KOZReservationDetailPurchaseListTableViewCell>(tableView);
    ext::register_<KOZReservationDetailProgressTableViewCell>(tableView);
    ext::register_<KOZTripConfirmationFormSubTitleTableViewCell>(tableView);
}
