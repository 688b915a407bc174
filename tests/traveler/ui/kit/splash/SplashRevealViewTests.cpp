/*
 * Exercises the splash overlay in two roles: as a cover laid over the key window that a finish
 * fades out, and as the stage of a ring animation that grows, vibrates until told to stop, shrinks
 * and then zooms a hole open. Time is moved by advancing the main run loop on a manual clock, so a
 * test can look at a chosen moment. Most tests use one shared overlay that outlives them, so
 * counts are compared with values read beforehand, and the teardowns let running animations end.
 * The ring, picture and size fixtures build on the basic one.
 */
#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The shared overlay over a key window with a screen below it, on a manual
// clock, with the built-in picture registered and a fresh data folder.
class SplashRevealTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the window already exists when the application
    // is reset, and it is shown only after that. Animation records are process-wide and are
    // cleared so that a test starts without those of the one before.
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        UIView::resetAnimationRecords();
        UIImage::registerAsset("splash", CGSize{375, 667});
        below->setFrame(window->bounds());
        window->addSubview(below);
        screen.show(nullptr);
    }
    // Lets the fade run out while the manual clock, the temporary folder and the window still
    // exist, since members are destroyed after TearDown. Otherwise the shared overlay could carry
    // a half-done fade into the next test.
    void TearDown() override {
        SplashRevealView::finish();
        RunLoop::main().advance(1);
        UIImage::removeAllAssets();
        UIApplication::shared().resetForTesting();
    }
    static std::shared_ptr<SplashRevealView> overlay() { return SplashRevealView::sharedInstance(); }
    // The backgrounds the shared overlay has laid so far in this process.
    static std::size_t backgrounds() { return overlay()->subviews().size(); }

    // The order of the members matters: they are destroyed in reverse, so the view and the window
    // go before the clock and the folder. The reference `window` is bound from `screen` and must
    // be declared after it.
    ScopedManualClock clock;
    ScopedTempHome home;
    ScreenWindow screen;
    const std::shared_ptr<UIWindow>& window = screen.window();
    std::shared_ptr<UIView> below = std::make_shared<UIView>();
};

