#pragma once

#include "platform/ui/controllers/UIViewControllerTransitioning.h"
#include "platform/ui/controls/UIPanGestureRecognizer.h"
#include "platform/ui/drawing/CATransform3D.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class UIScrollView;
class UIView;
class UIViewController;
struct Notification;

struct ModalTransitionDirectionCases {
    enum class Case : std::uint8_t { bottom, left, right };
    static constexpr std::array<std::pair<Case, int>, 3> rawValues{{
        {Case::bottom, 0},
        {Case::left, 1},
        {Case::right, 2},
    }};
};

// The edge of the screen a sheet enters from and leaves to.
class ModalTransitionDirection : public RawValueEnum<ModalTransitionDirection, ModalTransitionDirectionCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const ModalTransitionDirection bottom;
    static const ModalTransitionDirection left;
    static const ModalTransitionDirection right;
};

inline constexpr ModalTransitionDirection ModalTransitionDirection::bottom{ModalTransitionDirection::Case::bottom};
inline constexpr ModalTransitionDirection ModalTransitionDirection::left{ModalTransitionDirection::Case::left};
inline constexpr ModalTransitionDirection ModalTransitionDirection::right{ModalTransitionDirection::Case::right};

// The sheet's pan. With a content scroll view it decides at the first
// movement of every touch sequence whose drag it is: the sheet's when the
// finger moves mostly down while the content stands at its top (or is
// pulled below it), the content's otherwise; for the content's drags it
// fails before it begins, so its target hears nothing of them. Without a
// scroll view it is a plain pan. It holds the scroll view strongly (the
// scroll view does not hold it).
class DetectScrollViewEndGestureRecognizer : public UIPanGestureRecognizer {
public:
    using UIPanGestureRecognizer::UIPanGestureRecognizer;

    std::shared_ptr<UIScrollView> scrollview;

    void reset() override;
    void touchesMoved(const Touches& touches, const UIEvent& event) override;

private:
    std::optional<bool> isFail_;  // this sequence's decision; none until its first movement
};

