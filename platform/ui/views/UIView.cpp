/*
 * Keeps a tree of views with their geometry, links, layout marks and animation bookkeeping, and
 * draws nothing. Geometry setters store centre, bounds and transform and move a revision number up
 * the tree, so a constraint solution kept from earlier can be seen to be stale; a size change also
 * resizes the subviews and marks layout. A mark climbs through parentView() to the window, which
 * joins a process-wide queue that layoutMarkedWindows() empties at the end of a run loop turn.
 * Adding and moving go through moveSubview(), which calls the will hooks before the links change
 * and the did hooks after. Animation blocks run at once, while a shared stack collects the views
 * the setters report, so that an interruption can find them later. The shared lists and counters
 * have no locks, so everything here belongs on the main thread.
 */
#include "platform/ui/views/UIView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/controls/UIGestureRecognizer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <functional>
#include <string>
#include <cmath>
#include <utility>

namespace {

// A view animation whose completion is still to come, with the views its
// block changed: removing those views' animations ends it early, unfinished.
struct ViewAnimationRun {
    UIView::Completion completion;
    // Weak, so a pending animation does not keep a removed view alive.
    std::vector<std::weak_ptr<UIView>> views;
    // Set when the outcome is decided. The run loop still holds the scheduled end, which then
    // finds this set and does nothing.
    bool done = false;
};

// One instance serves all views. The stacks describe the blocks being executed now; `running`
// holds the runs whose completion is still owed.
struct AnimationState {
    bool enabled = true;
    // A depth and not a flag, so that leaving a nested performWithoutAnimation does not switch
    // animation back on for the outer one.
    int withoutAnimationDepth = 0;
    std::vector<double> durations;  // stack of running animation blocks
    std::vector<std::shared_ptr<ViewAnimationRun>> collecting;  // parallel to durations; null outside a timed block
    std::vector<std::shared_ptr<ViewAnimationRun>> running;
    // The record of the animation begun last: a block that starts another animation leaves the
    // inner one's record here.
    std::optional<UIViewAnimationRecord> last;
    int count = 0;
    // How many coming completions are to report finished = false; counted down as animations with
    // a completion start.
    int unfinishedToReport = 0;
};

AnimationState& animationState() {
    static AnimationState state;
    return state;
}

// Reports a run once. The run leaves `running` and its completion is moved out before the call, so
// a completion that starts another animation or reads runningAnimationCount() meets a state in
// which this one is over.
void endViewAnimationRun(const std::shared_ptr<ViewAnimationRun>& run, bool finished) {
    if (run->done) return;
    run->done = true;
    auto& running = animationState().running;
    running.erase(std::remove(running.begin(), running.end(), run), running.end());
    auto completion = std::move(run->completion);
    if (completion) completion(finished);
}

// Runs the block synchronously between a push and a pop of both stacks, then schedules the
// completion. The setters called in the block find the run at the top of `collecting` through
// noteAnimatedChange().
void runAnimation(const UIViewAnimationRecord& record, const UIView::Animations& animations,
                  UIView::Completion completion) {
    auto& state = animationState();
    state.last = record;
    ++state.count;
    const bool animated = state.enabled && state.withoutAnimationDepth == 0;
    auto run = std::make_shared<ViewAnimationRun>();
    run->completion = std::move(completion);
    state.durations.push_back(animated ? record.duration : 0.0);
    // A null entry hides the run of an enclosing block: changes made in an untimed inner block are
    // not credited to the outer animation.
    state.collecting.push_back(animated ? run : nullptr);
    if (animations) animations();
    state.collecting.pop_back();
    state.durations.pop_back();
    // With nothing to report the run is dropped here: it never counts as running and does not use
    // up one of the unfinished reports.
    if (!run->completion) return;
    bool finished = true;
    if (state.unfinishedToReport > 0) {
        --state.unfinishedToReport;
        finished = false;
    }
    // Negative times count as 0: a delay of -1 with a duration of 0.3 waits 0.3. With animation
    // off the wait is 0, but the completion still goes through the run loop.
    const double wait = animated ? std::max(0.0, record.delay) + std::max(0.0, record.duration) : 0.0;
    state.running.push_back(run);
    // The closure shares ownership of the run, so clearing `running` alone does not cancel the
    // completion.
    RunLoop::main().schedule(wait, [run, finished] { endViewAnimationRun(run, finished); });
}

}  // namespace

// In a constructor the virtual calls in setFrame() reach UIView's own versions, so a subclass
// override of setBounds() or boundsDidChange() does not see this first size. No shared_ptr owns
// the view yet, so no animation block collects it either.
UIView::UIView(const CGRect& frame) { setFrame(frame); }