TEST_F(SplashRevealTest, AStartCoversTheScreenWithThePictureAndLetsTouchesThrough) {
    SplashRevealView::splashViewWithBackgroundColor();
    ASSERT_TRUE(SplashRevealView::isVisible());
    EXPECT_EQ(overlay()->superview(), window);
    EXPECT_EQ(window->subviews().back(), overlay()) << "top-most";
    // The overlay itself has no size. The background inside it carries the screen's bounds and
    // reaches beyond its parent's empty frame.
    EXPECT_EQ(overlay()->frame(), CGRect{});
    auto background = overlay()->bgWithoutMask;
    EXPECT_EQ(background->superview(), overlay());
    EXPECT_EQ(background->frame(), UIWindow::screenBounds());
    EXPECT_EQ(background->backgroundColor(), UIColor::fromHex(0x2D3D51));
    EXPECT_EQ(overlay()->bgImageView->superview(), background);
    ASSERT_TRUE(overlay()->bgImageView->image());
    EXPECT_EQ(overlay()->bgImageView->image()->name(), "splash");
    EXPECT_EQ(overlay()->bgImageView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(window->hitTest(CGPoint{180, 300}), below) << "the screen below keeps its taps";

    const std::size_t laid = backgrounds();
    SplashRevealView::splashViewWithBackgroundColor(UIColor::red());
    EXPECT_EQ(backgrounds(), laid) << "a start while shown changes nothing";
    EXPECT_EQ(overlay()->bgWithoutMask, background);
}

TEST_F(SplashRevealTest, AFinishFadesRemovesAndThenRunsItsCompletionOnce) {
    SplashRevealView::splashViewWithBackgroundColor();
    int completions = 0;
    SplashRevealView::finishWithCompletion([&] { ++completions; });
    EXPECT_FALSE(SplashRevealView::isVisible()) << "from the fade's first moment";
    EXPECT_FALSE(overlay()->vibrateAgain);
    // Adds 10 rather than 1, so that a second completion run by mistake would show up as 10 or 11
    // and could not pass for the first.
    SplashRevealView::finishWithCompletion([&] { completions += 10; });  // during the fade: ignored
    // Stops a hundredth of a second before the fade's end; the next advance of 0.02 goes a
    // hundredth past it. Together they pin the completion to the end of the fade.
    RunLoop::main().advance(SplashRevealView::fadeDuration - 0.01);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(overlay()->superview(), window);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(overlay()->superview());

    SplashRevealView::finishWithCompletion([&] { ++completions; });  // nothing shown: not run
    RunLoop::main().advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SplashRevealTest, ACutShortFadeStillRemovesTheOverlayAndRunsTheCompletion) {
    SplashRevealView::splashViewWithBackgroundColor();
    // Must come before the finish, whose fade is the next animation to start. The completion
    // therefore has to run on an animation reported as unfinished too.
    UIView::reportNextAnimationsUnfinished(1);
    bool restored = false;
    SplashRevealView::finishWithCompletion([&] { restored = true; });
    RunLoop::main().advance(SplashRevealView::fadeDuration + 0.01);
    EXPECT_TRUE(restored);
    EXPECT_FALSE(overlay()->superview());
}

TEST_F(SplashRevealTest, AStartAfterAFinishLaysAFreshBackgroundAndMovesThePictureOntoIt) {
    SplashRevealView::splashViewWithBackgroundColor();
    auto first = overlay()->bgWithoutMask;
    // Read here because the shared overlay keeps the backgrounds of earlier starts, so the
    // absolute number depends on which tests ran before.
    const std::size_t before = backgrounds();
    SplashRevealView::finish();
    RunLoop::main().advance(1);
    SplashRevealView::splashViewWithBackgroundColor();
    EXPECT_TRUE(SplashRevealView::isVisible());
    EXPECT_EQ(overlay()->superview(), window);
    EXPECT_EQ(backgrounds(), before + 1);
    EXPECT_NE(overlay()->bgWithoutMask, first);
    EXPECT_EQ(overlay()->bgImageView->superview(), overlay()->bgWithoutMask);
    // A view has one superview, so putting the picture on the new background took it off the first
    // one.
    EXPECT_TRUE(first->subviews().empty());
}

TEST_F(SplashRevealTest, AShownOverlayWhoseWindowIsGoneIsShownAgainInTheKeyWindow) {
    auto other = std::make_shared<UIWindow>(UIWindow::screenBounds());
    other->makeKeyAndVisible();
    SplashRevealView::splashViewWithBackgroundColor();
    ASSERT_EQ(overlay()->superview(), other);
    // The reset and the release of `other` below destroy the window without any finish. The
    // overlay is then left without a superview although nobody ended it, and the next start has to
    // place it again instead of ignoring the call.
    UIApplication::shared().resetForTesting();
    other.reset();
    ASSERT_FALSE(overlay()->superview());
    window->makeKeyAndVisible();
    SplashRevealView::splashViewWithBackgroundColor();
    EXPECT_EQ(overlay()->superview(), window);
}

TEST_F(SplashRevealTest, CircleColourAndSizeAreKeptWithoutChangingTheScreen) {
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, UIColor::red(), CGSize{80, 80});
    EXPECT_EQ(overlay()->circleColor, UIColor::red());
    EXPECT_EQ(overlay()->circleSize, std::optional<CGSize>(CGSize{80, 80}));
    // The background colour was passed as nullopt, which gives the default; the red meant for the
    // circle does not reach it.
    EXPECT_EQ(overlay()->bgWithoutMask->backgroundColor(), UIColor::fromHex(0x2D3D51));
    EXPECT_EQ(overlay()->bgWithoutMask->subviews(), std::vector<std::shared_ptr<UIView>>{overlay()->bgImageView});
}

// What is stored before the start. With nullopt nothing is stored at all, while an empty Data is
// stored and has to fail as a picture; both end with the built-in one.
struct PictureCase {
    const char* name;
    std::optional<Data> cached;
    bool showsCached;
};

class SplashPictureTest : public SplashRevealTest, public WithCase<PictureCase> {};

