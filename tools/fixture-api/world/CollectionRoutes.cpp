// The collections of offers: themes, hot deals and the tour-and-ticket home,
// each choosing its offers from the catalogue by what its entry states, and
// the offers near a position, from where the catalogue's places stand.
#include "tools/fixture-api/world/WorldCards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// How far from the position asked a near-me list reaches.
constexpr double kNearbyRadiusKm = 20;

// A position in degrees, as kilometresBetween expects. Its default of 0, 0 is a real point on the
// globe, so functions that may find no position return an empty optional and not a default value.
struct NearbyPosition {
    double lat = 0;
    double lng = 0;
};

// Both coordinates must be JSON numbers: one written as text, or one without the other, counts as
// no position. The range is not checked here, unlike in askedPosition.
std::optional<NearbyPosition> positionOf(const WorldJson& place) {
    if (!place.contains("lat") || !place.contains("lng") || !place["lat"].is_number() || !place["lng"].is_number())
        return std::nullopt;
    return NearbyPosition{place["lat"].get<double>(), place["lng"].get<double>()};
}

// The position a request asks about ("lat", "lng"); none when either is
// missing, no number or off the globe.
std::optional<NearbyPosition> askedPosition(const WorldRequest& request) {
    // Reads one coordinate from the request's text. The limit is inclusive on both sides, so a
    // latitude of 90 or -90 passes and 90.1 does not.
    const auto coordinate = [&](const char* name, double limit) -> std::optional<double> {
        const auto text = request.field(name);
        if (!text) return std::nullopt;
        char* end = nullptr;
        const double value = std::strtod(text->c_str(), &end);
        // The whole text must be a number: "37.5" passes, while an empty text or "37.5km" fails.
        // The isfinite test is needed because strtod also accepts "nan" and "inf", and NaN would
        // slip past the comparison with the limit.
        if (end == text->c_str() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
        return value;
    };
    const auto lat = coordinate("lat", 90);
    const auto lng = coordinate("lng", 180);
    if (!lat || !lng) return std::nullopt;
    return NearbyPosition{*lat, *lng};
}

// Where an offer stands: where it meets, else at its first landmark, else at its city.
std::optional<NearbyPosition> offerPosition(const FixtureWorld& world, const WorldJson& offer) {
    // A meeting entry without usable coordinates does not end the search; the landmark and then
    // the city are tried.
    if (offer.contains("meeting"))
        if (const auto meeting = positionOf(offer["meeting"])) return meeting;
    // The loop serves to take the first element of a list that may be empty.
    for (const auto& key : worldValue(offer, "landmarks", WorldJson::array())) {
        if (const WorldJson* landmark = world.find("landmarks", "key_name", worldText(key)))
            if (const auto at = positionOf(*landmark)) return at;
        // Ends the loop after the first landmark whatever came of it. If that one is unknown or
        // has no position, the second is not tried and the city decides.
        break;
    }
    if (const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string()))) return positionOf(*city);
    return std::nullopt;
}

// The great-circle distance on a sphere of the earth's mean radius.
double kilometresBetween(const NearbyPosition& from, const NearbyPosition& to) {
    // The sine and cosine functions take radians, so the differences and the latitudes are
    // converted from degrees.
    constexpr double kRadian = 3.14159265358979323846 / 180;
    const double dLat = (to.lat - from.lat) * kRadian;
    const double dLng = (to.lng - from.lng) * kRadian;
    // The haversine term: 0 for the same point and 1 for opposite points. The cosines shrink the
    // longitude part towards the poles, where meridians run closer together.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(from.lat * kRadian) * std::cos(to.lat * kRadian) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // Rounding can lift the root slightly above 1, where asin gives NaN, hence the cap. As a
    // check, 0.1 degree of latitude comes to about 11.12 km and is inside the 20 km radius; 0.2
    // degree is about 22.24 km and outside.
    return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(h)));
}

