#include "traveler/ui/base/ModalTransitionAnimator.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/system/Device.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/ui/kit/KitSupport.h"

#include <cctype>
#include <cmath>
#include <string_view>

namespace {

constexpr double kSheetSpringDamping = 0.8;
constexpr double kSheetSpringVelocity = 0.1;
constexpr double kSheetCancelDuration = 0.4;
constexpr double kSheetReleaseSpeed = 100;

// Compares runs of digits by value and everything else character by
// character, as a numeric string comparison does ("10.0" after "9.1").
int compareNumerically(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            auto na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size() ? -1 : 1;
            if (na != nb) return na < nb ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i == a.size() && j == b.size()) return 0;
    return i == a.size() ? -1 : 1;
}

CGFloat finiteOrZero(CGFloat value) { return std::isfinite(value) ? value : 0; }

// The views one sheet transition moves, and how the sheet was presented.
struct SheetTransitionViews {
    std::shared_ptr<UIView> container;
    std::shared_ptr<UIView> sheetView;
    std::shared_ptr<UIView> behindView;
    bool custom = false;
    bool fullScreen = false;
};

SheetTransitionViews sheetTransitionViews(const UIViewControllerContextTransitioning& context, UIViewController& sheet,
                                          UIViewController& behind) {
    return {context.containerView(), sheet.view(), behind.view(),
            sheet.modalPresentationStyle == UIModalPresentationStyle::custom,
            sheet.modalPresentationStyle == UIModalPresentationStyle::fullScreen};
}

// Where a sheet of `size` stands once it has left by its edge.
CGPoint sheetEdgeOrigin(ModalTransitionDirection direction, CGSize size) {
    switch (direction.caseValue()) {
        case ModalTransitionDirection::Case::bottom: return {0, size.height};
        case ModalTransitionDirection::Case::left: return {-size.width, 0};
        case ModalTransitionDirection::Case::right: return {size.width, 0};
    }
    return {0, size.height};
}

// The origin a sheet view takes, mapped through its own transform as the phone's animator does.
CGRect sheetFrameAt(const UIView& sheet, CGPoint origin, CGSize size) {
    return {sheet.transform().apply(origin), size};
}

}  // namespace

// --- the recogniser

void DetectScrollViewEndGestureRecognizer::reset() {
    UIPanGestureRecognizer::reset();
    isFail_.reset();
}

void DetectScrollViewEndGestureRecognizer::touchesMoved(const Touches& touches, const UIEvent& event) {
    UIPanGestureRecognizer::touchesMoved(touches, event);
    if (!scrollview || state() == State::failed || touches.empty()) return;
    auto own = view();
    const CGPoint v = velocity(own.get());
    const CGPoint p = touches.front()->location(own.get());
    const CGPoint q = touches.front()->previousLocation(own.get());
    if (isFail_) {
        if (*isFail_) setState(State::failed);
        return;
    }
    const CGFloat top = -scrollview->contentInset().top;
    const CGFloat offset = scrollview->contentOffset().y;
    if (std::fabs(v.y) > std::fabs(v.x) && p.y > q.y && offset <= top) {
        isFail_ = false;
    } else if (offset >= top) {
        setState(State::failed);
        isFail_ = true;
    } else {
        isFail_ = false;
    }
}

// --- construction and set-up

ModalTransitionAnimator::ModalTransitionAnimator(const std::shared_ptr<UIViewController>& modalViewController)
    : gestureRecognizerToFailPan(std::make_shared<UIGestureRecognizer>()),
      bgColor(ext::alpha(ColorName::gray800.color(), 0.5)),
      modalController_(modalViewController),
      gesture_(std::make_shared<DetectScrollViewEndGestureRecognizer>()),
      bgView_(std::make_shared<UIView>()) {
    UIDevice::current().beginGeneratingDeviceOrientationNotifications();
    // Removed by the destructor, so the raw pointer never outlives the animator.
    (void)NotificationCenter::defaultCenter().addObserver(
        UIApplicationDidChangeStatusBarFrameNotification,
        [this](const Notification& notification) { orientationChanged(notification); }, this);
}

ModalTransitionAnimator::~ModalTransitionAnimator() {
    NotificationCenter::defaultCenter().removeObserver(this);
    UIDevice::current().endGeneratingDeviceOrientationNotifications();
}

void ModalTransitionAnimator::setDragable(bool dragable) {
    dragable_ = dragable;
    removeGestureRecognizerFromModalController();
    if (!dragable) return;
    auto sheet = modalController_.lock();
    if (!sheet) return;
    std::weak_ptr<ModalTransitionAnimator> weakSelf = weak_from_this();
    gesture_ = std::make_shared<DetectScrollViewEndGestureRecognizer>([weakSelf](UIGestureRecognizer& recognizer) {
        if (auto self = weakSelf.lock()) self->handlePan(recognizer);
    });
    gesture_->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(shared_from_this()));
    sheet->view()->addGestureRecognizer(gesture_);
    gestureInstalled_ = true;
}

