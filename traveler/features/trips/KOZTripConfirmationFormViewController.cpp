/*
 * Titles the document screen from its form type, and sends a quote's edit request to a second
 * screen through a segue. That screen gets the reservation's id and reports success back here,
 * which announces the change and leaves.
 */
#include "traveler/features/trips/KOZTripConfirmationFormViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"
#include "traveler/models/trips/KOZReservation.h"

// The views returned point at string literals, so a caller may keep them. `none` leaves the switch
// and yields "none".
std::string_view KOZTripConfirmationFormViewModel::title(FormType type) {
    switch (type) {
    case FormType::confirmationForm: return "여행확인증";
    case FormType::invoice: return "여행견적서";
    case FormType::receipt: return "영수증";
    case FormType::none: break;
    }
    return "none";
}

void KOZTripConfirmationFormViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (data) updateNavigation(std::optional<std::string>(KOZTripConfirmationFormViewModel::title(data->formType)));
}

void KOZTripConfirmationFormViewController::requestEditEstimate() {
    performSegue("KOZReservationRequestWaitInvoice");
}

void KOZTripConfirmationFormViewController::prepare(UIStoryboardSegue& segue, const std::any& sender) {
    KOZViewController::prepare(segue, sender);
    if (segue.identifier() != "KOZReservationRequestWaitInvoice") return;
    auto request = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoice>(segue.destinationFirstController());
    if (!request) return;
    // This screen is handed over as the delegate, so didSuccessEditRequest() can be called on it.
    request->delegate = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoiceDelegate>(sharedController());
    // Without data or a reservation the id sent is 0.
    request->reservationID = data && data->reservation ? data->reservation->ID() : 0;
}

// Both reload notices are posted before this screen goes back.
void KOZTripConfirmationFormViewController::didSuccessEditRequest() {
    auto& center = NotificationCenter::defaultCenter();
    center.post(ext::NotificationName::reservationsUpdateList);
    center.post(ext::NotificationName::reservationsUpdateDetail);
    back();
}