CASE_TEST(SplashPictureTest, TheCachedPictureReplacesTheBuiltInOneOnlyWhenItDecodes) {
    if (GetParam().cached) {
        // Stored before the start, because the start is what chooses the picture.
        KOZUserDefault::setValue(KOZKeys::splashImageData, Variant(*GetParam().cached));
    }
    SplashRevealView::splashViewWithBackgroundColor();
    auto shown = overlay()->bgImageView->image();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name() != "splash", GetParam().showsCached);
    if (GetParam().showsCached) {
        // The built-in picture is registered as 375 x 667, so this size can only come from the
        // cached bytes.
        EXPECT_EQ(shown->size(), (CGSize{750, 1334}));
    }
}

INSTANTIATE_CASES(Cases, SplashPictureTest,
                  {PictureCase{"NothingCached", std::nullopt, false},
                   PictureCase{"CachedPng", pngBytes(750, 1334), true},
                   PictureCase{"Empty", Data{}, false},
                   PictureCase{"Corrupt", Data{'n', 'o', 't'}, false}},
                  [](const auto& info) { return std::string(info.param.name); });

// --- the ring animation

constexpr double kStep = 0.3;    // the ring's unit time
constexpr double kCycle = 1.2;   // one vibration: four steps
constexpr double kZoom = 0.15;   // half a step
// Where an ease-in-ease-out step stands a quarter of the way through.
constexpr double kEasedQuarter = 0.1291619310;

// Moves origin and size evenly from a, at f = 0, to b, at f = 1. Half-way from an empty oval to a
// 70 x 70 one about the same centre is a 35 x 35 oval about that centre.
CGRect between(const CGRect& a, const CGRect& b, double f) {
    return {a.origin.x + f * (b.origin.x - a.origin.x), a.origin.y + f * (b.origin.y - a.origin.y),
            a.size.width + f * (b.size.width - a.size.width), a.size.height + f * (b.size.height - a.size.height)};
}

// Within a thousandth of a point: the clock counts from the epoch, so a
// moment within a step carries rounding of a few ten-millionths of a second.
void expectRect(const std::optional<CGRect>& got, const CGRect& want) {
    // A failed ASSERT leaves this helper before the optional is dereferenced, but the calling test
    // goes on.
    ASSERT_TRUE(got) << "an oval";
    EXPECT_NEAR(got->origin.x, want.origin.x, 1e-3);
    EXPECT_NEAR(got->origin.y, want.origin.y, 1e-3);
    EXPECT_NEAR(got->size.width, want.size.width, 1e-3);
    EXPECT_NEAR(got->size.height, want.size.height, 1e-3);
}

// The shared overlay shown, its ring started at a clock time kept as zero.
class SplashRingTest : public SplashRevealTest {
protected:
    void TearDown() override {
        // Lets any ring a test left running end before the next test.
        SplashRevealView::finish();
        // Three seconds outlast the longest remainder: growth 0.3, one vibration 1.2, shrinking
        // 0.3 and zoom 0.15 make 1.95. The ring must end before the base teardown takes the assets
        // and application state away.
        RunLoop::main().advance(3);
        SplashRevealTest::TearDown();
    }
    void startRing() {
        overlay()->createBaseCircle();
        // The manual clock does not move during the call above, so this is the ring's start.
        // Calling startRing again moves the zero point to the new ring.
        zero = clock.clock().now();
    }
    // Takes a time since the ring's start, not a distance from the last call; the distance is
    // worked out from the clock, so rounding does not add up over many calls.
    void advanceTo(double seconds) { RunLoop::main().advance(zero + seconds - clock.clock().now()); }
    // Requires a path that holds an oval, since the optional is dereferenced unchecked.
    static CGRect rectOf(const UIBezierPath& path) { return *path.ovalRect(); }
    // The oval the ring shows now.
    static std::optional<CGRect> shownOval() {
        // Reads the animated value at this moment. The layer's own path is no help here: it is set
        // to the initial oval while the animations move what is shown.
        const auto value = overlay()->baseCircleLayer->presentationValue("path");
        const auto* path = std::get_if<UIBezierPath>(&value);
        return path ? path->ovalRect() : std::nullopt;
    }
    // `f` of the way from one of the ring's ovals to another.
    static CGRect part(const UIBezierPath& from, const UIBezierPath& to, double f) {
        return between(rectOf(from), rectOf(to), f);
    }

