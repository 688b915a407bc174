/*
 * Turns the home-level deep links into either a tab switch or a new screen. The main and wishlist
 * routes answer in the handler and return whether the tab move worked; the experiences, themes and
 * hot-deals routes answer in the factory and hand back a screen that the caller still has to show.
 * The two filters of a hot-deals route serve only to write its link; opening one reads them from
 * the URL again.
 */
#include "traveler/app/routes/HomeRoutes.h"

#include "platform/foundation/values/Variant.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/app/routes/SignInRoutes.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/hotdeals/KOZThemeListViewController.h"
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/auth/KOZLoginState.h"

bool KOZNavigatorMain::handlerFactory(const URLConvertible&, const URLMatchValues&, const std::any&) const {
    return route_support::moveToTab(TabBarMenu::main);
}

bool KOZNavigatorWishlist::handlerFactory(const URLConvertible&, const URLMatchValues&, const std::any&) const {
    if (isLogin()) return route_support::moveToTab(TabBarMenu::wishlist);
    navigator().present(KOZNavigatorSignin());
    // The prompt does not count as opening the link, so the result stays false.
    return false;
}

std::shared_ptr<UIViewController> KOZNavigatorExperiences::viewControllerFactory(const URLConvertible&,
                                                                                 const URLMatchValues&,
                                                                                 const std::any&) const {
    auto screen = std::make_shared<KOZTourTicketViewController>();
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

std::shared_ptr<UIViewController> KOZNavigatorThemes::viewControllerFactory(const URLConvertible& url,
                                                                            const URLMatchValues&,
                                                                            const std::any&) const {
    if (!url.urlValue()) return nullptr;
    auto screen = std::make_shared<KOZThemeListViewController>();
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

std::string KOZNavigatorHotdeals::deeplink() const {
    Variant::Map map;
    // Only filters that were set go in, so a set but empty one still reaches the query. The key
    // names must match those viewControllerFactory looks up, or a link made here loses its filters
    // when opened.
    if (area_) map.emplace("area", Variant(*area_));
    if (classification_) map.emplace("classification", Variant(*classification_));
    if (map.empty()) return std::string(pattern);
    return std::string(pattern) + "?" + ext::parameterString(map);
}

std::shared_ptr<UIViewController> KOZNavigatorHotdeals::viewControllerFactory(const URLConvertible& url,
                                                                              const URLMatchValues&,
                                                                              const std::any&) const {
    auto query = url.queryParameters();
    auto screen = std::make_shared<KOZHotdealsViewController>();
    // A key missing from the query leaves the screen's own initial value in place.
    if (auto it = query.find("area"); it != query.end()) screen->area = it->second;
    if (auto it = query.find("classification"); it != query.end()) screen->classification = it->second;
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}
