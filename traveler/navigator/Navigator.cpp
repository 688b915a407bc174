/*
 * Resolves links to screens or actions and puts the screens on display. A link is matched against
 * the patterns of one table, the factory found there receives the match's values and the context,
 * and the screen it makes goes through pushViewController or presentViewController, where the
 * target is settled and the delegate can refuse. Opening takes the other table and leaves any
 * display to the handler. The route-object calls turn an object into its link and join the same
 * path, so routes must be registered through setup before a link arrives.
 */
#include "traveler/navigator/Navigator.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIPageViewController.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"

namespace {

// Copies the keys in the table's own order, which for these std::map tables is ascending by
// pattern text, not the order of registration.
template <class Table>
std::vector<std::string> keysOf(const Table& table) {
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const auto& entry : table) keys.push_back(entry.first);
    return keys;
}

}  // namespace

Navigator::NavigationWrapper Navigator::navigationController() {
    return [](std::shared_ptr<UIViewController> root) {
        return std::make_shared<UINavigationController>(std::move(root));
    };
}

void Navigator::register_(const std::string& pattern, ViewControllerFactory factory) {
    viewControllerFactories_.insert_or_assign(pattern, std::move(factory));
}

void Navigator::handle(const std::string& pattern, URLOpenHandlerFactory factory) {
    handlerFactories_.insert_or_assign(pattern, std::move(factory));
}

std::vector<std::string> Navigator::viewControllerPatterns() const { return keysOf(viewControllerFactories_); }

std::vector<std::string> Navigator::handlerPatterns() const { return keysOf(handlerFactories_); }

std::shared_ptr<UIViewController> Navigator::viewController(const URLConvertible& url, const std::any& context) {
    // Only screen patterns take part, so a link known solely to the handler table gives no screen,
    // and the reverse holds in handler().
    auto match = matcher_.match(url, viewControllerPatterns());
    if (!match) return nullptr;
    auto factory = viewControllerFactories_.find(match->pattern);
    // An empty std::function can be registered, and calling it would throw std::bad_function_call;
    // it counts as no screen instead.
    if (factory == viewControllerFactories_.end() || !factory->second) return nullptr;
    return factory->second(url, match->values, context);
}

Navigator::URLOpenHandler Navigator::handler(const URLConvertible& url, const std::any& context) {
    auto match = matcher_.match(url, handlerPatterns());
    if (!match) return {};
    auto factory = handlerFactories_.find(match->pattern);
    if (factory == handlerFactories_.end() || !factory->second) return {};
    // Everything is captured by value, so the handler stays usable after the caller's arguments
    // are gone and keeps its factory even if the pattern is registered again. A pointer inside the
    // context is copied only as a pointer: what it points to must outlive the handler.
    return [factory = factory->second, url, values = std::move(match->values), context] {
        return factory(url, values, context);
    };
}

std::shared_ptr<UIViewController> Navigator::pushURL(const URLConvertible& url, const std::any& context,
                                                     std::shared_ptr<UINavigationController> from, bool animated) {
    auto screen = viewController(url, context);
    if (!screen) return nullptr;
    return pushViewController(screen, std::move(from), animated);
}

std::shared_ptr<UIViewController> Navigator::pushViewController(
    const std::shared_ptr<UIViewController>& viewController, std::shared_ptr<UINavigationController> from,
    bool animated) {
    // A navigation controller cannot sit on another one's stack, so it is turned away before a
    // target is looked for.
    if (!viewController || std::dynamic_pointer_cast<UINavigationController>(viewController)) return nullptr;
    auto navigation = from;
    if (!navigation) {
        auto top = topMost();
        if (!top) return nullptr;
        // The walk in topMost() normally ends on a screen inside a navigation controller, whose
        // enclosing one is then used; the cast covers a navigation controller with nothing
        // visible, where the walk stops on the controller itself.
        navigation = std::dynamic_pointer_cast<UINavigationController>(top);
        if (!navigation) navigation = top->navigationController();
    }
    if (!navigation) return nullptr;
    // The delegate is asked last, once the real target is known, and locking it keeps it alive
    // during the call. A delegate that has since been destroyed vetoes nothing.
    if (auto delegate = delegate_.lock(); delegate && !delegate->shouldPush(viewController, navigation)) {
        return nullptr;
    }
    navigation->pushViewController(viewController, animated);
    return viewController;
}

