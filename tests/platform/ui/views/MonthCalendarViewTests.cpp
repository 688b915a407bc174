#include "platform/ui/views/MonthCalendarView.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/dates/TimeZone.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

Calendar calendarIn(const char* zone) {
    Calendar calendar;
    calendar.setTimeZone(TimeZone::named(zone).value());
    return calendar;
}

Date day(const Calendar& calendar, int year, int month, int dayOfMonth, int hour = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = dayOfMonth;
    parts.hour = hour;
    return calendar.dateFromComponents(parts).value();
}

// Answers the configuration it holds and writes every callback into a trace
// as "event:day-of-month".
class CalendarHost : public MonthCalendarViewDataSource, public MonthCalendarViewDelegate {
public:
    ConfigurationParameters configureCalendar(MonthCalendarView&) override {
        ++configurations;
        return parameters;
    }
    std::shared_ptr<MonthCalendarDayCell> cellForItemAt(MonthCalendarView& calendar, Date, const CellState& state,
                                                        const IndexPath& indexPath) override {
        states[indexPath] = state;
        return calendar.dequeueReusableDayCell("day", indexPath);
    }
    std::shared_ptr<MonthCalendarHeaderView> headerViewForDateRange(MonthCalendarView& calendar,
                                                                    std::pair<Date, Date> range,
                                                                    const IndexPath& indexPath) override {
        headerRanges.push_back(range);
        return calendar.dequeueReusableHeader("header", indexPath);
    }
    std::optional<MonthSize> calendarSizeForMonths(MonthCalendarView&) override { return MonthSize{39}; }
    bool shouldSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*, const CellState&) override {
        note("should", date);
        return refuse.empty() || !refuse.contains(parameters.calendar.component(Calendar::Component::day, date));
    }
    void didSelectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*, const CellState& state) override {
        note(state.isSelected ? "select" : "select-unmarked", date);
    }
    void didDeselectDate(MonthCalendarView&, Date date, MonthCalendarDayCell*, const CellState&) override {
        note("deselect", date);
    }
    void didScrollToDateSegment(MonthCalendarView&, const DateSegmentInfo& info) override {
        note("segment", info.monthDates.empty() ? Date() : info.monthDates.front());
    }

    void note(const char* event, Date date) {
        if (!trace.empty()) trace += ' ';
        trace += std::string(event) + ":" + std::to_string(parameters.calendar.component(Calendar::Component::month, date)) +
                 "/" + std::to_string(parameters.calendar.component(Calendar::Component::day, date));
    }

    ConfigurationParameters parameters;
    int configurations = 0;
    std::map<IndexPath, CellState> states;
    std::vector<std::pair<Date, Date>> headerRanges;
    std::set<int> refuse;
    std::string trace;
};

class MonthCalendarFixture : public ::testing::Test {
protected:
    void makeCalendar(const Calendar& calendar, Date start, Date end) {
        host->parameters.calendar = calendar;
        host->parameters.startDate = start;
        host->parameters.endDate = end;
        view->registerClass<MonthCalendarDayCell>("day");
        view->registerSupplementary([] { return std::make_shared<MonthCalendarHeaderView>(); },
                                    UICollectionElementKindSectionHeader, "header");
        view->calendarDataSource = host;
        view->calendarDelegate = host;
    }
    std::vector<int> selectedDays() {
        std::vector<int> out;
        for (Date d : view->selectedDates()) out.push_back(host->parameters.calendar.component(Calendar::Component::day, d));
        return out;
    }

    ScopedManualClock clock;
    std::shared_ptr<CalendarHost> host = std::make_shared<CalendarHost>();
    std::shared_ptr<MonthCalendarView> view = std::make_shared<MonthCalendarView>(CGRect{0, 0, 350, 400});
};

// --- grids

struct GridCase {
    const char* name;
    int year, month;
    DaysOfWeek firstDayOfWeek;
    int inDates;
    int days;
    const char* firstText;  // text of the first cell of the grid
};

const GridCase kGridCases[] = {
    {"StartsSunday", 2023, 1, DaysOfWeek::sunday, 0, 31, "1"},
    {"StartsMonday", 2023, 5, DaysOfWeek::sunday, 1, 31, "30"},
    {"StartsTuesday", 2023, 8, DaysOfWeek::sunday, 2, 31, "30"},
    {"StartsWednesdayShortFebruary", 2023, 2, DaysOfWeek::sunday, 3, 28, "29"},
    {"StartsThursday", 2023, 6, DaysOfWeek::sunday, 4, 30, "28"},
    {"StartsFriday", 2023, 9, DaysOfWeek::sunday, 5, 30, "27"},
    {"StartsSaturday", 2023, 4, DaysOfWeek::sunday, 6, 30, "26"},
    {"LeapFebruary", 2024, 2, DaysOfWeek::sunday, 4, 29, "28"},
    {"MondayFirstSundayStart", 2023, 1, DaysOfWeek::monday, 6, 31, "26"},
    {"MondayFirstMondayStart", 2023, 5, DaysOfWeek::monday, 0, 31, "1"},
};

