// The traveller's wishes (world/travellerWishes.json): the offers wished,
// the cities the wish list groups them by, and the traveller's travel dates
// for a city (a plan). A city's group holds the wished offers of that city,
// so a wish made or a city deleted changes the groups, the counts and every
// offer list's hearts at once; a city's plan is what its page and its
// wish-list group show, whichever of the two set it.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"

#include <algorithm>

namespace {

std::string cityOfOffer(const FixtureWorld& world, const WorldJson& wish) {
    const WorldJson* offer = world.find("offers", "id", worldText(worldValue(wish, "offer", WorldJson())));
    return offer ? worldValue(*offer, "city", std::string()) : std::string();
}

std::vector<const WorldJson*> wishesIn(const FixtureWorld& world, const std::string& city) {
    return world.select("wishes", [&](const WorldJson& wish) { return city.empty() || cityOfOffer(world, wish) == city; });
}

// The wished city of a wish list's id (the city's own id).
const WorldJson* wishedCity(const FixtureWorld& world, const std::string& id) {
    const WorldJson* city = world.find("cities", "id", id);
    return city ? world.find("wishedCities", "city", worldValue(*city, "key_name", std::string())) : nullptr;
}

std::vector<WorldJson> wishedCards(const FixtureWorld& world, const std::string& city) {
    std::vector<WorldJson> cards;
    for (const WorldJson* wish : wishesIn(world, city))
        if (auto card = world.offerCard(worldText((*wish)["offer"]))) cards.push_back(std::move(*card));
    return cards;
}

WorldJson wishedIDs(const FixtureWorld& world) {
    WorldJson ids = WorldJson::array();
    for (const WorldJson* wish : wishesIn(world, "")) ids.push_back((*wish)["offer"]);
    return ids;
}

// A planned day: an offset from today as the catalogue states it, or the
// day a run set.
WorldJson plannedDay(const WorldJson& plan, const char* member) {
    const WorldJson& value = plan[member];
    return value.is_number_integer() ? worldDayMark(value.get<long>()) : value;
}

// The traveller's plan for a city (by key); none when it has none.
const WorldJson* planOf(const FixtureWorld& world, const std::string& city) {
    const WorldJson* plan = world.find("plans", "city", city);
    return plan && plan->contains("begin") && plan->contains("end") ? plan : nullptr;
}

// A wished city as the wish list and its page head it.
WorldJson renderWishedCity(const FixtureWorld& world, const WorldJson& wished) {
    const WorldJson* city = worldCity(world, worldValue(wished, "city", std::string()));
    WorldJson group = {
        {"city_info", city ? renderCityInfo(world, *city) : WorldJson::object()},
        {"wishlists_count", static_cast<long>(wishesIn(world, worldValue(wished, "city", std::string())).size())}};
    if (const WorldJson* plan = planOf(world, worldValue(wished, "city", std::string())))
        group["wished_travel_date"] = {{"travel_begin_at", plannedDay(*plan, "begin")},
                                       {"travel_end_at", plannedDay(*plan, "end")}};
    group["photo"] = {{"urls",
                       {{"medium", worldAddressMark("/photos/offers/city_" + worldValue(wished, "city", std::string()) +
                                                    "_m.png")}}}};
    return group;
}

std::optional<WorldJson> wishedCities(const WorldRequest& request, FixtureWorld& world) {
    std::vector<WorldJson> groups;
    for (const WorldJson* wished : world.select("wishedCities", [](const WorldJson&) { return true; }))
        groups.push_back(renderWishedCity(world, *wished));
    long offers = 0;
    for (const WorldJson& group : groups) offers += worldValue(group, "wishlists_count", 0L);
    WorldPage page = worldPageOf(groups, request, 10);
    return worldEnvelope({{"pagination", std::move(page.pagination)},
                          {"total_groups_count", static_cast<long>(groups.size())},
                          {"total_offers_count", offers},
                          {"wishlists_groups", std::move(page.items)}});
}

std::optional<WorldJson> wishedCityPage(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* wished = wishedCity(world, request.segments.at(0));
    if (!wished) return std::nullopt;
    WorldJson data = renderWishedCity(world, *wished);
    WorldPage page = worldPageOf(wishedCards(world, worldValue(*wished, "city", std::string())), request, 2);
    data["offers"] = std::move(page.items);
    data["pagination"] = std::move(page.pagination);
    // What travellers of the city viewed with these: its other offers, the most reviewed first.
    OfferFilter city;
    city.city = worldValue(*wished, "city", std::string());
    WorldJson viewed = WorldJson::array();
    const WorldJson ids = wishedIDs(world);
    for (const WorldJson* offer : worldOffers(world, city, std::string("popular")))
        if (viewed.size() < 4 && std::find(ids.begin(), ids.end(), (*offer)["id"]) == ids.end())
            viewed.push_back(renderOfferCard(world, *offer));
    data["recommend_offers"] = std::move(viewed);
    return worldEnvelope(std::move(data));
}

std::optional<WorldJson> wishedOffers(const WorldRequest& request, FixtureWorld& world) {
    WorldPage page = worldPageOf(wishedCards(world, ""), request, 20);
    return worldEnvelope({{"offers", std::move(page.items)}, {"pagination", std::move(page.pagination)},
                          {"wished_offer_ids", wishedIDs(world)}});
}

// Wishes or unwishes the offers of "offer_ids[]"; a wish of a city not yet
// on the list adds the city.
std::optional<WorldJson> changeWishes(const WorldRequest& request, FixtureWorld& world, bool wish) {
    auto& catalogue = world.mutableCatalogue();
    if (!catalogue["wishes"].is_array()) catalogue["wishes"] = WorldJson::array();
    if (!catalogue["wishedCities"].is_array()) catalogue["wishedCities"] = WorldJson::array();
    for (const std::string& id : request.values("offer_ids[]")) {
        auto& wishes = catalogue["wishes"];
        const auto at = std::find_if(wishes.begin(), wishes.end(), [&](const WorldJson& w) { return worldText(w["offer"]) == id; });
        const WorldJson* offer = world.find("offers", "id", id);
        if (!wish) {
            if (at != wishes.end()) wishes.erase(at);
            continue;
        }
        if (at != wishes.end() || !offer) continue;
        wishes.insert(wishes.begin(), WorldJson{{"offer", (*offer)["id"]}});
        const std::string city = worldValue(*offer, "city", std::string());
        if (!world.find("wishedCities", "city", city)) catalogue["wishedCities"].push_back({{"city", city}});
    }
    return worldEnvelope({{"offers", WorldJson::array()}, {"wished_offer_ids", wishedIDs(world)},
                          {"paging", {{"current_page", 1}, {"total_pages", 1}}}});
}

// Sets (or, with no `begin`, drops) the traveller's plan for a city.
void setPlan(FixtureWorld& world, const std::string& city, std::optional<std::string> begin, std::optional<std::string> end) {
    auto& catalogue = world.mutableCatalogue();
    WorldJson plans = WorldJson::array();
    for (auto& plan : worldValue(catalogue, "plans", WorldJson::array()))
        if (worldValue(plan, "city", std::string()) != city) plans.push_back(std::move(plan));
    if (begin && end) plans.push_back({{"city", city}, {"begin", *begin}, {"end", *end}});
    catalogue["plans"] = std::move(plans);
}

// A wished city deleted takes its wishes with it.
std::optional<WorldJson> deleteWishedCity(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* wished = wishedCity(world, request.segments.at(0));
    if (!wished) return std::nullopt;
    const std::string city = worldValue(*wished, "city", std::string());
    auto& catalogue = world.mutableCatalogue();
    WorldJson wishes = WorldJson::array(), cities = WorldJson::array();
    for (auto& wish : catalogue["wishes"])
        if (cityOfOffer(world, wish) != city) wishes.push_back(std::move(wish));
    for (auto& entry : catalogue["wishedCities"])
        if (worldValue(entry, "city", std::string()) != city) cities.push_back(std::move(entry));
    catalogue["wishes"] = std::move(wishes);
    catalogue["wishedCities"] = std::move(cities);
    // The city's travel dates were the wish list's to show; they go with it.
    setPlan(world, city, std::nullopt, std::nullopt);
    return worldEnvelope(WorldJson::object());
}

// A day a traveller chose, as the calendars send it ("2027-01-20").
bool isDay(const std::optional<std::string>& text) { return text && worldCalendarDay(*text); }

// Saves a city's plan from the days a screen sent (or, for a delete,
// drops it) and answers with what it saved, as the travel-date answer.
std::optional<WorldJson> savePlan(FixtureWorld& world, const std::string& city, WorldJson id, bool set,
                                  const std::optional<std::string>& begin, const std::optional<std::string>& end) {
    if (set && (!isDay(begin) || !isDay(end) || *end < *begin)) return travellerRefusal(422, "여행 일정을 다시 선택해주세요.");
    setPlan(world, city, set ? begin : std::nullopt, end);
    WorldJson data = {{"id", id}};
    if (set) data.update({{"travel_begin_at", *begin}, {"travel_end_at", *end}});
    return worldEnvelope(std::move(data));
}

// The travel dates of a wished city (its wish list's id), as the wish list
// sets them.
std::optional<WorldJson> wishedDates(const WorldRequest& request, FixtureWorld& world, bool set) {
    const WorldJson* wished = wishedCity(world, request.segments.at(0));
    if (!wished) return std::nullopt;
    return savePlan(world, worldValue(*wished, "city", std::string()), worldValue(*wished, "id", WorldJson(0)), set,
                    request.field("travel_begin_at"), request.field("travel_end_at"));
}

// The traveller's plan for a city (by the city's id), as the city's page
// sets it; the page and the city's wish-list group show it from then on.
std::optional<WorldJson> cityPlan(const WorldRequest& request, FixtureWorld& world, bool set) {
    const WorldJson* city = world.find("cities", "id", request.segments.at(0));
    if (!city) return std::nullopt;
    const auto begin = request.field("start_date");
    return savePlan(world, worldValue(*city, "key_name", std::string()), (*city)["id"], set, begin,
                    request.field("end_date").has_value() ? request.field("end_date") : begin);
}

}  // namespace

void registerWishRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    const WorldRouteTerms wishing{.guard = WorldGuard::traveller, .changes = {"wishes", "wishedCities"}};
    const WorldRouteTerms dating{.guard = WorldGuard::traveller, .changes = {"plans"}};
    routes.add("GET /v2/wishlists/cities", wishedCities, traveller);
    routes.add("GET /v2/wishlists/cities/*", wishedCityPage, traveller);
    routes.add("DELETE /v2/wishlists/cities/*", deleteWishedCity,
               {.guard = WorldGuard::traveller, .changes = {"wishes", "wishedCities", "plans"}});
    routes.add("GET /v2/wishlists", wishedOffers, traveller);
    routes.add("POST /v2/wishlists",
               [](const WorldRequest& request, FixtureWorld& world) { return changeWishes(request, world, true); }, wishing);
    routes.add("DELETE /v2/wishlists",
               [](const WorldRequest& request, FixtureWorld& world) { return changeWishes(request, world, false); }, wishing);
    routes.add("PUT /v2/wished_travel_dates/*",
               [](const WorldRequest& request, FixtureWorld& world) { return wishedDates(request, world, true); }, dating);
    routes.add("DELETE /v2/wished_travel_dates/*",
               [](const WorldRequest& request, FixtureWorld& world) { return wishedDates(request, world, false); }, dating);
    routes.add("PUT /v2/traveler/plans/*",
               [](const WorldRequest& request, FixtureWorld& world) { return cityPlan(request, world, true); }, dating);
    routes.add("DELETE /v2/traveler/plans/*",
               [](const WorldRequest& request, FixtureWorld& world) { return cityPlan(request, world, false); }, dating);
}

WorldInsert travellerWishedOffers(std::string member) {
    return {std::move(member), [](const FixtureWorld& world) { return wishedIDs(world); }};
}

std::optional<WorldJson> travellerPlanOf(const FixtureWorld& world, const std::string& city) {
    const WorldJson* plan = planOf(world, city);
    if (!plan) return std::nullopt;
    return WorldJson{{"start_date", plannedDay(*plan, "begin")}, {"end_date", plannedDay(*plan, "end")}};
}
