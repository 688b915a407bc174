/*
 * Checks the gallery's free geometry functions against numbers worked out by hand. The size
 * functions are plain calculations and run from one table of size pairs, zero sizes included. The
 * rotation functions take their input from shared state instead, UIOrientationState::current() and
 * the application delegate's window, so their fixture sets both up before a test and resets them
 * after it. A rotation test therefore calls hold() first and only then asks for the transform,
 * bounds or centre.
 */
#include "traveler/ui/gallery/GalleryGeometry.h"

#include "platform/foundation/values/Object.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/gallery/GalleryTestAppDelegate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// `fit` is a size in points, `fill` and `maximumZoom` are factors. `fill` is relative to the
// fitted size, not to the content: a 4000 × 3000 photo fits 375 × 667 as 375 × 281.25, and 667 /
// 281.25 = 2.37156 then makes it cover the height.
struct SizePairCase {
    const char* name;
    CGSize bounding;
    CGSize content;
    CGSize fit;
    CGFloat fill;
    CGPoint center;
    CGFloat maximumZoom;
};

class GallerySizeFunctions : public CaseTest<SizePairCase> {};

CASE_TEST(GallerySizeFunctions, FitFillCentreAndMaximumZoom) {
    const auto& c = GetParam();
    const CGSize fit = aspectFitContentSize(c.bounding, c.content);
    EXPECT_NEAR(fit.width, c.fit.width, 1e-9);
    EXPECT_NEAR(fit.height, c.fit.height, 1e-9);
    // Looser than the other tolerances because the table rounds one factor: 667 / 281.25 lies
    // about 4e-6 below 2.37156, which 1e-9 would refuse.
    EXPECT_NEAR(aspectFillZoomScale(c.bounding, c.content), c.fill, 1e-5);
    const CGPoint center = contentCenter(c.bounding, c.content);
    EXPECT_DOUBLE_EQ(center.x, c.center.x);
    EXPECT_DOUBLE_EQ(center.y, c.center.y);
    EXPECT_NEAR(maximumZoomScale(c.bounding, c.content), c.maximumZoom, 1e-9);
}

// The centre in these rows is half the larger of bounding and content on each axis, so 300 × 200
// in 375 × 667 is centred at (187.5, 333.5). The maximum zoom is four times the bounding size's
// shorter side over the content's shorter side: 375 / 3000 * 4 = 0.5 in the first row.
const SizePairCase kSizePairs[] = {
    {"LandscapePhotoOnPhone", {375, 667}, {4000, 3000}, {375, 281.25}, 2.37156, {2000, 1500}, 375.0 / 3000 * 4},
    {"WidePhotoInSquare", {100, 100}, {200, 100}, {100, 50}, 2.0, {100, 50}, 4.0},
    {"SameAspectRatio", {375, 667}, {750, 1334}, {375, 667}, 1.0, {375, 667}, 375.0 / 750 * 4},
    {"SmallContentIsCentred", {375, 667}, {300, 200}, {375, 250}, 667.0 / 250, {187.5, 333.5}, 375.0 / 200 * 4},
    {"PortraitContent", {375, 667}, {750, 1000}, {375, 500}, 667.0 / 500, {375, 500}, 2.0},
    // Degenerate sizes stay finite: nothing to fit answers the zero size.
    {"ZeroWidthContent", {375, 667}, {0, 100}, {0, 0}, 0, {187.5, 333.5}, 0},
    {"ZeroContent", {375, 667}, {0, 0}, {0, 0}, 0, {187.5, 333.5}, 0},
    {"ZeroBounds", {0, 0}, {400, 200}, {0, 0}, 0, {200, 100}, 0},
};

