#include "traveler/extensions/foundation/KOZRetryPolicy.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WaitCase {
    const char* name;
    KOZRetryPolicy policy;
    int failures;
    double draw;
    double expected;
};

constexpr KOZRetryPolicy kStandard{};

// The waits of the standard policy and of policies a caller could mistype:
// the first after one failure (or none), doubling, held at the longest, and
// shortened by the draw up to the jitter, never lengthened.
const WaitCase kWaitCases[] = {
    {"FirstAfterOneFailure", kStandard, 1, 0, 2},
    {"NoFailureCountsAsOne", kStandard, 0, 0, 2},
    {"DoublesEachFailure", kStandard, 4, 0, 16},
    {"ReachesTheLongest", kStandard, 6, 0, 64},
    {"HeldAtTheLongest", kStandard, 400, 0, 64},
    {"TheWholeJitterTakesAQuarter", kStandard, 1, 1, 1.5},
    {"HalfTheJitter", kStandard, 6, 0.5, 56},
    {"ADrawPastOneIsTheWholeJitter", kStandard, 1, 7, 1.5},
    {"ANegativeDrawShortensNothing", kStandard, 1, -3, 2},
    {"AFactorBelowOneNeverShrinks", {2, 0.5, 0, 64}, 5, 0, 2},
    {"ALongestBelowTheFirstIsTheFirst", {10, 2, 0, 4}, 3, 0, 10},
    {"AJitterPastOneStopsAtNothing", {2, 2, 3, 64}, 1, 1, 0},
};

class RetryPolicyWaits : public CaseTest<WaitCase> {};

CASE_TEST(RetryPolicyWaits, WaitsAsItsPolicySays) {
    const auto& row = GetParam();
    EXPECT_DOUBLE_EQ(row.policy.wait(row.failures, row.draw), row.expected);
}

INSTANTIATE_CASES(Rows, RetryPolicyWaits, kWaitCases, [](const auto& info) { return std::string(info.param.name); });

// Its own draw stays within the jitter, and a test can pin it.
TEST(RetryPolicy, ItsOwnDrawStaysWithinTheJitterAndCanBePinned) {
    for (int i = 0; i < 200; ++i) {
        const double wait = kStandard.wait(3);
        EXPECT_LE(wait, 8.0);
        EXPECT_GE(wait, 6.0);
    }
    KOZRetryPolicy::pinDrawForTesting([] { return 1.0; });
    EXPECT_DOUBLE_EQ(kStandard.wait(3), 6.0);
    KOZRetryPolicy::pinDrawForTesting(nullptr);
    EXPECT_DOUBLE_EQ(KOZRetryPolicy::standard().firstWait, 2.0);
}

}  // namespace
