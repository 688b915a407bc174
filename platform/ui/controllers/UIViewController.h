#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/views/UIResponder.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIView;
class UINavigationItem;
class UITabBarItem;
class UINavigationController;
class UITabBarController;
class UIStoryboardSegue;
class UIViewControllerTransitioningDelegate;
class UIViewControllerContextTransitioning;
class UILayoutSupport;
class UIViewControllerTransitionCoordinator;
class UIPopoverPresentationController;

enum class UIModalPresentationStyle {
    fullScreen, pageSheet, formSheet, currentContext, custom, overFullScreen, overCurrentContext, popover, none,
};
enum class UIModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };
// `default_` is the phone's `.default` (dark content), renamed because
// `default` is a C++ keyword.
enum class UIStatusBarStyle { default_, lightContent };

// The edges of a screen's view that reach under the bars around it; a set
// of bits (`all` is every edge).
enum class UIRectEdge : unsigned { none = 0, top = 1, left = 2, bottom = 4, right = 8, all = 15 };

// Where a controller stands in its appearance cycle.
enum class UIViewControllerAppearance { disappeared, appearing, appeared, disappearing };

// A screen: a lazily loaded root view, the view life cycle, containment and
// modal presentation.
//
// View: `view()` loads on first use through the overridable loadView (a
// plain view the size of the screen) and then viewDidLoad. Constructors do
// nothing that needs shared_from_this; set-up belongs in viewDidLoad.
//
// Appearance: viewWillAppear/viewDidAppear/viewWillDisappear/viewDidDisappear
// are driven by beginAppearanceTransition/endAppearanceTransition, which
// keep a state so no call comes twice in a row (a will-appear on a screen
// already appearing is dropped). Becoming a window's root, being pushed or
// popped, a tab selection and presentation all drive them. A controller
// passes its own transitions on to the children it shows (all children by
// default; a navigation controller its top, a tab bar controller its
// selected tab). viewWillLayoutSubviews, a layout pass of the view and
// viewDidLayoutSubviews run between will-appear and did-appear, and on
// layoutView().
//
// Transitions complete within the call: every appearance call has run
// when present, dismiss, push or pop return. Only completion handlers are
// later: they are queued on the main queue, so they run in call order and
// never inside the call. The one system transition that takes time is an
// animated presentation or dismissal of a controller whose
// modalTransitionStyle is crossDissolve (and that no custom animator moves):
// its view fades in or out over systemTransitionDuration on the clock, and
// it lands, as a custom transition does, when the fade ends.
//
// Presentation: the presenting controller is the root-most ancestor of the
// caller (for the current-context styles, the nearest ancestor that defines
// a presentation context), as on the phone. A presenting controller whose
// view is not in a window, or that a dismissal takes (in flight, or
// running within the call), cannot present: the present is refused with
// one line to the standard error naming both controllers, and its
// completion never runs. Presenting while that controller already presents
// something (or while its own presentation or dismissal is in flight) is
// refused the same way ("…, which is already presenting Z"); presenting a
// controller that is already presented or contained is ignored. Either
// way its completion never runs.
// For full-screen, current-context, page-sheet and form-sheet styles the
// screen behind disappears and reappears on dismissal; for the over-styles,
// custom and popover it gets no calls. dismiss dismisses what this
// controller (or the container it sits in) presents, with everything
// presented on top of it; with nothing presented it dismisses this screen,
// or the presented container it sits in; with neither it does nothing and
// its completion never runs. A dismissal takes the whole chain presented
// from where it starts, as that chain stands when it lands, and takes every
// view of it out of the window. A dismissal has let its screens go before
// the screen behind gets viewDidAppear, so that screen may present from it.
// transitionCoordinator() answers, while a presentation or dismissal runs,
// for each controller it moves and its host: a completion given to it runs
// once the move has landed or been rolled back.
//
// Custom transitions: when the presented controller has a
// transitioningDelegate (held weakly) that answers an animator, present and
// dismiss hand the move to it (UIViewControllerTransitioning.h). Will-appear
// and will-disappear run at the start; the presentation lands, with the
// did-calls and the completion, only when the animator calls
// completeTransition(true). completeTransition(false) rolls it back: a
// presentation is undone (the screens get the reverse calls, the completion
// never runs); a dismissal leaves the screen presented. While one is in
// flight the presenter ignores further presents and dismisses. With no
// delegate, or no animator, the system transition runs as above (an
// animated cross-dissolve is in flight the same way while it fades).
//
// Segues: performSegue looks the identifier up among the factories
// registered for this controller's class or storyboard (UIStoryboardSegue.h),
// calls prepare, then pushes the destination when this controller sits in a
// navigation controller and presents it otherwise. An unknown identifier is
// a programming error: std::logic_error naming it.
//
// Main thread only, as every controller is.
class UIViewController : public UIResponder {
public:
    UIViewController() = default;
    explicit UIViewController(std::optional<std::string> nibName) : nibName_(std::move(nibName)) {}
    ~UIViewController() override;

