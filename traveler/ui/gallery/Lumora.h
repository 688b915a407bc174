#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"
#include "platform/ui/views/UIScrollView.h"

#include <functional>
#include <memory>
#include <string_view>

class ImageProvider;
class LumoraDismissTransition;
class LumoraPresentTransition;
class LumoraSwipeToDismissTransition;
class UIButton;
class UIGestureRecognizer;
class UIImage;
class UIImageView;
class UIPanGestureRecognizer;
class UITapGestureRecognizer;
class UIWindow;

// The close button's images.
struct CloseButtonAssets {
    std::shared_ptr<UIImage> normal;
    std::shared_ptr<UIImage> highlighted;
};

// What a viewer shows: the size of its image (which fixes the grown image's
// aspect before the image arrives) and its close button's images.
struct LumoraConfiguration {
    CGSize imageSize;
    CloseButtonAssets closeButtonAssets;
};

// A full-screen viewer of one image, of an earlier design than the gallery;
// nothing in the application presents it. The image grows out of the
// displaced view (held strongly) over a black backdrop, zooms by double tap,
// and closes by the close button (shrinking back onto the displaced view) or
// by a vertical throw. It is its own transitioning delegate and presents
// itself with a custom style.
//
// Timing: main thread only; every animation runs on the injectable clock and
// `isAnimating` keeps them from overlapping. Bad input: a release whose speed
// is not a number, or beyond `cutOffVelocity`, and a swipe the system takes
// away spring the image back; a close asked for while another animation runs
// ends that dismissal unfinished (the viewer stays) instead of leaving it
// waiting forever.
class Lumora : public UIViewController,
               public UIScrollViewDelegate,
               public UIViewControllerTransitioningDelegate {
public:
    Lumora(std::shared_ptr<ImageProvider> imageProvider, LumoraConfiguration configuration,
           std::shared_ptr<UIView> displacedView);
    ~Lumora() override;

    // Caller hooks, each run at most once per occasion; unset ones are skipped.
    std::function<void()> showInitiationBlock;
    std::function<void()> showCompletionBlock;
    std::function<void()> closeButtonActionInitiationBlock;
    std::function<void()> closeButtonActionCompletionBlock;
    std::function<void()> swipeToDismissInitiationBlock;
    std::function<void()> swipeToDismissCompletionBlock;
    std::function<void()> dismissCompletionBlock;

    static constexpr CGSize closeButtonSize{50, 50};
    static constexpr CGFloat closeButtonPadding = 8;
    static constexpr double showDuration = 0.25;
    static constexpr double dismissDuration = 0.25;
    static constexpr double showCloseButtonDuration = 0.2;
    static constexpr double hideCloseButtonDuration = 0.05;
    static constexpr double zoomDuration = 0.2;
    static constexpr CGFloat thresholdVelocity = 1000;
    static constexpr CGFloat cutOffVelocity = 1'000'000;

    // --- controller
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) override;

    // --- showing (run by the present transition)
    void showAnimation(double duration, std::function<void(bool)> completion);
    void close(UIButton& sender);
    void rotate();

    // --- closing and swiping (run by the two dismissal transitions)
    void closeAnimation(double duration, std::function<void(bool)> completion);
    void swipeToDismissAnimation(CGFloat verticalTouchPoint, CGFloat targetOffset, CGFloat verticalVelocity,
                                 std::function<void(bool)> completion);
    void handleSwipeToDismissEnded(CGFloat verticalVelocity, CGPoint lastTouchPoint, CGFloat targetOffset);
    void scrollViewDidDoubleTap(UIGestureRecognizer& recognizer);
    void scrollViewDidPan(UIGestureRecognizer& recognizer);
    // The observed scroll view's `keyPath` changed.
    void observeValue(std::string_view keyPath);

    // --- scroll view delegate
    std::shared_ptr<UIView> viewForZooming(UIScrollView& scrollView) override;
    void scrollViewDidZoom(UIScrollView& scrollView) override;

    // --- transitioning delegate
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>& dismissed) override;

    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<UIView>& overlayView() const { return overlayView_; }
    const std::shared_ptr<UIButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<UITapGestureRecognizer>& doubleTapRecognizer() const { return doubleTapRecognizer_; }
    const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return panGestureRecognizer_; }
    const std::shared_ptr<LumoraSwipeToDismissTransition>& swipeToDismissTransition() const {
        return swipeToDismissTransition_;
    }
    CGRect parentViewFrameInOurCoordinateSystem() const { return parentViewFrame_; }
    bool isAnimatingForTesting() const { return isAnimating_; }
    bool isSwipingToDismissForTesting() const { return isSwipingToDismiss_; }
    bool dynamicTransparencyActiveForTesting() const { return dynamicTransparencyActive_; }

