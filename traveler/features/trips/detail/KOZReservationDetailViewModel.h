#pragma once

#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/internal/KOZLatestRequest.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZGuideProtocol;
class KOZOfferProtocol;
class KOZReservationProtocol;
class TableViewCellModel;
class TableViewDataSource;
class UITableView;

// The model behind the reservation detail screen: loads one reservation
// (GET /traveler/reservations/<id>) and shows it in the screen's table as up
// to five sections, in this order: progress (always), confirmation form,
// information, receipt and cancel policy, each left out when the
// reservation has no rows for it. Sort orders count the sections shown, so
// the section under progress is 1 whichever kinds are left out. Every
// reservation shown replaces the whole table.
//
// Loading: the id asked for, else the held reservation's, else the one the
// model was made with; with none, nothing is sent. The completion runs
// exactly once for every call, always on a later turn of the main queue:
// after success, failure, an answer dropped as stale, the model's end, or
// when nothing could be sent. Only the answer to the latest request is
// applied, and none sent before a reservation was pushed in with
// setReservation, so an older answer never replaces newer data. A failure
// shows the request layer's standard alert (while the model exists) and
// keeps the table as it was; why the latest request failed is kept in
// loadFailure() until one succeeds.
//
// The progress row's four actions reach the screen through the handlers;
// the row holds this model weakly, so nothing here keeps the screen or the
// model alive. Made with std::make_shared by the screen, which owns it; the
// table is reached only through the data source. Main thread only.
class KOZReservationDetailViewModel : public std::enable_shared_from_this<KOZReservationDetailViewModel> {
public:
    using Row = KOZReservationDetailRow;
    using Section = KOZReservationDetailSection;
    using FormType = KOZTripConfirmationFormViewModel::FormType;

    // Sends nothing: the screen starts the first load. Without a table there
    // is no data source and nothing is ever shown.
    KOZReservationDetailViewModel(std::optional<std::int64_t> reservationID,
                                  const std::shared_ptr<UITableView>& tableView);
    virtual ~KOZReservationDetailViewModel() = default;

    std::shared_ptr<TableViewDataSource> dataSource;
    std::function<void(const std::shared_ptr<KOZOfferProtocol>&)> pushOfferActionHandler;
    std::function<void(const std::shared_ptr<KOZGuideProtocol>&)> pushGuideActionHandler;
    std::function<void(FormType)> presentFormActionHandler;
    std::function<void()> registReviewActionHandler;

    // The kinds of the sections shown, in table order.
    const std::vector<Section>& sections() const { return sections_; }
    const std::shared_ptr<KOZReservationProtocol>& reservation() const { return reservation_; }
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }
    // Shows the reservation at once (no request) and drops the answers of
    // requests already on their way; none keeps the table as it is.
    virtual void setReservation(std::shared_ptr<KOZReservationProtocol> reservation);
    // The reservation this model stands for: the held one's id, else the id
    // last asked for or made with. A screen compares it with the id a
    // notification names.
    std::optional<std::int64_t> reservationID() const;

    virtual void request(std::optional<std::int64_t> reservationID = std::nullopt,
                         std::function<void()> completeHandler = nullptr);
    virtual void processResult(const KOZRequestResult<KOZReservationProtocol>& result);
    // Replaces every section with the reservation's rows and reloads the table.
    virtual void setupDataSource(const std::shared_ptr<KOZReservationProtocol>& reservation);

private:
    void show(std::shared_ptr<KOZReservationProtocol> reservation);
    void addSection(Section kind, std::vector<std::shared_ptr<TableViewCellModel>> items);

    std::vector<Section> sections_;
    std::shared_ptr<KOZReservationProtocol> reservation_;
    std::optional<KOZErrorData> loadFailure_;
    std::optional<std::int64_t> reservationID_;
    koz_past_trips::LatestRequest latestRequest_;
};
