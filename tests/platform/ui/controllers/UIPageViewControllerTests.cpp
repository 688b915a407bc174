/*
 * Checks a page controller that scrolls between pages lying in three slots: the current page rests
 * in the middle one and its neighbours lie on either side. One helper serves as data source, page
 * delegate and scroll view delegate, and writes the page callbacks into the same trace as the
 * screens' appearance calls, so their order can be compared as one string. Swipes are simulated
 * and finish within the call, while pages set from code report completion later on the run loop.
 * The last tests use no fixture and cover a page set before the view loads and the spacing between
 * pages.
 */
#include "platform/ui/controllers/UIPageViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIScrollView.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Pages A, B, C in order; hears the pager's callbacks into the shared trace.
class Pages : public UIPageViewControllerDataSource, public UIPageViewControllerDelegate, public UIScrollViewDelegate {
public:
    explicit Pages(std::shared_ptr<std::string> trace) : trace_(std::move(trace)) {}

    std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController&, UIViewController& vc) override {
        // An unknown page gives -1 and the first page 0; both fail the test for a page before, so
        // neither indexes the list.
        const auto i = indexOf(vc);
        return i > 0 ? pages[i - 1] : nullptr;
    }
    std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController&, UIViewController& vc) override {
        const auto i = indexOf(vc);
        // The check for -1 must come first, or an unknown page would be answered with page 0. With
        // three pages, C has index 2, and 3 < 3 fails, so nothing follows it.
        return i >= 0 && i + 1 < static_cast<int>(pages.size()) ? pages[i + 1] : nullptr;
    }
    void willTransitionTo(UIPageViewController&, const std::vector<std::shared_ptr<UIViewController>>& pending) override {
        note("will:" + name(*pending.front()));
    }
    void didFinishAnimating(UIPageViewController& pageViewController, bool finished,
                            const std::vector<std::shared_ptr<UIViewController>>& previous, bool completed) override {
        // The two flags are written separately: a swipe that falls back gives "finish:A:finished",
        // and one that turns the page adds ":completed".
        note("finish:" + name(*previous.front()) + (finished ? ":finished" : "") + (completed ? ":completed" : ""));
        // Read inside the callback, because the scroll view moves back to the middle slot
        // afterwards and the landing place would be lost.
        offsetAtFinish = pageViewController.pagingScrollView()->contentOffset().x;
    }
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override {
        (void)scrollView;
        ++decelerationEnds;
    }
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override {
        (void)scrollView;
        // The mode holds only during the drag, so it has to be caught here and compared after the
        // swipe.
        modeWhileDragging = RunLoop::main().currentMode();
    }
    void scrollViewDidScroll(UIScrollView& scrollView) override {
        // The two limits start far outside any real offset, so the first scroll replaces both.
        maxOffset = std::max(maxOffset, scrollView.contentOffset().x);
        minOffset = std::min(minOffset, scrollView.contentOffset().x);
    }

    int indexOf(UIViewController& vc) const {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].get() == &vc) return static_cast<int>(i);
        return -1;
    }
    // The cast to a reference throws if the page is not a tracing screen, so the pages must be
    // made with screen().
    static std::string name(UIViewController& vc) { return dynamic_cast<TracingController&>(vc).name(); }
    void note(const std::string& event) {
        // Puts a space only between events, so the trace has no leading blank to upset the
        // comparison.
        if (!trace_->empty()) *trace_ += ' ';
        *trace_ += event;
    }

    std::vector<std::shared_ptr<UIViewController>> pages;
    CGFloat maxOffset = -1e9, minOffset = 1e9;
    std::optional<CGFloat> offsetAtFinish;
    int decelerationEnds = 0;
    std::string modeWhileDragging;

private:
    std::shared_ptr<std::string> trace_;
};

class PageViewControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        for (const char* n : {"A", "B", "C"}) pages->pages.push_back(screen(n));
        // The data source and delegates are set before the first page and before showing, so the
        // pager can ask for neighbours from the start.
        pager->dataSource = pages;
        pager->delegate = pages;
        pager->pagingScrollView()->setDelegate(pages);
        pager->setViewControllers({pages->pages[0]}, UIPageViewControllerNavigationDirection::forward, false);
        show(pager);
        RunLoop::main().drain();
        // Drops what the setup recorded. Page A is already loaded and visible at this point, so no
        // test sees A.load.
        takeTrace();
    }

    std::shared_ptr<Pages> pages = std::make_shared<Pages>(trace);
    std::shared_ptr<UIPageViewController> pager = std::make_shared<UIPageViewController>(
        UIPageViewControllerTransitionStyle::scroll, UIPageViewControllerNavigationOrientation::horizontal);
};

TEST_F(PageViewControllerTest, ScrollViewIsTheFirstSubviewRestingOnePageIn) {
    auto scroll = pager->pagingScrollView();
    ASSERT_FALSE(pager->view()->subviews().empty());
    EXPECT_EQ(pager->view()->subviews().front(), scroll);
    // The offset is one page width even though A has no page before it: the empty slot on its left
    // still takes up room.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, scroll->bounds().size.width);
    EXPECT_EQ(pages->pages[0]->view()->superview(), scroll);
    EXPECT_EQ(pages->pages[0]->parent(), pager);
}