INSTANTIATE_CASES(Sizes, GallerySizeFunctions, kSizePairs,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(GalleryZoomRect, PutsTheCentreInTheMiddleAtTheScale) {
    UIScrollView scrollView(CGRect{0, 0, 375, 667});
    const CGRect rect = zoomRect(scrollView, 2, {100, 100});
    // At scale 2 the view shows 375 / 2 by 667 / 2 points of content. Half of that is taken off
    // the centre: 100 - 93.75 = 6.25 and 100 - 166.75 = -66.75. The negative origin is expected,
    // as the rectangle is not clamped to the content.
    EXPECT_EQ(rect, (CGRect{6.25, -66.75, 187.5, 333.5}));
    // A zero scale has no rectangle to zoom to; it stays finite.
    const CGRect degenerate = zoomRect(scrollView, 0, {100, 100});
    EXPECT_EQ(degenerate, (CGRect{100, 100, 0, 0}));
}

TEST(GalleryBoundsCenter, IgnoresTheContentOffset) {
    UIScrollView scrollView(CGRect{0, 0, 375, 667});
    scrollView.setContentSize({2000, 667});
    scrollView.setContentOffset({500, 0});
    // A scroll view's bounds origin follows its content offset, so a midpoint taken from that
    // origin would be x = 500 + 187.5 = 687.5 here.
    EXPECT_EQ(ext::boundsCenter(scrollView), (CGPoint{187.5, 333.5}));
}

TEST(GalleryInverted, ExchangesTheCoordinates) {
    EXPECT_EQ(ext::inverted(CGSize{375, 667}), (CGSize{667, 375}));
    EXPECT_EQ(ext::inverted(CGPoint{1, 2}), (CGPoint{2, 1}));
    EXPECT_DOUBLE_EQ(degreesToRadians(180), std::numbers::pi);
}

TEST(GalleryScreenshot, IsAnOpaqueImageOfTheViewAtTheScreenScale) {
    auto view = std::make_shared<UIView>(CGRect{0, 0, 30, 20});
    view->setBackgroundColor(UIColor::red());
    auto image = screenshotFromView(*view);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{30, 20}));
    EXPECT_EQ(image->scale(), UIWindow::screenScale());
    // A view without width has no pixels to draw, so callers must be ready for a null image.
    EXPECT_EQ(screenshotFromView(UIView(CGRect{0, 0, 0, 20})), nullptr);
}

// Turns the device and sets what the application supports; puts both back.
class GalleryRotation : public ::testing::Test {
protected:
    void SetUp() override {
        // The orientation state and the application are process-wide, so values left by an earlier
        // test would change the answers here.
        UIOrientationState::current().reset();
        UIApplication::shared().setDelegate(delegate_);
    }
    void TearDown() override {
        UIApplication::shared().setDelegate(nullptr);
        UIOrientationState::current().reset();
    }
    void hold(UIDeviceOrientation orientation, unsigned supported) {
        // Writes the state directly and posts no notification, which is enough because the
        // functions under test read it when they are called.
        UIOrientationState::current().deviceOrientation = orientation;
        UIOrientationState::current().supportedInterfaceOrientations = supported;
    }

    // Kept by the fixture so that a test can still change its window after it has been installed.
    std::shared_ptr<GalleryTestAppDelegate> delegate_ = std::make_shared<GalleryTestAppDelegate>();
};

struct RotationCase {
    const char* name;
    UIDeviceOrientation device;
    unsigned supported;
    CGFloat degrees;
    CGRect bounds;
    CGPoint center;  // of a view centred at (10, 20)
    bool portraitOnly;
};

constexpr unsigned kPortrait = UIInterfaceOrientationMask::portrait;
constexpr unsigned kAllButUpsideDown = UIInterfaceOrientationMask::allButUpsideDown;
constexpr unsigned kBothPortraits = UIInterfaceOrientationMask::portrait | UIInterfaceOrientationMask::portraitUpsideDown;

// Joins the rotation fixture to the case parameter, so that SetUp and TearDown also run around
// each row of the table.
class GalleryRotationTable : public GalleryRotation, public WithCase<RotationCase> {};

