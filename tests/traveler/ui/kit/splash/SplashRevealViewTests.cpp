#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class SplashRevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        window->makeKeyAndVisible();
    }
    void TearDown() override { UIApplication::shared().resetForTesting(); }

    ScopedManualClock clock;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(UIWindow::screenBounds());
};

TEST_F(SplashRevealTest, OneOverlayFadesOutAndThenRunsTheCompletionOnce) {
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, std::nullopt, 80.0);
    auto splash = SplashRevealView::visibleSplash();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->superview(), window);
    EXPECT_EQ(splash->circleSize, 80);
    SplashRevealView::splashViewWithBackgroundColor();  // already visible: unchanged
    EXPECT_EQ(SplashRevealView::visibleSplash(), splash);
    EXPECT_EQ(window->subviews().size(), 1u);

    int completions = 0;
    SplashRevealView::finishWithCompletion([&] { ++completions; });
    RunLoop::main().advance(SplashRevealView::fadeDuration - 0.01);
    EXPECT_EQ(completions, 0);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SplashRevealView::visibleSplash());

    SplashRevealView::finishWithCompletion([&] { ++completions; });  // nothing visible: not run
    RunLoop::main().advance(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
