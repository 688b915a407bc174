#pragma once

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIImage;

// The layer of a live blur view: an animatable blur radius and the layout
// trigger whose animation makes the view blur again on every frame. A
// change of either, and every frame of an animation of either, asks the
// view to display again.
class BlurLayer {
public:
    static constexpr const char* blurRadiusKey = "blurRadius";
    static constexpr const char* blurLayoutKey = "blurLayout";

    CGFloat blurRadius = 0;
    CGFloat blurLayout = 0;
    // The radius at which the running radius animation started.
    std::optional<CGFloat> fromBlurRadius;

    // The radius on screen: the model radius unless an animation runs, then
    // its starting radius (no layer is on screen here to interpolate).
    CGFloat presentationRadius() const { return fromBlurRadius.value_or(blurRadius); }
    void refresh() { fromBlurRadius.reset(); }
};

// A view showing a blurred picture of what lies behind it: it captures the
// views behind itself into a bitmap (hiding itself and whatever lies in
// front of it for the capture), blurs the bitmap (ImageBlur.h) and shows the
// result as its layer's contents. Three ways to stay current: refresh on
// every screen refresh while tracking, in all common modes, or (none, the
// default) capture once on entering a window and blur that capture again on
// each refresh. Deep rendering captures the whole window once and shows the
// part behind the view. Touches pass through. make() sets it up.
//
// This platform has no display refresh and no run-loop modes: the display
// link is a record of its mode, and displayDidRefresh() is what a refresh
// would call (a tracking or common link; a link in no mode never fires).
// Blurring runs inline unless drawsAsynchronously, then on a worker whose
// result is handed to the main queue. Main thread only.
class LiveBlurView : public UIView {
public:
    enum class TrackingMode { tracking, common, none };
    enum class CaptureQuality { default_, low, medium, high };
    static std::string description(TrackingMode mode);
    static CGFloat imageScale(CaptureQuality quality);
    static CGInterpolationQuality interpolationQuality(CaptureQuality quality);

    static std::shared_ptr<LiveBlurView> make(const CGRect& frame = {});
    using UIView::UIView;

    BlurLayer& blurLayer() { return blurLayer_; }
    std::shared_ptr<UIView> renderingTarget() const;

    CGFloat blurRadius() const { return blurLayer_.blurRadius; }
    // Inside an animation block the radius animates from the one on screen.
    void setBlurRadius(CGFloat radius);
    TrackingMode trackingMode() const { return trackingMode_; }
    void setTrackingMode(TrackingMode mode);
    std::optional<UIColor> blendColor;
    CGBlendMode blendMode = CGBlendMode::plusLighter;
    int iterations = 3;
    bool isDeepRendering = false;
    CGFloat blurRatio() const { return blurRatio_; }
    void setBlurRatio(CGFloat ratio);
    CaptureQuality quality = CaptureQuality::medium;
    bool drawsAsynchronously = false;

    // The display link's run-loop mode; none when there is no link.
    const std::optional<std::string>& displayLinkMode() const { return displayLinkMode_; }
    int displayLinksMade() const { return displayLinksMade_; }
    void displayDidRefresh();
    const std::shared_ptr<UIImage>& staticImage() const { return staticImage_; }

    void refresh();
    void remove();
    void animate();
    // One refresh: capture (or reuse the stored capture), blur, show.
    void display();

    void didMoveToWindow() override;
    void didMoveToSuperview() override;

private:
    void linkForDisplay();
    using UIView::draw;
    void draw(const std::shared_ptr<UIImage>& image, CGFloat radius, bool fixes, const std::shared_ptr<UIView>& base);
    void show(const std::shared_ptr<UIImage>& image, bool fixes, const std::shared_ptr<UIView>& base);
    CGRect blurLayerRect(const UIView& target, bool conversion) const;
    std::shared_ptr<UIImage> snapshotImage(const UIView& target, bool conversion);

    BlurLayer blurLayer_;
    TrackingMode trackingMode_ = TrackingMode::none;
    CGFloat blurRatio_ = 1;
    std::shared_ptr<UIImage> staticImage_;
    std::optional<std::string> displayLinkMode_;
    int displayLinksMade_ = 0;
};
