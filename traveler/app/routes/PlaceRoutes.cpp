/*
 * Builds the country, city, guide and search screens from links. The first three prefer a model in
 * the context, then a lesser object in the context, then the matched URL value, and return a
 * screen even if all are absent. Search differs: its factory can fail, and its handler runs that
 * factory itself before touching the tab bar. Countries and cities share one screen type, told
 * apart by which of the two models is set.
 */
#include "traveler/app/routes/PlaceRoutes.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/app/KOZSearchScenes.h"
#include "traveler/config/Storyboard.h"
#include "traveler/app/routes/RouteSupport.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/features/places/KOZCountryCityViewController.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/base/KOZTabBarController.h"

KOZNavigatorCountries::KOZNavigatorCountries(const KOZCountryBasicProtocol& country) : KOZIdRoute(country.keyName()) {}

std::shared_ptr<UIViewController> KOZNavigatorCountries::viewControllerFactory(const URLConvertible&,
                                                                               const URLMatchValues& values,
                                                                               const std::any& context) const {
    // A full model is used as the same shared object, so whatever it already holds reaches the
    // page. The two fallbacks create a new country, and only the one from the context also knows
    // the name.
    std::shared_ptr<KOZCountry> country = routeContextModel<KOZCountry>(context);
    if (!country) {
        if (const auto* basic = routeContext<KOZCountryBasicProtocol>(context)) {
            country = KOZCountry::make(basic->keyName(), basic->name());
        } else if (auto keyName = matchText(values, "keyName")) {
            country = KOZCountry::make(*keyName);
        }
    }
    auto screen = std::make_shared<KOZCountryCityViewController>();
    // The city slot stays null here, and country itself may be null when neither the context nor
    // the link named one.
    screen->viewParam = KOZCountryCityViewParam{country, nullptr, std::nullopt};
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

KOZNavigatorCities::KOZNavigatorCities(const KOZCityBasicProtocol& city) : KOZIdRoute(city.keyName()) {}

std::shared_ptr<UIViewController> KOZNavigatorCities::viewControllerFactory(const URLConvertible&,
                                                                            const URLMatchValues& values,
                                                                            const std::any& context) const {
    // The same precedence as for countries, but both fallbacks build the city from its key name
    // alone.
    std::shared_ptr<KOZCity> city = routeContextModel<KOZCity>(context);
    if (!city) {
        if (const auto* basic = routeContext<KOZCityBasicProtocol>(context)) {
            city = KOZCity::make(basic->keyName());
        } else if (auto keyName = matchText(values, "keyName")) {
            city = KOZCity::make(*keyName);
        }
    }
    auto screen = std::make_shared<KOZCountryCityViewController>();
    // The mirror of the country page: the country slot is null and the city is filled.
    screen->viewParam = KOZCountryCityViewParam{nullptr, city, std::nullopt};
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

KOZNavigatorGuides::KOZNavigatorGuides(const KOZGuideLeastProtocol& guide) : KOZIdRoute(guide.ID()) {}

std::shared_ptr<UIViewController> KOZNavigatorGuides::viewControllerFactory(const URLConvertible&,
                                                                            const URLMatchValues& values,
                                                                            const std::any& context) const {
    auto screen = std::make_shared<KOZPartnerDetailViewController>();
    // Only a full guide goes through setGuide; the other branches set just guideID on the view
    // model. If nothing matches, the view model keeps its initial state.
    if (auto guide = routeContextModel<KOZGuideProtocol>(context)) {
        screen->viewModel->setGuide(guide);
    } else if (const auto* least = routeContext<KOZGuideLeastProtocol>(context)) {
        screen->viewModel->guideID = least->ID();
    } else if (auto id = matchInteger(values, "id")) {
        screen->viewModel->guideID = *id;
    }
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

std::string KOZNavigatorSearch::deeplink() const {
    if (!query_) return std::string(pattern);
    return std::string(pattern) + "?" + std::string(PARAMETER_KEY_QUERY) + "=" + *query_;
}

std::shared_ptr<UIViewController> KOZNavigatorSearch::viewControllerFactory(const URLConvertible& url,
                                                                            const URLMatchValues&,
                                                                            const std::any&) const {
    const std::string storyboard(Storyboard::search.filename());
    const std::string scene(kLegacySearchNavigationScene);
    // The scene is looked up before it is instantiated, so a storyboard without it gives no
    // screen.
    if (!UIStoryboard::hasScene(storyboard, scene)) return nullptr;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    // The front controller is read below, so an empty stack has to be ruled out first.
    if (!navigation || navigation->viewControllers().empty()) return nullptr;
    auto search = std::dynamic_pointer_cast<KOZSearchViewController>(navigation->viewControllers().front());
    if (!search) return nullptr;
    auto query = url.queryParameters();
    // The text goes to the inner search screen while the navigation controller around it is
    // returned. Without the key, queryFromDeeplink is left as the screen set it.
    if (auto it = query.find(std::string(PARAMETER_KEY_QUERY)); it != query.end()) search->queryFromDeeplink = it->second;
    return navigation;
}

// Reports false before anything visible changes: both the tab bar and the screen must exist before
// the tab is switched. Making the screen after the switch would leave the user on the home tab
// when the factory fails.
bool KOZNavigatorSearch::handlerFactory(const URLConvertible& url, const URLMatchValues& values,
                                        const std::any& context) const {
    auto tabs = route_support::rootTabBar();
    if (!tabs) return false;
    auto screen = viewControllerFactory(url, values, context);
    if (!screen) return false;
    // The move home comes first, so the search screen is presented over the main tab rather than
    // the one the user was on.
    tabs->moveRootViewController(TabBarMenu::main.rawValue());
    KOZPresenter::present(screen, tabs, false);
    return true;
}
