/*
 * Checks the view that captures what lies behind it and shows that picture, blurred, as its layer
 * contents. A capture hides what is in front for a moment and must restore the earlier visibility.
 * Drawing is started by display(), by a change of radius or by a display link whose life follows
 * the superview and tracking mode; with no tracking, entering a window stores one static capture,
 * which later ratio changes redraw.
 */
#include "traveler/ui/kit/blur/LiveBlurView.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenWindow.h"

#include <gtest/gtest.h>

namespace {

// Gives null when nothing has been drawn or the contents are not an image, so callers assert on it
// before reading pixels.
std::shared_ptr<CGImage> contentsOf(const UIView& view) {
    auto image = std::dynamic_pointer_cast<UIImage>(view.layer().contents);
    return image ? image->cgImage() : nullptr;
}

struct Scene {
    std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{0, 0, 40, 20});
    std::shared_ptr<UIView> red = std::make_shared<UIView>(CGRect{0, 0, 20, 20});
    std::shared_ptr<LiveBlurView> blur = LiveBlurView::make({0, 0, 40, 20});
    std::shared_ptr<UIView> front = std::make_shared<UIView>(CGRect{0, 0, 40, 20});
    Scene() {
        root->setBackgroundColor(UIColor::white());
        red->setBackgroundColor(UIColor::red());
        front->setBackgroundColor(UIColor::black());
        root->addSubview(red);
        // The order of adding is the order of depth: red covers the left half behind the blur, and
        // the black view covers everything in front. Any black in a capture would mean the front
        // view was not left out.
        root->addSubview(blur);
        root->addSubview(front);
    }
};

TEST(LiveBlurView, CapturesWhatLiesBehindLeavingOutWhatLiesInFront) {
    Scene scene;
    scene.blur->setTrackingMode(LiveBlurView::TrackingMode::common);
    scene.blur->display();
    auto shown = contentsOf(*scene.blur);
    ASSERT_TRUE(shown) << "radius 0 shows the capture unblurred";
    EXPECT_EQ(shown->pixel(5, 5), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(shown->pixel(30, 5), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_FALSE(scene.front->isHidden()) << "visible again after the capture";
    EXPECT_FALSE(scene.blur->isHidden());
    EXPECT_FALSE(scene.blur->isUserInteractionEnabled());
}

TEST(LiveBlurView, BlurRadiusBlursTheEdgeBetweenColours) {
    Scene scene;
    scene.blur->iterations = 1;
    // The setter draws by itself; no display() call is needed.
    scene.blur->setBlurRadius(4);
    auto shown = contentsOf(*scene.blur);
    ASSERT_TRUE(shown);
    // Column 20 is the first white one. Red is 255 on both sides of the edge, so only green and
    // blue can show the mixing.
    const auto edge = shown->pixel(20, 5);
    EXPECT_EQ(edge[0], 255);
    EXPECT_GT(edge[1], 0) << "white bleeds into the red across the edge";
    EXPECT_LT(edge[1], 255);
}

TEST(LiveBlurView, LayerHiddenBeforeTheCaptureStaysHidden) {
    Scene scene;
    scene.front->setHidden(true);
    // The view was hidden beforehand, so restoring must bring back the old state rather than
    // simply show everything.
    scene.blur->display();
    EXPECT_TRUE(scene.front->isHidden());
}

TEST(LiveBlurView, DisplayLinkFollowsSuperviewAndMode) {
    auto blur = LiveBlurView::make({0, 0, 10, 10});
    auto parent = std::make_shared<UIView>(CGRect{0, 0, 10, 10});
    parent->addSubview(blur);
    EXPECT_EQ(blur->displayLinkMode(), std::string(""));
    blur->displayDidRefresh();
    EXPECT_FALSE(blur->layer().contents) << "a link in no mode never fires";
    // Counting the links made tells a kept link from a replaced one, which the mode alone would
    // not show.
    const int made = blur->displayLinksMade();
    blur->setTrackingMode(LiveBlurView::TrackingMode::none);
    EXPECT_EQ(blur->displayLinksMade(), made) << "the same mode keeps the link";
    blur->setTrackingMode(LiveBlurView::TrackingMode::tracking);
    EXPECT_EQ(blur->displayLinkMode(), std::string("UITrackingRunLoopMode"));
    blur->removeFromSuperview();
    // Leaving the superview drops the link altogether, so there is no mode to report.
    EXPECT_FALSE(blur->displayLinkMode());
    blur->display();  // no target: nothing, no crash
}

TEST(LiveBlurView, RatioChangeRedrawsOnlyAStoredCapture) {
    Scene scene;
    scene.blur->setBlurRatio(2);
    EXPECT_FALSE(scene.blur->layer().contents) << "no capture stored: nothing drawn";
    ScreenWindow window(CGRect{0, 0, 40, 20});
    // The ratio of 2 was only remembered; the first picture is taken here, on entering the window.
    window->addSubview(scene.root);
    ASSERT_TRUE(scene.blur->staticImage()) << "entering a window in no mode captures once";
    scene.blur->setBlurRatio(3);
    EXPECT_TRUE(scene.blur->layer().contents);
    scene.blur->remove();
    EXPECT_FALSE(scene.blur->layer().contents);
    EXPECT_FALSE(scene.blur->staticImage());
    // Removal also puts the ratio back from 3 to 1, besides dropping the picture.
    EXPECT_EQ(scene.blur->blurRatio(), 1);
}

}  // namespace
