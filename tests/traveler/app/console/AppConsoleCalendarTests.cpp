#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/MonthCalendarView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/ui/kit/calendar/CellView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace koz_app_console_calendar_tests {

namespace {

Date consoleCalendarDay(int year, int month, int day) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    return Calendar::current().dateFromComponents(parts).value();
}

// The date pickers' grid from one month to another (December 2026's first
// week starts with the 29th and 30th of November), with their day cells and
// month headers; the days tapped, as "month/day", and the months a scroll
// came to rest on, as "year/month".
class ConsoleMonthGrid : public MonthCalendarViewDataSource, public MonthCalendarViewDelegate {
public:
    ConsoleMonthGrid(Date first, Date last) {
        parameters = datePickerConfiguration();
        parameters.startDate = first;
        parameters.endDate = last;
    }
    ConfigurationParameters configureCalendar(MonthCalendarView&) override { return parameters; }
    std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date date, const CellState& state,
                                                        const IndexPath& indexPath) override {
        auto cell = datePickerDayCell(calendar, date, state, indexPath);
        // An occupied day is drawn as the booking calendar draws it.
        const int day = component(Calendar::Component::day, date);
        if (auto shown = std::dynamic_pointer_cast<CellView>(cell);
            shown && state.dateBelongsTo == DateOwner::thisMonth &&
            std::find(occupied.begin(), occupied.end(), day) != occupied.end())
            shown->setupCellBeforeDisplay(state, date, std::nullopt, std::nullopt, true);
        return cell;
    }
    std::shared_ptr<MonthCalendarHeaderView> headerViewForDateRange(MonthCalendarView& calendar,
                                                                    std::pair<Date, Date> range,
                                                                    const IndexPath& indexPath) override {
        return datePickerMonthHeader(calendar, range.first, indexPath);
    }
    std::optional<MonthSize> calendarSizeForMonths(MonthCalendarView&) override { return MonthSize{40}; }
    void didSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*, const CellState&) override {
        tapped.push_back(std::to_string(component(Calendar::Component::month, date)) + "/" +
                         std::to_string(component(Calendar::Component::day, date)));
        if (heard) (*heard)();
    }
    void didScrollToDateSegment(MonthCalendarView&, const DateSegmentInfo& visible) override {
        if (visible.monthDates.empty()) return;
        const Date first = visible.monthDates.front();
        rested.push_back(std::to_string(component(Calendar::Component::year, first)) + "/" +
                         std::to_string(component(Calendar::Component::month, first)));
    }

    ConfigurationParameters parameters;
    // Days of the month drawn as occupied.
    std::vector<int> occupied;
    std::vector<std::string> tapped;
    std::vector<std::string> rested;
    std::shared_ptr<app_console_test::Heard> heard;

private:
    int component(Calendar::Component which, Date date) const { return parameters.calendar.component(which, date); }
};

// A date picker on the console's screen, its grid from `first` to `last`,
// showing the month of `shown`.
class AppConsoleCalendarTest : public AppConsoleTest {
protected:
    void showCalendar(Date first, Date last, Date shown) {
        CellView::registerNibs();
        grid = std::make_shared<ConsoleMonthGrid>(first, last);
        grid->heard = heard;
        calendar = std::make_shared<MonthCalendarView>(CGRect{0, 200, 280, 400});
        calendar->registerHeaderNib(kCalendarHeaderView, kCalendarHeaderView);
        calendar->registerNib(kCellView, kCellView);
        calendar->calendarDataSource = grid;
        calendar->calendarDelegate = grid;
        screen->view()->addSubview(calendar);
        calendar->reloadData();
        calendar->scrollToDate(shown, false, false);
        RunLoop::main().drain();
    }

    std::shared_ptr<ConsoleMonthGrid> grid;
    std::shared_ptr<MonthCalendarView> calendar;
};

// The days of the months before and after that fill a month's first and
// last week are hidden by their cells: neither printed nor tapped, so a day
// number names the shown month's day alone.
TEST_F(AppConsoleCalendarTest, ADatePickerPrintsOnlyTheDaysOfTheMonthItShows) {
    const Date december = consoleCalendarDay(2026, 12, 15);
    showCalendar(december, december, december);

    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  month \"2026년 12월\"\n  item 0.2 \"1\""), std::string::npos) << printed;
    EXPECT_EQ(printed.find("item 0.0 \""), std::string::npos) << printed;
    EXPECT_EQ(printed.find("item 0.1 \""), std::string::npos) << printed;

    EXPECT_EQ(run("tap 30"), "");
    EXPECT_EQ(run("tap 29"), "");
    EXPECT_EQ(run("tap 1"), "");
    EXPECT_EQ(run("tap 0.0"), "tap: nothing on screen matches \"0.0\"\n");
    EXPECT_EQ(grid->tapped, (std::vector<std::string>{"12/30", "12/29", "12/1"}));
}

