#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/navigator/URLMatcher/URLMatcher.h"

#include <any>
#include <memory>
#include <string>

class UIViewController;

// Makes the screen of a link: the link as the router received it, the
// values of its pattern's placeholders and the caller's context. The default
// gives no screen, so the link can only be opened.
class KOZViewControllerFactory {
public:
    virtual ~KOZViewControllerFactory() = default;
    virtual std::shared_ptr<UIViewController> viewControllerFactory(const URLConvertible& url,
                                                                    const URLMatchValues& values,
                                                                    const std::any& context) const;
};

// Opens a link: true when it counts as handled.
class KOZHandlerFactory {
public:
    virtual ~KOZHandlerFactory() = default;
    virtual bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                const std::any& context) const = 0;
};

// The contract of a route class: a deep link built from the object's own
// values, a screen factory, an open handler and the pattern the class is
// registered under.
//
// The navigator keeps one instance per class, made with the default
// constructor at registration, and runs the factory and handler on it: a
// caller's values reach them only through the link's text (placeholders and
// query) and, for push and present of an object, through the context, which
// then holds the object (routeContext<T>()).
//
// Defaults: deeplink() is the pattern; the open handler runs the navigator's
// willOpenWithDefaultHandler, asks the factory for the screen (none: false)
// and has the top screen present it, animated, inside a new navigation
// controller unless it is one already (no top screen: false).
// Main thread only.
class KOZNavigatorProtocol : public virtual KOZDeeplinkable,
                             public KOZHandlerFactory,
                             public KOZViewControllerFactory {
public:
    virtual std::string deeplinkPattern() const = 0;
    std::string deeplink() const override { return deeplinkPattern(); }
    bool handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                        const std::any& context) const override;
};

// The object a route-object push or present passed as the context, when it
// is of type T; nullptr for any other context.
template <class T>
const T* routeContext(const std::any& context) {
    const auto* object = std::any_cast<const KOZDeeplinkable*>(&context);
    if (!object || !*object) return nullptr;
    return dynamic_cast<const T*>(*object);
}

// The same object as a shared model, for a context that is a model owned by
// a shared_ptr (an offer pushed through its own link); nullptr otherwise.
template <class T>
std::shared_ptr<T> routeContextModel(const std::any& context) {
    const auto* object = routeContext<Object>(context);
    if (!object) return nullptr;
    auto shared = std::const_pointer_cast<Object>(object->weak_from_this().lock());
    return std::dynamic_pointer_cast<T>(shared);
}

// `screen` inside a new navigation controller (unless it is one already),
// presented animated by `from`; false when either is missing.
bool presentInNavigationController(const std::shared_ptr<UIViewController>& screen,
                                   const std::shared_ptr<UIViewController>& from);

// An invite-a-friend link that arrived while logged out waits for the login
// it started; the post-login step leaves itself out meanwhile.
bool& isDeeplinkFromInviteFriend();