    double zero = 0;
};

// In seconds from the ring's start: grown at 0.3, vibrations ending at 1.5, 2.7 and 3.9, shrunk at
// 4.2 and the zoom over at 4.35. The completion belongs to the zoom's end, not to the finish.
TEST_F(SplashRingTest, TheRingGrowsVibratesUntilAFinishThenShrinksAndTheHoleZoomsOpen) {
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, UIColor::red());
    auto o = overlay();
    int completions = 0;
    o->completionBlock = [&] { ++completions; };
    startRing();

    auto ring = o->baseCircleLayer;
    const auto& sublayers = o->layer().sublayers();
    EXPECT_NE(std::find(sublayers.begin(), sublayers.end(), ring), sublayers.end());
    EXPECT_EQ(ring->path, o->circlePathInitial);
    EXPECT_EQ(ring->fillRule, kCAFillRuleEvenOdd);
    EXPECT_EQ(ring->fillColor, UIColor::clear());
    EXPECT_EQ(ring->strokeColor, UIColor::red());
    EXPECT_EQ(ring->lineWidth, 10);

    struct Shown {
        double at;
        CGRect oval;
    };
    const auto& initial = o->circlePathInitial;
    const auto& rest = o->circlePathFinal;
    const auto& tall = o->circlePathSqueezeVertical;
    const auto& wide = o->circlePathSqueezeHorizontal;
    std::vector<Shown> timeline{
        {kStep / 2, part(initial, rest, 0.5)},   // growing at an even pace
        {kStep, rectOf(rest)},                   // grown, and held
    };
    // Each step of a vibration eases in and out, so it is half-way at its middle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The vibrations begin at 0.3, 1.5 and 2.7. Each goes from rest to tall, wide, tall and
        // back to rest, one step of 0.3 apiece.
        const double begin = kStep + cycle * kCycle;
        timeline.push_back({begin + kStep / 2, part(rest, tall, 0.5)});
        timeline.push_back({begin + kStep, rectOf(tall)});
        timeline.push_back({begin + 1.5 * kStep, part(tall, wide, 0.5)});
        // Looks a quarter into the step on purpose: half-way through, an eased and an even pace
        // give the same oval, while here the eased one has covered about 0.129 of the way and an
        // even one 0.25.
        timeline.push_back({begin + 2 * kStep + kStep / 4, part(wide, tall, kEasedQuarter)});
        timeline.push_back({begin + 3.5 * kStep, part(tall, rest, 0.5)});
    }
    for (const auto& shown : timeline) {
        SCOPED_TRACE(shown.at);
        advanceTo(shown.at);
        expectRect(shownOval(), shown.oval);
    }

    // A finish in the third vibration lets it run to its end, then the ring shrinks.
    const double thirdEnds = kStep + 3 * kCycle;
    advanceTo(thirdEnds - 0.5);
    SplashRevealView::finish();
    advanceTo(thirdEnds - kStep / 2);
    expectRect(shownOval(), part(tall, rest, 0.5));
    advanceTo(thirdEnds + kStep / 2);
    expectRect(shownOval(), part(rest, o->circlePathShrinked, 0.5));
    EXPECT_EQ(ring->opacity(), 1);
    // Counted after the finish, so that the finish's own fade is included and the zoom is the one
    // animation added later.
    const int animationsBefore = UIView::animationCount();

    // Shrunk: the plain background and the ring go, the holed one zooms.
    advanceTo(thirdEnds + kStep + 0.001);
    expectRect(shownOval(), rectOf(o->circlePathShrinked));
    EXPECT_EQ(o->bgWithoutMask->alpha(), 0);
    EXPECT_EQ(ring->opacity(), 0);
    EXPECT_EQ(UIView::animationCount(), animationsBefore + 1);
    const auto zoom = UIView::lastAnimation();
    ASSERT_TRUE(zoom);
    EXPECT_DOUBLE_EQ(zoom->duration, kZoom);
    EXPECT_EQ(zoom->options, UIViewAnimationOptions::curveEaseIn);
    const CGSize screen = SplashRevealView::screenSize();
    // The hole is 10 points across, so height / 10 makes it as tall as the screen and 1.25 adds a
    // margin. On a 375 x 667 screen the scale is 83.375 and the hole 833.75 points across, more
    // than the diagonal of about 765.
    EXPECT_EQ(o->bgWithMask->transform(), CGAffineTransform::makeScale(screen.height / 10 * 1.25, screen.height / 10 * 1.25));
    EXPECT_EQ(o->bgWithMask->center(), (CGPoint{screen.width / 2, screen.height / 2}));
    EXPECT_EQ(completions, 0);

    advanceTo(thirdEnds + kStep + kZoom + 0.002);
    EXPECT_EQ(completions, 1);
    // The scale is taken back after the zoom, so it is not left on the view.
    EXPECT_TRUE(o->bgWithMask->transform().isIdentity());
    EXPECT_EQ(o->bgWithMask->center(), (CGPoint{screen.width / 2, screen.height / 2}));
    advanceTo(thirdEnds + 10);
    EXPECT_EQ(completions, 1) << "nothing runs after the zoom";
}