UIView::~UIView() {
    // layerPointer() hands out shared ownership, so the layer may outlive the view and must not
    // keep pointing at it.
    if (layer_) layer_->view_ = nullptr;
    // A subview that outlives a superview no shared_ptr owned keeps no link to it.
    for (auto& sub : subviews_)
        if (sub && sub->unownedSuperview_ == this) sub->unownedSuperview_ = nullptr;
}

// Runs from the initialiser of layer_, before the members declared after it exist, so it must not
// touch them. The layer gets a plain pointer because no shared_ptr to the view exists yet.
std::shared_ptr<CALayer> UIView::makeLayer() {
    auto layer = std::make_shared<CALayer>();
    layer->view_ = this;
    return layer;
}

// --- geometry

CGRect UIView::frame() const {
    // The box is centred on the origin because the transform acts about the view's centre. Bounds
    // of 100 x 50 at centre (60, 45) give (-50, -25, 100, 50) and the frame (10, 20, 100, 50);
    // turned by 90 degrees they give (-25, -50, 50, 100) and the frame (35, -5, 50, 100). The
    // origin of the bounds plays no part.
    const CGRect local{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width, bounds_.size.height};
    const CGRect box = transform_.isIdentity() ? local : transform_.apply(local);
    return box.offsetBy(center_.x, center_.y);
}

void UIView::setFrame(const CGRect& frame) {
    // Noted before any comparison, here and in the other setters that call it, so setting an equal
    // value in a block still ties the view to that animation.
    noteAnimatedChange();
    const CGPoint oldCenter = center_;
    center_ = {frame.midX(), frame.midY()};
    if (center_ != oldCenter) superviewLayoutInputsChanged();
    CGRect b = bounds_;
    b.size = {frame.width(), frame.height()};
    // Goes through the virtual setBounds(), so a subclass that overrides it also sees sizes set by
    // frame. The centre is already new by then, and the origin of the bounds is kept.
    setBounds(b);
}

void UIView::setBounds(const CGRect& bounds) {
    noteAnimatedChange();
    const CGRect old = bounds_;
    bounds_ = bounds;
    // A new size concerns the superview's solution, the subviews and this view's layout. A new
    // origin alone, as in scrolling, leaves the frame as it was, so the superview's revision does
    // not move.
    if (old.size != bounds.size) {
        superviewLayoutInputsChanged();
        // bounds_ must already hold the new size, which resizeSubviews() reads. It runs before
        // boundsDidChange(), so the hook finds the subviews resized.
        resizeSubviews(old.size);
        setNeedsLayout();
        boundsDidChange(old);
    } else if (old.origin != bounds.origin) {
        setNeedsLayout();
        boundsDidChange(old);
    }
}

namespace {

// One axis of a subview in its superview grown by `delta`: its leading
// margin and length after the change, the trailing margin following.
std::pair<CGFloat, CGFloat> resizedAxis(CGFloat lead, CGFloat length, CGFloat oldSuper, CGFloat delta,
                                        bool flexLead, bool flexLength, bool flexTrail) {
    if (!flexLead && !flexLength && !flexTrail) return {lead, length};
    // Example: in a superview growing from 100 to 140, a subview with margin 20, length 60 and
    // trailing margin 20, flexible in the first two, has a flexible total of 80. The margin gains
    // 40 * 20 / 80 = 10 and the length 40 * 60 / 80 = 30, giving {30, 90}; the trailing margin
    // stays 20.
    const CGFloat trail = oldSuper - lead - length;
    const CGFloat parts[3] = {lead, length, trail};
    const bool flexible[3] = {flexLead, flexLength, flexTrail};
    CGFloat total = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i)
        if (flexible[i]) {
            total += parts[i];
            ++count;
        }
    auto share = [&](int i) {
        if (!flexible[i]) return 0.0;
        // When the flexible parts add up to 0 there is no proportion to go by, so they share
        // evenly: two empty margins get 20 each of a delta of 40. `count` is at least 1 because of
        // the early return above.
        return total != 0 ? delta * parts[i] / total : delta / count;
    };
    // Shrinking by more than the length would turn it negative: a length of 10 as the sole
    // flexible part with a delta of -30 ends at 0, not -20.
    return {lead + share(0), std::max(0.0, length + share(1))};
}

}  // namespace