class MonthCalendarGrid : public MonthCalendarFixture, public WithCase<GridCase> {};

CASE_TEST(MonthCalendarGrid, FirstMonthHasInDatesBeforeItsDaysAndNoOutDates) {
    const auto& c = GetParam();
    const Calendar utc = calendarIn("UTC");
    host->parameters.firstDayOfWeek = c.firstDayOfWeek;
    makeCalendar(utc, day(utc, c.year, c.month, 15), day(utc, c.year, c.month + 1 > 12 ? c.month : c.month + 1, 2));
    ASSERT_EQ(view->numberOfItems(0), c.inDates + c.days);
    auto first = view->cellStatus(IndexPath(0, 0)).value();
    EXPECT_EQ(first.text, c.firstText);
    EXPECT_EQ(first.dateBelongsTo, c.inDates ? DateOwner::previousMonthOutsideBoundary : DateOwner::thisMonth);
    EXPECT_EQ(first.day, c.firstDayOfWeek);
    auto firstOfMonth = view->cellStatus(IndexPath(c.inDates, 0)).value();
    EXPECT_EQ(firstOfMonth.text, "1");
    EXPECT_EQ(firstOfMonth.date, day(utc, c.year, c.month, 1));
    EXPECT_EQ(view->cellStatus(IndexPath(c.inDates + c.days - 1, 0))->text, std::to_string(c.days));
    EXPECT_FALSE(view->cellStatus(IndexPath(c.inDates + c.days, 0)));
}

INSTANTIATE_CASES(Cases, MonthCalendarGrid, kGridCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthCalendarFixture, LaterMonthsOwnTheirInDatesWithinTheBoundary) {
    const Calendar utc = calendarIn("UTC");
    makeCalendar(utc, day(utc, 2022, 12, 31, 23), day(utc, 2023, 3, 1));
    EXPECT_EQ(view->numberOfMonths(), 4);
    auto inDate = view->cellStatus(IndexPath(0, 2)).value();  // 29 January in the February grid
    EXPECT_EQ(inDate.text, "29");
    EXPECT_EQ(inDate.dateBelongsTo, DateOwner::previousMonthWithinBoundary);
    EXPECT_EQ(view->indexPath(day(utc, 2023, 1, 29, 15)), IndexPath(28, 1)) << "a day's own cell is in its month";
    EXPECT_FALSE(view->indexPath(day(utc, 2023, 4, 1)));
}

TEST_F(MonthCalendarFixture, OutDatesFillTheGridWhenAsked) {
    const Calendar utc = calendarIn("UTC");
    host->parameters.generateOutDates = OutDateCellGeneration::tillEndOfGrid;
    makeCalendar(utc, day(utc, 2023, 2, 1), day(utc, 2023, 2, 1));
    EXPECT_EQ(view->numberOfItems(0), 42);
    EXPECT_EQ(view->cellStatus(IndexPath(41, 0))->dateBelongsTo, DateOwner::followingMonthOutsideBoundary);
}

struct ZoneCase {
    const char* name;
    const char* zone;
    int month;       // the month the grid shows
    int inDates;
    int days;
    const char* dayText;  // what the instant's day reads as
};

// 2023-03-31 20:00 UTC is already 1 April in Seoul.
const ZoneCase kZoneCases[] = {
    {"Seoul", "Asia/Seoul", 4, 6, 30, "1"},
    {"Utc", "UTC", 3, 3, 31, "31"},
};

class MonthCalendarZones : public MonthCalendarFixture, public WithCase<ZoneCase> {};

