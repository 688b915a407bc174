// The places: countries, cities, regions and landmarks, each page listing
// the catalogue's offers, themes and hotels of that place.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldCards.h"

namespace {

// Sets only the place and leaves the rest of the filter at its defaults. The pages here pass
// either a country or a city; `landmarks` passes whatever the request holds, so both or neither
// may be set.
OfferFilter placeFilter(const std::optional<std::string>& country, const std::optional<std::string>& city) {
    OfferFilter filter;
    filter.country = country;
    filter.city = city;
    return filter;
}

// The filter is taken by value, so setting its categories leaves the caller's filter as it was and
// one place filter can serve many lists. Offers are ordered before the cap applies: "review" with
// 3 gives the first three in that order.
WorldJson cardsOf(const FixtureWorld& world, OfferFilter filter, std::vector<std::string> categories,
                  const std::optional<std::string>& order = std::nullopt, std::size_t most = 20) {
    filter.categories = std::move(categories);
    WorldJson cards = WorldJson::array();
    for (const WorldJson* offer : worldOffers(world, filter, order))
        if (cards.size() < most) cards.push_back(renderOfferCard(world, *offer));
    return cards;
}

// The themes that hold offers of the place, each with the count of its own
// list (a theme's list is the whole world's).
WorldJson themesOf(const FixtureWorld& world, const OfferFilter& place) {
    WorldJson themes = WorldJson::array();
    for (const auto& theme : worldValue(world.catalogue(), "themes", WorldJson::array())) {
        // Two filters do different work here. The place with the theme decides whether the theme
        // is listed; the theme alone gives its count. A theme with 2 offers here and 7 in the
        // world is listed with 7, and one with none here is left out even if it has 7 elsewhere.
        OfferFilter filter = place;
        filter.theme = worldText(theme["id"]);
        if (worldOffers(world, filter).empty()) continue;
        OfferFilter everywhere;
        everywhere.theme = filter.theme;
        themes.push_back({{"id", theme["id"]}, {"title", theme["title"]},
                          {"offers_count", static_cast<long>(worldOffers(world, everywhere).size())}});
    }
    return themes;
}

// Writes into `data` the caller has already begun, so it must run after the object is built.
// `tabs` is const and read by key, so `worldTabs` has to supply the keys named here.
void addTabs(const FixtureWorld& world, const OfferFilter& filter, WorldJson& data) {
    const WorldJson tabs = worldTabs(world, filter);
    data["experience_tab_exposure"] = tabs["experience_tab_exposure"];
    data["flights_tab_exposure"] = true;
    // One tab covers lodging offers and partner hotels, so a place with hotels alone still shows
    // it.
    data["accommodation_tab_exposure"] = tabs["accommodation_tab_exposure"] || tabs["hotels_tab_exposure"];
    data["hot_deal_tab_exposure"] = tabs["hot_deal_tab_exposure"];
}

// Gives two kinds of answer. Without `key_name` it is the plain list of cities; with one it is
// that city's page, or nothing when the city is unknown.
std::optional<WorldJson> cityPage(const WorldRequest& request, FixtureWorld& world) {
    const auto key = request.field("key_name");
    if (!key) {
        WorldJson cities = WorldJson::array();
        for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
            cities.push_back(renderCityInfo(world, city));
        return worldEnvelope({{"cities", std::move(cities)}});
    }
    const WorldJson* city = worldCity(world, *key);
    if (!city) return std::nullopt;
    const OfferFilter filter = placeFilter(std::nullopt, *key);
    // The offers' parent is the base object, and the tabs and lists below are added to it.
    // Rendering it later would replace them.
    WorldJson data = renderOffersParent(world, filter);
    addTabs(world, filter, data);
    WorldJson hotels = WorldJson::array();
    for (const WorldJson* hotel : worldHotels(world, filter)) hotels.push_back(renderHotel(*hotel));
    data["recommend_city_offers"] = cardsOf(world, filter, {}, "review", 3);
    data["landmarks"] = renderLandmarks(world, filter);
    // The first three lists keep to one category each and the default cap of 20. "popular" draws
    // from the same three categories together, ordered by "review" and cut to 4, so an offer can
    // stand both there and in its own list.
    data["experience_offers"] = {{"guide_tours", cardsOf(world, filter, {"guide_tour"})},
                                 {"tickets", cardsOf(world, filter, {"ticket"})},
                                 {"activities", cardsOf(world, filter, {"activity"})},
                                 {"popular", cardsOf(world, filter, {"guide_tour", "ticket", "activity"}, "review", 4)}};
    data["hotels"] = std::move(hotels);
    data["external_hotel_url"] = worldAddressMark("/partner/hotels/" + *key);
    data["lodging_offers"] = cardsOf(world, filter, {"lodging"});
    data["airtel_offers"] = cardsOf(world, filter, {"airtel"});
    data["themes"] = themesOf(world, filter);
    // The traveller's page of a city on their wish list heads it with the
    // dates they wished, as the wish list does.
    if (request.signedIn)
        if (auto plan = travellerPlanOf(world, *key)) data["traveler_plan"] = std::move(*plan);
    return worldEnvelope(std::move(data));
}

// Returns pointers to the cities, not copies, in the order `select` gives. `countryPage` relies on
// that order when it takes the first one for its hotel link.
std::vector<const WorldJson*> citiesOf(const FixtureWorld& world, const std::string& country) {
    return world.select("cities",
                        [&](const WorldJson& city) { return worldValue(city, "country", std::string()) == country; });
}

std::optional<WorldJson> countryPage(const WorldRequest& request, FixtureWorld& world) {
    // A request without `key_name` is looked up with an empty key, so it takes the same path as an
    // unknown country.
    const WorldJson* country = worldCountry(world, request.field("key_name").value_or(""));
    if (!country) return std::nullopt;
    const std::string key = worldValue(*country, "key_name", std::string());
    const OfferFilter filter = placeFilter(key, std::nullopt);
    WorldJson data = renderCountryInfo(*country);
    const auto cities = citiesOf(world, key);
    data["cities_count"] = static_cast<long>(cities.size());
    data["offers_count"] = static_cast<long>(worldOffers(world, filter).size());
    addTabs(world, filter, data);
    data["landscape"] = {{"urls", {{"medium", worldAddressMark("/photos/offers/country_" + key + "_m.png")}}}};
    WorldJson cityInfos = WorldJson::array();
    for (const WorldJson* city : cities) {
        const OfferFilter inCity = placeFilter(std::nullopt, worldValue(*city, "key_name", std::string()));
        WorldJson info = renderCityInfo(world, *city);
        // The count covers the city's offers of whatever category, while the cards below are
        // limited to three categories and two entries. A city with 9 offers says 9 and shows at
        // most 2. Both use the city's own filter, not the country's.
        info["offers_count"] = static_cast<long>(worldOffers(world, inCity).size());
        info["offers"] = cardsOf(world, inCity, {"guide_tour", "ticket", "activity"}, "review", 2);
        cityInfos.push_back(std::move(info));
    }
    data["city_infos"] = std::move(cityInfos);
    WorldJson themes = WorldJson::array();
    // This page wraps each theme in an object under "theme", unlike the city page, which lists
    // them bare. The array `themesOf` returns lives until the loop ends, so its elements can be
    // moved out.
    for (auto& theme : themesOf(world, filter)) themes.push_back({{"theme", std::move(theme)}});
    data["themes"] = std::move(themes);
    data["lodging_offers"] = cardsOf(world, filter, {"lodging"});
    // `front()` on an empty vector is undefined, so a country without cities gets no
    // "external_hotel_info" at all. Otherwise its first city stands for the country in the hotel
    // link.
    if (!cities.empty()) {
        const WorldJson& first = *cities.front();
        data["external_hotel_info"] = {{"ufi", worldValue(first, "ufi", std::string())},
                                       {"city_name", worldValue(first, "name", std::string())},
                                       {"country_name", worldValue(*country, "name", std::string())},
                                       {"city_key_name", worldValue(first, "key_name", std::string())},
                                       // The stay the accommodation home starts from too: tonight.
                                       {"checkin", worldDayMark(0)},
                                       {"checkout", worldDayMark(1)},
                                       {"pattern_url",
                                        "https%3A%2F%2Fhotels.example.com%2Fsearch%3Fufi%3D%7B%3Aufi%7D%26checkin%3D%"
                                        "7B%3Acheckin%7D%26checkout%3D%7B%3Acheckout%7D"}};
    }
    return worldEnvelope(std::move(data));
}

// A country's top: its cities, its themes with their offers, photo reviews.
std::optional<WorldJson> countryTop(const WorldRequest& request, FixtureWorld& world) {
    // The country comes from the path here, whereas `countryPage`, `countryReviews` and
    // `countryCities` read it from the `key_name` field.
    const WorldJson* country = worldCountry(world, request.segments.at(0));
    if (!country) return std::nullopt;
    const std::string key = worldValue(*country, "key_name", std::string());
    const OfferFilter filter = placeFilter(key, std::nullopt);
    WorldJson data = renderCountryInfo(*country);
    data["hello_message"] = worldValue(*country, "hello_message", std::string());
    data["external_hotel_url"] = worldAddressMark("/partner/hotels/" + key);
    data["landscape"] = {{"urls", {{"medium", worldAddressMark("/photos/offers/country_" + key + "_m.png")}}}};
    WorldJson cityInfos = WorldJson::array();
    for (const WorldJson* city : citiesOf(world, key)) cityInfos.push_back(renderCityInfo(world, *city));
    data["city_infos"] = std::move(cityInfos);
    WorldJson themes = WorldJson::array();
    for (const auto& theme : themesOf(world, filter)) {
        // The copy keeps the country and adds the theme, so the cards are this country's offers in
        // the theme, up to 20. The worldwide count from `themesOf` is not carried over, since it
        // would not match this list.
        OfferFilter inTheme = filter;
        inTheme.theme = worldText(theme["id"]);
        themes.push_back({{"id", theme["id"]}, {"title", theme["title"]}, {"offers", cardsOf(world, inTheme, {})}});
    }
    data["themes"] = std::move(themes);
    WorldJson photos = WorldJson::array();
    // Photo reviews come offer by offer, in the offers' order, and without a cap. `countryReviews`
    // walks them the same way but pages the result.
    for (const WorldJson* offer : worldOffers(world, filter))
        for (const WorldJson* review : worldReviewsOf(world, worldText((*offer)["id"])))
            if (worldValue(*review, "photo", false)) photos.push_back(renderReview(world, *review));
    data["photo_reviews"] = std::move(photos);
    return worldEnvelope(std::move(data));
}

std::optional<WorldJson> countryReviews(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* country = worldCountry(world, request.field("key_name").value_or(""));
    if (!country) return std::nullopt;
    // Reviews without a photo are dropped before paging, so the pagination counts only what can be
    // shown.
    std::vector<WorldJson> reviews;
    for (const WorldJson* offer :
         worldOffers(world, placeFilter(worldValue(*country, "key_name", std::string()), std::nullopt)))
        for (const WorldJson* review : worldReviewsOf(world, worldText((*offer)["id"])))
            if (worldValue(*review, "photo", false)) reviews.push_back(renderReview(world, *review));
    const auto page = worldPageOf(reviews, request, 3);
    return worldEnvelope({{"pagination", page.pagination}, {"reviews", page.items}});
}

// A city without a "popular" flag counts as not popular.
std::optional<WorldJson> popularCities(const WorldRequest&, FixtureWorld& world) {
    WorldJson cities = WorldJson::array();
    for (const WorldJson* city :
         world.select("cities", [](const WorldJson& city) { return worldValue(city, "popular", false); }))
        cities.push_back(renderCityInfo(world, *city));
    return worldEnvelope({{"city_infos", std::move(cities)}});
}

// A country's cities; with hotel=true those with hotels.
std::optional<WorldJson> countryCities(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* country = worldCountry(world, request.field("key_name").value_or(""));
    if (!country) return std::nullopt;
    // Only the exact text "true" turns the filter on. An absent field compares unequal, so it
    // leaves every city in, as "1" or "TRUE" would.
    const bool hotels = request.field("hotel") == "true";
    WorldJson cities = WorldJson::array();
    // `worldHotels` is asked city by city, and only when the filter is on, because the first half
    // of the condition settles it otherwise.
    for (const WorldJson* city : citiesOf(world, worldValue(*country, "key_name", std::string())))
        if (!hotels ||
            !worldHotels(world, placeFilter(std::nullopt, worldValue(*city, "key_name", std::string()))).empty())
            cities.push_back(renderCityInfo(world, *city));
    return worldEnvelope({{"city_infos", std::move(cities)}});
}

std::optional<WorldJson> regions(const WorldRequest& request, FixtureWorld& world) {
    // The country key is only checked: an unknown one gives no answer, while a known one brings
    // the same full list of regions as none.
    if (auto asked = request.field("country_key_name"); asked && !worldCountry(world, *asked)) return std::nullopt;
    WorldJson infos = WorldJson::array();
    for (const auto& region : worldValue(world.catalogue(), "regions", WorldJson::array())) {
        // Countries join their region by its "key". A region that no country names is still
        // listed, with an empty "country_infos".
        WorldJson countries = WorldJson::array();
        for (const WorldJson* country : world.select("countries", [&](const WorldJson& entry) {
                 return worldValue(entry, "region", std::string()) == worldValue(region, "key", std::string());
             }))
            countries.push_back(renderCountryInfo(*country));
        infos.push_back({{"area", region["area"]}, {"name", region["name"]}, {"country_infos", std::move(countries)}});
    }
    return worldEnvelope({{"region_infos", std::move(infos)}});
}

std::optional<WorldJson> landmarks(const WorldRequest& request, FixtureWorld& world) {
    // Either field may be absent and is then passed on unset. `worldKnowsPlaces` judges the filter
    // before anything is rendered, so an unknown place gives no answer instead of empty lists.
    const OfferFilter filter = placeFilter(request.field("country"), request.field("city"));
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    return worldEnvelope({{"offers_parent", renderOffersParent(world, filter)}, {"landmarks", renderLandmarks(world, filter)}});
}

}  // namespace

void registerPlaceRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/cities", cityPage, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/cities/popular", popularCities);
    routes.add("GET /v2/countries", countryPage, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/countries/*", countryTop);
    routes.add("GET /v2/countries/reviews", countryReviews);
    routes.add("GET /v2/countries/popular-cities", countryCities);
    routes.add("GET /v2/regions", regions);
    routes.add("GET /v2/landmarks", landmarks);
}
