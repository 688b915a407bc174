/*
 * Drives the paging controller through its life: data source, first layout, taps, swipes, page
 * drags, reloads, size transitions and release. One Source object serves as both data source and
 * delegate and writes the callbacks into a text trace, so the tests can compare their order. The
 * fixture shows the controller, then reads its state, its menu window and its shown page. Animated
 * changes need settle() before their result can be read.
 */
#include "traveler/ui/paging_menu/controller/PagingViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UISwipeGestureRecognizer.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/traveler/ui/paging_menu/PagingTestItems.h"
#include "traveler/ui/paging_menu/cells/PagingTitleCell.h"
#include "traveler/ui/paging_menu/controller/IndexedPagingDataSource.h"
#include "traveler/ui/paging_menu/controller/PagingView.h"
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pages 0…count−1, one controller per index, made once; hears the
// controller's delegate calls.
class Source : public PagingViewControllerDataSource, public PagingViewControllerDelegate {
public:
    explicit Source(int count) { setCount(count); }
    // Pages are added but not removed, so an index keeps its controller when the count shrinks and
    // grows again. Shrinking changes `count` alone.
    void setCount(int n) {
        count = n;
        while (static_cast<int>(pages.size()) < n) pages.push_back(std::make_shared<UIViewController>());
    }
    int numberOfViewControllers(PagingViewController&) override { return count; }
    std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController&, int index) override {
        return pages.at(static_cast<std::size_t>(index));
    }
    // `offset` slides the items against the pages: with offset 3, page 0 carries item 3. Tests use
    // it to make items vanish from the list while the page controllers stay the same.
    AnyPagingItem pagingItemForIndex(PagingViewController&, int index) override { return item(index + offset); }

    void willScrollToItem(PagingViewController&, const AnyPagingItem& i, const std::shared_ptr<UIViewController>&,
                          const std::shared_ptr<UIViewController>&) override {
        note("will:" + name(i));
    }
    void isScrollingFromItem(PagingViewController&, const AnyPagingItem& i, const std::optional<AnyPagingItem>& u,
                             const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
                             CGFloat) override {
        note("scrolling:" + name(i) + ">" + name(u));
    }
    void didScrollToItem(PagingViewController&, const AnyPagingItem& i, const std::shared_ptr<UIViewController>&,
                         const std::shared_ptr<UIViewController>&, bool ok) override {
        note("did:" + name(i) + (ok ? "" : ":failed"));
    }
    void selectedItem(PagingViewController&, const AnyPagingItem& i) override { note("selected:" + name(i)); }
    // The question is recorded even when `width` is empty, which tells the controller that this
    // delegate gives no width. An unselected item 1 adds "1 ", a selected one "1:sel ".
    std::optional<CGFloat> widthForPagingItem(PagingViewController&, const AnyPagingItem& i, bool sel) override {
        widths += name(i) + (sel ? ":sel " : " ");
        return width;
    }
    void note(const std::string& s) { trace += (trace.empty() ? "" : " ") + s; }

    int count = 0;
    int offset = 0;
    std::optional<CGFloat> width;
    std::string trace;
    std::string widths;
    std::vector<std::shared_ptr<UIViewController>> pages;
};

class PagingViewControllerTest : public ControllerTest {
protected:
    // The new controller has no data source or delegate, and its view is not loaded, so a test can
    // examine the steps before the first layout.
    void SetUp() override {
        ControllerTest::SetUp();
        controller = std::make_shared<PagingViewController>();
    }
    // The data source is set before showing, so that the first layout already has an item to
    // present. The trace is cleared last, which keeps the events of that first selection out of
    // the tests. setDataSource takes a weak pointer, so the `source` member is what keeps the
    // object alive.
    void showWith(int count) {
        source = std::make_shared<Source>(count);
        controller->setDataSource(source);
        controller->setDelegate(source);
        show(controller);
        source->trace.clear();
    }
    // The indexes of the items loaded into the menu, such as "0,1,2". This is the loaded part of
    // the list, which can be wider than what is on screen.
    std::string window() {
        std::string s;
        for (auto& i : controller->visibleItems().items) s += (s.empty() ? "" : ",") + name(i);
        return s;
    }
    std::shared_ptr<UIViewController> shownPage() { return controller->pageViewController()->selectedViewController(); }
    std::vector<IndexPath> selectedCells() { return controller->collectionView()->indexPathsForSelectedItems(); }
    // One second of run loop time is enough for the animated selections in these tests to end.
    void settle() { RunLoop::main().advance(1); }
    // Where item i sits on screen: its frame's x less the menu offset.
    CGFloat screenX(int i) {
        // The item must be in the loaded window, because the path is used without a check.
        auto path = controller->visibleItems().indexPath(item(i));
        return controller->collectionViewLayout()->layoutAttributes().at(*path)->frame.origin.x -
               controller->collectionView()->contentOffset().x;
    }

