/*
 * Tests a paging list that looks endless by laying out its items three times and jumping back
 * towards the centre, while an index offset keeps the visible item the same. Calls go directly to
 * the view's own data source and delegate methods with raw positions, and the recording source
 * notes which real item number comes out. The tests trigger centring themselves through
 * setNeededLayout and layoutSubviews.
 */
#include "traveler/ui/kit/collection/KOZInfiniteCollectionView.h"

#include "platform/ui/UICollectionViewCell.h"
#include "traveler/config/KOZGlobals.h"
#include "traveler/config/KOZLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Items : public KOZInfiniteCollectionViewDataSource, public KOZInfiniteCollectionViewDelegate {
public:
    int count = 4;
    std::vector<int> asked;  // real item numbers handed out
    std::vector<int> selected;
    std::shared_ptr<UICollectionViewCell> cellFor(KOZInfiniteCollectionView&, const IndexPath&,
                                                  const IndexPath& item) override {
        asked.push_back(item.row);
        return std::make_shared<UICollectionViewCell>();
    }
    int itemCount(KOZInfiniteCollectionView&) override { return count; }
    void scrollingDidEnd(KOZInfiniteCollectionView&) override {}
    void didSelectItem(KOZInfiniteCollectionView&, const IndexPath& item) override { selected.push_back(item.row); }
};

class InfiniteCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
        // Without spacing, position p starts at p × page, which the offset arithmetic in the tests
        // relies on.
        layout->minimumInteritemSpacing = 0;
        layout->minimumLineSpacing = 0;
        page = SCREEN_WIDTH();
        view = KOZInfiniteCollectionView::make({0, 0, page, 200}, layout);
        view->infiniteDataSource = items;
        view->infiniteDelegate = items;
    }
    // The item shown at a raw position, as the view numbers it.
    int itemAt(int position) {
        // Clearing first means back() can only be the answer to this call; it needs a count above
        // zero, or the list could stay empty.
        items->asked.clear();
        view->cellForItemAt(*view, IndexPath(position, 0));
        return items->asked.back();
    }

    CGFloat page = 0;
    std::shared_ptr<Items> items = std::make_shared<Items>();
    std::shared_ptr<KOZInfiniteCollectionView> view;
};

TEST_F(InfiniteCollectionTest, HoldsThreeCopiesAndCentresKeepingTheItemUnderTheFinger) {
    ASSERT_EQ(page, 375) << "the reference phone's width";
    EXPECT_EQ(view->numberOfItemsInSection(*view, 0), 12);
    EXPECT_EQ(itemAt(0), 0);
    view->setNeededLayout(true);
    // W = 1500, centre 2062.5, c = 5.5: five whole pages and half a page.
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 1875);
    // With an offset of 1, position 5 counts as 4, which wraps to item 0 of 4.
    EXPECT_EQ(view->indexOffset(), 1);
    EXPECT_EQ(itemAt(5), 0) << "position 5 shows the item shown before the jump";
}

TEST_F(InfiniteCollectionTest, ScrollingPageByPageCyclesThroughTheItems) {
    view->setNeededLayout(true);
    std::vector<int> shown;
    // Twenty pages on from 1875 would reach 9375, past the 4500 points of three copies, so the
    // view has to jump back along the way.
    for (int step = 0; step < 20; ++step) {
        const int position = static_cast<int>(std::lround(view->contentOffset().x / page));
        shown.push_back(itemAt(position));
        view->setContentOffset({view->contentOffset().x + page, 0});
        // Gives the view the chance to recentre before the next reading, which must show the
        // following item whether it jumped or not.
        view->layoutSubviews();
    }
    for (std::size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 4);
    }
    EXPECT_GT(view->contentOffset().x, 0);
    EXPECT_LT(view->contentOffset().x, 3 * 4 * page) << "never runs off the three copies";
}

TEST_F(InfiniteCollectionTest, TapOnAnyCopyReportsTheRealItem) {
    // Nothing has been centred yet, so the three positions are item 2 in each copy: 2, 2 + 4 and 2
    // + 8.
    for (int position : {2, 6, 10}) view->didSelectItemAt(*view, IndexPath(position, 0));
    EXPECT_EQ(items->selected, (std::vector<int>{2, 2, 2}));
}

TEST_F(InfiniteCollectionTest, WithoutItemsNothingIsCentredOrAskedFor) {
    items->count = 0;
    view->setNeededLayout(true);
    view->layoutSubviews();
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_EQ(view->numberOfItemsInSection(*view, 0), 0);
    // Drops the fixture's reference to the source: a cell request must then yield null, and the
    // last call merely has to return.
    items.reset();
    EXPECT_FALSE(view->cellForItemAt(*view, IndexPath(0, 0)));
    view->setNeededLayout(true);
}

TEST_F(InfiniteCollectionTest, ForeignPlatformDataSourceIsRefusedWithAWarning) {
    // Has to exist before the setters run, as it collects the warnings they log.
    ScopedKOZLogCapture log;
    auto other = std::make_shared<Items>();
    view->setDataSource(std::weak_ptr<UICollectionViewDataSource>{});
    EXPECT_EQ(view->dataSource().get(), static_cast<UICollectionViewDataSource*>(view.get()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("WARNING: UICollectionView DataSource must not be modified.  Set infiniteDataSource instead."),
              std::string::npos);
    view->setDelegate(std::weak_ptr<UICollectionViewDelegate>{});
    EXPECT_EQ(view->delegate().get(), static_cast<UICollectionViewDelegate*>(view.get()));
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
