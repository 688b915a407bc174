/*
 * Takes the full-screen image viewer through showing, swiping, zooming, rotating and closing on a
 * manually advanced clock. The shared fixture presents it from a host controller over a thumbnail
 * and turns the viewer's callbacks into one string, so a test can check which of them ran and in
 * what order. Time moves only when a test advances the main run loop, and draining the loop
 * afterwards runs what is still queued before the final state is read. Drags come from injected
 * touches, while the release speed is mostly passed straight to the viewer's end handler.
 */
#include "traveler/ui/gallery/Lumora.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TouchInjection.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "traveler/ui/gallery/ImageProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A namespace of its own: the program compiles its sources in unity batches.
namespace lumora_tests {

namespace {

// Answers at once with the same image and counts the requests, which lets a test see that the
// viewer has not asked for the image while it is still growing. The indexed overload answers with
// no address and is not counted.
class OneImage : public ImageProvider {
public:
    std::shared_ptr<UIImage> image = UIImage::named("image_big");
    int asked = 0;
    void provideImage(const std::function<void(std::shared_ptr<UIImage>)>& completion) override {
        ++asked;
        completion(image);
    }
    void provideImage(int, const std::function<void(std::optional<std::string>)>& completion) override {
        completion(std::nullopt);
    }
};

// A screen with a 100 × 100 thumbnail at (20, 300) presenting the viewer over
// a 400 × 200 image: shown, it is 375 × 187.5 in a 375 × 667 root view.
class LumoraTest : public ::testing::Test {
protected:
    // The application, the orientation and the animation records are shared by the whole process,
    // so they are reset before anything is built on them. The hooks come last because hook()
    // writes into the viewer, which has to exist by then.
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        UIOrientationState::current().reset();
        UIView::resetAnimationRecords();
        app->window->setRootViewController(host);
        app->window->makeKeyAndVisible();
        UIApplication::shared().setDelegate(app);
        host->view()->addSubview(thumbnail);
        viewer = std::make_shared<Lumora>(provider, LumoraConfiguration{{400, 200}, {UIImage::named("close"), nullptr}},
                                          thumbnail);
        for (auto* event : {"showInitiation", "showCompletion", "closeInitiation", "closeCompletion", "swipeInitiation",
                            "swipeCompletion", "dismissCompletion"})
            hook(event);
    }
    // Runs the clock on first, so that animations still pending can call their hooks while the
    // fixture those hooks point to is alive. Only then is the viewer released and the shared state
    // reset for the next test.
    void TearDown() override {
        RunLoop::main().advance(5);
        viewer.reset();
        UIApplication::shared().setDelegate(nullptr);
        UIApplication::shared().resetForTesting();
        UIOrientationState::current().reset();
    }
    void hook(const std::string& event) {
        // The name is copied into the closure because the argument is a temporary string that ends
        // with the call to hook(). The space goes before every event but the first, giving for
        // example "closeCompletion dismissCompletion".
        auto note = [this, event] { events += (events.empty() ? "" : " ") + event; };
        if (event == "showInitiation") viewer->showInitiationBlock = note;
        if (event == "showCompletion") viewer->showCompletionBlock = note;
        if (event == "closeInitiation") viewer->closeButtonActionInitiationBlock = note;
        if (event == "closeCompletion") viewer->closeButtonActionCompletionBlock = note;
        if (event == "swipeInitiation") viewer->swipeToDismissInitiationBlock = note;
        if (event == "swipeCompletion") viewer->swipeToDismissCompletionBlock = note;
        if (event == "dismissCompletion") viewer->dismissCompletionBlock = note;
    }
    // Presents the viewer and runs the show to its end. The record is cleared last, so the show's
    // own events and the "presented" note do not turn up in what a test checks afterwards.
    void showViewer() {
        presentLumora(*host, viewer, [this] { events += " presented"; });
        RunLoop::main().advance(Lumora::showDuration);
        RunLoop::main().drain();
        events.clear();
    }
    bool presented() const { return host->presentedViewController() == viewer; }
    // Reading the record also empties it, so successive checks each cover only the events since
    // the one before.
    std::string take() { return std::exchange(events, std::string()); }

