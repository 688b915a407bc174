/*
 * Runs a screen controller's life: it loads the view on first need, takes it through its
 * appearance states, keeps the tree of child controllers, and presents and dismisses controllers
 * modally. Appearance changes come in begin and end pairs passed down to the children, and
 * containers, presentations and dismissals go through that same pair. A presentation is recorded
 * on a host found by climbing the parents, so lookups for presented, presenting and dismissing
 * controllers climb the same way. The host also holds the running transition and its coordinator,
 * and both must be released when the move lands or is cancelled. Completions are queued on the
 * main queue instead of being called inside the move.
 */
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/app/UIViewControllerAppearances.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIPopoverPresentationController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controllers/UIViewControllerTransitionCoordinator.h"
#include "platform/ui/controllers/UIViewControllerTransitioning.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace {

// Queues the completion for a later turn of the main queue, so it runs after the caller has
// finished updating its own state. An empty completion queues nothing.
void later(std::function<void()> completion) {
    if (completion) DispatchQueue::main().async(std::move(completion));
}

// Gives the dynamic type's readable name for the log messages. The demangler allocates its result
// with malloc, hence the free, which also accepts the null left by a failure; in that case the raw
// type name is used.
std::string className(const UIViewController& controller) {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : typeid(controller).name();
    std::free(plain);
    return name;
}

// Decides whether the presenter leaves the screen. For the listed styles it gets disappearance
// callbacks and its view goes to the animator; for the rest, such as popover and
// overCurrentContext, it stays behind and hears nothing.
bool coversPresenter(UIModalPresentationStyle style) {
    switch (style) {
        case UIModalPresentationStyle::fullScreen:
        case UIModalPresentationStyle::currentContext:
        case UIModalPresentationStyle::pageSheet:
        case UIModalPresentationStyle::formSheet:
            return true;
        default:
            return false;
    }
}

// The system's cross-dissolve, for a controller whose modal transition style
// asks for it when no custom animator does: the presented view fades in over
// the screen behind, or out of it, over the platform's clock; the
// transition lands when the fade ends, finished or not.
class SystemCrossDissolveTransition : public UIViewControllerAnimatedTransitioning {
public:
    explicit SystemCrossDissolveTransition(bool presenting) : presenting_(presenting) {}

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        return UIViewController::systemTransitionDuration;
    }

    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // The view that fades is the presented one in both directions: the "to" side when
        // presenting, the "from" side when dismissing. Without it there is nothing to animate, but
        // the transition must still be completed or the host would keep holding it.
        auto moving = context->view(presenting_ ? UITransitionContextKey::to : UITransitionContextKey::from);
        if (!moving) {
            context->completeTransition(true);
            return;
        }
        // Read before the alpha is zeroed, so the fade respects the view's own opacity: a view at
        // 0.8 fades from 0 to 0.8 when presented, and from 0.8 to 0 when dismissed, after which
        // 0.8 is put back.
        const CGFloat shown = moving->alpha();
        if (presenting_) {
            // On the animated path present() only sizes the presented view; putting it into the
            // container is the animator's job.
            if (auto container = context->containerView()) container->addSubview(moving);
            moving->setAlpha(0);
        }
        const bool presenting = presenting_;
        UIView::animate(
            transitionDuration(context), [moving, presenting, shown] { moving->setAlpha(presenting ? shown : 0); },
            [context, moving, presenting, shown](bool) {
                // Completing comes before the alpha is restored; the other way round, a dismissed
                // view would flash back at full strength while still in the window.
                context->completeTransition(true);
                // A dismissed view leaves the window faded; it comes back as
                // it was for whoever shows it again.
                if (!presenting) moving->setAlpha(shown);
            });
    }

private:
    bool presenting_;
};

// The system transition that takes time: only an animated cross-dissolve.
// Every other system transition lands within the call.
std::shared_ptr<UIViewControllerAnimatedTransitioning> systemTransition(const UIViewController& moving, bool animated,
                                                                        bool presenting) {
    // A null result tells the caller to land the move at once, without a transition context. The
    // style is read from the controller being presented or dismissed, not from its presenter.
    if (!animated || moving.modalTransitionStyle != UIModalTransitionStyle::crossDissolve) return nullptr;
    return std::make_shared<SystemCrossDissolveTransition>(presenting);
}

}  // namespace

