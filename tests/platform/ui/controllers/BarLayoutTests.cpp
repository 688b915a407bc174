// Bars as the phone lays them out: a screen's view below an opaque
// navigation bar and above an opaque tab bar, under a translucent one whose
// room insets the screen's list; a list at rest follows its top as the room
// changes, a scrolled one stays where the finger left it.
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace bar_layout_tests {

namespace M = UIViewAutoresizingMask;

// A screen whose view holds one list filling it, as a list screen's does.
struct ListScreen : UIViewController {
    std::shared_ptr<UIScrollView> list;
    void viewDidLoad() override {
        list = std::make_shared<UIScrollView>(view()->bounds());
        list->setAutoresizingMask(M::flexibleWidth | M::flexibleHeight);
        list->setContentSize({view()->bounds().width(), 3000});
        view()->addSubview(list);
    }
};

struct BarCase {
    const char* name;
    bool translucent;
    bool extendsUnderOpaque;
    UIRectEdge edges;
    bool neverAdjusts;
    // In a tab whose bar is opaque, else translucent; or in no tab.
    enum class Tab { none, opaque, translucent } tab;
    CGRect viewFrame;
    UIEdgeInsets listInset;
};

// The screen is 375 × 667; the status bar takes 20, the navigation bar ends
// at 64, the tab bar takes the last 49.
const BarCase kBarCases[] = {
    {"OpaqueBarLaysTheViewOutBelowIt", false, false, UIRectEdge::all, false, BarCase::Tab::none,
     {0, 64, 375, 603}, {0, 0, 0, 0}},
    {"TranslucentBarInsetsTheList", true, false, UIRectEdge::all, false, BarCase::Tab::none, {0, 0, 375, 667},
     {64, 0, 0, 0}},
    {"OpaqueBarTheScreenExtendsUnder", false, true, UIRectEdge::all, false, BarCase::Tab::none, {0, 0, 375, 667},
     {64, 0, 0, 0}},
    {"TranslucentBarOverNoExtendedEdge", true, false, UIRectEdge::none, false, BarCase::Tab::none,
     {0, 64, 375, 603}, {0, 0, 0, 0}},
    {"TranslucentBarOverAListThatNeverAdjusts", true, false, UIRectEdge::all, true, BarCase::Tab::none,
     {0, 0, 375, 667}, {0, 0, 0, 0}},
    {"OpaqueTabBarLaysTheTabOutAboveIt", false, false, UIRectEdge::all, false, BarCase::Tab::opaque,
     {0, 64, 375, 554}, {0, 0, 0, 0}},
    {"TranslucentTabBarInsetsTheListsBottom", true, false, UIRectEdge::all, false, BarCase::Tab::translucent,
     {0, 0, 375, 667}, {64, 0, 49, 0}},
};

class BarLayout : public ControllerTest, public WithCase<BarCase> {
protected:
    void showScreen() {
        const auto& c = GetParam();
        screen = std::make_shared<ListScreen>();
        screen->extendedLayoutIncludesOpaqueBars = c.extendsUnderOpaque;
        screen->edgesForExtendedLayout = c.edges;
        screen->loadViewIfNeeded();
        if (c.neverAdjusts)
            screen->list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
        nav = std::make_shared<UINavigationController>(screen);
        nav->navigationBar()->isTranslucent = c.translucent;
        window->setSafeAreaInsets(UIEdgeInsets{20, 0, 0, 0});
        if (c.tab == BarCase::Tab::none) {
            show(nav);
            return;
        }
        auto tabs = std::make_shared<UITabBarController>();
        tabs->tabBar()->isTranslucent = c.tab == BarCase::Tab::translucent;
        tabs->setViewControllers({nav});
        show(tabs);
    }
    std::shared_ptr<ListScreen> screen;
    std::shared_ptr<UINavigationController> nav;
};

CASE_TEST(BarLayout, TheViewStandsBesideOpaqueBarsAndTheListRestsBelowTranslucentOnes) {
    const auto& c = GetParam();
    showScreen();
    EXPECT_EQ(screen->view()->convert(screen->view()->bounds(), static_cast<const UIView*>(nullptr)), c.viewFrame);
    EXPECT_EQ(screen->list->adjustedContentInset(), c.listInset);
    // At rest, the list shows its first content right below what covers it.
    EXPECT_EQ(screen->list->contentOffset().y, -c.listInset.top);
}

CASE_TEST(BarLayout, AScrolledListStaysAsTheBarHidesAndOneAtRestFollowsItsTop) {
    const auto& c = GetParam();
    showScreen();
    const CGFloat scrolled = 300 - c.listInset.top;
    screen->list->setContentOffset({0, scrolled});
    nav->setNavigationBarHidden(true);
    EXPECT_EQ(screen->list->contentOffset().y, scrolled);
    screen->list->setContentOffset({0, -screen->list->adjustedContentInset().top});
    nav->setNavigationBarHidden(false);
    EXPECT_EQ(screen->list->adjustedContentInset(), c.listInset);
    EXPECT_EQ(screen->list->contentOffset().y, -c.listInset.top);
}

CASE_TEST(BarLayout, AScreenPushedOntoTheBarsRoomRestsAsTheFirstDid) {
    const auto& c = GetParam();
    showScreen();
    auto pushed = std::make_shared<ListScreen>();
    pushed->extendedLayoutIncludesOpaqueBars = c.extendsUnderOpaque;
    pushed->edgesForExtendedLayout = c.edges;
    pushed->loadViewIfNeeded();
    if (c.neverAdjusts)
        pushed->list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    nav->pushViewController(pushed, false);
    EXPECT_EQ(pushed->view()->convert(pushed->view()->bounds(), static_cast<const UIView*>(nullptr)), c.viewFrame);
    EXPECT_EQ(pushed->list->adjustedContentInset(), c.listInset);
    EXPECT_EQ(pushed->list->contentOffset().y, -c.listInset.top) << "its list made at 0 rests below the bar";
}

INSTANTIATE_CASES(Bars, BarLayout, kBarCases, [](const auto& info) { return std::string(info.param.name); });

// The window's safe area is the status bar's room while the bar shows (a
// phone without a notch): a screen under a hidden navigation bar, or with no
// navigation at all, has it as its own, and its list rests below it; a shown
// bar's room covers it, and below an opaque bar nothing is over the screen.
struct StatusBarCase {
    const char* name;
    enum class Bar { none, hidden, translucent, opaque } bar;
    bool statusBarHidden;
    CGFloat viewTop;
    CGFloat safeTop;
};

const StatusBarCase kStatusBarCases[] = {
    {"HiddenBarUnderTheStatusBar", StatusBarCase::Bar::hidden, false, 0, 20},
    {"HiddenBarAndNoStatusBar", StatusBarCase::Bar::hidden, true, 0, 0},
    {"NoNavigationUnderTheStatusBar", StatusBarCase::Bar::none, false, 0, 20},
    {"NoNavigationAndNoStatusBar", StatusBarCase::Bar::none, true, 0, 0},
    {"TranslucentBarCoversTheStatusBar", StatusBarCase::Bar::translucent, false, 0, 64},
    {"BelowAnOpaqueBarNothingIsOver", StatusBarCase::Bar::opaque, false, 64, 0},
};

class StatusBarSafeArea : public ControllerTest, public WithCase<StatusBarCase> {
protected:
    void showScreen() {
        const auto& c = GetParam();
        UIApplication::shared().setStatusBarHidden(c.statusBarHidden);
        screen = std::make_shared<ListScreen>();
        if (c.bar == StatusBarCase::Bar::none) {
            show(screen);
            return;
        }
        nav = std::make_shared<UINavigationController>(screen);
        nav->navigationBar()->isTranslucent = c.bar == StatusBarCase::Bar::translucent;
        nav->setNavigationBarHidden(c.bar == StatusBarCase::Bar::hidden);
        show(nav);
    }
    std::shared_ptr<ListScreen> screen;
    std::shared_ptr<UINavigationController> nav;
};

CASE_TEST(StatusBarSafeArea, TheScreensSafeAreaHoldsTheStatusBarUnlessABarCoversIt) {
    const auto& c = GetParam();
    showScreen();
    EXPECT_EQ(window->safeAreaInsets(), (UIEdgeInsets{c.statusBarHidden ? 0.0 : 20.0, 0, 0, 0}));
    EXPECT_EQ(screen->view()->convert(screen->view()->bounds(), static_cast<const UIView*>(nullptr)).minY(), c.viewTop);
    EXPECT_EQ(screen->view()->safeAreaInsets().top, c.safeTop);
    EXPECT_EQ(screen->list->adjustedContentInset().top, c.safeTop);
    EXPECT_EQ(screen->list->contentOffset().y, -c.safeTop) << "the list rests below what covers it";
    screen->list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    EXPECT_EQ(screen->list->adjustedContentInset().top, 0) << "a list that never adjusts keeps its own inset";
}

INSTANTIATE_CASES(StatusBars, StatusBarSafeArea, kStatusBarCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A list screen under a hidden navigation bar in a key window, as a
// screen without a bar of its own stands; the window is hidden again after.
class HiddenBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        nav = std::make_shared<UINavigationController>(resting);
        nav->setNavigationBarHidden(true);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setHidden(true);
        UIApplication::shared().resetForTesting();
    }
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<ListScreen> resting = std::make_shared<ListScreen>();
    std::shared_ptr<UINavigationController> nav;
};

