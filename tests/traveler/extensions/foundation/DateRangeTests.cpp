/*
 * Pins the walk over a range of dates from a start to an end, both included, in steps of a
 * calendar unit. Table rows give the start, end, unit and step together with the dates expected,
 * and walk collects what the range yields through a range-based for loop. Other tests drive an
 * iterator by hand past its end and change the range's fields between walks. Dates and ranges use
 * the same Seoul calendar, so the results do not depend on the machine's zone.
 */
#include "traveler/extensions/foundation/DateRange.h"

#include "platform/foundation/dates/TimeZone.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seoul has no daylight saving, so a day is always 86400 s and the rows can
// be written as offsets from one midnight.
Calendar seoulCalendar() {
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::named("Asia/Seoul"));
    return calendar;
}

// Components that are not set, such as minutes, are left to the calendar. The result is
// dereferenced unchecked, so callers must pass a date that exists.
Date seoul(int year, int month, int day, int hour = 0) {
    DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    return *seoulCalendar().dateFromComponents(components);
}

// Collects the dates in the order they are yielded. It gives up after 1001 of them, so a step that
// never advances ends as a mismatch with the expected list.
std::vector<Date> walk(const DateRange& range) {
    std::vector<Date> dates;
    for (Date date : range) {
        dates.push_back(date);
        if (dates.size() > 1000) break;  // a walk that does not end fails the row, not the run
    }
    return dates;
}

struct RangeCase {
    std::string name;
    Date start;
    Date end;
    Calendar::Component unit;
    // Counted in units of the row's component. Zero and negative steps are valid input and yield
    // no dates, not even the start.
    std::int64_t step;
    std::vector<Date> expected;
};

// A date is yielded while it is not after the end, time of day included. From 5 March 12:00 with
// an end of 7 March 00:00, the third date would be 7 March 12:00, which is too late, so the walk
// stops at the 6th. The step of 2 to the power 62 days must end the walk after the start and not
// overflow into an earlier date.
const RangeCase kRangeCases[] = {
    {"ThreeWholeDays", seoul(2019, 3, 5), seoul(2019, 3, 7), Calendar::Component::day, 1,
     {seoul(2019, 3, 5), seoul(2019, 3, 6), seoul(2019, 3, 7)}},
    {"EndEarlierInTheDayStopsTheDayBefore", seoul(2019, 3, 5, 12), seoul(2019, 3, 7), Calendar::Component::day, 1,
     {seoul(2019, 3, 5, 12), seoul(2019, 3, 6, 12)}},
    {"EndLaterInTheDayStillReachesTheEndDay", seoul(2019, 3, 5), seoul(2019, 3, 7, 18), Calendar::Component::day, 1,
     {seoul(2019, 3, 5), seoul(2019, 3, 6), seoul(2019, 3, 7)}},
    {"StartEqualsEnd", seoul(2019, 3, 5), seoul(2019, 3, 5), Calendar::Component::day, 1, {seoul(2019, 3, 5)}},
    {"StartAfterEnd", seoul(2019, 3, 7), seoul(2019, 3, 5), Calendar::Component::day, 1, {}},
    {"StepOfTwoDays", seoul(2019, 2, 27), seoul(2019, 3, 4), Calendar::Component::day, 2,
     {seoul(2019, 2, 27), seoul(2019, 3, 1), seoul(2019, 3, 3)}},
    // Each date is counted from the start, so the 31st comes back after
    // February's pinned last day.
    {"MonthsCountFromTheStart", seoul(2019, 1, 31), seoul(2019, 3, 31), Calendar::Component::month, 1,
     {seoul(2019, 1, 31), seoul(2019, 2, 28), seoul(2019, 3, 31)}},
    {"ZeroStepGivesNothing", seoul(2019, 3, 5), seoul(2019, 3, 7), Calendar::Component::day, 0, {}},
    {"NegativeStepGivesNothing", seoul(2019, 3, 5), seoul(2019, 3, 7), Calendar::Component::day, -1, {}},
    {"HugeStepStopsAfterTheStart", seoul(2019, 3, 5), seoul(2100, 1, 1), Calendar::Component::day,
     std::int64_t{1} << 62, {seoul(2019, 3, 5)}},
};

class DayRange : public CaseTest<RangeCase> {};

CASE_TEST(DayRange, WalksFromStartToEndInclusive) {
    const auto& c = GetParam();
    const DateRange range = ext::dateRange(seoulCalendar(), c.start, c.end, c.unit, c.step);
    EXPECT_EQ(walk(range), c.expected);
    // Walking never changes the range: a second walk gives the same dates.
    EXPECT_EQ(walk(range), c.expected);
}

INSTANTIATE_CASES(DateRange, DayRange, kRangeCases,
                  [](const auto& info) { return info.param.name; });

TEST(DateRangeTest, AnEndedWalkKeepsAnsweringNothing) {
    auto iterator = ext::dateRange(seoulCalendar(), seoul(2019, 3, 5), seoul(2019, 3, 6), Calendar::Component::day, 1)
                        .makeIterator();
    EXPECT_EQ(iterator.next(), seoul(2019, 3, 5));
    EXPECT_EQ(iterator.next(), seoul(2019, 3, 6));
    EXPECT_EQ(iterator.next(), std::nullopt);
    // Asked a second time, because an iterator that moved on or started over after its end would
    // pass the first check.
    EXPECT_EQ(iterator.next(), std::nullopt);
}

TEST(DateRangeTest, FieldsCanBeChangedBeforeAWalk) {
    auto range = ext::dateRange(seoulCalendar(), seoul(2019, 3, 5), seoul(2019, 3, 5), Calendar::Component::day, 1);
    // The walk reads the fields when it starts, so the new end adds a second date, and the zero
    // step set below empties the same range.
    range.endDate = seoul(2019, 3, 6);
    EXPECT_EQ(walk(range), (std::vector<Date>{seoul(2019, 3, 5), seoul(2019, 3, 6)}));
    range.stepValue = 0;
    EXPECT_TRUE(walk(range).empty());
}

}  // namespace
