#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class KOZReservationProtocol;
class TableViewDataSource;
class UITableView;

// Fills the trip document table with one document of one reservation,
// fetching the reservation again first when asked. The confirmation form and
// the quote take the reservation's formData (lines between rows, rows
// selectable, 40 points more room at the bottom), the receipt its
// receiptData (no lines, nothing selectable), `none` nothing. Main thread
// only.
class KOZTripConfirmationFormViewModel : public std::enable_shared_from_this<KOZTripConfirmationFormViewModel> {
public:
    // The document kinds; the raw value is the title the traveller sees.
    enum class FormType { confirmationForm, invoice, receipt, none };
    static std::string_view title(FormType type);
    // The kind whose title is exactly that text; none for any other.
    static std::optional<FormType> fromRawValue(std::string_view rawValue);

    KOZTripConfirmationFormViewModel(std::shared_ptr<KOZReservationProtocol> reservation, FormType type,
                                     const std::shared_ptr<UITableView>& tableView);

    std::shared_ptr<KOZReservationProtocol> reservation;
    // Kept as it ever was: a row's open state lives in its model.
    std::vector<IndexPath> openIndexPaths;
    FormType type = FormType::confirmationForm;
    const std::shared_ptr<TableViewDataSource> dataSource;

    // Fetches the reservation again and rebuilds the document; the handler
    // runs after that (also after a failure's alert, and also when this
    // view model is gone by then). An answer without this reservation's
    // record (none, or another id) changes nothing.
    void request(std::function<void()> completeHandler = nullptr);
    // A failed fetch is a load of the heal (watching the document's list):
    // asked again once when the network answers while the document shows,
    // else when it is shown again (shown()).
    void processResult(const KOZRequestResult<KOZReservationProtocol>& result);
    void shown() { (void)heal_.shown(); }
    void setup();
    void setupDataSource();

private:
    KOZLoadHeal heal_;
};
