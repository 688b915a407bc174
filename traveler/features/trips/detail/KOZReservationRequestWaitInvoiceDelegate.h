#pragma once

// Told by the quote revision screen that its request went through, once the
// screen has been dismissed.
class KOZReservationRequestWaitInvoiceDelegate {
public:
    virtual ~KOZReservationRequestWaitInvoiceDelegate() = default;
    virtual void didSuccessEditRequest() = 0;
};
