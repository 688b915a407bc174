/*
 * Gives a route its default behaviour: the base factory answers null, and the open handler then
 * reports the link as not handled. A route that overrides only the screen factory gets its screen
 * presented by the handler here.
 */
#include "traveler/navigator/KOZNavigatorProtocol.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/navigator/Navigator.h"

std::shared_ptr<UIViewController> KOZViewControllerFactory::viewControllerFactory(const URLConvertible&,
                                                                                  const URLMatchValues&,
                                                                                  const std::any&) const {
    return nullptr;
}

bool KOZNavigatorProtocol::handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                          const std::any& context) const {
    Navigator& router = navigator();
    // Runs before the factory is asked, so its effect stays even when no screen comes of the link
    // and the result is false.
    if (router.willOpenWithDefaultHandler) router.willOpenWithDefaultHandler();
    auto screen = viewControllerFactory(url, values, context);
    if (!screen) return false;
    auto top = router.topViewControllerLookup ? router.topViewControllerLookup() : Navigator::topMost();
    return presentInNavigationController(screen, top);
}

bool presentInNavigationController(const std::shared_ptr<UIViewController>& screen,
                                   const std::shared_ptr<UIViewController>& from) {
    if (!screen || !from) return false;
    std::shared_ptr<UIViewController> shown = screen;
    // A navigation controller cannot be the root of another, so one that arrives ready-made is
    // presented as it is.
    if (!std::dynamic_pointer_cast<UINavigationController>(screen)) {
        shown = std::make_shared<UINavigationController>(screen);
    }
    KOZPresenter::present(shown, from, true);
    return true;
}

bool& isDeeplinkFromInviteFriend() {
    static bool value = false;
    return value;
}
