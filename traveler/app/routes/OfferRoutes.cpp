/*
 * Turns offer links into list or detail screens, and list parameters back into links. For a list,
 * the query text becomes a variant map, which is tested against one list kind after another; the
 * first match builds the screen, usually through the shared container helper. A route object
 * passed as context can add what a URL can't carry, such as a landmark object. The detail route
 * instead settles on one source for the offer and always returns a screen.
 */
#include "traveler/app/routes/OfferRoutes.h"

#include "traveler/app/KOZRemoteConfig.h"
#include "platform/text/NumberText.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"


// The icon flag is read at each call and handed to the constructor, so a later configuration
// change affects only screens made afterwards.
std::shared_ptr<KOZOfferListContainerViewController> makeOfferListContainer(KOZOfferListContainerViewParam param) {
    const bool icons = KOZRemoteConfig::sharedInstance().boolValue(ValueKey::offer_list_category_icon_enable);
    return std::make_shared<KOZOfferListContainerViewController>(std::move(param), icons);
}

namespace {

// Every value is stored as text, which is why the list factory can dereference text() on entries
// of this map without a check. Maps from a route object have no such guarantee.
Variant::Map toVariantMap(const std::map<std::string, std::string>& query) {
    Variant::Map map;
    for (const auto& [key, value] : query) map.emplace(key, Variant(value));
    return map;
}

std::shared_ptr<KOZOfferListContainerViewController> listScreen(Parameters::OfferList::ListType type,
                                                                 std::optional<Variant::Map> parameter) {
    auto screen = makeOfferListContainer({std::move(type), std::move(parameter)});
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

}  // namespace

// No parameters gives the bare pattern, whereas an empty map still adds the question mark.
std::string KOZNavigatorOffers::deeplink() const {
    if (!parameter_) return std::string(pattern);
    return std::string(pattern) + "?" + ext::escapedParameterString(*parameter_);
}

// The order of the tests is the precedence between list kinds. A test that fails on a malformed
// value falls through to the next: "theme_id=abc&country=japan" has no whole-number theme, so it
// ends as the country list for japan.
std::shared_ptr<UIViewController> KOZNavigatorOffers::viewControllerFactory(const URLConvertible& url,
                                                                            const URLMatchValues&,
                                                                            const std::any& context) const {
    Variant::Map query = toVariantMap(url.queryParameters());
    using ListType = Parameters::OfferList::ListType;

    if (auto theme = query.find("theme_id"); theme != query.end()) {
        if (auto id = text::parseInt(*theme->second.text())) {
            auto screen = std::make_shared<KOZOfferListV3ViewController>();
            // The query is passed on whole, theme_id included; only the country and landmark
            // branches remove the keys they consume.
            screen->viewParam.emplace(ListType::themeOfferList{KOZTheme::make(*id), query});
            screen->hidesBottomBarWhenPushed = true;
            return screen;
        }
    }

    auto lat = query.find("lat");
    auto lng = query.find("lng");
    // Both coordinates must be present and parse as decimals. One alone, or one that is not a
    // number, leaves the choice to the tests below.
    if (lat != query.end() && lng != query.end()) {
        auto latitude = text::parseDouble(*lat->second.text());
        auto longitude = text::parseDouble(*lng->second.text());
        if (latitude && longitude) return listScreen(ListType::nearby{*latitude, *longitude, query}, query);
    }

    // Only the context can supply a landmark object, since the URL's map holds nothing but text.
    // The parameters are copied because entries are erased below and the route object is const.
    if (const auto* route = routeContext<KOZNavigatorOffers>(context); route && route->parameter_) {
        Variant::Map working = *route->parameter_;
        auto landmarkEntry = working.find("landmark");
        auto landmark = landmarkEntry != working.end() ? landmarkEntry->second.objectAs<KOZLandmarkProtocol>()
                                                       : nullptr;
        auto countryEntry = working.find("country");
        if (landmark && countryEntry != working.end() && countryEntry->second.text()) {
            // The country is built before its entry is erased, as erasing destroys the text it is
            // made from. A city entry is removed even when it isn't text, and the list then has no
            // city.
            auto country = KOZCountry::make(*countryEntry->second.text());
            working.erase(countryEntry);
            std::shared_ptr<KOZCity> city;
            if (auto cityEntry = working.find("city"); cityEntry != working.end()) {
                if (cityEntry->second.text()) city = KOZCity::make(*cityEntry->second.text());
                working.erase(cityEntry);
            }
            return listScreen(ListType::offerListLandmark{country, city, landmark, working}, working);
        }
    }

    // Country and city become models and leave the query, so the list receives them once, with the
    // remaining keys as its parameters. For "country=japan&city=tokyo&group=hot_deal" that leaves
    // just group, and the hot deal list is chosen.
    if (auto countryEntry = query.find("country"); countryEntry != query.end()) {
        auto country = KOZCountry::make(*countryEntry->second.text());
        query.erase(countryEntry);
        std::shared_ptr<KOZCity> city;
        if (auto cityEntry = query.find("city"); cityEntry != query.end()) {
            city = KOZCity::make(*cityEntry->second.text());
            query.erase(cityEntry);
        }
        auto group = url.queryParameters();
        auto groupEntry = group.find("group");
        bool hotDeal = groupEntry != group.end() && ext::equalsIgnoreCase(groupEntry->second, "hot_deal");
        if (hotDeal) return listScreen(ListType::offerListHotdeal{country, city, query}, query);
        return listScreen(ListType::offerListTab{country, city, query}, query);
    }
    // A bare link, or one with only a city, reaches this point and gets no screen.
    return nullptr;
}

KOZNavigatorOfferDetail::KOZNavigatorOfferDetail(const KOZOfferBasicProtocol& offer) : KOZIdRoute(offer.ID()) {}

std::shared_ptr<UIViewController> KOZNavigatorOfferDetail::viewControllerFactory(const URLConvertible&,
                                                                                 const URLMatchValues& values,
                                                                                 const std::any& context) const {
    using Screen = KOZNewOfferDetailViewController;
    auto screen = std::make_shared<Screen>();
    // The sources run from richest to poorest: a shared offer model is handed over itself, a basic
    // offer contributes only its id, and the link's id comes last.
    if (auto offer = routeContextModel<KOZOfferLeastProtocol>(context)) {
        screen->offerInformation = Screen::Offer{offer};
    } else if (const auto* basic = routeContext<KOZOfferBasicProtocol>(context)) {
        screen->offerInformation = Screen::OfferWithID{basic->ID()};
    } else if (auto id = matchInteger(values, "id")) {
        screen->offerInformation = Screen::OfferWithID{*id};
    } else {
        // With no usable source the id is 0, so offerInformation is set on every path.
        screen->offerInformation = Screen::OfferWithID{0};
    }
    return screen;
}