struct SwipeCase {
    const char* name;
    int startPage;
    UIPageViewControllerNavigationDirection direction;
    // Whether the simulated finger carries the swipe through; false lets the page fall back.
    bool completes;
    // What simulateSwipe should return: whether there was a neighbour to move towards. It is true
    // even for a swipe that falls back.
    bool turns;
    const char* trace;
    const char* pageAfter;
};

// In the swipe that falls back, B starts to appear and is then sent away again, while A gets a
// second willAppear to undo its willDisappear. Where there is no neighbour the trace is empty:
// neither the page delegate nor the screens hear anything.
const SwipeCase kSwipeCases[] = {
    {"ForwardCompletes", 0, UIPageViewControllerNavigationDirection::forward, true, true,
     "B.load will:B B.willAppear A.willDisappear A.didDisappear B.didAppear finish:A:finished:completed", "B"},
    {"BackCompletes", 1, UIPageViewControllerNavigationDirection::reverse, true, true,
     "will:A A.willAppear B.willDisappear B.didDisappear A.didAppear finish:B:finished:completed", "A"},
    {"ForwardFallsBack", 0, UIPageViewControllerNavigationDirection::forward, false, true,
     "B.load will:B B.willAppear A.willDisappear B.willDisappear A.willAppear A.didAppear B.didDisappear "
     "finish:A:finished",
     "A"},
    {"NothingBeforeFirst", 0, UIPageViewControllerNavigationDirection::reverse, true, false, "", "A"},
    {"NothingAfterLast", 2, UIPageViewControllerNavigationDirection::forward, true, false, "", "C"},
};

class PageSwipe : public PageViewControllerTest, public WithCase<SwipeCase> {};

CASE_TEST(PageSwipe, UserSwipeDrivesDelegateAppearanceAndContainment) {
    const auto& c = GetParam();
    // Moves to the starting page from code and clears the trace, so the load and appearance of
    // that page do not count as part of the swipe.
    if (c.startPage != 0) {
        pager->setViewControllers({pages->pages[c.startPage]}, UIPageViewControllerNavigationDirection::forward, false);
        RunLoop::main().drain();
        takeTrace();
    }
    auto before = pager->viewControllers().front();
    EXPECT_EQ(pager->simulateSwipe(c.direction, c.completes), c.turns);
    EXPECT_EQ(takeTrace(), c.trace);
    ASSERT_EQ(pager->viewControllers().size(), 1u);
    auto after = pager->viewControllers().front();
    EXPECT_EQ(Pages::name(*after), c.pageAfter);
    EXPECT_EQ(pager->children(), std::vector<std::shared_ptr<UIViewController>>{after}) << "only the page is a child";
    // The old page loses its parent only when the page really changed; after a fall back it is the
    // same page and still a child.
    if (after != before) {
        EXPECT_EQ(before->parent(), nullptr);
    }
    const CGFloat page = pager->pagingScrollView()->bounds().size.width;
    EXPECT_DOUBLE_EQ(pager->pagingScrollView()->contentOffset().x, page) << "the scroll view recentres";
    // With a page 400 wide, a completed forward swipe reaches 800 and a completed reverse one
    // reaches 0. Swipes that fall back or have no neighbour are left out, as they need not get
    // that far.
    if (c.turns && c.completes) {
        const bool forward = c.direction == UIPageViewControllerNavigationDirection::forward;
        EXPECT_DOUBLE_EQ(forward ? pages->maxOffset : pages->minOffset, forward ? 2 * page : 0)
            << "the drag reaches the neighbour's slot";
    }
    // Every drag, a bounce included, is let go into a deceleration.
    EXPECT_EQ(pages->decelerationEnds, 1);
    EXPECT_EQ(pages->modeWhileDragging, UITrackingRunLoopMode);
    EXPECT_EQ(RunLoop::main().currentMode(), NSDefaultRunLoopMode);
}

INSTANTIATE_CASES(Cases, PageSwipe, kSwipeCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct SwipeSideCase {
    const char* name;
    bool rightToLeft;
    UIPageViewControllerNavigationDirection direction;
    // The slot the swipe ends in, counted from the left in page widths: 0 is left of the middle
    // and 2 is right of it.
    int landingSlot;
    const char* pageAfter;
};

const SwipeSideCase kSwipeSideCases[] = {
    {"ForwardGoesRight", false, UIPageViewControllerNavigationDirection::forward, 2, "B"},
    {"RightToLeftForwardGoesLeft", true, UIPageViewControllerNavigationDirection::forward, 0, "B"},
    {"RightToLeftBackGoesRight", true, UIPageViewControllerNavigationDirection::reverse, 2, "A"},
};

class PageSwipeSide : public PageViewControllerTest, public WithCase<SwipeSideCase> {};

CASE_TEST(PageSwipeSide, TheDelegateHearsTheLandingBeforeTheScrollViewRecentres) {
    const auto& c = GetParam();
    auto scroll = pager->pagingScrollView();
    // Mirrors the slots, so forward now lands in slot 0 and back in slot 2, while the order of the
    // pages stays A, B, C.
    if (c.rightToLeft) scroll->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    // A has nothing before it, so a swipe back must start from B to have a page to land on.
    if (c.direction == UIPageViewControllerNavigationDirection::reverse) {
        pager->setViewControllers({pages->pages[1]}, UIPageViewControllerNavigationDirection::forward, false);
        RunLoop::main().drain();
    }
    ASSERT_TRUE(pager->simulateSwipe(c.direction));
    const CGFloat page = scroll->bounds().size.width;
    // The offset is set only by the finish callback; without this check the next line would
    // dereference an empty optional.
    ASSERT_TRUE(pages->offsetAtFinish);
    EXPECT_DOUBLE_EQ(*pages->offsetAtFinish, c.landingSlot * page) << "still in the slot it landed in";
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, page) << "then back in the middle";
    EXPECT_EQ(Pages::name(*pager->viewControllers().front()), c.pageAfter);
}

