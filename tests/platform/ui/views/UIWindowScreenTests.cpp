// The screen the windows share: a point of it in a view's coordinates and
// back, the visible windows from the front-most back, and the view a finger
// at a point of it lands on (the front-most window that takes the touch).
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace koz_ui_window_screen_tests {

class UIWindowScreenTest : public ::testing::Test {
protected:
    void SetUp() override { UIApplication::shared().resetForTesting(); }
    void TearDown() override {
        for (const auto& window : {below, above}) window->setHidden(true);
        UIApplication::shared().resetForTesting();
    }

    // A window over the whole screen holding a button, and a narrow one in
    // front of it, placed below the screen's top, holding a badge.
    std::shared_ptr<UIWindow> below = std::make_shared<UIWindow>(CGRect{0, 0, 375, 667});
    std::shared_ptr<UIWindow> above = std::make_shared<UIWindow>(CGRect{0, 250, 375, 100});
    std::shared_ptr<UIView> button = std::make_shared<UIView>(CGRect{20, 300, 100, 40});
    std::shared_ptr<UIView> badge = std::make_shared<UIView>(CGRect{0, 40, 50, 20});
};

TEST_F(UIWindowScreenTest, AFingerLandsInTheFrontMostWindowThatTakesTheTouch) {
    below->addSubview(button);
    above->addSubview(badge);
    below->setHidden(false);
    above->setHidden(false);
    EXPECT_EQ(badge->convertToScreen({0, 0}), (CGPoint{0, 290}));
    EXPECT_EQ(above->convertFromScreen({10, 290}), (CGPoint{10, 40}));
    EXPECT_EQ(UIWindow::windowsFrontToBack(), (std::vector<std::shared_ptr<UIWindow>>{above, below}));

    EXPECT_EQ(UIWindow::hitTestScreen({30, 300}), badge);
    // The window in front takes the touch itself where none of its views does.
    EXPECT_EQ(UIWindow::hitTestScreen({80, 320}), above);
    EXPECT_EQ(UIWindow::hitTestScreen({80, 400}), below);
    // One that takes no touches lets the finger through to the one behind.
    above->setUserInteractionEnabled(false);
    EXPECT_EQ(UIWindow::hitTestScreen({80, 320}), button);
    above->setUserInteractionEnabled(true);

    // A higher level stands in front, whichever was shown last; a hidden
    // window is none of them.
    below->windowLevel = UIWindowLevelAlert;
    EXPECT_EQ(UIWindow::windowsFrontToBack(), (std::vector<std::shared_ptr<UIWindow>>{below, above}));
    EXPECT_EQ(UIWindow::hitTestScreen({30, 300}), button);
    below->setHidden(true);
    EXPECT_EQ(UIWindow::windowsFrontToBack(), (std::vector<std::shared_ptr<UIWindow>>{above}));
    EXPECT_EQ(UIWindow::hitTestScreen({80, 400}), nullptr);
}

}  // namespace koz_ui_window_screen_tests
