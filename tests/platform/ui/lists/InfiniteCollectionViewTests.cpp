#include "platform/ui/lists/InfiniteCollectionView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace infinite_collection_view_tests {

namespace {

struct RowCell : UICollectionViewCell {
    int row = -1;
};

// Shows its rows and records what the pager asks and reports.
struct Pages : InfiniteCollectionViewDataSource, InfiniteCollectionViewDelegate {
    int count = 3;
    std::vector<std::pair<int, int>> asked;  // (dequeue item, row)
    std::vector<int> reports;
    std::vector<int> selected;
    int scrolls = 0;
    int numberOfItems(InfiniteCollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& view, const IndexPath& dequeue,
                                                        const IndexPath& usable) override {
        asked.emplace_back(dequeue.item(), usable.item());
        auto cell = std::static_pointer_cast<RowCell>(view.dequeueReusableCell("Page", dequeue));
        cell->row = usable.item();
        return cell;
    }
    void didSelectItemAt(InfiniteCollectionView&, const IndexPath& usable) override { selected.push_back(usable.item()); }
    void didChangePageIndex(InfiniteCollectionView&, int pageIndex) override { reports.push_back(pageIndex); }
    void didScroll(InfiniteCollectionView&) override { ++scrolls; }
    std::optional<CGSize> sizeForItemAt(InfiniteCollectionView& view, const IndexPath&) override {
        return view.bounds().size;
    }
};

class InfiniteCollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        pager = InfiniteCollectionView::make(CGRect{0, 0, 300, 200});
        pager->registerClass<RowCell>("Page");
        pages = std::make_shared<Pages>();
        pager->setInfiniteDataSource(pages);
        pager->setInfiniteDelegate(pages);
    }
    void show(int count) {
        pages->count = count;
        pager->reloadData();
        pager->layoutIfNeeded();
    }
    int rowAt(int item) {
        auto cell = std::dynamic_pointer_cast<RowCell>(pager->cellForItem(IndexPath(item, 0)));
        return cell ? cell->row : -1;
    }
    void swipe(CGFloat toX) {
        pager->simulateBeginDragging();
        pager->simulateDragging(CGPoint{toX, 0});
        pager->simulateEndDragging();
    }

    ScopedManualClock clock;
    std::shared_ptr<InfiniteCollectionView> pager;
    std::shared_ptr<Pages> pages;
};