    // Declared first, so it is constructed before the other members and destroyed after them;
    // nothing in the fixture outlives the manual clock.
    ScopedManualClock clock;
    std::shared_ptr<GalleryTestAppDelegate> app = std::make_shared<GalleryTestAppDelegate>();
    std::shared_ptr<UIViewController> host = std::make_shared<UIViewController>();
    std::shared_ptr<UIView> thumbnail = std::make_shared<UIView>(CGRect{20, 300, 100, 100});
    std::shared_ptr<OneImage> provider = std::make_shared<OneImage>();
    // Null until SetUp makes it, because it needs the provider and the thumbnail.
    std::shared_ptr<Lumora> viewer;
    std::string events;
    TouchInjector finger;
};

TEST_F(LumoraTest, GrowsOutOfTheThumbnailAndTakesOverWhenTheShowEnds) {
    presentLumora(*host, viewer);
    EXPECT_EQ(viewer->parentViewFrameInOurCoordinateSystem(), (CGRect{20, 300, 100, 100}));
    EXPECT_TRUE(thumbnail->isHidden());
    EXPECT_EQ(viewer->closeButton()->alpha(), 0.0);
    EXPECT_EQ(viewer->imageView()->superview(), viewer->view()) << "above everything until the show ends";
    // Checked before the clock moves: the view already holds the end values of its animation. The
    // 400 × 200 image scaled by 375 / 400 is 187.5 high, and its centre is half of 375 × 667.
    EXPECT_EQ(viewer->imageView()->bounds().size, (CGSize{375, 187.5}));
    EXPECT_EQ(viewer->imageView()->center(), (CGPoint{187.5, 333.5}));
    viewer->view()->layoutIfNeeded();
    viewer->viewWillLayoutSubviews();
    // The overlay is four screens wide and high and starts one screen up and to the left, so its
    // edges stay out of sight when the content is dragged or turned.
    EXPECT_EQ(viewer->overlayView()->frame(), (CGRect{-375, -667, 1500, 2668}));
    // Eight points in from the top right corner: 375 - 8 - 50 = 317.
    EXPECT_EQ(viewer->closeButton()->frame(), (CGRect{317, 8, 50, 50}));
    EXPECT_EQ(provider->asked, 0);
    EXPECT_EQ(take(), "showInitiation");

    RunLoop::main().advance(Lumora::showDuration);
    EXPECT_FALSE(thumbnail->isHidden());
    EXPECT_EQ(viewer->imageView()->superview(), viewer->scrollView());
    EXPECT_EQ(viewer->imageView()->image(), provider->image);
    EXPECT_EQ(viewer->closeButton()->alpha(), 1.0);
    EXPECT_EQ(app->window->windowLevel, UIWindowLevelStatusBar + 1);
    EXPECT_EQ(viewer->doubleTapRecognizer()->view(), viewer->scrollView());
    EXPECT_EQ(viewer->panGestureRecognizer()->view(), viewer->view());
    EXPECT_FALSE(viewer->isAnimatingForTesting());
    EXPECT_EQ(take(), "showCompletion");
    EXPECT_TRUE(presented());

    // A second show while nothing runs does not start over; one while animating is refused.
    bool called = false;
    viewer->closeAnimation(0.25, nullptr);
    viewer->showAnimation(0.25, [&](bool) { called = true; });
    RunLoop::main().advance(1);
    // The refused request drops its completion altogether; it is not called with false, even after
    // the running animation has had time to end.
    EXPECT_FALSE(called);
}

struct ReleaseCase {
    const char* name;
    double velocity;
    // True when the release dismisses the viewer, false when the image springs back. A
    // not-a-number speed fails every ordered comparison, so it cannot count as lying inside the
    // band.
    bool leaves;
};

// The dismiss band is 1,000 to 1,000,000 points per second, both ends in.
const ReleaseCase kReleaseCases[] = {
    {"Still", 0, false},
    {"JustBelowTheThreshold", 999.9, false},
    {"AtTheThreshold", 1000, true},
    {"UpwardsFast", -1500, true},
    {"AtTheCutOff", 1'000'000, true},
    {"BeyondTheCutOffGoesBack", 1'000'001, false},
    {"NotANumberGoesBack", std::numeric_limits<double>::quiet_NaN(), false},
};

class LumoraReleaseTest : public LumoraTest, public WithCase<ReleaseCase> {};

CASE_TEST(LumoraReleaseTest, OnlyTheSpeedDecides) {
    const auto& c = GetParam();
    showViewer();
    // The drag is the same for every row, 421 - 300 = 121 points down, so the speed alone can
    // change the outcome. The content offset is the negative of it, because a scroll view's
    // content moves down as its offset falls.
    finger.begin(viewer->view(), {187, 300});
    finger.move({187, 360}, CGPoint{0, 500});
    finger.move({187, 421}, CGPoint{0, 500});
    EXPECT_EQ(viewer->scrollView()->contentOffset(), (CGPoint{0, -121})) << "the image follows the finger";
    EXPECT_EQ(app->window->windowLevel, UIWindowLevelNormal);
    EXPECT_TRUE(viewer->dynamicTransparencyActiveForTesting());
    EXPECT_EQ(take(), "swipeInitiation") << "once per swipe";
    // Half the root view plus half the image: 333.5 + 93.75.
    const CGFloat exit = 427.25;
    // The overlay fades in proportion to the way covered towards the exit: 1 - 121 / 427.25 is
    // about 0.717.
    EXPECT_NEAR(viewer->overlayView()->alpha(), 1 - 121 / exit, 1e-9);

    // The finger is never lifted. Calling the end handler directly gives it the row's exact speed,
    // including values that no injected movement would yield, such as not-a-number.
    viewer->handleSwipeToDismissEnded(c.velocity, {0, 121}, exit);
    if (!c.leaves) {
        RunLoop::main().advance(Lumora::zoomDuration);
        EXPECT_TRUE(presented());
        EXPECT_EQ(viewer->scrollView()->contentOffset(), (CGPoint{0, 0}));
        EXPECT_EQ(viewer->overlayView()->alpha(), 1.0);
        EXPECT_EQ(viewer->closeButton()->frame().origin.y, Lumora::closeButtonPadding);
        EXPECT_FALSE(viewer->isSwipingToDismissForTesting());
        EXPECT_EQ(app->window->windowLevel, UIWindowLevelStatusBar + 1);
        EXPECT_EQ(take(), "") << "springing back calls no hook";
        return;
    }
    auto& swipe = *viewer->swipeToDismissTransition();
    // Both ends of the movement take their sign from the speed, not from the drag. A downward
    // release runs from -121 to -427.25 and an upward one from 121 to 427.25, so the distance left
    // is the same.
    const bool down = c.velocity > 0;
    EXPECT_EQ(swipe.verticalTouchPoint(), down ? -121 : 121);
    EXPECT_EQ(swipe.targetOffset(), down ? -exit : exit);
    EXPECT_EQ(swipe.verticalVelocity(), c.velocity);
    // The distance left divided by the speed: 427.25 - 121 = 306.25 points, which take 0.30625
    // seconds at 1,000 points per second.
    const double duration = std::fabs(swipe.targetOffset() - swipe.verticalTouchPoint()) / std::fabs(c.velocity);
    EXPECT_DOUBLE_EQ(swipe.transitionDuration(nullptr), duration);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->damping, 1.0);
    // A spring's initial velocity counts whole distances per second, not points. At 1,000 points
    // per second over 306.25 points that is about 3.265, the inverse of the duration, so the image
    // leaves at the finger's speed.
    EXPECT_NEAR(UIView::lastAnimation()->initialVelocity, 1 / duration, 1e-9);
    RunLoop::main().advance(duration);
    RunLoop::main().drain();
    EXPECT_FALSE(presented());
    EXPECT_EQ(viewer->imageView()->frame(), (CGRect{20, 300, 100, 100}));
    EXPECT_FALSE(viewer->isSwipingToDismissForTesting());
    EXPECT_EQ(take(), "swipeCompletion dismissCompletion");
}