CASE_TEST(MonthCalendarZones, TheCalendarsZoneDecidesMonthAndDay) {
    const auto& c = GetParam();
    const Date instant(1680292800);  // 2023-03-31T20:00:00Z
    makeCalendar(calendarIn(c.zone), instant, instant);
    ASSERT_EQ(view->numberOfMonths(), 1);
    EXPECT_EQ(host->parameters.calendar.component(Calendar::Component::month,
                                                  view->cellStatus(IndexPath(c.inDates, 0))->date),
              c.month);
    EXPECT_EQ(view->numberOfItems(0), c.inDates + c.days);
    view->selectDates({instant}, false);
    ASSERT_EQ(view->selectedDates().size(), 1u);
    auto state = view->cellStatus(instant).value();
    EXPECT_EQ(state.text, c.dayText);
    EXPECT_TRUE(state.isSelected);
    EXPECT_EQ(view->selectedDates().front(), host->parameters.calendar.startOfDay(instant));
}

INSTANTIATE_CASES(Cases, MonthCalendarZones, kZoneCases,
                  [](const auto& info) { return std::string(info.param.name); });

// --- selection

class MonthCalendarSelection : public MonthCalendarFixture {
protected:
    void SetUp() override {
        makeCalendar(utc, day(utc, 2023, 5, 1), day(utc, 2023, 6, 30));
        view->allowsMultipleSelection = true;
        view->isRangeSelectionUsed = true;
        view->layoutIfNeeded();
    }
    Date may(int d) const { return day(utc, 2023, 5, d, 9); }
    Calendar utc = calendarIn("UTC");
};