std::shared_ptr<UIPopoverPresentationController> UIViewController::popoverPresentationController() {
    // The style is checked on each call, so a popover controller made earlier is not handed out
    // while another style is set. Once made, the same object is returned, which keeps whatever was
    // configured on it.
    if (modalPresentationStyle != UIModalPresentationStyle::popover) return nullptr;
    if (!popover_) {
        auto self = std::static_pointer_cast<UIViewController>(weak_from_this().lock());
        popover_ = std::make_shared<UIPopoverPresentationController>(self);
    }
    return popover_;
}

namespace {

// Kept beside the controllers rather than in them: a controller holds what
// the phone's holds, and the count is asked of few.
std::unordered_map<const UIViewController*, std::size_t>& appearanceCounts() {
    // Keyed by address, so the destructor must erase the entry; otherwise a new controller
    // allocated at the same address would inherit the old count.
    static std::unordered_map<const UIViewController*, std::size_t> counts;
    return counts;
}

}  // namespace

std::size_t timesAppeared(const UIViewController& controller) {
    // Uses find instead of the subscript operator, so asking about a controller that has not
    // appeared adds no entry.
    auto it = appearanceCounts().find(&controller);
    return it == appearanceCounts().end() ? 0 : it->second;
}

// A child may outlive its parent. The weak parent_ link expires by itself, but pendingParent_ is a
// raw pointer and has to be cleared here, or the child's parent() would follow it into freed
// memory.
UIViewController::~UIViewController() {
    appearanceCounts().erase(this);
    for (auto& child : children_)
        if (child->pendingParent_ == this) child->pendingParent_ = nullptr;
}

// There are two links to a parent. parent_ is the normal weak one; pendingParent_ is set when the
// parent attached the child before a shared_ptr owned it, for example in its constructor. Until
// that ownership exists the pending link yields null, and afterwards it resolves to the parent.
std::shared_ptr<UIViewController> UIViewController::parent() const {
    if (auto p = parent_.lock()) return p;
    if (pendingParent_) return std::static_pointer_cast<UIViewController>(pendingParent_->weak_from_this().lock());
    return nullptr;
}

// --- view

std::shared_ptr<UIView> UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    if (view_ == view) return;
    // The outgoing view drops its link to this controller first, so a view that lives on elsewhere
    // no longer sends responder lookups here.
    if (view_) view_->setViewControllerResponder({});
    view_ = std::move(view);
    if (view_) view_->setViewControllerResponder(std::weak_ptr<UIResponder>(sharedController()));
}

void UIViewController::loadViewIfNeeded() {
    // loadingView_ stops recursion: a loadView() override that asks for view() gets what is set so
    // far, possibly null, instead of starting another load.
    if (view_ || loadingView_) return;
    loadingView_ = true;
    loadView();
    // Covers an override of loadView() that set no view, so viewDidLoad() finds one. The flag is
    // cleared before that hook runs.
    if (!view_) setView(std::make_shared<UIView>(UIWindow::screenBounds()));
    loadingView_ = false;
    viewDidLoad();
}

void UIViewController::loadView() { setView(std::make_shared<UIView>(UIWindow::screenBounds())); }

void UIViewController::insertChildView(UIView& container, const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // Index 0 puts the child's view behind its siblings, so bars already in the container stay in
    // front of it.
    UIScrollView::keepingListsAtTop(*view, [&] { container.insertSubview(view, 0); });
}