    std::shared_ptr<UIViewController> sharedController() {
        return std::static_pointer_cast<UIViewController>(shared_from_this());
    }

    // --- view
    std::shared_ptr<UIView> view();
    void setView(std::shared_ptr<UIView> view);
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    const std::optional<std::string>& nibName() const { return nibName_; }
    // The storyboard this controller was made from, when it was.
    const std::optional<std::string>& storyboardName() const { return storyboardName_; }
    void setStoryboardName(std::string name) { storyboardName_ = std::move(name); }

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void awakeFromNib() {}
    virtual void didReceiveMemoryWarning() {}
    // The view is about to take `size` (a rotation or a window resize,
    // told by the harness or a container).
    virtual void viewWillTransition(CGSize size, UIViewControllerTransitionCoordinator& coordinator) {
        (void)size, (void)coordinator;
    }
    // viewWillLayoutSubviews, the view's layoutIfNeeded, viewDidLayoutSubviews.
    void layoutView();

    // --- appearance
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    UIViewControllerAppearance appearance() const { return appearance_; }
    bool isOnScreen() const {
        return appearance_ == UIViewControllerAppearance::appeared ||
               appearance_ == UIViewControllerAppearance::appearing;
    }
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

    // --- items
    std::optional<std::string> title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title);
    std::shared_ptr<UINavigationItem> navigationItem();
    std::shared_ptr<UITabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<UITabBarItem> item) { tabBarItem_ = std::move(item); }

    // --- containment
    // Adds the child (moving it from another parent); calls willMove first.
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Calls didMove(nullptr) only when the caller called willMove(nullptr)
    // first, as on the phone; this implementation calls neither itself.
    void removeFromParent();
    virtual void willMove(const std::shared_ptr<UIViewController>& toParent) { (void)toParent; }
    // The base brings the child on screen when its new parent is on screen;
    // overrides call it.
    virtual void didMove(const std::shared_ptr<UIViewController>& toParent);
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    std::shared_ptr<UIViewController> parent() const;

    // --- presentation
    // A dismissal asked for while a presentation runs (a presented screen
    // that closes itself as it loads or appears) waits until that
    // presentation has landed, then runs: nothing presented is left on
    // screen once its controller has gone.
    virtual void present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                         std::function<void()> completion = nullptr);
    virtual void dismiss(bool animated, std::function<void()> completion = nullptr);
    // What this controller, or the nearest ancestor presenting, presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    // Who presented this controller, or the nearest presented ancestor.
    std::shared_ptr<UIViewController> presentingViewController() const;
    bool isBeingPresentedModally() const { return presentingViewController() != nullptr; }
    UIModalPresentationStyle modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    UIModalTransitionStyle modalTransitionStyle = UIModalTransitionStyle::coverVertical;
    // How long the system's cross-dissolve runs, as on the phone.
    static constexpr double systemTransitionDuration = 0.3;
    bool definesPresentationContext = false;
    CGSize preferredContentSize;
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate;
    // The popover set-up of this screen while its style is popover (made on
    // the first request, kept across presentations); null for other styles.
    std::shared_ptr<UIPopoverPresentationController> popoverPresentationController();
    // Whether a custom presentation or dismissal this controller hosts is in flight.
    bool isHostingTransition() const { return transition_ != nullptr; }
    // Whether a dismissal under way takes this controller (or the presented
    // container it sits in).
    bool isBeingDismissed() const;
    // The presentation or dismissal under way that moves this controller
    // (or the container it sits in) or that it hosts; null when none is.
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

    // --- segues
    void performSegue(const std::string& identifier, const std::any& sender = {});
    virtual void prepare(UIStoryboardSegue& segue, const std::any& sender) { (void)segue, (void)sender; }

    // --- lookups
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;
    bool hidesBottomBarWhenPushed = false;
    bool extendedLayoutIncludesOpaqueBars = false;
    bool automaticallyAdjustsScrollViewInsets = true;
    // The bars over this controller's view at the top and bottom (UILayoutSupport.h).
    std::shared_ptr<UILayoutSupport> topLayoutGuide();
    std::shared_ptr<UILayoutSupport> bottomLayoutGuide();

    // --- extended layout: the edges the view reaches under its container's
    // bars. A navigation controller lays its top screen's view out below an
    // opaque bar and a tab bar controller its tab's above an opaque tab bar,
    // unless the screen extends under opaque bars too; a translucent bar (or
    // an opaque one the screen extends under) lies over the view, its room
    // the view's safe area (UIView::setBarInsets), which insets the lists
    // that adjust to it.
    UIRectEdge edgesForExtendedLayout = UIRectEdge::all;

    // --- status bar
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::default_; }
    virtual bool prefersStatusBarHidden() const { return false; }
    // Counted; the application's status bar takes the top-most screen's style.
    void setNeedsStatusBarAppearanceUpdate();
    int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }

    std::shared_ptr<UIResponder> next() const override;

    // The child a container shows, which the way to the top-most screen
    // passes (UIApplication::topMost): a tab bar's selected tab, a
    // navigation controller's top screen; none for any other controller.
    virtual std::shared_ptr<UIViewController> shownChild() const { return nullptr; }

