#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/views/UIResponder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CALayer;
class UIGestureRecognizer;
class NSLayoutConstraint;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class NSLayoutDimension;
class UILayoutGuide;
class Constraint;
class UILayoutPriority;
enum class UILayoutConstraintAxis;  // UIStackView.h

enum class UIViewContentMode {
    scaleToFill, scaleAspectFit, scaleAspectFill, redraw, center, top, bottom, left, right,
    topLeft, topRight, bottomLeft, bottomRight,
};

enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

// Bit set of UIViewAutoresizing, as the phone's: how a view that translates
// its mask keeps its margins and size to its superview when the superview's
// bounds change size (UIView::resizeSubviews).
using UIViewAutoresizing = unsigned;
namespace UIViewAutoresizingMask {
inline constexpr UIViewAutoresizing none = 0;
inline constexpr UIViewAutoresizing flexibleLeftMargin = 1u << 0;
inline constexpr UIViewAutoresizing flexibleWidth = 1u << 1;
inline constexpr UIViewAutoresizing flexibleRightMargin = 1u << 2;
inline constexpr UIViewAutoresizing flexibleTopMargin = 1u << 3;
inline constexpr UIViewAutoresizing flexibleHeight = 1u << 4;
inline constexpr UIViewAutoresizing flexibleBottomMargin = 1u << 5;
}  // namespace UIViewAutoresizingMask

// Options of UIView::animate, a bit set as on the phone; recorded only.
namespace UIViewAnimationOptions {
inline constexpr unsigned none = 0;
inline constexpr unsigned allowUserInteraction = 1u << 1;
inline constexpr unsigned beginFromCurrentState = 1u << 2;
inline constexpr unsigned repeat = 1u << 3;
inline constexpr unsigned autoreverse = 1u << 4;
inline constexpr unsigned curveEaseInOut = 0u << 16;
inline constexpr unsigned curveEaseIn = 1u << 16;
inline constexpr unsigned curveEaseOut = 2u << 16;
inline constexpr unsigned curveLinear = 3u << 16;
inline constexpr unsigned transitionCrossDissolve = 5u << 20;
}  // namespace UIViewAnimationOptions

// What UIView::animate recorded about the last animation it started.
struct UIViewAnimationRecord {
    double duration = 0;
    double delay = 0;
    unsigned options = 0;
    bool spring = false;
    double damping = 0;
    double initialVelocity = 0;
    bool transition = false;
};

// A view without pixels: geometry, hierarchy, appearance attributes and the
// hooks subclasses override. It keeps what the application sets and behaves
// as the application relies on; nothing is drawn.
//
// Making views: every view is owned by a std::shared_ptr and made with
// std::make_shared<T>(frame) (or no argument for a zero frame). Constructors
// never hand out `this` (no shared_from_this in a constructor), but they may
// build the view's tree: a subview added while its superview is still being
// made (or to a view no shared_ptr owns) is its subview at once, in its
// subviews and inside it for every walk up the tree (window, tint, layout,
// coordinates); only `superview()`, which hands out a shared_ptr, answers
// null until a shared_ptr owns the superview.
//
// Ownership: a view owns its subviews; its superview is a weak reference
// (a plain link while no shared_ptr owns the superview yet, which the
// superview clears when it goes, and which reads as no superview once an
// owned superview is being destroyed). A view owns its layer. Removing a
// view from its superview releases the superview's reference to it.
//
// Geometry: center, bounds and transform are stored; frame is derived from
// them (the bounding box of the transformed bounds about the centre).
// Setting the frame of a transformed view sets the centre and the bounds
// size from it. Conversions between views honour every transform on the way.
//
// Timing: everything runs on the main thread. Layout follows the phone's
// display cycle: a view is marked by setNeedsLayout, a change of its bounds,
// a constraint on it added, removed or changed, its intrinsic size
// invalidated (its superview too), or a subview added or removed; at the end
// of every turn of the main run loop each window with a marked view is laid
// out, top down, every marked view once; layoutIfNeeded lays out the marked
// views of its subtree at once. A view marks nothing of its own while its
// layoutSubviews runs (what it places there is laid out in the same pass).
// UIView::animate
// applies the end values at once and calls its completion later on the main
// run loop, after delay + duration on the injectable clock, unless the
// animation is interrupted first (see runningAnimationCount).
//
// Bad input: adding a view to itself or to one of its descendants, or
// inserting at an out-of-range index, is clamped or ignored, never a crash.
class UIView : public UIResponder {
public:
    // The intrinsic size a view reports when it has none along an axis.
    static constexpr CGFloat noIntrinsicMetric = -1;

