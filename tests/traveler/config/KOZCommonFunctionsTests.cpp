/*
 * Checks that getFormattedDateString turns seconds since 1970 into a day in the current time zone,
 * and a zero or negative time into an empty text.
 */
#include "traveler/config/KOZCommonFunctions.h"

#include "platform/foundation/dates/TimeZone.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    const char* name;
    const char* zone;
    long long time;
    const char* expected;
};

class FormattedDate : public CaseTest<DayCase> {
protected:
    // The current zone is shared by the whole program, so it is given back after each case.
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

CASE_TEST(FormattedDate, IsTheDayInTheDevicesZoneOrEmptyForNoTime) {
    const auto& c = GetParam();
    TimeZone::setCurrent(TimeZone::named(c.zone));
    EXPECT_EQ(getFormattedDateString(c.time), c.expected);
}

// 86400 + 86399 is 23:59:59 UTC on 2 January; Seoul, nine hours ahead, already has 3 January.
const DayCase kDays[] = {
    {"Zero", "UTC", 0, ""},
    {"Negative", "Asia/Seoul", -86400, ""},
    {"SecondDayUTC", "UTC", 86400, "1970-01-02"},
    {"SecondDaySeoul", "Asia/Seoul", 86400, "1970-01-02"},
    {"JustBeforeMidnightUTCIsTheNextDayInSeoul", "Asia/Seoul", 86400 + 86399, "1970-01-03"},
};

INSTANTIATE_CASES(Times, FormattedDate, kDays,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