// A ring told at once not to vibrate again: it shrinks after one step.
struct ZoomEndCase {
    const char* name;
    bool zoomCutShort;
};

class SplashRingZoomEndTest : public SplashRingTest, public WithCase<ZoomEndCase> {};

CASE_TEST(SplashRingZoomEndTest, TheZoomsEndRunsTheCompletionOnceAndThenHidesTheOverlay) {
    SplashRevealView::splashViewWithBackgroundColor();
    auto o = overlay();
    // Collects the overlay's alpha at each run, which shows both how often the completion ran and
    // whether the overlay was still visible then.
    std::vector<double> alphaAtCompletion;
    o->completionBlock = [&] { alphaAtCompletion.push_back(o->alpha()); };
    startRing();
    // Cleared while the ring is still growing, so no vibration follows: growth ends at 0.3 and
    // shrinking at 0.6.
    o->vibrateAgain = false;
    advanceTo(kStep + kStep + 0.001);  // one vibration step, then shrunk: the zoom starts
    ASSERT_EQ(o->bgWithoutMask->alpha(), 0);
    // Taking the layer's animations away ends the zoom early. The expectations below are the same
    // for both cases.
    if (GetParam().zoomCutShort) o->bgWithMask->layer().removeAllAnimations();
    advanceTo(2 * kStep + kZoom + 0.002);
    EXPECT_EQ(alphaAtCompletion, std::vector<double>{1.0}) << "the completion runs before the overlay hides";
    EXPECT_EQ(o->alpha(), 0);
    EXPECT_FALSE(o->completionBlock) << "taken as it ran";
    EXPECT_TRUE(o->bgWithMask->transform().isIdentity());

    // The next ring has no completion of its own: the old one is not run again.
    startRing();
    o->vibrateAgain = false;
    advanceTo(2 * kStep + kZoom + 0.002);
    EXPECT_EQ(alphaAtCompletion.size(), 1u);
}

