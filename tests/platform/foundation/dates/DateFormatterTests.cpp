/*
 * Checks the formatter in both directions: one table writes dates by pattern, zone and locale,
 * another reads texts and expects either an exact instant or a refusal. Single tests cover what a
 * formatter takes from the device when it is made, and what changes when its locale, zone or
 * pattern is set later. Expected instants come from the fixed-offset helpers of PinnedDevice.h,
 * and the fixture pins the device to Korean settings, on which the reading table relies.
 */
#include "platform/foundation/dates/DateFormatter.h"

#include "tests/platform/foundation/PinnedDevice.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    const char* pattern;
    Date date;
    const char* expected;
    // Rows that leave out the zone and locale are written for Seoul in Korean.
    const char* zone = "Asia/Seoul";
    const char* locale = "ko_KR";
};

class DateFormatting : public PinnedKoreanDevice, public WithCase<FormatCase> {};

CASE_TEST(DateFormatting, WritesThePattern) {
    const auto& c = GetParam();
    DateFormatter formatter;
    formatter.setDateFormat(c.pattern);
    formatter.setLocale(Locale(c.locale));
    formatter.setTimeZone(*TimeZone::named(c.zone));
    EXPECT_EQ(formatter.string(c.date), c.expected);
}

// A doubled letter pads and a single one does not: May is "05" under MM, March "3" under M. With
// hh both noon and midnight are 12:00, so only the "a" symbol tells them apart. In the row
// "utcZone", 8:30 in Seoul less nine hours is 23:30 on the day before.
const FormatCase kFormatCases[] = {
    {"monthDayWeekday", "M월 d일 (E)", seoul(2019, 3, 5), "3월 5일 (화)"},
    {"paddedMonthDayWeekday", "MM월 d일 (E)", seoul(2019, 5, 3), "05월 3일 (금)"},
    {"fullKoreanDate", "yyyy년 MM월 dd일, EEEE", seoul(2019, 3, 5), "2019년 03월 05일, 화요일"},
    {"yearMonth", "yyyy년 M월", seoul(2019, 11, 20), "2019년 11월"},
    {"dotted", "yyyy.MM.dd", seoul(2019, 3, 5), "2019.03.05"},
    {"shortDotted", "yy.MM.dd", seoul(2019, 3, 5), "19.03.05"},
    {"unpaddedDashes", "yyyy-M-d", seoul(2019, 3, 5), "2019-3-5"},
    {"slashedTime", "HH/mm", seoul(2019, 3, 5, 0, 5), "00/05"},
    // A wire date just before midnight UTC is already the next day in Seoul.
    {"zoneDecidesTheDay", "yyyy-MM-dd", wallClock(2019, 3, 5, 23, 30, 0, 0), "2019-03-06"},
    {"utcZone", "yyyy-MM-dd HH:mm", seoul(2019, 3, 6, 8, 30), "2019-03-05 23:30", "UTC"},
    {"noonIsAfternoon", "a hh:mm", seoul(2019, 3, 5, 12, 0), "오후 12:00"},
    {"midnightIsMorning", "a hh:mm", seoul(2019, 3, 5, 0, 0), "오전 12:00"},
    {"englishNoon", "a hh:mm", seoul(2019, 3, 5, 12, 0), "PM 12:00", "Asia/Seoul", "en_US"},
    // "y" is the calendar year: 30 and 31 December 2019 belong to week 1 of
    // 2020, which only "Y" follows.
    {"december30CalendarYear", "yyyy-MM-dd", seoul(2019, 12, 30), "2019-12-30"},
    {"december31CalendarYear", "yyyy-MM-dd", seoul(2019, 12, 31, 23, 59), "2019-12-31"},
    {"december31WeekYearDiffers", "YYYY-MM-dd", seoul(2019, 12, 31), "2020-12-31"},
    {"december30ShortYear", "yy.MM.dd", seoul(2024, 12, 30), "24.12.30"},
    {"epochInSeoul", "yyyy년 MM월 dd일, EEEE", Date(0), "1970년 01월 01일, 목요일"},
    {"epochWestOfUTC", "yyyy년 MM월 dd일, EEEE", Date(0), "1969년 12월 31일, 수요일", "America/Los_Angeles"},
    {"englishPosix", "EEE, dd MMM yyyy HH:mm:ss", wallClock(2019, 3, 5, 7, 8, 9, 0), "Tue, 05 Mar 2019 07:08:09",
     "UTC", "en_US_POSIX"},
};

INSTANTIATE_CASES(Cases, DateFormatting, kFormatCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* pattern;
    const char* text;
    // No value means that the text must be refused.
    std::optional<Date> expected;
};

class DateParsing : public PinnedKoreanDevice, public WithCase<ParseCase> {};

CASE_TEST(DateParsing, ReadsOnlyWholeValidTexts) {
    const auto& c = GetParam();
    // No locale or zone is set, so the pinned device decides: "2019-03-05" is read as midnight in
    // Seoul, which is 15:00 UTC on 4 March.
    DateFormatter formatter;
    formatter.setDateFormat(c.pattern);
    auto date = formatter.date(c.text);
    // Once both sides agree on having a value, a date that was read also guarantees an expected
    // one to dereference below.
    ASSERT_EQ(date.has_value(), c.expected.has_value());
    if (date) {
        EXPECT_EQ(date->timeIntervalSince1970(), c.expected->timeIntervalSince1970());
    }
}

