/*
 * Runs a sheet's presentation, its dismissal and the drag that pulls it away, through a real
 * window with injected touches and a manually advanced run loop. The fixture puts a sheet with a
 * scroll view over a screen behind; open() wires the animator up as transitioning delegate and
 * waits until the spring has landed. Tests then dismiss or drag, and compare frames, alphas, the
 * appearance calls collected by takeTrace() and the animator's transition state. Each takeTrace()
 * hands over what came since the last one, so the order of these calls matters. Animated views
 * report their end values at once, while completions wait for the clock.
 */
#include "traveler/ui/base/ModalTransitionAnimator.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TouchInjection.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using State = UIGestureRecognizer::State;

// Looks for the animator's own kind of pan, so other recognizers on the view do not disturb the
// count.
int installedPans(const UIView& view) {
    int count = 0;
    for (auto& r : view.gestureRecognizers())
        if (std::dynamic_pointer_cast<DetectScrollViewEndGestureRecognizer>(r)) ++count;
    return count;
}

// A screen behind and a sheet over it with a table, opened the way every
// opener does: dragable, from the bottom, the table handed over, custom style.
class SheetTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The animation records are shared, and lastAnimation() must not return one from an
        // earlier test.
        UIView::resetAnimationRecords();
        behind = screen("Behind");
        sheet = screen("Sheet");
        show(behind);
        // Fills the lower part of the 375 × 667 sheet, from 300 down. Its 2000 points of content
        // are more than its 367 of height, so it can really scroll.
        content = std::make_shared<UIScrollView>(CGRect{0, 300, 375, 367});
        content->setContentSize({375, 2000});
        sheet->view()->addSubview(content);
        // Throws away the appearance calls of the setup, so the tests see just their own.
        takeTrace();
        animator = std::make_shared<ModalTransitionAnimator>(sheet);
    }
    void TearDown() override {
        // Long enough for a spring still running to end while its animator exists.
        RunLoop::main().advance(5);
        animator.reset();
        UIDevice::current().setSystemVersion("12.1");
        ControllerTest::TearDown();
    }
    // Returns with the sheet at rest and the trace empty.
    void open(UIModalPresentationStyle style = UIModalPresentationStyle::custom) {
        animator->setDragable(true);
        animator->direction = ModalTransitionDirection::bottom;
        animator->setContentScrollView(content);
        // The sheet keeps its delegate alive here, while the animator does not keep the sheet
        // alive; otherwise the two would hold each other for good.
        sheet->transitioningDelegate = animator;
        sheet->modalPresentationStyle = style;
        behind->present(sheet, true);
        // Exactly one transition length: the presentation completes and nothing later is run.
        RunLoop::main().advance(animator->transitionDuration());
        takeTrace();
    }
    // Stays true while a dismissal is under way and turns false when it completes.
    bool shown() const { return behind->presentedViewController() == sheet; }

    std::shared_ptr<TracingController> behind;
    std::shared_ptr<TracingController> sheet;
    std::shared_ptr<UIScrollView> content;
    std::shared_ptr<ModalTransitionAnimator> animator;
    TouchInjector finger;
};

