#pragma once

#include <functional>
#include <memory>
#include <vector>

class KOZGuideProtocol;
class KOZOfferProtocol;
class KOZReservationProtocol;
class TableViewCellModel;

// The rows one reservation shows in its detail table, section by section,
// in display order. Each row model carries its row kind
// (KOZReservationDetailRowModelProtocol), and every row but the progress row
// its CellFormData (KOZReservationDetailItemModelProtocol), so a screen acts
// on a row by its kind and never by its position.
//
// Every call reads the reservation's current values and builds new rows;
// nothing is kept or changed. Missing data falls back instead of failing:
// "₩ 0" for a price text the server did not send, "-" for an order without
// a price, an empty traveller name when nobody is signed in, no rows at all
// for a section whose conditions do not hold. Dates and the server's price
// texts are shown as sent. The traveller row reads the signed-in user at the
// moment of the call. Main thread only.
//
// The trip documents read cancelPolicyItems too.
namespace ext {

using ReservationDetailItems = std::vector<std::shared_ptr<TableViewCellModel>>;

// The progress row alone, handed the four callbacks unchanged (none is
// called here).
ReservationDetailItems progressItems(const std::shared_ptr<KOZReservationProtocol>& reservation,
                                     std::function<void(const std::shared_ptr<KOZOfferProtocol>&)> offerTouchHandler,
                                     std::function<void(const std::shared_ptr<KOZGuideProtocol>&)> guideTouchHandler,
                                     std::function<void()> presentEstimateSheetHandler,
                                     std::function<void()> writeReviewHandler);

// The entry to the trip confirmation form of a confirmed or finished tour,
// lodging or custom trip; else the entry to the e-tickets when there are
// ticket addresses ("e-바우처" for a voucher offer, else "e-티켓", with their
// count); else nothing.
ReservationDetailItems confirmationFormItems(const KOZReservationProtocol& reservation);

// Number, date, travellers, concept, the order lines under their header (not
// for tours), the buyer information entry, the price and the deposit
// account, each where the reservation calls for it.
ReservationDetailItems reservationInformationItems(const KOZReservationProtocol& reservation);

// The receipt entry of a confirmed or finished reservation; else nothing.
ReservationDetailItems receiptionItems(const KOZReservationProtocol& reservation);

// The policy entry and the line saying what the traveller may do about a
// cancellation, for a reservation with cancellation facts that is neither
// finished nor cancelled; else nothing.
ReservationDetailItems cancelPolicyItems(const KOZReservationProtocol& reservation);

}  // namespace ext