// The offers of the request's filter (tours, tickets and activities unless it
// names categories) within the radius of the position asked, nearest first,
// each card with its distance in kilometres as the API sends it (text). No
// position, or nothing near it: none.
std::vector<WorldJson> nearbyCards(const WorldRequest& request, const FixtureWorld& world) {
    std::vector<WorldJson> cards;
    const auto asked = askedPosition(request);
    if (!asked) return cards;
    OfferFilter filter = worldOfferFilter(world, request);
    // With no category named, the filter is filled with the codes of the "experience" group. Left
    // empty, it would not confine the list to tours, tickets and activities.
    if (filter.categories.empty())
        for (const WorldJson* category : worldCategoriesOf(world, "experience"))
            filter.categories.push_back(worldValue(*category, "code", std::string()));
    // The exact distance is kept beside the offer, so that sorting works on the number and
    // rendering is done just for offers inside the radius.
    std::vector<std::pair<double, const WorldJson*>> near;
    for (const WorldJson* offer : worldOffers(world, filter))
        if (const auto at = offerPosition(world, *offer)) {
            const double distance = kilometresBetween(*asked, *at);
            // The edge belongs to the radius: exactly 20 km is still near. Offers for which
            // offerPosition finds no place do not get this far.
            if (distance <= kNearbyRadiusKm) near.emplace_back(distance, offer);
        }
    // The stable sort keeps offers at the same distance in the order worldOffers gave them. That
    // is common, since offers placed by their city share one position.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, offer] : near) {
        WorldJson card = renderOfferCard(world, *offer);
        char text[32];
        // Rounding to two decimals happens after sorting: 11.1195 is sent as "11.12". The radius
        // keeps the number at 20 or below, so the text fits the buffer easily.
        std::snprintf(text, sizeof text, "%.2f", distance);
        card["distance"] = std::string(text);
        cards.push_back(std::move(card));
    }
    return cards;
}

// A theme's card counts what its list (GET /v2/offers?theme_id=) holds.
WorldJson themeCard(const FixtureWorld& world, const WorldJson& theme) {
    OfferFilter inTheme;
    // The theme filter takes text, while the catalogue's id may be a number, so it is converted
    // here; the card itself keeps the id as the catalogue has it.
    inTheme.theme = worldText(theme["id"]);
    return {{"id", theme["id"]}, {"title", theme["title"]}, {"subtitle", worldValue(theme, "subtitle", std::string())},
            {"offers_count", static_cast<long>(worldOffers(world, inTheme).size())},
            {"photo", {{"urls", {{"medium", worldAddressMark("/photos/offers/theme_" + worldText(theme["id"]) + "_m.png")}}}}}};
}

// Lists the catalogue's themes, featured or not, in catalogue order. Cards are made for the whole
// list before the page is cut, so a theme's offers are counted even when it falls on another page.
std::optional<WorldJson> themes(const WorldRequest& request, FixtureWorld& world) {
    std::vector<WorldJson> cards;
    for (const auto& theme : worldValue(world.catalogue(), "themes", WorldJson::array()))
        cards.push_back(themeCard(world, theme));
    const auto page = worldPageOf(cards, request, 3);
    return worldEnvelope({{"themes", page.items}, {"pagination", page.pagination}});
}

// The deals of an area (a country's or a city's key) and of the kinds asked;
// none asked, every kind's when `everyKind`, else the first kind's (에어텔),
// which the list is titled by.
std::vector<const WorldJson*> deals(const FixtureWorld& world, const std::optional<std::string>& area,
                                    const std::vector<std::string>& kinds, bool everyKind = false) {
    // Gathers the category codes of the chosen kinds. A code shared by two kinds may appear twice,
    // which does no harm because the list is just searched.
    std::vector<std::string> categories;
    bool first = true;
    for (const auto& kind : worldValue(world.catalogue(), "hot_deal_kinds", WorldJson::array())) {
        // With kinds A, B and C in the catalogue: nothing asked gives A, or all three with
        // `everyKind`; asking for B gives B alone. An unknown code matches no kind, so the
        // categories stay empty and no deal is found.
        const bool asked = kinds.empty() ? everyKind || first
                                         : std::find(kinds.begin(), kinds.end(), worldText(kind["code"])) != kinds.end();
        // Cleared on the first pass whether or not that kind was taken, so "first" means the
        // catalogue's first kind.
        first = false;
        if (asked)
            for (const auto& code : worldValue(kind, "categories", WorldJson::array()))
                categories.push_back(code.get<std::string>());
    }
    return world.select("offers", [&](const WorldJson& offer) {
        const std::string city = worldValue(offer, "city", std::string());
        // An offer has to be marked as a deal and also be in a chosen category. The area may name
        // its city or its country, so one key serves both levels.
        return worldValue(offer, "deal", false) &&
               std::find(categories.begin(), categories.end(), worldValue(offer, "category", std::string())) !=
                   categories.end() &&
               (!area || *area == city || *area == worldCountryOf(world, offer));
    });
}

