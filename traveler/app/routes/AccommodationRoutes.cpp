/*
 * Turns the accommodation links into screens and writes the guesthouse link back out. The home
 * receives its tab indirectly, through the state KOZHotelSearchState stores, while the guesthouse
 * list receives a parameter object set on the screen itself. The lodgings factory reads the URL it
 * is given and not the route's own fields, so the keys a constructor stores count only once
 * deeplink() has put them into that URL.
 */
#include "traveler/app/routes/AccommodationRoutes.h"

#include "traveler/config/settings/KOZKeys.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/config/settings/KOZUserDefault.h"

std::shared_ptr<UIViewController> KOZNavigatorAccommodations::viewControllerFactory(const URLConvertible&,
                                                                                    const URLMatchValues& values,
                                                                                    const std::any&) const {
    using Tab = KOZAccommodationHomeHeaderView::TabInfo;
    // Written before the home is made: it opens on the stored tab.
    auto type = matchText(values, "type");
    if (type == "hotel") {
        KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(Tab::accommodation));
    } else if (type == "lodgings") {
        KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(Tab::lodge));
    }
    auto screen = std::make_shared<KOZAccommodationHomeViewController>();
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}

KOZNavigatorLodgings::KOZNavigatorLodgings(const KOZCountryBasicProtocol* country, const KOZCityBasicProtocol* city,
                                           std::optional<Variant::Map> parameters)
    : parameters_(std::move(parameters)) {
    // Only the key names are kept, so the route does not need the country or city to outlive it. A
    // null one leaves its key unset.
    if (country) countryKeyName_ = country->keyName();
    if (city) cityKeyName_ = city->keyName();
}

std::string KOZNavigatorLodgings::deeplink() const {
    Variant::Map map = parameters_.value_or(Variant::Map{});
    // The two fields are the sole source of these keys. With country "a" set, no city, and extra
    // parameters holding city "b" and sort "c", the link carries country and sort but no city.
    map.erase(std::string("country"));
    map.erase(std::string("city"));
    if (countryKeyName_) map.insert_or_assign("country", Variant(*countryKeyName_));
    if (cityKeyName_) map.insert_or_assign("city", Variant(*cityKeyName_));
    // Without this return a link with no parameters would end in a bare "?".
    if (map.empty()) return std::string(pattern);
    return std::string(pattern) + "?" + ext::escapedParameterString(map);
}

std::shared_ptr<UIViewController> KOZNavigatorLodgings::viewControllerFactory(const URLConvertible& url,
                                                                              const URLMatchValues&,
                                                                              const std::any&) const {
    auto query = url.queryParameters();
    KOZKoreanLodgeViewParam param;
    // A key absent from the link leaves its field of param as default-constructed.
    if (auto it = query.find("country"); it != query.end()) param.country = KOZCountry::make(it->second);
    if (auto it = query.find("city"); it != query.end()) param.city = KOZCity::make(it->second);
    auto screen = std::make_shared<KOZKoreanLodgeViewController>();
    screen->viewParam = std::move(param);
    screen->hidesBottomBarWhenPushed = true;
    return screen;
}
