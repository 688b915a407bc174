/*
 * Grows an image out of the displaced view to full screen and refits it when the device turns.
 * presentLumora makes the viewer its own transitioning delegate and presents it; the present
 * transition then puts the root view in the container and runs showAnimation. When that finishes,
 * the image view moves into the scroll view, the provider is asked for the image and the gestures
 * are attached. showAnimation and rotate share isAnimating_ as a gate and return at once while it
 * is set.
 */
#include "traveler/ui/gallery/Lumora.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/ui/gallery/GalleryGeometry.h"
#include "traveler/ui/gallery/ImageProvider.h"

// Only the image view exists from the start. The scroll view, overlay and close button stay null
// until loadView, which is why some methods test scrollView_ first.
Lumora::Lumora(std::shared_ptr<ImageProvider> imageProvider, LumoraConfiguration configuration,
               std::shared_ptr<UIView> displacedView)
    : imageView_(std::make_shared<UIImageView>(CGRect{})),
      displacedView_(std::move(displacedView)),
      imageProvider_(std::move(imageProvider)),
      configuration_(std::move(configuration)),
      presentTransition_(std::make_shared<LumoraPresentTransition>(showDuration)),
      dismissTransition_(std::make_shared<LumoraDismissTransition>(dismissDuration)),
      swipeToDismissTransition_(std::make_shared<LumoraSwipeToDismissTransition>()),
      doubleTapRecognizer_(std::make_shared<UITapGestureRecognizer>()),
      panGestureRecognizer_(std::make_shared<UIPanGestureRecognizer>()) {
    // transitioningDelegate waits for a shared owner: see viewDidLoad and presentLumora.
    modalPresentationStyle = UIModalPresentationStyle::custom;
    extendedLayoutIncludesOpaqueBars = true;
}

Lumora::~Lumora() {
    // An observation number of 0 means none was registered. The scroll view is shared and may
    // outlive the viewer, so its observer is taken off here.
    if (scrollView_ && offsetObservation_) scrollView_->removeContentOffsetObserver(offsetObservation_);
    // Matches the registration in showAnimation, which passes the viewer's raw pointer as the
    // observer.
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Needs a viewer already owned by a shared pointer, so it cannot be used in the constructor.
std::shared_ptr<Lumora> Lumora::sharedSelf() { return std::static_pointer_cast<Lumora>(sharedController()); }

// For callbacks stored in objects the viewer itself owns; a strong pointer there would form a
// cycle.
std::weak_ptr<Lumora> Lumora::weakSelf() {
    return std::static_pointer_cast<Lumora>(weak_from_this().lock());
}

std::shared_ptr<UIWindow> Lumora::applicationWindow() { return UIApplication::shared().delegateWindow(); }

void presentLumora(UIViewController& presenter, const std::shared_ptr<Lumora>& viewer,
                   std::function<void()> completion) {
    // A null viewer returns without running the completion.
    if (!viewer) return;
    // Set before presenting, so that the presentation can ask the viewer for its animator. The
    // delegate is held weakly, so pointing it at the viewer itself creates no cycle.
    viewer->transitioningDelegate = std::static_pointer_cast<UIViewControllerTransitioningDelegate>(viewer);
    KOZPresenter::present(viewer, presenter.sharedController(), true, std::move(completion));
}

// --- view

void Lumora::loadView() {
    UIViewController::loadView();
    auto root = view();
    // The three views start with empty frames; viewWillLayoutSubviews gives them their sizes.
    scrollView_ = std::make_shared<UIScrollView>(CGRect{});
    overlayView_ = std::make_shared<UIView>(CGRect{});
    closeButton_ = std::make_shared<UIButton>(CGRect{});
    // Bits 1 and 4 are UIKit's flexible width and flexible height.
    scrollView_->setAutoresizingMask((1u << 1) | (1u << 4));
    // The order of adding sets the depth: backdrop lowest, scroll view above it, close button on
    // top so that it stays tappable.
    root->addSubview(overlayView_);
    root->addSubview(scrollView_);
    root->addSubview(closeButton_);
    scrollView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(sharedSelf()));
    auto weak = weakSelf();
    (void)closeButton_->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->close(static_cast<UIButton&>(sender));
        },
        UIControlEvents::touchUpInside);
}

void Lumora::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Covers a viewer presented without presentLumora; a delegate that is already set is kept.
    if (transitioningDelegate.expired())
        transitioningDelegate = std::static_pointer_cast<UIViewControllerTransitioningDelegate>(sharedSelf());
    configureCloseButton();
    // Must precede configureScrollView, which takes its content size from the image view's frame.
    configureImageView();
    configureScrollView();
}

void Lumora::configureCloseButton() {
    closeButton_->setImage(configuration_.closeButtonAssets.normal, UIControlState::normal);
    closeButton_->setImage(configuration_.closeButtonAssets.highlighted, UIControlState::highlighted);
    // Invisible until showAnimation or rotate fades it in at the end.
    closeButton_->setAlpha(0);
}