// Two or more rows get a copy of the last before and of the first after.
TEST_F(InfiniteCollectionViewTest, ItemsAndTheRowsTheyShow) {
    struct Case { const char* name; int count; std::vector<int> rows; };
    const Case cases[] = {{"none", 0, {}}, {"one", 1, {0}}, {"two", 2, {1, 0, 1, 0}}, {"three", 3, {2, 0, 1, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.count);
        ASSERT_EQ(pager->numberOfItems(0), static_cast<int>(c.rows.size()));
        for (int item = 0; item < static_cast<int>(c.rows.size()); ++item) {
            pager->setContentOffset(CGPoint{item * 300.0, 0});
            pager->layoutIfNeeded();
            EXPECT_EQ(rowAt(item), c.rows[static_cast<std::size_t>(item)]) << "item " << item;
        }
        pager->setContentOffset(CGPoint{0, 0});
    }
    for (const auto& [dequeue, row] : pages->asked) EXPECT_LT(row, 3);
}

TEST_F(InfiniteCollectionViewTest, EveryRestReportsTheRowAndACopyJumpsToItsOwnItem) {
    show(3);
    pager->setContentOffset(CGPoint{300, 0});
    swipe(600);
    EXPECT_EQ(pages->reports, (std::vector<int>{1}));

    // Forward past the last row: the first again, on its own item.
    pager->setContentOffset(CGPoint{900, 0});
    pager->scrollToItem(IndexPath(4, 0), UICollectionViewScrollPosition::right, true);
    EXPECT_EQ(pages->reports.size(), 1u);
    RunLoop::main().advance(UIScrollView::scrollAnimationDuration + 0.05);
    EXPECT_EQ(pages->reports, (std::vector<int>{1, 0}));
    EXPECT_EQ(pager->contentOffset().x, 300);

    // Backwards past the first row: the last, on its own item.
    swipe(0);
    EXPECT_EQ(pages->reports, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(pager->contentOffset().x, 900);

    // A swipe that comes back to where it began still reports.
    swipe(900);
    EXPECT_EQ(pages->reports.back(), 2);
    EXPECT_EQ(pages->reports.size(), 4u);
}

TEST_F(InfiniteCollectionViewTest, TapsAndSizesSpeakInRows) {
    show(3);
    ASSERT_TRUE(pager->userSelectItem(IndexPath(4, 0)));
    ASSERT_TRUE(pager->userSelectItem(IndexPath(0, 0)));
    EXPECT_EQ(pages->selected, (std::vector<int>{0, 2}));
    auto attributes = pager->layoutAttributesForItem(IndexPath(2, 0));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->frame.size.width, 300);
    EXPECT_EQ(attributes->frame.minX(), 600);
}

TEST_F(InfiniteCollectionViewTest, NothingToReportWithoutRowsWidthOrOwner) {
    show(0);
    swipe(300);
    EXPECT_TRUE(pages->reports.empty());

    auto narrow = InfiniteCollectionView::make();
    narrow->registerClass<RowCell>("Page");
    narrow->setInfiniteDataSource(pages);
    narrow->setInfiniteDelegate(pages);
    pages->count = 2;
    narrow->reloadData();
    narrow->simulateBeginDragging();
    narrow->simulateEndDragging();
    EXPECT_TRUE(pages->reports.empty());

    // An owner that went away leaves an empty pager, not a dangling one.
    auto orphan = InfiniteCollectionView::make(CGRect{0, 0, 300, 200});
    {
        auto gone = std::make_shared<Pages>();
        orphan->setInfiniteDataSource(gone);
    }
    orphan->reloadData();
    EXPECT_EQ(orphan->numberOfItems(0), 0);
}

// The timer slides one page per interval, wraps from the last row to the
// first, waits while a finger drags and stops at 0 or with fewer than two rows.
TEST_F(InfiniteCollectionViewTest, SlidingMovesOnePagePerIntervalAndWraps) {
    show(3);
    pager->scrollToPage(0, false);
    pager->setAutomaticSlidingInterval(5.0);
    RunLoop::main().advance(4.9);
    EXPECT_EQ(pager->currentIndex(), 0);
    std::vector<int> shown;
    for (int step = 0; step < 3; ++step) {
        RunLoop::main().advance(5.0);
        shown.push_back(pager->currentIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(pager->contentOffset().x, 300);  // back on the first row's own item
    EXPECT_GT(pages->scrolls, 0);

    // The same interval again keeps the schedule: the slide due at 20 s
    // comes then, not a whole interval after the set.
    pager->setAutomaticSlidingInterval(5.0);
    RunLoop::main().advance(0.45);
    EXPECT_EQ(pager->currentIndex(), 1);

    // A finger on the pager holds the slide; 0 stops it.
    pager->simulateBeginDragging();
    RunLoop::main().advance(5.0);
    EXPECT_EQ(pager->currentIndex(), 1);
    pager->simulateEndDragging();
    pager->setAutomaticSlidingInterval(0);
    RunLoop::main().advance(20);
    EXPECT_EQ(pager->currentIndex(), 1);

    show(1);
    pager->setContentOffset(CGPoint{0, 0});
    pager->setAutomaticSlidingInterval(5.0);
    RunLoop::main().advance(20);
    EXPECT_EQ(pager->contentOffset().x, 0);
}

TEST_F(InfiniteCollectionViewTest, PagesSpeakInRowsAndOffsetsCountFromTheFirstRow) {
    show(3);
    struct Case { const char* name; CGFloat x; CGFloat pages; int index; };
    const Case cases[] = {
        {"first row", 300, 0, 0},
        {"between second and third", 300 * 2.4, 1.4, 1},
        {"past the last towards the first", 300 * 3.6, 2.6, 0},
        {"on the copy of the last", 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pager->setContentOffset(CGPoint{c.x, 0});
        EXPECT_NEAR(pager->pageOffset(), c.pages, 1e-9);
        EXPECT_EQ(pager->currentIndex(), c.index);
    }
    pager->selectPage(2, false);
    EXPECT_EQ(pager->contentOffset().x, 900);
    EXPECT_EQ(pager->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(3, 0)});
    pager->deselectPage(2, true);
    EXPECT_TRUE(pager->indexPathsForSelectedItems().empty());
    pager->scrollToPage(7, false);  // no such row
    pager->selectPage(-1, false);
    EXPECT_EQ(pager->contentOffset().x, 900);

    show(1);
    pager->scrollToPage(0, false);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(pager->pageOffset(), 0);
}

}  // namespace

}  // namespace infinite_collection_view_tests
