/*
 * Runs tab selection by the user, selection in code and the replacement of tabs on a controller
 * with three tabs that is already on screen. userSelect asks the delegate, which can refuse, and
 * tells it afterwards; setSelectedIndex leaves it out. The delegate logs its calls and the screens
 * trace their appearance, so a test sees both who was asked and which screens came and went.
 */
#include "platform/ui/controllers/UITabBarController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TabDelegate : UITabBarControllerDelegate {
    std::vector<std::string> events;
    // Matches no index, so nothing is refused until a test names a tab.
    int refuse = -1;
    bool shouldSelect(UITabBarController& tabs, UIViewController& vc) override {
        const auto all = tabs.viewControllers();
        // Finds the tab by the controller's address. One that is not among the tabs would give the
        // size of the list, 3 for the fixture's.
        const int index = static_cast<int>(
            std::find_if(all.begin(), all.end(), [&](auto& c) { return c.get() == &vc; }) - all.begin());
        events.push_back("should" + std::to_string(index));
        return index != refuse;
    }
    void didSelect(UITabBarController& tabs, UIViewController&) override {
        // Reads the index back from the controller, so "did2" also shows that the selection had
        // changed by the time of this call.
        events.push_back("did" + std::to_string(tabs.selectedIndex()));
    }
};

class UITabBarControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        home = screen("Home");
        wish = screen("Wish");
        chat = screen("Chat");
        tabs = std::make_shared<UITabBarController>();
        tabs->setViewControllers({home, wish, chat});
        delegate = std::make_shared<TabDelegate>();
        tabs->setDelegate(delegate);
        show(tabs);
    }
    std::shared_ptr<TracingController> home, wish, chat;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<TabDelegate> delegate;
};

TEST_F(UITabBarControllerTest, FirstTabIsSelectedAndOnScreen) {
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(tabs->selectedViewController(), home);
    EXPECT_EQ(home->appearance(), UIViewControllerAppearance::appeared);
    // Tabs load their views when first shown, so Wish is still without one.
    EXPECT_FALSE(wish->isViewLoaded());
    EXPECT_EQ(tabs->tabBar()->items().size(), 3u);
    EXPECT_EQ(tabs->tabBar()->selectedItem(), home->tabBarItem());
    EXPECT_EQ(wish->tabBarController(), tabs);
}

TEST_F(UITabBarControllerTest, UserSelectionRunsAppearanceAndTellsTheDelegate) {
    EXPECT_TRUE(tabs->userSelect(2));
    // The new screen loads before anything else; then both will calls run ahead of both did calls,
    // the leaving screen first in each pair.
    EXPECT_EQ(takeTrace(), "Chat.load Home.willDisappear Chat.willAppear Home.didDisappear Chat.didAppear");
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"should2", "did2"}));
    EXPECT_EQ(tabs->tabBar()->selectedItem(), chat->tabBarItem());
}

TEST_F(UITabBarControllerTest, DelegateRefusalDisabledItemsAndBadIndexesSelectNothing) {
    delegate->refuse = 1;
    EXPECT_FALSE(tabs->userSelect(1));
    chat->tabBarItem()->isEnabled = false;
    EXPECT_FALSE(tabs->userSelect(2));
    EXPECT_FALSE(tabs->userSelect(3));
    EXPECT_FALSE(tabs->userSelect(-1));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(takeTrace(), "");
    // One question for four attempts: the disabled item and the indexes 3 and -1 are turned away
    // before the delegate is asked.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"should1"}));
}

TEST_F(UITabBarControllerTest, SelectionInCodeAsksNoDelegate) {
    tabs->setSelectedIndex(1);
    EXPECT_EQ(takeTrace(), "Wish.load Home.willDisappear Wish.willAppear Home.didDisappear Wish.didAppear");
    // Out of range for three tabs, so the call changes nothing and the index stays 1.
    tabs->setSelectedIndex(9);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_TRUE(delegate->events.empty());
}

TEST_F(UITabBarControllerTest, TappingTheSelectedTabPopsItsStackToTheRoot) {
    auto root = screen("Root");
    auto nav = std::make_shared<UINavigationController>(root);
    tabs->setViewControllers({nav, wish});
    nav->pushViewController(screen("Deep"), false);
    // Drops the calls caused by the new tabs and the push, leaving those of the tap.
    takeTrace();
    // Succeeds although the index stays 0: a tap on the tab already selected goes to its
    // navigation stack.
    EXPECT_TRUE(tabs->userSelect(0));
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(takeTrace(), "Deep.willDisappear Root.willAppear Deep.didDisappear Root.didAppear");
}

TEST_F(UITabBarControllerTest, ReplacingTabsKeepsTheSelectedOneWhenItStays) {
    tabs->setSelectedIndex(1);
    takeTrace();
    auto fresh = screen("Fresh");
    // Wish is at index 1 in both lists and stays on screen without any appearance call, while
    // Home, which is left out, loses its parent.
    tabs->setViewControllers({fresh, wish});
    EXPECT_EQ(tabs->selectedViewController(), wish);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(takeTrace(), "");
    EXPECT_EQ(home->parent(), nullptr);
    // Now the selected screen goes too, and the one tab left takes its place with the calls of an
    // ordinary switch.
    tabs->setViewControllers({fresh});
    EXPECT_EQ(takeTrace(), "Fresh.load Wish.willDisappear Fresh.willAppear Wish.didDisappear Fresh.didAppear");
}

TEST_F(UITabBarControllerTest, BadgeValuesLiveOnTheItems) {
    auto item = chat->tabBarItem();
    item->setBadgeValue("");
    EXPECT_EQ(item->badgeValue(), "");
    item->setBadgeValue(std::nullopt);
    EXPECT_EQ(item->badgeValue(), std::nullopt);
}

}  // namespace
