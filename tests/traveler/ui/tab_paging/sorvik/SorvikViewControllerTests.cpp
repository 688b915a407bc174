/*
 * Drives the paging container through reloads, programmatic scrolls, animated transitions,
 * rebuilds and simulated swipes, checking its state and the events its delegate hears. Many tests
 * begin with the fixture's load, which empties the trace, so the next take returns just what the
 * test caused. A programmatic scroll has to be settled before its outcome is read, whereas a
 * simulated swipe has finished when it returns. Variants that differ only in data are kept in
 * tables, where each row becomes a named test.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include "platform/ui/animation/CADisplayLink.h"
#include "platform/ui/drawing/CALayer.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/sorvik/SorvikTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sorvik_view_controller_tests {

namespace {

using namespace sorvik_test;

// Gives points a text form, so that a missing position compares as "none" and a failure prints
// readable values. Number formatting drops trailing zeros: x 1.5 and y 0 become "(1.5,0)".
std::string describe(const std::optional<CGPoint>& point) {
    if (!point) return "none";
    return "(" + number(point->x) + "," + number(point->y) + ")";
}

// MARK: reloads and state

TEST_F(SorvikTest, NewContainerHasNoPagingStateAndRefusesEveryPage) {
    // Built by hand and not through load, so it has no data source, delegate or loaded view.
    auto fresh = std::make_shared<SorvikViewController>();
    EXPECT_FALSE(fresh->currentIndex());
    EXPECT_FALSE(fresh->currentPosition);
    EXPECT_FALSE(fresh->viewControllerCount);
    EXPECT_FALSE(fresh->pageCount());
    EXPECT_FALSE(fresh->currentViewController());
    EXPECT_FALSE(fresh->isPositionedOnPageIndex());
    EXPECT_FALSE(fresh->pageViewController()) << "nothing is built before the view loads";
    // Relative and absolute targets alike are refused, because without a data source there is no
    // page to go to.
    for (auto page : {SorvikPage::next(), SorvikPage::previous(), SorvikPage::first(), SorvikPage::last(),
                      SorvikPage::at(0)}) {
        EXPECT_FALSE(fresh->scrollToPage(page, false));
    }
    EXPECT_EQ(fresh->transition.style, SorvikTransition::Style::push);
    EXPECT_DOUBLE_EQ(fresh->transition.duration, 0.3);
}

TEST_F(SorvikTest, LoadingReportsTheFirstPageBeforeTheReloadAndShowsIt) {
    pages = std::make_shared<Pages>(3);
    container = std::make_shared<SorvikViewController>();
    // The delegate goes in first: setting the data source reloads at once, and a delegate set
    // afterwards would miss those events.
    container->setDelegate(pages);
    container->setDataSource(pages);
    EXPECT_EQ(pages->take(), "page 0 Neutral | reload 0") << "a data source reloads even before the view loads";
    window->setRootViewController(container);
    window->makeKeyAndVisible();
    // Loading the view reloads a second time. The index goes from 0 to 0, so the direction is
    // Neutral again.
    EXPECT_EQ(pages->take(), "page 0 Neutral | reload 0");
    EXPECT_EQ(container->currentIndex(), 0);
    EXPECT_EQ(describe(container->currentPosition), "(0,0)");
    EXPECT_EQ(container->pageCount(), 3);
    EXPECT_TRUE(container->isPositionedOnPageIndex());
    ASSERT_TRUE(container->pageViewController());
    EXPECT_EQ(container->pageViewController()->viewControllers().front(), pages->pages[0]);
    EXPECT_EQ(container->currentViewController(), pages->pages[0]);
    // The auto scroller refers to the container through a weak pointer, so it does not keep the
    // container alive.
    EXPECT_EQ(container->autoScroller().handler.lock(), container);

    auto scroll = ext::scrollView(*container->pageViewController());
    ASSERT_TRUE(scroll);
    // The container is itself the delegate of the inner scroll view, which lets it follow a swipe
    // as it moves.
    EXPECT_EQ(scroll->delegate(), container);
    EXPECT_EQ(container->pageViewController()->view()->superview(), container->view());

    container->setDataSource(pages);
    EXPECT_EQ(pages->take(), "page 0 Neutral | reload 0") << "the same data source again reloads again";
}

struct DefaultPageCase {
    const char* name;
    // What the data source names as its default page; empty when it names none.
    std::optional<SorvikPage> page;
    // The current index expected after the reload; empty when the reload settles on no page.
    std::optional<int> index;
    const char* trace;
};

const DefaultPageCase kDefaultPageCases[] = {
    {"NoneMeansFirst", std::nullopt, 0, "page 0 Neutral | reload 0"},
    {"Last", SorvikPage::last(), 2, "page 2 Neutral | reload 2"},
    {"PastTheEndChangesNothing", SorvikPage::at(5), std::nullopt, ""},
};

class SorvikDefaultPage : public SorvikTest, public WithCase<DefaultPageCase> {};

CASE_TEST(SorvikDefaultPage, AReloadGoesToTheDataSourcesDefaultPage) {
    const auto& c = GetParam();
    pages = std::make_shared<Pages>(3);
    pages->defaultTarget = c.page;
    container = std::make_shared<SorvikViewController>();
    container->setDelegate(pages);
    container->setDataSource(pages);
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(container->currentIndex(), c.index);
    // The count is stored even for the row whose default page does not exist: page 5 of 3 leaves
    // the index unset and the trace empty, yet the count reads 3.
    EXPECT_EQ(container->viewControllerCount, 3);
}

INSTANTIATE_CASES(Cases, SorvikDefaultPage, kDefaultPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

// MARK: programmatic scrolling

struct ScrollCase {
    const char* name;
    // Indexes for which the data source hands out a dummy page; a scroll to one of these is
    // refused.
    std::set<int> blanks;
    bool infinite;
    // The page to be on before the scroll under test. Zero needs no preparation, since load
    // already lands there.
    int start;
    SorvikPage page;
    // The expected return value of scrollToPage, which says whether a scroll began, not whether it
    // ended.
    bool started;
    int endIndex;
    const char* trace;
    // The text built by the completion callback; empty means that it must not be called at all.
    const char* completion;
};

// In the wrapping rows the events disagree on direction by design. Going from 2 to 0 by next, the
// page events compare indexes and say Reverse, while the position event keeps the requested motion
// and says Forward. A refused scroll normally stays silent, but a scroll to the current page
// returns false and still calls back, unfinished.
const ScrollCase kScrollCases[] = {
    {"NextOnLastRefused", {}, false, 2, SorvikPage::next(), false, 2, "", ""},
    {"NextOnLastWrapsForward", {}, true, 2, SorvikPage::next(), true, 0,
     "will 0 Reverse | page 0 Reverse | at (0,0) Forward", "page 0 finished"},
    {"PreviousOnFirstWrapsReverse", {}, true, 0, SorvikPage::previous(), true, 2,
     "will 2 Forward | page 2 Forward | at (2,0) Reverse", "page 2 finished"},
    {"PreviousOnFirstRefused", {}, false, 0, SorvikPage::previous(), false, 0, "", ""},
    {"FirstToLastForward", {}, false, 0, SorvikPage::at(2), true, 2,
     "will 2 Forward | page 2 Forward | at (2,0) Forward", "page 2 finished"},
    {"CurrentPageCallsBackUnfinished", {}, false, 1, SorvikPage::at(1), false, 1, "", "page 1 unfinished"},
    {"PastTheEndRefused", {}, false, 0, SorvikPage::at(5), false, 0, "", ""},
    {"BelowZeroRefused", {}, false, 1, SorvikPage::at(-1), false, 1, "", ""},
    {"BlankPageRefused", {1}, false, 0, SorvikPage::at(1), false, 0, "", ""},
    {"BlankPageRefusedAsNext", {1}, false, 0, SorvikPage::next(), false, 0, "", ""},
};

class SorvikScroll : public SorvikTest, public WithCase<ScrollCase> {};

CASE_TEST(SorvikScroll, ScrollToPageWithoutAnimation) {
    const auto& c = GetParam();
    load(3, c.blanks);
    container->setInfiniteScrollEnabled(c.infinite);
    if (c.start != 0) {
        ASSERT_TRUE(container->scrollToPage(SorvikPage::at(c.start), false));
        settle();
        // Drops the events of the preparatory scroll, so the trace compared below belongs to the
        // tested scroll alone.
        pages->take();
    }
    std::string completion;
    // The callback appends instead of assigning, so a second call would show up as doubled text.
    // Pages are identified by pointer, and an unknown one leaves out the "page N" part, which also
    // fails the comparison.
    const bool started = container->scrollToPage(c.page, false, [&](const auto& page, bool animated, bool finished) {
        for (std::size_t i = 0; i < pages->pages.size(); ++i) {
            if (pages->pages[i] == page) completion += "page " + std::to_string(i);
        }
        completion += std::string(animated ? " animated" : "") + (finished ? " finished" : " unfinished");
    });
    EXPECT_EQ(started, c.started);
    // The completion is compared only after this, because the page swap waits for the next run
    // loop turn.
    settle();
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(completion, c.completion);
    EXPECT_EQ(container->currentIndex(), c.endIndex);
    EXPECT_EQ(container->currentViewController(), pages->pages[static_cast<std::size_t>(c.endIndex)]);
    EXPECT_FALSE(container->isScrollingAnimated());
}

INSTANTIATE_CASES(Cases, SorvikScroll, kScrollCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A container whose page scroll view reports the finger state a test sets.
class FingerContainer : public SorvikViewController {
public:
    // All false at first, so the container loads as if at rest; a test raises the flags
    // afterwards.
    bool tracking = false, dragging = false, decelerating = false;
    bool isTracking() const override { return tracking; }
    bool isDragging() const override { return dragging; }
    bool isDecelerating() const override { return decelerating; }
};

struct FingerCase {
    const char* name;
    bool tracking, dragging, decelerating;
};

// All eight combinations of the three flags, so that no pair can refuse a scroll unnoticed.
const FingerCase kFingerCases[] = {
    {"Resting", false, false, false},          {"TrackingOnly", true, false, false},
    {"DraggingOnly", false, true, false},      {"DeceleratingOnly", false, false, true},
    {"TrackingAndDragging", true, true, false}, {"DraggingAndDecelerating", false, true, true},
    {"TrackingAndDecelerating", true, false, true}, {"AllThree", true, true, true},
};

class SorvikFinger : public SorvikTest, public WithCase<FingerCase> {};

CASE_TEST(SorvikFinger, OnlyAllThreeFingerStatesTogetherRefuseAScroll) {
    const auto& c = GetParam();
    // The derived type is needed to set the flags, while `container` points at the same object and
    // reaches the overrides through virtual calls.
    auto fingered = load<FingerContainer>(3);
    fingered->tracking = c.tracking;
    fingered->dragging = c.dragging;
    fingered->decelerating = c.decelerating;
    const bool allThree = c.tracking && c.dragging && c.decelerating;
    // Page 1 exists and the container rests on page 0, so the finger state is the only thing that
    // can refuse this scroll.
    EXPECT_EQ(container->scrollToPage(SorvikPage::next(), false), !allThree);
}

INSTANTIATE_CASES(Cases, SorvikFinger, kFingerCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikTest, AScrollIsRefusedMidSwipe) {
    load(3);
    // Imitates a swipe in progress by moving the position to 1.4 while the index stays 0. Page 2
    // exists, so the refusal comes from the position.
    container->currentPosition = CGPoint{1.4, 0};
    EXPECT_FALSE(container->isPositionedOnPageIndex());
    EXPECT_FALSE(container->scrollToPage(SorvikPage::at(2), true));
    // Running the clock before reading the trace shows that the refused scroll left nothing queued
    // for later.
    settle();
    EXPECT_EQ(pages->take(), "");
}

TEST_F(SorvikTest, AnimatedScrollReportsProgressOnTheClockAndEndsCleanly) {
    load(3);
    std::string completion;
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(2), true, [&](const auto&, bool animated, bool finished) {
        completion = std::string(animated ? "animated" : "") + (finished ? " finished" : " unfinished");
    }));
    EXPECT_TRUE(container->isScrollingAnimated());
    auto scroll = ext::scrollView(*container->pageViewController());
    EXPECT_FALSE(scroll->isUserInteractionEnabled()) << "no touches while the transition runs";
    EXPECT_FALSE(container->scrollToPage(SorvikPage::at(1), true)) << "a second scroll waits for the first";

    // Kept in a local so that the test can check, once the container has let go of it, that the
    // link was really invalidated.
    auto link = container->transitionDisplayLink();
    ASSERT_TRUE(link);
    ASSERT_TRUE(container->activeTransition());
    // The animation is found under the key "transition". Moving forward in a left-to-right layout
    // pushes the new page in from the right.
    auto transition = std::dynamic_pointer_cast<CATransition>(
        container->pageViewController()->view()->layer().animation("transition"));
    ASSERT_TRUE(transition) << "the motion is a transition on the page view controller's layer";
    EXPECT_EQ(transition->type, "push");
    EXPECT_EQ(transition->subtype, "fromRight");

    // Another scroll view tracking a finger holds the run loop in the
    // tracking mode; the transition keeps moving all the same.
    auto other = std::make_shared<UIScrollView>(CGRect{0, 0, 100, 100});
    other->simulateBeginDragging();
    // Half of the default 0.3 seconds. From page 0 to page 2 that is about 0 + 2 × 0.5 = 1, and
    // the bounds of 0.5 and 1.5 leave room for frame steps.
    RunLoop::main().advance(0.15);
    ASSERT_FALSE(pages->positions.empty());
    const CGFloat midway = pages->positions.back().x;
    EXPECT_GT(midway, 0.5);
    EXPECT_LT(midway, 1.5);
    other->simulateEndDragging();
    // The clock has now moved 0.45 seconds in total, which is past the end of the transition.
    RunLoop::main().advance(0.3);

    // Animated positions are missing here because the delegate leaves them out of the trace by
    // default; they are checked through the recorded positions below.
    EXPECT_EQ(pages->take(), "will 2 Forward animated | page 2 Forward animated");
    // Starts at 1 because each position is compared with the one before it. Equal neighbours are
    // allowed, so a frame may repeat a position but not go back.
    for (std::size_t i = 1; i < pages->positions.size(); ++i) {
        EXPECT_GE(pages->positions[i].x, pages->positions[i - 1].x) << "progress only moves on";
        EXPECT_LE(pages->positions[i].x, 2.0);
        EXPECT_EQ(pages->positions[i].y, 0);
    }
    EXPECT_EQ(completion, "animated finished");
    EXPECT_EQ(container->currentIndex(), 2);
    EXPECT_EQ(describe(container->currentPosition), "(2,0)");
    EXPECT_FALSE(container->isScrollingAnimated());
    EXPECT_TRUE(scroll->isUserInteractionEnabled());
    EXPECT_FALSE(container->activeTransition());
    EXPECT_FALSE(container->transitionDisplayLink()) << "an idle container has no frame clock";
    // The link held since the start must be invalid, not merely dropped by the container, or it
    // could go on firing.
    EXPECT_FALSE(link->isValid());

    ASSERT_TRUE(container->scrollToPage(SorvikPage::first(), true));
    EXPECT_TRUE(container->transitionDisplayLink()) << "the next transition makes a new link";
    EXPECT_EQ(container->activeTransition()->action().direction, SorvikNavigationDirection::reverse);
    settle();
    EXPECT_EQ(container->currentIndex(), 0);
}

TEST_F(SorvikTest, InfiniteNextFromTheLastPageMovesForwardOnScreen) {
    load(3);
    container->setInfiniteScrollEnabled(true);
    ASSERT_TRUE(container->scrollToPage(SorvikPage::last(), false));
    settle();
    ASSERT_TRUE(container->scrollToPage(SorvikPage::next(), true));
    // The transition exists as soon as scrollToPage returns, so it is inspected before settle ends
    // it.
    ASSERT_TRUE(container->activeTransition());
    // The index falls from 2 to 0, yet the motion stays forward because the wrap was requested as
    // next.
    EXPECT_EQ(container->activeTransition()->action().direction, SorvikNavigationDirection::forward);
    EXPECT_EQ(container->activeTransition()->action().transitionSubType(), "fromRight");
    settle();
    EXPECT_EQ(container->currentIndex(), 0);
}

TEST_F(SorvikTest, RightToLeftMirrorsTheTransitionButNotThePositions) {
    load(3);
    container->view()->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    ASSERT_TRUE(container->scrollToPage(SorvikPage::next(), true));
    ASSERT_TRUE(container->activeTransition());
    // This reference points into the running operation, so it is read only before settle, which
    // ends the transition and makes the container release it.
    const auto& action = container->activeTransition()->action();
    EXPECT_EQ(action.direction, SorvikNavigationDirection::forward);
    EXPECT_EQ(action.semanticDirection, SorvikNavigationDirection::reverse);
    EXPECT_EQ(action.transitionSubType(), "fromLeft") << "the new page comes in from the left";
    settle();
    ASSERT_FALSE(pages->positions.empty());
    // The positions still climb from 0 to 1 as in a left-to-right layout; only the side the page
    // enters from is mirrored.
    EXPECT_GT(pages->positions.front().x, 0);
    EXPECT_EQ(describe(container->currentPosition), "(1,0)");
}

TEST_F(SorvikTest, VerticalContainerCarriesThePositionInY) {
    load(3);
    container->setNavigationOrientation(UIPageViewControllerNavigationOrientation::vertical);
    EXPECT_EQ(container->pageViewController()->navigationOrientation(),
              UIPageViewControllerNavigationOrientation::vertical);
    // Discards whatever the change of orientation reported, so that the trace below holds only the
    // scroll.
    pages->take();
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(2), false));
    settle();
    EXPECT_EQ(pages->take(), "will 2 Forward | page 2 Forward | at (0,2) Forward");
    EXPECT_EQ(describe(container->currentPosition), "(0,2)");
}

TEST_F(SorvikTest, PerformTransitionRefusesWithoutAnimationOrWhileOneRuns) {
    load(3);
    int calls = 0;
    // Without animation the call does nothing: no link, no operation and no completion, as the
    // final count of 1 confirms.
    container->performTransition(0, 1, SorvikNavigationDirection::forward, false, [&](bool) { ++calls; });
    EXPECT_FALSE(container->transitionDisplayLink());
    EXPECT_FALSE(container->activeTransition());
    container->performTransition(0, 1, SorvikNavigationDirection::forward, true, [&](bool) { ++calls; });
    auto first = container->activeTransition();
    ASSERT_TRUE(first);
    // Adds 100 so that a wrong call can be told apart: if this completion ran too, the total would
    // be 101 instead of 1.
    container->performTransition(0, 2, SorvikNavigationDirection::forward, true, [&](bool) { calls += 100; });
    EXPECT_EQ(container->activeTransition(), first);
    RunLoop::main().advance(1);
    EXPECT_EQ(calls, 1) << "only the running transition's completion, once";
}

struct ProgressCase {
    const char* name;
    // The page that progress is counted from; when empty, counting starts at 0.
    std::optional<int> currentIndex;
    int start, end;
    SorvikNavigationDirection direction;
    UIPageViewControllerNavigationOrientation orientation;
    // The finished share of the transition, from 0 to 1.
    CGFloat percent;
    const char* point;
};

constexpr auto kH = UIPageViewControllerNavigationOrientation::horizontal;
constexpr auto kV = UIPageViewControllerNavigationOrientation::vertical;
constexpr auto kFwd = SorvikNavigationDirection::forward;
constexpr auto kRev = SorvikNavigationDirection::reverse;

// The position is the current index plus the distance times the share done. ReverseQuarter gives 3
// + (1 − 3) × 0.25 = 2.5, and ForwardHalfway gives 0 + 3 × 0.5 = 1.5. A vertical row puts the same
// number in y.
const ProgressCase kProgressCases[] = {
    {"ForwardHalfway", 0, 0, 3, kFwd, kH, 0.5, "(1.5,0)"},
    {"ForwardDone", 0, 0, 3, kFwd, kH, 1.0, "(3,0)"},
    {"ReverseQuarter", 3, 3, 1, kRev, kH, 0.25, "(2.5,0)"},
    {"VerticalHalfway", 0, 0, 3, kFwd, kV, 0.5, "(0,1.5)"},
    {"NoIndexCountsFromZero", std::nullopt, 0, 2, kFwd, kH, 0.5, "(1,0)"},
};

class SorvikProgress : public SorvikTest, public WithCase<ProgressCase> {};

CASE_TEST(SorvikProgress, ProgressBecomesAPagingPosition) {
    const auto& c = GetParam();
    container = std::make_shared<SorvikViewController>();
    pages = std::make_shared<Pages>(4);
    // Animated positions are normally left out of the trace, and here they are the very thing
    // being compared.
    pages->traceAnimatedPositions = true;
    container->setDelegate(pages);
    container->setCurrentIndex(c.currentIndex);
    // Clears anything reported while the index was being set, leaving only the progress event to
    // compare.
    pages->take();
    // The operation is made by hand and never started, so the update below is a direct call that
    // needs no clock. Its plain and semantic directions are the same, meaning no mirroring.
    auto operation = TransitionOperation::make(SorvikTransition::defaultTransition(),
                                               {c.start, c.end, c.direction, c.direction, c.orientation}, {});
    container->transitionOperationDidUpdate(*operation, c.percent);
    EXPECT_EQ(describe(container->currentPosition), c.point);
    EXPECT_EQ(pages->take(),
              "at " + std::string(c.point) + " " + std::string(sorvik::description(c.direction)) + " animated");
    // Only the coordinate along the paging axis is remembered as the previous position: y when
    // vertical, x otherwise.
    const CGFloat along = c.orientation == kH ? container->currentPosition->x : container->currentPosition->y;
    EXPECT_EQ(container->previousPagePosition, along);
}

INSTANTIATE_CASES(Cases, SorvikProgress, kProgressCases,
                  [](const auto& info) { return std::string(info.param.name); });

// MARK: settings

TEST_F(SorvikTest, ScrollingAnimatedAndTouchSettingsReachThePageScrollView) {
    load(3);
    auto scroll = ext::scrollView(*container->pageViewController());
    // While an animated scroll is flagged, touches are off on the container and the page scroll
    // view alike; clearing the flag turns them back on.
    container->setScrollingAnimated(true);
    EXPECT_FALSE(container->isUserInteractionEnabled());
    EXPECT_FALSE(scroll->isUserInteractionEnabled());
    container->setScrollingAnimated(false);
    EXPECT_TRUE(scroll->isUserInteractionEnabled());
    container->setScrollEnabled(false);
    container->setDelaysContentTouches(false);
    EXPECT_FALSE(scroll->isScrollEnabled);
    EXPECT_FALSE(scroll->delaysContentTouches);

    // A page view controller takes its spacing when it is created, so a new value means a new
    // controller with a new scroll view, which has to be fetched again.
    container->setInterPageSpacing(8);
    auto rebuilt = ext::scrollView(*container->pageViewController());
    EXPECT_NE(rebuilt, scroll);
    EXPECT_FALSE(rebuilt->isScrollEnabled) << "a rebuild applies the stored settings";
    EXPECT_FALSE(rebuilt->delaysContentTouches);
    EXPECT_DOUBLE_EQ(container->pageViewController()->interPageSpacing(), 8);
}

TEST_F(SorvikTest, ARebuildKeepsItsDepthThePageMapAndGoesToTheDefaultPage) {
    load(3);
    // Sits above the page view, so the order of subviews reveals whether a rebuild puts the new
    // view at the old depth or on top.
    auto overlay = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    container->view()->addSubview(overlay);
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(2), false));
    settle();
    // Holding the old controller keeps it alive, so the comparison with the new one is sound and
    // its parent can still be checked.
    auto old = container->pageViewController();
    pages->take();

    container->setInterPageSpacing(8);
    auto rebuilt = container->pageViewController();
    ASSERT_NE(rebuilt, old);
    EXPECT_EQ(container->view()->subviews().front(), rebuilt->view()) << "at the depth the old one held";
    EXPECT_EQ(container->view()->subviews().back(), overlay);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(container->children(), std::vector<std::shared_ptr<UIViewController>>{rebuilt});
    EXPECT_EQ(container->viewControllerMap.object(2).has_value(), true) << "a rebuild keeps the page map";
    // The container was on page 2 and the data source names no default, so the rebuild returns to
    // page 0 and reports Reverse.
    EXPECT_EQ(pages->take(), "page 0 Reverse | reload 0");
}

struct NeighbourCase {
    const char* name;
    bool infinite;
    int current;
    // The expected indexes of the pages on either side; empty where the container must hand out no
    // page.
    std::optional<int> before, after;
};

// With four pages, wrapping makes 3 the neighbour before 0, and 0 the neighbour after 3.
const NeighbourCase kNeighbourCases[] = {
    {"FirstWithoutWrap", false, 0, std::nullopt, 1},
    {"FirstWraps", true, 0, 3, 1},
    {"LastWithoutWrap", false, 3, 2, std::nullopt},
    {"LastWraps", true, 3, 2, 0},
};

class SorvikNeighbours : public SorvikTest, public WithCase<NeighbourCase> {};

CASE_TEST(SorvikNeighbours, NeighboursFollowTheCurrentIndex) {
    const auto& c = GetParam();
    load(4);
    container->setInfiniteScrollEnabled(c.infinite);
    // The index is set directly, without a scroll, because the neighbours are worked out from it.
    container->setCurrentIndex(c.current);
    auto& pager = *container->pageViewController();
    // A null page matches none of the pages and gives an empty result, so a missing neighbour
    // compares equal to an empty field in the row.
    auto indexOf = [&](const std::shared_ptr<UIViewController>& page) -> std::optional<int> {
        for (std::size_t i = 0; i < pages->pages.size(); ++i) {
            if (pages->pages[i] == page) return static_cast<int>(i);
        }
        return std::nullopt;
    };
    // The page handed in is not looked at.
    auto& anyPage = *pages->pages[1];
    EXPECT_EQ(indexOf(container->viewControllerBefore(pager, anyPage)), c.before);
    EXPECT_EQ(indexOf(container->viewControllerAfter(pager, anyPage)), c.after);
}

INSTANTIATE_CASES(Cases, SorvikNeighbours, kNeighbourCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikTest, TurningInfiniteScrollOnShowsTheCurrentPageAgainSoItsNeighboursChange) {
    load(3);
    ASSERT_TRUE(container->scrollToPage(SorvikPage::last(), false));
    settle();
    pages->take();
    // Taken just before the switch, so that the check below counts only the requests made by
    // turning infinite scroll on.
    const int asked = pages->asked;
    container->setInfiniteScrollEnabled(true);
    EXPECT_EQ(pages->asked, asked + 1) << "the current page is fetched again";
    EXPECT_EQ(pages->take(), "") << "no event and no index change";
    EXPECT_EQ(container->currentIndex(), 2);
    // The swipe is the real proof: without a fresh look at the neighbours, nothing would follow
    // page 2.
    EXPECT_TRUE(container->pageViewController()->simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    EXPECT_EQ(container->currentIndex(), 0) << "after the last page comes the first";
}

// MARK: the user's swipes and the status bar

TEST_F(SorvikTest, ACompletedSwipeSettlesTheIndexOnTheAnnouncedPage) {
    load(3);
    auto& pager = *container->pageViewController();
    // A simulated swipe plays out in full within the call, so no settle is needed before reading
    // the trace.
    EXPECT_TRUE(pager.simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    EXPECT_EQ(pages->take(),
              "will 1 Forward | at (0.25,0) Forward | at (0.5,0) Forward | at (0.75,0) Forward | "
              "at (1,0) Forward | page 1 Forward")
        << "the deceleration reaches the page; the landing settles the index";
    // The announced index is still held after the landing, when the current index has caught up
    // with it.
    EXPECT_EQ(container->expectedTransitionIndex, 1);
    EXPECT_EQ(container->currentIndex(), 1);
    EXPECT_EQ(describe(container->currentPosition), "(1,0)");

    // The false makes the swipe fall back. Each position is compared with the one before it, so
    // the way from 1 to 0.5 reads Reverse and the way back to 1 reads Forward. No page event
    // follows, and the index stays.
    EXPECT_TRUE(pager.simulateSwipe(UIPageViewControllerNavigationDirection::reverse, false));
    EXPECT_EQ(pages->take(),
              "will 0 Reverse | at (0.75,0) Reverse | at (0.5,0) Reverse | at (0.75,0) Forward | at (1,0) Forward")
        << "a swipe that falls back only moves the position and back";
    EXPECT_EQ(container->currentIndex(), 1);

    // Announcements from another page view controller, or of a page the
    // container never handed out, are ignored.
    UIPageViewController stranger;
    // The two calls fail for different reasons: the first has a known page but the wrong
    // controller, the second the right controller but an unknown page.
    container->pageViewControllerWillTransitionTo(stranger, {pages->pages[2]}, true);
    container->pageViewControllerWillTransitionTo(pager, {std::make_shared<UIViewController>()}, true);
    EXPECT_EQ(pages->take(), "");
}

TEST_F(SorvikTest, ASwipeCancelsTheAutoScrollerAndItsEndMayRestartIt) {
    load(3);
    auto& scroller = container->autoScroller();
    scroller.enable();
    container->pageViewController()->simulateSwipe(UIPageViewControllerNavigationDirection::forward);
    EXPECT_FALSE(scroller.isEnabled());
    // The swipe switches the scroller off but remembers that it had been on, which the restart
    // below depends on.
    EXPECT_EQ(scroller.wasEnabled(), true);

    // Set only after the first swipe, whose end therefore left the scroller off. The second
    // swipe's end uses the remembered state and then clears it.
    scroller.restartsOnScrollEnd = true;
    container->pageViewController()->simulateSwipe(UIPageViewControllerNavigationDirection::forward);
    EXPECT_TRUE(scroller.isEnabled()) << "the deceleration's end turns it back on";
    EXPECT_FALSE(scroller.wasEnabled());
    // Both swipes landed, taking the index from 0 through 1 to 2.
    EXPECT_EQ(container->currentIndex(), 2);
}

// Its answers differ from what the container reports on page 0, so a change can only come from
// this page.
class StatusBarPage : public UIViewController {
public:
    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::lightContent; }
    bool prefersStatusBarHidden() const override { return true; }
};

TEST_F(SorvikTest, TheStatusBarFollowsThePageOnScreen) {
    load(2);
    // This flag stays true to the end of the test, yet the style of page 1 is still the one
    // reported once that page is shown.
    container->isStatusBarStyleDefault = true;
    EXPECT_EQ(container->preferredStatusBarStyle(), UIStatusBarStyle::default_);
    EXPECT_FALSE(container->prefersStatusBarHidden());
    // Replaced before the scroll, so that the data source returns this page when the scroll asks
    // for index 1.
    pages->pages[1] = std::make_shared<StatusBarPage>();
    const int updates = container->statusBarAppearanceUpdateCount();
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(1), false));
    settle();
    EXPECT_EQ(container->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    EXPECT_TRUE(container->prefersStatusBarHidden());
    // Requires at least one more update, without fixing how many a page change may cause.
    EXPECT_GT(container->statusBarAppearanceUpdateCount(), updates);
}

}  // namespace

}  // namespace sorvik_view_controller_tests
