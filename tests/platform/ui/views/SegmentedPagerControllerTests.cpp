/*
 * Checks a segmented control by itself, then a controller that joins such a control to a paged
 * scroll view and a header. The controller makes its pages from segues found by identifier, so the
 * fixture registers those for pages 0 and 2 before the window shows the controller, and leaves
 * page 1 without one. Whether the move comes from showPage, a swipe or a tap on a segment, the
 * tests expect the selected page and the selected segment to agree afterwards.
 */
#include "platform/ui/views/SegmentedPagerController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/SegmentedControl.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SegmentedControlTest, OnlyATapOnAnotherSegmentReportsIt) {
    auto control = std::make_shared<SegmentedControl>(CGRect{0, 0, 300, 40});
    std::vector<int> chosen;
    int valueChanges = 0;
    // The block and the valueChanged target are two separate reports of the same choice, so each
    // gets its own record.
    control->indexChangeBlock = [&](int index) { chosen.push_back(index); };
    control->addTarget([&](UIControl&) { ++valueChanges; }, UIControlEvents::valueChanged);
    // Without titles there is nothing to select, which reads as -1; setting titles selects the
    // first segment.
    EXPECT_EQ(control->selectedSegmentIndex(), -1);
    control->setSectionTitles({"A", "B", "C"});
    EXPECT_EQ(control->selectedSegmentIndex(), 0);
    ASSERT_EQ(control->segmentButtons().size(), 3u);
    EXPECT_EQ(control->segmentButtons()[2]->currentTitle(), "C");
    // Segments share the width evenly: 300 / 3 = 100 points each, so the second starts at 100.
    EXPECT_EQ(control->segmentButtons()[1]->frame(), (CGRect{100, 0, 100, 40}));

    control->setSelectedSegmentIndex(2);
    // 7 is outside 0 to 2 and is ignored, not clamped; the selection stays at 2.
    control->setSelectedSegmentIndex(7);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_TRUE(chosen.empty()) << "selecting by code reports nothing";

    control->segmentButtons()[1]->sendActions(UIControlEvents::touchUpInside);
    // The second tap lands on the segment already selected, so both records below hold one entry,
    // not two.
    control->segmentButtons()[1]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(valueChanges, 1);
    EXPECT_TRUE(control->segmentButtons()[1]->isSelected());
    EXPECT_FALSE(control->segmentButtons()[2]->isSelected());
}

TEST(SegmentedControlTest, TheIndicatorSitsUnderTheSelectedSegmentInItsColourAndHeight) {
    auto control = std::make_shared<SegmentedControl>(CGRect{0, 0, 300, 40});
    control->selectionIndicatorLocation = SegmentedControlSelectionIndicatorLocation::down;
    control->selectionIndicatorHeight = 2;
    control->selectionIndicatorColor = UIColor(0, 0, 1, 1);
    control->titleTextAttributes = {{std::string(NSAttributedStringKey::foregroundColor), UIColor(0.5, 0.5, 0.5, 1)}};
    control->selectedTitleTextAttributes = {{std::string(NSAttributedStringKey::foregroundColor), UIColor(0, 0, 0, 1)}};
    control->setSectionTitles({"A", "B"});
    control->setSelectedSegmentIndex(1);
    // Two segments are 150 wide, so the second starts at 150. A bar 2 points high at the bottom of
    // 40 starts at 38.
    EXPECT_EQ(control->selectionIndicator()->frame(), (CGRect{150, 38, 150, 2}));
    EXPECT_EQ(control->selectionIndicator()->backgroundColor(), UIColor(0, 0, 1, 1));
    EXPECT_EQ(control->segmentButtons()[1]->titleColor(UIControlState::normal), UIColor(0, 0, 0, 1));
    EXPECT_EQ(control->segmentButtons()[0]->titleColor(UIControlState::normal), UIColor(0.5, 0.5, 0.5, 1));
    control->selectionIndicatorLocation = SegmentedControlSelectionIndicatorLocation::none;
    // The location is a plain field, so the test runs the layout by hand before it looks at the
    // indicator.
    control->layoutSubviews();
    EXPECT_TRUE(control->selectionIndicator()->isHidden());
}

// Three pages, the middle one without a segue.
class ThreePages : public SegmentedPagerController {
public:
    int numberOfPages() override { return 3; }
    std::string titleForPage(int index) override { return "page " + std::to_string(index); }
    void didShowPage(int index) override { shown.push_back(index); }
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override {
        // The sender must hold exactly an int, the page's index; any_cast throws std::bad_any_cast
        // for another type.
        prepared.push_back(segue.identifier() + "@" + std::to_string(std::any_cast<int>(sender)));
    }
    std::vector<int> shown;
    std::vector<std::string> prepared;
};

class SegmentedPagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object and the segue registry are shared by the whole process, so they
        // are cleared on both sides of a test to keep one test's state out of the next.
        UIApplication::shared().resetForTesting();
        // Registration has to come before the window shows the pager, because page 0 is already
        // made during SetUp.
        for (int index : {0, 2})
            UIStoryboardSegue::registerSegue<ThreePages>(SegmentedPagerController::pageSegueIdentifier(index),
                                                         [] { return std::make_shared<UIViewController>(); });
        window = std::make_shared<UIWindow>();
        window->setRootViewController(pager);
        window->makeKeyAndVisible();
        RunLoop::main().drain();
    }
    void TearDown() override {
        UIStoryboardSegue::unregisterAll();
        UIApplication::shared().resetForTesting();
    }
    std::shared_ptr<ThreePages> pager = std::make_shared<ThreePages>();
    std::shared_ptr<UIWindow> window;
};

TEST_F(SegmentedPagerTest, PagesAreMadeFromTheirSeguesWhenFirstShown) {
    EXPECT_EQ(pager->segmentedControl()->sectionTitles(), (std::vector<std::string>{"page 0", "page 1", "page 2"}));
    EXPECT_EQ(pager->selectedPage(), 0);
    EXPECT_EQ(pager->prepared, (std::vector<std::string>{"koz_page_0@0"}));
    EXPECT_FALSE(pager->pageViewController(2));

    pager->showPage(2, false);
    auto page = pager->pageViewController(2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), pager);
    const CGFloat width = pager->pager()->bounds().size.width;
    // Each page lies at its index times the pager's width, and the scroll offset stops at the same
    // point.
    EXPECT_EQ(page->view()->frame().origin.x, 2 * width);
    EXPECT_EQ(pager->pager()->contentOffset().x, 2 * width);
    EXPECT_EQ(pager->segmentedControl()->selectedSegmentIndex(), 2);

    pager->showPage(1, false);
    EXPECT_EQ(pager->selectedPage(), 1);
    EXPECT_FALSE(pager->pageViewController(1)) << "a page without a segue stays empty";
    // 3 and -1 are outside 0 to 2: they change neither the selection nor the record of shown
    // pages.
    pager->showPage(3, false);
    pager->showPage(-1, false);
    EXPECT_EQ(pager->selectedPage(), 1);
    // The page shown at the start is not reported, and page 1 is, though it has no controller.
    EXPECT_EQ(pager->shown, (std::vector<int>{2, 1}));
    pager->showPage(2, false);
    EXPECT_EQ(pager->pageViewController(2), page) << "a made page is kept";
}

TEST_F(SegmentedPagerTest, ASwipeOrATapMovesThePagerAndTheControlTogether) {
    const CGFloat width = pager->pager()->bounds().size.width;
    // With a width of 0 every page would share the offset 0 and the swipe would prove nothing.
    ASSERT_GT(width, 0);
    auto scroll = pager->pager();
    scroll->simulateBeginDragging();
    // The drag passes halfway, 0.6 of a page, and is let go still moving forward, so the pager
    // settles on page 1. Draining the run loop lets that finish before the checks.
    scroll->simulateDragging({width * 0.6, 0});
    scroll->simulateEndDragging({1, 0});
    RunLoop::main().drain();
    EXPECT_EQ(pager->selectedPage(), 1);
    EXPECT_EQ(pager->segmentedControl()->selectedSegmentIndex(), 1);

    pager->segmentedControl()->segmentButtons()[2]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(pager->selectedPage(), 2);
    EXPECT_TRUE(pager->pageViewController(2));
}

TEST_F(SegmentedPagerTest, TheHeaderSitsAboveTheControlAndThePager) {
    auto header = pager->parallaxHeader();
    header->setView(std::make_shared<UIView>());
    header->setHeight(64);
    // A least height equal to the full height leaves the header no room to shrink.
    header->setMinimumHeight(64);
    pager->reloadData();
    EXPECT_EQ(header->view()->frame().size.height, 64);
    EXPECT_EQ(pager->segmentedControl()->frame().origin.y, 64);
    // The parts are stacked: 64 points of header, then 44 of control, so the pager starts at 108.
    EXPECT_EQ(pager->pager()->frame().origin.y, 64 + 44);
    EXPECT_EQ(header->progress(), 1);
}

}  // namespace