void ModalTransitionAnimator::removeGestureRecognizerFromModalController() {
    // A pan left on the sheet could start a drag no dismissal answers.
    if (!gestureInstalled_) return;
    gestureInstalled_ = false;
    if (auto view = gesture_->view()) view->removeGestureRecognizer(gesture_);
}

void ModalTransitionAnimator::setContentScrollView(const std::shared_ptr<UIScrollView>& scrollView) {
    if (!dragable()) setDragable(true);
    direction = ModalTransitionDirection::bottom;
    gesture_->scrollview = scrollView;
}

void ModalTransitionAnimator::setDirection(ModalTransitionDirection newDirection) {
    direction = newDirection;
    if (direction != ModalTransitionDirection::bottom) gesture_->scrollview = nullptr;
}

std::shared_ptr<UIScrollView> ModalTransitionAnimator::contentScrollView() const { return gesture_->scrollview; }

// --- the transition

double ModalTransitionAnimator::transitionDuration(const std::shared_ptr<Context>&) { return transitionDuration_; }

void ModalTransitionAnimator::animationEnded(bool) {
    isInteractive_ = false;
    transitionContext_.reset();
}

void ModalTransitionAnimator::animateTransition(const std::shared_ptr<Context>& context) {
    if (isInteractive_ || !context) return;
    auto from = context->viewController(UITransitionContextKey::from);
    auto to = context->viewController(UITransitionContextKey::to);
    if (!from || !to) return;
    if (isDismiss_)
        animateDismissal(context, from, to);
    else
        animatePresentation(context, to, from);
}

void ModalTransitionAnimator::animatePresentation(const std::shared_ptr<Context>& context,
                                                  const std::shared_ptr<UIViewController>& sheet,
                                                  const std::shared_ptr<UIViewController>& behind) {
    const auto [container, sheetView, behindView, custom, fullScreen] = sheetTransitionViews(*context, *sheet, *behind);

    bgView_->setFrame({0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()});
    bgView_->setBackgroundColor(bgColor);
    bgView_->setAlpha(0);
    container->addSubview(sheetView);
    sheetView->setAutoresizingMask(kit::kFlexibleSize);

    const CGPoint start = sheetEdgeOrigin(direction, container->frame().size);
    sheetView->setFrame(sheetFrameAt(*sheetView, start, container->bounds().size));
    behindView->addSubview(bgView_);
    if (custom) behind->beginAppearanceTransition(false, true);

    auto self = shared_from_this();
    UIView::animate(
        transitionDuration(context), 0, kSheetSpringDamping, kSheetSpringVelocity,
        UIViewAnimationOptions::curveEaseOut,
        [self, sheetView, behindView] {
            behindView->setTransform(behindView->transform().scaledBy(self->behindViewScale, self->behindViewScale));
            behindView->setAlpha(self->behindViewAlpha);
            sheetView->setFrame({{0, 0}, sheetView->frame().size});
            self->bgView_->setAlpha(1.0);
        },
        [self, context, behind, custom](bool) {
            if (custom) behind->endAppearanceTransition();
            context->completeTransition(!context->transitionWasCancelled());
        });
}

void ModalTransitionAnimator::animateDismissal(const std::shared_ptr<Context>& context,
                                               const std::shared_ptr<UIViewController>& sheet,
                                               const std::shared_ptr<UIViewController>& behind) {
    const auto [container, sheetView, behindView, custom, fullScreen] = sheetTransitionViews(*context, *sheet, *behind);

    if (fullScreen) container->addSubview(behindView);
    container->bringSubviewToFront(sheetView);
    if (!isPriorToIOS8())
        behindView->layer().setTransform(
            CATransform3DScale(behindView->layer().transform(), behindViewScale, behindViewScale, 1));
    behindView->setAlpha(behindViewAlpha);

    const CGRect endFrame =
        sheetFrameAt(*sheetView, sheetEdgeOrigin(direction, sheetView->bounds().size), sheetView->frame().size);
    if (custom) behind->beginAppearanceTransition(true, true);

    auto self = shared_from_this();
    UIView::animate(
        transitionDuration(context), 0, kSheetSpringDamping, kSheetSpringVelocity,
        UIViewAnimationOptions::curveEaseOut,
        [self, sheetView, behindView, endFrame] {
            const CGFloat k = 1 / self->behindViewScale;
            behindView->layer().setTransform(CATransform3DScale(behindView->layer().transform(), k, k, 1));
            behindView->setAlpha(1.0);
            sheetView->setFrame(endFrame);
            self->bgView_->setAlpha(0);
        },
        [self, context, behind, behindView, custom](bool) {
            behindView->layer().setTransform(CATransform3DIdentity);
            // Faded out, it would only lie on the screen behind until the next showing.
            if (!context->transitionWasCancelled()) self->bgView_->removeFromSuperview();
            if (custom) behind->endAppearanceTransition();
            context->completeTransition(!context->transitionWasCancelled());
        });
}