void UIView::resizeSubviews(CGSize oldSize) {
    namespace M = UIViewAutoresizingMask;
    const CGSize now = bounds_.size;
    // A copy: a subview's own hooks may change this view's subviews.
    const auto subs = subviews_;
    for (const auto& sub : subs) {
        const UIViewAutoresizing mask = sub->autoresizingMask_;
        // A subview placed by constraints gets its frame from the solver, so its mask is left out
        // of account.
        if (!sub->translatesAutoresizing_ || mask == M::none) continue;
        const CGRect f = sub->frame();
        const auto [x, width] = resizedAxis(f.minX(), f.width(), oldSize.width, now.width - oldSize.width,
                                            mask & M::flexibleLeftMargin, mask & M::flexibleWidth,
                                            mask & M::flexibleRightMargin);
        const auto [y, height] = resizedAxis(f.minY(), f.height(), oldSize.height, now.height - oldSize.height,
                                             mask & M::flexibleTopMargin, mask & M::flexibleHeight,
                                             mask & M::flexibleBottomMargin);
        // With just the right or bottom margin flexible, position and size come out unchanged;
        // skipping setFrame() then avoids needless marks and hooks.
        if (x != f.minX() || y != f.minY() || width != f.width() || height != f.height())
            sub->setFrame({x, y, width, height});
    }
}

void UIView::setCenter(CGPoint center) {
    noteAnimatedChange();
    if (center == center_) return;
    center_ = center;
    // Moving the view changes nothing inside it, so it needs no layout of its own; what the
    // superview's solution reads has changed.
    superviewLayoutInputsChanged();
}

void UIView::setTransform(const CGAffineTransform& transform) {
    noteAnimatedChange();
    if (transform == transform_) return;
    transform_ = transform;
    superviewLayoutInputsChanged();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool value) {
    if (value == translatesAutoresizing_) return;
    translatesAutoresizing_ = value;
    superviewLayoutInputsChanged();
    // Placed by its frame now, or by the constraints: its superview and
    // what fits it lay out again.
    markFittingContainers();
}

// --- appearance

