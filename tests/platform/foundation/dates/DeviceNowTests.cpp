#include "platform/foundation/dates/DeviceNow.h"
#include "platform/foundation/dates/TimeZone.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What the application and the fixture API both read from KOZ_DEVICE_NOW:
// an instant on a day from 1970-01-01 to 2200-12-31 in the device's zone,
// or one line naming the setting. A row past either end is a world the next
// start could not keep; one that is not an instant must never read as 1970.
enum class Read { taken, notAnInstant, outOfRange };

struct DeviceNowCase {
    const char* name;
    const char* text;
    const char* zone;
    Read read;
    double instant = 0;  // when taken
};

const DeviceNowCase kDeviceNowCases[] = {
    {"InstantWithItsOffset", "2026-12-17T13:50:00+09:00", "Asia/Seoul", Read::taken, 1797483000},
    {"InstantInUTC", "2026-12-17T04:50:00Z", "Asia/Seoul", Read::taken, 1797483000},
    {"InstantWestOfUTC", "2026-12-16T23:50:00-05:00", "Asia/Seoul", Read::taken, 1797483000},
    {"SecondsSince1970", "1797483000", "Asia/Seoul", Read::taken, 1797483000},
    {"SecondsWithAFraction", "1797483000.5", "Asia/Seoul", Read::taken, 1797483000.5},
    // The ends, in Seoul: its first day began nine hours before 1970 in UTC.
    {"FirstSecondOfTheFirstDay", "1970-01-01T00:00:00+09:00", "Asia/Seoul", Read::taken, -32400},
    {"FirstDayInNegativeSeconds", "-32400", "Asia/Seoul", Read::taken, -32400},
    {"LastSecondOfTheLastDay", "2200-12-31T23:59:59+09:00", "Asia/Seoul", Read::taken, 7289621999},
    {"ASecondBeforeTheFirstDay", "1969-12-31T23:59:59+09:00", "Asia/Seoul", Read::outOfRange},
    {"SecondsBeforeTheFirstDay", "-32401", "Asia/Seoul", Read::outOfRange},
    {"TheDayAfterTheLastDay", "2201-01-01T00:00:00+09:00", "Asia/Seoul", Read::outOfRange},
    // The same instant is on the last day in UTC while Seoul is past it.
    {"SeoulsNewYearIsUTCsLastDay", "2201-01-01T00:00:00+09:00", "UTC", Read::taken, 7289622000},
    {"UTCsFirstSecond", "0", "UTC", Read::taken, 0},
    {"BeforeUTCsFirstDay", "-1", "UTC", Read::outOfRange},
    {"LargestSeconds", "9223372036854775807", "Asia/Seoul", Read::outOfRange},
    {"FarBefore1970", "-9999999999", "Asia/Seoul", Read::outOfRange},
    {"YearTenThousand", "10000-01-01T00:00:00+09:00", "Asia/Seoul", Read::outOfRange},
    {"Empty", "", "Asia/Seoul", Read::notAnInstant},
    {"AWord", "tomorrow", "Asia/Seoul", Read::notAnInstant},
    {"WithoutItsOffset", "2026-12-17T13:50:00", "Asia/Seoul", Read::notAnInstant},
    {"ADayAlone", "2026-12-17", "Asia/Seoul", Read::notAnInstant},
    {"TextAfterTheInstant", "2026-12-17T13:50:00+09:00 and more", "Asia/Seoul", Read::notAnInstant},
    {"TwoFractions", "1797483000.5.5", "Asia/Seoul", Read::notAnInstant},
    {"AnExponent", "1.797483e9", "Asia/Seoul", Read::notAnInstant},
    {"Infinity", "inf", "Asia/Seoul", Read::notAnInstant},
    {"NotANumber", "nan", "Asia/Seoul", Read::notAnInstant},
    {"ABlankBefore", " 1797483000", "Asia/Seoul", Read::notAnInstant},
    {"Hexadecimal", "0x6b24e4b8", "Asia/Seoul", Read::notAnInstant},
    {"ASignAlone", "-", "Asia/Seoul", Read::notAnInstant},
};

class DeviceNowRead : public CaseTest<DeviceNowCase> {};

CASE_TEST(DeviceNowRead, TakesTheInstantsOfThePhonesDaysAlone) {
    const auto& c = GetParam();
    const auto zone = TimeZone::named(c.zone);
    ASSERT_TRUE(zone);
    std::string error;
    const auto instant = readDeviceNow(c.text, *zone, error);
    switch (c.read) {
    case Read::taken:
        ASSERT_TRUE(instant) << error;
        EXPECT_DOUBLE_EQ(*instant, c.instant);
        EXPECT_TRUE(deviceDayHolds(*instant, *zone));
        break;
    case Read::notAnInstant:
        EXPECT_FALSE(instant);
        EXPECT_EQ(error, std::string("KOZ_DEVICE_NOW: not an instant: ") + c.text +
                             ", e.g. KOZ_DEVICE_NOW=2026-12-18T11:23:00+09:00 or KOZ_DEVICE_NOW=1797560580");
        break;
    case Read::outOfRange:
        EXPECT_FALSE(instant);
        EXPECT_EQ(error, std::string("KOZ_DEVICE_NOW: ") + c.text +
                             " is not a day of the phone's calendar, 1970-01-01 to 2200-12-31 in " + c.zone);
        break;
    }
}

INSTANTIATE_CASES(Cases, DeviceNowRead, kDeviceNowCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace
