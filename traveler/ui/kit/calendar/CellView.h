#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/extensions/ui/ColorName.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DateFormatter;
class NSLayoutConstraint;
class UILabel;

// Reuse identifier and nib name of the day cell and of the month header.
extern const std::string kCellView;
extern const std::string kCalendarHeaderView;

// The day cell of the date pickers (booking options, offer-list dates,
// travel dates). It shows the day number coloured by the day's state and
// paints the selection behind it: a disc for a single date, half discs with
// a band at the ends of a range and a band between them, so that
// neighbouring cells join into one pill along a week row.
//
// The calendar view creates and reuses the cells (the nib kCellView,
// registered by registerNibs()); nothing resets itself on reuse, so every
// display goes through setupCellBeforeDisplay, which sets text, colour,
// font, shape and visibility each time. The cell renders only the state it
// is handed: which dates are selected and how a range runs is the
// calendar's. Main thread only.
class CellView : public MonthCalendarDayCell {
public:
    enum class DrawType { none, left, center, right, circle };

    // A cell with its day label, as the nib builds it.
    static std::shared_ptr<CellView> make(const CGRect& frame = {});
    // Registers the nibs kCellView and kCalendarHeaderView (idempotent).
    static void registerNibs();

    using MonthCalendarDayCell::MonthCalendarDayCell;

    std::shared_ptr<UILabel> dayLabel() const { return dayLabel_.lock(); }
    const UIColor textSelectedColor = ColorName::white.color();
    const UIColor textDeselectedColor = ColorName::gray700.color();
    // Every greyed date: unavailable, outside the shown month, past.
    const UIColor previousMonthTextColor = ColorName::gray400.color();
    bool isHoliday = false;
    DrawType drawType = DrawType::none;

    // `date`, `firstDate`, `lastDate` and `isReservation` are accepted for
    // the callers' sake and change nothing: the cell reads the cell state.
    virtual void setupCellBeforeDisplay(const CellState& cellState, Date date, std::optional<Date> firstDate,
                                        std::optional<Date> lastDate, bool isHoliday = false,
                                        bool isReservation = false);
    virtual void configureVisibility(const CellState& cellState);
    // The grid lays a cell out again after its set-up and on every pass;
    // a day of another month stays hidden through that.
    void apply(const UICollectionViewLayoutAttributes& attributes) override;
    virtual void configureTextColor(const CellState& cellState, bool isHoliday = false);
    virtual void cellSelectionChanged(const CellState& cellState, bool wasSetting = false,
                                      std::optional<Date> firstDate = std::nullopt,
                                      std::optional<Date> lastDate = std::nullopt);
    virtual void configueViewIntoBubbleView(const CellState& cellState, bool animateDeselection = false,
                                            std::optional<Date> firstDate = std::nullopt,
                                            std::optional<Date> lastDate = std::nullopt);

    // Paints into the current graphics context (CGContext.h).
    void draw(const CGRect& rect) override;
    virtual void drawLeft(const CGRect& rect);
    virtual void drawRight(const CGRect& rect);
    virtual void drawCircle(const CGRect& rect);
    virtual void drawCenterRect(const CGRect& rect);
    virtual void drawSlice(const CGRect& rect, CGFloat startPercent, CGFloat endPercent,
                           std::optional<UIColor> color = std::nullopt, bool clockwise = true);

private:
    void setUp();
    std::weak_ptr<UILabel> dayLabel_;
    // What configureVisibility decided for the day shown; none before it ran.
    std::optional<bool> hiddenForDay_;
};

// The month title above each month of the calendar; the screens fill
// titleLabel with "yyyy년 M월".
class CalendarHeaderView : public MonthCalendarHeaderView {
public:
    static std::shared_ptr<CalendarHeaderView> make(const CGRect& frame = {});
    using MonthCalendarHeaderView::MonthCalendarHeaderView;

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<NSLayoutConstraint> titleLabelLeadingSpaceConstraint;

private:
    std::weak_ptr<UILabel> titleLabel_;
};

// The grid of the date pickers: every month from three years before now to
// three years after, six week rows, weeks from Sunday, the device's calendar.
ConfigurationParameters datePickerConfiguration();
// The first and last of a calendar's selected days; both none when none is.
std::pair<std::optional<Date>, std::optional<Date>> selectedDayBounds(const MonthCalendarView& calendar);
// A date picker's day: the kCellView cell of the grid, drawn from the day's
// state and the grid's first and last selected days.
std::shared_ptr<MonthCalendarDayCell> datePickerDayCell(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState, const IndexPath& indexPath);
// A date picker's month header, titled "yyyy년 M월" (the month's first day,
// in the current calendar).
std::shared_ptr<MonthCalendarHeaderView> datePickerMonthHeader(MonthCalendarView& calendar, Date firstDay,
                                                               const IndexPath& indexPath);

// A formatter of the date pickers' texts: `pattern` in the current calendar.
DateFormatter datePickerFormatter(std::string_view pattern);
// A day as the date pickers send and compare it: "yyyy-MM-dd".
std::string datePickerDayText(Date day);
// The start of the day a "yyyy-MM-dd" text names, read strictly
// (ext::strictCalendarDay); none for any other text.
std::optional<Date> datePickerDay(const std::string& text);
// The rule the date pickers' days share: today may always be chosen (its
// "yyyy-MM-dd" is now's), a later moment too, an earlier day never.
bool datePickerAllowsDay(Date day);
// What a tap on an allowed day does to the range being chosen (`chosen`,
// its days in order), the rule the date pickers share: with nothing chosen
// the day starts a range; with a whole range chosen already, or a day
// before its first, the range starts again from the day; otherwise the day
// ends the range.
enum class DatePickerTap { start, restart, extend };
DatePickerTap datePickerTap(const std::vector<Date>& chosen, Date day);

// The data source and delegate every date picker screen is built on: the
// grid of datePickerConfiguration(), the day cells of datePickerDayCell, the
// month headers of datePickerMonthHeader, 39 points a header. A screen
// overrides the rest (which days it allows, what a tap does) and a day cell
// it draws another way.
class DatePickerCalendar : public MonthCalendarViewDataSource, public MonthCalendarViewDelegate {
public:
    ConfigurationParameters configureCalendar(MonthCalendarView& calendar) override;
    std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date date,
                                                        const CellState& cellState,
                                                        const IndexPath& indexPath) override;
    std::shared_ptr<MonthCalendarHeaderView> headerViewForDateRange(MonthCalendarView& calendar,
                                                                    std::pair<Date, Date> range,
                                                                    const IndexPath& indexPath) override;
    std::optional<MonthSize> calendarSizeForMonths(MonthCalendarView& calendar) override;
};

// A view for the day cell's three effects, declared beside the cell; each
// does nothing (the completions are not called either). Nothing creates it.
class AnimationView : public UIView {
public:
    using UIView::UIView;
    void animateWithFlipEffect(std::function<void()> completion = nullptr) { (void)completion; }
    void animateWithBounceEffect(std::function<void()> completion = nullptr) { (void)completion; }
    void animateWithFadeEffect(std::function<void()> completion = nullptr) { (void)completion; }
};
