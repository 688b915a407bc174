#pragma once

// The kinds of rows and sections of the reservation detail table, which the
// trip document tables reuse. A screen decides what a tap does from a row's
// kind, never from its position, so the kinds travel with the row models.

// Every kind of row the reservation detail and trip document tables show;
// the values are stable and follow the order of the table.
enum class KOZReservationDetailRow {
    progress = 0,          // status, offer and guide with their own actions
    confirmationForm = 1,  // entry to the trip confirmation form
    eTicket = 2,           // entry to the e-tickets or e-vouchers
    number = 3,            // reservation number
    date = 4,              // date of the trip, the stay or the use
    traveler = 5,          // travellers
    concept_ = 6,          // trip concept (a keyword here, hence the underscore)
    options = 7,           // order information header and the ordered items
    extraRequired = 8,     // entry to the buyer's extra information
    price = 9,             // price
    account = 10,          // deposit account
    receipt = 11,          // entry to the receipt
    cancelPolicy = 12,     // entry to the cancellation and refund policy
    cancel = 13,           // cancel the reservation
    cancelRequest = 14,    // request a cancellation
    cancelComplete = 15,   // cancellation already requested
    cancelDisable = 16,    // cancellation not possible
    notUse = 17,           // rows of the trip document tables; never in the detail table
};

// The sections of the reservation detail table, in the order they appear.
enum class KOZReservationDetailSection {
    progress = 0,
    confirmationForm = 1,
    information = 2,
    receipt = 3,
    cancelPolicy = 4,
};

// A row model that tells its screen which kind of row it is. Adopted by
// every row model of the detail table (the progress row included, which
// has no CellFormData) and by the trip documents' sub-title rows.
class KOZReservationDetailRowModelProtocol {
public:
    virtual ~KOZReservationDetailRowModelProtocol() = default;
    virtual KOZReservationDetailRow row() const = 0;
};
