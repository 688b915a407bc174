/*
 * Exercises a pager that holds a before, a selected and an after page and moves between them
 * through a scroll view. The pages and the pager's callbacks write into one shared trace, so the
 * tests check the order of appearance calls, delegate calls and neighbour queries together. The
 * view is 300 points wide: offset 300 is the resting place of the selected page, and 600 shows the
 * next one in full. Slots and child controllers are read separately, because a loaded neighbour is
 * not a child until it scrolls in.
 */
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pages A to E in order; hears the pager's callbacks into the shared trace.
class Pages : public TrioPageViewControllerDataSource, public TrioPageViewControllerDelegate {
public:
    explicit Pages(std::shared_ptr<std::string> trace) : trace_(std::move(trace)) {
        for (const char* name : {"A", "B", "C", "D", "E"})
            pages.push_back(std::make_shared<TracingController>(name, trace_));
    }

    std::shared_ptr<UIViewController> viewControllerBefore(TrioPageViewController&,
                                                           const std::shared_ptr<UIViewController>& vc) override {
        note("before(" + name(vc) + ")");
        const int i = indexOf(vc);
        return i > 0 ? pages[i - 1] : nullptr;
    }
    std::shared_ptr<UIViewController> viewControllerAfter(TrioPageViewController&,
                                                          const std::shared_ptr<UIViewController>& vc) override {
        note("after(" + name(vc) + ")");
        const int i = indexOf(vc);
        // The test for i >= 0 matters: an unknown page has index -1, and -1 + 1 would otherwise
        // return page A.
        return i >= 0 && i + 1 < static_cast<int>(pages.size()) ? pages[i + 1] : nullptr;
    }
    void willStartScrollingFrom(TrioPageViewController&, const std::shared_ptr<UIViewController>& from,
                                const std::shared_ptr<UIViewController>& to) override {
        note("start:" + name(from) + ">" + name(to));
    }
    void isScrollingFrom(TrioPageViewController&, const std::shared_ptr<UIViewController>& from,
                         const std::shared_ptr<UIViewController>& to, CGFloat progress) override {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", progress);
        note("progress:" + name(from) + ">" + name(to) + "@" + buffer);
    }
    void didFinishScrollingFrom(TrioPageViewController&, const std::shared_ptr<UIViewController>& from,
                                const std::shared_ptr<UIViewController>& to, bool ok) override {
        note("finish:" + name(from) + ">" + name(to) + (ok ? ":ok" : ":back"));
    }

    int indexOf(const std::shared_ptr<UIViewController>& vc) const {
        auto it = std::find(pages.begin(), pages.end(), vc);
        return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
    }
    // A missing page prints as "-". Other pages must be TracingControllers, since the cast is not
    // checked.
    static std::string name(const std::shared_ptr<UIViewController>& vc) {
        return vc ? std::dynamic_pointer_cast<TracingController>(vc)->name() : "-";
    }
    void note(const std::string& event) {
        if (!trace_->empty()) *trace_ += ' ';
        *trace_ += event;
    }

    std::vector<std::shared_ptr<UIViewController>> pages;

private:
    std::shared_ptr<std::string> trace_;
};

class TrioPageViewControllerTest : public ControllerTest {
protected:
    // The size is set and laid out before a test selects anything, so each test can count on
    // 300-point pages.
    void SetUp() override {
        ControllerTest::SetUp();
        pages = std::make_shared<Pages>(trace);
        pager = std::make_shared<TrioPageViewController>();
        pager->dataSource = pages;
        pager->delegate = pages;
        pager->view()->setFrame({0, 0, 300, 400});
        pager->layoutView();
    }
    std::shared_ptr<UIViewController> page(int i) { return pages->pages[i]; }
    // Names come in the order of the child list, so a page that scrolls in is listed after the
    // selected one: "BC" or "BA".
    std::string children() {
        std::string names;
        for (auto& child : pager->children()) names += Pages::name(child);
        return names;
    }
    std::string slots() {
        return Pages::name(pager->beforeViewController()) + Pages::name(pager->selectedViewController()) +
               Pages::name(pager->afterViewController());
    }
    // Shows page `i` as the first selection and forgets the trace.
    void start(int i) {
        // An unanimated selection finishes before the call returns, so clearing the trace
        // afterwards removes its events completely.
        pager->selectViewController(page(i), TrioPageViewControllerNavigationDirection::forward, false);
        trace->clear();
    }
    void drag(CGFloat x) {
        // Dragging begins once; later calls go on with the same gesture, as a finger that has not
        // lifted.
        if (!pager->scrollView()->isDragging()) pager->scrollView()->simulateBeginDragging();
        pager->scrollView()->simulateDragging({x, 0});
    }

    std::shared_ptr<Pages> pages;
    std::shared_ptr<TrioPageViewController> pager;
};

