/*
 * Steps the splash view through its sequence on a manual clock and compares a one-line summary of
 * its state at chosen moments. The tests share a key window, one splash view and the process-wide
 * flag behind isShownSplashView(), which turns true when a sequence has ended and keeps a later
 * splash from showing. The advances add up, so each expected state belongs to the total time since
 * show().
 */
#include "traveler/features/screens/KOZSplashScreenView.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"

#include <gtest/gtest.h>

namespace {

// The splash over a key window on a manual clock, in a fresh process state.
class SplashScreenViewTest : public ScreenTest {
protected:
    SplashScreenViewTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Five seconds outlast the three-second sequence, so one that a test leaves running ends
        // before the base class takes the screen down.
        RunLoop::main().advance(5);
        ScreenTest::TearDown();
    }
    // Where the sequence stands: in the window, alpha, and the three moves.
    std::string state() const {
        std::ostringstream out;
        out << (splash->superview() ? "shown" : "gone") << " alpha " << splash->alpha() << " logo "
            << splash->logoImageView()->alpha() << "@" << splash->logoLeadingSpaceConstraint()->constant()
            << " comment " << splash->commentLabel()->alpha() << "@"
            << splash->commentLabelLeadingSpaceConstraint()->constant() << " picture "
            << splash->splashImageViewAlignCenterXConstraint()->constant() << " bar "
            << (UIApplication::shared().isStatusBarHidden() ? "hidden" : "shown");
        return out.str();
    }

    std::shared_ptr<KOZSplashScreenView> splash = KOZSplashScreenView::make(UIWindow::screenBounds());
};

TEST_F(SplashScreenViewTest, RunsItsThreeSecondsOnceAndLeavesTheWindow) {
    // Starting from alpha 0 makes the "alpha 1" below prove that show() sets it.
    splash->setAlpha(0);
    EXPECT_EQ(splash->subviews().front()->frame(), splash->bounds()) << "the content fills the view";
    splash->show();
    EXPECT_EQ(window->subviews().back(), splash);
    EXPECT_EQ(state(), "shown alpha 1 logo 0@20 comment 0@20 picture 0 bar hidden");
    RunLoop::main().advance(0.1);
    EXPECT_EQ(state(), "shown alpha 1 logo 1@40 comment 1@40 picture -25 bar hidden");
    // The clock now stands at 0.1 + 2.55 = 2.65 s: alpha already reads 0, but the view is still in
    // the window and the flag is unset until 3.0 s.
    RunLoop::main().advance(2.55);
    EXPECT_EQ(state(), "shown alpha 0 logo 1@40 comment 1@40 picture -25 bar shown") << "fading out";
    EXPECT_FALSE(isShownSplashView());
    RunLoop::main().advance(0.35);
    EXPECT_EQ(state(), "gone alpha 0 logo 1@40 comment 1@40 picture -25 bar shown");
    EXPECT_TRUE(splash->isHidden());
    EXPECT_TRUE(isShownSplashView());

    auto again = KOZSplashScreenView::make(UIWindow::screenBounds());
    again->show();
    EXPECT_FALSE(again->superview()) << "once per process";
    EXPECT_FALSE(UIApplication::shared().isStatusBarHidden());
}

TEST_F(SplashScreenViewTest, ASecondShowWhileRunningStartsOverOnTheSameView) {
    splash->show();
    RunLoop::main().advance(1);
    splash->show();
    EXPECT_EQ(window->subviews().back(), splash);
    // The clock reaches 1 + 2.5 = 3.5 s, past the first sequence's end at 3 s but short of the 4 s
    // a restarted one would need.
    RunLoop::main().advance(2.5);
    EXPECT_TRUE(isShownSplashView()) << "the first sequence ended";
    EXPECT_FALSE(splash->superview());
}

TEST_F(SplashScreenViewTest, SitsAtTheTopOfAWindowAwayFromTheScreensOrigin) {
    window->setFrame(CGRect{0, 20, 375, 647});
    splash->show();
    // The window starts 20 points down the screen, so -20 in its coordinates is the screen's top
    // edge.
    EXPECT_EQ(splash->frame().origin.y, -20);
}

TEST_F(SplashScreenViewTest, WithoutAKeyWindowNothingHappens) {
    UIApplication::shared().resetForTesting();
    splash->show();
    EXPECT_FALSE(splash->superview());
    EXPECT_FALSE(UIApplication::shared().isStatusBarHidden());
    RunLoop::main().advance(5);
    // A sequence that had started would have set the flag within these five seconds.
    EXPECT_FALSE(isShownSplashView());
}

}  // namespace
