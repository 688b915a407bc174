#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NSLayoutConstraint;
class UIButton;
class UIGestureRecognizer;

// The storyboard and scene under which the travel-date calendar is made by
// name (registerStoryboard()).
inline constexpr std::string_view kNewCountryCityStoryboard = "NewCountryCity";
inline constexpr std::string_view kKOZChooseDateCalendarViewController = "KOZChooseDateCalendarViewController";

// The screen on which a traveller chooses, saves or deletes the travel dates
// of one city: a start day and optionally an end day on a month grid of
// six years (three back, three ahead), saved with PUT and cleared with
// DELETE on "/traveler/plans/<city id>".
//
// The opener sets `cityInfoId`, the saved plan (`dateRangeTemp`) and
// `completeDateHandler` before the view loads, then pushes the screen. The
// handler is called only after a successful request: with the saved range
// (start and end, the end equal to the start for one day) or with none
// after a delete, also when the screen was closed while the request was on
// its way; the screen then pops itself. Failures keep the screen and
// its selection. Past days are refused, today never is. The first tap sets
// the start, a later day completes the range, an earlier day moves the
// start, any tap on a range starts over from that day. The save button is
// usable only while a day is chosen and the choice differs from the opening
// plan (compared as the texts a save would send). A plan that does not read
// as "yyyy-MM-dd" days selects nothing. Main thread only; request and
// scroll completions hold the screen weakly.
class KOZChooseDateCalendarViewController : public KOZViewController, public DatePickerCalendar {
public:
    using DateRange = Parameters::OfferList::DateRange;

    KOZChooseDateCalendarViewController();

    // Registers the scene kKOZChooseDateCalendarViewController of the
    // storyboard kNewCountryCityStoryboard (idempotent).
    static void registerStoryboard();

    std::weak_ptr<MonthCalendarView> calendarView;
    std::weak_ptr<UIButton> applyButton;
    UIColor enabledButtonColor;
    UIColor disabledButtonColor;
    std::weak_ptr<NSLayoutConstraint> calendarViewLeadingSpaceConstraint;
    // Set by the opener before the view loads.
    std::optional<DateRange> dateRangeTemp;
    std::function<void(const std::optional<DateRange>&)> completeDateHandler;
    std::optional<std::int64_t> cityInfoId;

    std::optional<Date> firstDate;
    Variant::Map oldSelectedDatesParameter;
    bool isFristLaunch = true;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    // The plan the screen opened with; assigning one selects its days.
    const std::optional<DateRange>& dateRange() const { return dateRange_; }
    void setDateRange(std::optional<DateRange> range);
    const std::vector<Date>& rangeSelectedDates() const { return rangeSelectedDates_; }
    void setRangeSelectedDates(std::vector<Date> dates);
    const Variant::Map& parameters() const { return parameters_; }

    void addBackBarButtonOnNavigationBar();
    void addRightButton();
    void closeButtonAction(UIButton& sender);
    void clearFilterButtonAction(UIButton& sender);
    void tappedAtBackground(UIGestureRecognizer& sender);
    void applyButtonAction(UIButton& sender);
    void updateSubviews();
    void updateApplyButtonText();
    void updateDataAtSelected(MonthCalendarView& calendar, Date touchedDate);
    void updateDataAtDeselected(MonthCalendarView& calendar, Date touchedDate);
    void requestTravelDate(std::function<void()> completeHandler = nullptr);
    void requestDeleteTravelDate(std::function<void()> completeHandler = nullptr);

    void leftButtonAction() override;
    void rightButtonAction() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState,
                                                        const IndexPath& indexPath) override;
    bool shouldSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                          const CellState& cellState) override;
    void didSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                       const CellState& cellState) override;
    void didDeselectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                         const CellState& cellState) override;

    // The accessibility identifier of a day's cell: "calendar.day.yyyy-MM-dd".
    static std::string dayIdentifier(Date day);

    // A save or a removal sent whose outcome is not known yet: the outbox
    // settles it, and another meanwhile sends nothing and says so.
    bool isAwaitingOutcome() const { return awaiting_; }

private:
    std::weak_ptr<KOZChooseDateCalendarViewController> weakSelf();
    // Waits for the outbox to settle a save or removal not known yet; this
    // screen, still shown then, tells the outcome: done runs `done` (what a
    // direct answer goes on with), a refusal the server's words (else
    // `failure`), a plan the server does not hold `failure`, an outcome not
    // learnt says so (KOZWriteTeller, which first closes the "checking"
    // alert still up).
    void awaitDates(const KOZErrorData& unconfirmed, std::function<void(KOZChooseDateCalendarViewController&)> done,
                    std::string failure);
    void showMonths();
    void clearSelection();

    std::weak_ptr<UIButton> clearButton;

    RequestState state_ = RequestState::notLoaded;
    std::optional<DateRange> dateRange_;
    std::vector<Date> rangeSelectedDates_;
    Variant::Map parameters_;
    bool awaiting_ = false;
};
