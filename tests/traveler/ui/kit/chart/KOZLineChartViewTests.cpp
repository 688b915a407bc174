/*
 * Drives a bar view with pairs of value and maximum, then reads back the width and the path of its
 * line layer. A table supplies the lengths for updates without animation, and single tests cover
 * the untouched view, the animated update and writes to the values alone. updateLine is the call
 * that redraws; the setters change what value() reads but leave the path as it was.
 */
#include "traveler/ui/kit/chart/KOZLineChartView.h"

#include "platform/ui/drawing/CAShapeLayer.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BarCase {
    const char* name;
    std::int64_t value;
    std::int64_t maximum;
    CGFloat length;
};

// A 200-point-wide view.
const BarCase kBarCases[] = {
    {"ZeroValueNoBar", 0, 10, 0},
    {"ValueEqualsMaximumFullWidth", 7, 7, 200},
    {"OneThirdTruncatedPercentage", 1, 3, 66},
    {"TinyShareIsOnePoint", 1, 1000, 1},
    {"OverMaximumRunsPastTheView", 150, 100, 300},
    {"NegativeValueIsOnePoint", -5, 100, 1},
    {"ZeroMaximumNeverDivides", 3, 0, 0},
};

class LineChartBarTest : public CaseTest<BarCase> {};

CASE_TEST(LineChartBarTest, BarRunsAlongTheTopOfTheView) {
    const BarCase& c = GetParam();
    auto view = KOZLineChartView::make({0, 0, 200, 20});
    view->updateLine(c.value, c.maximum, false);
    EXPECT_DOUBLE_EQ(view->realWidth(), c.length);
    ASSERT_TRUE(view->line->path);
    const auto& elements = view->line->path->elements();
    ASSERT_EQ(elements.size(), 2u);
    // A stroke 6 points wide centred on y = 3 covers 0 to 6, flush with the top edge.
    EXPECT_EQ(elements[0].point, (CGPoint{0, 3}));
    EXPECT_EQ(elements[1].point, (CGPoint{c.length, 3}));
    EXPECT_TRUE(view->line->animationKeys().empty()) << "no animation asked for";
}

INSTANTIATE_CASES(Lengths, LineChartBarTest, kBarCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(LineChartView, NewViewShowsOnlyTheTrack) {
    auto view = KOZLineChartView::make({0, 0, 200, 20});
    EXPECT_EQ(view->backgroundColor(), ColorName::gray200.color());
    EXPECT_EQ(view->line->strokeColor, ColorName::blue400.color());
    EXPECT_EQ(view->line->lineWidth, 6);
    EXPECT_FALSE(view->line->path);
    EXPECT_EQ(view->line->superlayer().get(), &view->layer());
}

TEST(LineChartView, AnimatedUpdatesRestartTheGrowAnimation) {
    auto view = KOZLineChartView::make({0, 0, 200, 20});
    view->updateLine(5, 10);
    auto first = view->line->animation("animateLine");
    view->updateLine(6, 10);
    auto second = std::dynamic_pointer_cast<CABasicAnimation>(view->line->animation("animateLine"));
    ASSERT_TRUE(second);
    // first still holds the earlier animation, so the new one cannot sit at the same address and
    // look equal by accident.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->keyPath, "strokeEnd");
    EXPECT_EQ(second->duration, 1.5);
    EXPECT_EQ(std::get<CGFloat>(second->fromValue), 0);
    EXPECT_EQ(std::get<CGFloat>(second->toValue), 1);
    EXPECT_EQ(second->timingFunction, "easeInEaseOut");
    // The layer's own strokeEnd stays at 1, so the bar remains full once the animation is removed.
    EXPECT_EQ(view->line->strokeEnd, 1);
}

TEST(LineChartView, WritingValuesAloneLeavesTheBar) {
    auto view = KOZLineChartView::make({0, 0, 200, 20});
    view->updateLine(1, 2, false);
    const auto before = view->line->path;
    view->setValue(2);
    view->setMaximumValue(4);
    EXPECT_EQ(view->line->path, before);
    view->setValue(9);
    EXPECT_EQ(view->value(), 4) << "reads clamp into the range";
}

}  // namespace