void UIView::setAlpha(CGFloat alpha) {
    noteAnimatedChange();
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void UIView::setHidden(bool hidden) {
    // An equal value ends here, so hiding a hidden view does not make a stack lay out again.
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    superviewLayoutInputsChanged();
    // Containers that arrange by visibility (stack views) lay out again.
    if (auto* sup = parentView()) sup->setNeedsLayout();
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    noteAnimatedChange();
    backgroundColor_ = std::move(color);
}

UIColor UIView::tintColor() const {
    for (const UIView* v = this; v; v = v->parentView()) {
        if (v->tintColor_) return *v->tintColor_;
    }
    return UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    // The colour that is seen is compared, not the stored one: giving a view the tint it already
    // inherits notifies nobody, and clearing an own tint notifies if the ancestor's differs.
    const UIColor before = tintColor();
    tintColor_ = std::move(color);
    if (tintColor() != before) notifyTintChange();
}

void UIView::notifyTintChange() {
    tintColorDidChange();
    for (auto& sub : subviews_) {
        // A subview with its own tint shields its whole branch, since everything below it reads
        // that tint or a nearer one.
        if (!sub->tintColor_) sub->notifyTintChange();
    }
}

bool UIView::clipsToBounds() const { return layer_->masksToBounds; }
void UIView::setClipsToBounds(bool clips) { layer_->masksToBounds = clips; }

// --- hierarchy

UIView* UIView::root() const {
    const UIView* v = this;
    while (auto* s = v->parentView()) v = s;
    return const_cast<UIView*>(v);
}

namespace {
// True for an object no shared_ptr has owned: its weak self has no owner at
// all, where one whose owner is going has an expired one.
bool neverOwned(const UIView& view) {
    // Two weak pointers that neither precede nor follow each other share an owner, here none at
    // all. expired() would not do: it is true both for an object never owned and for one being
    // destroyed.
    const std::weak_ptr<const Object> self = view.weak_from_this(), none;
    return !self.owner_before(none) && !none.owner_before(self);
}
}  // namespace

// Reads the link and, once the superview has an owner, trades the plain pointer for the weak one;
// both members are mutable so that const walks can do this. The result is a raw pointer that keeps
// nothing alive.
UIView* UIView::parentView() const {
    if (!unownedSuperview_) return superview_.lock().get();
    UIView* parent = unownedSuperview_;
    if (auto owned = parent->sharedView()) {
        superview_ = owned;
        unownedSuperview_ = nullptr;
        return parent;
    }
    // No owner can be locked here: either the superview was never owned and is valid to walk
    // through, or its last owner has gone and it is being destroyed, which must read as no
    // superview.
    return neverOwned(*parent) ? parent : nullptr;
}

std::shared_ptr<UIView> UIView::superview() const {
    auto* parent = parentView();
    return parent ? parent->sharedView() : nullptr;
}

std::shared_ptr<UIView> UIView::window() const {
    UIView* r = root();
    if (!r->isWindow()) return nullptr;
    return r->sharedView();
}

// A view counts as its own descendant. removeFromSuperview() and endEditing() rely on this when
// the view itself is first responder.
bool UIView::isDescendant(const UIView& of) const {
    for (const UIView* v = this; v; v = v->parentView()) {
        if (v == &of) return true;
    }
    return false;
}

void UIView::notifyWindowChange(const std::shared_ptr<UIView>& oldWindow, const std::shared_ptr<UIView>& newWindow,
                                bool will) {
    // Called twice per move: with `will` while the old links still stand, then without it once the
    // new ones do. Each pass goes top down, a view before its subviews.
    if (will) {
        // Appearance values reach a view as it enters a window, before it hears of the move.
        if (newWindow && !oldWindow) UIAppearanceBase::applyAll(*this);
        willMoveToWindow(newWindow);
    } else {
        didMoveToWindow();
    }
    // A copy: a hook may change the subviews.
    const auto subs = subviews_;
    for (auto& sub : subs) sub->notifyWindowChange(oldWindow, newWindow, will);
}

void UIView::moveSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    // If this view lies inside `view`, adding it would close a loop that the walks up the tree
    // would never leave.
    if (!view || view.get() == this || isDescendant(*view)) return;
    // Null while this view is still being made: the subview is linked to it
    // plainly until a shared_ptr owns it (parentView()).
    auto self = sharedView();
    UIView* old = view->parentView();
    // A subview already here is just reordered: no hooks run and no layout is marked, but the
    // revision moves because the order changed.
    if (old == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        const std::size_t from = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // The index was meant for the list before the erase. In [A, B, C], moving A to index 2
        // becomes index 1 of [B, C] and gives [B, A, C]; addSubview() passes 3, which becomes 2
        // and gives [B, C, A].
        if (index > from) --index;
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
        layoutInputsChanged();
        return;
    }
    // Windows and tints are compared while the old links still stand; after relinking the old
    // values could no longer be read.
    const auto oldWindow = view->window();
    const auto newWindow = window();
    const bool windowChanges = oldWindow != newWindow;
    const bool tintChanges = !view->tintColor_ && view->tintColor() != tintColor();
    view->willMoveToSuperview(self);
    if (windowChanges) view->notifyWindowChange(oldWindow, newWindow, true);
    if (old) {
        old->willRemoveSubview(view);
        auto& list = old->subviews_;
        list.erase(std::remove(list.begin(), list.end(), view), list.end());
    }
    // Just one of the two links is set: the weak one if this view has an owner, else the plain
    // one, which parentView() trades later.
    view->superview_ = self;
    view->unownedSuperview_ = self ? nullptr : this;
    // The index is clamped here, after the hooks, because a hook may have shortened the list.
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
    if (old) old->layoutInputsChanged();
    layoutInputsChanged();
    if (old) old->setNeedsLayout();
    setNeedsLayout();
    // Has to follow the relinking: the mark climbs through the new superview and so queues the new
    // window.
    view->setNeedsLayout();
    didAddSubview(view);
    view->didMoveToSuperview();
    if (windowChanges) view->notifyWindowChange(oldWindow, newWindow, false);
    if (tintChanges) view->notifyTintChange();
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { moveSubview(view, subviews_.size()); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) { moveSubview(view, index); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling, bool above) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    if (it == subviews_.end()) {
        // When `sibling` is not a subview here, the view goes to the front for `above` and to the
        // back otherwise.
        moveSubview(view, above ? subviews_.size() : 0);
        return;
    }
    std::size_t index = static_cast<std::size_t>(it - subviews_.begin());
    moveSubview(view, above ? index + 1 : index);
}

void UIView::removeFromSuperview() {
    auto* old = parentView();
    if (!old) return;
    auto self = sharedView();  // keeps this alive until the hooks are done
    const auto oldWindow = window();
    const bool windowChanges = oldWindow != nullptr;
    // A detached view without its own tint falls back to the system blue, so its tint changes if
    // the superview showed another colour.
    const bool tintChanges = !tintColor_ && old->tintColor() != UIColor::systemBlue();
    if (auto responder = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
        responder && responder->isDescendant(*this)) {
        // Done while the view is still attached, so the responder resigns with its superviews and
        // window in reach.
        responder->resignFirstResponder();
    }
    willMoveToSuperview(nullptr);
    if (windowChanges) notifyWindowChange(oldWindow, nullptr, true);
    old->willRemoveSubview(self);
    auto& list = old->subviews_;
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    // Both links go before the did hooks, so didMoveToSuperview() already finds no superview.
    superview_.reset();
    unownedSuperview_ = nullptr;
    old->layoutInputsChanged();
    old->setNeedsLayout();
    didMoveToSuperview();
    if (windowChanges) notifyWindowChange(oldWindow, nullptr, false);
    if (tintChanges) notifyTintChange();
}