    std::shared_ptr<PagingViewController> controller;
    std::shared_ptr<Source> source;
};

TEST_F(PagingViewControllerTest, ANewControllerIsEmptyWithDefaultOptions) {
    EXPECT_TRUE(controller->state().isEmpty());
    EXPECT_TRUE(controller->visibleItems().items.empty());
    // The pager gets its delegate at the first layout, not at construction.
    EXPECT_EQ(controller->pageViewController()->delegate.lock(), nullptr);
    EXPECT_EQ(controller->options()->menuHeight(), 40);
    EXPECT_EQ(controller->collectionViewLayout()->options(), controller->options());
    EXPECT_EQ(controller->collectionViewLayout()->sizeCache, controller->sizeCache());
}

TEST_F(PagingViewControllerTest, ADataSourceBeforeTheViewLoadsRecordsItsFirstItem) {
    auto three = std::make_shared<Source>(3);
    controller->setDataSource(three);
    EXPECT_EQ(describe(controller->state()), "selected(0)");
    EXPECT_FALSE(controller->isViewLoaded());
    // Zero pages are allowed and leave the state empty.
    auto none = std::make_shared<Source>(0);
    auto other = std::make_shared<PagingViewController>();
    other->setDataSource(none);
    EXPECT_TRUE(other->state().isEmpty());
}

