#include "platform/ui/drawing/UIBezierPath.h"

#include "tests/platform/ui/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

namespace {

using Kind = UIBezierPath::Element::Kind;

// The point of a cubic curve from `from` at its parameter's middle.
CGPoint curveMiddle(CGPoint from, const UIBezierPath::Element& curve) {
    const auto at = [](CGFloat p0, CGFloat p1, CGFloat p2, CGFloat p3) { return (p0 + 3 * p1 + 3 * p2 + p3) / 8; };
    return {at(from.x, curve.control1.x, curve.control2.x, curve.point.x),
            at(from.y, curve.control1.y, curve.control2.y, curve.point.y)};
}

TEST(UIBezierPathOval, RunsThroughTheMiddlesOfItsRectanglesSidesAndStaysOnTheEllipse) {
    const CGRect box{100, 200, 80, 40};
    const auto oval = UIBezierPath::ovalIn(box);
    EXPECT_EQ(oval.ovalRect(), std::optional<CGRect>(box));
    EXPECT_EQ(oval.bounds(), box);
    const auto& e = oval.elements();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].kind, Kind::move);
    EXPECT_EQ(e[5].kind, Kind::close);
    const CGPoint sides[] = {{180, 220}, {140, 240}, {100, 220}, {140, 200}, {180, 220}};
    EXPECT_EQ(e[0].point, sides[0]);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(e[i].kind, Kind::curve);
        EXPECT_EQ(e[i].point, sides[i]);
        // Half-way along each quarter lies on (x/40)^2 + (y/20)^2 = 1 about the centre.
        const CGPoint m = curveMiddle(e[i - 1].point, e[i]);
        EXPECT_NEAR(std::pow((m.x - 140) / 40, 2) + std::pow((m.y - 220) / 20, 2), 1.0, 0.001);
    }
    EXPECT_EQ(UIBezierPath::ovalIn({5, 5, 0, 0}).bounds(), (CGRect{5, 5, 0, 0})) << "an empty box gives a point";
    EXPECT_FALSE(UIBezierPath::rect(box).ovalRect());
}

TEST(UIBezierPathOval, MorphsIntoTheOvalOfTheRectangleBetween) {
    const auto between = UIBezierPath::interpolate(UIBezierPath::ovalIn({0, 0, 10, 10}),
                                                   UIBezierPath::ovalIn({10, 20, 30, 50}), 0.25);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->ovalRect(), std::optional<CGRect>(CGRect{2.5, 5, 15, 20}));
    const auto expected = UIBezierPath::ovalIn({2.5, 5, 15, 20});
    ASSERT_EQ(between->elements().size(), expected.elements().size());
    for (std::size_t i = 0; i < expected.elements().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = between->elements()[i];
        const auto& want = expected.elements()[i];
        EXPECT_EQ(got.kind, want.kind);
        for (auto [a, b] : {std::pair{got.point, want.point}, std::pair{got.control1, want.control1},
                            std::pair{got.control2, want.control2}}) {
            EXPECT_NEAR(a.x, b.x, 1e-9);
            EXPECT_NEAR(a.y, b.y, 1e-9);
        }
    }
    EXPECT_FALSE(UIBezierPath::interpolate(UIBezierPath::ovalIn({0, 0, 10, 10}), UIBezierPath::rect({0, 0, 10, 10}), 0.5))
        << "different elements cannot be morphed";
}

TEST(UIBezierPathOval, AnAppendedPathKeepsBothAndIsNoLongerAnOval) {
    auto hole = UIBezierPath::ovalIn({10, 10, 20, 20});
    hole.append(UIBezierPath::rect({0, 0, 100, 50}));
    EXPECT_FALSE(hole.ovalRect());
    EXPECT_EQ(hole.elements().size(), 6u + 5u);
    EXPECT_EQ(hole.bounds(), (CGRect{0, 0, 100, 50}));
}

}  // namespace
