// The accommodation home and its lists: the catalogue's hotels and its
// Korean-run lodgings (offers of the lodging category), by place.
#include "tools/fixture-api/world/WorldCards.h"

namespace {

// Builds the place filter that lodgingList, lodgingOffers, hotelOffers and placeHotels start from.
// The country and city stay unset when the request leaves them out, and the category is fixed to
// lodging, so a category in the request has no say here.
OfferFilter lodgingFilter(const WorldRequest& request) {
    OfferFilter filter;
    filter.country = request.field("country");
    filter.city = request.field("city");
    filter.categories = {"lodging"};
    return filter;
}

// Renders what worldHotels finds for the filter, in the order it returns them. No match gives an
// empty array, not null, so callers can place the result in an answer as it is.
WorldJson hotelCards(const FixtureWorld& world, const OfferFilter& filter) {
    WorldJson hotels = WorldJson::array();
    for (const WorldJson* hotel : worldHotels(world, filter)) hotels.push_back(renderHotel(*hotel));
    return hotels;
}

// The cities of the catalogue that `has` holds for, each with its country.
WorldJson citiesWith(const FixtureWorld& world, const std::function<bool(const OfferFilter&)>& has,
                     const std::optional<std::string>& country = std::nullopt) {
    // The answer keeps the catalogue's order of cities. accommodationHome depends on that, since
    // it takes the front entry as the city its lodging tab opens on.
    WorldJson cities = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array())) {
        // The predicate gets a fresh filter that names the city and nothing else, so one that
        // needs a category has to add it itself, as hasLodgings does.
        OfferFilter inCity;
        inCity.city = worldValue(city, "key_name", std::string());
        // The country is compared first, so the predicate, which searches the offers, runs just
        // for cities of the wanted country. With no country given, the test passes for each city.
        if ((!country || worldValue(city, "country", std::string()) == *country) && has(inCity))
            cities.push_back(renderCityInfo(world, city));
    }
    return cities;
}

// Takes the filter by value because it overwrites the categories: the caller's filter keeps its
// own, and whatever categories it held are replaced for this check.
bool hasLodgings(const FixtureWorld& world, OfferFilter filter) {
    filter.categories = {"lodging"};
    return !worldOffers(world, filter).empty();
}

// The countries that hold lodgings, with their cities that do.
WorldJson lodgingCountries(const FixtureWorld& world) {
    // For each country, citiesWith walks the catalogue's cities again and searches offers for
    // those of that country, so the work grows with countries times cities.
    WorldJson countries = WorldJson::array();
    for (const auto& country : worldValue(world.catalogue(), "countries", WorldJson::array())) {
        WorldJson cities = citiesWith(world, [&](const OfferFilter& inCity) { return hasLodgings(world, inCity); },
                                      worldValue(country, "key_name", std::string()));
        // A country without a lodging city is left out altogether, so a reader of the list finds
        // no country with an empty "city_infos".
        if (cities.empty()) continue;
        WorldJson info = renderCountryInfo(country);
        info["city_infos"] = std::move(cities);
        countries.push_back(std::move(info));
    }
    return countries;
}

// Adds the partner link to the common city info. A city keyed "osaka" gets the mark of
// "/partner/hotels/osaka", the same path placeHotels builds when it is asked for that city.
WorldJson hotelCity(const FixtureWorld& world, const WorldJson& city) {
    WorldJson info = renderCityInfo(world, city);
    info["external_hotel_url"] = worldAddressMark("/partner/hotels/" + worldValue(city, "key_name", std::string()));
    return info;
}

