// The gallery around its pages: the decorations laid over them, the page
// events, rotation with the device, and closing.
#include "traveler/ui/gallery/GalleryViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/gallery/GalleryGeometry.h"
#include "traveler/ui/gallery/GalleryPresentTransition.h"
#include "traveler/ui/gallery/ImageViewController.h"
#include "traveler/extensions/ui/KOZPresenter.h"

namespace {

// Autoresizing flags, as the phone numbers them.
constexpr UIViewAutoresizing kGalleryFlexibleLeftMargin = 1;
constexpr UIViewAutoresizing kGalleryFlexibleWidth = 2;
constexpr UIViewAutoresizing kGalleryFlexibleRightMargin = 4;
constexpr UIViewAutoresizing kGalleryFlexibleTopMargin = 8;
constexpr UIViewAutoresizing kGalleryFlexibleBottomMargin = 32;

void setGalleryViewOrigin(UIView& view, CGPoint origin) {
    CGRect frame = view.frame();
    frame.origin = origin;
    view.setFrame(frame);
}

// Keeps x, so the centre layouts can centre a view on both axes first and then replace only its
// height on the screen.
void setGalleryViewY(UIView& view, CGFloat y) {
    CGRect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

}  // namespace

// The header and footer are read here, so they have to be set before the view loads: one set later
// is positioned by the layout methods but never added as a subview nor given to the transition.
// The close button is added last and so lies above both.
void GalleryViewController::viewDidLoad() {
    UIPageViewController::viewDidLoad();
    configureHeaderView();
    configureFooterView();
    configureCloseButton();
    configurePresentTransition();
    createViewHierarchy();
}

// Runs on every layout pass, so the positions are computed again from the current bounds, also
// after a rotation has swapped width and height.
void GalleryViewController::viewDidLayoutSubviews() {
    UIPageViewController::viewDidLayoutSubviews();
    layoutCloseButton();
    layoutHeaderView();
    layoutFooterView();
}

void GalleryViewController::configureHeaderView() {
    if (headerView) view()->addSubview(headerView);
}

void GalleryViewController::configureFooterView() {
    if (footerView) view()->addSubview(footerView);
}

void GalleryViewController::configureCloseButton() {
    if (!closeButton_) return;
    // The name a test or the console taps it by, unless the opener named it.
    if (closeButton_->accessibilityIdentifier().empty()) closeButton_->setAccessibilityIdentifier(closeButtonIdentifier);
    // The gallery owns the button and the button keeps this action, so a strong capture would be a
    // cycle that keeps both alive.
    std::weak_ptr<GalleryViewController> weak = std::static_pointer_cast<GalleryViewController>(sharedController());
    closeButton_->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->close();
        },
        UIControlEvents::touchUpInside);
}

// Hands the transition the same view objects that the gallery shows. presentTransition_ is used
// without a null check, so it must exist before the view loads.
void GalleryViewController::configurePresentTransition() {
    presentTransition_->headerView = headerView;
    presentTransition_->footerView = footerView;
    presentTransition_->closeView = closeButton_;
}

void GalleryViewController::createViewHierarchy() {
    if (closeButton_) view()->addSubview(closeButton_);
}

// Only the position is set here; the button must already have its size, because pinRight subtracts
// its width. In a view 400 wide, a button 50 wide with side 25 starts at x = 400 - 25 - 50 = 325.
void GalleryViewController::layoutCloseButton() {
    if (!closeButton_) return;
    const CGFloat width = view()->bounds().size.width;
    const CGFloat w = closeButton_->bounds().size.width;
    switch (closeLayout_.kind) {
    case CloseButtonLayout::Kind::pinLeft:
        closeButton_->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleRightMargin);
        setGalleryViewOrigin(*closeButton_, {closeLayout_.side, closeLayout_.top});
        break;
    case CloseButtonLayout::Kind::pinRight:
        closeButton_->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleLeftMargin);
        setGalleryViewOrigin(*closeButton_, {width - closeLayout_.side - w, closeLayout_.top});
        break;
    }
}

