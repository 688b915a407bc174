#include "traveler/ui/kit/blur/LiveBlurView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/drawing/ViewRendering.h"
#include "traveler/ui/kit/blur/ImageBlur.h"

#include <functional>
#include <vector>

std::string LiveBlurView::description(TrackingMode mode) {
    switch (mode) {
    case TrackingMode::tracking: return "UITrackingRunLoopMode";
    case TrackingMode::common: return "kCFRunLoopCommonModes";
    case TrackingMode::none: return "";
    }
    return "";
}

CGFloat LiveBlurView::imageScale(CaptureQuality quality) {
    return quality == CaptureQuality::low || quality == CaptureQuality::medium ? 1 : 0;
}

CGInterpolationQuality LiveBlurView::interpolationQuality(CaptureQuality quality) {
    return quality == CaptureQuality::default_ || quality == CaptureQuality::low ? CGInterpolationQuality::none
                                                                                 : CGInterpolationQuality::defaultQuality;
}

std::shared_ptr<LiveBlurView> LiveBlurView::make(const CGRect& frame) {
    auto view = std::make_shared<LiveBlurView>(frame);
    view->setUserInteractionEnabled(false);
    return view;
}

std::shared_ptr<UIView> LiveBlurView::renderingTarget() const { return isDeepRendering ? window() : superview(); }

void LiveBlurView::setBlurRadius(CGFloat radius) {
    blurLayer_.fromBlurRadius.reset();
    // Inside an animation block the radius animates from the one on screen.
    if (UIView::inheritedAnimationDuration() > 0) blurLayer_.fromBlurRadius = blurLayer_.blurRadius;
    blurLayer_.blurRadius = radius;
    display();
}

void LiveBlurView::setTrackingMode(TrackingMode mode) {
    const bool changed = mode != trackingMode_;
    trackingMode_ = mode;
    if (changed) linkForDisplay();
}

void LiveBlurView::setBlurRatio(CGFloat ratio) {
    const bool changed = ratio != blurRatio_;
    blurRatio_ = ratio;
    if (changed && staticImage_) draw(staticImage_, blurLayer_.blurRadius, false, renderingTarget());
}

void LiveBlurView::linkForDisplay() {
    displayLinkMode_ = description(trackingMode_);
    ++displayLinksMade_;
}

void LiveBlurView::displayDidRefresh() {
    // A link in no run-loop mode never fires.
    if (displayLinkMode_ && !displayLinkMode_->empty()) display();
}

void LiveBlurView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    if (superview()) {
        linkForDisplay();
    } else {
        displayLinkMode_.reset();
    }
}

void LiveBlurView::didMoveToWindow() {
    UIView::didMoveToWindow();
    auto target = renderingTarget();
    if (target && window() && trackingMode_ == TrackingMode::none) staticImage_ = snapshotImage(*target, !isDeepRendering);
}

void LiveBlurView::refresh() {
    blurLayer_.refresh();
    staticImage_.reset();
    blurRatio_ = 1;
    display();
}

void LiveBlurView::remove() {
    blurLayer_.refresh();
    staticImage_.reset();
    blurRatio_ = 1;
    layer().contents = nullptr;
}

void LiveBlurView::animate() {
    UIView::performWithoutAnimation([this] { blurLayer_.blurLayout = 0; });
    blurLayer_.blurLayout = 1;
    display();
}

void LiveBlurView::display() {
    const CGFloat radius = blurLayer_.presentationRadius();
    const bool fixes = isDeepRendering && staticImage_;
    auto target = renderingTarget();
    if (!target) return;
    auto image = staticImage_ ? staticImage_ : snapshotImage(*target, !fixes);
    if (image) draw(image, radius, fixes, target);
}

CGRect LiveBlurView::blurLayerRect(const UIView& target, bool conversion) const {
    if (!conversion) return target.bounds();
    return convert(bounds(), &target);
}

std::shared_ptr<UIImage> LiveBlurView::snapshotImage(const UIView& target, bool conversion) {
    const CGRect rect = blurLayerRect(target, conversion);
    UIGraphicsBeginImageContextWithOptions(rect.size, false, imageScale(quality));
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return nullptr;
    context->translateBy(-rect.origin.x, -rect.origin.y);
    context->setInterpolationQuality(interpolationQuality(quality));

    // Leave out this view and whatever lies in front of it, at every level
    // from the target down; layers already hidden stay as they are.
    std::vector<std::shared_ptr<UIView>> hidden;
    std::function<void(const UIView&)> hideOverlapping = [&](const UIView& parent) {
        const auto& subviews = parent.subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
            const auto& subview = *it;
            if (subview.get() != this && isDescendant(*subview)) {
                hideOverlapping(*subview);
                return;
            }
            if (!subview->isHidden()) {
                subview->setHidden(true);
                hidden.push_back(subview);
            }
            if (subview.get() == this) return;
        }
    };
    hideOverlapping(target);
    renderView(target, *context);
    for (const auto& view : hidden) view->setHidden(false);

    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

void LiveBlurView::draw(const std::shared_ptr<UIImage>& image, CGFloat radius, bool fixes,
                        const std::shared_ptr<UIView>& base) {
    // The settings as they are now, on the main thread.
    const int passes = iterations;
    const CGFloat ratio = blurRatio_;
    const auto colour = blendColor;
    const CGBlendMode mode = blendMode;
    std::weak_ptr<LiveBlurView> weak = std::static_pointer_cast<LiveBlurView>(sharedView());
    auto work = [weak, image, radius, passes, ratio, colour, mode, fixes, base, async = drawsAsynchronously] {
        if (weak.expired()) return;
        auto result = ext::blurred(image, radius, passes, ratio, colour, mode);
        if (!result) return;
        auto hand = [weak, result, fixes, base] {
            if (auto self = weak.lock()) self->show(result, fixes, base);
        };
        if (async) {
            DispatchQueue::main().async(hand);
        } else {
            hand();
        }
    };
    if (drawsAsynchronously) {
        DispatchQueue::global().async(work);
    } else {
        work();
    }
}

void LiveBlurView::show(const std::shared_ptr<UIImage>& image, bool fixes, const std::shared_ptr<UIView>& base) {
    layer().contents = image;
    layer().contentsScale = image->scale();
    if (!fixes || !base) return;
    const CGRect onScreen = convert(bounds(), base.get());
    const CGSize size = image->size();
    if (size.width <= 0 || size.height <= 0) return;
    layer().contentsRect = {onScreen.origin.x / size.width, onScreen.origin.y / size.height,
                            onScreen.size.width / size.width, onScreen.size.height / size.height};
}
