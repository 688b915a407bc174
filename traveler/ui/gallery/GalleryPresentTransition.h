#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"

#include <functional>
#include <memory>
#include <optional>

class UIView;

// The animator that opens the photo gallery: a copy of the tapped
// thumbnail's image flies from the thumbnail to its full-screen aspect-fit
// place while the gallery's black background fades in; then the thumbnail
// shows again, the decorations fade in (unless the gallery starts with them
// hidden) and `completion` lets the gallery's first page take over.
//
// One per gallery, made and kept by it; used for the presentation only. A
// thumbnail that is not an image view, or shows no image, has nothing to
// fly: the gallery then simply fades in over the same duration and the
// transition completes all the same. The thumbnail's border is taken off
// while the copy flies (the gallery puts it back when it closes, from
// `displacedViewBorderWidth`). Main thread only; the animation's completion
// holds the animator weakly.
class GalleryPresentTransition : public Object, public UIViewControllerAnimatedTransitioning {
public:
    // Room a footer takes below the photo, and how far it lifts the photo.
    static constexpr CGFloat footerReservedHeight = 355;
    static constexpr CGFloat footerLift = 77;
    static constexpr double decorationFadeDuration = 0.2;

    GalleryPresentTransition(double duration, std::shared_ptr<UIView> displacedView, bool decorationViewsHidden);

    const double duration;
    const std::shared_ptr<UIView> displacedView;
    // The gallery's decorations, handed over when its view loads.
    std::shared_ptr<UIView> headerView;
    std::shared_ptr<UIView> footerView;
    std::shared_ptr<UIView> closeView;
    // Run once the transition has ended successfully.
    std::function<void()> completion;
    const bool decorationViewsHidden;

    // The thumbnail's layer border width before the copy flew; none until
    // the transition took it off.
    std::optional<CGFloat> displacedViewBorderWidth() const { return displacedBorderWidth_; }

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animationEnded(bool transitionCompleted) override;

private:
    void setDecorationsAlpha(CGFloat alpha) const;
    // Steps after the animation: complete, show the thumbnail, fade the
    // decorations in.
    static void finish(const std::weak_ptr<GalleryPresentTransition>& weak,
                       const std::shared_ptr<UIViewControllerContextTransitioning>& context, bool finished);

    std::optional<CGFloat> displacedBorderWidth_;
};