void GalleryViewController::layoutHeaderView() {
    if (!headerView) return;
    const CGSize bounds = view()->bounds().size;
    const CGFloat w = headerView->bounds().size.width;
    const CGFloat top = headerLayout_.edge;
    switch (headerLayout_.kind) {
    case HeaderLayout::Kind::pinLeft:
        headerView->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleRightMargin);
        setGalleryViewOrigin(*headerView, {headerLayout_.left, top});
        break;
    case HeaderLayout::Kind::pinRight:
        headerView->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleLeftMargin);
        setGalleryViewOrigin(*headerView, {bounds.width - headerLayout_.right - w, top});
        break;
    case HeaderLayout::Kind::pinBoth: {
        headerView->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleWidth);
        CGRect b = headerView->bounds();
        // The width between the two margins is set before sizeToFit(), so that the header is
        // fitted starting from that width. The origin comes last, because changing the bounds
        // resizes a view around its centre and would move its left edge.
        b.size.width = bounds.width - headerLayout_.left - headerLayout_.right;
        headerView->setBounds(b);
        headerView->sizeToFit();
        setGalleryViewOrigin(*headerView, {headerLayout_.left, top});
        break;
    }
    case HeaderLayout::Kind::center:
        headerView->setAutoresizingMask(kGalleryFlexibleBottomMargin | kGalleryFlexibleLeftMargin |
                                        kGalleryFlexibleRightMargin);
        headerView->setCenter({bounds.width / 2, bounds.height / 2});
        setGalleryViewY(*headerView, top);
        break;
    }
}

void GalleryViewController::layoutFooterView() {
    if (!footerView) return;
    const CGSize bounds = view()->bounds().size;
    const CGFloat w = footerView->bounds().size.width;
    const CGFloat bottom = footerLayout_.edge;
    // A function rather than a value, because pinBoth may change the footer's height in
    // sizeToFit() and the top has to follow from the new one. With a view 800 high, a footer 60
    // high and an edge of 25, the top is 800 - 60 - 25 = 715.
    const auto footerTop = [&] { return bounds.height - footerView->bounds().size.height - bottom; };
    switch (footerLayout_.kind) {
    case FooterLayout::Kind::pinLeft:
        footerView->setAutoresizingMask(kGalleryFlexibleTopMargin | kGalleryFlexibleRightMargin);
        setGalleryViewOrigin(*footerView, {footerLayout_.left, footerTop()});
        break;
    case FooterLayout::Kind::pinRight:
        footerView->setAutoresizingMask(kGalleryFlexibleTopMargin | kGalleryFlexibleLeftMargin);
        setGalleryViewOrigin(*footerView, {bounds.width - footerLayout_.right - w, footerTop()});
        break;
    case FooterLayout::Kind::pinBoth: {
        footerView->setAutoresizingMask(kGalleryFlexibleTopMargin | kGalleryFlexibleWidth);
        CGRect f = footerView->frame();
        f.size.width = bounds.width - footerLayout_.left - footerLayout_.right;
        footerView->setFrame(f);
        footerView->sizeToFit();
        setGalleryViewOrigin(*footerView, {footerLayout_.left, footerTop()});
        break;
    }
    case FooterLayout::Kind::center:
        footerView->setAutoresizingMask(kGalleryFlexibleTopMargin | kGalleryFlexibleLeftMargin |
                                        kGalleryFlexibleRightMargin);
        footerView->setCenter({bounds.width / 2, bounds.height / 2});
        setGalleryViewY(*footerView, footerTop());
        break;
    }
}

void GalleryViewController::setDecorationsAlpha(CGFloat alpha) {
    for (const auto& decoration : {std::shared_ptr<UIView>(closeButton_), headerView, footerView})
        if (decoration) decoration->setAlpha(alpha);
}

// --- page events

void GalleryViewController::imageViewControllerDidSingleTap(ImageViewController&) {
    // Both the alpha and the status bar are chosen from the flag before it flips: with the
    // decorations showing, the alpha becomes 0 and the bar hides. The flag changes at once rather
    // than when the fade ends, so a second tap during the fade already asks for the opposite.
    const CGFloat alpha = isDecorationViewsHidden_ ? 1.0 : 0.0;
    UIApplication::shared().setStatusBarHidden(!isDecorationViewsHidden_, UIStatusBarAnimation::fade);
    isDecorationViewsHidden_ = !isDecorationViewsHidden_;
    std::weak_ptr<GalleryViewController> weak = std::static_pointer_cast<GalleryViewController>(sharedController());
    UIView::animate(toggleHeaderFooterAnimationDuration, [weak, alpha] {
        if (auto self = weak.lock()) self->setDecorationsAlpha(alpha);
    });
}

void GalleryViewController::imageViewController(ImageViewController&, double distanceToEdge) {
    view()->setBackgroundColor(distanceToEdge == 0 ? ColorName::black.color() : ColorName::clear.color());
    if (isDecorationViewsHidden_) return;
    setDecorationsAlpha(1 - distanceToEdge * swipeToDismissFadeOutAccelerationFactor);
}

