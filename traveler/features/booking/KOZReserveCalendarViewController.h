#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
// occupied days it knows, a pivot day, the offer and its current choice, and
// presents it without a navigation controller (the screen has its own bar:
// "취소" left, "적용" right).
//
// Days are compared by their "yyyy-MM-dd" keys (Gregorian, POSIX, device's
// zone). Two ranges of days are asked about: the presenter's, from today to
// the pivot (its own load), and the screen's own, from the pivot to six
// months later (request(); an absent or unreadable pivot counts as today).
// The days of a range whose load is under way or failed are greyed and
// refused; every other day is refused only when occupied or past, so a day
// after every range asked is offered. Each answer is appended to
// occupiedDates and redraws the grid, so days on show take their new state.
// A failed load shows the network manager's common alert where it applies
// and the failure's words (`reserveCalendar.loadFailure`) under the grid,
// which stays; it is asked again when the screen is shown again and when the
// network answers again (the kit's failure heal). "적용" closes and then
// reports the chosen day, or the one passed in, once; with neither it
// reports nothing; "취소" closes and reports nothing. Once the screen is
// closing an answer still on its way changes nothing.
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
    // Says, under the grid, that a range's occupied days failed to load.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    std::weak_ptr<KOZReserveCalendarViewControllerDelegate> delegate;
    std::vector<std::string> occupiedDates;
    std::optional<std::string> pivotDateString;
    std::int64_t offerID = 0;
    std::optional<Date> selectedDate;

    void loadView() override;
    void viewDidLoad() override;
    // Asks again while a failure shows.
    void viewWillAppear(bool animated) override;

    void setupNavigationBar();
    void updateDateLabel();
    void cancel();
    void confirm();
    // Asks for the screen's own range, from the pivot to six months later.
    void request();
    void processRequest(const KOZRequestResult<KOZOccupiedDatesProtocol>& result, const std::string& endDateString);

    // For a presenter whose own load of its range (today to the pivot) has
    // not answered: its days are greyed and refused until
    // presenterDaysAnswered. `failure` is that load's failure (none while it
    // is under way), said as the screen's own is; `askAgain` asks that load
    // again and runs where the screen asks its own again. Without this call
    // the days passed in are the presenter's answer.
    void presenterDaysUnanswered(std::optional<KOZErrorData> failure, std::function<void()> askAgain);
    // The presenter's answer for its range, appended to occupiedDates.
    void presenterDaysAnswered(const std::vector<std::string>& days);

    // Whether the day's key is listed in occupiedDates.
    bool isOccupied(Date date) const;
    // Whether the day lies in a range whose load is under way or failed.
    bool isUnanswered(Date date) const;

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
    // How one range's load stands; `failure` once it failed.
    struct RangeLoad {
        bool answered = true;
        std::optional<KOZErrorData> failure;
    };

    std::weak_ptr<KOZReserveCalendarViewController> weakCalendarScreen();
    void showCalendar();
    // The first and the last day of the screen's own range, none when the
    // pivot cannot be moved.
    std::optional<std::pair<std::string, std::string>> ownRange() const;
    // Every range whose load failed, asked again.
    void askAgain();
    // The failure's words as the ranges' loads stand.
    void sayFailure();
    // Those words, and the grid redrawn.
    void showLoadState();
    void redrawDay(MonthCalendarDayCell* cell, Date date, const CellState& cellState);

    bool closing_ = false;
    RangeLoad own_{false, std::nullopt};
    RangeLoad presenter_;
    // The first and the last day the screen's own request asked about.
    std::optional<std::pair<std::string, std::string>> ownRange_;
    std::function<void()> presenterAskAgain_;
    std::uint64_t loadNumber_ = 0;
};
