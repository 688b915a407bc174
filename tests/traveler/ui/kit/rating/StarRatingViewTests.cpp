/*
 * Tests the star rating control from three sides: touches turned into values, the events and
 * blocks sent on a change, and the drawing. Touch tests call the tracking methods directly on a
 * 100-point row, where a star is 20 points wide. Drawing tests push a recording CGContext, call
 * draw and then read the recorded operations. The control keeps two readings of its state,
 * storedValue, which may lie beyond the maximum, and value(), which is capped.
 */
#include "traveler/ui/kit/rating/StarRatingView.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One touch at x and the value it should give. At x = 47 the raw value is 47 / 20 = 2.35, which
// stays as it is, goes up to 2.5 or goes up to 3 depending on the two flags. A touch exactly on a
// half, 50 / 20 = 2.5, already goes up to 3 when half stars are not accurate.
struct TouchCase {
    const char* name;
    bool halfStars;
    bool accurate;
    CGFloat x;
    CGFloat expected;
};

// A 100-point row of five stars: 20 points a star.
const TouchCase kTouchCases[] = {
    {"AccurateKeepsTheFraction", true, true, 47, 2.35},
    {"HalfStarsRoundUpToTheHalf", true, false, 47, 2.5},
    {"HalfStarsRoundUpToTheWhole", true, false, 50, 3},
    {"WholeStarsRoundUp", false, false, 47, 3},
    {"LeftEdgeIsZero", true, true, 0, 0},
};

class StarTouchTest : public CaseTest<TouchCase> {};

CASE_TEST(StarTouchTest, TouchBecomesValue) {
    const TouchCase& c = GetParam();
    auto view = StarRatingView::make({0, 0, 100, 20});
    view->setAllowsHalfStars(c.halfStars);
    view->setAccurateHalfStars(c.accurate);
    view->beginTracking({c.x, 10});
    EXPECT_NEAR(view->value(), c.expected, 1e-9);
}

INSTANTIATE_CASES(Rounding, StarTouchTest, kTouchCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Counts control events and block calls apart, because they differ: a value out of range calls the
// block but sends no event. The lambdas hold this recorder's address, so it must stay in place
// while the view can still send.
struct Recorder {
    int events = 0;
    int blocks = 0;
    void attach(StarRatingView& view) {
        view.addTarget([this](UIControl&) { ++events; }, UIControlEvents::valueChanged);
        view.ssrvChangedValiedBlock = [this](StarRatingView&) { ++blocks; };
    }
};

TEST(StarRatingView, Defaults) {
    auto view = StarRatingView::make();
    EXPECT_EQ(view->value(), 0);
    EXPECT_EQ(view->minimumValue(), 0);
    EXPECT_EQ(view->maximumValue(), 5);
    EXPECT_EQ(view->spacing(), 0);
    EXPECT_TRUE(view->allowsHalfStars());
    EXPECT_TRUE(view->accurateHalfStars());
    EXPECT_TRUE(view->continuous());
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{220, 44}));
    EXPECT_TRUE(view->isExclusiveTouch());
}

TEST(StarRatingView, DragBeyondTheLastStarStoresTheOverflowButSendsNothing) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    Recorder recorder;
    recorder.attach(*view);
    view->beginTracking({30, 10});
    EXPECT_EQ(recorder.events, 1);
    view->continueTracking({130, 10});
    // 130 / 20 gives 6.5 stars, which is stored uncapped.
    EXPECT_EQ(view->storedValue(), 6.5);
    EXPECT_EQ(view->value(), 5) << "reads back as the maximum";
    EXPECT_EQ(recorder.events, 1) << "out of range: no event";
    view->continueTracking({90, 10});
    EXPECT_EQ(recorder.events, 2) << "back inside sends again";
    view->endTracking(CGPoint{90, 10});
    EXPECT_EQ(recorder.blocks, 5) << "three handled touches, the end's touch and the end itself";
}

TEST(StarRatingView, ValueFromCodeSendsOnceAndOnlyWithinRange) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    Recorder recorder;
    recorder.attach(*view);
    // Read after the setup, since making the view may already have asked for redraws; only the
    // difference counts.
    const int redraws = view->setNeedsDisplayCount();
    view->setValue(3);
    view->setValue(3);
    EXPECT_EQ(recorder.events, 1);
    EXPECT_EQ(view->setNeedsDisplayCount(), redraws + 1) << "the same value does not redraw";
    view->setValue(7);
    EXPECT_EQ(recorder.events, 1);
    EXPECT_EQ(view->value(), 5);
}

