// Bars as the phone lays them out: a screen's view below an opaque
// navigation bar and above an opaque tab bar, under a translucent one whose
// room insets the screen's list; a list at rest follows its top as the room
// changes, a scrolled one stays where the finger left it.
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

}  // namespace bar_layout_tests
