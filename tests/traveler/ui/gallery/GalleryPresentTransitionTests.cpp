#include "traveler/ui/gallery/GalleryPresentTransition.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/GalleryGeometry.h"

#include <gtest/gtest.h>


namespace {

// Hands out whichever transition was stored last and ignores the controllers involved, so
// `transition` has to be set before the presentation starts.
class PresentingDelegate : public UIViewControllerTransitioningDelegate {
public:
    std::shared_ptr<GalleryPresentTransition> transition;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
        const std::shared_ptr<UIViewController>&) override {
        return transition;
    }
};

// The gallery as the transition sees it: the destination, telling when it appeared.
class GalleryStandIn : public UIViewController {
public:
    // Keeps a reference, not a copy, so the list must outlive the controller. present() passes the
    // fixture's own list.
    explicit GalleryStandIn(std::vector<std::string>& events) : events_(events) {}
    void viewDidAppear(bool animated) override {
        UIViewController::viewDidAppear(animated);
        events_.push_back("appeared");
    }

private:
    std::vector<std::string>& events_;
};

class GalleryPresent : public ::testing::Test {
protected:
    void SetUp() override {
        UIOrientationState::current().reset();
        // lastAnimation() is read by the tests, so records of earlier tests have to go first.
        UIView::resetAnimationRecords();
        screen_.show(host_);
        // The delegate is built with a window of its own. Replacing it makes geometry that asks
        // the delegate measure the same window the gallery is presented in.
        appDelegate_->window = window_;
        UIApplication::shared().setDelegate(appDelegate_);
        // A width other than zero lets the tests see the transition take the border off and
        // remember it.
        thumbnail_->layer().borderWidth = 2;
        host_->view()->addSubview(thumbnail_);
    }
    void TearDown() override {
        // Drained first, so that queued work runs while the window and the delegate are still in
        // place.
        RunLoop::main().drain();
        screen_.close();
        UIApplication::shared().setDelegate(nullptr);
        UIOrientationState::current().reset();
    }

    // Presents the gallery stand-in through `transition`.
    std::shared_ptr<GalleryStandIn> present(const std::shared_ptr<GalleryPresentTransition>& transition) {
        // Replaces any completion the caller had set on the transition.
        transition->completion = [this] { events_.push_back("completion"); };
        delegate_->transition = transition;
        auto gallery = std::make_shared<GalleryStandIn>(events_);
        gallery->modalPresentationStyle = UIModalPresentationStyle::custom;
        gallery->transitioningDelegate = delegate_;
        // Has to be animated: UIKit asks the transitioning delegate for an animation controller
        // only for animated presentations.
        host_->present(gallery, true);
        return gallery;
    }
    // Leaves the footer unset, since only one flight case needs it. `hidden` is the transition's
    // third argument and decides whether the decorations fade in after landing.
    std::shared_ptr<GalleryPresentTransition> makeTransition(bool hidden = false) {
        auto transition = std::make_shared<GalleryPresentTransition>(0.25, thumbnail_, hidden);
        transition->headerView = header_;
        transition->closeView = close_;
        return transition;
    }
    // The copy flying over the gallery: the container's front-most view.
    std::shared_ptr<UIImageView> flyingCopy() const {
        // The last subview is drawn on top. The cast gives null when that view is not an image
        // view, and the call is useful only during the flight, because the copy leaves the window
        // on landing.
        return std::dynamic_pointer_cast<UIImageView>(window_->subviews().back());
    }

    ScopedManualClock clock_;
    ScreenWindow screen_{CGRect{0, 0, 375, 667}};
    // Bound to the window that screen_ holds, so it must stay declared after screen_: members are
    // initialised in order of declaration.
    const std::shared_ptr<UIWindow>& window_ = screen_.window();
    std::shared_ptr<UIViewController> host_ = std::make_shared<UIViewController>();
    std::shared_ptr<GalleryTestAppDelegate> appDelegate_ = std::make_shared<GalleryTestAppDelegate>();
    std::shared_ptr<PresentingDelegate> delegate_ = std::make_shared<PresentingDelegate>();
    std::shared_ptr<UIImageView> thumbnail_ = std::make_shared<UIImageView>(CGRect{20, 300, 100, 100});
    std::shared_ptr<UIView> header_ = std::make_shared<UIView>(CGRect{0, 0, 375, 44});
    std::shared_ptr<UIView> close_ = std::make_shared<UIView>(CGRect{0, 0, 44, 44});
    std::vector<std::string> events_;
};