protected:
    // Containers adopt and release children without the containment hooks,
    // calling them themselves in the order their transitions need. Adopting
    // is allowed in a constructor (init with a root): the child finds its
    // parent as soon as the parent is owned by a shared_ptr.
    void attachChild(const std::shared_ptr<UIViewController>& child);
    void detachChild(const UIViewController& child);
    // Puts the children in the given order; entries that are not children are skipped.
    void orderChildren(const std::vector<std::shared_ptr<UIViewController>>& order);
    // The children this controller's own appearance transitions reach.
    virtual std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const;
    // Puts a child's `view` at the back of `container`; its lists at rest
    // rest below the room the container's bars already cover, as they
    // would had they been there when that room was given.
    static void insertChildView(UIView& container, const std::shared_ptr<UIView>& view);
    // Lays `child`'s view out in `container`, whose bar at `edge` (top or
    // bottom) covers `room` points from that edge and is opaque or not, by
    // the child's extended layout; the room becomes the container's bar
    // insets, and the lists at rest in the container stay at rest.
    static void layoutChildBesideBar(UIView& container, UIViewController* child, UIRectEdge edge, CGFloat room,
                                     bool opaque);

private:
    friend class UIWindow;
    std::shared_ptr<UIViewController> presentationHost(UIModalPresentationStyle style);
    void dismissPresented(bool animated, std::function<void()> completion);
    void landDismissal(const std::vector<std::shared_ptr<UIViewController>>& chain, bool hostReturns,
                       std::function<void()> completion);
    // Ends the presentation this controller hosts, landed or not, and runs
    // the dismissals asked for meanwhile when it landed.
    void endPresenting(bool landed);
    // Starts and ends the move this controller hosts, for transitionCoordinator().
    void beginMove();
    void endMove();
    // Whether this controller can present now; says why not when it cannot.
    bool mayPresent(const UIViewController& presented) const;

    std::shared_ptr<UIView> view_;
    bool loadingView_ = false;
    std::optional<std::string> nibName_;
    std::optional<std::string> storyboardName_;
    std::optional<std::string> title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::weak_ptr<UIViewController> parent_;
    // A parent that adopted this controller in its constructor, before it
    // could hand out a weak reference to itself; cleared by both sides.
    UIViewController* pendingParent_ = nullptr;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    // Whether this controller's presentation took its presenter off screen.
    bool coveredPresenter_ = false;
    // The host of the dismissal under way that takes this controller.
    std::weak_ptr<UIViewController> dismissedBy_;
    // The move under way this controller hosts.
    std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator_;
    UIViewControllerAppearance appearance_ = UIViewControllerAppearance::disappeared;
    bool appearanceAnimated_ = false;
    int statusBarUpdates_ = 0;
    // The custom transition in flight with this controller as presenter.
    std::shared_ptr<UIViewControllerContextTransitioning> transition_;
    // While this controller's presentation runs, and what was asked meanwhile.
    bool presentingNow_ = false;
    std::vector<std::function<void()>> pendingDismissals_;
    std::shared_ptr<UILayoutSupport> topGuide_, bottomGuide_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
};
