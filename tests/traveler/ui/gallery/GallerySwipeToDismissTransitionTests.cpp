/*
 * Drives the swipe-to-dismiss transition directly on a scroll view, without a gesture or a gallery
 * around it. Updates set the content offset, and a swipe then ends in either a spring throw off
 * the screen or a short return to rest. Tests read the recorded animation for its timing and
 * advance the manual clock to count completions. The rule checked throughout is that each finish
 * or cancel completes once, even when it is interrupted or the scroll view is gone.
 */
#include "traveler/ui/gallery/GallerySwipeToDismissTransition.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class GallerySwipe : public ::testing::Test {
protected:
    void SetUp() override { UIView::resetAnimationRecords(); }
    // Runs completions still queued while the counter they write to exists.
    void TearDown() override { RunLoop::main().drain(); }

    ScopedManualClock clock_;
    std::shared_ptr<UIScrollView> scrollView_ = std::make_shared<UIScrollView>(CGRect{0, 0, 375, 667});
    // No view controller is given, as these tests need only the scroll view. It must be declared
    // after scrollView_, which its initialiser reads.
    GallerySwipeToDismissTransition transition_{std::weak_ptr<UIViewController>(), scrollView_};
    int completions_ = 0;
    std::function<void()> count_ = [this] { ++completions_; };
};

TEST_F(GallerySwipe, UpdatesMoveTheContentAlongOneAxis) {
    transition_.updateInteractiveTransition(-40);
    EXPECT_EQ(scrollView_->contentOffset(), (CGPoint{-40, 0}));
    // The offset is absolute, not added to the last one: the -40 from before is gone, because the
    // omitted or zero axis goes back to 0.
    transition_.updateInteractiveTransition(0, 100);
    EXPECT_EQ(scrollView_->contentOffset(), (CGPoint{0, 100}));
    transition_.updateInteractiveTransition();
    EXPECT_EQ(scrollView_->contentOffset(), (CGPoint{0, 0}));
}

struct ThrowCase {
    const char* name;
    SwipeToDismiss direction;
    CGFloat touchPoint, targetOffset, escapeVelocity;
    double duration, springVelocity;
    CGPoint end;
};

class GallerySwipeThrow : public GallerySwipe, public WithCase<ThrowCase> {};

CASE_TEST(GallerySwipeThrow, ThrowsThePhotoOnASpringTimedByTheReleaseSpeed) {
    const auto& c = GetParam();
    transition_.finishInteractiveTransition(c.direction, c.touchPoint, c.targetOffset, c.escapeVelocity, count_);
    const auto record = UIView::lastAnimation();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->spring);
    EXPECT_NEAR(record->duration, c.duration, 1e-4);
    EXPECT_NEAR(record->initialVelocity, c.springVelocity, 1e-4);
    EXPECT_EQ(record->damping, 1.0);
    EXPECT_EQ(record->delay, 0);
    EXPECT_EQ(record->options, UIViewAnimationOptions::curveLinear);
    // The end offset can be read at once, before the animation has run.
    EXPECT_EQ(scrollView_->contentOffset(), c.end);

    if (record->duration > 0) {
        // Steps to 90% and then 110% of the duration. For the downward throw of about 0.412
        // seconds that is 0.371, too early to complete, and then 0.453.
        RunLoop::main().advance(record->duration * 0.9);
        EXPECT_EQ(completions_, 0);
        RunLoop::main().advance(record->duration * 0.2);
    } else {
        RunLoop::main().drain();
    }
    EXPECT_EQ(completions_, 1);
}

// Distance is the gap between touch point and target offset: 100 to -533.5 is 633.5. At speed 1000
// the throw lasts 0.65 * 633.5 / 1000 = 0.412 seconds, and the spring starts at 1000 / 633.5 =
// 1.579, the speed as a share of the distance per second.
const ThrowCase kThrows[] = {
    {"Down", SwipeToDismiss::vertical, 100, -533.5, 1000, 0.65 * 0.6335, 1000 / 633.5, {0, -533.5}},
    {"Right", SwipeToDismiss::horizontal, 120, -375, 800, 0.65 * 495 / 800, 800.0 / 495, {-375, 0}},
    // No speed or no distance is thrown at once, never over a NaN time.
    {"NoSpeed", SwipeToDismiss::vertical, 100, -533.5, 0, 0, 0, {0, -533.5}},
    {"NoDistance", SwipeToDismiss::horizontal, 120, 120, 800, 0, 0, {120, 0}},
};

INSTANTIATE_CASES(Throws, GallerySwipeThrow, kThrows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GallerySwipe, ACancelReturnsToRestInAFifthOfASecondThenCompletes) {
    scrollView_->setContentOffset({0, -120});
    transition_.cancelTransition(count_);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.2);
    EXPECT_EQ(UIView::lastAnimation()->options, UIViewAnimationOptions::curveLinear);
    EXPECT_EQ(scrollView_->contentOffset(), (CGPoint{0, 0}));
    RunLoop::main().advance(0.19);
    EXPECT_EQ(completions_, 0);
    RunLoop::main().advance(0.01);
    EXPECT_EQ(completions_, 1);
    transition_.cancelTransition();  // the default completion does nothing
    RunLoop::main().advance(0.2);
    EXPECT_EQ(completions_, 1);
}

TEST_F(GallerySwipe, AnInterruptedThrowOrCancelStillCompletes) {
    transition_.finishInteractiveTransition(SwipeToDismiss::vertical, 100, -533.5, 1000, count_);
    // Ends the animation early, so the completion comes from the interruption and not from the
    // clock.
    scrollView_->layer().removeAllAnimations();
    RunLoop::main().drain();
    EXPECT_EQ(completions_, 1);
    transition_.cancelTransition(count_);
    scrollView_->layer().removeAllAnimations();
    RunLoop::main().drain();
    EXPECT_EQ(completions_, 2);
    // Goes past the time both animations would have taken, to show that neither completes a second
    // time.
    RunLoop::main().advance(1);
    EXPECT_EQ(completions_, 2);
}

TEST_F(GallerySwipe, WithItsScrollViewGoneNothingMovesButCompletionsStillRun) {
    // Releases the fixture's pointer while transition_ is still in use.
    scrollView_.reset();
    transition_.updateInteractiveTransition(10, 10);
    transition_.finishInteractiveTransition(SwipeToDismiss::vertical, 100, -533.5, 1000, count_);
    transition_.cancelTransition(count_);
    RunLoop::main().advance(1);
    // One for the throw and one for the cancel, so a caller waiting for either still gets to go
    // on.
    EXPECT_EQ(completions_, 2);
}

}  // namespace
