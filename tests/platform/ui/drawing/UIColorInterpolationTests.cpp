#include "platform/ui/drawing/UIColor.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UIColor kOrange(1, 0.5, 0, 1);

struct InterpolationCase {
    std::string name;
    UIColor from;
    UIColor to;
    CGFloat percent;
    UIColor::RGBA expected;
};

class UIColorInterpolationTest : public CaseTest<InterpolationCase> {};

CASE_TEST(UIColorInterpolationTest, EveryComponentMovesByTheFraction) {
    const auto& row = GetParam();
    const auto mixed = UIColor::interpolate(row.from, row.to, row.percent);
    ASSERT_TRUE(mixed);
    const auto rgba = mixed->rgba();
    ASSERT_TRUE(rgba);
    EXPECT_NEAR(rgba->red, row.expected.red, 1e-12);
    EXPECT_NEAR(rgba->green, row.expected.green, 1e-12);
    EXPECT_NEAR(rgba->blue, row.expected.blue, 1e-12);
    EXPECT_NEAR(rgba->alpha, row.expected.alpha, 1e-12);
}

INSTANTIATE_CASES(
    Fractions, UIColorInterpolationTest,
    {
        InterpolationCase{"zeroGivesTheFirst", UIColor::white(), kOrange, 0, {1, 1, 1, 1}},
        InterpolationCase{"oneGivesTheSecond", UIColor::white(), kOrange, 1, {1, 0.5, 0, 1}},
        InterpolationCase{"halfway", UIColor::black(), kOrange, 0.5, {0.5, 0.25, 0, 1}},
        InterpolationCase{"alphaMovesToo", UIColor::clear(), UIColor(0, 0, 1, 1), 0.25, {0, 0, 0.25, 0.25}},
        // Not clamped: past the second colour each component keeps going
        // until the colour's own 0...1 range stops it.
        InterpolationCase{"pastTheSecond", UIColor(0.2, 0.2, 0.2, 1), UIColor(0.4, 0.1, 0.2, 1), 2,
                          {0.6, 0, 0.2, 1}},
        InterpolationCase{"beforeTheFirst", UIColor(0.2, 0.2, 0.2, 1), UIColor(0.4, 0.1, 0.2, 1), -0.5,
                          {0.1, 0.25, 0.2, 1}}},
    [](const auto& info) { return info.param.name; });

TEST(UIColorInterpolation, TheResultIsAnRGBAColourEvenBetweenGreyLevels) {
    const auto mixed = UIColor::interpolate(UIColor::black(), UIColor::white(), 0.5);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, UIColor(0.5, 0.5, 0.5, 1));
    EXPECT_NE(*mixed, UIColor::gray());
}

}  // namespace
