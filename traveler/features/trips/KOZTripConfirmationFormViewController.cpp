#include "traveler/features/trips/KOZTripConfirmationFormViewController.h"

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
