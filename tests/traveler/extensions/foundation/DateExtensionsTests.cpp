/*
 * Pins the date texts of ext: the 12-hour clock, custom patterns, the Korean month, day and
 * weekday, and the wording of how long ago a date was. Most tests build on PinnedKoreanDevice, and
 * single tests then switch the current time zone or locale to show which outputs follow the device
 * and which stay Korean. The relative texts also need a fixed present, so a manual clock is set
 * before the date is derived from it. The unit formatter behind such wording is tested directly on
 * date components as well.
 */
#include "traveler/extensions/foundation/DateExtensions.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "tests/platform/foundation/PinnedDevice.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/DateComponentUnitFormatter.h"

#include <gtest/gtest.h>

#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace date_extensions_tests {

namespace {

std::string caseName(const std::string& name) { return name; }

// ---- the chat's 12-hour clock -------------------------------------------------

struct ClockCase {
    std::string name;
    int hour;
    int minute;
    std::string expected;
};

// Hours 0 to 11 take 오전 and keep their number, so midnight reads 00 and not 12. Hours 12 to 23
// take 오후, where 12 stays 12 and later hours drop twelve: 13:05 becomes 01:05.
const ClockCase kClockCases[] = {
    {"Midnight", 0, 0, "오전 00:00"},
    {"JustAfterMidnight", 0, 5, "오전 00:05"},
    {"Morning", 9, 30, "오전 09:30"},
    {"LastMorningMinute", 11, 59, "오전 11:59"},
    {"Noon", 12, 0, "오후 12:00"},
    {"AfterNoonIsAfternoon", 12, 40, "오후 12:40"},
    {"OnePm", 13, 0, "오후 01:00"},
    {"AfternoonDropsTwelve", 13, 5, "오후 01:05"},
    {"LastMinuteOfTheDay", 23, 59, "오후 11:59"},
};

class TimeStringWithNoon : public PinnedKoreanDevice, public WithCase<ClockCase> {};

CASE_TEST(TimeStringWithNoon, GivesKoreanTwelveHourClock) {
    const auto& c = GetParam();
    // The 59 seconds must be cut off and not rounded: 23:59:59 still reads 11:59.
    EXPECT_EQ(ext::timeStringWithNoonFromDate(seoul(2019, 5, 3, c.hour, c.minute, 59)), c.expected);
}

INSTANTIATE_CASES(DateExtensions, TimeStringWithNoon, kClockCases,
                  [](const auto& info) { return caseName(info.param.name); });

class DateExtensionsTest : public PinnedKoreanDevice {};

TEST_F(DateExtensionsTest, ClockFollowsTheDevicesZone) {
    // 03:00 UTC is noon in Seoul and 04:00 in Paris (summer time).
    const Date instant = wallClock(2019, 5, 3, 3, 0, 0, 0);
    EXPECT_EQ(ext::timeStringWithNoonFromDate(instant), "오후 12:00");
    // The instant stays the same and just the current zone changes, so a formatter that kept the
    // first zone would repeat the Seoul text.
    TimeZone::setCurrent(TimeZone::named("Europe/Paris"));
    EXPECT_EQ(ext::timeStringWithNoonFromDate(instant), "오전 05:00");
}

// ---- patterns and the date filter's Korean date -------------------------------

TEST_F(DateExtensionsTest, CustomPatternWritesInTheDevicesZone) {
    EXPECT_EQ(ext::string(seoul(2019, 5, 3, 0, 30), "yyyy-MM-dd"), "2019-05-03");
    // The same instant is still the 2nd in UTC: the device's zone decides the day.
    TimeZone::setCurrent(TimeZone::named("UTC"));
    EXPECT_EQ(ext::string(seoul(2019, 5, 3, 0, 30), "yyyy-MM-dd"), "2019-05-02");
}

TEST_F(DateExtensionsTest, CustomPatternLastDaysOfDecemberKeepTheirYear) {
    // 30 December 2019 is a Monday in ISO week 1 of 2020. A week-based year would print 2020 here,
    // the calendar year prints 2019.
    EXPECT_EQ(ext::string(seoul(2019, 12, 30), "yyyy-MM-dd"), "2019-12-30");
}

struct KoreanDateCase {
    std::string name;
    Date date;
    std::string expected;
};

// These dates are built when the program starts, before a fixture exists, so they cannot rely on
// the pinned device being set up.
const KoreanDateCase kKoreanDateCases[] = {
    {"SingleDigitMonthLosesItsZero", seoul(2019, 5, 3), "5월 3일 (금)"},
    {"TwoDigitMonthStays", seoul(2019, 11, 20), "11월 20일 (수)"},
    {"OctoberKeepsItsZeroInside", seoul(2019, 10, 1), "10월 1일 (화)"},
    {"LastMinuteOfSunday", seoul(2019, 12, 1, 23, 59), "12월 1일 (일)"},
};

class StringKoreanFormat : public PinnedKoreanDevice, public WithCase<KoreanDateCase> {};

CASE_TEST(StringKoreanFormat, GivesMonthDayAndWeekday) {
    EXPECT_EQ(ext::stringKoreanFormat(GetParam().date), GetParam().expected);
}

INSTANTIATE_CASES(DateExtensions, StringKoreanFormat, kKoreanDateCases,
                  [](const auto& info) { return caseName(info.param.name); });

TEST_F(DateExtensionsTest, KoreanFormatIsKoreanOnAnEnglishDevice) {
    // The pattern and the weekday name must come from a fixed Korean locale. With the device's
    // locale the weekday would not read 금.
    Locale::setCurrent(Locale("en_US"));
    EXPECT_EQ(ext::stringKoreanFormat(seoul(2019, 5, 3)), "5월 3일 (금)");
}

// ---- how long ago ---------------------------------------------------------------

struct AgoCase {
    std::string name;
    double secondsFromNow;  // negative: in the past
    // True asks for a counted text such as "1 minute ago", false allows wording such as "A minute
    // ago" or "Tomorrow" when the count is one.
    bool numeric;
    std::string expected;
};

constexpr double kMinute = 60, kHour = 3600, kDay = 86400;

// The largest calendar unit that is not zero picks the text and the rest is dropped. 26 hours
// ahead is 1 day and 2 hours, hence "Tomorrow"; 9 days back is 1 week and 2 days, hence "Last
// week". 40 days before 15 May 2019 is 5 April, 1 month and 10 days back. Three times 366 days is
// 1098, a little over three full years, so the row does not sit on the boundary.
const AgoCase kAgoCases[] = {
    {"Now", 0, false, "Just now"},
    {"OneSecondAgo", -1, false, "Just now"},
    {"OneSecondAgoNumeric", -1, true, "1 second ago"},
    {"OneSecondAheadNumeric", 1, true, "In 1 second"},
    {"ThirtySecondsAgo", -30, false, "30 seconds ago"},
    {"NinetySecondsAgo", -90, false, "A minute ago"},
    {"NinetySecondsAgoNumeric", -90, true, "1 minute ago"},
    {"TwoHoursFiveMinutesAgo", -(2 * kHour + 5 * kMinute), false, "2 hours ago"},
    {"AnHourAhead", kHour, false, "In an hour"},
    {"TwentySixHoursAhead", 26 * kHour, false, "Tomorrow"},
    {"TwentySixHoursAheadNumeric", 26 * kHour, true, "In 1 day"},
    {"ThreeDaysAhead", 3 * kDay, false, "In 3 days"},
    {"ThreeDaysAgo", -3 * kDay, false, "3 days ago"},
    {"WeekAndTwoDaysAgoIsLastWeek", -9 * kDay, false, "Last week"},
    {"TwoWeeksAhead", 14 * kDay, false, "In 2 weeks"},
    {"FortyDaysAgo", -40 * kDay, false, "Last month"},
    {"FourHundredDaysAgo", -400 * kDay, false, "Last year"},
    {"ThreeYearsAgo", -3 * 366 * kDay, false, "3 years ago"},
};

class TimeAgoSinceNow : public PinnedKoreanDevice, public WithCase<AgoCase> {};

CASE_TEST(TimeAgoSinceNow, NamesTheLargestUnit) {
    const auto& c = GetParam();
    // Stops the clock at noon, so the present used to build the date and the one read inside
    // timeAgoSinceNow agree. With a running clock the rows of 0 and 1 second could tip over.
    ScopedManualClock clock(seoul(2019, 5, 15, 12).timeIntervalSince1970());
    const Date date = Date::now().addingTimeInterval(c.secondsFromNow);
    EXPECT_EQ(ext::timeAgoSinceNow(date, c.numeric), c.expected);
}

INSTANTIATE_CASES(DateExtensions, TimeAgoSinceNow, kAgoCases,
                  [](const auto& info) { return caseName(info.param.name); });

TEST(DateComponentUnitFormatterTest, FirstNonZeroUnitDecidesAndAbsentCountsAsZero) {
    DateComponentUnitFormatter formatter;
    DateComponents components;
    // No component is set, which counts as no difference at all.
    EXPECT_EQ(formatter.string(components, false), "Just now");
    components.minute = 5;
    components.second = -30;
    // A positive component means the past. The minute decides alone, so the second's opposite sign
    // has no effect.
    EXPECT_EQ(formatter.string(components, false), "5 minutes ago");
    components.month = -1;
    // The month outranks the minute that is still set, and its negative sign means the future.
    EXPECT_EQ(formatter.string(components, false), "Next month");
    EXPECT_EQ(formatter.string(components, true), "In 1 month");
}

}  // namespace

}  // namespace date_extensions_tests
