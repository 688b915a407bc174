#include "traveler/ui/tab_paging/lintra/transitions/LintraPositionalUtil.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct NeighbourCase {
    const char* name;
    CGFloat position;
    int minimum;
    int maximum;
    int lower;
    int upper;
};

const NeighbourCase kNeighbours[] = {
    {"BetweenTwoItems", 1.4, 0, 3, 1, 2},
    {"OnAnItem", 2.0, 0, 3, 2, 2},
    {"BouncingBeforeTheFirst", -0.3, 0, 3, 0, 0},
    {"BouncingPastTheLast", 3.6, 0, 3, 3, 3},
    {"MinimumAboveMaximum", 1.5, 2, 1, 2, 1},
    {"NotANumber", std::numeric_limits<CGFloat>::quiet_NaN(), 0, 3, 0, 0},
    {"InfinitelyFar", std::numeric_limits<CGFloat>::infinity(), 0, 3, 3, 3},
    {"InfinitelyBefore", -std::numeric_limits<CGFloat>::infinity(), 0, 3, 0, 0},
};

class LintraNeighbourIndices : public CaseTest<NeighbourCase> {};

CASE_TEST(LintraNeighbourIndices, ClampFloorAndCeilingIntoTheRange) {
    const auto& c = GetParam();
    const auto [lower, upper] = LintraPositionalUtil::lowerAndUpperIndex(c.position, c.minimum, c.maximum);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
}

INSTANTIATE_CASES(Positions, LintraNeighbourIndices, kNeighbours,
                  [](const auto& info) { return std::string(info.param.name); });

struct TargetCase {
    const char* name;
    CGFloat position;
    SorvikNavigationDirection direction;
    int target;
};

const TargetCase kTargets[] = {
    {"ForwardTakesTheCeiling", 1.2, SorvikNavigationDirection::forward, 2},
    {"ReverseTakesTheFloor", 1.2, SorvikNavigationDirection::reverse, 1},
    {"NeutralTakesTheCeiling", 1.2, SorvikNavigationDirection::neutral, 2},
    {"ForwardStopsAtTheLast", 2.7, SorvikNavigationDirection::forward, 2},
    {"ReverseStopsAtTheFirst", -0.5, SorvikNavigationDirection::reverse, 0},
};

class LintraTargetIndex : public CaseTest<TargetCase> {};

CASE_TEST(LintraTargetIndex, RoundsByDirectionWithinAHalfOpenRange) {
    const auto& c = GetParam();
    EXPECT_EQ(LintraPositionalUtil::targetIndex(c.position, c.direction, 0, 3), c.target);
}

INSTANTIATE_CASES(Moves, LintraTargetIndex, kTargets,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
