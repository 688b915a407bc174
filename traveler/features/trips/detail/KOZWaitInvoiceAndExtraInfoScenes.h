#pragma once

// The scenes of the "Reservation" storyboard for the quote revision request
// and the buyer's extra information, each under its class name, with the
// segues that lead to them:
// - "KOZReservationRequestWaitInvoice": the request screen as the first
//   screen of its own navigation controller, from the trip document screen
//   and from any screen of the storyboard (presented);
// - "KOZReservationExtraRequiredInfoViewController": the extra information
//   screen itself, from any screen of the storyboard (pushed inside the
//   opener's stack).
// Also registers the extra information row's nib. Idempotent; the
// application calls it once at start, before a reservation screen opens.
void registerWaitInvoiceAndExtraInfoScenes();
