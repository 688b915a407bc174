#pragma once

#include "traveler/navigator/URLMatcher/URLMatcher.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

class KOZDeeplinkable;
class KOZNavigatorProtocol;
class UIViewController;
class UINavigationController;

// Asked before every push and present; answering false stops it. Held weakly.
class NavigatorDelegate {
public:
    virtual ~NavigatorDelegate() = default;
    virtual bool shouldPush(const std::shared_ptr<UIViewController>& viewController,
                            const std::shared_ptr<UINavigationController>& from) {
        (void)viewController, (void)from;
        return true;
    }
    virtual bool shouldPresent(const std::shared_ptr<UIViewController>& viewController,
                               const std::shared_ptr<UIViewController>& from) {
        (void)viewController, (void)from;
        return true;
    }
};

// The application's router. It keeps two tables keyed by URL pattern (see
// URLMatcher for the syntax): screen factories, used to push or present the
// screen of a link, and open-handler factories, used to open a link (run the
// route's own action, which may or may not show a screen). A link is matched
// against the patterns of the table concerned; the match's values and the
// caller's context go to the factory.
//
// The context is handed on untouched. The route-object operations (open,
// push and present of a KOZDeeplinkable) resolve the object's deeplink();
// push and present pass the object itself as the context, as a
// `const KOZDeeplinkable*` valid for the duration of the call (read it with
// routeContext<T>() of KOZNavigatorProtocol.h).
//
// Without an explicit target, push goes onto the navigation controller of
// the top-most screen and present is made by the top-most screen (topMost()).
// Nothing here reports an error: an unknown link, a factory that gives no
// screen, a navigation controller pushed, no screen to push onto or present
// from, or a delegate's veto all end quietly in nullptr or false.
//
// Main thread only; registration happens at launch before the first link.
class Navigator {
public:
    using ViewControllerFactory = std::function<std::shared_ptr<UIViewController>(
        const URLConvertible& url, const URLMatchValues& values, const std::any& context)>;
    using URLOpenHandlerFactory =
        std::function<bool(const URLConvertible& url, const URLMatchValues& values, const std::any& context)>;
    using URLOpenHandler = std::function<bool()>;
    // Makes the navigation controller a presented screen is shown in; empty
    // presents the screen bare.
    using NavigationWrapper =
        std::function<std::shared_ptr<UINavigationController>(std::shared_ptr<UIViewController> root)>;

    // The platform's plain navigation controller, the route-object default.
    static NavigationWrapper navigationController();

    Navigator() = default;
    virtual ~Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    const URLMatcher& matcher() const { return matcher_; }
    std::shared_ptr<NavigatorDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<NavigatorDelegate> delegate) { delegate_ = std::move(delegate); }

    // The screen a route-object push or present starts from when none is
    // given, and that a route's default open handler presents on; the
    // application installs its top-screen lookup at start-up. Unset, both
    // fall back to topMost().
    std::function<std::shared_ptr<UIViewController>()> topViewControllerLookup;
    // Run by a route's default open handler before it asks for the screen
    // (the application drops its prefetched home content there).
    std::function<void()> willOpenWithDefaultHandler;

    // --- tables: the last registration under a pattern text wins.
    virtual void register_(const std::string& pattern, ViewControllerFactory factory);
    virtual void handle(const std::string& pattern, URLOpenHandlerFactory factory);
    std::vector<std::string> viewControllerPatterns() const;
    std::vector<std::string> handlerPatterns() const;

    // --- links
    virtual std::shared_ptr<UIViewController> viewController(const URLConvertible& url, const std::any& context = {});
    // The handler runs its factory each time it is called.
    virtual URLOpenHandler handler(const URLConvertible& url, const std::any& context = {});

    std::shared_ptr<UIViewController> pushURL(const URLConvertible& url, const std::any& context = {},
                                              std::shared_ptr<UINavigationController> from = nullptr,
                                              bool animated = true);
    std::shared_ptr<UIViewController> pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                         std::shared_ptr<UINavigationController> from,
                                                         bool animated);
    // The result is the screen, never its wrapper.
    std::shared_ptr<UIViewController> presentURL(const URLConvertible& url, const std::any& context = {},
                                                 NavigationWrapper wrap = {},
                                                 std::shared_ptr<UIViewController> from = nullptr,
                                                 bool animated = true, std::function<void()> completion = {});
    std::shared_ptr<UIViewController> presentViewController(const std::shared_ptr<UIViewController>& viewController,
                                                            NavigationWrapper wrap,
                                                            std::shared_ptr<UIViewController> from, bool animated,
                                                            std::function<void()> completion);
    bool openURL(const URLConvertible& url, const std::any& context = {});

    // --- route objects. Each writes a debug line with the object's link first.
    // Runs the open handler of the object's link with the caller's context.
    virtual bool open(const KOZDeeplinkable& value, const std::any& context = {});
    // Pushes onto `from`, else onto the top screen when it is a navigation
    // controller, else onto the navigation controller of topMost().
    virtual std::shared_ptr<UIViewController> push(const KOZDeeplinkable& value,
                                                   std::shared_ptr<UINavigationController> from = nullptr,
                                                   bool animated = true);
    // Presents inside a navigation controller made by `wrap` (none: bare; a
    // navigation controller is never wrapped) from `from`, else from the top
    // screen when it is a navigation controller, else from topMost().
    virtual std::shared_ptr<UIViewController> present(const KOZDeeplinkable& value,
                                                      NavigationWrapper wrap = navigationController(),
                                                      std::shared_ptr<UIViewController> from = nullptr,
                                                      bool animated = true, std::function<void()> completion = {});

    // Registers one route under its pattern: its open handler, then its
    // screen factory, both running on `route` for the life of the navigator.
    void setup(std::shared_ptr<const KOZNavigatorProtocol> route);
    template <class Route>
    void setup() {
        setup(std::make_shared<const Route>());
    }

    // The top-most screen: the first window with a root screen, then through
    // presented screens, a tab bar's selected screen, a navigation
    // controller's visible screen, a page view controller showing exactly
    // one page, and the first child whose view is a direct subview.
    static std::shared_ptr<UIViewController> topMost();
    static std::shared_ptr<UIViewController> topMost(const std::shared_ptr<UIViewController>& from);

private:
    std::shared_ptr<UIViewController> topViewController() const;

    URLMatcher matcher_;
    std::weak_ptr<NavigatorDelegate> delegate_;
    std::map<std::string, ViewControllerFactory> viewControllerFactories_;
    std::map<std::string, URLOpenHandlerFactory> handlerFactories_;
};

// The application's one router; start-up registers the routes on it.
Navigator& navigator();

// A value's own screen: hands the value to the global navigator with the
// router's defaults and drops what it answers; a link that matches no route
// shows nothing and reports nothing. Main thread only.
void open(const KOZDeeplinkable& value);
void push(const KOZDeeplinkable& value);
void present(const KOZDeeplinkable& value);

// Presents the phone-verification route through the router when a user is
// signed in whose phone number is not verified; otherwise does nothing.
void showPhoneVerification();