// The last element is the front-most one, which hitTest() asks first. Views that are not subviews
// here are ignored.
void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    subviews_.erase(it);
    subviews_.push_back(view);
    layoutInputsChanged();
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), view);
    layoutInputsChanged();
}

std::shared_ptr<UIView> UIView::viewWithTag(std::int64_t tag) {
    if (tag_ == tag) return sharedView();
    for (auto& sub : subviews_) {
        if (auto found = sub->viewWithTag(tag)) return found;
    }
    return nullptr;
}

std::shared_ptr<UIResponder> UIView::next() const {
    // A controller's root view passes on to the controller first; if none is set, or it has gone,
    // the chain goes on to the superview.
    if (auto controller = controller_.lock()) return controller;
    return superview();
}

bool UIView::endEditing(bool force) {
    auto responder = UIResponder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<UIView>(responder);
    // True also means there was nothing to end: no first responder, one that is not a view, or one
    // outside this tree.
    if (!view || !view->isDescendant(*this)) return true;
    if (view->resignFirstResponder()) return true;
    if (!force) return false;
    giveUpFirstResponder();
    return true;
}

std::shared_ptr<UIView> UIView::findFirstResponder() {
    if (isFirstResponder()) return sharedView();
    for (auto& sub : subviews_) {
        if (auto found = sub->findFirstResponder()) return found;
    }
    return nullptr;
}

// --- insets

UIEdgeInsets UIView::safeAreaInsets() const {
    // Computed afresh on each read, so a change above shows without being passed down. Example: in
    // a 400 x 800 superview with insets of 50 at the top and 30 at the bottom, a frame of (0, 20,
    // 400, 780) overlaps 50 - 20 = 30 at the top and 800 - (800 - 30) = 30 at the bottom.
    UIEdgeInsets own;
    if (safeAreaInsets_) {
        own = *safeAreaInsets_;
    } else if (const auto* sup = parentView(); !sup) {
        own = rootSafeAreaInsets();
    } else {
        const UIEdgeInsets outer = sup->safeAreaInsets();
        const CGRect inner = sup->bounds();
        // The frame is in the superview's bounds coordinates; taking off their origin measures it
        // from the visible edge, so a scrolled superview gives the right overlap.
        const CGRect f = frame().offsetBy(-inner.origin.x, -inner.origin.y);
        own = {
            std::max(0.0, outer.top - f.minY()),
            std::max(0.0, outer.left - f.minX()),
            std::max(0.0, f.maxY() - (inner.height() - outer.bottom)),
            std::max(0.0, f.maxX() - (inner.width() - outer.right)),
        };
    }
    // The bars are a minimum at each edge, not an addition, and they apply over explicitly set
    // insets too.
    return {std::max(own.top, barInsets_.top), std::max(own.left, barInsets_.left),
            std::max(own.bottom, barInsets_.bottom), std::max(own.right, barInsets_.right)};
}

void UIView::setBarInsets(const UIEdgeInsets& insets) {
    if (insets == barInsets_) return;
    barInsets_ = insets;
    safeAreaInsetsDidChange();
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
    if (margins == layoutMargins_) return;
    layoutMargins_ = margins;
    layoutInputsChanged();
}

void UIView::setSafeAreaInsets(std::optional<UIEdgeInsets> insets) {
    safeAreaInsets_ = insets;
    safeAreaInsetsDidChange();
}

// --- coordinates

CGPoint UIView::toSuperview(CGPoint p) const {
    // Makes the point relative to the middle of the bounds, about which the transform acts. With
    // bounds (0, 100, 200, 300), centre (100, 150) and no transform, (10, 120) becomes (-90, -130)
    // and then (10, 20) in the superview.
    const CGPoint local{p.x - bounds_.origin.x - bounds_.size.width / 2, p.y - bounds_.origin.y - bounds_.size.height / 2};
    const CGPoint moved = transform_.apply(local);
    return {moved.x + center_.x, moved.y + center_.y};
}

CGPoint UIView::fromSuperview(CGPoint p) const {
    const CGPoint rel{p.x - center_.x, p.y - center_.y};
    // Undoes toSuperview() in reverse order: centre, transform, then the origin of the bounds.
    const CGPoint local = transform_.inverted().apply(rel);
    return {local.x + bounds_.origin.x + bounds_.size.width / 2, local.y + bounds_.origin.y + bounds_.size.height / 2};
}

