#include "platform/foundation/dates/Clock.h"

#include "platform/foundation/dates/Date.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace koz_clock_tests {

// A shifted clock stands in for the process's clock for a whole run: it must
// read the chosen instant at once, whichever side of the machine's day it
// lies, and then go on forwards, never back towards the machine's time.
struct ShiftedStartCase {
    const char* name;
    double start;  // seconds since 1970
};

const ShiftedStartCase kShiftedStartCases[] = {
    {"BeforeTheMachinesDay", 1'000'000'000.0},  // 2001-09-09
    {"AfterTheMachinesDay", 4'102'444'800.0},   // 2100-01-01
};

class ShiftedSystemClockTest : public CaseTest<ShiftedStartCase> {
protected:
    void TearDown() override { installPinnedTestClock(); }
};

CASE_TEST(ShiftedSystemClockTest, StartsAtItsInstantAndRunsOn) {
    const double start = GetParam().start;
    Clock::install(std::make_shared<ShiftedSystemClock>(start));

    const double first = Date::now().timeIntervalSince1970();
    const double second = Date::now().timeIntervalSince1970();
    // A minute of slack only for a machine that stalls the test process.
    EXPECT_GE(first, start);
    EXPECT_LT(first, start + 60);
    EXPECT_GE(second, first);
}

INSTANTIATE_CASES(Starts, ShiftedSystemClockTest, kShiftedStartCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_clock_tests