INSTANTIATE_CASES(Speeds, LumoraReleaseTest, kReleaseCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(LumoraTest, ADownwardThrowOfTheSpecifiedSizeLastsAsLongAsItsAnimatorSays) {
    showViewer();
    finger.begin(viewer->view(), {187, 300});
    finger.move({187, 421}, CGPoint{0, 500});
    // The exit distance is given here rather than derived from the views: 521 - 121 leaves 400
    // points, so the throw lasts 400 / 1500 seconds and the spring starts at 1500 / 400 = 3.75
    // distances per second.
    viewer->handleSwipeToDismissEnded(1500, {0, 121}, 521);
    auto& swipe = *viewer->swipeToDismissTransition();
    EXPECT_NEAR(swipe.transitionDuration(nullptr), 400.0 / 1500, 1e-12);
    EXPECT_NEAR(UIView::lastAnimation()->initialVelocity, 3.75, 1e-12);
}

TEST_F(LumoraTest, ASwipeTheSystemTakesAwayGoesBackAndAZoomedImageIsNotSwiped) {
    showViewer();
    finger.begin(viewer->view(), {187, 300});
    finger.move({187, 350}, CGPoint{0, 500});
    finger.move({187, 400}, CGPoint{0, 500});
    // A cancelled touch has no release speed to judge, so it must end the swipe by the same way
    // back as a slow release, and the dragged offset and the fading must not stay behind.
    finger.cancel();
    RunLoop::main().advance(Lumora::zoomDuration);
    EXPECT_EQ(viewer->scrollView()->contentOffset(), (CGPoint{0, 0}));
    EXPECT_FALSE(viewer->isSwipingToDismissForTesting());
    EXPECT_FALSE(viewer->dynamicTransparencyActiveForTesting());
    // The result is dropped on purpose: it empties the record, so the check after the second drag
    // covers that drag alone.
    take();

    // The limit is raised first so that a scale of 2 lies within it. The drag that follows ends at
    // 5,000 points per second, well inside the dismiss band, so only the zoom can be what keeps
    // the viewer up.
    viewer->scrollView()->maximumZoomScale = 4;
    viewer->scrollView()->setZoomScale(2);
    finger.pan(viewer->view(), {187, 300}, {187, 400}, {0, 5000});
    EXPECT_FALSE(viewer->isSwipingToDismissForTesting());
    EXPECT_EQ(take(), "");
    EXPECT_TRUE(presented());
}

TEST_F(LumoraTest, TheCloseButtonShrinksTheImageOntoTheThumbnailAndRunsTheHooksInOrder) {
    showViewer();
    thumbnail->setFrame({40, 320, 100, 100});  // closes onto where the thumbnail is now
    viewer->closeButton()->sendActions(UIControlEvents::touchUpInside);
    // These hold before the clock moves, since animated properties take their end values at once.
    // The thumbnail stays hidden while the image travels onto it and shows again only when the
    // close has finished.
    EXPECT_TRUE(thumbnail->isHidden());
    EXPECT_EQ(viewer->imageView()->frame(), (CGRect{40, 320, 100, 100}));
    EXPECT_EQ(viewer->overlayView()->alpha(), 0.0);
    EXPECT_EQ(take(), "closeInitiation");
    RunLoop::main().advance(Lumora::dismissDuration);
    RunLoop::main().drain();
    EXPECT_FALSE(presented());
    EXPECT_FALSE(thumbnail->isHidden());
    EXPECT_EQ(app->window->windowLevel, UIWindowLevelNormal);
    EXPECT_EQ(take(), "closeCompletion dismissCompletion");
}

TEST_F(LumoraTest, ACloseAskedForWhileTheImageStillGrowsLeavesTheViewerUp) {
    presentLumora(*host, viewer);
    RunLoop::main().drain();
    // Another code path than the invisible button: the presentation is still in flight, so wait for it.
    RunLoop::main().advance(Lumora::showDuration);
    // The rotation starts an animation of its own, so the dismissal below arrives while the viewer
    // is busy and cannot start its closing animation.
    viewer->rotate();  // busy again
    ASSERT_TRUE(viewer->isAnimatingForTesting());
    viewer->dismiss(true);
    RunLoop::main().advance(1);
    EXPECT_TRUE(presented()) << "the dismissal ended unfinished instead of hanging";
    // A refused close still has to finish its transition. If the host went on hosting it, the
    // second dismissal, asked for once the rotation is over, could not go through.
    EXPECT_FALSE(host->isHostingTransition());
    viewer->dismiss(true);
    RunLoop::main().advance(1);
    EXPECT_FALSE(presented());
}

TEST_F(LumoraTest, DoubleTapZoomsToFillAndBackAndTransparencyFollowsOnlyASwipe) {
    showViewer();
    // Leaves room for both the fill scale of about 3.557 and the scale of 5 set further down.
    viewer->scrollView()->maximumZoomScale = 8;
    TouchInjector::tap(viewer->scrollView(), {187, 333}, 2);
    RunLoop::main().advance(Lumora::zoomDuration);
    // 375 × 187.5 fills 375 × 667 at about 3.557.
    EXPECT_NEAR(viewer->scrollView()->zoomScale(), 667 / 187.5, 1e-6);
    TouchInjector::tap(viewer->scrollView(), {187, 333}, 2);
    RunLoop::main().advance(Lumora::zoomDuration);
    EXPECT_EQ(viewer->scrollView()->zoomScale(), 1.0) << "at fill: back to 1";
    viewer->scrollView()->setZoomScale(5);
    TouchInjector::tap(viewer->scrollView(), {187, 333}, 2);
    RunLoop::main().advance(Lumora::zoomDuration);
    EXPECT_NEAR(viewer->scrollView()->zoomScale(), 667 / 187.5, 1e-6) << "beyond fill: back to fill";
    // Between 1 and fill, a double tap goes back to 1 and not on to fill; only from 1 itself, or
    // from beyond fill, does it lead to the fill scale.
    viewer->scrollView()->setZoomScale(1.5);
    TouchInjector::tap(viewer->scrollView(), {187, 333}, 2);
    RunLoop::main().advance(Lumora::zoomDuration);
    EXPECT_EQ(viewer->scrollView()->zoomScale(), 1.0);

    // During a swipe this offset would fade the overlay to 1 - 100 / 427.25, about 0.766. Here it
    // stands for ordinary scrolling.
    viewer->scrollView()->setContentOffset({0, -100});
    EXPECT_EQ(viewer->overlayView()->alpha(), 1.0) << "no swipe, no fading";
    EXPECT_EQ(viewer->viewForZooming(*viewer->scrollView()), viewer->imageView());
}

}  // namespace

}  // namespace lumora_tests