void Lumora::configureImageView() {
    auto window = applicationWindow();
    // Converted to window coordinates, because the displaced view may sit deep in another
    // hierarchy. integral rounds outward to whole points: x 10.4 with width 50.2 spans 10 to 61,
    // so the width becomes 51.
    parentViewFrame_ = displacedView_->convert(displacedView_->bounds(), window.get()).integral();
    imageView_->setFrame(parentViewFrame_);
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    // The image view starts in the root view, not the scroll view, so that it can grow freely from
    // the displaced view's place.
    view()->addSubview(imageView_);
    // A snapshot of the displaced view fills the image view until the provider delivers its image.
    imageView_->setImage(screenshotFromView(*displacedView_));
}

void Lumora::configureScrollView() {
    scrollView_->decelerationRate = 0.5;
    scrollView_->setContentInset(UIEdgeInsets{});
    scrollView_->setContentOffset({0, 0});
    scrollView_->setContentSize(imageView_->frame().size);
    // Scale 1 is the fitted size. The maximum is set only after showing or rotating, when that
    // size is known.
    scrollView_->minimumZoomScale = 1.0;
    auto weak = weakSelf();
    // The returned number is kept for the destructor, which needs it to remove the observer.
    offsetObservation_ = scrollView_->addContentOffsetObserver([weak](CGPoint) {
        if (auto self = weak.lock()) self->observeValue("contentOffset");
    });
}

void Lumora::configureGestureRecognizers() {
    // Runs once per viewer; a second pass would add the targets again and handle each gesture
    // twice.
    if (gesturesConfigured_) return;
    gesturesConfigured_ = true;
    auto weak = weakSelf();
    doubleTapRecognizer_->addTarget([weak](UIGestureRecognizer& r) {
        if (auto self = weak.lock()) self->scrollViewDidDoubleTap(r);
    });
    doubleTapRecognizer_->numberOfTapsRequired = 2;
    scrollView_->addGestureRecognizer(doubleTapRecognizer_);
    panGestureRecognizer_->addTarget([weak](UIGestureRecognizer& r) {
        if (auto self = weak.lock()) self->scrollViewDidPan(r);
    });
    // The pan is attached to the root view, while the double tap belongs to the scroll view.
    view()->addGestureRecognizer(panGestureRecognizer_);
}

void Lumora::viewWillLayoutSubviews() {
    UIViewController::viewWillLayoutSubviews();
    const CGRect bounds = view()->bounds();
    const CGFloat w = bounds.width(), h = bounds.height();
    scrollView_->setFrame(bounds);
    // Four times the view's size, starting one width and one height before it. For a 400 by 800
    // view it spans -400 to 1200 across and -800 to 2400 down, so the backdrop still covers the
    // corners while the root view turns.
    overlayView_->setFrame({-w, -h, 4 * w, 4 * h});
    // Top right corner: in a view 400 wide, x is 400 - 8 - 50 = 342.
    closeButton_->setFrame({w - closeButtonPadding - closeButtonSize.width, closeButtonPadding, closeButtonSize.width,
                            closeButtonSize.height});
    if (shouldRotate_) {
        // Cleared before the call, because rotate changes the root's bounds and can bring on
        // another layout pass.
        shouldRotate_ = false;
        rotate();
    }
}

void Lumora::viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
    UIViewController::viewWillTransition(size, coordinator);
    // Only noted here; the rotation waits for the next layout, when the scroll view has its new
    // frame.
    shouldRotate_ = true;
}

CGFloat Lumora::fittedMaximumZoomScale() const {
    // Zooming scales a view through its transform and leaves its bounds alone, so this reads the
    // fitted size at any zoom.
    return maximumZoomScale(rotationAdjustedBounds().size, imageView_->bounds().size);
}

void Lumora::rotate() {
    // A device lying flat gives no direction to turn to. Calls arriving during an animation are
    // dropped, not queued.
    if (isFlat(UIOrientationState::current().deviceOrientation) || isAnimating_ || !scrollView_) return;
    isAnimating_ = true;
    auto button = closeButton_;
    UIView::animate(hideCloseButtonDuration, [button] { button->setAlpha(0); });
    const CGSize fitted = aspectFitContentSize(rotationAdjustedBounds().size, displacedView_->frame().size);
    auto self = sharedSelf();
    UIView::animate(
        showDuration,
        [self, fitted] {
            auto root = self->view();
            // In a portrait-only application the system does not turn the interface, so the root
            // view is turned by its own transform.
            if (isPortraitOnly()) root->setTransform(rotationTransform());
            root->setBounds(rotationAdjustedBounds());
            self->imageView_->setBounds({{0, 0}, fitted});
            self->imageView_->setCenter(self->scrollView_->center());
            self->scrollView_->setContentSize(self->imageView_->bounds().size);
            // Zoom returns to 1 so that the new fitted size is the base for the maximum computed
            // in the completion.
            self->scrollView_->setZoomScale(1.0, false);
        },
        [weak = weakSelf()](bool finished) {
            auto self = weak.lock();
            if (!self || !finished) return;
            self->isAnimating_ = false;
            self->scrollView_->maximumZoomScale = self->fittedMaximumZoomScale();
            auto button = self->closeButton_;
            UIView::animate(showCloseButtonDuration, [button] { button->setAlpha(1); });
        });
}