TEST_F(TrioPageViewControllerTest, FirstSelectionCompletesInsideTheCallAndLoadsBothNeighbours) {
    bool completed = false;
    pager->selectViewController(page(1), TrioPageViewControllerNavigationDirection::forward, false,
                                [&](bool ok) { completed = ok; });
    // The finish is reported, from no page to B, before the neighbours are asked for. A and C have
    // their views loaded but get no appearance calls.
    EXPECT_EQ(takeTrace(), "B.load B.willAppear B.didAppear finish:->B:ok before(B) after(B) A.load C.load");
    EXPECT_TRUE(completed);
    EXPECT_EQ(slots(), "ABC");
    EXPECT_EQ(children(), "B");
    EXPECT_EQ(pager->scrollView()->contentOffset().x, 300);
    EXPECT_EQ(pager->scrollView()->contentInset(), (UIEdgeInsets{0, 0, 0, 0}));
    // The after slot starts at twice the page width, 600.
    EXPECT_EQ(page(2)->view()->frame(), (CGRect{600, 0, 300, 400}));
}

TEST_F(TrioPageViewControllerTest, ForwardDragReportsProgressThenShiftsTheSlots) {
    start(1);
    // Progress is the distance from the resting offset in page widths: (450 - 300) / 300 = 0.5.
    drag(450);
    EXPECT_EQ(takeTrace(), "start:B>C C.willAppear B.willDisappear progress:B>C@0.5");
    EXPECT_EQ(children(), "BC");
    drag(600);
    EXPECT_EQ(takeTrace(),
              "progress:B>C@1 C.didAppear B.didDisappear finish:B>C:ok after(C) D.load");
    EXPECT_EQ(slots(), "BCD");
    EXPECT_EQ(children(), "C");
    EXPECT_FALSE(pager->scrolling());
    EXPECT_EQ(pager->scrollView()->contentOffset().x, 300);
}

TEST_F(TrioPageViewControllerTest, DragSettlingOnTheMiddlePageEndsUnsuccessfully) {
    start(1);
    bool result = true;
    pager->scrollForward(true, [&](bool ok) { result = ok; });
    // Long enough for the animated scroll to be under way but not to arrive, so the drag below
    // takes over an open transition.
    RunLoop::main().advance(0.1);
    trace->clear();
    drag(300);
    // Back at 300 the progress is 0 and the transition is undone: B appears again, C disappears,
    // and the completion gets false.
    EXPECT_EQ(takeTrace(), "progress:B>C@0 B.willAppear C.willDisappear B.didAppear C.didDisappear finish:B>C:back");
    EXPECT_FALSE(result);
    EXPECT_EQ(children(), "B");
    EXPECT_EQ(slots(), "ABC");
}

TEST_F(TrioPageViewControllerTest, DragCrossingTheMiddleAnnouncesTheOtherSideOnce) {
    start(1);
    drag(350);
    trace->clear();
    // The drag jumps from 350 to 250 without stopping at 300. The transition to C must end first,
    // as unsuccessful, before the one to A starts.
    drag(250);
    // (200 - 300) / 300 gives -0.333333. The transition to A is already running, so no second
    // start is reported.
    drag(200);
    EXPECT_EQ(takeTrace(),
              "B.willAppear C.willDisappear B.didAppear C.didDisappear finish:B>C:back "
              "start:B>A A.willAppear B.willDisappear progress:B>A@-0.166667 progress:B>A@-0.333333");
    EXPECT_EQ(children(), "BA");
}

TEST_F(TrioPageViewControllerTest, FirstPageHidesTheMissingNeighbourAndReportsNoDestination) {
    start(0);
    // There is no page before A, so a negative inset of one page width hides the empty slot.
    EXPECT_EQ(pager->scrollView()->contentInset().left, -300);
    drag(240);
    // (240 - 300) / 300 = -0.2. With no page on that side, progress is reported without a start
    // event.
    EXPECT_EQ(takeTrace(), "progress:A>-@-0.2");
    drag(300);
    // Returning to rest with no destination names A on both sides and counts as successful.
    EXPECT_EQ(takeTrace(), "finish:A>A:ok");
}

TEST_F(TrioPageViewControllerTest, ProgrammaticJumpPagesInTheGivenDirectionAndReloadsTheNeighbourBehind) {
    start(1);
    // E is not next to B, so the pager cannot use its loaded neighbours for this jump.
    pager->selectViewController(page(4), TrioPageViewControllerNavigationDirection::forward, true);
    RunLoop::main().advance(1);
    EXPECT_EQ(Pages::name(pager->selectedViewController()), "E");
    // The page behind must be E's real neighbour D, not B, from which the jump was made.
    EXPECT_EQ(Pages::name(pager->beforeViewController()), "D");
    EXPECT_EQ(Pages::name(pager->afterViewController()), "-");
    EXPECT_EQ(children(), "E");
    // E is the last page, so the right side is hidden as the left is on the first page.
    EXPECT_EQ(pager->scrollView()->contentInset().right, -300);
}

