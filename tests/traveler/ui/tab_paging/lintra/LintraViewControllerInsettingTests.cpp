// The tab pager's insetting: the room its bar needs, published on the
// configuration, and the insets of the shown page's scroll views.
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include "platform/ui/controllers/UITableViewController.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/lintra/LintraPagerTestSupport.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"

#include <string>

namespace {

using lintra_pager_test::LintraPagerTest;

// A plain page holding one scroll view directly under its root view.
struct ScrollPage {
    explicit ScrollPage(const CGRect& frame) {
        page->view()->addSubview(scroll);
        scroll->setFrame(frame);
    }
    std::shared_ptr<UIViewController> page = std::make_shared<UIViewController>();
    std::shared_ptr<UIScrollView> scroll = std::make_shared<UIScrollView>();
};

class LintraInsettingTest : public LintraPagerTest {
protected:
    // A pager whose first page is `first`, its bar `height` high at
    // `location`, its view's safe area `safeArea`, laid out once.
    void showWith(const std::shared_ptr<UIViewController>& first, LintraBarLocation location, CGFloat height,
                  const UIEdgeInsets& safeArea) {
        auto appearance = std::make_shared<LintraBarAppearance>();
        appearance->layout.height = LintraBarHeight::explicit_(height);
        pager = std::make_shared<lintra_pager_test::TestTabPager>(2);
        pager->pages[0] = first;
        pager->bar->setItems(testItems(2));
        pager->bar->setStyle(LintraBarStyle::custom(LintraClass<LintraBar>::of<TestEqualWidthBar>()));
        pager->bar->setLocation(location);
        pager->bar->setAppearance(appearance);
        window->setRootViewController(pager);
        window->makeKeyAndVisible();
        RunLoop::main().drain();
        pager->view()->setSafeAreaInsets(safeArea);
        pager->layoutView();
    }
};

TEST_F(LintraInsettingTest, ATopBarInsetsATableScreenBelowItAndTheStatusBar) {
    auto table = std::make_shared<UITableViewController>();
    showWith(table, LintraBarLocation::top, 44, {20, 0, 0, 0});
    ASSERT_EQ(pager->currentViewController(), table);

    EXPECT_EQ(pager->bar->requiredInsets, LintraBarInsets({20, 0, 0, 0}, {44, 0, 0, 0}));
    const auto& scroll = *table->tableView();
    EXPECT_EQ(scroll.contentInset(), (UIEdgeInsets{64, 0, 0, 0}));
    EXPECT_EQ(scroll.scrollIndicatorInsets, (UIEdgeInsets{64, 0, 0, 0}));
    EXPECT_EQ(scroll.contentOffset().y, -64);
    EXPECT_EQ(scroll.contentInsetAdjustmentBehavior, UIScrollViewContentInsetAdjustmentBehavior::never);
}

TEST_F(LintraInsettingTest, ABottomBarInsetsAPageAboveItAndTheHomeIndicator) {
    ScrollPage plain(UIWindow::screenBounds());
    showWith(plain.page, LintraBarLocation::bottom, 49, {44, 0, 34, 0});
    EXPECT_EQ(pager->bar->requiredInsets.barInsets, (UIEdgeInsets{0, 0, 49, 0}));
    EXPECT_EQ(plain.scroll->contentInset(), (UIEdgeInsets{0, 0, 83, 0}));
    EXPECT_EQ(plain.scroll->contentOffset().y, 0);
}

TEST_F(LintraInsettingTest, AnAttachedBarLeavesOnlyTheBottomSafeArea) {
    ScrollPage plain(UIWindow::screenBounds());
    showWith(plain.page, LintraBarLocation::top, 44, {20, 0, 34, 0});
    pager->attach(LintraBar::make<TestEqualWidthBar>());
    pager->layoutView();
    EXPECT_EQ(pager->bar->requiredInsets.barInsets, UIEdgeInsets{});
    EXPECT_EQ(pager->bar->requiredInsets.all(), (UIEdgeInsets{0, 0, 34, 0}));
}

TEST_F(LintraInsettingTest, WhatAPageAddsToItsTopInsetStays) {
    auto table = std::make_shared<UITableViewController>();
    showWith(table, LintraBarLocation::top, 44, {20, 0, 0, 0});
    auto scroll = table->tableView();
    scroll->setContentInset({74, 0, 0, 0});
    pager->view()->setSafeAreaInsets(UIEdgeInsets{30, 0, 0, 0});
    pager->layoutView();
    EXPECT_EQ(scroll->contentInset().top, 84);
    ASSERT_TRUE(pager->viewControllerInsets().find(*scroll));
    EXPECT_EQ(pager->viewControllerInsets().find(*scroll)->top, 74);
}

TEST_F(LintraInsettingTest, AScrollViewInUseWaitsForALaterPass) {
    ScrollPage plain(UIWindow::screenBounds());
    plain.scroll->setContentSize({375, 2000});
    plain.scroll->simulateBeginDragging();
    showWith(plain.page, LintraBarLocation::top, 44, {20, 0, 0, 0});
    EXPECT_EQ(plain.scroll->contentInset(), UIEdgeInsets{});
    EXPECT_FALSE(pager->viewControllerInsets().find(*plain.scroll));

    plain.scroll->simulateEndDragging();
    RunLoop::main().advance(5.0);
    pager->layoutView();
    EXPECT_EQ(plain.scroll->contentInset().top, 64);
}

struct PlainPageCase {
    const char* name;
    LintraBarLocation location;
    CGRect scrollFrame;
    bool inset;
};

class LintraPlainPageTest : public LintraInsettingTest, public WithCase<PlainPageCase> {};

CASE_TEST(LintraPlainPageTest, InsetsOnlyAScrollViewThatMeetsTheBarsEdge) {
    const auto& c = GetParam();
    ScrollPage plain(c.scrollFrame);
    showWith(plain.page, c.location, 44, {20, 0, 34, 0});
    EXPECT_EQ(plain.scroll->contentInset() != UIEdgeInsets{}, c.inset);
    // The record is written whether or not the page was inset.
    EXPECT_TRUE(pager->viewControllerInsets().find(*plain.scroll));
}

const PlainPageCase kPlainPageCases[] = {
    {"FillingUnderATopBar", LintraBarLocation::top, {0, 0, 375, 667}, true},
    {"StartingLowerUnderATopBar", LintraBarLocation::top, {0, 50, 375, 617}, false},
    {"FillingOverABottomBar", LintraBarLocation::bottom, {0, 0, 375, 667}, true},
    {"EndingHigherOverABottomBar", LintraBarLocation::bottom, {0, 0, 375, 600}, false},
};

INSTANTIATE_CASES(Frames, LintraPlainPageTest, kPlainPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LintraInsettingTest, APageWhoseRootViewScrollsIsLeftAlone) {
    auto page = std::make_shared<UIViewController>();
    auto root = std::make_shared<UIScrollView>(UIWindow::screenBounds());
    page->setView(root);
    showWith(page, LintraBarLocation::top, 44, {20, 0, 0, 0});
    EXPECT_EQ(root->contentInset(), UIEdgeInsets{});
}

TEST_F(LintraInsettingTest, SwitchedOffNothingIsInsetButTheRequiredInsetsStayCurrent) {
    auto table = std::make_shared<UITableViewController>();
    showWith(table, LintraBarLocation::top, 44, {20, 0, 0, 0});
    table->tableView()->setContentInset({});
    pager->automaticallyAdjustsScrollViewInsets = true;
    pager->setAutomaticallyAdjustsChildScrollViewInsets(false);
    EXPECT_FALSE(pager->automaticallyAdjustsScrollViewInsets);

    pager->view()->setSafeAreaInsets(UIEdgeInsets{30, 0, 0, 0});
    pager->layoutView();
    EXPECT_EQ(table->tableView()->contentInset(), UIEdgeInsets{});
    EXPECT_EQ(pager->bar->requiredInsets.all().top, 74);
}

TEST_F(LintraInsettingTest, ASecondPassWithNothingChangedSetsNothing) {
    auto table = std::make_shared<UITableViewController>();
    showWith(table, LintraBarLocation::top, 44, {20, 0, 0, 0});
    auto scroll = table->tableView();
    scroll->setContentOffset({0, 300});
    pager->insetChildViewControllerIfNeeded(table);
    EXPECT_EQ(scroll->contentOffset().y, 300);
    EXPECT_EQ(scroll->contentInset().top, 64);
}

TEST_F(LintraInsettingTest, ARecordLeavesWithItsScrollView) {
    ScrollPage plain(UIWindow::screenBounds());
    showWith(plain.page, LintraBarLocation::top, 44, {20, 0, 0, 0});
    ASSERT_EQ(pager->viewControllerInsets().size(), 1u);
    plain.scroll->removeFromSuperview();
    plain.scroll.reset();
    EXPECT_EQ(pager->viewControllerInsets().size(), 0u);
}

TEST_F(LintraInsettingTest, APageAsksForAnotherPassThroughThePagerItSitsIn) {
    ScrollPage plain(UIWindow::screenBounds());
    showWith(plain.page, LintraBarLocation::top, 44, {20, 0, 0, 0});
    auto added = std::make_shared<UIScrollView>(UIWindow::screenBounds());
    plain.page->view()->addSubview(added);
    ext::setNeedsScrollViewInsetUpdate(*plain.page);
    EXPECT_EQ(added->contentInset().top, 64);

    // Outside a tab pager the request goes nowhere.
    ScrollPage loose(UIWindow::screenBounds());
    ext::setNeedsScrollViewInsetUpdate(*loose.page);
    EXPECT_EQ(loose.scroll->contentInset(), UIEdgeInsets{});
}

}  // namespace
