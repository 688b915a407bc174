/*
 * Keeps one reservation and rebuilds the detail table from it. Data comes in two ways:
 * setReservation shows a pushed-in one and cancels what was asked before, while request fetches
 * one and passes the answer to processResult. Both meet in show, which stores the reservation and
 * then has setupDataSource turn it into sections. latestRequest_ keeps the two ways from
 * overwriting each other: a ticket is taken before sending and must still be current when the
 * answer arrives.
 */
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/features/trips/detail/KOZReservationDetailItems.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <utility>

KOZReservationDetailViewModel::KOZReservationDetailViewModel(std::optional<std::int64_t> reservationID,
                                                             const std::shared_ptr<UITableView>& tableView)
    : reservationID_(reservationID) {
    if (tableView) dataSource = TableViewDataSource::make(tableView);
}

// Null forgets the held reservation but cancels no request, so an answer still on its way can fill
// the screen again. reservationID() falls back to the stored id meanwhile.
void KOZReservationDetailViewModel::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    if (!reservation) {
        reservation_ = nullptr;
        return;
    }
    // What was asked before this reservation came in is older than it.
    latestRequest_.cancel();
    show(std::move(reservation));
}

std::optional<std::int64_t> KOZReservationDetailViewModel::reservationID() const {
    return reservation_ ? std::optional<std::int64_t>(reservation_->ID()) : reservationID_;
}

void KOZReservationDetailViewModel::request(std::optional<std::int64_t> reservationID,
                                            std::function<void()> completeHandler) {
    if (reservationID) reservationID_ = reservationID;
    // An explicit id wins over the held reservation. Holding 7, request(9) asks for 9, yet
    // reservationID() goes on answering 7 until reservation 9 is shown.
    const auto id = reservationID ? reservationID : this->reservationID();
    if (!id) {
        // Nothing to ask for; the caller still leaves its loading state, on
        // the same later turn an answer would come.
        if (completeHandler) DispatchQueue::main().async(std::move(completeHandler));
        return;
    }
    const auto ticket = latestRequest_.begin();
    std::weak_ptr<KOZReservationDetailViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::ID(
        *id, [weak, ticket, completeHandler = std::move(completeHandler)](
                 const KOZRequestResult<KOZReservationProtocol>& result) {
            // self is tested first because finish works on the model's own member. The completion
            // stands outside this condition, so a stale answer or a destroyed model still releases
            // the caller.
            if (auto self = weak.lock(); self && self->latestRequest_.finish(ticket)) self->processResult(result);
            if (completeHandler) completeHandler();
        });
}

void KOZReservationDetailViewModel::processResult(const KOZRequestResult<KOZReservationProtocol>& result) {
    // Set on both outcomes, so a success clears the failure of an earlier request.
    loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    if (!result) {
        (void)KOZNetManager::showErrorAlertIfNeeded(result.error());  // shown or not, the table stays
        return;
    }
    // A successful answer can still carry a null reservation; the table then stays as it was.
    if (*result) show(*result);
}

void KOZReservationDetailViewModel::show(std::shared_ptr<KOZReservationProtocol> reservation) {
    reservation_ = std::move(reservation);
    setupDataSource(reservation_);
}

// The order is taken from sections_ before the kind is pushed, which numbers the sections 0, 1, 2
// without gaps. The data source is used unchecked, so the caller must have tested it.
void KOZReservationDetailViewModel::addSection(Section kind, std::vector<std::shared_ptr<TableViewCellModel>> items) {
    const auto sortOrder = static_cast<int>(sections_.size());
    dataSource->addSection(std::make_shared<TableViewSection>(sortOrder, std::move(items)));
    sections_.push_back(kind);
}

void KOZReservationDetailViewModel::setupDataSource(const std::shared_ptr<KOZReservationProtocol>& reservation) {
    // Cleared before the data source check, so sections() is empty too when there is no table.
    sections_.clear();
    if (!dataSource) return;
    dataSource->removeAllSections();
    if (!reservation) {
        dataSource->reloadData();
        return;
    }
    // The row's closures live in the data source this model owns; a strong pointer in them would
    // form a cycle and keep the model alive.
    std::weak_ptr<KOZReservationDetailViewModel> weak = weak_from_this();
    addSection(Section::progress,
               ext::progressItems(
                   reservation,
                   [weak](const std::shared_ptr<KOZOfferProtocol>& offer) {
                       auto self = weak.lock();
                       if (self && self->pushOfferActionHandler) self->pushOfferActionHandler(offer);
                   },
                   [weak](const std::shared_ptr<KOZGuideProtocol>& guide) {
                       auto self = weak.lock();
                       if (self && self->pushGuideActionHandler) self->pushGuideActionHandler(guide);
                   },
                   [weak] {
                       auto self = weak.lock();
                       if (self && self->presentFormActionHandler) self->presentFormActionHandler(FormType::invoice);
                   },
                   [weak] {
                       auto self = weak.lock();
                       if (self && self->registReviewActionHandler) self->registReviewActionHandler();
                   }));
    // The order of this array is the order in the table.
    const std::pair<Section, ext::ReservationDetailItems> lists[] = {
        {Section::confirmationForm, ext::confirmationFormItems(*reservation)},
        {Section::information, ext::reservationInformationItems(*reservation)},
        {Section::receipt, ext::receiptionItems(*reservation)},
        {Section::cancelPolicy, ext::cancelPolicyItems(*reservation)},
    };
    for (const auto& [kind, items] : lists)
        if (!items.empty()) addSection(kind, items);
    dataSource->reloadData();
}