// --- the drag

void ModalTransitionAnimator::handlePan(UIGestureRecognizer& recognizer) {
    auto sheet = modalController_.lock();
    auto sheetView = sheet ? sheet->viewIfLoaded() : nullptr;
    if (!sheetView) return;
    auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
    const CGAffineTransform inverse = sheetView->transform().inverted();
    CGPoint location = recognizer.location();
    if (auto own = recognizer.view()) location = own->convert(location, static_cast<const UIView*>(nullptr));
    location = inverse.apply(location);
    const CGPoint velocity = inverse.apply(pan.velocity());
    const bool vertical = direction == ModalTransitionDirection::bottom;

    switch (recognizer.state()) {
        case UIGestureRecognizer::State::began:
            isInteractive_ = true;
            panLocationStart_ = vertical ? location.y : location.x;
            sheet->dismiss(true);
            break;
        case UIGestureRecognizer::State::changed: {
            const CGRect bounds = sheetView->bounds();
            double progress = 0;
            switch (direction.caseValue()) {
                case ModalTransitionDirection::Case::bottom:
                    progress = (location.y - panLocationStart_) / bounds.height();
                    break;
                case ModalTransitionDirection::Case::left:
                    progress = (panLocationStart_ - location.x) / bounds.width();
                    break;
                case ModalTransitionDirection::Case::right:
                    progress = (location.x - panLocationStart_) / bounds.width();
                    break;
            }
            update(progress);
            break;
        }
        case UIGestureRecognizer::State::ended:
            release(vertical ? velocity.y : velocity.x);
            break;
        case UIGestureRecognizer::State::cancelled:
        case UIGestureRecognizer::State::failed:
            // Taken away mid-drag: let go where it is, at no speed, so the sheet springs back.
            if (isInteractive_) release(0);
            break;
        case UIGestureRecognizer::State::possible:
            break;
    }
}

void ModalTransitionAnimator::release(double velocity) {
    const bool towardsEdge = (velocity > kSheetReleaseSpeed && direction != ModalTransitionDirection::left) ||
                             (velocity < -kSheetReleaseSpeed && direction == ModalTransitionDirection::left);
    if (towardsEdge)
        finish();
    else
        cancel();
    isInteractive_ = false;
}

void ModalTransitionAnimator::startInteractiveTransition(const std::shared_ptr<Context>& context) {
    transitionContext_ = context;
    if (!context) return;
    auto sheet = context->viewController(UITransitionContextKey::from);
    auto behind = context->viewController(UITransitionContextKey::to);
    if (!sheet || !behind) return;
    auto behindView = behind->view();
    if (!isPriorToIOS8())
        behindView->layer().setTransform(
            CATransform3DScale(behindView->layer().transform(), behindViewScale, behindViewScale, 1));
    tempTransform_ = behindView->layer().transform();
    behindView->setAlpha(behindViewAlpha);
    auto container = context->containerView();
    if (sheet->modalPresentationStyle == UIModalPresentationStyle::fullScreen) container->addSubview(behindView);
    container->bringSubviewToFront(sheet->view());
}

void ModalTransitionAnimator::update(double percentComplete) {
    double p = percentComplete;
    if (!bounces && p < 0) p = 0;
    if (!transitionContext_) return;
    auto sheet = transitionContext_->viewController(UITransitionContextKey::from);
    auto behind = transitionContext_->viewController(UITransitionContextKey::to);
    if (!sheet || !behind) return;
    auto sheetView = sheet->view();
    auto behindView = behind->view();
    const CATransform3D captured = tempTransform_.value_or(CATransform3DIdentity);

    const CGFloat s = 1 + (1 / behindViewScale - 1) * p;
    behindView->layer().setTransform(CATransform3DConcat(captured, CATransform3DMakeScale(s, s, 1)));
    behindView->setAlpha(behindViewAlpha + (1 - behindViewAlpha) * p);

    const CGPoint edge = sheetEdgeOrigin(direction, sheetView->bounds().size);
    const CGPoint origin{finiteOrZero(edge.x * p), finiteOrZero(edge.y * p)};
    sheetView->setFrame(sheetFrameAt(*sheetView, origin, sheetView->frame().size));
}

