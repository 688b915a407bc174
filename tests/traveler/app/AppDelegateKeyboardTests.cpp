/*
 * Drives the app delegate's keyboard handlers through simulated keyboard notifications and checks
 * where toasts end up. The fixture forwards the show, frame-change and hide notifications to one
 * delegate, which records the keyboard's height and moves the shared bottom offset of the toasts.
 * The tests read both values, then the frames of real toasts, shown before or after the keyboard
 * rises.
 */
#include "traveler/app/AppDelegate.h"

#include "traveler/app/KOZAppWiring.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "tests/traveler/ui/kit/ToastTestSupport.h"
#include "traveler/ui/kit/KOZToast.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The delegate observing the keyboard as the launch sequence wires it.
class AppDelegateKeyboardTest : public ToastFixture {
protected:
    void SetUp() override {
        ToastFixture::SetUp();
        UIApplication::shared().setDelegate(app);
        wireApplication();
        auto& center = NotificationCenter::defaultCenter();
        // Both notifications reach the same handler, so a changed frame is treated like a fresh
        // show.
        for (auto name : {UIKeyboardWillShowNotification, UIKeyboardWillChangeFrameNotification}) {
            tokens.push_back(center.addObserver(name, [this](const Notification& n) { app->keyboardWillShow(n); }));
        }
        tokens.push_back(center.addObserver(UIKeyboardWillHideNotification,
                                            [this](const Notification& n) { app->keyboardWillHide(n); }));
    }
    // The observers capture this fixture, so they must leave the shared center before the fixture
    // is destroyed.
    void TearDown() override {
        for (auto& token : tokens) NotificationCenter::defaultCenter().removeObserver(token);
        ToastFixture::TearDown();
    }

    // A full-width frame resting on the bottom edge: on a screen 667 high, a height of 260 gives y
    // = 407.
    static CGRect keyboard(CGFloat height) {
        const CGRect screen = UIWindow::screenBounds();
        return {0, screen.size.height - height, screen.size.width, height};
    }
    static CGFloat screenHeight() { return UIWindow::screenBounds().size.height; }

    std::shared_ptr<AppDelegate> app = std::make_shared<AppDelegate>();
    std::vector<NotificationToken> tokens;
};

TEST_F(AppDelegateKeyboardTest, HeightAndOffsetFollowShowChangeAndHide) {
    EXPECT_EQ(app->keyboardFrameHeight, 0);
    UIApplication::shared().simulateKeyboardShow(keyboard(260));
    EXPECT_EQ(app->keyboardFrameHeight, 260);
    EXPECT_EQ(ToastView::appearance().bottomOffsetPortrait, 290);

    UIApplication::shared().simulateKeyboardShow(keyboard(300));  // another keyboard
    EXPECT_EQ(app->keyboardFrameHeight, 300);
    // The new height replaces the old one: 300 + 30, not 290 + 300.
    EXPECT_EQ(ToastView::appearance().bottomOffsetPortrait, 330);

    UIApplication::shared().simulateKeyboardHide();
    EXPECT_EQ(app->keyboardFrameHeight, 0);
    EXPECT_EQ(ToastView::appearance().bottomOffsetPortrait, 30);
}

TEST_F(AppDelegateKeyboardTest, ToastOnScreenMovesAboveTheKeyboardAndBack) {
    auto toast = std::make_shared<KOZToast>("on screen");
    toast->show();
    RunLoop::main().drain();
    const CGFloat height = toast->view()->frame().size.height;
    const CGFloat x = toast->view()->frame().origin.x;

    UIApplication::shared().simulateKeyboardShow(keyboard(260));
    // With a 667-high screen and a toast 40 high, y is 337, so its bottom edge at 377 stays 30
    // above the keyboard's top at 407.
    EXPECT_DOUBLE_EQ(toast->view()->frame().origin.y, screenHeight() - height - 260 - 30);
    EXPECT_DOUBLE_EQ(toast->view()->frame().origin.x, x);
    EXPECT_DOUBLE_EQ(toast->view()->frame().size.height, height);

    UIApplication::shared().simulateKeyboardHide();
    EXPECT_DOUBLE_EQ(toast->view()->frame().origin.y, screenHeight() - 30 - height);
}

TEST_F(AppDelegateKeyboardTest, ToastMadeWhileTheKeyboardIsUpShowsAboveIt) {
    UIApplication::shared().simulateKeyboardShow(keyboard(260));
    auto toast = std::make_shared<KOZToast>("typed");
    toast->show();
    RunLoop::main().drain();
    EXPECT_DOUBLE_EQ(toast->view()->frame().maxY(), screenHeight() - 290);
}

TEST_F(AppDelegateKeyboardTest, NotificationWithoutAFrameChangesNothing) {
    UIApplication::shared().simulateKeyboardShow(keyboard(260));
    // Starting from a raised keyboard tells values left alone from values reset to 0 and 30.
    NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification, nullptr, {{"other", 1}});
    EXPECT_EQ(app->keyboardFrameHeight, 260);
    EXPECT_EQ(ToastView::appearance().bottomOffsetPortrait, 290);
}

}  // namespace