std::shared_ptr<UIViewController> Navigator::presentURL(const URLConvertible& url, const std::any& context,
                                                        NavigationWrapper wrap,
                                                        std::shared_ptr<UIViewController> from, bool animated,
                                                        std::function<void()> completion) {
    auto screen = viewController(url, context);
    if (!screen) return nullptr;
    return presentViewController(screen, std::move(wrap), std::move(from), animated, std::move(completion));
}

std::shared_ptr<UIViewController> Navigator::presentViewController(
    const std::shared_ptr<UIViewController>& viewController, NavigationWrapper wrap,
    std::shared_ptr<UIViewController> from, bool animated, std::function<void()> completion) {
    if (!viewController) return nullptr;
    auto presenter = from ? from : topMost();
    if (!presenter) return nullptr;
    std::shared_ptr<UIViewController> shown = viewController;
    if (wrap && !std::dynamic_pointer_cast<UINavigationController>(viewController)) {
        // A wrapper function that returns null leaves the screen to be presented bare rather than
        // stopping the presentation.
        if (auto wrapper = wrap(viewController)) shown = wrapper;
    }
    // The delegate is shown the screen itself, not its wrapper. By now the wrapper has been built,
    // so a veto merely drops it.
    if (auto delegate = delegate_.lock(); delegate && !delegate->shouldPresent(viewController, presenter)) {
        return nullptr;
    }
    KOZPresenter::present(shown, presenter, animated, std::move(completion));
    return viewController;
}

bool Navigator::openURL(const URLConvertible& url, const std::any& context) {
    auto open = handler(url, context);
    // No match leaves an empty handler, which must not be called; it reads as not opened.
    return open ? open() : false;
}

std::shared_ptr<UIViewController> Navigator::topViewController() const {
    return topViewControllerLookup ? topViewControllerLookup() : topMost();
}

bool Navigator::open(const KOZDeeplinkable& value, const std::any& context) {
    std::string link = value.deeplink();
    KOZLog("~~~~~~~~~~~~~~~~~~~open : " + koz_log::redactedLink(link));
    // Unlike push and present, this passes on the caller's context and not the object, so
    // routeContext<T>() finds the object only if the caller put it there.
    return openURL(URLConvertible(link), context);
}

std::shared_ptr<UIViewController> Navigator::push(const KOZDeeplinkable& value,
                                                  std::shared_ptr<UINavigationController> from, bool animated) {
    std::string link = value.deeplink();
    KOZLog("~~~~~~~~~~~~~~~~~~~push : " + koz_log::redactedLink(link));
    // If the top screen is no navigation controller the cast gives null, and pushViewController
    // then searches from topMost() itself.
    if (!from) from = std::dynamic_pointer_cast<UINavigationController>(topViewController());
    // The context holds the bare address of `value`. The factory runs before this call returns, so
    // that is enough here, but a screen that needs the object later must take its own copy or
    // share.
    return pushURL(URLConvertible(link), std::any(&value), std::move(from), animated);
}

std::shared_ptr<UIViewController> Navigator::present(const KOZDeeplinkable& value, NavigationWrapper wrap,
                                                     std::shared_ptr<UIViewController> from, bool animated,
                                                     std::function<void()> completion) {
    std::string link = value.deeplink();
    KOZLog("~~~~~~~~~~~~~~~~~~~present : " + koz_log::redactedLink(link));
    if (!from) from = std::dynamic_pointer_cast<UINavigationController>(topViewController());
    return presentURL(URLConvertible(link), std::any(&value), std::move(wrap), std::move(from), animated,
                      std::move(completion));
}