TEST(StarRatingView, NotContinuousSendsOneEventWhenTheFingerLifts) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    view->setContinuous(false);
    Recorder recorder;
    recorder.attach(*view);
    view->beginTracking({10, 10});
    view->continueTracking({50, 10});
    EXPECT_EQ(recorder.events, 0);
    view->endTracking(CGPoint{50, 10});
    EXPECT_EQ(recorder.events, 1);
    // Two tracked touches, the touch at the end and the end itself make four calls. Turning
    // continuous off holds back the event, not the block.
    EXPECT_EQ(recorder.blocks, 4);
    view->cancelTracking();
    EXPECT_EQ(recorder.blocks, 5);
}

TEST(StarRatingView, DisabledRefusesTouchesWithoutDimming) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    view->setEnabled(false);
    EXPECT_FALSE(view->beginTracking({50, 10}));
    EXPECT_EQ(view->value(), 0);
    EXPECT_GE(view->alpha(), 1.0);
}

TEST(StarRatingView, AccessibilityStepsByHalfStars) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    Recorder recorder;
    view->setValue(5);
    // Attached after setValue(5), so that the event of that change is not counted.
    recorder.attach(*view);
    view->accessibilityIncrement();
    // A step of 0.5 from the maximum is stored as 5.5, out of range and so without an event. The
    // step back to 5.0 is in range again and sends one.
    EXPECT_EQ(view->storedValue(), 5.5);
    EXPECT_EQ(recorder.events, 0);
    view->accessibilityDecrement();
    EXPECT_EQ(view->storedValue(), 5.0);
    EXPECT_EQ(recorder.events, 1);
}

using Op = CGContext::Operation;


TEST(StarRatingView, DrawingGeometryAndPartialStars) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    view->setValue(2.3);
    CGContext context;
    UIGraphicsPushContext(context);
    view->draw({0, 0, 100, 20});
    UIGraphicsPopContext();

    std::vector<CGRect> cuts;
    std::vector<CGRect> frames;
    for (const auto& op : context.operations()) {
        // The second rectangle of an even-odd clip is the part of the cell left unfilled, so its
        // left edge shows how far the star is filled.
        if (op.kind == Op::Kind::clipEvenOdd) cuts.push_back(op.clipRects.at(1));
        if (op.kind == Op::Kind::strokePath) frames.push_back(op.path.bounds());
    }
    ASSERT_EQ(cuts.size(), 5u);
    // Cell width (100 - 2) / 5 = 19.6; the first star centred at (10.8, 10).
    EXPECT_NEAR(cuts[0].minX(), 1 + 19.6, 1e-9) << "first star full: nothing clipped inside it";
    // The third cell starts at 1 + 2 * 19.6 = 40.2, and 30 % of 19.6 is 5.88, so the unfilled part
    // starts at 46.08.
    EXPECT_NEAR(cuts[2].minX(), 39.2 + 1 + 0.3 * 19.6, 1e-9) << "third star filled over 30 %";
    EXPECT_NEAR(cuts[3].minX(), 58.8 + 1, 1e-9) << "fourth star empty";
    EXPECT_NEAR(frames[0].midX(), 10.8, 0.5);

    view->setAllowsHalfStars(false);
    CGContext whole;
    UIGraphicsPushContext(whole);
    view->draw({0, 0, 100, 20});
    UIGraphicsPopContext();
    int full = 0;
    for (const auto& op : whole.operations()) {
        // An unfilled part of zero width means a full star.
        if (op.kind == Op::Kind::clipEvenOdd && op.clipRects.at(1).size.width == 0) ++full;
    }
    EXPECT_EQ(full, 3) << "2.3 without half stars shows three full stars";
}

TEST(StarRatingView, ImagesOnlyWhenBothEmptyAndFilledAreSet) {
    auto view = StarRatingView::make({0, 0, 100, 20});
    view->setValue(2.5);
    view->setAccurateHalfStars(false);
    view->setFilledStarImage(std::make_shared<UIImage>("star_full", CGSize{20, 20}));
    // A filled image alone is not enough to leave the drawn shapes.
    EXPECT_FALSE(view->shouldUseImages());
    view->setEmptyStarImage(std::make_shared<UIImage>("star_empty", CGSize{20, 20}));
    CGContext context;
    UIGraphicsPushContext(context);
    view->draw({0, 0, 100, 20});
    UIGraphicsPopContext();
    std::vector<std::string> drawn;
    std::vector<CGFloat> widths;
    for (const auto& op : context.operations()) {
        if (op.kind != Op::Kind::drawImage) continue;
        drawn.push_back(op.image->name());
        widths.push_back(op.rect.size.width);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"star_full", "star_full", "star_full", "star_empty", "star_empty"}));
    // The value 2.5 draws the third star as the filled image, 9.8 points wide.
    EXPECT_NEAR(widths[2], 19.6 / 2, 1e-9) << "the left half of the filled image";
}

}  // namespace