CGPoint UIView::toRoot(CGPoint p) const {
    const UIView* v = this;
    while (auto* s = v->parentView()) {
        p = v->toSuperview(p);
        v = s;
    }
    // The root's own frame places it on the screen.
    return v->toSuperview(p);
}

CGPoint UIView::fromRoot(CGPoint p) const {
    std::vector<const UIView*> chain;
    // Collected upwards but applied from the root down, because each fromSuperview() needs a point
    // in the coordinates of the view above it.
    for (const UIView* v = this; v; v = v->parentView()) chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromSuperview(p);
    return p;
}

CGPoint UIView::convert(CGPoint point, const UIView* to) const {
    if (to == this) return point;
    const CGPoint screen = toRoot(point);
    // toRoot() also applied the root's own placement on the screen; this step takes it off again,
    // leaving the root's own coordinates.
    if (!to) return root()->fromSuperview(screen);
    return to->fromRoot(screen);
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* from) const {
    if (from == this) return point;
    const CGPoint screen = from ? from->toRoot(point) : root()->toSuperview(point);
    return fromRoot(screen);
}

namespace {
// Maps all four corners, since a rotation can make any of them the outermost. Turning (0, 0, 100,
// 50) by 90 degrees with (x, y) to (-y, x) gives corners from (-50, 0) to (0, 100), so the box is
// (-50, 0, 50, 100).
template <class F>
CGRect boxOfCorners(const CGRect& r, F map) {
    const CGPoint corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    CGFloat x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& c : corners) {
        const CGPoint p = map(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

CGRect UIView::convert(const CGRect& rect, const UIView* to) const {
    return boxOfCorners(rect, [&](CGPoint p) { return convert(p, to); });
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* from) const {
    return boxOfCorners(rect, [&](CGPoint p) { return convertFrom(p, from); });
}

bool UIView::pointInside(CGPoint point) const { return bounds_.contains(point); }

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
    if (!isHitTestable()) return nullptr;
    if (!pointInside(point)) return nullptr;
    // Backwards, because later subviews lie in front. The first one that answers wins, and one
    // that returns null lets the point through to the sibling behind it.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto sub = *it;
        if (auto hit = sub->hitTest(sub->fromSuperview(point))) return hit;
    }
    return sharedView();
}

// --- layout

bool UIView::laysOutSubviewsByConstraints() const {
    return std::any_of(subviews_.begin(), subviews_.end(),
                       [](const auto& sub) { return sub && !sub->translatesAutoresizingMaskIntoConstraints(); });
}

namespace {

// The windows with a marked view, for the turn-end pass.
std::vector<std::weak_ptr<UIView>>& windowsToLayOut() {
    static std::vector<std::weak_ptr<UIView>> windows;
    return windows;
}

void queueWindowForLayout(UIView& window) {
    // The static initialiser registers the turn-end observer once, when a window is first queued.
    static const bool observing = [] {
        RunLoop::main().addTurnEndObserver(&UIView::layoutMarkedWindows);
        return true;
    }();
    (void)observing;
    auto shared = window.sharedView();
    // The queue holds weak pointers, so a window that no shared_ptr owns cannot be queued.
    if (!shared) return;
    auto& windows = windowsToLayOut();
    for (auto& queued : windows)
        if (queued.lock() == shared) return;
    windows.push_back(shared);
}

}  // namespace

void UIView::setNeedsLayout() {
    // During its own layout a view does not mark itself, or a layoutSubviews() that resizes the
    // view would ask for another pass each time. The views above are still marked as having work
    // below.
    if (!layingOut_) needsLayout_ = true;
    // Every branch down to a marked view is walked by the pass; the window
    // at the top is queued for it.
    UIView* top = this;
    for (UIView* v = parentView(); v; v = v->parentView()) {
        v->subtreeNeedsLayout_ = true;
        top = v;
    }
    // The flags are tested because a window that calls this from its own layout may have set
    // neither of them.
    if (top->isWindow() && (top->needsLayout_ || top->subtreeNeedsLayout_)) queueWindowForLayout(*top);
}

void UIView::layoutInputsChanged() {
    // Unique across views, so a revision read once is never met again.
    static std::uint64_t last = 0;
    // Each view on the way up gets its own number: with `last` at 7, a view and its superview
    // become 8 and 9.
    for (UIView* v = this; v; v = v->parentView()) v->layoutRevision_ = ++last;
}

void UIView::superviewLayoutInputsChanged() {
    if (auto* sup = parentView()) sup->layoutInputsChanged();
}

// Example: a label in a stack in a card in a root view, with stack and card placed by constraints
// and the root view by its frame. Label, stack, card and root view are marked; the climb stops
// there because the root view's size does not depend on its content.
void UIView::markFittingContainers() {
    setNeedsLayout();
    UIView* placed = parentView();
    if (!placed) return;
    placed->setNeedsLayout();
    for (UIView* above = placed->parentView(); above && !placed->translatesAutoresizingMaskIntoConstraints();
         placed = above, above = above->parentView())
        above->setNeedsLayout();
}

void UIView::invalidateIntrinsicContentSize() {
    ++intrinsicInvalidations_;
    layoutInputsChanged();
    // The size is the superview's to place by (its constraints, a stack),
    // and a fit of it is read above.
    markFittingContainers();
}

void UIView::layoutMarkedWindows() {
    // What a pass marks anew (a view a layout hid, a text set there) is laid
    // out in the same turn; a layout that keeps marking gives way after a few.
    for (int round = 0; round < 4 && !windowsToLayOut().empty(); ++round) {
        // Taken out before the walk, so windows queued by these layouts form a new list for the
        // next round and do not alter the one being walked.
        const auto windows = std::move(windowsToLayOut());
        windowsToLayOut().clear();
        // A window that has since become a subview is skipped: it is laid out with the tree that
        // holds it.
        for (const auto& weak : windows)
            if (auto window = weak.lock(); window && !window->parentView()) window->layoutIfNeeded();
    }
    // Views that mark each other as they lay out: said once per window and
    // views, and left marked for the next turn.
    for (const auto& weak : windowsToLayOut()) {
        const auto window = weak.lock();
        if (!window || window->parentView()) continue;
        std::string marked;
        int named = 0;
        std::function<void(const UIView&)> walk = [&](const UIView& view) {
            if (view.needsLayout_ && named < 4) {
                int status = 0;
                // The demangler allocates the name with malloc, hence the free below. If it fails,
                // the raw type name is used.
                char* plain = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
                marked += (named++ ? ", " : "") + std::string(status == 0 && plain ? plain : typeid(view).name());
                std::free(plain);
            }
            for (const auto& sub : view.subviews_) walk(*sub);
        };
        walk(*window);
        if (named == 0) continue;
        static std::vector<std::pair<std::weak_ptr<UIView>, std::string>> told;
        // Entries of windows that have gone are dropped first, so the list does not grow with each
        // window ever reported.
        std::erase_if(told, [](const auto& entry) { return entry.first.expired(); });
        const bool again = std::any_of(told.begin(), told.end(), [&](const auto& entry) {
            return entry.first.lock() == window && entry.second == marked;
        });
        if (again) continue;
        told.emplace_back(window, marked);
        std::fprintf(stderr, "Layout did not settle in 4 rounds: still marked for layout: %s\n", marked.c_str());
    }
}

void UIView::layoutIfNeeded() {
    // A layoutSubviews() may drop the last outside reference to this view; the local one keeps it
    // valid to the end of the method.
    auto keepAlive = sharedView();
    if (needsLayout_) {
        // Cleared before the layout runs, and layingOut_ keeps it clear while layoutSubviews()
        // changes this view.
        needsLayout_ = false;
        layingOut_ = true;
        // As the phone's layout engine does before the view's own layout:
        // the constraint pass, then what the constraints place has its
        // frame when layoutSubviews runs.
        if (placesContentByConstraints()) updateConstraintsIfNeeded();
        if (laysOutSubviewsByConstraints()) layoutSubviewsFromConstraints(*this);
        layoutSubviews();
        layingOut_ = false;
    } else if (!subtreeNeedsLayout_) {
        return;
    }
    // Cleared before the subviews are walked, so a mark set during their layouts survives for
    // another round. The subviews' flags are read as each one's turn comes, which lets a view
    // marked by an earlier sibling still be laid out in this walk.
    subtreeNeedsLayout_ = false;
    const auto subs = subviews_;
    for (auto& sub : subs)
        if (sub->needsLayout_ || sub->subtreeNeedsLayout_) sub->layoutIfNeeded();
}

CGSize UIView::sizeThatFits(CGSize size) const {
    (void)size;
    return bounds_.size;
}

void UIView::sizeToFit() {
    const CGSize fitted = sizeThatFits(bounds_.size);
    // The frame's origin is kept, not the centre: without a transform, (10, 20, 100, 40) fitted to
    // 60 x 30 becomes (10, 20, 60, 30), and the centre moves from (60, 40) to (40, 35).
    CGRect f = frame();
    f.size = fitted;
    setFrame(f);
}

void UIView::updateConstraintsIfNeeded() {
    if (!needsUpdateConstraints_) return;
    // Cleared before the call, so an updateConstraints() that asks for another pass keeps its
    // request.
    needsUpdateConstraints_ = false;
    updateConstraints();
}

// --- gestures

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    // A recognizer serves one view at a time, so it leaves its former view before joining this
    // one.
    if (auto old = recognizer->view(); old && old.get() != this) old->removeGestureRecognizer(recognizer);
    if (std::find(gestures_.begin(), gestures_.end(), recognizer) != gestures_.end()) return;
    gestures_.push_back(recognizer);
    // The link back needs an owner: sharedView() is null while this view is still in its
    // constructor.
    recognizer->view_ = sharedView();
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    auto it = std::find(gestures_.begin(), gestures_.end(), recognizer);
    if (it == gestures_.end()) return;
    (*it)->view_.reset();
    gestures_.erase(it);
}