CASE_TEST(GalleryRotationTable, TransformBoundsAndCentreFollowTheDevice) {
    const auto& c = GetParam();
    hold(c.device, c.supported);
    const CGAffineTransform expected = CGAffineTransform::makeRotation(c.degrees * std::numbers::pi / 180);
    const CGAffineTransform transform = rotationTransform();
    // Compared entry by entry with a tolerance, since the cosine of a quarter turn comes out near
    // 1e-17 rather than exactly 0.
    EXPECT_NEAR(transform.a, expected.a, 1e-12);
    EXPECT_NEAR(transform.b, expected.b, 1e-12);
    EXPECT_NEAR(transform.c, expected.c, 1e-12);
    EXPECT_NEAR(transform.d, expected.d, 1e-12);
    EXPECT_EQ(rotationAdjustedBounds(), c.bounds);
    UIView view;
    // The two coordinates differ so that an exchange shows up in the result.
    view.setCenter({10, 20});
    EXPECT_EQ(rotationAdjustedCenter(view), c.center);
    EXPECT_EQ(isPortraitOnly(), c.portraitOnly);
}

// The size of the test delegate's window, and the same size with its sides exchanged.
const CGRect kUpright{0, 0, 375, 667};
const CGRect kSideways{0, 0, 667, 375};

// The rotation follows the device in all rows, even when the interface may turn. Bounds and centre
// are exchanged only when the application is portrait-only and the device is on its side:
// landscape left gives 667 × 375 and moves (10, 20) to (20, 10). Upside down turns by 180 degrees
// and keeps both.
const RotationCase kRotations[] = {
    {"PortraitOnlyUpright", UIDeviceOrientation::portrait, kPortrait, 0, kUpright, {10, 20}, true},
    {"PortraitOnlyLandscapeLeft", UIDeviceOrientation::landscapeLeft, kPortrait, 90, kSideways, {20, 10}, true},
    {"PortraitOnlyLandscapeRight", UIDeviceOrientation::landscapeRight, kPortrait, -90, kSideways, {20, 10}, true},
    {"PortraitOnlyUpsideDown", UIDeviceOrientation::portraitUpsideDown, kPortrait, 180, kUpright, {10, 20}, true},
    {"PortraitOnlyFaceUp", UIDeviceOrientation::faceUp, kPortrait, 0, kUpright, {10, 20}, true},
    {"PortraitOnlyFaceDown", UIDeviceOrientation::faceDown, kPortrait, 0, kUpright, {10, 20}, true},
    {"PortraitOnlyUnknown", UIDeviceOrientation::unknown, kPortrait, 0, kUpright, {10, 20}, true},
    // An interface that turns itself gets the window's bounds as they are.
    {"LandscapeAllowed", UIDeviceOrientation::landscapeLeft, kAllButUpsideDown, 90, kUpright, {10, 20}, false},
    {"UpsideDownAllowed", UIDeviceOrientation::landscapeLeft, kBothPortraits, 90, kUpright, {10, 20}, false},
};

INSTANTIATE_CASES(Orientations, GalleryRotationTable, kRotations,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryRotation, WithoutAnApplicationWindowTheBoundsAreTheScreens) {
    // With a window this combination would exchange the sides, so the checks below also show that
    // the screen's bounds come back unturned.
    hold(UIDeviceOrientation::landscapeLeft, kPortrait);
    delegate_->window = nullptr;
    EXPECT_EQ(rotationAdjustedBounds(), UIWindow::screenBounds());
    // Not a UIApplicationDelegate, so there is no delegateWindow() to ask.
    struct PlainDelegate : Object {};
    UIApplication::shared().setDelegate(std::make_shared<PlainDelegate>());  // a delegate without the property
    EXPECT_EQ(rotationAdjustedBounds(), UIWindow::screenBounds());
    UIApplication::shared().setDelegate(nullptr);
    EXPECT_EQ(rotationAdjustedBounds(), UIWindow::screenBounds());
}

}  // namespace
