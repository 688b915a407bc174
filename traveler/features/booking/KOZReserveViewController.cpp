#include "traveler/features/booking/KOZReserveViewController.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/features/booking/internal/KOZBookingDays.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/kit/KOZToast.h"

KOZReserveViewController::KOZReserveViewController() : KOZViewController(std::string("KOZReserveViewController")) {}

void KOZReserveViewController::makeToast(const std::string& string, std::function<void()> completionHandler) {
    auto toast = std::make_shared<KOZToast>(string);
    toast->setCompletionHandler(std::move(completionHandler));
    toast->show();
}

void KOZReserveViewController::didTouchedDateButton() {
    const Date now = Date::now();
    const Date pivot = Calendar::current().dateByAdding(Calendar::Component::month, 6, now).value_or(now);
    auto calendar = std::make_shared<KOZReserveCalendarViewController>();
    calendar->delegate = std::static_pointer_cast<KOZReserveViewController>(sharedController());
    calendar->occupiedDates = occupiedDates;
    calendar->pivotDateString = koz_booking::dayKey(pivot);
    calendar->offerID = offer ? offer->ID() : 0;
    calendar->selectedDate = selectedDate;
    std::shared_ptr<UIViewController> presenter = navigationController();
    if (!presenter) presenter = sharedController();
    presenter->present(calendar, true);
}

void KOZReserveViewController::didSelectDate(Date date) { selectedDate = date; }