INSTANTIATE_CASES(Cases, PageSwipeSide, kSwipeSideCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewControllerTest, SetViewControllersSwapsAppearanceSilentlyAndCompletesLater) {
    std::vector<bool> completions;
    pager->setViewControllers({pages->pages[2]}, UIPageViewControllerNavigationDirection::forward, true,
                              [&](bool finished) { completions.push_back(finished); });
    // The appearance calls are all made before the animation has run. There are no "will:" or
    // "finish:" entries, because a change made from code is not reported to the page delegate.
    EXPECT_EQ(takeTrace(), "C.load A.willDisappear C.willAppear A.didDisappear C.didAppear");
    EXPECT_TRUE(completions.empty());
    // Stops 0.01 s short of the animation's end, then goes 0.02 s on, so the completion must fall
    // between those two points.
    RunLoop::main().advance(UIScrollView::scrollAnimationDuration - 0.01);
    EXPECT_TRUE(completions.empty()) << "animated: after the scroll animation";
    RunLoop::main().advance(0.02);
    EXPECT_EQ(completions, std::vector<bool>{true});

    // The empty list is refused but its completion is still called, with false, and page C stays
    // where it was.
    pager->setViewControllers({}, UIPageViewControllerNavigationDirection::reverse, false,
                              [&](bool finished) { completions.push_back(finished); });
    RunLoop::main().drain();
    EXPECT_EQ(completions, (std::vector<bool>{true, false})) << "an empty list is refused";
    EXPECT_EQ(Pages::name(*pager->viewControllers().front()), "C");
}

// An owner that sets its first page while it is being made, and its own
// views after, still sees its view load only when it is shown.
TEST(PageViewControllerFirstPage, APageSetBeforeTheViewLoadsTakesItsSlotWhenItLoads) {
    // These tests stand outside the fixture, so each makes its own manual clock, before the
    // controllers that may use it.
    ScopedManualClock clock;
    auto pager = std::make_shared<UIPageViewController>();
    auto page = std::make_shared<UIViewController>();
    pager->setViewControllers({page}, UIPageViewControllerNavigationDirection::forward, false);
    // Must be checked before the scroll view or the page's view is asked for. Setting a page makes
    // it a child at once but must not load the pager's view.
    EXPECT_FALSE(pager->isViewLoaded());
    EXPECT_EQ(page->parent(), pager);
    ASSERT_EQ(pager->viewControllers().size(), 1u);

    auto scroll = pager->pagingScrollView();
    EXPECT_EQ(page->view()->superview(), scroll);
    // The page sits one page width in, in the middle slot, and the scroll view's offset is the
    // same, so the page is the one in view.
    EXPECT_DOUBLE_EQ(page->view()->frame().origin.x, scroll->bounds().size.width);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, scroll->bounds().size.width);
}

TEST(PageViewControllerOptions, InterPageSpacingWidensThePages) {
    ScopedManualClock clock;
    auto plain = std::make_shared<UIPageViewController>();
    // The pager is vertical, so the spacing goes into the heights and the offset is checked in y.
    auto spaced = std::make_shared<UIPageViewController>(
        UIPageViewControllerTransitionStyle::scroll, UIPageViewControllerNavigationOrientation::vertical,
        UIPageViewController::Options{{std::string(UIPageViewControllerOptionInterPageSpacingKey), 8.0}});
    EXPECT_DOUBLE_EQ(plain->interPageSpacing(), 0);
    EXPECT_DOUBLE_EQ(spaced->interPageSpacing(), 8);
    const CGSize view = spaced->view()->bounds().size;
    EXPECT_DOUBLE_EQ(spaced->pagingScrollView()->bounds().size.height, view.height + 8);
    // Each of the three slots carries the spacing. With a view 800 high, a slot is 808, the
    // content 2424, and the resting offset 808.
    EXPECT_DOUBLE_EQ(spaced->pagingScrollView()->contentSize().height, 3 * (view.height + 8));
    EXPECT_DOUBLE_EQ(spaced->pagingScrollView()->contentOffset().y, view.height + 8);
}

}  // namespace