// Presents by hand and not through open(), because the values have to be read before the spring
// ends.
TEST_F(SheetTest, PresentsOnASpringOverTheBackdropAndLandsWhenTheSpringEnds) {
    animator->setDragable(true);
    sheet->transitioningDelegate = animator;
    sheet->modalPresentationStyle = UIModalPresentationStyle::custom;
    behind->present(sheet, true);

    ASSERT_TRUE(UIView::lastAnimation());
    // A copy, as a later animation would replace the record.
    const auto spring = *UIView::lastAnimation();
    EXPECT_TRUE(spring.spring);
    EXPECT_DOUBLE_EQ(spring.duration, 0.5);
    EXPECT_DOUBLE_EQ(spring.damping, 0.8);
    EXPECT_DOUBLE_EQ(spring.initialVelocity, 0.1);
    EXPECT_EQ(spring.options, 0x20000u);
    EXPECT_EQ(sheet->view()->superview(), window);
    // Already the resting place, although the spring has just begun.
    EXPECT_EQ(sheet->view()->frame(), (CGRect{0, 0, 375, 667}));
    EXPECT_EQ(sheet->view()->autoresizingMask(), 18u);
    auto backdrop = animator->bgView();
    // The backdrop lies inside the screen behind, not in the window beside the sheet.
    EXPECT_EQ(backdrop->superview(), behind->view());
    EXPECT_EQ(backdrop->frame(), (CGRect{0, 0, 375, 667}));
    EXPECT_EQ(backdrop->backgroundColor(), ext::alpha(ColorName::gray800.color(), 0.5));
    EXPECT_EQ(backdrop->alpha(), 1.0);
    EXPECT_EQ(behind->view()->alpha(), 1.0);
    EXPECT_TRUE(behind->view()->transform().isIdentity());
    EXPECT_EQ(takeTrace(), "Sheet.willAppear Behind.willDisappear");

    // 0.49 and then 0.01 make up the spring's 0.5 seconds: nothing may be reported one step early,
    // and both calls are due on the last step.
    RunLoop::main().advance(0.49);
    EXPECT_EQ(takeTrace(), "");
    RunLoop::main().advance(0.01);
    EXPECT_EQ(takeTrace(), "Behind.didDisappear Sheet.didAppear");
    EXPECT_TRUE(shown());
    // The context is let go on completion; one left over would look like a transition still
    // running.
    EXPECT_FALSE(animator->hasTransitionContextForTesting());

    // The colour is taken at each presentation, not while shown.
    animator->bgColor = UIColor::black();
    EXPECT_EQ(backdrop->backgroundColor(), ext::alpha(ColorName::gray800.color(), 0.5));
}

TEST_F(SheetTest, TheBehindViewShrinksAndFadesWhileShownAndGrowsBackOnDismissal) {
    animator->behindViewScale = 0.9;
    animator->behindViewAlpha = 0.5;
    open();
    EXPECT_EQ(behind->view()->transform(), CGAffineTransform::makeScale(0.9, 0.9));
    EXPECT_EQ(behind->view()->alpha(), 0.5);
    sheet->dismiss(true);
    // Nearly 1 and not exactly, since scaling 0.9 back up by 1 / 0.9 may leave a rounding error.
    EXPECT_NEAR(behind->view()->transform().a, 1.0, 1e-9);
    EXPECT_EQ(behind->view()->alpha(), 1.0);
    RunLoop::main().advance(0.5);
    // Exact once the dismissal has completed, so no rounding remains is carried into the next
    // presentation.
    EXPECT_TRUE(behind->view()->transform().isIdentity());
    EXPECT_TRUE(CATransform3DIsIdentity(behind->view()->layer().transform()));
}

struct DismissCase {
    const char* name;
    ModalTransitionDirection direction;
    // The sheet's origin once it is out of sight: one full height of 667 or one full width of 375
    // away from rest.
    CGPoint leavesTo;
};

const DismissCase kDismissCases[] = {
    {"Bottom", ModalTransitionDirection::bottom, {0, 667}},
    {"Left", ModalTransitionDirection::left, {-375, 0}},
    {"Right", ModalTransitionDirection::right, {375, 0}},
};

class SheetSelfDismissalTest : public SheetTest, public WithCase<DismissCase> {};