// Reserves room for a bar at one edge and sizes the child's view to match. With a container 800
// high and a room of 50, a child that does not extend under the bar gets y 50 and height 750 for a
// top bar, or y 0 and height 750 for a bottom bar. A child that extends keeps the full 800 and
// learns of the bar through the insets alone.
void UIViewController::layoutChildBesideBar(UIView& container, UIViewController* child, UIRectEdge edge,
                                            CGFloat room, bool opaque) {
    room = std::max<CGFloat>(0, room);
    const bool top = edge == UIRectEdge::top;
    // Starts from the current insets and replaces one edge, so room reserved at the opposite edge
    // survives.
    UIEdgeInsets bars = container.barInsets();
    (top ? bars.top : bars.bottom) = room;
    auto view = child ? child->viewIfLoaded() : nullptr;
    // A view that sits in another container, or in none, must not be resized here; the insets are
    // then set without touching it.
    if (view && view->superview().get() != &container) view = nullptr;
    CGRect frame = container.bounds();
    if (view) {
        // Extending under a bar takes the edge flag and, if the bar is opaque, the child's
        // explicit consent as well.
        const bool extendsUnder = (static_cast<unsigned>(child->edgesForExtendedLayout) & static_cast<unsigned>(edge)) &&
                                  (!opaque || child->extendedLayoutIncludesOpaqueBars);
        if (!extendsUnder) {
            frame.size.height = std::max<CGFloat>(0, frame.size.height - room);
            if (top) frame.origin.y += room;
        }
    }
    // Only the child's lists follow their top: a screen going off while the
    // next one shows or hides the bar keeps its own offsets, so it rests at
    // its top again once it is back.
    if (!view) {
        container.setBarInsets(bars);
        return;
    }
    UIScrollView::keepingListsAtTop(*view, [&] {
        container.setBarInsets(bars);
        view->setFrame(frame);
    });
}

void UIViewController::layoutView() {
    if (!view_) return;
    viewWillLayoutSubviews();
    view_->layoutIfNeeded();
    viewDidLayoutSubviews();
}

// --- appearance

std::vector<std::shared_ptr<UIViewController>> UIViewController::childrenForAppearance() const {
    // The list is returned by value, so appearance hooks may attach or detach children while a
    // caller is still looping over it. A container that forwards appearance itself gets an empty
    // list.
    if (!shouldAutomaticallyForwardAppearanceMethods()) return {};
    return children_;
}

// First half of an appearance change. Repeating the current direction is ignored, children
// included, but reversing midway is allowed: appearing may turn into disappearing without
// viewDidAppear ever running, which is how cancelled transitions unwind. The state is set before
// the hook, so a nested call from the hook in the same direction does nothing. The controller is
// told before its children.
void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    using A = UIViewControllerAppearance;
    if (isAppearing) {
        if (appearance_ == A::appearing || appearance_ == A::appeared) return;
        loadViewIfNeeded();
        appearance_ = A::appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == A::disappearing || appearance_ == A::disappeared) return;
        appearance_ = A::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (auto& child : childrenForAppearance()) child->beginAppearanceTransition(isAppearing, animated);
}