// --- showing

void Lumora::showAnimation(double duration, std::function<void(bool)> completion) {
    if (isAnimating_ || !scrollView_) return;
    isAnimating_ = true;
    if (showInitiationBlock) showInitiationBlock();
    // Hidden while its snapshot grows, so that the image seems to leave its place; shown again at
    // the end, behind the backdrop.
    displacedView_->setHidden(true);
    overlayView_->setAlpha(0);
    overlayView_->setBackgroundColor(ColorName::black.color());
    // The animation block holds the viewer strongly, while the completion takes it weakly and
    // copes with it being gone.
    auto self = sharedSelf();
    UIView::animate(
        duration,
        [self] {
            auto root = self->view();
            root->setTransform(rotationTransform());
            self->overlayView_->setAlpha(1);
            root->setBounds(rotationAdjustedBounds());
            // The fit uses the configured size, because the real image is requested only after the
            // animation.
            self->imageView_->setBounds(
                {{0, 0}, aspectFitContentSize(rotationAdjustedBounds().size, self->configuration_.imageSize)});
            self->imageView_->setCenter(rotationAdjustedCenter(*root));
            self->scrollView_->setContentSize(self->imageView_->bounds().size);
        },
        [weak = weakSelf(), completion = std::move(completion)](bool finished) {
            // Called before the checks below, so the transition gets its result even when the
            // viewer is gone or the animation was cut short.
            if (completion) completion(finished);
            auto self = weak.lock();
            if (!self || !finished) return;
            // Without interface rotation viewWillTransition does not announce a turn, so the
            // device's own orientation notification drives rotate instead.
            if (isPortraitOnly()) {
                std::weak_ptr<Lumora> again = self;
                (void)NotificationCenter::defaultCenter().addObserver(
                    UIDeviceOrientationDidChangeNotification,
                    [again](const Notification&) {
                        if (auto viewer = again.lock()) viewer->rotate();
                    },
                    self.get());
            }
            // One level above the status bar, so that the viewer's window covers it.
            if (auto window = applicationWindow()) window->windowLevel = UIWindowLevelStatusBar + 1;
            // Adding it here also removes it from the root view; the image must be inside the
            // scroll view to zoom and scroll.
            self->scrollView_->addSubview(self->imageView_);
            std::weak_ptr<Lumora> forImage = self;
            // The answer may come after the viewer has gone, hence the weak pointer. Without a
            // provider the snapshot stays.
            if (self->imageProvider_)
                self->imageProvider_->provideImage([forImage](std::shared_ptr<UIImage> image) {
                    if (auto viewer = forImage.lock()) viewer->imageView_->setImage(std::move(image));
                });
            self->isAnimating_ = false;
            self->scrollView_->maximumZoomScale = self->fittedMaximumZoomScale();
            auto button = self->closeButton_;
            UIView::animate(showCloseButtonDuration, [button] { button->setAlpha(1); });
            // Attached only now, so no pan or double tap can interfere while the image grows.
            self->configureGestureRecognizers();
            if (self->showCompletionBlock) self->showCompletionBlock();
            self->displacedView_->setHidden(false);
        });
}

void Lumora::close(UIButton&) {
    // Does nothing unless the viewer is currently presented.
    if (presentingViewController()) dismiss(true);
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> Lumora::animationControllerForPresented(
    const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    return presentTransition_;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> Lumora::animationControllerForDismissed(
    const std::shared_ptr<UIViewController>&) {
    // The flag picks the way out: the throw while a swipe is dismissing the viewer, the shrinking
    // animation otherwise.
    if (isSwipingToDismiss_) return swipeToDismissTransition_;
    return dismissTransition_;
}

// --- present transition

void LumoraTransition::runOnViewer(const std::shared_ptr<Context>& context, UITransitionContextKey key,
                                   const Animation& animation) {
    auto viewer = std::dynamic_pointer_cast<Lumora>(context->viewController(key));
    if (!viewer) {
        // With no viewer there is no animation to wait for, so the transition is completed at
        // once; otherwise the system would keep waiting.
        context->completeTransition(true);
        return;
    }
    // The callback holds the context until the animation ends and passes its finished flag on, so
    // a cut-short animation is reported as not completed.
    animation(*viewer, [context](bool finished) { context->completeTransition(finished); });
}

// The same value is given to showAnimation, which keeps the reported and the actual duration
// equal.
double LumoraPresentTransition::transitionDuration(const std::shared_ptr<Context>&) { return duration_; }

void LumoraPresentTransition::animateTransition(const std::shared_ptr<Context>& context) {
    runOnViewer(context, UITransitionContextKey::to, [&](Lumora& viewer, std::function<void(bool)> completion) {
        // Asking for the view loads it if needed, so the scroll view exists by the time
        // showAnimation tests for it.
        auto root = viewer.view();
        root->setFrame(UIWindow::screenBounds());
        // The animator has to add the presented view to the container itself, and before
        // animating, or nothing would be seen.
        context->containerView()->addSubview(root);
        viewer.showAnimation(duration_, std::move(completion));
    });
}