CASE_TEST(SheetSelfDismissalTest, SlidesOutToItsEdgeFadesTheBackdropAndLeaves) {
    open();
    // Set after opening, so the same presentation is followed by a different way out in each case.
    // Any direction but bottom also lets go of the content scroll view.
    animator->setDirection(GetParam().direction);
    int completions = 0;
    sheet->dismiss(true, [&] { ++completions; });
    // The end value again: the sheet reports its place outside the screen from the start of the
    // animation.
    EXPECT_EQ(sheet->view()->frame().origin, GetParam().leavesTo);
    EXPECT_EQ(animator->bgView()->alpha(), 0.0);
    EXPECT_EQ(takeTrace(), "Sheet.willDisappear Behind.willAppear");
    EXPECT_TRUE(shown()) << "gone before the spring ended";
    RunLoop::main().advance(0.5);
    EXPECT_EQ(takeTrace(), "Behind.didAppear Sheet.didDisappear");
    EXPECT_FALSE(shown());
    EXPECT_EQ(sheet->view()->superview(), nullptr);
    // The backdrop has to go along with the sheet, or it would stay over the screen behind.
    EXPECT_EQ(animator->bgView()->superview(), nullptr);
    EXPECT_EQ(completions, 1);
    // A dismissal from code runs by itself and must not be left waiting for a finger.
    EXPECT_FALSE(animator->isInteractiveForTesting());
}

INSTANTIATE_CASES(Directions, SheetSelfDismissalTest, kDismissCases,
                  [](const auto& info) { return std::string(info.param.name); });

// One drag from from to to, let go at velocity, in points per second; leaves is whether the sheet
// goes away.
struct ReleaseCase {
    const char* name;
    ModalTransitionDirection direction;
    CGPoint from;
    CGPoint to;
    CGPoint velocity;
    bool leaves;
};

// Only the release speed decides, strictly past 100 points per second towards the edge.
const ReleaseCase kReleaseCases[] = {
    {"BottomSlowFarDragSpringsBack", ModalTransitionDirection::bottom, {100, 10}, {100, 600}, {0, 100}, false},
    {"BottomFlickAfterAShortDragLeaves", ModalTransitionDirection::bottom, {100, 10}, {100, 30}, {0, 101}, true},
    {"BottomUpwardFlickSpringsBack", ModalTransitionDirection::bottom, {100, 300}, {100, 310}, {0, -900}, false},
    {"LeftLeavesOnlyLeftwards", ModalTransitionDirection::left, {300, 10}, {200, 10}, {-101, 0}, true},
    {"LeftRightwardFlickSpringsBack", ModalTransitionDirection::left, {300, 10}, {200, 10}, {900, 0}, false},
    {"RightLeavesRightwards", ModalTransitionDirection::right, {10, 10}, {100, 10}, {101, 0}, true},
    {"RightAtExactlyTheThresholdSpringsBack", ModalTransitionDirection::right, {10, 10}, {100, 10}, {100, 0}, false},
};

class SheetReleaseTest : public SheetTest, public WithCase<ReleaseCase> {};

// Checks the drag while the finger is down, then the outcome. Bottom from y 10 to 600 starts at
// 11, so the sheet hangs at 589 of 667 and still springs back at a speed of 100, while a drag of
// 19 points leaves at 101.
CASE_TEST(SheetReleaseTest, TheReleaseSpeedAloneDecides) {
    const auto& c = GetParam();
    open();
    animator->setDirection(c.direction);
    // The drag begins at the first movement, where the sheet's travel is counted from.
    const CGPoint first{c.from.x + (c.to.x > c.from.x ? 1 : c.to.x < c.from.x ? -1 : 0),
                        c.from.y + (c.to.y > c.from.y ? 1 : c.to.y < c.from.y ? -1 : 0)};
    // y 10, and 300 in one row, with no scrolling involved: the content is at its top and these
    // first movements go downwards or belong to a direction without content.
    finger.begin(sheet->view(), c.from);
    finger.move(first, c.velocity);
    finger.move(c.to, c.velocity);
    EXPECT_TRUE(animator->isInteractiveForTesting());
    EXPECT_TRUE(animator->hasTransitionContextForTesting());
    EXPECT_EQ(takeTrace(), "Sheet.willDisappear") << "a drag is no appearance change for the screen behind";
    const CGPoint dragged{c.to.x - first.x, c.to.y - first.y};
    // Only the travel along the sheet's own axis counts; the other coordinate stays at 0.
    const CGPoint expected = c.direction == ModalTransitionDirection::bottom ? CGPoint{0, dragged.y}
                                                                             : CGPoint{dragged.x, 0};
    EXPECT_EQ(sheet->view()->frame().origin, expected) << "follows the finger";
    EXPECT_EQ(animator->bgView()->alpha(), 1.0) << "the backdrop stays while dragging";

    finger.end(c.velocity);
    EXPECT_FALSE(animator->isInteractiveForTesting());
    // Leaving takes the full transition length of 0.5, springing back the shorter 0.4.
    const double duration = c.leaves ? 0.5 : 0.4;
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, duration);
    EXPECT_TRUE(UIView::lastAnimation()->spring);
    RunLoop::main().advance(duration);
    EXPECT_EQ(shown(), !c.leaves);
    EXPECT_FALSE(animator->hasTransitionContextForTesting());
    if (c.leaves) {
        // The screen behind hears that it will appear only now, after the release has settled that
        // the sheet goes.
        EXPECT_EQ(takeTrace(), "Behind.willAppear Behind.didAppear Sheet.didDisappear");
        EXPECT_EQ(animator->bgView()->alpha(), 0.0);
    } else {
        // The sheet was told it would disappear when the drag began, so a cancelled drag owes it
        // the matching pair of appearance calls.
        EXPECT_EQ(takeTrace(), "Sheet.willAppear Sheet.didAppear");
        EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 0}));
        EXPECT_EQ(animator->bgView()->alpha(), 1.0);
    }
}

