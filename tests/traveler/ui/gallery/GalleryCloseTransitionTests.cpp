/*
 * Runs an animated dismissal through a custom animator and follows it from start to completion. A
 * delegate hands the animator to the dismissal; the test then checks where the leaving view is
 * placed, which animation was recorded, and that the controller stays presented until the full
 * second has passed on the manual clock.
 */
#include "traveler/ui/gallery/GalleryCloseTransition.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class DismissingDelegate : public UIViewControllerTransitioningDelegate {
public:
    std::shared_ptr<GalleryCloseTransition> transition = std::make_shared<GalleryCloseTransition>(1.0);
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>&) override {
        // The same instance is returned each time, so the duration the test queries belongs to the
        // animator that runs.
        return transition;
    }
};

TEST(GalleryCloseTransition, DissolvesOverTheLeavingScreenForItsDurationThenCompletes) {
    ScopedManualClock clock;
    ScreenWindow screen(CGRect{0, 0, 375, 667});
    auto host = std::make_shared<UIViewController>();
    screen.show(host);
    const auto& window = screen.window();
    auto delegate = std::make_shared<DismissingDelegate>();
    auto leaving = std::make_shared<UIViewController>();
    leaving->modalPresentationStyle = UIModalPresentationStyle::custom;
    leaving->transitioningDelegate = delegate;
    host->present(leaving, false);
    ASSERT_EQ(host->presentedViewController(), leaving);
    EXPECT_EQ(delegate->transition->transitionDuration(nullptr), 1.0);

    // Clears earlier records, so `lastAnimation` below can only come from what follows.
    UIView::resetAnimationRecords();
    // A value other than 1 is set first, so the later 1.0 proves that the transition resets the
    // alpha.
    leaving->view()->setAlpha(0.5);
    bool dismissed = false;
    host->dismiss(true, [&] { dismissed = true; });
    EXPECT_EQ(leaving->view()->superview(), window);
    EXPECT_EQ(window->subviews().back(), leaving->view());
    EXPECT_EQ(leaving->view()->alpha(), 1.0);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 1.0);
    EXPECT_EQ(UIView::lastAnimation()->options, UIViewAnimationOptions::transitionCrossDissolve);
    RunLoop::main().advance(0.9);
    EXPECT_EQ(host->presentedViewController(), leaving);
    // Reaches 1.0 in total; the drain then runs whatever is still queued at that point.
    RunLoop::main().advance(0.1);
    RunLoop::main().drain();
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_TRUE(dismissed);
}

}  // namespace
