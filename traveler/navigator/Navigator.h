#pragma once

#include "platform/ui/UIForward.h"

#include <any>
#include <functional>
#include <memory>

class KOZDeeplinkable;
class UIViewController;
class UINavigationController;

// The application's router: opens, pushes or presents the screen of a value's
// deep link. This is the part the models rely on; route registration and URL
// matching come with the routes, and until a route is registered no link
// matches: open answers false and push and present show nothing (nullptr).
// Main thread only.
class Navigator {
public:
    // Wraps a presented screen in a navigation controller; empty means the
    // platform's UINavigationController.
    using NavigationWrapper =
        std::function<std::shared_ptr<UINavigationController>(std::shared_ptr<UIViewController>)>;

    Navigator() = default;
    virtual ~Navigator() = default;

    // Runs the open handler of the route matching value.deeplink(); false when
    // none matches.
    virtual bool open(const KOZDeeplinkable& value, std::any context = {});
    // Pushes the screen of the matching route (the value itself as its
    // context) on `from`, or on the top-most navigation controller; nullptr
    // when none matches.
    virtual std::shared_ptr<UIViewController> push(const KOZDeeplinkable& value,
                                                   std::shared_ptr<UINavigationController> from = nullptr,
                                                   bool animated = true);
    // Presents the screen of the matching route inside a new navigation
    // controller made by `wrap`; nullptr when none matches.
    virtual std::shared_ptr<UIViewController> present(const KOZDeeplinkable& value, NavigationWrapper wrap = {},
                                                      std::shared_ptr<UIViewController> from = nullptr,
                                                      bool animated = true, std::function<void()> completion = {});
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