void Navigator::setup(std::shared_ptr<const KOZNavigatorProtocol> route) {
    if (!route) return;
    // Both closures share ownership of the route, so the one instance lives as long as either
    // table entry. The route therefore serves every link of its pattern and should keep no state
    // belonging to a single link.
    handle(route->deeplinkPattern(), [route](const URLConvertible& url, const URLMatchValues& values,
                                             const std::any& context) {
        return route->handlerFactory(url, values, context);
    });
    register_(route->deeplinkPattern(), [route](const URLConvertible& url, const URLMatchValues& values,
                                                const std::any& context) {
        return route->viewControllerFactory(url, values, context);
    });
}

std::shared_ptr<UIViewController> Navigator::topMost() {
    // Null windows and windows without a root are passed over; the first root found decides, even
    // if later windows have screens too.
    for (const auto& window : UIApplication::shared().windows()) {
        if (auto root = window ? window->rootViewController() : nullptr) return topMost(root);
    }
    return nullptr;
}

std::shared_ptr<UIViewController> Navigator::topMost(const std::shared_ptr<UIViewController>& from) {
    auto screen = from;
    // Each step moves strictly up or into a container, so the walk ends;
    // the bound only guards against a hierarchy that loops back on itself.
    for (int step = 0; screen && step < 1000; ++step) {
        // Presented screens are followed before containers are entered, because they lie over
        // them. Take a tab bar whose selected tab is a navigation controller showing a list that
        // presents a form: the walk goes tab bar, navigation controller, list, form, and returns
        // the form.
        if (auto presented = screen->presentedViewController(); presented && presented != screen) {
            screen = presented;
            continue;
        }
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(screen)) {
            if (auto selected = tabs->selectedViewController()) {
                screen = selected;
                continue;
            }
        }
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) {
            if (auto visible = navigation->visibleViewController(); visible && visible != screen) {
                screen = visible;
                continue;
            }
        }
        if (auto pages = std::dynamic_pointer_cast<UIPageViewController>(screen)) {
            // With two pages side by side neither is the top one, so the walk does not enter them
            // here and falls through to the subview check.
            if (pages->viewControllers().size() == 1) {
                screen = pages->viewControllers().front();
                continue;
            }
        }
        std::shared_ptr<UIViewController> child;
        // Uses the view only if it is already loaded, so that looking for the top screen never
        // forces a view to load.
        if (auto view = screen->viewIfLoaded()) {
            for (const auto& subview : view->subviews()) {
                // A controller's root view has that controller as its next responder, which is how
                // an embedded child is recognised. The first such subview wins, and deeper views
                // are not searched.
                if (auto owner = std::dynamic_pointer_cast<UIViewController>(subview ? subview->next() : nullptr)) {
                    child = owner;
                    break;
                }
            }
        }
        if (child && child != screen) {
            screen = child;
            continue;
        }
        return screen;
    }
    // Reached with null when the walk was given no screen, or with the current screen once the
    // step bound is used up.
    return screen;
}

Navigator& navigator() {
    static Navigator* const instance = new Navigator();  // never destroyed: outlives every screen
    return *instance;
}

void open(const KOZDeeplinkable& value) { navigator().open(value); }

void push(const KOZDeeplinkable& value) { navigator().push(value); }

// An empty wrapper is the platform's navigation controller.
void present(const KOZDeeplinkable& value) { navigator().present(value); }

void showPhoneVerification() {
    const auto& user = loginUser();
    // Signed out and already verified both end here, so callers need not check either first.
    if (!user || user->phoneVerified()) return;
    // The link alone opens the plain verification; the route class itself
    // belongs to the application, which names the screen.
    struct VerificationLink : KOZDeeplinkable {
        std::string deeplink() const override { return std::string(KOZNavigatorVerification::pattern); }
    };
    // The temporary lives until the end of this statement, which keeps the context pointer made by
    // present() valid while the factory runs.
    navigator().present(VerificationLink{});
}