TEST_F(MonthCalendarSelection, SelectingAListTogglesWithoutCallbacks) {
    view->selectDates({may(5), may(6), may(7)}, false);
    view->selectDates({may(6), may(8)}, false);
    EXPECT_EQ(selectedDays(), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(host->trace, "");
}

TEST_F(MonthCalendarSelection, KeepingSelectionAddsTheRangeWithoutToggling) {
    view->selectDates({may(3), may(5)}, false);
    view->selectDates(may(3), may(6), false, true);
    EXPECT_EQ(selectedDays(), (std::vector<int>{3, 4, 5, 6}));
    view->selectDates(may(3), may(4), false, false);
    EXPECT_EQ(selectedDays(), (std::vector<int>{5, 6})) << "without keeping, selected days toggle off";
    view->selectDates(may(9), may(8), false, true);
    EXPECT_EQ(selectedDays(), (std::vector<int>{5, 6})) << "a reversed range is empty";
}

TEST_F(MonthCalendarSelection, SelectedDatesAreAscendingStartsOfDays) {
    view->selectDates({may(9), may(2), day(utc, 2023, 6, 1, 23), may(5)}, false);
    auto dates = view->selectedDates();
    ASSERT_EQ(dates.size(), 4u);
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(dates.back(), day(utc, 2023, 6, 1));
}

TEST_F(MonthCalendarSelection, DaysOutsideTheGridAreIgnored) {
    view->selectDates({day(utc, 2023, 4, 30), day(utc, 2023, 7, 1), may(1)}, true);
    EXPECT_EQ(selectedDays(), std::vector<int>{1});
    EXPECT_EQ(host->trace, "select:5/1");
}

struct PositionCase {
    int dayOfMonth;
    SelectionRangePosition position;
};

TEST_F(MonthCalendarSelection, RangePositionsFollowRunsOfDaysAcrossMonths) {
    view->selectDates(day(utc, 2023, 5, 30), day(utc, 2023, 6, 2), false);
    view->selectDates({may(10), may(20), may(21)}, false);
    const PositionCase cases[] = {
        {30, SelectionRangePosition::left},  {31, SelectionRangePosition::middle},
        {10, SelectionRangePosition::full},  {20, SelectionRangePosition::left},
        {21, SelectionRangePosition::right}, {11, SelectionRangePosition::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->cellStatus(may(c.dayOfMonth))->selectedPosition, c.position) << "May " << c.dayOfMonth;
    EXPECT_EQ(view->cellStatus(day(utc, 2023, 6, 2))->selectedPosition, SelectionRangePosition::right);
    // The in-date of 31 May in June's grid reports the same day's position.
    EXPECT_EQ(view->cellStatus(IndexPath(3, 1))->selectedPosition, SelectionRangePosition::middle);
    view->isRangeSelectionUsed = false;
    EXPECT_EQ(view->cellStatus(may(31))->selectedPosition, SelectionRangePosition::full);
}

TEST_F(MonthCalendarSelection, SingleSelectionReplacesAndCallsBackWhenAsked) {
    view->allowsMultipleSelection = false;
    view->selectDates({may(2), may(5)}, true);
    EXPECT_EQ(selectedDays(), std::vector<int>{5});
    EXPECT_EQ(host->trace, "select:5/2 deselect:5/2 select:5/5");
    view->selectDates({may(5)}, true, true);
    EXPECT_TRUE(view->selectedDates().empty()) << "keeping needs multiple selection";
}

TEST_F(MonthCalendarSelection, UserTapsAskFirstAndAlwaysCallBack) {
    host->refuse = {4};
    EXPECT_FALSE(view->userSelectDate(may(4)));
    EXPECT_TRUE(view->selectedDates().empty());
    EXPECT_TRUE(view->userSelectDate(may(6)));
    EXPECT_TRUE(view->userSelectDate(may(6)));
    EXPECT_FALSE(view->userSelectDate(day(utc, 2024, 1, 1)));
    EXPECT_EQ(host->trace, "should:5/4 should:5/6 select:5/6 deselect:5/6");
}

TEST_F(MonthCalendarSelection, ATapOnADaysCellIsATapOnThatDay) {
    host->refuse = {4};
    const auto sixth = view->indexPath(may(6)).value();
    EXPECT_TRUE(view->userSelectItem(sixth));
    EXPECT_EQ(selectedDays(), std::vector<int>{6});
    EXPECT_FALSE(view->userSelectItem(view->indexPath(may(4)).value()));
    EXPECT_FALSE(view->userSelectItem(IndexPath(99, 0))) << "outside the grid";
    // The in-date of 31 May in June's grid taps 31 May.
    EXPECT_TRUE(view->userSelectItem(IndexPath(3, 1)));
    EXPECT_EQ(host->trace, "should:5/6 select:5/6 should:5/4 should:5/31 select:5/31");
}

TEST_F(MonthCalendarSelection, CellsAreRedrawnWithTheNewStateAndReloadAsksAgain) {
    view->selectDates({may(1), may(2)}, false);
    auto path = view->indexPath(may(2)).value();
    ASSERT_TRUE(host->states.contains(path));
    EXPECT_EQ(host->states[path].selectedPosition, SelectionRangePosition::right);
    const int before = host->configurations;
    host->parameters.endDate = day(utc, 2023, 7, 31);
    view->reloadData();
    EXPECT_EQ(host->configurations, before + 1);
    EXPECT_EQ(view->numberOfMonths(), 3);
    EXPECT_EQ(selectedDays(), (std::vector<int>{1, 2})) << "selection survives a reload";
}

TEST_F(MonthCalendarSelection, HeadersCoverTheirMonth) {
    ASSERT_FALSE(host->headerRanges.empty());
    EXPECT_EQ(host->headerRanges.front().first, day(utc, 2023, 5, 1));
    EXPECT_EQ(host->headerRanges.front().second, day(utc, 2023, 5, 31));
    auto attributes = view->layoutAttributesForItem(IndexPath(1, 0));
    ASSERT_TRUE(attributes);
    EXPECT_DOUBLE_EQ(attributes->frame.minX(), 50);
    EXPECT_DOUBLE_EQ(attributes->frame.minY(), 39);
}

// --- scrolling

TEST_F(MonthCalendarSelection, ScrollToDateMovesAPageAndCompletesOnceLater) {
    int completions = 0;
    view->scrollToDate(day(utc, 2023, 6, 15), true, true, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    RunLoop::main().advance(UIScrollView::scrollAnimationDuration - 0.01);
    EXPECT_EQ(completions, 0);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 350);
    EXPECT_EQ(host->trace, "segment:6/1");
    EXPECT_EQ(view->visibleDates().monthDates.size(), 30u);

    view->scrollToDate(may(3), false, false, [&] { ++completions; });
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 0);
    EXPECT_EQ(completions, 1) << "never inside the call";
    RunLoop::main().runOnce();
    EXPECT_EQ(completions, 2);

    view->scrollToDate(day(utc, 2030, 1, 1), true, false, [&] { ++completions; });
    RunLoop::main().drain();
    EXPECT_EQ(completions, 3) << "a day outside the grid still completes";
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 0);
}

// The grid's page narrowed and widened again, as its constraints place it
// on a narrower screen: the month shown stays in view, a page's width in.
TEST_F(MonthCalendarSelection, APageOfAnotherSizeKeepsTheMonthInView) {
    view->scrollToDate(day(utc, 2023, 6, 15), false, false, nullptr);
    const CGRect frame = view->frame();
    for (const CGFloat width : {300.0, frame.size.width}) {
        SCOPED_TRACE(width);
        view->setFrame({frame.origin, {width, frame.size.height}});
        view->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(view->contentOffset().x, width);
        EXPECT_EQ(view->visibleDates().monthDates.size(), 30u) << "June";
    }
}

}  // namespace
