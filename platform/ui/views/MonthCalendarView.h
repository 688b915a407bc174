#pragma once

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MonthCalendarView;

// Which month a day of a month's grid belongs to. In-dates (the days of the
// previous month filling the first week row) are "within boundary" except
// in the first month of the range; out-dates likewise for the last month.
enum class DateOwner {
    thisMonth,
    previousMonthWithinBoundary,
    previousMonthOutsideBoundary,
    followingMonthWithinBoundary,
    followingMonthOutsideBoundary,
};

// Where a selected day stands in its run of consecutive selected days:
// first (left), inner (middle), last (right), alone (full); none when not
// selected.
enum class SelectionRangePosition { left, middle, right, full, none };

enum class DaysOfWeek { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };
enum class InDateCellGeneration { forAllMonths, forFirstMonthOnly, off };
enum class OutDateCellGeneration { tillEndOfRow, tillEndOfGrid, off };
// Where a user scroll comes to rest: at a whole page, at a month, anywhere.
enum class ScrollingMode { stopAtEachCalendarFrame, stopAtEachSection, none };

// What the grid shows: every month from the one holding startDate to the one
// holding endDate, in `calendar` (its zone decides where days begin).
struct ConfigurationParameters {
    Date startDate;
    Date endDate;
    // Week rows per month, 1-6 (clamped); sizes the rows, never drops days.
    int numberOfRows = 6;
    Calendar calendar = Calendar::current();
    InDateCellGeneration generateInDates = InDateCellGeneration::forAllMonths;
    OutDateCellGeneration generateOutDates = OutDateCellGeneration::off;
    DaysOfWeek firstDayOfWeek = DaysOfWeek::sunday;
    bool hasStrictBoundaries = true;
};

// What a day cell is told about its day.
struct CellState {
    bool isSelected = false;
    // The day of the month in decimal, "1" to "31".
    std::string text;
    DateOwner dateBelongsTo = DateOwner::thisMonth;
    // The first instant of the day in the configured calendar.
    Date date;
    DaysOfWeek day = DaysOfWeek::sunday;
    SelectionRangePosition selectedPosition = SelectionRangePosition::none;
    int row = 0;
    int column = 0;
};

// The days of one month's grid, by kind.
struct DateSegmentInfo {
    std::vector<Date> indates;
    std::vector<Date> monthDates;
    std::vector<Date> outdates;
};

struct MonthSize {
    CGFloat defaultSize = 0;
};

// Base of the application's day cells and month headers.
class MonthCalendarDayCell : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
};
class MonthCalendarHeaderView : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
};

class MonthCalendarViewDataSource {
public:
    virtual ~MonthCalendarViewDataSource() = default;
    // Asked on first use and on every reloadData.
    virtual ConfigurationParameters configureCalendar(MonthCalendarView& calendar) = 0;
};

// The day cells, month headers and the user's selection; all optional but
// the cell.
class MonthCalendarViewDelegate {
public:
    virtual ~MonthCalendarViewDelegate() = default;
    virtual std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date date,
                                                                const CellState& cellState,
                                                                const IndexPath& indexPath) = 0;
    // The header of the month running from range.first to range.second (first
    // and last day of the month).
    virtual std::shared_ptr<MonthCalendarHeaderView> headerViewForDateRange(MonthCalendarView& calendar,
                                                                            std::pair<Date, Date> range,
                                                                            const IndexPath& indexPath) {
        (void)calendar, (void)range, (void)indexPath;
        return nullptr;
    }
    // None: no headers.
    virtual std::optional<MonthSize> calendarSizeForMonths(MonthCalendarView& calendar) {
        (void)calendar;
        return std::nullopt;
    }
    virtual bool shouldSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                                  const CellState& cellState) {
        (void)calendar, (void)date, (void)cell, (void)cellState;
        return true;
    }
    virtual bool shouldDeselectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                                    const CellState& cellState) {
        (void)calendar, (void)date, (void)cell, (void)cellState;
        return true;
    }
    virtual void didSelectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                               const CellState& cellState) {
        (void)calendar, (void)date, (void)cell, (void)cellState;
    }
    virtual void didDeselectDate(MonthCalendarView& calendar, Date date, MonthCalendarDayCell* cell,
                                 const CellState& cellState) {
        (void)calendar, (void)date, (void)cell, (void)cellState;
    }
    virtual void didScrollToDateSegment(MonthCalendarView& calendar, const DateSegmentInfo& visibleDates) {
        (void)calendar, (void)visibleDates;
    }
};

