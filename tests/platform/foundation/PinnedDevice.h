#pragma once

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"

#include <gtest/gtest.h>

#include <string>

// Pins the device to a Korean phone for one test: ko_KR, Asia/Seoul, the
// default Gregorian calendar; puts the host's settings back afterwards.
class PinnedKoreanDevice : public testing::Test {
protected:
    void SetUp() override {
        Locale::setCurrent(Locale("ko_KR"));
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Calendar::setCurrent(std::nullopt);
    }
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
        Calendar::setCurrent(std::nullopt);
    }
};

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's
// civil-date algorithm), so tests can name instants without the calendar
// under test.
constexpr long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The instant of a wall-clock time at a fixed offset from UTC.
constexpr Date wallClock(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int offsetHours = 9) {
    return Date(static_cast<double>(daysFromCivil(y, m, d) * 86400 + h * 3600 + mi * 60 + s - offsetHours * 3600));
}

// Seoul has kept UTC+9 without daylight saving since 1988.
constexpr Date seoul(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return wallClock(y, m, d, h, mi, s, 9); }
