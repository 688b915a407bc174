/*
 * Turns sizes, scales and the way the device is held into the numbers that place a photo on
 * screen. The aspect-fit size is the base: the fill scale is derived from it, and the present
 * transition sizes its flying copy with it. The adjusted bounds and centre swap their axes under
 * one shared condition, a portrait-only interface with the device in landscape. The rotation
 * transform does not test for portrait-only, so its caller has to. Nothing is kept between calls;
 * orientation and window are read afresh.
 */
#include "traveler/ui/gallery/GalleryGeometry.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/drawing/ViewRendering.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A division whose answer would be infinite or undefined answers 0, so a
// degenerate size never spreads NaN into frames.
CGFloat finiteQuotient(CGFloat numerator, CGFloat denominator) {
    const CGFloat quotient = numerator / denominator;
    return std::isfinite(quotient) ? quotient : 0;
}

CGFloat rotationAngleToMatchDeviceOrientation(UIDeviceOrientation orientation) {
    // Angles are in degrees and positive ones turn clockwise on screen. The default covers upright
    // portrait and every orientation not listed, so those leave the photo unturned.
    switch (orientation) {
        case UIDeviceOrientation::portraitUpsideDown: return 180;
        case UIDeviceOrientation::landscapeLeft: return 90;
        case UIDeviceOrientation::landscapeRight: return -90;
        default: return 0;
    }
}

UIDeviceOrientation galleryDeviceOrientation() { return UIOrientationState::current().deviceOrientation; }

}  // namespace

CGSize aspectFitContentSize(CGSize boundingSize, CGSize contentSize) {
    if (contentSize.width <= 0 || contentSize.height <= 0) return {};
    // The smaller ratio wins so that neither side overflows. Content of 600x400 in bounds of
    // 300x600 has ratios 0.5 and 1.5; 0.5 gives 300x200.
    const CGFloat scale = std::min(boundingSize.width / contentSize.width, boundingSize.height / contentSize.height);
    // Catches zero, negative or NaN bounds, which the content check above lets through.
    if (!std::isfinite(scale) || scale <= 0) return {};
    return {contentSize.width * scale, contentSize.height * scale};
}

CGFloat aspectFillZoomScale(CGSize boundingSize, CGSize contentSize) {
    const CGSize fit = aspectFitContentSize(boundingSize, contentSize);
    // The fitted size touches the bounds on one axis, so the factor comes from the other. A
    // 300x200 fit in 300x600 matches in width and needs 600 / 200 = 3. A zero fit ends in
    // finiteQuotient and answers 0.
    if (boundingSize.width == fit.width) return finiteQuotient(boundingSize.height, fit.height);
    return finiteQuotient(boundingSize.width, fit.width);
}

CGPoint contentCenter(CGSize boundingSize, CGSize contentSize) {
    const CGFloat horizontal =
        boundingSize.width > contentSize.width ? (boundingSize.width - contentSize.width) * 0.5 : 0;
    const CGFloat vertical =
        boundingSize.height > contentSize.height ? (boundingSize.height - contentSize.height) * 0.5 : 0;
    // Half the content plus half the spare room on each axis. Content of 200x800 in bounds of
    // 300x600 has 50 spare at each side and none vertically, giving (150, 400).
    return {contentSize.width * 0.5 + horizontal, contentSize.height * 0.5 + vertical};
}

CGRect zoomRect(const UIScrollView& scrollView, CGFloat scale, CGPoint center) {
    const CGRect frame = scrollView.frame();
    // A larger scale shows less content, hence the division. A 300x600 frame at scale 2 covers
    // 150x300, and around centre (200, 200) its origin is (125, 50). A scale of 0 yields an empty
    // rectangle at the centre.
    const CGFloat width = finiteQuotient(frame.size.width, scale);
    const CGFloat height = finiteQuotient(frame.size.height, scale);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

std::shared_ptr<UIImage> screenshotFromView(const UIView& view) {
    const CGSize size = view.bounds().size;
    // Written as a negated "greater than" so NaN is refused too, and placed before the context
    // opens so this return leaves nothing to end.
    if (!(size.width > 0) || !(size.height > 0)) return nullptr;
    UIGraphicsBeginImageContextWithOptions(size, true, UIWindow::screenScale());
    std::shared_ptr<UIImage> image;
    if (CGContext* context = UIGraphicsGetCurrentContext()) {
        renderView(view, *context);
        // The image must be taken while the context is still current, before the end call below.
        // Without a context the result stays null, and the end call still balances the begin.
        image = UIGraphicsGetImageFromCurrentImageContext();
    }
    UIGraphicsEndImageContext();
    return image;
}

CGAffineTransform rotationTransform() {
    return CGAffineTransform::makeRotation(
        degreesToRadians(rotationAngleToMatchDeviceOrientation(galleryDeviceOrientation())));
}

CGFloat degreesToRadians(CGFloat degrees) { return std::numbers::pi * degrees / 180; }

bool isPortraitOnly() {
    return UIOrientationState::current().supportedInterfaceOrientations == UIInterfaceOrientationMask::portrait;
}

CGRect rotationAdjustedBounds() {
    auto window = UIApplication::shared().delegateWindow();
    if (!window) return UIWindow::screenBounds();
    if (isPortraitOnly() && isLandscape(galleryDeviceOrientation())) {
        // A portrait-only window does not turn with the device, so a 400x800 window is reported as
        // 800x400 for the photo turned inside it.
        return {CGPoint{}, ext::inverted(window->bounds().size)};
    }
    return window->bounds();
}

CGFloat maximumZoomScale(CGSize boundingSize, CGSize contentSize) {
    // Compares the shorter sides, which makes the limit independent of rotation. Bounds of 300x600
    // and content of 1200x900 give 300 / 900 * 4, about 1.33.
    return finiteQuotient(std::min(boundingSize.width, boundingSize.height),
                          std::min(contentSize.width, contentSize.height)) *
           4;
}

CGPoint rotationAdjustedCenter(const UIView& view) {
    if (isPortraitOnly() && isLandscape(galleryDeviceOrientation())) return ext::inverted(view.center());
    return view.center();
}

CGPoint ext::boundsCenter(const UIView& view) {
    const CGRect bounds = view.bounds();
    return {bounds.width() / 2, bounds.height() / 2};
}