    UIView() = default;
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    // This view as a shared pointer; null for a view not owned by one.
    std::shared_ptr<UIView> sharedView() { return std::static_pointer_cast<UIView>(weak_from_this().lock()); }

    // --- geometry
    CGRect frame() const;
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const { return bounds_; }
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const { return center_; }
    void setCenter(CGPoint center);
    const CGAffineTransform& transform() const { return transform_; }
    void setTransform(const CGAffineTransform& transform);

    // --- appearance
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::optional<UIColor> color);
    // The own tint, else the nearest ancestor's, else the system blue.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);
    // Called on this view and the descendants that inherit, when the tint they see changes.
    virtual void tintColorDidChange() {}
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { contentMode_ = mode; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask) { autoresizingMask_ = mask; }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool value);
    UISemanticContentAttribute semanticContentAttribute() const { return semantic_; }
    void setSemanticContentAttribute(UISemanticContentAttribute value) { semantic_ = value; }
    CALayer& layer() const { return *layer_; }
    const std::shared_ptr<CALayer>& layerPointer() const { return layer_; }

    // --- hierarchy
    // Null while the superview is not owned by a shared_ptr (still being made).
    std::shared_ptr<UIView> superview() const;
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // Adding a view that has another superview moves it; adding one already
    // here moves it to the front.
    void addSubview(const std::shared_ptr<UIView>& view);
    // An index past the end appends.
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubview(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& above, bool aboveIt);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    bool isDescendant(const UIView& of) const;
    // This view if its tag matches, else the first match depth-first through
    // the subviews in order.
    std::shared_ptr<UIView> viewWithTag(std::int64_t tag);

    // Hooks around hierarchy changes; the base versions do nothing.
    virtual void willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const std::shared_ptr<UIView>& newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(const std::shared_ptr<UIView>& subview) { (void)subview; }
    virtual void willRemoveSubview(const std::shared_ptr<UIView>& subview) { (void)subview; }

    // The window at the root of this view's tree, if the root is one.
    virtual std::shared_ptr<UIView> window() const;
    // True for windows; the root of a tree is a window only if it says so.
    virtual bool isWindow() const { return false; }

    // The view controller whose root view this is; set by the controller.
    void setViewControllerResponder(std::weak_ptr<UIResponder> controller) { controller_ = std::move(controller); }
    std::shared_ptr<UIResponder> viewControllerResponder() const { return controller_.lock(); }
    std::shared_ptr<UIResponder> next() const override;

    // Resigns the first responder if it is this view or inside it. Without
    // `force` a refusal is kept; with it the responder is let go regardless.
    bool endEditing(bool force);
    // This view if it is first responder, else the first found depth-first.
    std::shared_ptr<UIView> findFirstResponder();

    // --- insets
    // A root view's own insets (rootSafeAreaInsets: none, for a window the
    // status bar's room); any other view's are the part of its superview's
    // safe area that it overlaps, unless set explicitly (as the harness sets
    // a window's to play another phone's).
    // At every edge at least the room set by setBarInsets.
    UIEdgeInsets safeAreaInsets() const;
    void setSafeAreaInsets(std::optional<UIEdgeInsets> insets);
    // The room a controller's bars cover at each edge of this view (its
    // navigation bar's bottom, its tab bar's height), measured from its edges:
    // the views under a bar that reach there have it in their safe area, as a
    // translucent bar insets the lists under it.
    void setBarInsets(const UIEdgeInsets& insets);
    const UIEdgeInsets& barInsets() const { return barInsets_; }
    virtual void safeAreaInsetsDidChange() {}
    const UIEdgeInsets& layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const UIEdgeInsets& margins);

    // --- coordinates. A null view means the window (the root of this tree).
    // Views in different trees are converted through their roots, as if
    // the roots (windows) shared one screen.
    CGPoint convert(CGPoint point, const UIView* to) const;
    CGPoint convertFrom(CGPoint point, const UIView* from) const;
    CGRect convert(const CGRect& rect, const UIView* to) const;
    CGRect convertFrom(const CGRect& rect, const UIView* from) const;
    CGPoint convert(CGPoint point, const std::shared_ptr<UIView>& to) const { return convert(point, to.get()); }
    CGPoint convertFrom(CGPoint point, const std::shared_ptr<UIView>& from) const { return convertFrom(point, from.get()); }
    CGRect convert(const CGRect& rect, const std::shared_ptr<UIView>& to) const { return convert(rect, to.get()); }
    CGRect convertFrom(const CGRect& rect, const std::shared_ptr<UIView>& from) const { return convertFrom(rect, from.get()); }
    // A point of the screen the roots share, in this view's coordinates,
    // and one of this view's on the screen: through every transform on the
    // way and the root's own frame.
    CGPoint convertFromScreen(CGPoint point) const { return fromRoot(point); }
    CGPoint convertToScreen(CGPoint point) const { return toRoot(point); }
    // The deepest view containing the point (in this view's coordinates),
    // front-most subviews first, as the phone's hit test finds it: shown, of
    // alpha 0.01 or more, taking touches, and the point inside it and every
    // view on the way down (a subview standing outside its superview takes
    // no touch there). A window lays its marked views out first.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const;
    // The least alpha at which the hit test goes into a view; below it the
    // phone treats the view as hidden to a finger.
    static constexpr CGFloat kLeastTouchableAlpha = 0.01;
    // Whether the hit test may give this view or go into it, wherever the
    // point is: shown, of alpha kLeastTouchableAlpha or more and taking
    // touches. A view reached must be so, and every view above it.
    bool isHitTestable() const { return !hidden_ && userInteractionEnabled_ && alpha_ >= kLeastTouchableAlpha; }

    // --- layout and sizing
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // The turn-end pass: every window with a marked view laid out, as the
    // display cycle does before the loop waits. The main run loop calls it;
    // a reading of the screen outside a turn (a harness) may call it first.
    static void layoutMarkedWindows();
    // Runs layoutSubviews on the marked views of the subtree. A marked view
    // first gives the subviews that do not translate their autoresizing
    // masks the frames their constraints solve to (layout/ConstraintLayout.h),
    // as the phone's layout engine does, a cell (a view that places its
    // content by constraints) running its constraint pass
    // (updateConstraintsIfNeeded) before; a stack arranges its views by its
    // constraints.
    void layoutIfNeeded();
    // True for a view that runs its constraint pass before each layout of
    // its content, as a cell does: table cells, headers and footers, a
    // collection view's cells and supplementary views, and the views of the
    // application's that ask.
    virtual bool placesContentByConstraints() const { return false; }
    virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    int intrinsicContentSizeInvalidationCount() const { return intrinsicInvalidations_; }
    // The size the view would like within `size`; the current size by default.
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();
    // The size the view's constraints give it nearest `targetSize`, from
    // the solution of layout/ConstraintLayout.h: the width from an own
    // width constraint, else the target's width when it has one, else the
    // bounds, else the intrinsic width; the height at that width as near
    // the target's height as the constraints let it (the compressed size,
    // the lowest, for a target of 0): an own height constraint, else the
    // intrinsic height at that width, else the subviews' solution.
    static constexpr CGSize layoutFittingCompressedSize{0, 0};
    CGSize systemLayoutSizeFitting(CGSize targetSize) const;
    // Whether the constraints its superview places it by leave a part of
    // its frame open (x, y, width or height: layout/LayoutAmbiguity.h, whose
    // ambiguousLayoutTrace lists every such view of a tree).
    bool hasAmbiguousLayout() const;
    // A view's constraint pass; a new view, and a cell handed out again by
    // its list, need one.
    virtual void updateConstraints() {}
    void setNeedsUpdateConstraints() { needsUpdateConstraints_ = true; }
    void updateConstraintsIfNeeded();
    virtual void draw(const CGRect& rect) { (void)rect; }
    void setNeedsDisplay() { ++displayRequests_; }
    int setNeedsDisplayCount() const { return displayRequests_; }
    virtual void awakeFromNib() {}

    // --- content priorities (UIViewContentPriorities.cpp): how strongly
    // the view keeps to its content's size per axis in a constraint
    // solution (layout/ConstraintLayout.h), as two optional constraints:
    // no larger at its hugging priority (250, default low, until set), no
    // smaller at its compression resistance (750, default high). Include
    // NSLayoutConstraint.h and UIStackView.h to call these.
    UILayoutPriority contentHuggingPriority(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriority(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);

    // --- layout constraints (NSLayoutConstraint.h), solved where a view
    // lays out by them (layoutIfNeeded above, layout/ConstraintLayout.h).
    // The constraints installed on this view, in the order they were added.
    // Adding one held by another view moves it here; removing one not held
    // here does nothing. These members need views owned by a shared_ptr.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }
    void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list);
    void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list);
    // Anchors of this view (NSLayoutAnchor.h); include that header to use them.
    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutXAxisAnchor leftAnchor();
    NSLayoutXAxisAnchor rightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutYAxisAnchor centerYAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();
    // Guides made on first use and kept for the view's life (UILayoutGuide.h).
    std::shared_ptr<UILayoutGuide> safeAreaLayoutGuide();
    std::shared_ptr<UILayoutGuide> layoutMarginsGuide();
    // The handles the constraint builder made for this view (ConstraintMaker.h),
    // kept so that update and remake find them.
    std::vector<std::shared_ptr<Constraint>>& builderConstraints() { return builderConstraints_; }
    // Marks what lays out by this view's constraints: the view, its
    // superview, and every container above that fits a view placed by
    // constraints from its content (markFittingContainers).
    void constraintsChanged();
    // A number that moves whenever what a solution of this view's
    // subviews' constraints reads may have changed, but for a safe area and
    // whatever a view of the application's own kind sizes itself by
    // (layout/ConstraintLayout.h keeps a stack's fit by it where neither is
    // read): here and on every view above when a constraint held here is
    // added, removed or changed, a subview is added, removed or reordered,
    // the intrinsic size is invalidated or the layout margins change; on the
    // superview and above when the view's frame, hidden state, content
    // priorities or mask translation change (its own frame is its
    // superview's to read).
    std::uint64_t layoutInputRevision() const { return layoutRevision_; }
    // Moves the revision of this view and of every view above it, for a
    // change of what sizes the view that marks nothing (a label's line
    // breaking).
    void layoutInputsChanged();
    // Marks the view and its superview, then each container above while the
    // view below it is placed by constraints: that container's solve sizes
    // it by what its content fits, as the phone's one engine solves the
    // whole window.
    void markFittingContainers();

    // --- gestures
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // --- animation. End values are applied at once; the completion runs on
    // the main run loop after delay + duration on the injectable clock, with
    // finished = true unless the harness asked otherwise. A completion is
    // always called later, never inside the call.
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, double delay, unsigned options, const Animations& animations,
                        Completion completion = nullptr);
    static void animate(double duration, const Animations& animations, Completion completion = nullptr);
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        unsigned options, const Animations& animations, Completion completion = nullptr);
    static void transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                           const Animations& animations, Completion completion = nullptr);
    static void performWithoutAnimation(const Animations& actions);
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    // The duration of the animation block being run, 0 outside one (or
    // inside performWithoutAnimation).
    static double inheritedAnimationDuration();

    // View animations whose completion is still to come. Removing a view's
    // layer animations (layer().removeAllAnimations()) interrupts every one
    // whose block changed that view (or that dissolves it): its completion
    // runs on the next main-queue turn with finished = false and not again.
    static int runningAnimationCount();

    // Harness: what the last animate call recorded, how many ran, and a
    // switch making the next `count` completions report finished = false.
    static std::optional<UIViewAnimationRecord> lastAnimation();
    static int animationCount();
    static void reportNextAnimationsUnfinished(int count);
    static void resetAnimationRecords();