// A month-by-month calendar grid over a collection view: one section per
// month, one item per day of the month's grid (in-dates first, then the
// month's days, then out-dates), laid out in 7 columns under a header.
//
// Days are instants at the start of a day in the configured calendar, so a
// calendar in Seoul and one in UTC place the same instant on different days.
// Selection is a set of such days, kept across reloads; selectedDates is
// always ascending. Selecting in code (selectDates) toggles: a day already
// selected is deselected, unless keepSelection is asked for while multiple
// selection is allowed. Without multiple selection a new day replaces the
// selection. Callbacks run only when triggerSelectionDelegate is true. Days
// outside the grid's months are ignored. The user's tap (harness
// userSelectDate) asks should-select / should-deselect first and always
// calls back. Every change of selection redraws the visible cells.
//
// Scrolling: horizontal pages of one month each (the view's width), or a
// vertical list of months. scrollToDate moves to the month holding the day
// and runs its completion once, later: after the scroll animation on the
// clock when animated, else on the next turn; also for a day outside the
// grid, where nothing moves. Data source and delegate are weak. Main thread
// only.
class MonthCalendarView : public UICollectionView {
public:
    explicit MonthCalendarView(const CGRect& frame = {});
    ~MonthCalendarView() override;

    std::weak_ptr<MonthCalendarViewDataSource> calendarDataSource;
    std::weak_ptr<MonthCalendarViewDelegate> calendarDelegate;

    UICollectionViewScrollDirection scrollDirection = UICollectionViewScrollDirection::horizontal;
    ScrollingMode scrollingMode = ScrollingMode::stopAtEachCalendarFrame;
    CGFloat minimumLineSpacing = 0;
    CGFloat minimumInteritemSpacing = 0;
    // A fixed day-cell size; 0 fills the width (and, paging, the height).
    CGFloat cellSize = 0;
    // With range selection, selected days report their place in a run;
    // without it every selected day is `full`.
    bool isRangeSelectionUsed = false;

    // Asks the data source again, then redraws every visible cell and header.
    void reloadData(std::function<void()> completion = nullptr);

    void selectDates(const std::vector<Date>& dates, bool triggerSelectionDelegate = true,
                     bool keepSelectionIfMultiSelectionAllowed = false);
    // Every day from `from` through `to`; none when `to` is before `from`.
    void selectDates(Date from, Date to, bool triggerSelectionDelegate = true,
                     bool keepSelectionIfMultiSelectionAllowed = false);
    void deselectAllDates(bool triggerSelectionDelegate = true);
    std::vector<Date> selectedDates() const { return {selected_.begin(), selected_.end()}; }

    void scrollToDate(Date date, bool triggerScrollToDateDelegate = true, bool animateScroll = true,
                      std::function<void()> completion = nullptr);
    // The month shown at the current offset.
    DateSegmentInfo visibleDates();

    // The state of the day at an index path; none outside the grid.
    std::optional<CellState> cellStatus(const IndexPath& indexPath);
    // The state of a day of the grid's months (its own month's cell); none outside.
    std::optional<CellState> cellStatus(Date date);
    // The index path of the day in its own month; none outside the grid.
    std::optional<IndexPath> indexPath(Date date);
    using UICollectionView::indexPath;
    // The configuration in force (after the first load).
    const std::optional<ConfigurationParameters>& configuration() const { return configuration_; }
    int numberOfMonths();

    // Month headers built from the nib named `nibName` (UINib.h); a nib whose
    // first view is not a reusable view is a programming error
    // (std::logic_error naming it) when a header is made.
    void registerHeaderNib(const std::string& nibName, const std::string& reuseIdentifier);
    std::shared_ptr<MonthCalendarDayCell> dequeueReusableDayCell(const std::string& identifier,
                                                                 const IndexPath& indexPath);
    std::shared_ptr<MonthCalendarHeaderView> dequeueReusableHeader(const std::string& identifier,
                                                                   const IndexPath& indexPath);

    // Harness: the user taps the day (in its own month). False when nothing
    // changed (outside the grid, selection off, refused).
    bool userSelectDate(Date date);
    // Harness: the user taps a day's cell: a tap on that day, as above (an
    // in-date or out-date cell names its day of the neighbouring month).
    bool userSelectItem(const IndexPath& indexPath) override;

protected:
    // A page of another size keeps the month it showed in view.
    void boundsDidChange(const CGRect& old) override;

public:

    // --- for the grid's own layout and adapter
    struct Month {
        Date first;
        Date last;
        std::vector<Date> days;
        std::vector<DateOwner> owners;
        int inCount = 0;
        int outCount = 0;
    };
    const std::vector<Month>& months();
    CGFloat headerHeight();
    void reportVisibleSegment();

private:
    class Adapter;
    class Layout;

    void generate();
    void ensureGenerated();
    Date dayOf(Date date) const;
    std::optional<Date> addDays(Date date, int days) const;
    void select(Date day, bool trigger);
    void deselect(Date day, bool trigger);
    void redrawVisible();
    MonthCalendarDayCell* visibleCell(Date day);
    int currentSection();

    std::shared_ptr<Adapter> adapter_;
    std::optional<ConfigurationParameters> configuration_;
    std::vector<Month> months_;
    std::map<Date, IndexPath> monthIndex_;  // a day → its own month's cell
    std::set<Date> selected_;
    bool generated_ = false;
};