INSTANTIATE_CASES(Releases, SheetReleaseTest, kReleaseCases,
                  [](const auto& info) { return std::string(info.param.name); });

// 390 points at a speed of 3000 would leave on a normal release, so it is the cancellation alone
// that brings the sheet back.
TEST_F(SheetTest, ADragTheSystemTakesAwaySpringsBackAndTheNextOneStartsClean) {
    open();
    finger.begin(sheet->view(), {100, 10});
    finger.move({100, 400}, CGPoint{0, 3000});
    finger.cancel();
    EXPECT_FALSE(animator->isInteractiveForTesting());
    RunLoop::main().advance(0.4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 0}));

    // A short flick that leaves as usual: nothing of the cancelled drag's travel or state may
    // linger.
    finger.pan(sheet->view(), {100, 10}, {100, 50}, {0, 800});
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(shown());
}

TEST_F(SheetTest, ADragFollowsTheBehindViewsScaleAndAlphaAndStopsAtRestWithoutBounce) {
    animator->behindViewScale = 0.9;
    animator->behindViewAlpha = 0.5;
    animator->bounces = false;
    open();
    finger.begin(sheet->view(), {100, 10});
    // Slow and short, just enough to open the transition; update() below needs its context.
    finger.move({100, 20}, CGPoint{0, 10});
    ASSERT_TRUE(animator->hasTransitionContextForTesting());
    // Half way, the scale is 0.9 × (1 + 0.1111 × 0.5) = 0.95, the alpha 0.5 + 0.5 × 0.5 = 0.75,
    // and the sheet is 667 × 0.5 = 333.5 down.
    animator->update(0.5);
    EXPECT_NEAR(behind->view()->transform().a, 0.9 * (1 + (1 / 0.9 - 1) * 0.5), 1e-9);
    EXPECT_NEAR(behind->view()->alpha(), 0.75, 1e-9);
    EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 333.5}));
    animator->update(-0.3);
    EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 0})) << "no bounce above the rest position";
    // 667 × 1.5 = 1000.5. With bounces off, progress is held at the resting end alone.
    animator->update(1.5);
    EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 1000.5})) << "no upper bound";
    // No speed, so the sheet returns, and the screen behind goes back to its shrunken and faded
    // look, not to full size.
    finger.end(CGPoint{0, 0});
    RunLoop::main().advance(0.4);
    EXPECT_NEAR(behind->view()->transform().a, 0.9, 1e-9);
    EXPECT_EQ(behind->view()->alpha(), 0.5);
}