// Second half: finishes whichever direction was begun, using the animated flag stored at that
// time. With nothing begun it returns without visiting the children, so an extra call is harmless.
void UIViewController::endAppearanceTransition() {
    using A = UIViewControllerAppearance;
    if (appearance_ == A::appearing) {
        // Layout is done before viewDidAppear, so that hook sees final frames.
        layoutView();
        appearance_ = A::appeared;
        // Counted before the hook, so during the first viewDidAppear timesAppeared() already gives
        // 1.
        ++appearanceCounts()[this];
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == A::disappearing) {
        appearance_ = A::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    for (auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

// --- items

void UIViewController::setTitle(std::optional<std::string> title) {
    // Stored first because navigationItem() may create the item on the next line and seeds it from
    // title_.
    title_ = title;
    navigationItem()->title = title;
}

std::shared_ptr<UINavigationItem> UIViewController::navigationItem() {
    if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>(title_);
    return navigationItem_;
}

std::shared_ptr<UITabBarItem> UIViewController::tabBarItem() {
    if (!tabBarItem_) tabBarItem_ = std::make_shared<UITabBarItem>(title_, nullptr);
    return tabBarItem_;
}

// --- containment

void UIViewController::attachChild(const std::shared_ptr<UIViewController>& child) {
    if (!child || child.get() == this) return;
    // A child has one parent at a time, so it leaves the old one before joining this one.
    if (auto old = child->parent(); old && old.get() != this) old->detachChild(*child);
    // The pending link is tested separately because parent() gives null while this controller is
    // not yet owned by a shared_ptr; without that test, attaching the child twice from a
    // constructor would list it twice.
    if (child->parent().get() == this || child->pendingParent_ == this) return;
    children_.push_back(child);
    if (auto self = std::static_pointer_cast<UIViewController>(weak_from_this().lock())) {
        child->parent_ = self;
        child->pendingParent_ = nullptr;
    } else {
        child->pendingParent_ = this;
    }
}

void UIViewController::detachChild(const UIViewController& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    // Holds the child across the erase. The list may own the last reference, and the links below
    // still have to be reset on a live object.
    auto keep = *it;
    children_.erase(it);
    keep->parent_.reset();
    keep->pendingParent_ = nullptr;
}

// Reorders without adding or losing children: unknown and repeated entries are skipped, and
// children not mentioned follow in their old order. Children A, B, C with the order C, X, C, A
// become C, A, B.
void UIViewController::orderChildren(const std::vector<std::shared_ptr<UIViewController>>& order) {
    std::vector<std::shared_ptr<UIViewController>> sorted;
    for (auto& c : order)
        if (std::find(children_.begin(), children_.end(), c) != children_.end() &&
            std::find(sorted.begin(), sorted.end(), c) == sorted.end())
            sorted.push_back(c);
    for (auto& c : children_)
        if (std::find(sorted.begin(), sorted.end(), c) == sorted.end()) sorted.push_back(c);
    children_ = std::move(sorted);
}

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    if (!child || child.get() == this || child->parent().get() == this) return;
    // Called before attaching, so inside willMove the child's parent() still gives the previous
    // parent, or null.
    child->willMove(sharedController());
    attachChild(child);
}

void UIViewController::removeFromParent() {
    if (auto p = parent()) p->detachChild(*this);
}

// Brings a child on screen when it was added to a parent that is already showing, running both
// appearance halves without animation. If the parent is off screen nothing happens here, since the
// child will appear along with it; a child already on screen is not told twice.
void UIViewController::didMove(const std::shared_ptr<UIViewController>& toParent) {
    if (!toParent || toParent.get() != parent().get() || !toParent->isOnScreen() || isOnScreen()) return;
    // Only a child the parent shows (a container's top or selected one) comes on screen.
    const auto shown = toParent->childrenForAppearance();
    if (std::find(shown.begin(), shown.end(), sharedController()) != shown.end()) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
}

// --- presentation

std::shared_ptr<UIViewController> UIViewController::presentationHost(UIModalPresentationStyle style) {
    // Climbs to the outermost ancestor, or for the two context styles stops at the first
    // controller that defines a presentation context. For a screen in a navigation controller in a
    // tab controller, fullScreen gives the tab controller, while currentContext gives the
    // navigation controller if that one defines the context.
    auto host = sharedController();
    const bool context = style == UIModalPresentationStyle::currentContext ||
                         style == UIModalPresentationStyle::overCurrentContext;
    for (auto c = host; c; c = c->parent()) {
        host = c;
        if (context && c->definesPresentationContext) break;
    }
    return host;
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    // presented_ is stored on the host, which is often an ancestor of the controller being asked,
    // so the parents are searched too.
    for (auto c = std::static_pointer_cast<const UIViewController>(weak_from_this().lock()); c; c = c->parent())
        if (c->presented_) return c->presented_;
    return nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    for (auto c = std::static_pointer_cast<const UIViewController>(weak_from_this().lock()); c; c = c->parent())
        if (auto p = c->presenting_.lock()) return p;
    return nullptr;
}

bool UIViewController::isBeingDismissed() const {
    for (auto c = std::static_pointer_cast<const UIViewController>(weak_from_this().lock()); c; c = c->parent())
        if (c->dismissedBy_.lock()) return true;
    return false;
}

// Finds the move this controller takes part in, at its own level or at an ancestor's: its own
// move, its dismissal by a host, or its presentation. In the last case presentingNow_ must still
// be set, otherwise later moves of the presenter would be reported to a screen that landed long
// ago.
std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator() const {
    for (auto c = std::static_pointer_cast<const UIViewController>(weak_from_this().lock()); c; c = c->parent()) {
        if (c->coordinator_) return c->coordinator_;
        if (auto host = c->dismissedBy_.lock(); host && host->coordinator_) return host->coordinator_;
        if (auto host = c->presenting_.lock(); host && host->coordinator_ && host->presentingNow_)
            return host->coordinator_;
    }
    return nullptr;
}

void UIViewController::beginMove() {
    // A move begun while another is in flight shares its coordinator, so completions already
    // registered there are kept.
    if (!coordinator_)
        coordinator_ = std::make_shared<UIViewControllerTransitionCoordinator>(
            UIViewControllerTransitionCoordinator::inFlight());
}

void UIViewController::endMove() {
    // The coordinator is taken out before it ends, so a second call finds none and does nothing.
    auto coordinator = std::exchange(coordinator_, nullptr);
    if (!coordinator) return;
    for (auto& completion : coordinator->end()) later(std::move(completion));
}

// Asked of the host, not of the controller on which present() was called. It uses viewIfLoaded()
// so that the check does not itself load a view; an unloaded view counts as not in the window. A
// refusal is logged and the caller's completion is not run.
bool UIViewController::mayPresent(const UIViewController& presented) const {
    const char* why = nullptr;
    if (isBeingDismissed())
        why = "which is being dismissed";
    else if (auto own = viewIfLoaded(); !own || !own->window())
        why = "whose view is not in the window";
    if (!why) return true;
    std::fprintf(stderr, "Refused to present %s on %s, %s\n", className(presented).c_str(), className(*this).c_str(),
                 why);
    return false;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                               std::function<void()> completion) {
    if (!viewController || viewController.get() == this) return;
    if (viewController->presenting_.lock() || viewController->parent()) return;
    auto host = presentationHost(viewController->modalPresentationStyle);
    if (!host->mayPresent(*viewController)) return;
    if (host->presented_ || host->transition_) {
        // The phone warns and shows nothing: one presentation per presenter.
        std::fprintf(stderr, "Refused to present %s on %s, which is already presenting %s\n",
                     className(*viewController).c_str(), className(*host).c_str(),
                     host->presented_ ? className(*host->presented_).c_str() : "another");
        return;
    }
    // These links are set before the presented view is loaded, so viewDidLoad can already find its
    // presenter, and a dismissal requested from there is queued until the presentation ends.
    host->presented_ = viewController;
    viewController->presenting_ = host;
    host->presentingNow_ = true;
    host->beginMove();
    const bool covers = coversPresenter(viewController->modalPresentationStyle);

    auto presentedView = viewController->view();
    std::shared_ptr<UIView> window;
    if (auto hostView = host->viewIfLoaded()) window = hostView->window();

    const bool hostLeaves = covers && host->isOnScreen();
    // Remembered for the dismissal, which must give the presenter its appearance back exactly when
    // it was taken away here.
    viewController->coveredPresenter_ = hostLeaves;

    auto delegate = viewController->transitioningDelegate.lock();
    auto animator = delegate ? delegate->animationControllerForPresented(viewController, host, sharedController())
                             : nullptr;
    // Only a custom animator is driven by an interaction controller.
    auto interaction = animator ? delegate->interactionControllerForPresentation(animator) : nullptr;
    if (!animator) animator = systemTransition(*viewController, animated, true);
    if (animator) {
        UIViewControllerContextTransitioning::Parts parts;
        parts.containerView = window ? window : std::make_shared<UIView>(UIWindow::screenBounds());
        parts.from = host;
        parts.to = viewController;
        // A presenter that stays behind keeps its view out of the animator's hands.
        parts.fromView = covers ? host->viewIfLoaded() : nullptr;
        parts.toView = presentedView;
        parts.animator = animator;
        parts.animated = animated;
        parts.interactive = interaction != nullptr;
        presentedView->setFrame(parts.containerView->bounds());

        // The presenter is told it will disappear before the new screen is told it will appear; on
        // landing, the new screen finishes first.
        if (hostLeaves) host->beginAppearanceTransition(false, animated);
        viewController->beginAppearanceTransition(true, animated);
        auto container = parts.containerView;
        // The presenter holds the transition; the transition must not hold it.
        auto land = [weakHost = std::weak_ptr<UIViewController>(host), viewController, hostLeaves, animated, container,
                     completion = std::move(completion)](bool landed) mutable {
            auto host = weakHost.lock();
            if (!host) return;
            // Released before the hooks and queued dismissals below, because dismissPresented()
            // ignores requests while a transition is held.
            host->transition_.reset();
            if (landed) {
                viewController->endAppearanceTransition();
                if (hostLeaves) host->endAppearanceTransition();
                UIApplication::shared().statusBarAppearanceMayHaveChanged();
                later(std::move(completion));
                host->endPresenting(true);
                return;
            }
            // The presentation was cancelled: queued dismissals are dropped, both appearance
            // changes are reversed, and the links are cleared so the host can present again. The
            // completion is not run.
            host->endPresenting(false);
            viewController->beginAppearanceTransition(false, animated);
            viewController->endAppearanceTransition();
            if (hostLeaves) {
                host->beginAppearanceTransition(true, animated);
                host->endAppearanceTransition();
            }
            host->presented_.reset();
            viewController->presenting_.reset();
            viewController->coveredPresenter_ = false;
            if (auto v = viewController->viewIfLoaded(); v && v->superview() == container) v->removeFromSuperview();
        };
        auto context = std::make_shared<UIViewControllerContextTransitioning>(std::move(parts), std::move(land));
        // Stored before the animator starts, because an animator may complete within the call, as
        // the cross-dissolve does when it has no view. Stored afterwards, a finished transition
        // would remain and block later presentations.
        host->transition_ = context;
        if (interaction)
            interaction->startInteractiveTransition(context);
        else
            animator->animateTransition(context);
        return;
    }

    // Without an animator the whole presentation lands within this call, with both appearance
    // halves back to back.
    if (window) {
        presentedView->setFrame(window->bounds());
        window->addSubview(presentedView);
    }
    if (hostLeaves) host->beginAppearanceTransition(false, animated);
    viewController->beginAppearanceTransition(true, animated);
    viewController->endAppearanceTransition();
    if (hostLeaves) host->endAppearanceTransition();
    UIApplication::shared().statusBarAppearanceMayHaveChanged();
    later(std::move(completion));
    host->endPresenting(true);
}

void UIViewController::endPresenting(bool landed) {
    // Cleared first, or the queued dismissals run below would simply queue themselves again. The
    // list is moved out before it is run, so requests made meanwhile go to a fresh one.
    presentingNow_ = false;
    endMove();
    auto pending = std::exchange(pendingDismissals_, {});
    if (!landed) return;
    for (auto& dismissal : pending) dismissal();
}

// Removes what this controller or an ancestor presents, and otherwise this controller itself
// through its presenter. If A presents B and B presents C, B's dismiss removes C and leaves B;
// once C is gone, the same call removes B.
void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    if (auto presented = presentedViewController()) {
        if (auto host = presented->presenting_.lock()) host->dismissPresented(animated, std::move(completion));
        return;
    }
    if (auto presenter = presentingViewController()) presenter->dismissPresented(animated, std::move(completion));
}

void UIViewController::dismissPresented(bool animated, std::function<void()> completion) {
    if (presentingNow_) {
        pendingDismissals_.push_back(
            [weakSelf = weak_from_this(), animated, completion = std::move(completion)]() mutable {
                if (auto self = std::static_pointer_cast<UIViewController>(weakSelf.lock()))
                    self->dismissPresented(animated, std::move(completion));
            });
        return;
    }
    auto first = presented_;
    // Nothing presented, a transition still running or a dismissal already under way all end here,
    // and the completion is dropped.
    if (!first || transition_ || first->dismissedBy_.lock()) return;
    // Everything stacked on top goes with it; the top-most leaves visibly.
    std::vector<std::shared_ptr<UIViewController>> chain{first};
    while (auto next = chain.back()->presented_) chain.push_back(next);
    beginMove();
    // Marked before any hook runs, so isBeingDismissed() is already true inside viewWillDisappear.
    for (auto& vc : chain) vc->dismissedBy_ = sharedController();

    const bool hostReturns = first->coveredPresenter_;
    // Goes from the top of the stack down: with B presenting C, C is told first, then B, and then
    // the presenter that returns.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->beginAppearanceTransition(false, animated);
    if (hostReturns) beginAppearanceTransition(true, animated);

    // The controller directly above the presenter decides the animation for the whole stack;
    // delegates of the ones above it are not asked.
    auto delegate = first->transitioningDelegate.lock();
    auto animator = delegate ? delegate->animationControllerForDismissed(first) : nullptr;
    auto interaction = animator ? delegate->interactionControllerForDismissal(animator) : nullptr;
    if (!animator) animator = systemTransition(*first, animated, false);
    if (!animator) {
        landDismissal(chain, hostReturns, std::move(completion));
        return;
    }
    UIViewControllerContextTransitioning::Parts parts;
    auto firstView = first->viewIfLoaded();
    if (firstView && firstView->superview()) parts.containerView = firstView->superview();
    if (!parts.containerView) parts.containerView = std::make_shared<UIView>(UIWindow::screenBounds());
    parts.from = first;
    parts.to = sharedController();
    parts.fromView = firstView;
    parts.toView = hostReturns ? viewIfLoaded() : nullptr;
    parts.animator = animator;
    parts.animated = animated;
    parts.interactive = interaction != nullptr;

    // Holds the presenter weakly, since the presenter owns the transition that owns this closure,
    // but holds the stack strongly so its controllers last until landing.
    auto land = [weakSelf = weak_from_this(), chain, hostReturns, animated,
                 completion = std::move(completion)](bool landed) mutable {
        auto self = std::static_pointer_cast<UIViewController>(weakSelf.lock());
        if (!self) return;
        self->transition_.reset();
        if (landed) {
            self->landDismissal(chain, hostReturns, std::move(completion));
            return;
        }
        // The gesture let go: everything stays where it was.
        for (auto& vc : chain) vc->dismissedBy_.reset();
        self->endMove();
        // The presenter had begun to appear, so it is sent back off before the dismissed screens
        // complete their return.
        if (hostReturns) {
            self->beginAppearanceTransition(false, animated);
            self->endAppearanceTransition();
        }
        for (auto& vc : chain) {
            vc->beginAppearanceTransition(true, animated);
            vc->endAppearanceTransition();
        }
    };
    auto context = std::make_shared<UIViewControllerContextTransitioning>(std::move(parts), std::move(land));
    transition_ = context;
    if (interaction)
        interaction->startInteractiveTransition(context);
    else
        animator->animateTransition(context);
}

void UIViewController::landDismissal(const std::vector<std::shared_ptr<UIViewController>>& started, bool hostReturns,
                                     std::function<void()> completion) {
    // The chain as it stands now: whatever came to sit on it meanwhile goes
    // with it, as on the phone.
    auto chain = started;
    if (!chain.empty())
        while (auto next = chain.back()->presented_) {
            // Stops at a controller already listed, so links that form a ring cannot loop forever.
            if (std::find(chain.begin(), chain.end(), next) != chain.end()) break;
            // A screen presented after the dismissal began has not been told it is leaving; it
            // needs this first half for the end call below to have an effect.
            if (next->appearance() != UIViewControllerAppearance::disappeared) next->beginAppearanceTransition(false, false);
            chain.push_back(next);
        }
    // The dismissed screens are let go before any appearance ends: a screen
    // that comes back may present again from its viewDidAppear, and that
    // presentation must find nothing presented and must not be cleared after.
    for (auto& vc : chain) {
        vc->presenting_.reset();
        vc->presented_.reset();
        vc->dismissedBy_.reset();
        if (auto v = vc->viewIfLoaded(); v && v->window()) v->removeFromSuperview();
    }
    presented_.reset();
    // The returning presenter gets viewDidAppear before the dismissed screens get
    // viewDidDisappear, top-most first.
    if (hostReturns) endAppearanceTransition();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->endAppearanceTransition();
    UIApplication::shared().statusBarAppearanceMayHaveChanged();
    later(std::move(completion));
    // Comes after the dismissal's completion was queued, so the coordinator's completions run
    // behind it on the main queue.
    endMove();
}

// --- segues

void UIViewController::performSegue(const std::string& identifier, const std::any& sender) {
    auto segue = UIStoryboardSegue::make(sharedController(), identifier);
    // Runs before the segue is performed, so the sender's data can be handed over before the move
    // starts.
    prepare(*segue, sender);
    segue->perform();
}

// --- lookups

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    // Starts at the parent, so a navigation controller does not find itself, and the nearest
    // enclosing one wins.
    for (auto c = parent(); c; c = c->parent())
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(c)) return nav;
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto c = parent(); c; c = c->parent())
        if (auto tab = std::dynamic_pointer_cast<UITabBarController>(c)) return tab;
    return nullptr;
}

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
    ++statusBarUpdates_;
    UIApplication::shared().statusBarAppearanceMayHaveChanged();
}

// Events pass to the parent controller when there is one, otherwise to the view's superview. view_
// is read directly so that walking the responder chain does not load a view; an unloaded root
// controller ends the chain.
std::shared_ptr<UIResponder> UIViewController::next() const {
    if (auto p = parent()) return p;
    if (view_) return view_->superview();
    return nullptr;
}