TEST_F(GalleryPresent, AnswersItsDuration) {
    auto transition = makeTransition();
    // A null context is enough, as the duration is the one given to the constructor.
    EXPECT_EQ(transition->transitionDuration(nullptr), 0.25);
}

struct FlightCase {
    const char* name;
    bool footer;
    CGPoint end;
};

class GalleryPresentFlight : public GalleryPresent, public WithCase<FlightCase> {};

CASE_TEST(GalleryPresentFlight, GrowsTheThumbnailIntoTheFittedPhotoThenHandsOver) {
    const auto& c = GetParam();
    thumbnail_->setImage(std::make_shared<UIImage>("photo", CGSize{400, 200}));
    auto transition = makeTransition();
    if (c.footer) transition->footerView = std::make_shared<UIView>(CGRect{0, 0, 375, 80});
    auto gallery = present(transition);

    // In flight: the gallery fades in black, the thumbnail and decorations
    // are hidden, and the copy heads for the fitted place.
    auto copy = flyingCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->image(), thumbnail_->image());
    EXPECT_EQ(copy->contentMode(), UIViewContentMode::scaleAspectFit);
    // 400 × 200 fitted to a width of 375 is 375 / 400 * 200 = 187.5 high. Animated properties hold
    // their end values as soon as the animation starts, so the destination can be read in flight.
    EXPECT_EQ(copy->bounds().size, (CGSize{375, 187.5}));
    EXPECT_EQ(copy->center(), c.end);
    EXPECT_EQ(gallery->view()->superview(), window_);
    EXPECT_EQ(gallery->view()->backgroundColor(), ColorName::black.color());
    EXPECT_EQ(gallery->view()->frame(), UIWindow::screenBounds());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.25);
    EXPECT_TRUE(thumbnail_->isHidden());
    EXPECT_EQ(header_->alpha(), 0);
    EXPECT_EQ(close_->alpha(), 0);
    EXPECT_EQ(thumbnail_->layer().borderWidth, 0);
    // The transition zeroes the border for the flight and keeps the old width here. It does not
    // put the width back on landing, as the check for 0 after the flight shows, so whoever needs
    // the border reads it from here.
    EXPECT_EQ(transition->displacedViewBorderWidth(), 2);
    EXPECT_TRUE(events_.empty());

    RunLoop::main().advance(0.25);
    EXPECT_EQ(copy->superview(), nullptr);
    EXPECT_EQ(host_->presentedViewController(), gallery);
    // The gallery's launch comes before its first page hears it appeared.
    EXPECT_EQ(events_, (std::vector<std::string>{"completion", "appeared"}));
    EXPECT_FALSE(thumbnail_->isHidden());
    EXPECT_EQ(thumbnail_->layer().borderWidth, 0);
    // Landing starts a second animation for the decorations. Their alphas already read 1 below
    // although that fade has only just begun.
    EXPECT_EQ(UIView::lastAnimation()->duration, GalleryPresentTransition::decorationFadeDuration);
    EXPECT_EQ(header_->alpha(), 1);
    EXPECT_EQ(close_->alpha(), 1);
}

// A footer moves the end point up by 333.5 - 256.5 = 77 points and leaves the fitted size as it
// is, which is why the size is not part of the case.
const FlightCase kFlights[] = {
    {"WithoutFooter", false, {187.5, 333.5}},
    {"WithFooter", true, {187.5, 256.5}},
};

INSTANTIATE_CASES(Flights, GalleryPresentFlight, kFlights,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryPresent, HiddenDecorationsStayHidden) {
    thumbnail_->setImage(std::make_shared<UIImage>("photo", CGSize{400, 200}));
    present(makeTransition(true));
    // Well past the 0.25 second flight, so an alpha of 0 cannot be a fade that has yet to start.
    RunLoop::main().advance(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"completion", "appeared"}));
    EXPECT_EQ(header_->alpha(), 0);
    EXPECT_EQ(close_->alpha(), 0);
}