// Builds the hotel tab and the lodging tab side by side. The request is unused, so the content
// depends on the world alone, and the handler gives an answer even when the catalogue has no
// hotels or lodgings.
std::optional<WorldJson> accommodationHome(const WorldRequest&, FixtureWorld& world) {
    const auto hasHotels = [&](const OfferFilter& inCity) { return !worldHotels(world, inCity).empty(); };
    WorldJson hotelCities = WorldJson::array();
    WorldJson searches = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array())) {
        OfferFilter inCity;
        inCity.city = worldValue(city, "key_name", std::string());
        // Skipping here, before either push, keeps "hotel_city_infos" and "external_hotel_infos"
        // in step: entry 2 of one is the same city as entry 2 of the other.
        if (!hasHotels(inCity)) continue;
        hotelCities.push_back(hotelCity(world, city));
        // The lookup can come back null, in which case the search entry below carries a blank
        // country name and the city is still listed.
        const WorldJson* country = worldCountry(world, worldValue(city, "country", std::string()));
        // Markers such as {:checkin} and {:group_adults} go out as literal text. The city key is
        // the one part of the pattern filled in here; dates and guest numbers are left for whoever
        // uses the pattern.
        searches.push_back({{"city_name", city["name"]}, {"city_key_name", city["key_name"]},
                            {"country_name", country ? (*country)["name"] : WorldJson("")},
                            {"search_label", worldValue(city, "label", std::string())},
                            {"pattern_url", worldAddressMark("/partner/search?ss=" + inCity.city.value_or("") +
                                                "&group_adults={:group_adults}&group_children={:group_children}"
                                                "&no_rooms={:no_rooms}&checkin={:checkin}&checkout={:checkout}")}});
    }
    // Each tab opens on its first city, so the hotels and lodgings the home
    // carries are that city's: what the city's own list answers when it is chosen.
    const WorldJson lodgingCities = citiesWith(world, [&](const OfferFilter& inCity) { return hasLodgings(world, inCity); });
    // The two tabs need separate filters because their first cities can differ. If city A has just
    // lodgings and city B just hotels, the hotel tab opens on B and the lodging tab on A.
    OfferFilter firstHotelCity, firstLodgingCity;
    // This has to read hotelCities before the envelope below moves it away. The key comes from the
    // rendered city info, so it relies on renderCityInfo keeping "key_name".
    if (!hotelCities.empty()) firstHotelCity.city = worldValue(hotelCities.front(), "key_name", std::string());
    if (!lodgingCities.empty()) firstLodgingCity.city = worldValue(lodgingCities.front(), "key_name", std::string());
    firstLodgingCity.categories = {"lodging"};
    // Without a hotel city the filter names no place, so the list is set to empty directly instead
    // of asking worldHotels with an unrestricted filter. The lodgings below are guarded in the
    // same way.
    WorldJson hotels = hotelCities.empty() ? WorldJson::array() : hotelCards(world, firstHotelCity);
    WorldJson lodgings = WorldJson::array();
    if (!lodgingCities.empty())
        for (auto& card : renderOfferCards(world, worldOffers(world, firstLodgingCity))) lodgings.push_back(std::move(card));
    // The arrays built above are moved into the answer, so nothing after this may read them.
    // lodgingCities is const and is copied instead.
    return worldEnvelope({{"hotel_city_infos", std::move(hotelCities)},
                          {"external_hotel_infos", std::move(searches)},
                          {"hotel_event_banners", renderBanners(world, "hotel_event")},
                          {"hotel_main_covers", renderBanners(world, "hotel_cover")},
                          {"hotels", std::move(hotels)},
                          {"lodgings_countries", lodgingCountries(world)},
                          {"lodging_city_infos", lodgingCities},
                          {"lodging_event_banners", renderBanners(world, "lodging_event")},
                          {"lodging_main_covers", renderBanners(world, "lodging_cover")},
                          {"lodging_offers", std::move(lodgings)}});
}