TEST_F(TrioPageViewControllerTest, AJumpDuringADragDropsTheReplacedNeighbourFromTheChildren) {
    start(1);
    drag(400);
    EXPECT_EQ(children(), "BC");
    // The jump comes while C is partly in view and a child. C returns as D's neighbour in the
    // before slot, but must no longer be a child.
    pager->selectViewController(page(3), TrioPageViewControllerNavigationDirection::forward, false);
    // C was a child while being dragged in; it is in no slot any more.
    for (auto& child : pager->children()) EXPECT_NE(child, page(2));
    EXPECT_EQ(slots(), "CDE");
    EXPECT_EQ(children(), "D");
    EXPECT_FALSE(pager->scrolling());
}

TEST_F(TrioPageViewControllerTest, ASelectionBeforeTheViewHasASizeCompletesAtOnce) {
    auto sizeless = std::make_shared<TrioPageViewController>();
    sizeless->dataSource = pages;
    sizeless->delegate = pages;
    sizeless->loadViewIfNeeded();
    // With zero width, a progress or offset found by dividing by the width would be NaN. The
    // selection must still finish inside the call.
    sizeless->view()->setFrame({});
    bool completed = false;
    sizeless->selectViewController(page(2), TrioPageViewControllerNavigationDirection::forward, false,
                                   [&](bool ok) { completed = ok; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(sizeless->selectedViewController(), page(2));
    EXPECT_FALSE(std::isnan(sizeless->scrollView()->contentOffset().x));
    // A later size lets the pager page as usual.
    sizeless->view()->setFrame({0, 0, 300, 400});
    // Once a size is there, a new layout is enough; the selection does not have to be made again.
    sizeless->layoutView();
    sizeless->scrollForward(false);
    EXPECT_EQ(sizeless->selectedViewController(), page(3));
}

TEST_F(TrioPageViewControllerTest, RepeatingTheSelectedControllerOrScrollingToNothingDoesNothing) {
    start(0);
    bool called = false;
    pager->selectViewController(page(0), TrioPageViewControllerNavigationDirection::forward, false,
                                [&](bool) { called = true; });
    pager->scrollReverse(false, [&](bool) { called = true; });
    // Neither call runs its completion: the first asks for the page already selected, the second
    // for a page before the first one. A caller cannot rely on the completion for such requests.
    EXPECT_FALSE(called);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(TrioPageViewControllerTest, RemovingAllEmptiesSlotsAndChildrenAndTheNextSelectionIsAFirstOne) {
    start(1);
    pager->removeAllViewControllers();
    EXPECT_EQ(slots(), "---");
    EXPECT_EQ(children(), "");
    trace->clear();
    pager->selectViewController(page(3), TrioPageViewControllerNavigationDirection::forward, false);
    // The finish starts from no page, as in a first selection. C.load is missing because C's view
    // was loaded earlier, as B's neighbour.
    EXPECT_EQ(takeTrace(), "D.load D.willAppear D.didAppear finish:->D:ok before(D) after(D) E.load");
}

// Covered and shown again (a screen pushed over its container and popped),
// the pager tells its selected page, and only it; during a transition the
// page hears the transition's calls alone.
TEST_F(TrioPageViewControllerTest, ThePagerShownAgainShowsItsSelectedPageAgain) {
    start(1);
    // B already received its appearance calls when it was selected, so the pager's own first
    // appearance must not repeat them.
    pager->beginAppearanceTransition(true, false);
    pager->endAppearanceTransition();
    EXPECT_EQ(takeTrace(), "") << "the page shown by its selection is not shown twice";
    pager->beginAppearanceTransition(false, false);
    pager->endAppearanceTransition();
    EXPECT_EQ(takeTrace(), "B.willDisappear B.didDisappear");
    pager->beginAppearanceTransition(true, false);
    pager->endAppearanceTransition();
    EXPECT_EQ(takeTrace(), "B.willAppear B.didAppear");

    // Leaves the transition from B to C half done, so that two pages are children when the pager
    // is covered.
    drag(450);
    (void)takeTrace();
    pager->beginAppearanceTransition(false, false);
    pager->endAppearanceTransition();
    EXPECT_EQ(takeTrace(), "") << "a page mid-transition hears only the transition";
}

// Raw values outside the enumeration, such as 2 or -1, give an empty optional and not a default.
TEST(TrioPageViewControllerRawValues, DirectionAndOrientationRoundTrip) {
    EXPECT_EQ(trioNavigationDirection(1), TrioPageViewControllerNavigationDirection::reverse);
    EXPECT_EQ(trioNavigationDirection(2), std::nullopt);
    EXPECT_EQ(rawValue(TrioPageViewControllerNavigationOrientation::vertical), 1);
    EXPECT_EQ(trioNavigationOrientation(-1), std::nullopt);
}

}  // namespace