// A full screen presentation takes the view behind out of the window, so a drag would uncover
// nothing unless that view is put back first.
TEST_F(SheetTest, AFullScreenSheetPutsTheScreenBehindIntoTheContainerForTheDragAndTakesItOutOnCancel) {
    open(UIModalPresentationStyle::fullScreen);
    finger.begin(sheet->view(), {100, 10});
    finger.move({100, 100}, CGPoint{0, 50});
    EXPECT_EQ(behind->view()->superview(), window);
    // The view has to go in below the sheet; added on top it would hide what is being dragged.
    EXPECT_EQ(window->subviews().back(), sheet->view()) << "the sheet stays in front";
    finger.end(CGPoint{0, 50});
    RunLoop::main().advance(0.4);
    // Back to how a full screen presentation had left it.
    EXPECT_EQ(behind->view()->superview(), nullptr);
    EXPECT_TRUE(shown());
}

// One touch on the sheet with the content at a given offset; sheetMoves tells whether the drag
// goes to the sheet or to the content.
struct ScrollCase {
    const char* name;
    CGFloat offset;      // the content's offset when the finger lands
    CGPoint move;        // the first movement, from (100, 100) on the sheet
    CGPoint velocity;
    bool sheetMoves;
};

// At offset 0 the sheet moves if the downward speed is greater than the sideways one: 600 against
// 0 does, 100 against 600 and 500 against 500 do not. At 50 the content scrolls, and at -20,
// pulled past its top, even an upward movement goes to the sheet.
const ScrollCase kScrollCases[] = {
    {"AtTopDownwardDragsTheSheet", 0, {100, 160}, {0, 600}, true},
    {"AtTopUpwardScrollsTheContent", 0, {100, 40}, {0, -600}, false},
    {"AtTopSidewaysScrollsTheContent", 0, {160, 110}, {600, 100}, false},
    {"AtTopEqualSpeedsAreNoDownwardDrag", 0, {150, 150}, {500, 500}, false},
    {"ScrolledDownwardScrollsTheContent", 50, {100, 160}, {0, 600}, false},
    {"PulledBelowTopUpwardDragsTheSheet", -20, {100, 40}, {0, -600}, true},
};

class SheetScrollEndTest : public SheetTest, public WithCase<ScrollCase> {};

CASE_TEST(SheetScrollEndTest, TheFirstMovementDecidesForTheWholeTouch) {
    const auto& c = GetParam();
    open();
    // Set before the finger lands, as the decision is made at the first movement.
    content->setContentOffset({0, c.offset});
    finger.begin(sheet->view(), {100, 100});
    finger.move(c.move, c.velocity);
    // Whatever follows keeps the first decision.
    finger.move({c.move.x, c.move.y + 100}, CGPoint{0, 900});
    EXPECT_EQ(animator->isInteractiveForTesting(), c.sheetMoves);
    // Content wins by the pan failing, and a failed pan stays failed until the touch is over, even
    // though the second movement goes straight down.
    EXPECT_EQ(animator->gesture()->state() != State::failed, c.sheetMoves);
    // Far above the release speed of 100, so a sheet that was being dragged leaves, and shown()
    // tells who had the touch.
    finger.end(CGPoint{0, 900});
    RunLoop::main().advance(0.5);
    EXPECT_EQ(shown(), !c.sheetMoves);
}