TEST_F(PagingViewControllerTest, TheFirstLayoutShowsTheRecordedItem) {
    source = std::make_shared<Source>(10);
    controller->setDataSource(source);
    // Before the view exists a selection is merely recorded: the state changes, but no page is
    // shown until the first layout.
    controller->select(item(3));
    EXPECT_EQ(shownPage(), nullptr);
    show(controller);
    EXPECT_EQ(describe(controller->state()), "selected(3)");
    EXPECT_EQ(shownPage(), source->pages[3]);
    // 150-point items in a 375-point menu: three in front, two behind.
    EXPECT_EQ(window(), "0,1,2,3,4,5");
    // Index paths count positions in the loaded window, not item numbers. They agree here because
    // the window starts at item 0.
    EXPECT_EQ(selectedCells(), std::vector<IndexPath>{IndexPath(3, 0)});
    EXPECT_NE(controller->pageViewController()->delegate.lock(), nullptr);
    auto pagingView = controller->pagingView();
    EXPECT_EQ(controller->collectionView()->frame(), (CGRect{0, 0, 375, 40}));
    // The menu takes 40 of the 667 points, which leaves 627 for the pages.
    EXPECT_EQ(pagingView->pageView()->frame(), (CGRect{0, 40, 375, 627}));
    auto cell = std::dynamic_pointer_cast<PagingTitleCell>(controller->collectionView()->cellForItem(IndexPath(3, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "T3");
    EXPECT_EQ(cell->titleLabel()->textColor(), controller->options()->selectedTextColor);
}

TEST_F(PagingViewControllerTest, TheFirstLayoutWithNothingSelectedStillTakesThePagerDelegate) {
    show(controller);
    EXPECT_NE(controller->pageViewController()->delegate.lock(), nullptr);
    EXPECT_TRUE(controller->state().isEmpty());
}

TEST_F(PagingViewControllerTest, TappingACellFarAwayShowsItsPageThenSelectsIt) {
    showWith(10);
    controller->collectionView()->userSelectItem(IndexPath(3, 0));
    // The first 13 characters name the two items; the progress, offset and distance after them are
    // not compared.
    EXPECT_EQ(describe(controller->state()).substr(0, 13), "scrolling(0>3");
    // The tap is reported at once, while the will, scrolling and did calls follow as the run loop
    // advances.
    EXPECT_EQ(source->trace, "selected:3");
    settle();
    EXPECT_EQ(describe(controller->state()), "selected(3)");
    EXPECT_EQ(shownPage(), source->pages[3]);
    // The window may have moved around the new item, so its position is looked up again instead of
    // being taken as 3.
    EXPECT_EQ(selectedCells(), std::vector<IndexPath>{*controller->visibleItems().indexPath(item(3))});
    // How many scrolling events come depends on the steps of the animation, so the test compares
    // just the beginning and the end of the trace.
    EXPECT_EQ(source->trace.substr(0, 30), "selected:3 will:3 scrolling:0>");
    // A failed scroll would end in ":failed", so this ending also shows success.
    EXPECT_EQ(source->trace.substr(source->trace.size() - 6), " did:3");
}

TEST_F(PagingViewControllerTest, TappingTheNeighbourScrollsThePages) {
    showWith(10);
    controller->collectionView()->userSelectItem(IndexPath(1, 0));
    settle();
    EXPECT_EQ(describe(controller->state()), "selected(1)");
    EXPECT_EQ(shownPage(), source->pages[1]);
    // A tap on the selected cell changes nothing.
    source->trace.clear();
    controller->collectionView()->userSelectItem(*controller->visibleItems().indexPath(item(1)));
    EXPECT_EQ(describe(controller->state()), "selected(1)");
    EXPECT_EQ(source->trace, "");
}

TEST_F(PagingViewControllerTest, MenuSwipesSelectTheNeighbourInTheSwipesSense) {
    showWith(3);
    controller->setMenuInteraction(PagingMenuInteraction::swipe);
    auto& recognizers = controller->collectionView()->gestureRecognizers();
    ASSERT_EQ(recognizers.size(), 2u);
    // Swipe mode turns the menu's own scrolling off and puts two recognizers in its place, left
    // first and right second.
    EXPECT_FALSE(controller->collectionView()->isScrollEnabled);
    auto left = std::static_pointer_cast<UISwipeGestureRecognizer>(recognizers[0]);
    auto right = std::static_pointer_cast<UISwipeGestureRecognizer>(recognizers[1]);
    // A right swipe asks for the item before the current one. Item 0 has none, so the state stays
    // as it is.
    right->swipe(UISwipeGestureRecognizer::right);
    EXPECT_EQ(describe(controller->state()), "selected(0)");
    // A left swipe moves on to the item after, from 0 to 1.
    left->swipe(UISwipeGestureRecognizer::left);
    settle();
    EXPECT_EQ(describe(controller->state()), "selected(1)");
    controller->setMenuInteraction(PagingMenuInteraction::scrolling);
    // Leaving swipe mode has to take its recognizers away, or swipes would go on selecting items
    // while the menu scrolls.
    EXPECT_TRUE(controller->collectionView()->gestureRecognizers().empty());
    EXPECT_TRUE(controller->collectionView()->isScrollEnabled);
    EXPECT_TRUE(controller->collectionView()->alwaysBounceHorizontal);
    controller->setMenuInteraction(PagingMenuInteraction::none);
    EXPECT_FALSE(controller->collectionView()->isScrollEnabled);
    EXPECT_TRUE(controller->collectionView()->gestureRecognizers().empty());
}

TEST_F(PagingViewControllerTest, DraggingThePagesMovesTheSelectionAndTellsTheDelegate) {
    showWith(10);
    auto pages = controller->pageViewController()->scrollView();
    pages->simulateBeginDragging();
    // The pages rest at offset 375, one page width, so 475 is 100 points towards the next page.
    pages->simulateDragging({375 + 100, 0});
    EXPECT_EQ(controller->state().upcomingPagingItem(), item(1));
    pages->simulateDragging({375 + 200, 0});
    // Two drags have happened, yet the trace holds one scrolling event. The drag to 750 adds the
    // second.
    EXPECT_EQ(source->trace, "will:1 scrolling:0>1");
    // Offset 750 is two page widths, where the next page fills the view, so the transition ends
    // and item 1 is selected.
    pages->simulateDragging({750, 0});
    EXPECT_EQ(describe(controller->state()), "selected(1)");
    EXPECT_EQ(source->trace, "will:1 scrolling:0>1 scrolling:0>1 did:1");
}

TEST_F(PagingViewControllerTest, ContentInteractionNoneStopsPageDrags) {
    showWith(3);
    controller->setContentInteraction(PagingContentInteraction::none);
    auto pages = controller->pageViewController()->scrollView();
    EXPECT_FALSE(pages->isScrollEnabled);
    pages->simulateBeginDragging();
    // With scrolling disabled this drag must have no effect, although 500 is well past the resting
    // offset.
    pages->simulateDragging({500, 0});
    EXPECT_EQ(describe(controller->state()), "selected(0)");
    controller->setContentInteraction(PagingContentInteraction::scrolling);
    EXPECT_TRUE(pages->isScrollEnabled);
}

TEST_F(PagingViewControllerTest, ReloadDataKeepsTheCurrentItemOrFallsBackToTheFirst) {
    showWith(5);
    controller->select(item(2));
    settle();
    // The list shrinks to items 0 to 3, which still holds the current item 2.
    source->setCount(4);
    controller->reloadData();
    EXPECT_EQ(describe(controller->state()), "selected(2)");
    source->offset = 3;  // the list is now 3…6
    controller->reloadData();
    // Item 2 is not in the new list, so the first item, 3, is selected. Its page is the one at
    // position 0, as pages follow positions and not item numbers.
    EXPECT_EQ(describe(controller->state()), "selected(3)");
    EXPECT_EQ(shownPage(), source->pages[0]);
    // An empty list clears the state, the window, the visible cells and the shown page together.
    source->setCount(0);
    controller->reloadData();
    EXPECT_TRUE(controller->state().isEmpty());
    EXPECT_TRUE(controller->visibleItems().items.empty());
    EXPECT_EQ(controller->collectionView()->visibleCells().size(), 0u);
    EXPECT_EQ(shownPage(), nullptr);
}

TEST_F(PagingViewControllerTest, ReloadDataWithOnlyAnInfiniteDataSourceEmptiesTheController) {
    showWith(3);
    auto wrapper = std::make_shared<IndexedPagingDataSource>();
    wrapper->items = itemRange(0, 2);
    controller->setInfiniteDataSource(wrapper);
    // An empty weak pointer takes the data source away again. The three items of the infinite data
    // source do not stand in for it when reloadData is called without an item.
    controller->setDataSource(std::weak_ptr<PagingViewControllerDataSource>());
    controller->reloadData();
    EXPECT_TRUE(controller->state().isEmpty());
}

TEST_F(PagingViewControllerTest, ReloadAroundAnItemTheListNoLongerHoldsUsesTheFirstItem) {
    showWith(5);
    // The list is now items 10 to 14, so the requested item 2 is missing and the reload falls back
    // to item 10 on page 0.
    source->offset = 10;
    controller->reloadData(item(2));
    EXPECT_EQ(describe(controller->state()), "selected(10)");
    EXPECT_EQ(shownPage(), source->pages[0]);
    source->setCount(0);
    controller->reloadData(item(10));
    EXPECT_TRUE(controller->state().isEmpty());
}

TEST_F(PagingViewControllerTest, PassRefreshKeepsThePagesForOneReset) {
    showWith(5);
    auto pager = controller->pageViewController();
    const auto before = shownPage();
    // While the flag is set, a reload moves the state to the new item but leaves the shown page
    // alone. The reload clears the flag itself, so the second one, for the same item, does replace
    // the page.
    controller->passRefresh = true;
    controller->reloadData(item(3));
    EXPECT_EQ(describe(controller->state()), "selected(3)");
    EXPECT_EQ(shownPage(), before);
    EXPECT_FALSE(controller->passRefresh);
    controller->reloadData(item(3));
    EXPECT_EQ(shownPage(), source->pages[3]);
}

TEST_F(PagingViewControllerTest, TheMenuKeepsSharedItemsInPlaceAcrossReloads) {
    // Fixed sizes are set before showing, so the first layout already uses them.
    controller->options()->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    showWith(30);
    controller->select(item(12));
    settle();
    const CGFloat before = screenX(12);
    const auto oldWindow = window();
    // Loading around another item changes how many items precede item 12, so its x in the content
    // changes. The content offset has to change by the same amount, or the menu would jump. Item
    // 12 must be in both windows for screenX to find it.
    controller->reloadItems(item(15));
    // Shows that the window really moved; with an unchanged window the position check below would
    // prove nothing.
    EXPECT_NE(window(), oldWindow);
    EXPECT_DOUBLE_EQ(screenX(12), before);
    controller->reloadItems(item(8));
    EXPECT_DOUBLE_EQ(screenX(12), before);
}

TEST_F(PagingViewControllerTest, ScrollingTheMenuToAnEdgeLoadsMoreItems) {
    controller->options()->menuItemSize = PagingMenuItemSize::fixed(100, 40);
    showWith(30);
    controller->select(item(15));
    settle();
    ASSERT_TRUE(controller->visibleItems().hasItemsBefore());
    // A copy, because the window is replaced by the scroll that follows.
    const auto first = controller->visibleItems().items.front();
    // Offset 0 is the left edge of the loaded window, not of the whole list. Reaching it while
    // earlier items exist loads them, so the front item becomes a smaller one.
    controller->collectionView()->setContentOffset({0, 0});
    EXPECT_LT(controller->visibleItems().items.front(), first);
    // The first item of the data source cannot load more.
    controller->select(item(0));
    settle();
    EXPECT_FALSE(controller->visibleItems().hasItemsBefore());
    const auto window0 = window();
    // The offset is past the edge, but hasItemsBefore() is false, so the window stays unchanged.
    controller->collectionView()->setContentOffset({-1, 0});
    EXPECT_EQ(window(), window0);
}

// With no data source to ask for neighbours, the selected item is the whole window and both sides
// count as ended.
TEST_F(PagingViewControllerTest, WithoutAnInfiniteDataSourceTheWindowIsTheAnchorAlone) {
    show(controller);
    controller->select(item(4));
    EXPECT_EQ(window(), "4");
    EXPECT_FALSE(controller->visibleItems().hasItemsBefore());
    EXPECT_FALSE(controller->visibleItems().hasItemsAfter());
}

TEST_F(PagingViewControllerTest, ADelegateIsAskedForAWidthOnceWhenAnItemIsSelected) {
    auto d = std::make_shared<Source>(3);
    controller->setDelegate(d);
    // Nothing is selected yet, so there is no item to ask a width for.
    EXPECT_EQ(d->widths, "");
    EXPECT_FALSE(controller->sizeCache()->implementsWidthDelegate);
    controller->select(item(1));
    // Selecting asks once, for the unselected width. The empty answer leaves
    // implementsWidthDelegate false.
    EXPECT_EQ(d->widths, "1 ");
    EXPECT_FALSE(controller->sizeCache()->implementsWidthDelegate);
    d->width = 90;
    // Setting the same delegate again repeats the question. An item is selected now and the answer
    // is 90, so the flag turns true at once.
    controller->setDelegate(d);
    EXPECT_TRUE(controller->sizeCache()->implementsWidthDelegate);
}

TEST_F(PagingViewControllerTest, ASizeTransitionEndsTheTransitionBeforeReloadingTheMenu) {
    showWith(10);
    auto pages = controller->pageViewController()->scrollView();
    pages->simulateBeginDragging();
    pages->simulateDragging({475, 0});
    // Makes sure that the size change below meets an unfinished transition from 0 to 1.
    ASSERT_TRUE(controller->state().asScrolling());
    UIViewControllerTransitionCoordinator coordinator;
    controller->viewWillTransition({667, 375}, coordinator);
    // The unfinished transition ends at the item it came from, not at the upcoming item 1, and the
    // menu is then reloaded around item 0.
    EXPECT_EQ(describe(controller->state()), "selected(0)");
    EXPECT_EQ(selectedCells(), std::vector<IndexPath>{IndexPath(0, 0)});
}

TEST_F(PagingViewControllerTest, ClosuresOnCollaboratorsDoNotKeepTheControllerAlive) {
    auto d = std::make_shared<Source>(3);
    // A width answer makes the size cache consult the delegate through the controller, which is
    // the link this test is about.
    d->width = 90;
    controller->setDelegate(d);
    controller->select(item(1));
    auto cache = controller->sizeCache();
    std::weak_ptr<PagingViewController> weak = controller;
    controller.reset();
    EXPECT_TRUE(weak.expired());
    // Clearing drops stored widths, so the next one is worked out anew after the controller is
    // gone. It comes out as the default 150, not the delegate's 90.
    cache->clear();
    EXPECT_EQ(cache->itemWidth(item(2)), 150);
}

TEST_F(PagingViewControllerTest, ALayoutFactoryReplacesTheMenuLayoutWithTheCurrentValues) {
    showWith(5);
    int made = 0;
    // The factory runs once, inside this call. The new layout must be given the current state and
    // visible items right away, since no reload follows to supply them.
    controller->setMenuLayoutClass([&made](std::shared_ptr<PagingOptions> options) {
        ++made;
        return std::make_shared<PagingCollectionViewLayout>(std::move(options));
    });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(controller->collectionView()->collectionViewLayout(), controller->collectionViewLayout());
    EXPECT_EQ(controller->collectionViewLayout()->state, controller->state());
    EXPECT_EQ(controller->collectionViewLayout()->visibleItems.items, controller->visibleItems().items);
}

// A suite of its own because Google Test runs suites whose names end in DeathTest before the
// others.
class PagingViewControllerDeathTest : public PagingViewControllerTest {};

TEST_F(PagingViewControllerDeathTest, SelectingByIndexNeedsADataSource) {
    // The expected message is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(controller->select(1, false),
                 "select\\(index:animated:\\): You need to set the dataSource property to use this method");
}

TEST_F(PagingViewControllerDeathTest, ANegativePageCountStops) {
    auto negative = std::make_shared<Source>(0);
    negative->count = -1;
    // The count is checked as soon as the data source is set, before a view is loaded.
    EXPECT_DEATH(controller->setDataSource(negative), "cannot have fewer than 0 pages");
}

TEST_F(PagingViewControllerDeathTest, AMenuCellThatIsNotAPagingCellStops) {
    controller->options()->menuItemClass = [] { return std::shared_ptr<PagingCell>(); };
    // The view is loaded first, so that the plain cell is registered last under the menu's reuse
    // identifier. Showing two items then makes the menu ask for a cell and get one of the wrong
    // type. The block runs in a child process, so the fixture's own controller is untouched.
    EXPECT_DEATH(
        {
            controller->loadViewIfNeeded();
            controller->collectionView()->registerCell([] { return std::make_shared<UICollectionViewCell>(); },
                                                       PagingViewController::PagingCellReuseIdentifier);
            showWith(2);
        },
        "the menu cell is not a PagingCell");
}

TEST(IndexedPagingDataSourceTest, NeighboursByFirstPosition) {
    IndexedPagingDataSource source;
    auto controller = std::make_shared<PagingViewController>();
    EXPECT_EQ(source.pagingItemBefore(*controller, item(0)), std::nullopt);
    // Item 1 stands at positions 1 and 3. The first one counts: its neighbours are 2 and 0,
    // whereas position 3 would give none after it and 2 before it.
    source.items = {item(0), item(1), item(2), item(1)};
    EXPECT_EQ(source.pagingItemBefore(*controller, item(0)), std::nullopt);
    EXPECT_EQ(source.pagingItemAfter(*controller, item(1)), item(2));
    EXPECT_EQ(source.pagingItemBefore(*controller, item(1)), item(0));
    EXPECT_EQ(source.pagingItemAfter(*controller, item(9)), std::nullopt);
    source.items = {item(5)};
    EXPECT_EQ(source.pagingItemBefore(*controller, item(5)), std::nullopt);
    EXPECT_EQ(source.pagingItemAfter(*controller, item(5)), std::nullopt);
}

// Two different stops: item 3 is not in the list, while item 0 is in it but has no page controller
// at its position.
TEST(IndexedPagingDataSourceDeathTest, UnknownItemsAndMissingPagesStop) {
    IndexedPagingDataSource source;
    auto controller = std::make_shared<PagingViewController>();
    source.items = {item(0)};
    EXPECT_DEATH(source.viewControllerForPagingItem(*controller, item(3)),
                 "pagingViewController:viewControllerForPagingItem: PagingItem does not exist");
    EXPECT_DEATH(source.viewControllerForPagingItem(*controller, item(0)),
                 "pagingViewController:viewControllerForPagingItem: No view controller exist for PagingItem");
}

}  // namespace