// An area as the hot-deal list shows it. Its "code" is the place's key, the same value the "area"
// field of a request is compared with.
WorldJson areaOf(const WorldJson& place) { return {{"name", place["name"]}, {"code", place["key_name"]}}; }

// Answers the deals of one area with the lists for choosing another: countries as roots and, once
// an area is chosen, the cities of its country as children.
std::optional<WorldJson> hotDeals(const WorldRequest& request, FixtureWorld& world) {
    const auto area = request.field("area");
    // The key is tried as a city first and as a country if no city has it. For a city, `country`
    // becomes the country it lies in, while the deals are still narrowed to the city.
    const WorldJson* city = area ? worldCity(world, *area) : nullptr;
    const WorldJson* country = city ? worldCountry(world, worldValue(*city, "country", std::string()))
                                    : (area ? worldCountry(world, *area) : nullptr);
    // An area that leads to no country gives no answer. A request without an area passes and
    // covers the deals of the whole catalogue.
    if (area && !country) return std::nullopt;
    const auto chosen = deals(world, area, request.values("categories[]"));
    std::vector<const WorldJson*> ordered = chosen;
    // Without this order the deals keep catalogue order. The sort is stable, so equal prices keep
    // it too, and a deal without a price counts as 0 and comes first.
    if (request.field("order") == "price")
        std::stable_sort(ordered.begin(), ordered.end(), [](const WorldJson* a, const WorldJson* b) {
            return worldValue(*a, "price", 0L) < worldValue(*b, "price", 0L);
        });
    const auto page = worldPageOf(renderOfferCards(world, ordered), request, 4);
    // Areas are offered if they hold a deal of any kind, not just of the kinds asked. The area
    // choices therefore stay the same when the kind changes, and a listed area can show no offers
    // for the chosen kind.
    WorldJson roots = WorldJson::array();
    for (const auto& place : worldValue(world.catalogue(), "countries", WorldJson::array()))
        if (!deals(world, worldValue(place, "key_name", std::string()), {}, true).empty())
            roots.push_back(areaOf(place));
    WorldJson children = WorldJson::array();
    // The children come from the country even when a city was asked for, so the city's neighbours
    // with deals remain available to switch to.
    if (country)
        for (const auto& place : worldValue(world.catalogue(), "cities", WorldJson::array()))
            if (worldValue(place, "country", std::string()) == worldValue(*country, "key_name", std::string()) &&
                !deals(world, worldValue(place, "key_name", std::string()), {}, true).empty())
                children.push_back(areaOf(place));
    WorldJson kinds = WorldJson::array();
    for (const auto& kind : worldValue(world.catalogue(), "hot_deal_kinds", WorldJson::array()))
        kinds.push_back({{"name", kind["name"]}, {"code", kind["code"]}});
    WorldJson data = {{"pagination", page.pagination}, {"banners", renderBanners(world, "hotdeal")},
                      {"root_areas", std::move(roots)}, {"child_areas", std::move(children)},
                      {"categories", std::move(kinds)}, {"offers", page.items}, {"wished_offer_ids", WorldJson::array()}};
    // Without an area there is no parent, and the key is left out of the answer.
    if (country) data["parent_area"] = areaOf(*country);
    return worldEnvelope(std::move(data));
}

