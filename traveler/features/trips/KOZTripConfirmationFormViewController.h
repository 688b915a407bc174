#pragma once

#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoiceDelegate.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZReservationProtocol;

// The trip documents a reservation has: the raw value is the screen's title.
struct KOZTripConfirmationFormViewModel {
    enum class FormType { confirmationForm, invoice, receipt, none };
    static std::string_view title(FormType type);
};

// The trip document screen (a quote, a confirmation or a receipt). Least
// form: the reservation and the document it is to show, set before it is
// presented; its title is the document's. From a quote the traveller asks
// for a revised one (requestEditEstimate(), the segue
// "KOZReservationRequestWaitInvoice", which gets this screen as delegate and
// the reservation's id); once that request went through the trip lists and
// a shown reservation detail are told to reload and this screen goes back.
class KOZTripConfirmationFormViewController : public KOZViewController,
                                             public KOZReservationRequestWaitInvoiceDelegate {
public:
    struct Data {
        std::shared_ptr<KOZReservationProtocol> reservation;
        KOZTripConfirmationFormViewModel::FormType formType = KOZTripConfirmationFormViewModel::FormType::none;
        bool completly = false;
    };

    KOZTripConfirmationFormViewController() : KOZViewController(std::string("KOZTripConfirmationFormViewController")) {}

    std::optional<Data> data;

    void viewDidLoad() override;

    virtual void requestEditEstimate();
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;
    // KOZReservationRequestWaitInvoiceDelegate
    void didSuccessEditRequest() override;
};