TEST_F(AppConsoleCalendarTest, AMonthsHiddenTitleIsNotPrinted) {
    const Date december = consoleCalendarDay(2026, 12, 15);
    showCalendar(december, december, december);
    auto header = calendar->supplementaryView(UICollectionElementKindSectionHeader, IndexPath::forItem(0, 0));
    ASSERT_TRUE(header);
    header->setHidden(true);

    const std::string printed = run("screen");
    EXPECT_EQ(printed.find("month "), std::string::npos) << printed;
    EXPECT_NE(printed.find("  item 0.2 \"1\""), std::string::npos) << printed;
}

// A saved range, the days before today and the occupied days print their
// state as the cells draw it: the range's ends and middle, today's bold
// number, the faint numbers of the days that cannot be chosen.
TEST_F(AppConsoleCalendarTest, EachDayPrintsItsStateAsItsCellDrawsIt) {
    ScopedManualClock clock(1797483000.0);  // 17 December 2026, 13:50 in Seoul
    const Date december = consoleCalendarDay(2026, 12, 15);
    showCalendar(december, december, december);
    grid->occupied = {24, 25};
    calendar->isRangeSelectionUsed = true;
    calendar->allowsMultipleSelection = true;
    calendar->selectDates(consoleCalendarDay(2026, 12, 20), consoleCalendarDay(2026, 12, 22), false);
    calendar->reloadData();
    RunLoop::main().drain();

    const std::string printed = run("screen");
    for (const char* line : {"  item 0.2 \"1\" (greyed)\n", "  item 0.17 \"16\" (greyed)\n", "  item 0.18 \"17\" (today)\n",
                             "  item 0.19 \"18\"\n", "  item 0.21 \"20\" (range start)\n", "  item 0.22 \"21\" (in range)\n",
                             "  item 0.23 \"22\" (range end)\n", "  item 0.25 \"24\" (greyed)\n", "  item 0.26 \"25\" (greyed)\n",
                             "  item 0.27 \"26\"\n"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << printed;
}

struct CalendarPagingCase {
    const char* name;
    // The month shown first, of a grid from November 2026 to January 2027.
    int shownYear;
    int shownMonth;
    const char* command;
    // What the command prints, and where the grid rests afterwards.
    const char* printed;
    std::vector<std::string> rested;
    // The day that `tap 15` then taps, "month/day".
    const char* fifteenth;
};

const CalendarPagingCase kCalendarPagingCases[] = {
    {"RightTurnsToTheNextMonth", 2026, 12, "scroll right", "month \"2027년 1월\"\n", {"2027/1"}, "1/15"},
    {"LeftTurnsToTheMonthBefore", 2026, 12, "scroll left", "month \"2026년 11월\"\n", {"2026/11"}, "11/15"},
    {"RightStopsAtTheLastMonth", 2027, 1, "scroll right", "scroll: already at the last page\n", {}, "1/15"},
    {"LeftStopsAtTheFirstMonth", 2026, 11, "scroll left", "scroll: already at the first page\n", {}, "11/15"},
};

class AppConsoleCalendarPagingTest : public AppConsoleCalendarTest,
                                     public WithCase<CalendarPagingCase> {};

// A flick pages the grid as a finger does, through the scroll view's own
// drag, so the grid tells its delegate the month it rests on; the month's
// title is printed, and a day number then taps that month's day.
CASE_TEST(AppConsoleCalendarPagingTest, ScrollSidewaysFlicksTheGridToTheNeighbouringMonth) {
    const auto& c = GetParam();
    showCalendar(consoleCalendarDay(2026, 11, 1), consoleCalendarDay(2027, 1, 31),
                 consoleCalendarDay(c.shownYear, c.shownMonth, 1));

    EXPECT_EQ(run(c.command), c.printed);
    EXPECT_EQ(grid->rested, c.rested);
    EXPECT_FALSE(calendar->isDragging());
    EXPECT_EQ(run("tap 15"), "");
    EXPECT_EQ(grid->tapped, std::vector<std::string>{c.fifteenth});
}

INSTANTIATE_CASES(Flicks, AppConsoleCalendarPagingTest, kCalendarPagingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppConsoleTest, ScrollSidewaysNeedsAPagerOnScreen) {
    EXPECT_EQ(run("scroll right"), "scroll: nothing on screen pages sideways\n");
    EXPECT_EQ(run("scroll across"), "scroll: down, up, left or right\n");
}

}  // namespace

}  // namespace koz_app_console_calendar_tests