// The tour-and-ticket home: its sections, featured themes and cities.
std::optional<WorldJson> experiences(const WorldRequest&, FixtureWorld& world) {
    // Sections follow the catalogue, each with its own categories, order and size. One whose
    // search finds nothing is still sent, with an empty offers list.
    WorldJson sections = WorldJson::array();
    for (const auto& section : worldValue(world.catalogue(), "experience_sections", WorldJson::array())) {
        OfferFilter filter;
        for (const auto& code : worldValue(section, "categories", WorldJson::array()))
            filter.categories.push_back(code.get<std::string>());
        WorldJson offers = WorldJson::array();
        // The offers arrive in the section's order, so the cap keeps the first ones. A section
        // without "most" shows up to 4: of 9 matching offers, the first 4 get cards.
        for (const WorldJson* offer : worldOffers(world, filter, worldValue(section, "order", std::string())))
            if (offers.size() < worldValue(section, "most", 4UL)) offers.push_back(renderOfferCard(world, *offer));
        sections.push_back({{"title", section["title"]}, {"offers", std::move(offers)}});
    }
    WorldJson mainThemes = WorldJson::array();
    WorldJson featured = WorldJson::array();
    for (const auto& theme : worldValue(world.catalogue(), "themes", WorldJson::array())) {
        // A theme goes to exactly one of the two lists. The unfeatured ones get a plain card, and
        // the featured ones also carry their offers.
        if (!worldValue(theme, "featured", false)) {
            mainThemes.push_back(themeCard(world, theme));
            continue;
        }
        // The same filter that themeCard counts with, so "offers_count" and the offers carried
        // come from one search.
        OfferFilter inTheme;
        inTheme.theme = worldText(theme["id"]);
        WorldJson card = themeCard(world, theme);
        card["offers"] = WorldJson::array();
        for (auto& offer : renderOfferCards(world, worldOffers(world, inTheme))) card["offers"].push_back(std::move(offer));
        featured.push_back(std::move(card));
    }
    // Collects the whole experience group for the total below. Adding up the sections would not
    // do, because they are capped and an offer may appear in more than one.
    OfferFilter experiences;
    for (const WorldJson* category : worldCategoriesOf(world, "experience"))
        experiences.categories.push_back(worldValue(*category, "code", std::string()));
    WorldJson cities = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
        if (worldValue(city, "popular", false)) cities.push_back(renderCityInfo(world, city));
    const WorldJson covers = renderBanners(world, "experience_cover");
    WorldJson cover = {{"placeholder", "도시, 상품명으로 검색"}};
    // The cover takes the pictures of the first "experience_cover" banner, relying on renderBanner
    // giving each card one photo. With no such banner the cover has its placeholder text alone.
    if (!covers.empty()) cover["urls"] = covers[0]["photos"][0]["urls"];
    // The total is a text: worldPrice formats the count as if it were an amount, and substr drops
    // the first four characters of that. A change to how worldPrice starts its text would cut this
    // number in the wrong place, and a text shorter than four characters would throw.
    return worldEnvelope({{"main_cover", std::move(cover)},
                          {"main_themes", std::move(mainThemes)},
                          {"event_banners", renderBanners(world, "experience_event")},
                          {"offers_total_count", worldPrice(static_cast<long>(worldOffers(world, experiences).size()))["present"]
                                                     .get<std::string>()
                                                     .substr(4)},
                          {"popular_cities", std::move(cities)},
                          {"experiences", std::move(sections)},
                          {"experience_featured_themes", std::move(featured)}});
}

// Renders offers in the order of the ids given, so a list of offers seen lately keeps its order.
// An id for which the world has no card is skipped, and the result may be shorter than the list.
WorldJson cardsOfIDs(const FixtureWorld& world, const WorldJson& ids) {
    WorldJson cards = WorldJson::array();
    for (const auto& id : ids)
        if (auto card = world.offerCard(worldText(id))) cards.push_back(std::move(*card));
    return cards;
}

// A popular city as the home shows it: its names, its photo reviews and landmarks.
WorldJson homeCity(const FixtureWorld& world, const WorldJson& city) {
    const WorldJson info = renderCityInfo(world, city);
    OfferFilter inCity;
    inCity.city = worldValue(city, "key_name", std::string());
    // Counts the reviews with a photo across the city's offers. The flag is added as 0 or 1, so
    // reviews marked true, false and true add 2.
    long photos = 0;
    for (const WorldJson* offer : worldOffers(world, inCity))
        for (const WorldJson* review : worldReviewsOf(world, worldText((*offer)["id"])))
            photos += worldValue(*review, "photo", false);
    WorldJson keywords = WorldJson::array();
    // The popular keywords are simply the names of the city's landmarks, in the order
    // renderLandmarks gives them.
    for (const auto& landmark : renderLandmarks(world, inCity)) keywords.push_back(landmark["name"]);
    // Looked up for the English name, which is taken from the country's own entry; a country that
    // is not found leaves it blank.
    const WorldJson* country = worldCountry(world, worldValue(city, "country", std::string()));
    return {{"name", info["name"]}, {"name_en", info["name_en"]}, {"key_name", info["key_name"]},
            {"country_name", worldValue(info, "country_name", std::string())},
            {"country_name_en", country ? worldValue(*country, "name_en", std::string()) : std::string()},
            {"country_key_name", worldValue(info, "country_key_name", std::string())}, {"photo_reviews_count", photos},
            {"popular_keywords", std::move(keywords)}, {"landscape", info["landscape"]}};
}

