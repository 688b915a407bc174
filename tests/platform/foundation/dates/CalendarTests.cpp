/*
 * Checks calendar arithmetic against instants computed by the fixed-offset helpers of
 * PinnedDevice.h, so no expected value comes from the calendar under test. Three tables drive the
 * reading of fields, the adding of one unit and the difference of two dates; single tests cover
 * day boundaries, the current calendar and dates built from components. The calendars for named
 * zones come from calendarIn, and the fixture pins locale, zone and calendar before each test and
 * clears them afterwards, so a test may change them freely.
 */
#include "platform/foundation/dates/Calendar.h"

#include "tests/platform/foundation/PinnedDevice.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using C = Calendar::Component;

// The zone must be a name that TimeZone::named finds, as its result is dereferenced without a
// check.
Calendar calendarIn(const char* zone) {
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::named(zone));
    return calendar;
}

// New York left standard time (UTC-5) at 2:00 on 10 March 2019.
constexpr Date newYorkWinter(int d, int h) { return wallClock(2019, 3, d, h, 0, 0, -5); }
// Valid from 3:00 on the 10th: newYorkSummer(10, 3) is 07:00 UTC, the instant that 2:00 winter
// time would have been.
constexpr Date newYorkSummer(int d, int h) { return wallClock(2019, 3, d, h, 0, 0, -4); }

// The fields are what a wall clock in the zone shows at the date. Weekdays count from 1 for Sunday
// to 7 for Saturday.
struct FieldsCase {
    const char* name;
    const char* zone;
    Date date;
    int year, month, day, hour, minute, second, weekday;
};

class CalendarFields : public PinnedKoreanDevice, public WithCase<FieldsCase> {};

CASE_TEST(CalendarFields, ExtractsWallClockFields) {
    const auto& c = GetParam();
    const auto parts = calendarIn(c.zone).dateComponents(
        {C::year, C::month, C::day, C::hour, C::minute, C::second, C::weekday}, c.date);
    EXPECT_EQ(parts.year, c.year);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.hour, c.hour);
    EXPECT_EQ(parts.minute, c.minute);
    EXPECT_EQ(parts.second, c.second);
    EXPECT_EQ(parts.weekday, c.weekday);
    // A unit that was not asked for must stay empty and not be filled in along the way.
    EXPECT_FALSE(parts.era);
}

// Instant 0 is read in two zones: Seoul shows 9:00 on Thursday 1 January 1970 (weekday 5), while
// Los Angeles, eight hours behind UTC, still shows 16:00 on Wednesday 31 December 1969 (weekday
// 4).
const FieldsCase kFieldsCases[] = {
    {"seoulTuesday", "Asia/Seoul", seoul(2019, 3, 5, 13, 4, 5), 2019, 3, 5, 13, 4, 5, 3},
    {"sundayIsOne", "Asia/Seoul", seoul(2019, 3, 3), 2019, 3, 3, 0, 0, 0, 1},
    {"saturdayIsSeven", "Asia/Seoul", seoul(2019, 3, 9, 23, 59, 59), 2019, 3, 9, 23, 59, 59, 7},
    {"epochInSeoul", "Asia/Seoul", Date(0), 1970, 1, 1, 9, 0, 0, 5},
    {"epochInLosAngeles", "America/Los_Angeles", Date(0), 1969, 12, 31, 16, 0, 0, 4},
    {"newYorkSummerTime", "America/New_York", newYorkSummer(10, 3), 2019, 3, 10, 3, 0, 0, 1},
};