// `imageView` picks the displaced view: the fixture's thumbnail, which has no image until a test
// sets one, or a plain view.
struct NothingToFlyCase {
    const char* name;
    bool imageView;
};

class GalleryPresentWithoutImage : public GalleryPresent, public WithCase<NothingToFlyCase> {};

// Nothing to fly: the gallery still fades in and the transition still ends.
CASE_TEST(GalleryPresentWithoutImage, FadesTheGalleryInAndStillCompletes) {
    std::shared_ptr<UIView> displaced = thumbnail_;
    if (!GetParam().imageView) {
        displaced = std::make_shared<UIView>(CGRect{20, 300, 100, 100});
        host_->view()->addSubview(displaced);
    }
    auto transition = std::make_shared<GalleryPresentTransition>(0.25, displaced, false);
    transition->headerView = header_;
    // Counted before presenting, so that the difference shows exactly what the transition added.
    const std::size_t before = window_->subviews().size();
    auto gallery = present(transition);
    EXPECT_EQ(window_->subviews().size(), before + 1);  // the gallery, no copy
    EXPECT_FALSE(displaced->isHidden());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.25);
    RunLoop::main().advance(0.25);
    EXPECT_EQ(host_->presentedViewController(), gallery);
    EXPECT_EQ(gallery->view()->alpha(), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"completion", "appeared"}));
    // The border is left alone: the thumbnail keeps the 2 from SetUp, and the plain view has 0 (2
    // * false). No width is recorded, since nothing was displaced.
    EXPECT_EQ(displaced->layer().borderWidth, 2 * GetParam().imageView);
    EXPECT_FALSE(transition->displacedViewBorderWidth());
    EXPECT_EQ(header_->alpha(), 1);
}

const NothingToFlyCase kNothingToFly[] = {{"ImageViewWithoutImage", true}, {"NotAnImageView", false}};

INSTANTIATE_CASES(NothingToFly, GalleryPresentWithoutImage, kNothingToFly,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryPresent, AnInterruptedFlightDoesNotLaunchTheGallery) {
    thumbnail_->setImage(std::make_shared<UIImage>("photo", CGSize{400, 200}));
    // Must come before present(), because it applies to the next animation started, here the
    // flight itself.
    UIView::reportNextAnimationsUnfinished(1);
    auto gallery = present(makeTransition());
    RunLoop::main().advance(0.25);
    // Neither the completion nor viewDidAppear ran. The presentation is undone, yet the thumbnail
    // is visible again, so the host screen is left usable.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(host_->presentedViewController(), nullptr);
    EXPECT_FALSE(thumbnail_->isHidden());
}

TEST_F(GalleryPresent, APortraitOnlyGalleryOpenedSidewaysStartsTurned) {
    // Set before presenting, since the transition places its views as it starts.
    UIOrientationState::current().supportedInterfaceOrientations = UIInterfaceOrientationMask::portrait;
    UIOrientationState::current().deviceOrientation = UIDeviceOrientation::landscapeLeft;
    thumbnail_->setImage(std::make_shared<UIImage>("photo", CGSize{400, 200}));
    auto gallery = present(makeTransition());
    const CGAffineTransform quarterTurn = CGAffineTransform::makeRotation(degreesToRadians(90));
    EXPECT_EQ(gallery->view()->transform(), quarterTurn);
    // Bounds are checked rather than the frame, because under a rotation the frame is only the box
    // enclosing the turned view.
    EXPECT_EQ(gallery->view()->bounds(), (CGRect{0, 0, 667, 375}));
    auto copy = flyingCopy();
    EXPECT_EQ(copy->transform(), quarterTurn);
    // The photo is fitted to the exchanged bounds: 667 wide gives 667 / 2 = 333.5 high, which
    // stays below 375.
    EXPECT_EQ(copy->bounds().size, (CGSize{667, 333.5}));
    RunLoop::main().advance(0.25);
    EXPECT_EQ(host_->presentedViewController(), gallery);
}

}  // namespace