// Impossible dates are refused and not rolled over, unlike the calendar's dateFromComponents,
// which turns 29 February 2019 into 1 March. The match is strict as well: "2019-3-5" fits yyyy-M-d
// but not yyyy-MM-dd, and one trailing character spoils an otherwise valid text.
const ParseCase kParseCases[] = {
    {"isoDay", "yyyy-MM-dd", "2019-03-05", seoul(2019, 3, 5)},
    {"leapDay", "yyyy-MM-dd", "2020-02-29", seoul(2020, 2, 29)},
    {"dotted", "yyyy.MM.dd", "2019.12.31", seoul(2019, 12, 31)},
    {"dayAndTime", "yyyy-MM-dd HH:mm:ss", "2019-03-05 13:04:05", seoul(2019, 3, 5, 13, 4, 5)},
    {"unpaddedPattern", "yyyy-M-d", "2019-3-5", seoul(2019, 3, 5)},
    // Fields the pattern lacks come from 1 January 2000.
    {"timeOnly", "HH/mm", "09/30", seoul(2000, 1, 1, 9, 30)},
    {"february30", "yyyy-MM-dd", "2019-02-30", std::nullopt},
    {"notALeapYear", "yyyy-MM-dd", "2019-02-29", std::nullopt},
    {"month13", "yyyy-MM-dd", "2019-13-01", std::nullopt},
    {"unpaddedText", "yyyy-MM-dd", "2019-3-5", std::nullopt},
    {"trailingText", "yyyy-MM-dd", "2019-03-05x", std::nullopt},
    {"otherSeparator", "yyyy-MM-dd", "2019/03/05", std::nullopt},
    {"empty", "yyyy-MM-dd", "", std::nullopt},
    {"notADate", "yyyy-MM-dd", "tomorrow", std::nullopt},
    {"hour25", "HH/mm", "25/00", std::nullopt},
};

INSTANTIATE_CASES(Cases, DateParsing, kParseCases,
                  [](const auto& info) { return std::string(info.param.name); });

using DateFormatterDevice = PinnedKoreanDevice;

TEST_F(DateFormatterDevice, NewFormatterTakesTheDeviceLocaleAndZoneWhenMade) {
    DateFormatter korean;
    korean.setDateFormat("E HH:mm");
    EXPECT_EQ(korean.locale().identifier(), "ko_KR");
    EXPECT_EQ(korean.timeZone().identifier(), "Asia/Seoul");
    EXPECT_EQ(korean.string(seoul(2019, 3, 5, 9, 0)), "화 09:00");

    Locale::setCurrent(Locale("en_US"));
    TimeZone::setCurrent(TimeZone::named("UTC"));
    // The formatter made earlier keeps what it took; a new one follows.
    EXPECT_EQ(korean.string(seoul(2019, 3, 5, 9, 0)), "화 09:00");
    DateFormatter english;
    english.setDateFormat("E HH:mm");
    // 9:00 in Seoul is 0:00 UTC, still the same Tuesday, so both the language and the hour show
    // the new settings.
    EXPECT_EQ(english.string(seoul(2019, 3, 5, 9, 0)), "Tue 00:00");
}

TEST_F(DateFormatterDevice, AmPmSymbolsFollowTheLocale) {
    DateFormatter formatter;
    EXPECT_EQ(formatter.amSymbol(), "오전");
    EXPECT_EQ(formatter.pmSymbol(), "오후");
    // Setting the locale on an existing formatter replaces both symbols, which it had taken from
    // the Korean device.
    formatter.setLocale(Locale::enUSPOSIX());
    EXPECT_EQ(formatter.amSymbol(), "AM");
    EXPECT_EQ(formatter.pmSymbol(), "PM");
}

TEST_F(DateFormatterDevice, WritesAndReadsBackInAFixedOffsetZone) {
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm");
    // The offset is in seconds: 5 * 3600 + 1800 = 19800, or five and a half hours, so midnight UTC
    // is written as 05:30 and must read back as the same instant.
    formatter.setTimeZone(TimeZone::fixed("Test/Plus0530", 5 * 3600 + 1800, std::nullopt));
    const Date date = wallClock(2019, 3, 5, 0, 0, 0, 0);
    EXPECT_EQ(formatter.string(date), "2019-03-05 05:30");
    EXPECT_EQ(formatter.date("2019-03-05 05:30"), date);
}

TEST_F(DateFormatterDevice, ChangingThePatternOfOneFormatterTakesEffect) {
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    EXPECT_EQ(formatter.string(seoul(2019, 3, 5)), "2019-03-05");
    formatter.setDateFormat("yyyy/MM/dd");
    EXPECT_EQ(formatter.string(seoul(2019, 3, 5)), "2019/03/05");
    // Reading must follow the new pattern too, so a text in the old one is now refused.
    EXPECT_FALSE(formatter.date("2019-03-05"));
}

// Runs without the fixture, so it must clear the locale it installs, or later tests would inherit
// it. The host's own locale is unknown here, hence only a check that it has a name.
TEST(Locale, CurrentIsInstalledOrTheHosts) {
    Locale::setCurrent(Locale("ko_KR"));
    EXPECT_EQ(Locale::current().identifier(), "ko_KR");
    Locale::setCurrent(std::nullopt);
    EXPECT_FALSE(Locale::current().identifier().empty());
    EXPECT_EQ(Locale::enUSPOSIX().identifier(), "en_US_POSIX");
}

}  // namespace
