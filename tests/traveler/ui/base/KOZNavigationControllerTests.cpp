/*
 * Checks the navigation controller's status bar style and white bar, then the helpers that restyle
 * a bar. The bottom line is an ordinary subview found by its tag, and the bar itself is the state
 * the helpers share: each call works on what earlier calls or loading left there. The controller
 * tests load the view before reading the bar's look, while several helper tests use a bare bar to
 * show what happens without that preparation.
 */
#include "traveler/ui/base/KOZNavigationController.h"

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Counts direct subviews with the line's tag. A lookup by tag returns a single view, so it could
// not reveal a second line; this count can.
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
    // Two setter calls, two update requests: creating the controller and reading the style add
    // none.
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
    // This is a copy, so the last check still compares against the size the bar had before it was
    // resized.
    const CGRect barFrame = bar->frame();
    // The line starts at y = bar height, just outside the bar's own bounds. Its height is in
    // points: 0.5 is one pixel at a scale of 2.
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
    // The flag means hidden, so true hides the line that loading has already added. Repeating the
    // call must find that line by its tag and not add another.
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
        // Even a request to hide creates the line, so a later request to show it only has to flip
        // its hidden state.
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
    // The same bar is used again, so the null images and the white tint prove that this call
    // undoes the see-through state set above.
    ext::setHidden(bar, false, true);
    EXPECT_EQ(bar.backgroundImage(), nullptr);
    EXPECT_EQ(bar.shadowImage, nullptr);
    EXPECT_EQ(bar.barTintColor, ColorName::white.color());
}

// What a screen asks of its stack's bar: the bar shown and opaque always,
// and of the line and colours only what the look names; the rest stays as
// the bar had it.
struct OpaqueBarCase {
    // Becomes part of the test's name once its spaces are replaced.
    const char* name;
    ext::OpaqueBarLook look;
    bool lineHidden;
    // Expected colour after the call. Where the look names none, this is the white that loading
    // gave the bar.
    std::optional<UIColor> background;
    std::optional<UIColor> barTint;
};

// Each row changes a little more than the one before it. In "clear background" the look names only
// the background, so the tint is still expected to be white; in "both colours" neither white
// remains.
const OpaqueBarCase kOpaqueBarCases[] = {
    {"only opaque", {}, false, ColorName::white.color(), ColorName::white.color()},
    {"line hidden", {.hidesBottomLine = true}, true, ColorName::white.color(), ColorName::white.color()},
    {"clear background", {.hidesBottomLine = false, .background = UIColor::clear()}, false, UIColor::clear(),
     ColorName::white.color()},
    {"both colours",
     {.hidesBottomLine = true, .background = ColorName::gray60.color(), .barTint = ColorName::gray60.color()},
     true, ColorName::gray60.color(), ColorName::gray60.color()},
};

class KOZOpaqueNavigationBar : public CaseTest<OpaqueBarCase> {};

CASE_TEST(KOZOpaqueNavigationBar, ShowsTheBarOpaqueWithWhatTheLookNames) {
    const auto& c = GetParam();
    auto screen = std::make_shared<UIViewController>();
    auto navigation = std::make_shared<KOZNavigationController>(screen);
    navigation->loadViewIfNeeded();
    // Starts from a hidden bar that is still translucent, so the call has to change both for the
    // checks below to pass.
    navigation->setNavigationBarHidden(true);
    auto bar = navigation->navigationBar();
    ASSERT_TRUE(bar->isTranslucent);

    // The bar returned is that of the stack holding the screen, found from the screen alone.
    EXPECT_EQ(ext::showOpaqueNavigationBar(*screen, true, c.look), bar);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    ASSERT_EQ(linesIn(*bar), 1);
    // The lookup is dereferenced, which is why the count above is an ASSERT: without a line the
    // test stops there.
    EXPECT_EQ(bar->viewWithTag(NAVIGATION_BAR_BOTTOM_VIEW_TAG)->isHidden(), c.lineHidden);
    EXPECT_EQ(bar->backgroundColor(), c.background);
    EXPECT_EQ(bar->barTintColor, c.barTint);
}

INSTANTIATE_CASES(Looks, KOZOpaqueNavigationBar, kOpaqueBarCases,
                  [](const ::testing::TestParamInfo<OpaqueBarCase>& info) {
                      std::string name = info.param.name;
                      // GoogleTest accepts only letters, digits and underscores in parameter
                      // names, so "line hidden" becomes "line_hidden".
                      for (auto& ch : name)
                          if (ch == ' ') ch = '_';
                      return name;
                  });

TEST(KOZOpaqueNavigationBarAlone, OutsideAStackNothingHappens) {
    auto screen = std::make_shared<UIViewController>();
    // The screen has no navigation controller, so there is no bar to return, even though the look
    // asks for a hidden line.
    EXPECT_EQ(ext::showOpaqueNavigationBar(*screen, true, {.hidesBottomLine = true}), nullptr);

    // A bar on its own (a stack about to be presented) is made opaque in place.
    UINavigationBar bar;
    ext::makeOpaque(bar, {.barTint = UIColor::clear()});
    EXPECT_FALSE(bar.isTranslucent);
    EXPECT_EQ(bar.barTintColor, UIColor::clear());
    // This bar never had a line and the look does not ask to hide one, so none is added.
    EXPECT_EQ(linesIn(bar), 0);
}

}  // namespace
