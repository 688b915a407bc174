#pragma once

#include "platform/foundation/values/Variant.h"

#include <functional>
#include <memory>

class KOZCity;
class KOZCountry;
class UIViewController;
struct KOZCountryCityFilterData;
struct KOZCountryCityFilterViewParam;

// What the offer lists open that belongs to other features: the application
// fills these at start-up (a feature never includes another). One left
// empty opens nothing, so the screens run on their own in tests. Main
// thread only.
struct KOZOfferListScreens {
    using CountryCityHandler =
        std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)>;

    // Opens the offers route with these values (a landmark tap on a list
    // page). Unset, the tap opens nothing.
    std::function<void(const Variant::Map& parameter)> offersRoute;
    // The landmark list of a country (and city). Unset, the landmark strip's
    // right button only posts its analytics.
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<KOZCountry>& country,
                                                    const std::shared_ptr<KOZCity>& city)>
        makeLandmarks;
    // The place filter screen, told the filter applied. Unset, the filter
    // flow shows nothing.
    std::function<std::shared_ptr<UIViewController>(const KOZCountryCityFilterViewParam& viewParam,
                                                    std::function<void(const KOZCountryCityFilterData&)> completed)>
        makeFilterScreen;
    // The accommodation tab's page of a place, told the place its answer
    // names. Unset, accommodation tabs are empty pages.
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<KOZCountry>& country,
                                                    const std::shared_ptr<KOZCity>& city,
                                                    CountryCityHandler requestCompleteHandler)>
        makeAccommodationPage;

    static KOZOfferListScreens& shared();
};