void ModalTransitionAnimator::finish() {
    if (!transitionContext_) return;
    auto context = transitionContext_;
    auto sheet = context->viewController(UITransitionContextKey::from);
    auto behind = context->viewController(UITransitionContextKey::to);
    if (!sheet || !behind) return;
    const auto [container, sheetView, behindView, custom, fullScreen] = sheetTransitionViews(*context, *sheet, *behind);

    const CGRect endFrame =
        sheetFrameAt(*sheetView, sheetEdgeOrigin(direction, sheetView->bounds().size), sheetView->frame().size);
    if (custom) behind->beginAppearanceTransition(true, true);

    auto self = shared_from_this();
    const CATransform3D captured = tempTransform_.value_or(CATransform3DIdentity);
    UIView::animate(
        transitionDuration(context), 0, kSheetSpringDamping, kSheetSpringVelocity,
        UIViewAnimationOptions::curveEaseOut,
        [self, sheetView, behindView, endFrame, captured] {
            const CGFloat k = 1 / self->behindViewScale;
            behindView->layer().setTransform(CATransform3DScale(captured, k, k, 1));
            behindView->setAlpha(1.0);
            sheetView->setFrame(endFrame);
            self->bgView_->setAlpha(0);
        },
        [self, context, behind, custom](bool) {
            self->bgView_->removeFromSuperview();
            if (custom) behind->endAppearanceTransition();
            context->completeTransition(true);
        });
}

void ModalTransitionAnimator::cancel() {
    if (!transitionContext_) return;
    auto context = transitionContext_;
    context->cancelInteractiveTransition();
    auto sheet = context->viewController(UITransitionContextKey::from);
    auto behind = context->viewController(UITransitionContextKey::to);
    if (!sheet || !behind) {
        context->completeTransition(false);
        return;
    }
    const auto [container, sheetView, behindView, custom, fullScreen] = sheetTransitionViews(*context, *sheet, *behind);

    auto self = shared_from_this();
    const CATransform3D captured = tempTransform_.value_or(CATransform3DIdentity);
    UIView::animate(
        kSheetCancelDuration, 0, kSheetSpringDamping, kSheetSpringVelocity, UIViewAnimationOptions::curveEaseOut,
        [self, sheetView, behindView, captured] {
            behindView->layer().setTransform(captured);
            behindView->setAlpha(self->behindViewAlpha);
            sheetView->setFrame({{0, 0}, sheetView->frame().size});
        },
        [self, context, behindView, fullScreen](bool) {
            context->completeTransition(false);
            if (fullScreen) behindView->removeFromSuperview();
        });
}

// --- transitioning delegate

std::shared_ptr<UIViewControllerAnimatedTransitioning> ModalTransitionAnimator::animationControllerForPresented(
    const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    isDismiss_ = false;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> ModalTransitionAnimator::animationControllerForDismissed(
    const std::shared_ptr<UIViewController>&) {
    isDismiss_ = true;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerInteractiveTransitioning> ModalTransitionAnimator::interactionControllerForPresentation(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    return nullptr;
}

std::shared_ptr<UIViewControllerInteractiveTransitioning> ModalTransitionAnimator::interactionControllerForDismissal(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    if (!isInteractive_ || !dragable_) return nullptr;
    isDismiss_ = true;
    return shared_from_this();
}

// --- the pan's delegate

bool ModalTransitionAnimator::shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) {
    return direction == ModalTransitionDirection::bottom;
}

bool ModalTransitionAnimator::shouldRequireFailureOf(UIGestureRecognizer&, UIGestureRecognizer&) {
    return direction == ModalTransitionDirection::bottom;
}

bool ModalTransitionAnimator::shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer& other) {
    return gestureRecognizerToFailPan && gestureRecognizerToFailPan.get() == &other;
}

// --- status bar and system

void ModalTransitionAnimator::orientationChanged(const Notification&) {
    auto sheet = modalController_.lock();
    auto presenting = sheet ? sheet->presentingViewController() : nullptr;
    if (!presenting) return;
    auto view = presenting->view();
    view->setTransform(CGAffineTransform::identity());
    view->setFrame(sheet->view()->bounds());
    view->setTransform(view->transform().scaledBy(behindViewScale, behindViewScale));
}

bool ModalTransitionAnimator::isPriorToIOS8() const {
    return compareNumerically(UIDevice::current().systemVersion(), "8.0.0") >= 0;
}

std::shared_ptr<ModalTransitionAnimator> makeBottomSheetTransition(const std::shared_ptr<UIViewController>& sheet,
                                                                   const std::shared_ptr<UIScrollView>& content) {
    auto animator = std::make_shared<ModalTransitionAnimator>(sheet);
    animator->setDragable(true);
    animator->direction = ModalTransitionDirection::bottom;
    if (content) animator->setContentScrollView(content);
    sheet->transitioningDelegate = animator;
    sheet->modalPresentationStyle = UIModalPresentationStyle::custom;
    return animator;
}