// The home: its banners, the popular cities, the offers seen lately and
// near the phone, the places and flights searched lately.
std::optional<WorldJson> mainContent(const WorldRequest& request, FixtureWorld& world) {
    // The home's own settings. A catalogue without them gives an empty object, so the lists read
    // from it below fall back to empty ones.
    const WorldJson home = worldValue(world.catalogue(), "home", WorldJson::object());
    WorldJson cities = WorldJson::array();
    for (const auto& city : worldValue(world.catalogue(), "cities", WorldJson::array()))
        if (worldValue(city, "popular", false) && cities.size() < 3) cities.push_back(homeCity(world, city));
    WorldJson locations = WorldJson::array();
    for (const auto& place : worldValue(home, "recent_locations", WorldJson::array())) {
        // A place names a city or just a country. If its city is known, the country is taken from
        // the city's entry and not from the place's own "country" field, so the two cannot
        // disagree.
        const WorldJson* city = place.contains("city") ? worldCity(world, place["city"].get<std::string>()) : nullptr;
        const std::string countryKey =
            city ? worldValue(*city, "country", std::string()) : worldValue(place, "country", std::string());
        const WorldJson* country = worldCountry(world, countryKey);
        // A place whose country is unknown is dropped, since the entry needs the country's name.
        if (!country) continue;
        WorldJson location = {{"country", countryKey}, {"country_name", (*country)["name"]}};
        if (city) {
            // Reuses the popular-city card, so a city shows the same name, picture and photo count
            // in both parts of the home.
            const WorldJson card = homeCity(world, *city);
            location["city"] = card["key_name"];
            location["city_name"] = card["name"];
            location["photo_reviews_count"] = card["photo_reviews_count"];
            location["city_landscape"] = card["landscape"];
        } else {
            // A country entry does not add up its cities' photo reviews; its count is fixed at 0.
            // Its picture is stored under "country_landscape", where a city uses "city_landscape".
            location["photo_reviews_count"] = 0;
            location["country_landscape"] = {{"urls", {{"medium", worldAddressMark("/photos/offers/country_" + countryKey + "_m.png")}}}};
        }
        locations.push_back(std::move(location));
    }
    // The traveller's past trips still waiting for a review; a visitor has none.
    const long waiting = request.signedIn ? static_cast<long>(worldTripsAwaitingReview(world).size()) : 0L;
    // The banner lists differ just by the place they are picked for. "nearby_offers" is filled
    // from the position in the same request and is empty when that is missing or unusable; the
    // rest of the home does not depend on it.
    WorldJson feed = {{"waiting_reviews_count", waiting},
                      {"is_traveling_abroad", worldValue(home, "is_traveling_abroad", false)},
                      {"banners", renderBanners(world, "home_main")},
                      {"small_banners", renderBanners(world, "home_small")},
                      {"popup_banners", WorldJson::array()},
                      {"cf_vod", renderBanners(world, "home_video")},
                      {"theme_boxes", renderBanners(world, "home_theme_box")},
                      {"events", renderBanners(world, "home_event")},
                      {"popular_cities", std::move(cities)},
                      {"recent_locations", std::move(locations)},
                      {"recent_flights_logs", worldValue(home, "recent_flights", WorldJson::array())},
                      {"recent_offers", cardsOfIDs(world, worldValue(home, "recent_offers", WorldJson::array()))},
                      {"nearby_offers", nearbyCards(request, world)}};
    // The review reminder, only for an account whose trips ask for one.
    if (WorldJson reminders = request.signedIn ? renderReviewReminders(world) : WorldJson::array(); !reminders.empty())
        feed["reservations_for_review_reminder"] = std::move(reminders);
    return worldEnvelope(std::move(feed));
}

// The paged form of the home's nearby list, from the same nearbyCards. A request without a usable
// position gets an empty page, not a missing answer.
std::optional<WorldJson> nearbyOffers(const WorldRequest& request, FixtureWorld& world) {
    const auto page = worldPageOf(nearbyCards(request, world), request, 10);
    return worldEnvelope({{"offers", page.items}, {"pagination", page.pagination}});
}

}  // namespace

// Ties the paths to their handlers. The themes route has no insert because it lists themes and not
// offers; the other four return offers.
void registerCollectionRoutes(WorldRoutes& routes) {
    // The home uses the key "wishlists" where the other offer routes use "wished_offer_ids".
    // mainContent does not write that key itself, so it is named here alone.
    routes.add("GET /v2/main/content", mainContent, {.inserts = {travellerWishedOffers("wishlists")}});
    routes.add("GET /v2/offers/nearby", nearbyOffers, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/themes", themes);
    routes.add("GET /v2/offers/hot-deal", hotDeals, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
    routes.add("GET /v2/experiences", experiences, {.inserts = {travellerWishedOffers("wished_offer_ids")}});
}
