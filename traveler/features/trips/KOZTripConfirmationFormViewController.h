#pragma once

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
// presented; its title is the document's.
class KOZTripConfirmationFormViewController : public KOZViewController {
public:
    struct Data {
        std::shared_ptr<KOZReservationProtocol> reservation;
        KOZTripConfirmationFormViewModel::FormType formType = KOZTripConfirmationFormViewModel::FormType::none;
        bool completly = false;
    };

    KOZTripConfirmationFormViewController() : KOZViewController(std::string("KOZTripConfirmationFormViewController")) {}

    std::optional<Data> data;

    void viewDidLoad() override;
};