protected:
    // The safe area of this view when it has no superview and none is set.
    virtual UIEdgeInsets rootSafeAreaInsets() const { return {}; }
    // For subclasses reacting to size changes before layout.
    virtual void boundsDidChange(const CGRect& old) { (void)old; }
    // What a change of this view's size from `oldSize` does to the subviews
    // that translate their masks: along each axis the change goes to the
    // flexible parts among left (top) margin, width (height) and right
    // (bottom) margin, in proportion to their sizes (evenly when those are
    // all 0); with none flexible the view keeps its left (top) margin and
    // its size. A size never goes below 0.
    void resizeSubviews(CGSize oldSize);

private:
    friend class CALayer;
    // Inside a timed animation block: this view belongs to the animation.
    void noteAnimatedChange();
    void interruptViewAnimations();
    void moveSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void notifyTintChange();
    void notifyWindowChange(const std::shared_ptr<UIView>& oldWindow, const std::shared_ptr<UIView>& newWindow,
                            bool will);
    UIView* root() const;
    // The superview for walks up the tree, owned or still being made; null
    // for none, and once an owned superview is being destroyed.
    UIView* parentView() const;
    bool laysOutSubviewsByConstraints() const;
    // What the superview's solution reads of this view changed.
    void superviewLayoutInputsChanged();
    CGPoint toSuperview(CGPoint p) const;
    CGPoint fromSuperview(CGPoint p) const;
    CGPoint toRoot(CGPoint p) const;
    CGPoint fromRoot(CGPoint p) const;

    CGPoint center_;
    CGRect bounds_;
    CGAffineTransform transform_;
    CGFloat alpha_ = 1;
    bool hidden_ = false;
    std::int64_t tag_ = 0;
    std::optional<UIColor> backgroundColor_;
    std::optional<UIColor> tintColor_;
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    bool userInteractionEnabled_ = true;
    bool exclusiveTouch_ = false;
    std::string accessibilityIdentifier_;
    UIViewAutoresizing autoresizingMask_ = 0;
    bool translatesAutoresizing_ = true;
    UISemanticContentAttribute semantic_ = UISemanticContentAttribute::unspecified;
    std::shared_ptr<CALayer> layer_ = makeLayer();
    // The owned superview; traded for from unownedSuperview_ on first read
    // once a shared_ptr owns that one.
    mutable std::weak_ptr<UIView> superview_;
    mutable UIView* unownedSuperview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIResponder> controller_;
    std::optional<UIEdgeInsets> safeAreaInsets_;
    UIEdgeInsets barInsets_;
    UIEdgeInsets layoutMargins_{8, 8, 8, 8};
    // Content priorities, horizontal then vertical (UIViewContentPriorities.cpp).
    float hugging_[2] = {250, 250};
    float compressionResistance_[2] = {750, 750};
    bool needsLayout_ = true;
    // A view below this one is marked; the pass walks only such branches.
    bool subtreeNeedsLayout_ = false;
    bool layingOut_ = false;
    bool needsUpdateConstraints_ = true;
    std::uint64_t layoutRevision_ = 0;
    int intrinsicInvalidations_ = 0;
    int displayRequests_ = 0;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestures_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<Constraint>> builderConstraints_;
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
    std::shared_ptr<UILayoutGuide> marginsGuide_;

    std::shared_ptr<CALayer> makeLayer();
};
