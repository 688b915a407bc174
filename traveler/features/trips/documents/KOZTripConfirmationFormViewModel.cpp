/*
 * Fills a document table from one reservation, either at once through setup or after a fresh fetch
 * through request. A fetched result goes through processResult, which keeps the shown document on
 * a failure or a foreign record, and otherwise swaps the reservation and rebuilds the sections.
 * Both paths end in setupDataSource, which reads the current reservation and type, so these must
 * be set before it runs.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewModel.h"

#include "traveler/models/trips/KOZReservation.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

std::string_view KOZTripConfirmationFormViewModel::title(FormType type) {
    switch (type) {
    case FormType::confirmationForm: return "여행확인증";
    case FormType::invoice: return "여행견적서";
    case FormType::receipt: return "영수증";
    case FormType::none: break;
    }
    return "none";
}

// Compares with each title in turn. "영수증" gives receipt, and the text "none" gives FormType::none,
// which is a match and not the same as the empty optional.
std::optional<KOZTripConfirmationFormViewModel::FormType> KOZTripConfirmationFormViewModel::fromRawValue(
    std::string_view rawValue) {
    for (auto type : {FormType::confirmationForm, FormType::invoice, FormType::receipt, FormType::none})
        if (title(type) == rawValue) return type;
    return std::nullopt;
}

KOZTripConfirmationFormViewModel::KOZTripConfirmationFormViewModel(std::shared_ptr<KOZReservationProtocol> reservation,
                                                                   FormType type,
                                                                   const std::shared_ptr<UITableView>& tableView)
    : reservation(std::move(reservation)), type(type), dataSource(TableViewDataSource::make(tableView)) {}

void KOZTripConfirmationFormViewModel::request(std::function<void()> completeHandler) {
    // With nothing to fetch the handler runs synchronously, before request returns, so a caller
    // must be ready for it by then.
    if (!reservation) {
        if (completeHandler) completeHandler();
        return;
    }
    heal_.watch(dataSource->tableView());
    // The pending fetch holds only a weak reference, so it does not keep this view model alive.
    std::weak_ptr<KOZTripConfirmationFormViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::ID(
        reservation->ID(), [weak, completeHandler = std::move(completeHandler)](
                               const KOZRequestResult<KOZReservationProtocol>& result) {
            if (auto self = weak.lock()) self->processResult(result);
            if (completeHandler) completeHandler();
        });
}

void KOZTripConfirmationFormViewModel::processResult(const KOZRequestResult<KOZReservationProtocol>& result) {
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());  // the document stays as it was
        // The repeat passes no handler, so the caller's completion runs once, for the first
        // attempt.
        heal_.failed("document", [this] { request(); });
        return;
    }
    // Marked as answered before the record is checked, so an answer that is then ignored does not
    // count as a failed load.
    heal_.answered("document");
    // An answer without a record, or with another reservation's (an empty
    // object reads as id 0), leaves the shown document alone.
    if (!*result || (reservation && (*result)->ID() != reservation->ID())) return;
    reservation = *result;
    setupDataSource();
}

void KOZTripConfirmationFormViewModel::setup() { setupDataSource(); }

void KOZTripConfirmationFormViewModel::setupDataSource() {
    // Cleared for every type, so `none` or a missing reservation ends as an empty table after the
    // reload.
    dataSource->removeAllSections();
    auto table = dataSource->tableView();
    if (reservation && (type == FormType::confirmationForm || type == FormType::invoice)) {
        for (auto& section : reservation->formData()) dataSource->addSection(section);
        if (table) {
            table->separatorStyle = UITableViewCellSeparatorStyle::singleLine;
            table->allowsSelection = true;
            auto inset = table->contentInset();
            inset.bottom += 40;
            table->setContentInset(inset);
        }
    } else if (reservation && type == FormType::receipt) {
        for (auto& section : reservation->receiptData()) dataSource->addSection(section);
        if (table) {
            table->allowsSelection = false;
            table->separatorStyle = UITableViewCellSeparatorStyle::none;
        }
    }
    dataSource->reloadData();
}