INSTANTIATE_CASES(Cases, SplashRingZoomEndTest,
                  {ZoomEndCase{"ZoomRunsToItsEnd", false}, ZoomEndCase{"ZoomCutShort", true}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashRingTest, ASecondRingWhileOneRunsIsIgnored) {
    SplashRevealView::splashViewWithBackgroundColor();
    auto o = overlay();
    int completions = 0;
    o->completionBlock = [&] { ++completions; };
    startRing();
    auto masked = o->bgWithMask;
    advanceTo(kStep / 2);
    o->createBaseCircle();
    // The same masked background object shows that the second call built nothing new.
    EXPECT_EQ(o->bgWithMask, masked);
    advanceTo(kStep + 0.001);
    EXPECT_EQ(o->baseCircleLayer->animationKeys().size(), 2u) << "the grown ring held, one vibration";
    const int zoomsBefore = UIView::animationCount();
    SplashRevealView::finish();
    // The finish came at 0.301, just inside the first vibration. That one runs on to 1.5, the
    // shrinking to 1.8 and the zoom to 1.95.
    advanceTo(kStep + kCycle + kStep + kZoom + 0.01);
    EXPECT_EQ(UIView::animationCount(), zoomsBefore + 2) << "the finish's fade and one zoom";
    EXPECT_EQ(completions, 1);
}

TEST_F(SplashRingTest, ARingAfterAnEarlierOneAndItsFinishVibratesUntilTheNextFinishAndIsSeen) {
    SplashRevealView::splashViewWithBackgroundColor();
    startRing();
    SplashRevealView::finish();
    advanceTo(3);
    ASSERT_EQ(overlay()->baseCircleLayer->opacity(), 0) << "the first ring faded out";

    SplashRevealView::splashViewWithBackgroundColor();
    auto o = overlay();
    startRing();
    EXPECT_EQ(o->baseCircleLayer->opacity(), 1);
    EXPECT_TRUE(o->vibrateAgain);
    EXPECT_EQ(o->baseCircleLayer->animationKeys().size(), 1u) << "the first ring's steps are gone";
    // 0.3 + 2.4 + 0.15 = 2.85, the middle of the third vibration's first step. Had the earlier
    // finish still counted, the ring would have shrunk by then.
    advanceTo(kStep + 2 * kCycle + kStep / 2);
    expectRect(shownOval(), part(o->circlePathFinal, o->circlePathSqueezeVertical, 0.5));
}

TEST_F(SplashRingTest, AFinishWhileTheOverlayIsHiddenStillEndsTheRing) {
    ASSERT_FALSE(SplashRevealView::isVisible());
    auto o = overlay();
    bool completed = false;
    o->completionBlock = [&] { completed = true; };
    startRing();
    ASSERT_TRUE(o->vibrateAgain);
    // 1.2 lies inside the first vibration, which runs from 0.3 to 1.5, so the ring can end at 1.95
    // at the earliest.
    advanceTo(kCycle);
    SplashRevealView::finish();
    advanceTo(kStep + kCycle + kStep + kZoom + 0.01);
    EXPECT_TRUE(completed);
}

TEST_F(SplashRingTest, TheHoledBackgroundWaitsUnderThePlainOne) {
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, UIColor::red());
    auto o = overlay();
    startRing();
    const auto& views = o->subviews();
    auto plain = std::find(views.begin(), views.end(), o->bgWithoutMask);
    // Guards the step back to the neighbour in the next line. Later subviews lie on top, so the
    // one just before the plain background is directly under it.
    ASSERT_NE(plain, views.begin());
    EXPECT_EQ(*(plain - 1), o->bgWithMask);
    EXPECT_EQ(o->bgWithMask->frame(), UIWindow::screenBounds());
    EXPECT_EQ(o->bgWithMask->backgroundColor(), o->bgColor);
    EXPECT_FALSE(o->bgWithMask->isUserInteractionEnabled());
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(o->bgWithMask->layer().mask);
    ASSERT_TRUE(mask);
    // A copy, because append would otherwise change the overlay's own path. Under the even-odd
    // rule the small oval inside the full-screen rectangle is crossed twice and stays unfilled,
    // which makes the hole.
    UIBezierPath hole = o->circlePathShrinked;
    const CGSize screen = SplashRevealView::screenSize();
    hole.append(UIBezierPath::rect({0, 0, screen.width, screen.height}));
    EXPECT_EQ(mask->path, hole);
    EXPECT_EQ(mask->fillRule, kCAFillRuleEvenOdd);
    EXPECT_EQ(mask->fillColor, UIColor::red());
    EXPECT_FALSE(o->bgWithoutMask->layer().mask) << "the plain background has no hole";
}

