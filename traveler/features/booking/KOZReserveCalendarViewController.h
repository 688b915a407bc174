#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZOccupiedDatesProtocol;
class UILabel;
class UINavigationBar;
class UIView;

// Told the day a traveller applied on the booking calendar.
class KOZReserveCalendarViewControllerDelegate {
public:
    virtual ~KOZReserveCalendarViewControllerDelegate() = default;
    virtual void didSelectDate(Date date) = 0;
};

// The full-screen calendar on which a traveller picks the day of a booking.
// The booking options screen makes one per presentation, hands it the
// occupied days it knows, a pivot day, the offer and its current choice,
// and presents it without a navigation controller (the screen has its own
// bar: "취소" left, "적용" right).
//
// Days are compared by their "yyyy-MM-dd" keys (Gregorian, POSIX, device's
// zone). A day may be chosen when it is not occupied and is today or later;
// days past the months the screen has asked about are choosable unless
// listed. On load it asks the API for the occupied days from the pivot to
// six months later (an absent or unreadable pivot counts as today) and
// appends them; an answer redraws the grid so days already on show take
// their new state. A failed request shows the network manager's common
// alert and keeps the grid. "적용" closes and then reports the chosen day
// (or the one passed in) once; "취소" closes and reports nothing. Once the
// screen is closing an answer still on its way changes nothing.
//
// Owned by its presenter; the delegate is weak; the request's completion and
// the first scroll's completion hold the screen weakly. Main thread only.
class KOZReserveCalendarViewController : public KOZViewController, public DatePickerCalendar {
public:
    KOZReserveCalendarViewController();

    std::weak_ptr<UINavigationBar> navigationBar;
    std::weak_ptr<UIView> calendarOuterView;
    std::weak_ptr<MonthCalendarView> calendarView;
    std::weak_ptr<UILabel> dateLabel;

    std::weak_ptr<KOZReserveCalendarViewControllerDelegate> delegate;
    std::vector<std::string> occupiedDates;
    std::optional<std::string> pivotDateString;
    std::int64_t offerID = 0;
    std::optional<Date> selectedDate;

    void loadView() override;
    void viewDidLoad() override;

    void setupNavigationBar();
    void updateDateLabel();
    void cancel();
    void confirm();
    void request();
    void processRequest(const KOZRequestResult<KOZOccupiedDatesProtocol>& result, const std::string& endDateString);

    // Whether the day's key is listed in occupiedDates.
    bool isOccupied(Date date) const;

    std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState,
                                                        const IndexPath& indexPath) override;
    bool shouldSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                          const CellState& cellState) override;
    void didSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                       const CellState& cellState) override;
    void didDeselectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                         const CellState& cellState) override;

private:
    std::weak_ptr<KOZReserveCalendarViewController> weakCalendarScreen();
    void showCalendar();
    void redrawDay(MonthCalendarDayCell* cell, Date date, const CellState& cellState);

    bool closing_ = false;
};
