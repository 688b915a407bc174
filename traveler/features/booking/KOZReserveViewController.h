#pragma once

#include "platform/foundation/dates/Date.h"
#include "traveler/features/booking/KOZReserveCalendarViewController.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/ui/base/KOZReserveViewControllerDelegate.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOfferProtocol;

// The booking options screen, in the least form its rows and its calendar
// need: it hosts the option rows (their toasts and date button) and presents
// the booking calendar, keeping the day applied there. Its options table,
// totals and next step come with the rest of the screen.
//
// Owned by its navigation stack; the calendar it presents reports back
// weakly. Main thread only.
class KOZReserveViewController : public KOZViewController,
                                 public KOZReserveTableViewCellDelegate,
                                 public KOZReserveCalendarViewControllerDelegate {
public:
    KOZReserveViewController();

    std::shared_ptr<KOZOfferProtocol> offer;
    // Told how the booking ended, once the screen has dismissed itself.
    std::weak_ptr<KOZReserveViewControllerDelegate> delegate;
    // The occupied days ("yyyy-MM-dd") the screen knows, from today to six
    // months on; the calendar starts with them.
    std::vector<std::string> occupiedDates;
    // The applied booking day.
    std::optional<Date> selectedDate;

    // Nothing to add up yet: the rows whose totals the screen reads come
    // with the rest of the screen.
    void didCalcuratePrice() override {}
    void makeToast(const std::string& string, std::function<void()> completionHandler) override;
    // Presents the booking calendar from the navigation controller (else
    // from the screen), starting six months from today.
    void didTouchedDateButton() override;
    void didSelectDate(Date date) override;
};