// Answers one page of a place's lodgings, together with the country list for choosing another
// place. The places are checked first: an unknown one gives no answer at all, while a known place
// without lodgings gives an empty list.
std::optional<WorldJson> lodgingList(const WorldRequest& request, FixtureWorld& world) {
    const OfferFilter filter = lodgingFilter(request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    // The requested order goes to worldOffers, so sorting comes before the page is cut and the
    // pages follow on from one another. The cards are rendered for the whole result, not just for
    // the page returned.
    const auto page = worldPageOf(renderOfferCards(world, worldOffers(world, filter, request.field("order"))), request, 4);
    return worldEnvelope({{"offers", page.items}, {"offers_parent", renderOffersParent(world, filter)},
                          {"lodgings_countries", lodgingCountries(world)}, {"pagination", page.pagination},
                          {"wished_offer_ids", WorldJson::array()},
                          {"lodging_main_banners", renderBanners(world, "lodging_list_main")},
                          {"lodging_event_banners", renderBanners(world, "lodging_list_event")}});
}

// The unpaged counterpart of lodgingList: the same filter and place check, but the request's order
// is not read and the whole result goes out in one answer.
std::optional<WorldJson> lodgingOffers(const WorldRequest& request, FixtureWorld& world) {
    const OfferFilter filter = lodgingFilter(request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    WorldJson offers = WorldJson::array();
    for (auto& card : renderOfferCards(world, worldOffers(world, filter))) offers.push_back(std::move(card));
    return worldEnvelope({{"offers_parent", renderOffersParent(world, filter)}, {"offers", std::move(offers)}});
}

std::optional<WorldJson> hotelOffers(const WorldRequest& request, FixtureWorld& world) {
    OfferFilter filter = lodgingFilter(request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    // The parent's fields form the top level of this answer, and the city info and hotels are
    // added beside them. lodgingOffers and placeHotels put the same parent under "offers_parent"
    // instead.
    WorldJson data = renderOffersParent(world, filter);
    // The city pointer is dereferenced on the strength of the worldKnowsPlaces check above, so
    // that check must stay ahead of this line. A request for a country alone gets no "city_info".
    if (filter.city) data["city_info"] = hotelCity(world, *worldCity(world, *filter.city));
    data["hotels"] = hotelCards(world, filter);
    return worldEnvelope(std::move(data));
}

// A place's hotel block: its hotels and its lodgings.
std::optional<WorldJson> placeHotels(const WorldRequest& request, FixtureWorld& world) {
    // One filter serves both halves of the block: worldHotels reads it for the hotels and
    // worldOffers for the lodging offers.
    OfferFilter filter = lodgingFilter(request);
    if (!worldKnowsPlaces(world, filter)) return std::nullopt;
    WorldJson hotels = hotelCards(world, filter);
    WorldJson offers = WorldJson::array();
    for (auto& card : renderOfferCards(world, worldOffers(world, filter))) offers.push_back(std::move(card));
    // The city wins over the country as the narrower place: a request with country "japan" and
    // city "osaka" links to osaka.
    const std::string place = filter.city.value_or(filter.country.value_or(""));
    // A braced list is evaluated from left to right, so "hotels_count" reads the size before the
    // next entry moves the hotels out. Swapping those two entries would break the count.
    return worldEnvelope({{"offers_parent", renderOffersParent(world, filter)},
                          {"external_hotel_url", worldAddressMark("/partner/hotels/" + place)},
                          {"hotels_count", static_cast<long>(hotels.size())}, {"hotels", std::move(hotels)},
                          {"offers", std::move(offers)}, {"banners", renderBanners(world, "hotels_top")},
                          {"lodging_banners", renderBanners(world, "hotels_lodging")}});
}

// What a hotel search offers for its words: the cities (by their Korean or
// English name) and their airports, and the hotels, that they name.
std::optional<WorldJson> hotelSearch(const WorldRequest& request, FixtureWorld& world) {
    const std::string words = request.field("key_word").value_or("");
    // Makes the same kind of search pattern as the home, for a city key, an airport key or a hotel
    // id. The date and guest markers again stay as literal text.
    const auto url = [](const std::string& what) {
        return worldAddressMark("/partner/search?ss=" + what +
               "&group_adults={:group_adults}&group_children={:group_children}&no_rooms={:no_rooms}"
               "&checkin={:checkin}&checkout={:checkout}");
    };
    WorldJson queries = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array())) {
        const std::string key = worldValue(city, "key_name", std::string());
        OfferFilter inCity;
        inCity.city = key;
        const auto hotels = worldHotels(world, inCity);
        const bool named = worldPlaceNamed(city, words);
        // A city without hotels offers nothing, not even its own name or airport when the words
        // match it.
        if (hotels.empty()) continue;
        // Blank words match everything. Take a city with an airport and three hotels: naming it,
        // or sending no words, gives 1 + 1 + 3 = 5 entries, while words found in just one hotel's
        // name give that one entry.
        if (named || words.empty()) {
            queries.push_back({{"name", city["name"]},
                               {"label", worldValue(city, "label", std::string())},
                               {"type", "city"},
                               {"url", url(key)}});
            // The airport is optional in a city's entry. Its search key is derived from the
            // city's, so "osaka" becomes "osaka-airport".
            if (city.contains("airport"))
                queries.push_back({{"name", city["airport"]},
                                   {"label", worldValue(city, "label", std::string())},
                                   {"type", "airport"},
                                   {"url", url(key + "-airport")}});
        }
        for (const WorldJson* hotel : hotels)
            if (named || words.empty() || worldTextHolds(worldValue(*hotel, "hotel_name", std::string()), words))
                queries.push_back({{"name", (*hotel)["hotel_name"]},
                                   {"label", worldValue(city, "label", std::string())},
                                   {"type", "hotel"},
                                   {"url", url(worldText((*hotel)["hotel_id"]))}});
    }
    return worldEnvelope({{"hotel_queries", std::move(queries)}});
}

}  // namespace

