#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/CGAffineTransform.h"

#include <memory>

class UIImage;
class UIScrollView;
class UIView;

// The stateless geometry the gallery, its pages and transitions and the
// single-image viewer share: aspect-fit sizes, zoom scales and rectangles,
// the centring of zoomed content, a view snapshot, and the rotation helpers
// that let photo views follow the device while the interface stays upright.
// Sizes and points are in points; angles in radians unless the name says
// degrees. The functions that read the device, the application, the screen
// or a view run on the main thread.
//
// Degenerate sizes: a content size with a zero side has no aspect ratio to
// keep, so the aspect fit answers the zero size rather than an infinite or
// undefined one, and every size function answers finite numbers for zero
// and negative sides (zero where a division would have no answer).

// The largest size with the content's aspect ratio that fits the bounds.
CGSize aspectFitContentSize(CGSize boundingSize, CGSize contentSize);
// The zoom factor at which the fitted content covers the whole bounds.
CGFloat aspectFillZoomScale(CGSize boundingSize, CGSize contentSize);
// The content's centre, with content smaller than the bounds centred in them
// along that axis.
CGPoint contentCenter(CGSize boundingSize, CGSize contentSize);
// The rectangle to zoom to so that `center` lands in the middle at `scale`
// (zoomRect(ForScrollView:scale:center:)).
CGRect zoomRect(const UIScrollView& scrollView, CGFloat scale, CGPoint center);
// An opaque image of the view's tree at the main screen's scale; none for a
// view with an empty bounds size.
std::shared_ptr<UIImage> screenshotFromView(const UIView& view);
// The rotation that turns a view to match how the device is held.
CGAffineTransform rotationTransform();
CGFloat degreesToRadians(CGFloat degrees);
// The bounds to lay photos out in: the application window's bounds, with
// width and height exchanged while a portrait-only interface is held in
// landscape; the main screen's bounds when the application has no window.
CGRect rotationAdjustedBounds();
// Whether the application supports the upright portrait orientation alone.
bool isPortraitOnly();
CGFloat maximumZoomScale(CGSize boundingSize, CGSize contentSize);
// The view's centre, its coordinates exchanged while a portrait-only
// interface is held in landscape.
CGPoint rotationAdjustedCenter(const UIView& view);

namespace ext {
// The middle of the view's bounds size; the bounds origin (a scroll view's
// content offset) is not added.
CGPoint boundsCenter(const UIView& view);
inline CGSize inverted(CGSize size) { return {size.height, size.width}; }
inline CGPoint inverted(CGPoint point) { return {point.y, point.x}; }
}  // namespace ext