// currentIndex also decides how runClose() leaves. The completion runs before the fitting, so a
// header or footer whose content it changes is measured with the new content.
void GalleryViewController::imageViewControllerDidAppear(ImageViewController& controller) {
    currentIndex = controller.index;
    if (landedPageAtIndexCompletion) landedPageAtIndexCompletion(currentIndex);
    if (headerView) headerView->sizeToFit();
    if (footerView) footerView->sizeToFit();
}

// --- rotation

void GalleryViewController::rotate() {
    // Works only where the application itself stays in portrait; elsewhere the gallery's view is
    // not turned here.
    if (!isPortraitOnly()) return;
    // A device lying flat gives no direction to turn to. A change that arrives during a running
    // turn is ignored, so two turns never overlap.
    if (isFlat(UIOrientationState::current().deviceOrientation) || isAnimating_) return;
    isAnimating_ = true;
    auto overlay = applyOverlayView();
    std::weak_ptr<GalleryViewController> weak = std::static_pointer_cast<GalleryViewController>(sharedController());
    UIView::animate(
        rotationAnimationDuration, 0, UIViewAnimationOptions::curveLinear,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            auto view = self->view();
            view->setTransform(rotationTransform());
            view->setBounds(rotationAdjustedBounds());
            // Laid out inside the animation, so the decorations turn along.
            view->setNeedsLayout();
            self->layoutView();
        },
        [weak, overlay](bool) {
            // The overlay is captured strongly and removed before the gallery is checked, so it
            // does not stay over the presenting screen if the gallery went away during the turn.
            overlay->removeFromSuperview();
            auto self = weak.lock();
            if (!self) return;
            self->isAnimating_ = false;
            // A close asked while the view turned runs now that it stands still.
            if (self->closePending_) {
                self->closePending_ = false;
                self->runClose();
            }
        });
}

std::shared_ptr<UIView> GalleryViewController::applyOverlayView() {
    const CGRect screen = UIWindow::screenBounds();
    const CGFloat w = screen.size.width;
    const CGFloat h = screen.size.height;
    // Five screens wide and high, so that no corner of the screen behind shows at any angle of the
    // turn. For a 400 by 800 screen at the origin it is 2000 by 4000, starting at (-800, -1600).
    // Without a presenting screen the overlay is returned unattached.
    auto overlay = std::make_shared<UIView>(CGRect{screen.origin.x - 2 * w, screen.origin.y - 2 * h, 5 * w, 5 * h});
    overlay->setBackgroundColor(ColorName::black.color());
    overlay->setCenter(ext::boundsCenter(*view()));
    if (auto presenting = presentingViewController()) presenting->view()->addSubview(overlay);
    return overlay;
}

// --- closing

void GalleryViewController::close() {
    if (isAnimating_) {
        closePending_ = true;
        return;
    }
    runClose();
}

// Closes in steps, each started by the end of the one before: the decorations fade, then the page
// plays its closing animation, then innerClose() dismisses. The closures hold the gallery weakly,
// so the chain stops if it has gone.
void GalleryViewController::runClose() {
    std::weak_ptr<GalleryViewController> weak = std::static_pointer_cast<GalleryViewController>(sharedController());
    // Fading out before it dismisses itself: a link opened meanwhile waits
    // for it to go, and is not what the dismissal takes.
    KOZPresenter::closing(sharedController());
    UIView::animate(
        decorationsFadeOutDuration,
        [weak] {
            if (auto self = weak.lock()) self->setDecorationsAlpha(0);
        },
        [weak](bool) {
            auto self = weak.lock();
            if (!self) return;
            // Only the start photo has the tapped thumbnail to return to. If the gallery opened at
            // photo 2 and now shows photo 4, it skips the page's animation and cross-dissolves.
            if (self->currentIndex != self->startIndex_) {
                self->innerClose();
                return;
            }
            // Cleared first, so that the screen behind is visible while the page animates.
            self->view()->setBackgroundColor(ColorName::clear.color());
            auto page = self->currentPage();
            if (!page) {
                self->innerClose();
                return;
            }
            page->closeAnimation(closeAnimationDuration, [weak](bool) {
                if (auto self = weak.lock()) self->innerClose();
            });
        });
}

void GalleryViewController::innerClose() {
    modalTransitionStyle = UIModalTransitionStyle::crossDissolve;
    // Held strongly, unlike in the other closures, so the gallery lives until the dismissal has
    // finished and the window level, status bar and thumbnail border are put back.
    // closedCompletion does not wait for that: it is called as soon as dismiss() returns.
    auto self = std::static_pointer_cast<GalleryViewController>(sharedController());
    dismiss(true, [self] { self->restoreApplicationChrome(); });
    if (closedCompletion) closedCompletion();
}
