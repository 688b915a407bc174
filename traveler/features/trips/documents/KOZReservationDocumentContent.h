#pragma once

#include "traveler/models/trips/KOZReservationDocuments.h"

#include <memory>
#include <string>

class KOZReservationProtocol;

// The content of the trip documents of one reservation, built on the device
// from the record. Every call reads the reservation's current values and the
// signed-in user at that moment and builds new sections and rows; nothing
// is kept. Absent values fall back ("-", "₩ 0", "- ₩ 0", "- 0원", "없음",
// no detail) instead of failing; the server's price texts and dates are
// shown as sent. Main thread only.
namespace ext {

// The confirmation form and the quote: information, contact, details, cost
// (with the notice footer once confirmed or finished) and the cancellation
// rows of the reservation detail; empty sections are left out, the sort
// orders run 0, 1, 2... without gaps.
KOZReservationDocumentSections formData(const KOZReservationProtocol& reservation);

// The receipt-style variant of the same content: long texts open, the
// meeting place and course as plain rows, all eight cost rows for every
// reservation and no footer.
KOZReservationDocumentSections receiptionData(const KOZReservationProtocol& reservation);

// The receipt: one section holding the receipt block of the reservation.
KOZReservationDocumentSections receiptData(const std::shared_ptr<KOZReservationProtocol>& reservation);

// A payment time as "yyyy년 MM월 dd일, EEEE" in Korean, in the device's time
// zone.
std::string paymentDateText(std::int64_t paidAt);

}  // namespace ext

// Installs the builders above as every reservation's documents
// (KOZReservationDocumentBuilders). The application calls it at start.
void registerReservationDocumentBuilders();