// Turns a catalogue banner into the card the API sends. The id is required, as it also names the
// photo; the title and link are left out of the card when the entry has none, not sent as null.
WorldJson renderBanner(const WorldJson& banner) {
    // A banner with id 7 gets the mark of "/photos/offers/banner_7.png", so the picture follows
    // from the id and is not stated in the catalogue.
    const WorldJson photo = worldAddressMark("/photos/offers/banner_" + worldText(banner["id"]) + ".png");
    WorldJson card = {{"id", banner["id"]}};
    if (banner.contains("title")) card["title"] = banner["title"];
    if (banner.contains("link")) card["link_for_ios"] = banner["link"];
    // The four size names share one picture, so a client finds a photo whichever of them it asks
    // for.
    card["photos"] = WorldJson::array({{{"urls", {{"original", photo}, {"large", photo}, {"ios_medium", photo}, {"medium", photo}}}}});
    return card;
}

// Picks the banners whose "place" equals the given text exactly. A misspelt or unused place gives
// an empty array, with no error to point it out. The collection routes call this too, which is why
// it stands outside the unnamed namespace.
WorldJson renderBanners(const FixtureWorld& world, const std::string& place) {
    WorldJson banners = WorldJson::array();
    for (const WorldJson* banner : world.select(
             "banners", [&](const WorldJson& entry) { return worldValue(entry, "place", std::string()) == place; }))
        banners.push_back(renderBanner(*banner));
    return banners;
}

void registerAccommodationRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/accommodations", accommodationHome);
    // The handler sends "wished_offer_ids" as an empty array, and the insert registered here names
    // the same key. The two names have to be changed together.
    routes.add("GET /v2/accommodations/lodgings", lodgingList, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/accommodations/lodgings/offers", lodgingOffers);
    routes.add("GET /v2/accommodations/hotels/offers", hotelOffers);
    routes.add("GET /v2/accommodations/hotels/search", hotelSearch);
    routes.add("GET /v2/hotels", placeHotels);
}
