/*
 * Checks how the shared toast window and its bubbles follow the orientation of the status bar, the
 * device and the application window. The tests write the orientation into the global
 * UIOrientationState, announce it through the default NotificationCenter and then read the
 * window's transform and frame or the bubble's layout. The toast window, the orientation state and
 * the bundle info outlive a test, so the fixture puts them back afterwards.
 */
#include "tests/traveler/ui/kit/ToastTestSupport.h"

#include "tests/support/ScreenWindow.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class ToastOrientationTest : public ToastFixture {
protected:
    // The base reset comes first and clears the application state; only then is the 375 by 667
    // application window shown for the toast window to follow.
    void SetUp() override {
        ToastFixture::SetUp();
        UIOrientationState::current().reset();
        appWindow.show(nullptr);
    }
    void TearDown() override {
        UIOrientationState::current().reset();
        Bundle::main().removeInfo("UILaunchStoryboardName");
        Bundle::main().removeInfo("UIRequiresFullScreen");
        // The window is shared, so a rotation left on it would carry over into the next test.
        ToastWindow::shared()->handleRotate(UIInterfaceOrientation::portrait);
        ToastFixture::TearDown();
    }
    // Posts the "will" notice, changes the state, then posts the "did" notice, so that observers
    // of the second one read the new orientation.
    static void turn(UIInterfaceOrientation orientation) {
        auto& center = NotificationCenter::defaultCenter();
        center.post(UIApplicationWillChangeStatusBarOrientationNotification);
        UIOrientationState::current().statusBarOrientation = orientation;
        center.post(UIApplicationDidChangeStatusBarOrientationNotification);
    }
    ScreenWindow appWindow{CGRect{0, 0, 375, 667}};
};

TEST_F(ToastOrientationTest, PhoneTurnedLandscapeLeftRotatesTheWindowByHand) {
    turn(UIInterfaceOrientation::landscapeLeft);
    auto window = ToastWindow::shared();
    EXPECT_TRUE(window->shouldRotateManually());
    // For a quarter turn of -90 degrees b is the sine, -1, which tells a left turn from a right
    // one.
    const auto expected = CGAffineTransform::makeRotation(-std::numbers::pi / 2);
    EXPECT_NEAR(window->transform().b, expected.b, 1e-12);
    EXPECT_FALSE(window->isStatusBarOrientationChanging);
}

TEST_F(ToastOrientationTest, SidewaysBubbleSwapsTheWindowSidesAndUsesTheLandscapeOffset) {
    UIOrientationState::current().statusBarOrientation = UIInterfaceOrientation::landscapeRight;
    auto toast = Toast::makeText("");
    toast->show();
    RunLoop::main().drain();
    auto view = toast->view();
    view->layoutSubviews();
    const CGSize container = ToastWindow::shared()->frame().size;
    // An empty bubble is 20 by 12. In a container of 375 by 667, y would be 375 - 32 = 343 and x
    // (667 - 20) / 2 = 323.5.
    EXPECT_DOUBLE_EQ(view->frame().origin.y, container.width - (12 + 20)) << "W and H swap; offset 20";
    EXPECT_DOUBLE_EQ(view->frame().origin.x, (container.height - 20) * 0.5);

    UIOrientationState::current().statusBarOrientation = UIInterfaceOrientation::portraitUpsideDown;
    view->layoutSubviews();
    EXPECT_DOUBLE_EQ(view->frame().origin.y, container.height - (12 + 30)) << "upside down counts as upright";
}

TEST_F(ToastOrientationTest, PadSupportingEverythingIsNeverRotatedByHand) {
    auto& state = UIOrientationState::current();
    state.idiom = UIUserInterfaceIdiom::pad;
    state.supportedInterfaceOrientations = UIInterfaceOrientationMask::all;
    Bundle::main().setInfo("UILaunchStoryboardName", "LaunchScreen");
    auto window = ToastWindow::shared();
    EXPECT_FALSE(window->shouldRotateManually());
    turn(UIInterfaceOrientation::landscapeLeft);
    EXPECT_EQ(window->frame().size, appWindow->bounds().size) << "the frame follows the application window";
    // The same pad setup goes back to manual rotation once the bundle asks for full screen.
    Bundle::main().setInfo("UIRequiresFullScreen", true);
    EXPECT_TRUE(window->shouldRotateManually());
}

TEST_F(ToastOrientationTest, OwnVisibilityNoticeDoesNotBounceTheWindow) {
    auto window = ToastWindow::shared();
    window->ensureVisible();
    // Here the window is the sender of its own notice; reacting to it by hiding and showing again
    // would post the notice anew.
    window->bringWindowToTop(Notification{std::string(UIWindowDidBecomeVisibleNotification), window, {}});
    EXPECT_FALSE(window->isHidden());
    NotificationCenter::defaultCenter().post(UIWindowDidBecomeVisibleNotification, appWindow.window());
    EXPECT_FALSE(window->isHidden()) << "hidden and shown again on top";
}

TEST_F(ToastOrientationTest, RootScreenIsNoneWhileTheStatusBarTurns) {
    auto window = ToastWindow::shared();
    window->isStatusBarOrientationChanging = true;
    EXPECT_FALSE(window->toastRootViewController());
    // Cleared by hand because the flag sits on the shared window.
    window->isStatusBarOrientationChanging = false;
}

TEST_F(ToastOrientationTest, DeviceTurnAsksTheFirstQueuedBubbleForLayout) {
    auto toast = Toast::makeText("turn");
    toast->show();
    RunLoop::main().drain();
    // Laying out first clears the flag, so only the notification can set it again.
    toast->view()->layoutIfNeeded();
    EXPECT_FALSE(toast->view()->needsLayout());
    NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification);
    EXPECT_TRUE(toast->view()->needsLayout());
}

}  // namespace