// --- animation

void UIView::animate(double duration, double delay, unsigned options, const Animations& animations,
                     Completion completion) {
    runAnimation({duration, delay, options, false, 0, 0, false}, animations, std::move(completion));
}

void UIView::animate(double duration, const Animations& animations, Completion completion) {
    animate(duration, 0, UIViewAnimationOptions::none, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, double dampingRatio, double initialVelocity, unsigned options,
                     const Animations& animations, Completion completion) {
    // Damping and velocity are just recorded; the completion's time comes from delay and duration
    // alone.
    runAnimation({duration, delay, options, true, dampingRatio, initialVelocity, false}, animations,
                 std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                        const Animations& animations, Completion completion) {
    // The dissolve belongs to the view it runs on, whatever its block changes.
    runAnimation({duration, 0, options, false, 0, 0, true},
                 [&] {
                     // Must run inside the block, where runAnimation() has this run at the top of
                     // the collecting stack. Capturing by reference is fine because the block is
                     // run before runAnimation() returns.
                     if (view) view->noteAnimatedChange();
                     if (animations) animations();
                 },
                 std::move(completion));
}

void UIView::noteAnimatedChange() {
    auto& state = animationState();
    if (state.collecting.empty() || !state.collecting.back()) return;
    auto self = weak_from_this();
    // A view still in its constructor, or already being destroyed, has no owner to refer to and is
    // not collected.
    if (self.expired()) return;
    auto& views = state.collecting.back()->views;
    // Compares owners without locking, so a view changed several times in one block is listed
    // once.
    for (auto& v : views)
        if (!v.owner_before(self) && !self.owner_before(v)) return;
    views.push_back(std::static_pointer_cast<UIView>(self.lock()));
}

void UIView::interruptViewAnimations() {
    // Collected first, because the loop below erases from `running`, which would invalidate an
    // iteration over it.
    std::vector<std::shared_ptr<ViewAnimationRun>> hit;
    for (auto& run : animationState().running)
        for (auto& v : run->views)
            if (v.lock().get() == this) {
                hit.push_back(run);
                break;
            }
    for (auto& run : hit) {
        // Taken off now, reported on the next turn, as the phone does.
        run->done = true;
        auto& running = animationState().running;
        running.erase(std::remove(running.begin(), running.end(), run), running.end());
        if (auto completion = std::move(run->completion))
            RunLoop::main().schedule(0, [completion = std::move(completion)] { completion(false); });
    }
}

int UIView::runningAnimationCount() { return static_cast<int>(animationState().running.size()); }

void UIView::performWithoutAnimation(const Animations& actions) {
    auto& state = animationState();
    ++state.withoutAnimationDepth;
    // Makes inheritedAnimationDuration() answer 0 inside the actions, even within a timed block;
    // the depth does the same for animations started there.
    state.durations.push_back(0.0);
    if (actions) actions();
    state.durations.pop_back();
    --state.withoutAnimationDepth;
}

void UIView::setAnimationsEnabled(bool enabled) { animationState().enabled = enabled; }
bool UIView::areAnimationsEnabled() { return animationState().enabled; }

double UIView::inheritedAnimationDuration() {
    const auto& state = animationState();
    return state.durations.empty() ? 0.0 : state.durations.back();
}

std::optional<UIViewAnimationRecord> UIView::lastAnimation() { return animationState().last; }
int UIView::animationCount() { return animationState().count; }
// A negative count is taken as 0.
void UIView::reportNextAnimationsUnfinished(int count) { animationState().unfinishedToReport = std::max(0, count); }

// The block stacks and the withoutAnimation depth are left alone, since they belong to calls that
// may still be executing. Completions already scheduled still come, but interruptViewAnimations()
// no longer finds their runs.
void UIView::resetAnimationRecords() {
    auto& state = animationState();
    state.last.reset();
    state.running.clear();
    state.count = 0;
    state.unfinishedToReport = 0;
    state.enabled = true;
}