// The status bar hiding and showing again moves the room: under a hidden
// navigation bar a list at rest follows it, a scrolled one stays.
TEST_F(HiddenBarTest, AListAtRestFollowsTheStatusBarAndAScrolledOneStays) {
    auto scrolled = std::make_shared<UIScrollView>(CGRect{0, 0, 375, 300});
    scrolled->setContentSize({375, 3000});
    resting->view()->addSubview(scrolled);
    scrolled->setContentOffset({0, 120});
    ASSERT_EQ(resting->list->contentOffset().y, -20);
    UIApplication::shared().setStatusBarHidden(true);
    EXPECT_EQ(resting->list->adjustedContentInset().top, 0);
    EXPECT_EQ(resting->list->contentOffset().y, 0);
    EXPECT_EQ(scrolled->contentOffset().y, 120);
    UIApplication::shared().setStatusBarHidden(false);
    EXPECT_EQ(resting->list->adjustedContentInset().top, 20);
    EXPECT_EQ(resting->list->contentOffset().y, -20);
    EXPECT_EQ(scrolled->contentOffset().y, 120);
}

// A screen that shows the navigation bar while it is on top and hides it
// again as it goes, as a map pushed over a screen without a bar does.
struct BarShowingScreen : ListScreen {
    void viewWillAppear(bool animated) override {
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    }
    void viewWillDisappear(bool animated) override {
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    }
};

// The screen below is off the screen while the pushed one holds the bar:
// its list at rest under the status bar rests there again once it is back.
TEST_F(HiddenBarTest, AListAtRestBelowAScreenThatShowsTheBarRestsAtItsTopOnceItIsBack) {
    ASSERT_EQ(resting->list->contentOffset().y, -20);
    nav->pushViewController(std::make_shared<BarShowingScreen>(), false);
    ASSERT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(resting->list->adjustedContentInset().top, 20);
    EXPECT_EQ(resting->list->contentOffset().y, -20);
}

}  // namespace bar_layout_tests