INSTANTIATE_CASES(Cases, CalendarFields, kFieldsCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A negative amount moves back. The expected instant carries its own UTC offset, so a row can
// start in winter time and end in summer time.
struct AddCase {
    const char* name;
    const char* zone;
    Date start;
    C unit;
    int amount;
    Date expected;
};

class CalendarAdding : public PinnedKoreanDevice, public WithCase<AddCase> {};

CASE_TEST(CalendarAdding, MovesByWallClockUnits) {
    const auto& c = GetParam();
    auto result = calendarIn(c.zone).dateByAdding(c.unit, c.amount, c.start);
    // Stops the test here when no date comes back, as the next line dereferences it.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->timeIntervalSince1970(), c.expected.timeIntervalSince1970());
}

// Months and years keep the day number and fall back to the last day of a shorter month: 31 March
// minus one month is 28 February 2019, but 31 January plus one month is 29 February in the leap
// year 2020.
const AddCase kAddCases[] = {
    {"dayAcrossYearEnd", "Asia/Seoul", seoul(2019, 12, 31, 10), C::day, 1, seoul(2020, 1, 1, 10)},
    {"monthPinsToLastDay", "Asia/Seoul", seoul(2019, 1, 31), C::month, 1, seoul(2019, 2, 28)},
    {"monthIntoLeapFebruary", "Asia/Seoul", seoul(2020, 1, 31), C::month, 1, seoul(2020, 2, 29)},
    {"monthBackwards", "Asia/Seoul", seoul(2019, 3, 31), C::month, -1, seoul(2019, 2, 28)},
    {"yearFromLeapDay", "Asia/Seoul", seoul(2020, 2, 29), C::year, 1, seoul(2021, 2, 28)},
    {"yearsBack", "Asia/Seoul", seoul(2019, 3, 5), C::year, -3, seoul(2016, 3, 5)},
    {"hoursAcrossMidnight", "Asia/Seoul", seoul(2019, 3, 5, 22), C::hour, 3, seoul(2019, 3, 6, 1)},
    {"minutesBack", "Asia/Seoul", seoul(2019, 3, 5, 0, 10), C::minute, -20, seoul(2019, 3, 4, 23, 50)},
    // A day across the spring change keeps noon: 23 hours pass.
    {"dayAcrossDST", "America/New_York", newYorkWinter(9, 12), C::day, 1, newYorkSummer(10, 12)},
    // Hours are elapsed time: 24 of them end at 13:00 on the new offset.
    {"hoursAcrossDST", "America/New_York", newYorkWinter(9, 12), C::hour, 24, newYorkSummer(10, 13)},
};

INSTANTIATE_CASES(Cases, CalendarAdding, kAddCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct DifferenceCase {
    const char* name;
    const char* zone;
    Date from, to;
    // Rows that leave out the hours hold no value there, which also decides which units the test
    // asks for.
    std::optional<int> years, months, days, hours = std::nullopt;
};

class CalendarDifferences : public PinnedKoreanDevice, public WithCase<DifferenceCase> {};

CASE_TEST(CalendarDifferences, CountsFromTheLargestUnitDown) {
    const auto& c = GetParam();
    const auto calendar = calendarIn(c.zone);
    // The units asked for change the answer's shape: without the hour, any remainder under a day
    // is dropped and diff.hour must be empty, which the last comparison checks against the empty
    // c.hours.
    const auto diff = c.hours ? calendar.dateComponents({C::year, C::month, C::day, C::hour}, c.from, c.to)
                              : calendar.dateComponents({C::year, C::month, C::day}, c.from, c.to);
    EXPECT_EQ(diff.year, c.years);
    EXPECT_EQ(diff.month, c.months);
    EXPECT_EQ(diff.day, c.days);
    EXPECT_EQ(diff.hour, c.hours);
}

// Each unit is taken from what the larger ones left. In the row "years", 5 March 2016 plus 2 years
// is 5 March 2018, plus 11 months is 5 February 2019, and 27 days more reach 4 March. Going
// backwards each part is negative: 5 March minus 1 month is 5 February, minus 2 days is 3
// February.
const DifferenceCase kDifferenceCases[] = {
    {"sameInstant", "Asia/Seoul", seoul(2019, 3, 5), seoul(2019, 3, 5), 0, 0, 0},
    {"endOfJanuaryToEndOfFebruary", "Asia/Seoul", seoul(2019, 1, 31), seoul(2019, 2, 28), 0, 1, 0},
    {"endOfJanuaryToMarch", "Asia/Seoul", seoul(2019, 1, 31), seoul(2019, 3, 2), 0, 1, 2},
    // A month is reached once adding it (pinned to the month's last day) does
    // not pass the target: 30 January + 1 month is 28 February.
    {"pinnedMonthEndIsAMonth", "Asia/Seoul", seoul(2019, 1, 30), seoul(2019, 2, 28), 0, 1, 0},
    {"oneDayShortOfAMonth", "Asia/Seoul", seoul(2019, 1, 15), seoul(2019, 2, 14), 0, 0, 30},
    {"yearEnd", "Asia/Seoul", seoul(2018, 12, 31, 23), seoul(2019, 1, 1, 1), 0, 0, 0, 2},
    // Leap day plus a year is pinned to 28 February, so that counts as a year.
    {"leapDayToNextYear", "Asia/Seoul", seoul(2020, 2, 29), seoul(2021, 2, 28), 1, 0, 0},
    {"leapDayToNextMarch", "Asia/Seoul", seoul(2020, 2, 29), seoul(2021, 3, 1), 1, 0, 1},
    {"backwardsIsNegative", "Asia/Seoul", seoul(2019, 3, 5), seoul(2019, 2, 3), 0, -1, -2},
    {"years", "Asia/Seoul", seoul(2016, 3, 5), seoul(2019, 3, 4), 2, 11, 27},
    // 23 hours, but a whole calendar day, across the spring change.
    {"dayAcrossSpringDST", "America/New_York", newYorkWinter(9, 12), newYorkSummer(10, 12), 0, 0, 1, 0},
    {"hoursAcrossSpringDST", "America/New_York", newYorkWinter(9, 12), newYorkSummer(10, 11), 0, 0, 0, 22},
    // The same 23 elapsed hours in Seoul are not a day.
    {"sameSpanInSeoul", "Asia/Seoul", newYorkWinter(9, 12), newYorkSummer(10, 12), 0, 0, 0, 23},
};

INSTANTIATE_CASES(Cases, CalendarDifferences, kDifferenceCases,
                  [](const auto& info) { return std::string(info.param.name); });

using CalendarDevice = PinnedKoreanDevice;

TEST_F(CalendarDevice, StartOfDayAndSameDayFollowTheZone) {
    const auto seoulCalendar = calendarIn("Asia/Seoul");
    EXPECT_EQ(seoulCalendar.startOfDay(seoul(2019, 3, 5, 23, 59, 59)), seoul(2019, 3, 5));
    EXPECT_TRUE(seoulCalendar.isDateInSameDayAs(seoul(2019, 3, 5), seoul(2019, 3, 5, 23, 59, 59)));
    EXPECT_FALSE(seoulCalendar.isDateInSameDayAs(seoul(2019, 3, 5, 23, 59, 59), seoul(2019, 3, 6)));
    // 08:00 and 10:00 in Seoul fall on two UTC days.
    const auto utc = calendarIn("UTC");
    EXPECT_FALSE(utc.isDateInSameDayAs(seoul(2019, 3, 5, 8), seoul(2019, 3, 5, 10)));
    // The dates are compared by the calendar's own days: 8:00 in Seoul is 23:00 UTC on 4 March and
    // 10:00 is 1:00 UTC on 5 March, so the first lies a day earlier.
    EXPECT_EQ(utc.compare(seoul(2019, 3, 5, 8), seoul(2019, 3, 5, 10), C::day), std::strong_ordering::less);
    // The first date is two hours later, yet equal when compared by day; only the finer unit below
    // tells them apart.
    EXPECT_EQ(seoulCalendar.compare(seoul(2019, 3, 5, 10), seoul(2019, 3, 5, 8), C::day),
              std::strong_ordering::equal);
    EXPECT_EQ(seoulCalendar.compare(seoul(2019, 3, 5, 10), seoul(2019, 3, 5, 8), C::hour),
              std::strong_ordering::greater);
}

TEST_F(CalendarDevice, StartOfDayWhereMidnightWasSkipped) {
    // São Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018.
    const auto calendar = calendarIn("America/Sao_Paulo");
    // Midnight at the old offset of UTC-3 would be 03:00 UTC, and 1:00 at UTC-2 is that same
    // instant, so the day starts at the first time its clocks showed.
    EXPECT_EQ(calendar.startOfDay(wallClock(2018, 11, 4, 12, 0, 0, -2)), wallClock(2018, 11, 4, 1, 0, 0, -2));
}

TEST_F(CalendarDevice, CurrentFollowsTheDeviceZoneAndLocale) {
    auto calendar = Calendar::current();
    EXPECT_EQ(calendar.identifier(), Calendar::Identifier::gregorian);
    EXPECT_EQ(calendar.timeZone().identifier(), "Asia/Seoul");
    EXPECT_EQ(calendar.firstWeekday(), 1);
    Locale::setCurrent(Locale("fr_FR"));
    // A calendar is fetched anew after the locale changes; French weeks start on Monday (2),
    // Korean ones above on Sunday (1).
    EXPECT_EQ(Calendar::current().firstWeekday(), 2);

    auto installed = calendarIn("UTC");
    installed.setFirstWeekday(2);
    // An installed calendar takes the place of the one derived from the device, until the
    // fixture's TearDown removes it.
    Calendar::setCurrent(installed);
    EXPECT_EQ(Calendar::current(), installed);
    installed.setFirstWeekday(9);  // out of range: ignored
    EXPECT_EQ(installed.firstWeekday(), 2);
}

TEST_F(CalendarDevice, DateFromComponentsRollsOverAndFillsTheRest) {
    const auto calendar = calendarIn("Asia/Seoul");
    DateComponents parts;
    parts.year = 2019;
    parts.month = 2;
    parts.day = 29;
    // 2019 has no 29 February, so the surplus day rolls over to 1 March instead of failing. The
    // hour, not set yet, counts as 0.
    EXPECT_EQ(calendar.dateFromComponents(parts), seoul(2019, 3, 1));
    parts.month = 12;
    parts.day = 31;
    parts.hour = 23;
    // The year is still the one set above; the minute and second that were never set count as 0.
    EXPECT_EQ(calendar.dateFromComponents(parts), seoul(2019, 12, 31, 23));
}

TEST_F(CalendarDevice, AddingSeveralUnitsGoesLargestFirst) {
    DateComponents step;
    step.month = 1;
    step.day = 1;
    // 31 January + 1 month = 28 February, then + 1 day = 1 March.
    EXPECT_EQ(calendarIn("Asia/Seoul").dateByAdding(step, seoul(2019, 1, 31)), seoul(2019, 3, 1));
}

}  // namespace
