#include "traveler/config/KOZCommonFunctions.h"

#include "platform/foundation/dates/TimeZone.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    const char* name;
    const char* zone;
    long long time;
    const char* expected;
};

class FormattedDate : public ::testing::TestWithParam<DayCase> {
protected:
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

TEST_P(FormattedDate, IsTheDayInTheDevicesZoneOrEmptyForNoTime) {
    const auto& c = GetParam();
    TimeZone::setCurrent(TimeZone::named(c.zone));
    EXPECT_EQ(getFormattedDateString(c.time), c.expected);
}

const DayCase kDays[] = {
    {"Zero", "UTC", 0, ""},
    {"Negative", "Asia/Seoul", -86400, ""},
    {"SecondDayUTC", "UTC", 86400, "1970-01-02"},
    {"SecondDaySeoul", "Asia/Seoul", 86400, "1970-01-02"},
    {"JustBeforeMidnightUTCIsTheNextDayInSeoul", "Asia/Seoul", 86400 + 86399, "1970-01-03"},
};

INSTANTIATE_TEST_SUITE_P(Times, FormattedDate, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
