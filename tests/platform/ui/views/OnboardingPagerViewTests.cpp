/*
 * Drives an onboarding pager through reloads, scrolls and page jumps, and checks what it asks of
 * its data source and reports to its delegate. One recording object plays both roles, and the
 * fixture connects it before each test, so a test calls reloadData first and then moves the pager.
 * Positions count pages, not points: 0.4 is four tenths of the way from the first page to the
 * second.
 */
#include "platform/ui/views/OnboardingPagerView.h"

#include "platform/ui/controls/UIPageControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what the pager asks and reports.
class RecordingSource : public OnboardingPagerDataSource, public OnboardingPagerDelegate {
public:
    int pages = 3;
    bool withOverlay = true;
    std::vector<int> askedPages;
    std::vector<double> positions;
    std::vector<int> changes;

    int numberOfPages(OnboardingPagerView&) override { return pages; }
    std::shared_ptr<OnboardingPageView> pageForIndex(OnboardingPagerView&, int index) override {
        askedPages.push_back(index);
        // Page 1 comes back null on purpose: the reload test needs a gap to see that the pager
        // still holds a view there.
        return index == 1 ? nullptr : std::make_shared<OnboardingPageView>(CGRect{});
    }
    std::shared_ptr<OnboardingOverlayView> overlayView(OnboardingPagerView&) override {
        return withOverlay ? std::make_shared<OnboardingOverlayView>(CGRect{}) : nullptr;
    }
    void overlayViewForPosition(OnboardingPagerView&, OnboardingOverlayView&, double position) override {
        positions.push_back(position);
    }
    void currentPageChanged(OnboardingPagerView&, int index) override { changes.push_back(index); }
};

class OnboardingPagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pager->dataSource = source;
        pager->delegate = source;
    }
    std::shared_ptr<OnboardingPagerView> pager = std::make_shared<OnboardingPagerView>(CGRect{0, 0, 300, 500});
    std::shared_ptr<RecordingSource> source = std::make_shared<RecordingSource>();
};

TEST_F(OnboardingPagerTest, ReloadAsksEveryPageAndTheOverlayAndReportsTheStart) {
    pager->reloadData();
    EXPECT_EQ(source->askedPages, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(pager->numberOfPages(), 3);
    EXPECT_TRUE(pager->pages()[1]) << "a page the source does not give stays empty";
    // Pages are as wide as the pager, so page 2 starts at 2 × 300 = 600 while page 0 shows.
    EXPECT_EQ(pager->pages()[2]->frame().origin.x, 600);
    ASSERT_TRUE(pager->overlay());
    EXPECT_EQ(source->positions, std::vector<double>{0});
    ASSERT_TRUE(pager->pageIndicator());
    EXPECT_EQ(pager->pageIndicator()->numberOfPages(), 3);
}

TEST_F(OnboardingPagerTest, ScrollingReportsPositionsAndPageChangesClampedToThePages) {
    pager->reloadData();
    pager->scrollTo(0.4);
    pager->scrollTo(0.5);
    pager->scrollTo(-3);
    pager->scrollTo(9);
    EXPECT_EQ(source->positions, (std::vector<double>{0, 0.4, 0.5, 0, 2}));
    // 0.4 still counts as page 0 and reports no change; 0.5 rounds up to 1; -3 is clamped to 0 and
    // 9 to 2. The reload itself adds no entry.
    EXPECT_EQ(source->changes, (std::vector<int>{1, 0, 2}));
    // Page frames move with the position: (2 - 2) × 300 = 0.
    EXPECT_EQ(pager->pages()[2]->frame().origin.x, 0);
    EXPECT_EQ(pager->pageIndicator()->currentPage(), 2);
}

TEST_F(OnboardingPagerTest, AnAnimatedMovePassesHalfwayAndAPageOutsideIsIgnored) {
    pager->reloadData();
    pager->goToPage(2, true);
    EXPECT_EQ(source->positions, (std::vector<double>{0, 1, 2}));
    pager->goToPage(3, true);
    pager->goToPage(-1, false);
    EXPECT_EQ(pager->currentPage(), 2);
    pager->goToPage(1, false);
    EXPECT_EQ(source->positions.back(), 1);
}

TEST_F(OnboardingPagerTest, WithoutOverlayOrIndicatorNothingIsReported) {
    source->withOverlay = false;
    // Set before reloadData, which is the call that would otherwise bring the indicator.
    pager->showsPageIndicator = false;
    pager->reloadData();
    pager->scrollTo(1);
    EXPECT_TRUE(source->positions.empty());
    EXPECT_FALSE(pager->pageIndicator());
    EXPECT_EQ(source->changes, std::vector<int>{1}) << "the delegate still hears of the move";
}

}  // namespace
