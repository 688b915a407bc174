/*
 * Covers how a cover screen reacts to scrolling, loading and appearing. A test subclass supplies
 * the navigation and cover views through the base's hooks, opens up its protected methods and
 * records the heights it is told. Scroll positions go in through followCoverScroll, which
 * remembers the last one and switches the navigation view and status bar together; the loading
 * placeholder clears that memory. Fades go through the main run loop, so it is drained before
 * alpha is read.
 */
#include "traveler/ui/base/KOZCoverViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace koz_cover_view_controller_tests {

// A cover screen with the two views the base fades and folds, and the
// heights it was given.
class CoverScreen : public KOZCoverViewController {
public:
    std::shared_ptr<UIView> navigationView = std::make_shared<UIView>(CGRect{0, 0, 375, 64});
    std::shared_ptr<UIView> cover = std::make_shared<UIView>(CGRect{0, 0, 375, 200});
    // Each height is kept in order instead of being applied to the view, so a test can see both
    // the fold and the later unfold.
    std::vector<CGFloat> heights;

    using KOZCoverViewController::collapseCover;
    using KOZCoverViewController::followCoverScroll;
    using KOZCoverViewController::hideNavigationBarOverCover;
    using KOZCoverViewController::showCover;
    using KOZCoverViewController::showLoadingPlaceholder;

protected:
    std::shared_ptr<UIView> fadingNavigationView() const override { return navigationView; }
    std::shared_ptr<UIView> coverView() const override { return cover; }
    void setCoverHeight(CGFloat height) override { heights.push_back(height); }
};

// What the placeholder asks of a screen's view model, in order.
struct PlaceholderRows {
    // Needs no base class: showLoadingPlaceholder accepts any object with these two methods.
    std::vector<const char*> calls;
    void setupDataSource() { calls.push_back("setup"); }
    void addLoaderCell() { calls.push_back("loader"); }
};

class CoverScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        screen = std::make_shared<CoverScreen>();
        // Matches the hidden state the screen starts in, so an alpha of 1 later can only come from
        // a fade in.
        screen->navigationView->setAlpha(0);
    }
    void TearDown() override {
        // Lets queued work finish while the screen still exists, before the application is reset.
        RunLoop::main().drain();
        UIApplication::shared().resetForTesting();
    }
    std::shared_ptr<CoverScreen> screen;
};

// The view shows when y is strictly greater than the offset of -100, but only once an earlier
// position is known. So -50 is merely remembered, -40 shows the view, -100 hides it again because
// it is not greater, and -99.5 shows it. The steps depend on each other and cannot be reordered.
TEST_F(CoverScreenTest, TheNavigationViewFadesInPastTheOffsetFromTheSecondPositionWithADarkStatusBar) {
    EXPECT_TRUE(screen->shouldNavigationViewHidden());
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    struct Step {
        const char* name;
        CGFloat y;
        bool hidden;
    } steps[] = {
        {"the first position, past the line", -50, true},
        {"again past the line", -40, false},
        {"exactly at the line", -100, true},
        {"just past it", -99.5, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        screen->followCoverScroll(step.y, -100);
        // Without this the alpha could still be that of the previous step.
        RunLoop::main().drain();
        EXPECT_EQ(screen->shouldNavigationViewHidden(), step.hidden);
        EXPECT_EQ(screen->navigationView->alpha(), step.hidden ? 0 : 1);
        EXPECT_EQ(screen->isStatusBarStyleDefault, !step.hidden);
        EXPECT_EQ(screen->preferredStatusBarStyle(),
                  step.hidden ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_);
        EXPECT_EQ(screen->lastTableViewPosY, std::optional<CGFloat>(step.y));
    }
    // The value it has again sets no status bar.
    screen->isStatusBarStyleDefault = false;
    screen->setShouldNavigationViewHidden(false);
    EXPECT_FALSE(screen->isStatusBarStyleDefault);
}

TEST_F(CoverScreenTest, TheCoverFoldsWhileLoadingAndShowsAtItsHeightAfter) {
    screen->followCoverScroll(0, -100);
    // The second call is needed because the first position only gets remembered; from then on 0 is
    // past -100 and the navigation view shows.
    screen->followCoverScroll(0, -100);
    ASSERT_FALSE(screen->shouldNavigationViewHidden());
    screen->collapseCover();
    EXPECT_TRUE(screen->cover->isHidden());
    // Folding the cover also hides the navigation view, even though the last position was past the
    // line.
    EXPECT_TRUE(screen->shouldNavigationViewHidden());
    screen->showCover(176);
    EXPECT_FALSE(screen->cover->isHidden());
    // Folding passes a height of 0 and showing passes the caller's 176, one call each.
    EXPECT_EQ(screen->heights, (std::vector<CGFloat>{0, 176}));
}

TEST_F(CoverScreenTest, ALoadingPlaceholderShowsOneLoaderRowUnderTranslucentBarsAndForgetsThePositions) {
    auto navigation = std::make_shared<UINavigationController>(screen);
    auto bar = navigation->navigationBar();
    // Starts opaque so that the change made by the placeholder can be seen.
    bar->isTranslucent = false;
    // Gives the screen a position to forget. With it cleared, the next scroll counts as a first
    // position again.
    screen->followCoverScroll(-20, -100);
    PlaceholderRows rows;
    screen->showLoadingPlaceholder(rows);
    // Set-up must come before the loader row is added, and each happens once.
    EXPECT_EQ(rows.calls, (std::vector<const char*>{"setup", "loader"}));
    EXPECT_TRUE(bar->isTranslucent);
    EXPECT_TRUE(screen->defaultStatusBar());
    EXPECT_TRUE(screen->isStatusBarStyleDefault);
    EXPECT_FALSE(screen->lastTableViewPosY);
    // The setter drives isStatusBarStyleDefault as well, in both directions.
    screen->setDefaultStatusBar(false);
    EXPECT_FALSE(screen->defaultStatusBar());
    EXPECT_FALSE(screen->isStatusBarStyleDefault);
}

TEST_F(CoverScreenTest, EachAppearanceHidesTheBarItsLineAndItsBackground) {
    // Outside a navigation controller nothing happens.
    screen->hideNavigationBarOverCover();
    auto navigation = std::make_shared<UINavigationController>(screen);
    auto bar = navigation->navigationBar();
    // A visible colour first, so that the clear background afterwards is known to be the method's
    // doing.
    bar->setBackgroundColor(ColorName::white.color());
    screen->hideNavigationBarOverCover();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(bar->backgroundColor(), std::optional<UIColor>(ColorName::clear.color()));
}

}  // namespace koz_cover_view_controller_tests