private:
    std::shared_ptr<Lumora> sharedSelf();
    std::weak_ptr<Lumora> weakSelf();
    static std::shared_ptr<UIWindow> applicationWindow();
    void configureCloseButton();
    void configureImageView();
    void configureScrollView();
    void configureGestureRecognizers();
    void swipeToDismissCanceledAnimation();
    CGFloat fittedMaximumZoomScale() const;

    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<UIView> overlayView_;
    std::shared_ptr<UIButton> closeButton_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIView> displacedView_;
    CGRect parentViewFrame_;
    bool isAnimating_ = false;
    bool shouldRotate_ = false;
    bool isSwipingToDismiss_ = false;
    bool dynamicTransparencyActive_ = false;
    std::shared_ptr<ImageProvider> imageProvider_;
    LumoraConfiguration configuration_;
    std::shared_ptr<LumoraPresentTransition> presentTransition_;
    std::shared_ptr<LumoraDismissTransition> dismissTransition_;
    std::shared_ptr<LumoraSwipeToDismissTransition> swipeToDismissTransition_;
    std::shared_ptr<UITapGestureRecognizer> doubleTapRecognizer_;
    std::shared_ptr<UIPanGestureRecognizer> panGestureRecognizer_;
    bool gesturesConfigured_ = false;
    int offsetObservation_ = 0;
};

// Presents `viewer` from `presenter`, animated; `completion` runs when it has landed.
void presentLumora(UIViewController& presenter, const std::shared_ptr<Lumora>& viewer,
                   std::function<void()> completion = nullptr);

// What the viewer's transitions share: the viewer they serve runs its own
// animation, whose end ends the transition; a transition of any other
// controller simply lands, since nothing else vends these.
class LumoraTransition : public UIViewControllerAnimatedTransitioning {
protected:
    using Context = UIViewControllerContextTransitioning;
    using Animation = std::function<void(Lumora& viewer, std::function<void(bool)> completion)>;
    static void runOnViewer(const std::shared_ptr<Context>& context, UITransitionContextKey key,
                            const Animation& animation);
};

// Grows the viewer out of its displaced view.
class LumoraPresentTransition : public LumoraTransition {
public:
    explicit LumoraPresentTransition(double duration) : duration_(duration) {}
    double transitionDuration(const std::shared_ptr<Context>& context) override;
    void animateTransition(const std::shared_ptr<Context>& context) override;

private:
    double duration_;
};

// Shrinks the viewer back onto its displaced view (the close button's way out).
class LumoraDismissTransition : public LumoraPresentTransition {
public:
    using LumoraPresentTransition::LumoraPresentTransition;
    void animateTransition(const std::shared_ptr<Context>& context) override;
};

// Throws the image off the screen from where the finger let it go, at the
// finger's speed. A speed of 0 (no parameters ever stored) lasts no time.
class LumoraSwipeToDismissTransition : public LumoraTransition {
public:
    void setParameters(CGFloat verticalTouchPoint, CGFloat targetOffset, CGFloat verticalVelocity);
    double transitionDuration(const std::shared_ptr<Context>& context) override;
    void animateTransition(const std::shared_ptr<Context>& context) override;

    CGFloat verticalTouchPoint() const { return verticalTouchPoint_; }
    CGFloat targetOffset() const { return targetOffset_; }
    CGFloat verticalVelocity() const { return verticalVelocity_; }

private:
    CGFloat verticalTouchPoint_ = 0;
    CGFloat targetOffset_ = 0;
    CGFloat verticalVelocity_ = 0;
};
