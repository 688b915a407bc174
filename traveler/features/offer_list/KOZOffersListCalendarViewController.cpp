#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"

KOZOffersListCalendarViewController::KOZOffersListCalendarViewController()
    : UIViewController(std::string(kKOZOffersListCalendarViewController)) {}

void KOZOffersListCalendarViewController::apply() {
    if (completeDateHandler) completeDateHandler(dateRange);
    dismiss(true);
}

void KOZOffersListCalendarViewController::clear() { dateRange.reset(); }
