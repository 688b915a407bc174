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

class KOZLoadFailureView;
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
// occupied days it knows (and whether its own load of them answered), a
// pivot day, the offer and its current choice, and presents it without a
// navigation controller (the screen has its own bar: "취소" left, "적용"
// right).
//
// Days are compared by their "yyyy-MM-dd" keys (Gregorian, POSIX, device's
// zone). A day may be chosen only once the occupied days have answered, and
// then when it is not occupied, is today or later and is no later than the
// last day asked about (the server has said nothing of the days after it).
// On load
// (loadOccupiedDates) it asks the API for the occupied days from the pivot
// to six months later, and from today when the presenter's days are not
// known to be the server's (an absent or unreadable pivot counts as today);
// an answer replaces what an earlier answer brought, kept after the days
// passed in, and redraws the grid so days already on show take their new
// state. Until an answer has come no day is offered: every day is drawn as
// one that cannot be chosen and "적용" is disabled. A failed request shows
// the network manager's common alert where it applies and the failure's
// words (`reserveCalendar.loadFailure`, over the grid's place, the grid
// hidden), and the screen asks again when it is shown again. "적용" closes
// and then reports the chosen day (or the one passed in) once; "취소" closes
// and reports nothing. Once the screen is closing an answer still on its way
// changes nothing, and an answer to an older request than the last is
// dropped.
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
    // Says why no day is offered once the occupied days failed to load.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    std::weak_ptr<KOZReserveCalendarViewControllerDelegate> delegate;
    std::vector<std::string> occupiedDates;
    // Whether `occupiedDates` is the server's answer for today to the pivot.
    // When it is not (the presenter's load failed or is under way) the
    // screen asks for those months too.
    bool occupiedDatesKnown = false;
    std::optional<std::string> pivotDateString;
    std::int64_t offerID = 0;
    std::optional<Date> selectedDate;

    void loadView() override;
    void viewDidLoad() override;
    // Asks again while the failure shows.
    void viewWillAppear(bool animated) override;

    void setupNavigationBar();
    void updateDateLabel();
    void cancel();
    void confirm();
    // The one way the screen asks for the occupied days: on load, when shown
    // again after a failure and whenever the network answers again.
    void loadOccupiedDates();
    void processRequest(const KOZRequestResult<KOZOccupiedDatesProtocol>& result, const std::string& endDateString);
    // The occupied days have answered, so days may be chosen and applied.
    bool occupiedDatesLoaded() const { return loadState_ == LoadState::loaded; }

    // Whether the day's key is listed in occupiedDates.
    bool isOccupied(Date date) const;
    // Whether the server has named the day's state: answered, and no later
    // than the last day asked about.
    bool isAnswered(Date date) const;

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
    enum class LoadState { underWay, loaded, failed };

    std::weak_ptr<KOZReserveCalendarViewController> weakCalendarScreen();
    void showCalendar();
    // The grid, its days and "적용" as the load's state has them.
    void applyLoadState();
    void redrawDay(MonthCalendarDayCell* cell, Date date, const CellState& cellState);

    bool closing_ = false;
    bool landed_ = false;
    LoadState loadState_ = LoadState::underWay;
    // The days the presenter passed that count as known; every answer comes
    // after them.
    std::vector<std::string> passedDates_;
    // The last day ("yyyy-MM-dd") the answered request asked about.
    std::string answeredUntil_;
    std::uint64_t loadNumber_ = 0;
};