INSTANTIATE_CASES(Content, SheetScrollEndTest, kScrollCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The same pan twice, with just the content offset changed in between: the decision holds for one
// touch and is made anew for the next.
TEST_F(SheetTest, ContentBackAtItsTopLetsTheNextDownwardDragMoveTheSheet) {
    open();
    content->setContentOffset({0, 80});
    finger.pan(sheet->view(), {100, 100}, {100, 200}, {0, 900});
    EXPECT_TRUE(shown());
    content->setContentOffset({0, 0});
    finger.pan(sheet->view(), {100, 100}, {100, 200}, {0, 900});
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(shown());
}

TEST_F(SheetTest, WritingDragableReplacesOrRemovesTheSheetsPan) {
    // The property reads true from the start, but a pan is installed by writing it, not by its
    // default.
    EXPECT_TRUE(animator->dragable());
    EXPECT_EQ(installedPans(*sheet->view()), 0) << "a fresh animator installs nothing";
    // Handing over content switches dragging on only where it reads false. As it already reads
    // true, nothing is written and no pan appears, which is why open() writes dragable itself.
    animator->setContentScrollView(content);
    EXPECT_EQ(installedPans(*sheet->view()), 0) << "dragable already reads true";
    EXPECT_EQ(animator->contentScrollView(), content);

    animator->setDragable(true);
    auto first = animator->gesture();
    // Writing true a second time takes the first pan off the view and installs a new one; two at
    // once would handle the same finger twice.
    animator->setDragable(true);
    EXPECT_EQ(installedPans(*sheet->view()), 1);
    EXPECT_NE(animator->gesture(), first);
    EXPECT_EQ(first->view(), nullptr);

    animator->setDragable(false);
    EXPECT_EQ(installedPans(*sheet->view()), 0);
    // Here dragable reads false, so the same call does turn it on and installs a pan.
    animator->setContentScrollView(content);
    EXPECT_TRUE(animator->dragable());
    EXPECT_EQ(installedPans(*sheet->view()), 1);

    animator->direction = ModalTransitionDirection::left;
    animator->setContentScrollView(content);
    EXPECT_EQ(animator->direction, ModalTransitionDirection::bottom) << "a content scroll view means a bottom sheet";
    animator->setDirection(ModalTransitionDirection::bottom);
    EXPECT_EQ(animator->contentScrollView(), content);
    // Content and direction go together: setting bottom keeps the scroll view, setting another
    // direction drops it.
    animator->setDirection(ModalTransitionDirection::right);
    EXPECT_EQ(animator->contentScrollView(), nullptr);
}

TEST_F(SheetTest, AClosingButtonGetsNoInteractionAndPresentationNeverDoes) {
    auto self = std::static_pointer_cast<UIViewControllerAnimatedTransitioning>(animator);
    EXPECT_EQ(animator->interactionControllerForPresentation(self), nullptr);
    // With no drag under way the answer is null, so the dismissal simply animates. An interaction
    // controller given here would wait for a finger that never comes.
    EXPECT_EQ(animator->interactionControllerForDismissal(self), nullptr);
    EXPECT_EQ(animator->animationControllerForPresented(sheet, behind, behind), self);
    EXPECT_EQ(animator->animationControllerForDismissed(sheet), self);

    // The answers to the platform's arbitration.
    auto other = std::make_shared<UIPanGestureRecognizer>();
    auto& own = *animator->gesture();
    EXPECT_TRUE(animator->shouldRecognizeSimultaneously(own, *other));
    EXPECT_TRUE(animator->shouldRequireFailureOf(own, *other));
    EXPECT_FALSE(animator->shouldBeRequiredToFailBy(own, *other));
    // The animator comes with a recognizer in this field, and shouldBeRequiredToFailBy() says yes
    // to exactly the one held there.
    EXPECT_TRUE(animator->shouldBeRequiredToFailBy(own, *animator->gestureRecognizerToFailPan));
    animator->gestureRecognizerToFailPan = other;
    EXPECT_TRUE(animator->shouldBeRequiredToFailBy(own, *other));
    animator->gestureRecognizerToFailPan = nullptr;
    // An emptied field matches nobody, not even the recognizer it held a moment ago.
    EXPECT_FALSE(animator->shouldBeRequiredToFailBy(own, *other));
    // Sharing the touch and waiting for other pans are for bottom sheets; sideways both answers
    // turn to no.
    animator->setDirection(ModalTransitionDirection::left);
    EXPECT_FALSE(animator->shouldRecognizeSimultaneously(own, *other));
    EXPECT_FALSE(animator->shouldRequireFailureOf(own, *other));
}

TEST_F(SheetTest, AStatusBarFrameChangeLaysTheScreenBehindOutAgain) {
    animator->behindViewScale = 0.9;
    open();
    // Spoils the frame on purpose, so the notification has something to put right.
    behind->view()->setFrame({0, 20, 100, 100});
    NotificationCenter::defaultCenter().post(UIApplicationDidChangeStatusBarFrameNotification);
    // The bounds are back to the full size while the scale of 0.9 remains: the view is laid out
    // again without losing its shrunken look.
    EXPECT_EQ(behind->view()->bounds().size, (CGSize{375, 667}));
    EXPECT_EQ(behind->view()->transform(), CGAffineTransform::makeScale(0.9, 0.9));

    // Gone with its owner: no registration outlives it.
    std::weak_ptr<ModalTransitionAnimator> weak = animator;
    EXPECT_TRUE(UIDevice::current().isGeneratingDeviceOrientationNotifications());
    // The sheet's delegate is the second owner besides the fixture; both must let go before the
    // animator can end.
    sheet->transitioningDelegate.reset();
    animator.reset();
    EXPECT_TRUE(weak.expired());
    // The animator switched these notifications on and switches them off again when it ends.
    EXPECT_FALSE(UIDevice::current().isGeneratingDeviceOrientationNotifications());
    // Posted with the animator gone: a registration left behind would call into a destroyed
    // object.
    NotificationCenter::defaultCenter().post(UIApplicationDidChangeStatusBarFrameNotification);
}

TEST_F(SheetTest, APanAfterTheSheetHasGoneDoesNothing) {
    open();
    // Held here, so the recognizer outlives the sheet it was installed on.
    auto pan = animator->gesture();
    sheet->dismiss(false);
    RunLoop::main().advance(0.5);
    std::weak_ptr<UIViewController> weakSheet = sheet;
    sheet.reset();
    behind->view();
    // Proves that neither the animator nor the pan keeps the sheet alive; without this the rest
    // would test nothing.
    ASSERT_TRUE(weakSheet.expired());
    pan->drag(State::began, {0, 10}, {0, 500});  // no view any more: nothing starts
    EXPECT_FALSE(animator->isInteractiveForTesting());
    // Straight to the handler, past the recognizer, so the handler itself has to cope with a sheet
    // that no longer exists.
    animator->handlePan(*pan);
    EXPECT_FALSE(animator->isInteractiveForTesting());
}

struct VersionCase {
    const char* name;
    const char* version;
    bool answer;
};

// The answer is true from 8.0.0 upwards. Compared as text "10.0" would sort before "8.0.0", so the
// parts are compared as numbers; "8.0" lacks the third part and ranks below "8.0.0".
const VersionCase kVersionCases[] = {
    {"Seven", "7.1.2", false},
    {"EightExactly", "8.0.0", true},
    {"EightShort", "8.0", false},
    {"NineOne", "9.1", true},
    {"TenAfterNine", "10.0", true},
    {"Twelve", "12.1", true},
};

// Needs no window or presentation, so it stands apart from SheetTest.
class SheetVersionTest : public CaseTest<VersionCase> {};

CASE_TEST(SheetVersionTest, ComparesNumericallyWithEight) {
    auto sheet = std::make_shared<UIViewController>();
    ModalTransitionAnimator animator(sheet);
    UIDevice::current().setSystemVersion(GetParam().version);
    EXPECT_EQ(animator.isPriorToIOS8(), GetParam().answer);
    // The device is shared by the tests, so the usual version goes back.
    UIDevice::current().setSystemVersion("12.1");
}

INSTANTIATE_CASES(Versions, SheetVersionTest, kVersionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Raw values run from 0 to 2, with left as 1 in the middle; the numbers right outside, -1 and 3,
// give an empty result and not some default direction.
TEST(ModalTransitionDirectionTest, RawValuesRoundTripAndOthersGiveNone) {
    EXPECT_EQ(ModalTransitionDirection::fromRawValue(0), ModalTransitionDirection::bottom);
    EXPECT_EQ(ModalTransitionDirection::fromRawValue(2), ModalTransitionDirection::right);
    EXPECT_EQ(ModalTransitionDirection::left.rawValue(), 1);
    EXPECT_FALSE(ModalTransitionDirection::fromRawValue(3));
    EXPECT_FALSE(ModalTransitionDirection::fromRawValue(-1));
}

}  // namespace
