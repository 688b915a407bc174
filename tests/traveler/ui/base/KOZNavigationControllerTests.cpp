#include "traveler/ui/base/KOZNavigationController.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationBar.h"
#include "traveler/config/KOZGlobals.h"
#include "traveler/ui/kit/ColorName.h"

#include <gtest/gtest.h>

namespace {

int linesIn(UIView& bar) {
    int count = 0;
    for (const auto& view : bar.subviews()) count += view->tag() == NAVIGATION_BAR_BOTTOM_VIEW_TAG;
    return count;
}

TEST(KOZNavigationController, StartsLightAndFollowsTheStyleSetters) {
    auto navigation = std::make_shared<KOZNavigationController>(std::make_shared<UIViewController>());
    EXPECT_FALSE(navigation->isStatusBarStyleDefault);
    EXPECT_EQ(navigation->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    EXPECT_FALSE(navigation->prefersStatusBarHidden());

    navigation->setStatusBarStyleDefault();
    EXPECT_EQ(navigation->preferredStatusBarStyle(), UIStatusBarStyle::default_);
    navigation->setStatusBarStyleLight();
    EXPECT_EQ(navigation->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    EXPECT_EQ(navigation->statusBarAppearanceUpdateCount(), 2);
}

// The bar is white without the platform's images, and carries one gray400
// line one pixel high directly below its lower edge, as wide as the bar.
TEST(KOZNavigationController, LoadedBarIsWhiteWithOnePixelLineBelowIt) {
    auto navigation = std::make_shared<KOZNavigationController>(std::make_shared<UIViewController>());
    navigation->loadViewIfNeeded();
    auto bar = navigation->navigationBar();
    EXPECT_EQ(bar->backgroundImage(), blankImage());
    EXPECT_EQ(bar->shadowImage, blankImage());
    EXPECT_EQ(bar->barTintColor, ColorName::white.color());
    EXPECT_EQ(bar->backgroundColor(), ColorName::white.color());
    EXPECT_EQ(navigation->view()->backgroundColor(), ColorName::white.color());

    ASSERT_EQ(linesIn(*bar), 1);
    auto line = bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
    const CGRect barFrame = bar->frame();
    EXPECT_EQ(line->frame(), (CGRect{0, barFrame.size.height, barFrame.size.width, 0.5}));
    EXPECT_EQ(line->backgroundColor(), ColorName::gray400.color());

    // The line keeps the frame it was made with.
    bar->setFrame(CGRect{0, 20, 414, 60});
    EXPECT_EQ(line->frame(), (CGRect{0, barFrame.size.height, barFrame.size.width, 0.5}));
}

TEST(KOZNavigationBarLine, ShowingAndHidingReusesOneLine) {
    auto navigation = std::make_shared<KOZNavigationController>(std::make_shared<UIViewController>());
    navigation->loadViewIfNeeded();
    auto bar = navigation->navigationBar();
    ext::setBottomBorderLine(*bar, true);
    ext::setBottomBorderLine(*bar, true);
    EXPECT_EQ(linesIn(*bar), 1);
    EXPECT_TRUE(bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG)->isHidden());
    ext::setBottomBorderLine(*bar, false);
    EXPECT_FALSE(bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG)->isHidden());
}

// A bar that never had a line (a plain platform navigation controller) gets one.
TEST(KOZNavigationBarLine, BarWithoutLineGetsOneInEitherState) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        auto bar = std::make_shared<UINavigationBar>();
        ext::setBottomBorderLine(*bar, hidden);
        ASSERT_EQ(linesIn(*bar), 1);
        auto line = bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG);
        EXPECT_EQ(line->isHidden(), hidden);
        EXPECT_EQ(line->backgroundColor(), ColorName::gray400.color());
    }
}

TEST(KOZNavigationBarLine, SetHiddenSwitchesBetweenSeeThroughAndWhite) {
    UINavigationBar bar;
    ext::setHidden(bar, true);
    EXPECT_EQ(bar.backgroundImage(), blankImage());
    EXPECT_EQ(bar.barTintColor, std::nullopt);
    EXPECT_EQ(bar.backgroundColor(), std::nullopt);
    ext::setHidden(bar, false, true);
    EXPECT_EQ(bar.backgroundImage(), nullptr);
    EXPECT_EQ(bar.shadowImage, nullptr);
    EXPECT_EQ(bar.barTintColor, ColorName::white.color());
}

}  // namespace
