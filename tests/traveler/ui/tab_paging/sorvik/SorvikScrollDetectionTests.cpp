/*
 * Feeds offsets, swipes, drags and transition callbacks to a container and checks the positions,
 * page changes and held ends that follow. prepare() fixes the page size and picks out the scroll
 * view; from then on, setting its content offset is enough to make the container report. A
 * position is the current index plus the share of a page moved from rest, which some cases mirror,
 * stretch or wrap. Traces are compared whole, so what the set-up recorded is discarded with take()
 * first. Several tests also pass in a foreign scroll view or page view controller, which the
 * container has to ignore.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/sorvik/SorvikTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sorvik_scroll_detection_tests {

namespace {

using namespace sorvik_test;

// Rest is one page along the paging axis, 320 across or 480 down. An offset of 480 is therefore
// half a page on in a horizontal case, but rest in a vertical one.
constexpr CGFloat kWidth = 320;
constexpr CGFloat kHeight = 480;

std::string describe(const std::optional<CGPoint>& point) {
    if (!point) return "none";
    return "(" + number(point->x) + "," + number(point->y) + ")";
}

// A loaded container whose pages are 320 × 480, so offsets read as in the
// phone's examples: at rest the page scroll view lies one page in.
class SorvikScrollTest : public SorvikTest {
protected:
    void prepare(int count, bool vertical = false, bool rightToLeft = false) {
        load(count);
        if (vertical) container->setNavigationOrientation(UIPageViewControllerNavigationOrientation::vertical);
        // Fetched after the orientation is set, so that this page view controller and its scroll
        // view are the ones the container uses with it.
        auto& pager = *container->pageViewController();
        pager.view()->setFrame({0, 0, kWidth, kHeight});
        pager.layoutPages();
        scroll = ext::scrollView(pager);
        ASSERT_TRUE(scroll);
        if (rightToLeft) scroll->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
        // The parameter hides the member of the same name; along() and offsetAlong() read the
        // member, so it has to be set through this.
        this->vertical = vertical;
        pages->take();
    }

    // Puts the offset on the paging axis and 0 on the other, so one table column serves both
    // orientations.
    CGPoint along(CGFloat offset) const { return vertical ? CGPoint{0, offset} : CGPoint{offset, 0}; }
    CGFloat offsetAlong() const { return vertical ? scroll->contentOffset().y : scroll->contentOffset().x; }
    void moveTo(CGFloat offset) { scroll->setContentOffset(along(offset)); }

    std::shared_ptr<UIScrollView> scroll;
    bool vertical = false;
};

// MARK: positions

struct PositionCase {
    const char* name;
    int count;
    bool vertical, rightToLeft, infinite;
    std::optional<int> current, expected;
    // The position reported last. A new one takes its direction from the comparison with it, and
    // an equal one is not reported again.
    std::optional<CGFloat> previous;
    CGFloat offset;
    const char* trace;
    const char* position;
};

// From index 2, offset 480 gives 2 + (480 - 320) / 320 = 2.5; right to left flips the sign, so 160
// gives the same. An announced page 5 stretches the half page over the distance: 2 + 0.5 × 3 =
// 3.5. Once the index is 5 itself, the distance of 0 counts as 1. Wrapping sweeps the 3 steps
// between the ends of 4 pages: from page 0, offset 160 gives 0.5 × 3 = 1.5, and from page 3,
// offset 400 gives 3 - 0.25 × 3 = 2.25.
const PositionCase kPositionCases[] = {
    {"HalfWayForward", 8, false, false, false, 2, std::nullopt, 2.0, 480, "at (2.5,0) Forward", "(2.5,0)"},
    {"RightToLeftReadsMirrored", 8, false, true, false, 2, std::nullopt, 2.0, 160, "at (2.5,0) Forward", "(2.5,0)"},
    {"RightToLeftBack", 8, false, true, false, 2, std::nullopt, 2.0, 480, "at (1.5,0) Reverse", "(1.5,0)"},
    {"AnnouncedFarPageScales", 8, false, false, false, 2, 5, 2.0, 480, "at (3.5,0) Forward", "(3.5,0)"},
    {"AnnouncedPageReachedCountsOne", 8, false, false, false, 5, 5, 5.0, 480, "at (5.5,0) Forward", "(5.5,0)"},
    {"BackPastTheFirstWithBounces", 4, false, false, false, 0, std::nullopt, std::nullopt, 100,
     "at (-0.6875,0) Reverse", "(-0.6875,0)"},
    {"WrapsBackPastTheFirst", 4, false, false, true, 0, std::nullopt, 0.0, 160, "at (1.5,0) Forward", "(1.5,0)"},
    {"WrapsAWholePageBack", 4, false, false, true, 0, std::nullopt, 0.0, 0, "at (3,0) Forward", "(3,0)"},
    {"WrapsOnPastTheLast", 4, false, false, true, 3, std::nullopt, 3.0, 400, "at (2.25,0) Reverse", "(2.25,0)"},
    {"WrapToTheFirstCountsOnePage", 4, false, false, true, 3, 0, 3.0, 480, "at (1.5,0) Reverse", "(1.5,0)"},
    {"NoWrapWithoutInfiniteScrolling", 4, false, false, false, 3, std::nullopt, 3.0, 400, "at (3.25,0) Forward",
     "(3.25,0)"},
    {"VerticalCarriesItInY", 4, true, false, false, 2, std::nullopt, 2.0, 720, "at (0,2.5) Forward", "(0,2.5)"},
    {"VerticalIsNeverMirrored", 4, true, true, false, 2, std::nullopt, 2.0, 720, "at (0,2.5) Forward", "(0,2.5)"},
    {"SamePositionAsBefore", 4, false, false, false, 2, std::nullopt, 2.5, 480, "", "(2,0)"},
    {"NoCurrentIndex", 4, false, false, false, std::nullopt, std::nullopt, std::nullopt, 480, "", "(0,0)"},
    {"AnnouncedPageMissing", 4, false, false, false, 2, 5, 2.0, 480, "", "(2,0)"},
};

class SorvikPosition : public SorvikScrollTest, public WithCase<PositionCase> {};

CASE_TEST(SorvikPosition, AnOffsetBecomesAReportedPosition) {
    const auto& c = GetParam();
    prepare(c.count, c.vertical, c.rightToLeft);
    container->setInfiniteScrollEnabled(c.infinite);
    container->setCurrentIndex(c.current);
    container->expectedTransitionIndex = c.expected;
    // Written after the setters, so that the move meets exactly the row's value, whatever the
    // setters leave behind.
    container->previousPagePosition = c.previous;
    pages->take();

    moveTo(c.offset);
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(describe(container->currentPosition), c.position);
    if (std::string(c.trace).empty()) {
        EXPECT_EQ(container->previousPagePosition, c.previous) << "nothing reported, nothing remembered";
    } else {
        const CGFloat reported = c.vertical ? container->currentPosition->y : container->currentPosition->x;
        EXPECT_EQ(container->previousPagePosition, reported);
    }
}

INSTANTIATE_CASES(Cases, SorvikPosition, kPositionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikScrollTest, RepeatsSizelessPagesAndStrangersReportNothing) {
    prepare(4);
    container->setCurrentIndex(2);
    pages->take();
    moveTo(480);
    EXPECT_EQ(pages->take(), "at (2.5,0) Forward");
    container->scrollViewDidScroll(*scroll);
    EXPECT_EQ(pages->take(), "") << "the same offset twice";
    EXPECT_EQ(container->previousPagePosition, 2.5);

    auto stranger = std::make_shared<UIScrollView>(CGRect{0, 0, kWidth, kHeight});
    stranger->setContentOffset({100, 0});
    // Taken for the page scroll view, offset 100 would read 2 + (100 - 320) / 320 = 1.3125. The
    // empty trace shows that the container tells the two scroll views apart.
    container->scrollViewDidScroll(*stranger);
    EXPECT_EQ(pages->take(), "");

    scroll->setFrame({0, 0, 0, kHeight});
    moveTo(100);
    EXPECT_EQ(pages->take(), "") << "a page scroll view without width has no position";
    EXPECT_EQ(describe(container->currentPosition), "(2.5,0)");
    EXPECT_EQ(container->previousPagePosition, 2.5);
}

// MARK: the user's swipes

TEST_F(SorvikScrollTest, ARightToLeftSwipeReadsForwardAsInAnyLayout) {
    prepare(3, false, true);
    auto& pager = *container->pageViewController();
    // The swipe advances in quarter pages. The announcement comes first, then the positions, then
    // the page; the offset's return to 320 afterwards adds no entry.
    EXPECT_TRUE(pager.simulateSwipe(UIPageViewControllerNavigationDirection::forward));
    EXPECT_EQ(pages->take(),
              "will 1 Forward | at (0.25,0) Forward | at (0.5,0) Forward | at (0.75,0) Forward | "
              "at (1,0) Forward | page 1 Forward");
    EXPECT_EQ(container->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, kWidth) << "at rest again";

    EXPECT_TRUE(pager.simulateSwipe(UIPageViewControllerNavigationDirection::reverse));
    EXPECT_EQ(pages->take(),
              "will 0 Reverse | at (0.75,0) Reverse | at (0.5,0) Reverse | at (0.25,0) Reverse | "
              "at (0,0) Reverse | page 0 Reverse");
    EXPECT_EQ(container->currentIndex(), 0);
}

TEST_F(SorvikScrollTest, AWrappingSwipeBackFromTheFirstPageSweepsAcrossAllPages) {
    prepare(4);
    container->setInfiniteScrollEnabled(true);
    pages->take();
    // The swipe goes back, but the index rises from 0 to 3, so the whole trace reads Forward. Each
    // quarter of the swipe covers 0.25 × 3 = 0.75 of a position.
    EXPECT_TRUE(container->pageViewController()->simulateSwipe(UIPageViewControllerNavigationDirection::reverse));
    EXPECT_EQ(pages->take(),
              "will 3 Forward | at (0.75,0) Forward | at (1.5,0) Forward | at (2.25,0) Forward | "
              "at (3,0) Forward | page 3 Forward");
    EXPECT_EQ(container->currentIndex(), 3);
}

// Each case starts on its page (reached by a programmatic scroll, as a
// screen would) and moves a finger across the offsets.
struct DragCase {
    const char* name;
    int start;
    std::vector<CGFloat> offsets;
    const char* trace;
    int index;
};

// From page 1, 640 is a whole page on, so the index becomes 2 and the page is reported in place of
// a position. 630 stops at 1 + 310 / 320 = 1.96875 and leaves the index alone. After the jump to
// page 2, 300 gives 2 - 20 / 320 = 1.9375, which reads Reverse against 2. A whole page past an end
// would be index -1 or 4, so it reports nothing.
const DragCase kDragCases[] = {
    {"FingerCrossesForward", 1, {480, 640}, "at (1.5,0) Forward | page 2 Forward", 2},
    {"FingerCrossesBack", 2, {160, 0}, "at (1.5,0) Reverse | page 1 Reverse", 1},
    {"FingerStopsShortOfAPage", 1, {480, 630}, "at (1.5,0) Forward | at (1.96875,0) Forward", 1},
    {"FingerTurnsWithinAPage", 1, {480, 400}, "at (1.5,0) Forward | at (1.25,0) Reverse", 1},
    {"FirstMoveAfterAJumpReadsFromThatPage", 2, {300}, "at (1.9375,0) Reverse", 2},
    {"FingerPastTheFirstPageKeepsIt", 0, {160, 0}, "at (-0.5,0) Reverse", 0},
    {"FingerPastTheLastPageKeepsIt", 3, {480, 640}, "at (3.5,0) Forward", 3},
};

class SorvikDrag : public SorvikScrollTest, public WithCase<DragCase> {};

CASE_TEST(SorvikDrag, TheIndexFollowsAFingerAcrossWholePages) {
    const auto& c = GetParam();
    prepare(4);
    if (c.start != 0) {
        ASSERT_TRUE(container->scrollToPage(SorvikPage::at(c.start), false));
        settle();
        pages->take();
    }
    scroll->simulateBeginDragging();
    for (CGFloat offset : c.offsets) scroll->simulateDragging({offset, 0});
    // Read before the finger lifts: the index has to follow during the drag, not at its end.
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(container->currentIndex(), c.index);
    scroll->simulateEndDragging();
}

INSTANTIATE_CASES(Cases, SorvikDrag, kDragCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Each case starts on page 0 of 4 with pages 1 to 3 handed out, lets the
// page view controller show `landed`, and reports the end of a transition.
struct SettleCase {
    const char* name;
    bool foreign;
    std::optional<int> expected;
    int landed;
    bool finished, completed;
    const char* trace;
    int index;
};

// Page 0 is current in every row. A landing counts when the transition completed, the page shown
// is the announced one and it differs from the current page. Announcing 2 but landing on 1 reports
// nothing, and neither does announcing and landing on 0.
const SettleCase kSettleCases[] = {
    {"LandsOnTheAnnouncedPage", false, 2, 2, true, true, "page 2 Forward", 2},
    {"TheFinishedFlagIsNotRead", false, 2, 2, false, true, "page 2 Forward", 2},
    {"ACancelledTransitionStays", false, 2, 2, true, false, "", 0},
    {"LandsElsewhere", false, 2, 1, true, true, "", 0},
    {"NothingAnnounced", false, std::nullopt, 1, true, true, "", 0},
    {"LandsOnThePageShown", false, 0, 0, true, true, "", 0},
    {"AnotherPageViewController", true, 2, 2, true, true, "", 0},
};

class SorvikSettle : public SorvikScrollTest, public WithCase<SettleCase> {};

CASE_TEST(SorvikSettle, AFinishedTransitionSettlesOnlyOnTheAnnouncedPage) {
    const auto& c = GetParam();
    prepare(4);
    // The container can match a page to its index only after handing it out, so without this step
    // a landing on 2 would go unrecognised.
    for (int i = 1; i < 4; ++i) container->viewController(i);
    container->expectedTransitionIndex = c.expected;
    auto stranger = std::make_shared<UIPageViewController>();
    // The stranger is given the announced page too, so that only its identity can make the
    // container ignore it.
    auto& pager = c.foreign ? *stranger : *container->pageViewController();
    pager.setViewControllers({pages->pages[static_cast<std::size_t>(c.landed)]},
                             UIPageViewControllerNavigationDirection::forward, false);
    pages->take();
    container->didFinishAnimating(pager, c.finished, {pages->pages[0]}, c.completed);
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(container->currentIndex(), c.index);
}

INSTANTIATE_CASES(Cases, SorvikSettle, kSettleCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikScrollTest, AnAnnouncementWithoutACurrentIndexIsNeutral) {
    prepare(4);
    auto page = container->viewController(2);
    // With no current index there is nothing to compare 2 with, hence Neutral; the announced index
    // is stored all the same.
    container->setCurrentIndex(std::nullopt);
    container->pageViewControllerWillTransitionTo(*container->pageViewController(), {page}, false);
    EXPECT_EQ(pages->take(), "will 2 Neutral");
    EXPECT_EQ(container->expectedTransitionIndex, 2);
    container->pageViewControllerWillTransitionTo(*container->pageViewController(), {}, false);
    EXPECT_EQ(pages->take(), "") << "no pending page";
    EXPECT_EQ(container->expectedTransitionIndex, 2) << "never cleared";
}

// MARK: bounces

struct BounceCase {
    const char* name;
    int count;
    bool vertical, rightToLeft, infinite;
    int current;
    CGFloat offset;
    const char* trace;
    // The offset after the move: rest, at 320 or 480, where an end held, otherwise the offset
    // moved to.
    CGFloat resting;
};

// An end holds only against moves that leave the pages. On page 0, 100 lies before rest and snaps
// back to 320, while 400 gives 80 / 320 = 0.25. On page 3, 200 gives 3 - 120 / 320 = 2.625. A
// single page is first and last at once, so it snaps both ways. Right to left swaps the sides, so
// on page 0 it is 400 that snaps. Vertically, 600 gives 120 / 480 = 0.25.
const BounceCase kBounceCases[] = {
    {"FirstPageBackSnaps", 4, false, false, false, 0, 100, "", 320},
    {"FirstPageOnMoves", 4, false, false, false, 0, 400, "at (0.25,0) Forward", 400},
    {"LastPageOnSnaps", 4, false, false, false, 3, 400, "", 320},
    {"LastPageBackMoves", 4, false, false, false, 3, 200, "at (2.625,0) Reverse", 200},
    {"MiddlePageMovesBack", 4, false, false, false, 1, 100, "at (0.3125,0) Reverse", 100},
    {"SinglePageSnapsOn", 1, false, false, false, 0, 400, "", 320},
    {"SinglePageSnapsBack", 1, false, false, false, 0, 100, "", 320},
    {"RightToLeftFirstPageBackSnaps", 4, false, true, false, 0, 400, "", 320},
    {"RightToLeftFirstPageOnMoves", 4, false, true, false, 0, 240, "at (0.25,0) Forward", 240},
    {"RightToLeftLastPageBackMoves", 4, false, true, false, 3, 400, "at (2.75,0) Reverse", 400},
    {"VerticalFirstPageBackSnaps", 4, true, false, false, 0, 100, "", 480},
    {"VerticalFirstPageOnMoves", 4, true, false, false, 0, 600, "at (0,0.25) Forward", 600},
    {"WrappingPagesHaveNoEnds", 4, false, false, true, 0, 160, "at (1.5,0) Forward", 160},
};

class SorvikBounce : public SorvikScrollTest, public WithCase<BounceCase> {};

CASE_TEST(SorvikBounce, WithoutBouncesTheEndsHoldAlongThePagingAxis) {
    const auto& c = GetParam();
    prepare(c.count, c.vertical, c.rightToLeft);
    container->bounces = false;
    container->setInfiniteScrollEnabled(c.infinite);
    container->setCurrentIndex(c.current);
    pages->take();

    // Where an end holds, the snap back to rest has to be silent too, since the whole trace is
    // expected to be empty.
    moveTo(c.offset);
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_DOUBLE_EQ(offsetAlong(), c.resting);
    EXPECT_DOUBLE_EQ(c.vertical ? scroll->contentOffset().x : scroll->contentOffset().y, 0)
        << "the other axis is left alone";
}

INSTANTIATE_CASES(Cases, SorvikBounce, kBounceCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikScrollTest, LettingGoHoldsTheEndsOnceMoreAndKeepsTheTarget) {
    prepare(4);
    moveTo(100);
    ASSERT_EQ(pages->take(), "at (-0.6875,0) Reverse") << "bounces on: the first page overshoots";
    // The scroll view already stands at 100 when bounces go off, so letting go has to bring it
    // back to 320.
    container->bounces = false;

    auto stranger = std::make_shared<UIScrollView>(CGRect{0, 0, kWidth, kHeight});
    stranger->setContentOffset({100, 0});
    CGPoint target{0, 0};
    container->scrollViewWillEndDragging(*stranger, {-1, 0}, target);
    EXPECT_DOUBLE_EQ(stranger->contentOffset().x, 100) << "another scroll view is left alone";

    container->scrollViewWillEndDragging(*scroll, {-1, 0}, target);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, kWidth);
    EXPECT_EQ(target, (CGPoint{0, 0})) << "where the deceleration ends is not changed";
}

// MARK: the auto scroller

struct PauseCase {
    const char* name;
    bool cancelsOnScroll, restartsOnScrollEnd, endsWithAnimation;
    bool onWhileDragging, onAfterTheEnd;
};

// With cancelling on, the drag turns the scroller off, and it comes back only if restarting is on,
// through either end callback. With cancelling off it keeps running throughout, so the restart
// flag makes no difference in the last two rows.
const PauseCase kPauseCases[] = {
    {"ADragPausesIt", true, false, false, false, false},
    {"TheEndOfDeceleratingResumesIt", true, true, false, false, true},
    {"TheEndOfAScrollAnimationResumesIt", true, true, true, false, true},
    {"NotCancellingKeepsItRunning", false, true, false, true, true},
    {"NeitherCancellingNorRestarting", false, false, true, true, true},
};

class SorvikPause : public SorvikScrollTest, public WithCase<PauseCase> {};

CASE_TEST(SorvikPause, TheAutoScrollerPausesForAFinger) {
    const auto& c = GetParam();
    prepare(4);
    auto& scroller = container->autoScroller();
    scroller.cancelsOnScroll = c.cancelsOnScroll;
    scroller.restartsOnScrollEnd = c.restartsOnScrollEnd;
    scroller.enable();

    auto stranger = std::make_shared<UIScrollView>(CGRect{0, 0, kWidth, kHeight});
    container->scrollViewWillBeginDragging(*stranger);
    EXPECT_TRUE(scroller.isEnabled()) << "another scroll view's drag is not the user's paging";

    scroll->simulateBeginDragging();
    EXPECT_EQ(scroller.isEnabled(), c.onWhileDragging);
    scroll->simulateEndDragging();
    if (c.endsWithAnimation) {
        // The end of the movement is reported by hand because the callback differs by row, first
        // for the stranger and then for the container's own scroll view.
        container->scrollViewDidEndScrollingAnimation(*stranger);
        container->scrollViewDidEndScrollingAnimation(*scroll);
    } else {
        container->scrollViewDidEndDecelerating(*stranger);
        container->scrollViewDidEndDecelerating(*scroll);
    }
    EXPECT_EQ(scroller.isEnabled(), c.onAfterTheEnd);
}

INSTANTIATE_CASES(Cases, SorvikPause, kPauseCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace sorvik_scroll_detection_tests