TEST(SplashRingOvals, AFreshOverlaysOvalsSitInTheMiddleOfTheScreen) {
    // A new object instead of the shared overlay, whose ovals may have been resized by an earlier
    // test.
    const auto o = std::make_shared<SplashRevealView>();
    const CGSize screen = SplashRevealView::screenSize();
    const CGFloat x = screen.width / 2, y = screen.height / 2;
    EXPECT_EQ(o->circlePathInitial.ovalRect(), std::optional<CGRect>(CGRect{x, y, 0, 0}));
    EXPECT_EQ(o->circlePathFinal.ovalRect(), std::optional<CGRect>(CGRect{x - 35, y - 35, 70, 70}));
    EXPECT_EQ(o->circlePathShrinked.ovalRect(), std::optional<CGRect>(CGRect{x - 5, y - 5, 10, 10}));
    // Without a given size the squeeze is two points, from 70 to 68 and 72. A start with 80 x 80
    // works in per cent instead and gives 67.2 x 72.8.
    EXPECT_EQ(o->circlePathSqueezeVertical.ovalRect(), std::optional<CGRect>(CGRect{x - 34, y - 36, 68, 72}));
    EXPECT_EQ(o->circlePathSqueezeHorizontal.ovalRect(), std::optional<CGRect>(CGRect{x - 36, y - 34, 72, 68}));
    EXPECT_TRUE(o->vibrateAgain);
    EXPECT_FALSE(o->completionBlock);
}

// A start with a circle size sizes the resting oval to it less the ring's
// line, and the squeezed ones 4 % either way about it.
struct CircleSizeCase {
    const char* name;
    CGSize size;
    std::optional<CGSize> resting;  // none: the ovals stay as they were
};

// The ring's line takes 10 points off each side, and the result stops at zero: 6 x 30 gives 0 x
// 20. One side that is NaN or infinite rejects the whole size, even if the other side is usable.
const CircleSizeCase kCircleSizeCases[] = {
    {"Default", {80, 80}, CGSize{70, 70}},
    {"Wide", {130, 60}, CGSize{120, 50}},
    {"Tall", {40, 210}, CGSize{30, 200}},
    {"Zero", {0, 0}, CGSize{0, 0}},
    {"WithinTheLine", {6, 30}, CGSize{0, 20}},
    {"Negative", {-20, -5}, CGSize{0, 0}},
    {"NotANumber", {std::numeric_limits<double>::quiet_NaN(), 80}, std::nullopt},
    {"Infinite", {80, std::numeric_limits<double>::infinity()}, std::nullopt},
};

class SplashCircleSizeTest : public SplashRevealTest, public WithCase<CircleSizeCase> {};

CASE_TEST(SplashCircleSizeTest, AStartsCircleSizeSizesTheRestingAndSqueezedOvals) {
    auto o = overlay();
    // Copies taken before the start, because the shared overlay may still have the ovals of an
    // earlier case and not the defaults.
    const auto before = std::vector<UIBezierPath>{o->circlePathFinal, o->circlePathSqueezeVertical,
                                                  o->circlePathSqueezeHorizontal};
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, std::nullopt, GetParam().size);
    ASSERT_TRUE(SplashRevealView::isVisible());
    if (!GetParam().resting) {
        EXPECT_EQ((std::vector<UIBezierPath>{o->circlePathFinal, o->circlePathSqueezeVertical,
                                             o->circlePathSqueezeHorizontal}),
                  before);
        // Has to leave here, since `resting` is empty and is dereferenced below.
        return;
    }
    const CGSize screen = SplashRevealView::screenSize();
    const auto centred = [&screen](CGFloat w, CGFloat h) {
        return CGRect{screen.width / 2 - w / 2, screen.height / 2 - h / 2, w, h};
    };
    const CGFloat w = GetParam().resting->width, h = GetParam().resting->height;
    expectRect(o->circlePathFinal.ovalRect(), centred(w, h));
    // For a resting oval of 120 x 50 the tall one is 115.2 x 52 and the wide one 124.8 x 48. Such
    // products are not exact in floating point, hence the comparison with a tolerance.
    expectRect(o->circlePathSqueezeVertical.ovalRect(), centred(w * 0.96, h * 1.04));
    expectRect(o->circlePathSqueezeHorizontal.ovalRect(), centred(w * 1.04, h * 0.96));
    // The start and end ovals do not depend on the circle size.
    EXPECT_EQ(o->circlePathInitial.ovalRect(), std::optional<CGRect>(centred(0, 0)));
    EXPECT_EQ(o->circlePathShrinked.ovalRect(), std::optional<CGRect>(centred(10, 10)));
}

INSTANTIATE_CASES(Cases, SplashCircleSizeTest, kCircleSizeCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