// The bottom-sheet transition: every picker sheet is presented and dismissed
// through one of these. It slides the sheet in from an edge over a backdrop
// of `bgColor` laid on the screen behind, slides it out again when the sheet
// dismisses itself, and lets the user drag it away, the release speed alone
// deciding whether it goes (faster than 100 points per second towards its
// edge) or springs back.
//
// Ownership: the opener keeps the animator in a property while the sheet is
// shown (the sheet holds its transitioning delegate weakly); the animator
// holds the sheet weakly. The pan it installs is owned by the sheet's view
// and refers back to the animator weakly. Animations keep the animator, both
// controllers and the transition alive until their completion has run.
//
// Timing: everything runs on the main thread; presentation, dismissal,
// finish and cancel are springs on the injectable clock (0.5 s, a cancel
// 0.4 s). A drag the platform cancels, or that fails once under way, is a
// release at speed 0: the sheet springs back. A pan that arrives after its
// sheet has gone does nothing.
class ModalTransitionAnimator : public UIPercentDrivenInteractiveTransition,
                                public UIViewControllerAnimatedTransitioning,
                                public UIViewControllerTransitioningDelegate,
                                public UIGestureRecognizerDelegate,
                                public std::enable_shared_from_this<ModalTransitionAnimator> {
public:
    using Context = UIViewControllerContextTransitioning;

    explicit ModalTransitionAnimator(const std::shared_ptr<UIViewController>& modalViewController);
    ~ModalTransitionAnimator() override;
    ModalTransitionAnimator(const ModalTransitionAnimator&) = delete;
    ModalTransitionAnimator& operator=(const ModalTransitionAnimator&) = delete;

    // Reads true from the start, but a sheet gets its pan only when this is
    // written: true puts a new pan on the sheet's view in place of the one
    // put there before; false takes it away.
    bool dragable() const { return dragable_; }
    void setDragable(bool dragable);

    // The one recogniser that waits for the sheet's pan to fail.
    std::shared_ptr<UIGestureRecognizer> gestureRecognizerToFailPan;
    // When false, a drag past the rest position stops there.
    bool bounces = true;
    // Writing it has no side effect; setDirection does.
    ModalTransitionDirection direction = ModalTransitionDirection::bottom;
    // What the screen behind is given while the sheet is shown; the scale must not be 0.
    CGFloat behindViewScale = 1.0;
    CGFloat behindViewAlpha = 1.0;
    // Of the presentation, the dismissal and a drag's finish, in seconds.
    double transitionDuration() const { return transitionDuration_; }
    void setTransitionDuration(double seconds) { transitionDuration_ = seconds; }
    // The backdrop's colour, taken at each presentation.
    UIColor bgColor;

    // Makes the sheet draggable (when it was not), from the bottom, and its
    // pan defer to `scrollView` (none: a plain pan).
    void setContentScrollView(const std::shared_ptr<UIScrollView>& scrollView);
    // A sheet entering from the left or right never defers to its content.
    void setDirection(ModalTransitionDirection direction);

    // The sheet's pan (an unattached one until `dragable` is written) and the scroll view it watches.
    const std::shared_ptr<DetectScrollViewEndGestureRecognizer>& gesture() const { return gesture_; }
    std::shared_ptr<UIScrollView> contentScrollView() const;
    const std::shared_ptr<UIView>& bgView() const { return bgView_; }

    // --- the transition
    double transitionDuration(const std::shared_ptr<Context>& context) override;
    void animateTransition(const std::shared_ptr<Context>& context) override;
    void animationEnded(bool transitionCompleted) override;

    // --- the drag; these move the views themselves
    void handlePan(UIGestureRecognizer& recognizer);
    void startInteractiveTransition(const std::shared_ptr<Context>& context) override;
    void update(double percentComplete) override;
    void finish() override;
    void cancel() override;

    // --- transitioning delegate
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>& dismissed) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;

    // --- the pan's delegate: a bottom sheet recognises along with others and
    // waits for them to fail; only gestureRecognizerToFailPan waits for it.
    bool shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) override;
    bool shouldRequireFailureOf(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) override;
    bool shouldBeRequiredToFailBy(UIGestureRecognizer& recognizer, UIGestureRecognizer& other) override;

    // The status bar's frame changed: the presenting screen is laid out again.
    void orientationChanged(const Notification& notification);
    // True on 8.0.0 and every later system, so on every system the application runs on.
    bool isPriorToIOS8() const;

    bool isInteractiveForTesting() const { return isInteractive_; }
    bool hasTransitionContextForTesting() const { return transitionContext_ != nullptr; }

private:
    void removeGestureRecognizerFromModalController();
    void animatePresentation(const std::shared_ptr<Context>& context, const std::shared_ptr<UIViewController>& sheet,
                             const std::shared_ptr<UIViewController>& behind);
    void animateDismissal(const std::shared_ptr<Context>& context, const std::shared_ptr<UIViewController>& sheet,
                          const std::shared_ptr<UIViewController>& behind);
    // The drag let go at this speed along the direction's axis.
    void release(double velocity);

    bool dragable_ = true;
    double transitionDuration_ = 0.5;
    std::weak_ptr<UIViewController> modalController_;
    std::shared_ptr<DetectScrollViewEndGestureRecognizer> gesture_;
    bool gestureInstalled_ = false;
    std::shared_ptr<Context> transitionContext_;
    CGFloat panLocationStart_ = 0;
    bool isDismiss_ = true;
    bool isInteractive_ = false;
    std::optional<CATransform3D> tempTransform_;
    std::shared_ptr<UIView> bgView_;
};

// The set-up every bottom sheet is opened with: a new animator for `sheet`,
// draggable, from the bottom, its pan deferring to `content` when there is
// one, made the sheet's transitioning delegate with the custom presentation
// style. The opener keeps what it returns while the sheet is shown (the sheet
// holds its delegate weakly) and presents the sheet itself. `content` is
// read before the sheet's view is loaded: a sheet whose scroll view comes
// with its view is loaded first (loadViewIfNeeded).
std::shared_ptr<ModalTransitionAnimator> makeBottomSheetTransition(const std::shared_ptr<UIViewController>& sheet,
                                                                   const std::shared_ptr<UIScrollView>& content = nullptr);
