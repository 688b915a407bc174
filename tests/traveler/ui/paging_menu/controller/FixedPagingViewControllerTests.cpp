/*
 * Checks a controller built from a fixed list of pages, and the view that lays out menu and pages.
 * The controller acts as its own data source, so the tests query it directly with itself as the
 * argument. The view is tested alone, with a plain view standing for the pages.
 */
#include "traveler/ui/paging_menu/controller/FixedPagingViewController.h"

#include "platform/ui/NSLayoutConstraint.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "traveler/ui/paging_menu/controller/PagingView.h"
#include "traveler/ui/paging_menu/items/PagingIndexItem.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedPagingViewControllerTest, TitlesComeFromThePagesAndTheFirstIsSelected) {
    auto a = std::make_shared<UIViewController>(), b = std::make_shared<UIViewController>();
    a->setTitle("Seoul");
    auto controller = FixedPagingViewController::create({a, b});
    EXPECT_EQ(controller->numberOfViewControllers(*controller), 2);
    EXPECT_EQ(controller->pagingItemForIndex(*controller, 0).as<PagingIndexItem>()->title(), "Seoul");
    // A page without a title gives an item with an empty title.
    EXPECT_EQ(controller->pagingItemForIndex(*controller, 1).as<PagingIndexItem>()->title(), "");
    EXPECT_EQ(controller->state().currentPagingItem(), AnyPagingItem(PagingIndexItem(0, "Seoul")));
    EXPECT_EQ(controller->viewControllerForIndex(*controller, 1), b);
}

TEST(PagingViewTest, StacksTheMenuOverThePages) {
    auto options = std::make_shared<PagingOptions>();
    auto menu = std::make_shared<UICollectionView>(CGRect{}, nullptr);
    auto pages = std::make_shared<UIView>(CGRect{});
    auto view = std::make_shared<PagingView>(options, menu, pages);
    view->configure();
    ASSERT_EQ(view->subviews().size(), 2u);
    // The pages are added first, so the menu is drawn above them.
    EXPECT_EQ(view->subviews()[0], pages);
    EXPECT_EQ(view->subviews()[1], menu);
    EXPECT_EQ(menu->backgroundColor(), options->menuBackgroundColor);
    view->setFrame({0, 0, 320, 480});
    view->layoutIfNeeded();
    EXPECT_EQ(menu->frame(), (CGRect{0, 0, 320, 40}));
    // The menu takes 40 of the 480 points, which leaves 440.
    EXPECT_EQ(pages->frame(), (CGRect{0, 40, 320, 440}));
    const auto installed = view->constraints().size();
    // configure() has already installed one set. Adding does not replace it, so the count doubles,
    // and one removal takes out one set.
    view->addViewConstraints();
    EXPECT_EQ(view->constraints().size(), 2 * installed);
    view->removeViewConstraints();
    EXPECT_EQ(view->constraints().size(), installed);
}

}  // namespace
