#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The marketplace's world as the fixture API holds it: one catalogue read
// from DIR/world/*.json (each file a domain: places, offers, guides,
// lodgings, collections, and the traveller's own files), and the routes that
// render every answer from it. A fact lives in one place of the catalogue;
// the cards, pages, lists and counts of every answer are derived from it,
// so what a card shows is what the page it opens shows.
//
// Dates are written as offsets from the phone's today ("{{day:+3}}",
// "{{instant:-2 10:00}}") and rendered when an answer is made, from the
// server's clock, which follows KOZ_DEVICE_NOW as the phone's does.
using WorldJson = nlohmann::ordered_json;

// One request as a route of the world sees it.
struct WorldRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    // What each "*" of the route's pattern stood for, in order.
    std::vector<std::string> segments;
    double now = 0;
    bool signedIn = false;

    // The first value of a query or form field; none when it is absent or empty.
    std::optional<std::string> field(const std::string& name) const;
    // Every value of a repeated field ("categories[]").
    std::vector<std::string> values(const std::string& name) const;
    // A numeric field, or `fallback` when absent or not a number.
    long number(const std::string& name, long fallback) const;
};

class FixtureWorld;

// A route's answer: the whole body (envelope included), or none for the
// API's 404 envelope (an id or place the catalogue does not hold).
using WorldRender = std::function<std::optional<WorldJson>(const WorldRequest&, FixtureWorld&)>;

// "METHOD /path" (a segment "*" stands for any one segment) to the function
// rendering its answer. A pattern with fewer "*" wins over one with more.
class WorldRoutes {
public:
    void add(const std::string& key, WorldRender render);
    // The route of this request and what its "*" segments stood for.
    const WorldRender* find(const std::string& method, const std::string& path, std::vector<std::string>& segments,
                            std::string* key = nullptr) const;
    bool contains(const std::string& key) const { return routes_.contains(key); }
    std::vector<std::string> keys() const;

private:
    std::map<std::string, WorldRender> routes_;
};

class FixtureWorld {
public:
    // Reads every DIR/world/*.json and merges their members into one
    // catalogue; false with `error` when a file is unreadable, not an object,
    // or states a member another file states too. A folder without world/
    // loads an empty world that serves no route.
    bool load(const std::filesystem::path& folder, std::string& error);

    // The answer of a route of the world; none when no route of the world
    // serves this method and path. `status` is 404 for what the catalogue
    // does not hold.
    struct Answer {
        int status = 200;
        std::string body;
    };
    std::optional<Answer> answer(WorldRequest request);
    bool serves(const std::string& method, const std::string& path) const;
    const WorldRoutes& routes() const { return routes_; }

    // The catalogue as loaded (the run's changes included): its domains by
    // member name ("offers", "cities", ...).
    const WorldJson& catalogue() const { return catalogue_; }
    // The catalogue for a route that changes it for the rest of the run.
    WorldJson& mutableCatalogue() { return catalogue_; }

    // The entry of `domain` whose `key` member reads `value` (as text).
    const WorldJson* find(const std::string& domain, const std::string& key, const std::string& value) const;
    // Every entry of `domain` for which `keep` holds.
    std::vector<const WorldJson*> select(const std::string& domain,
                                         const std::function<bool(const WorldJson&)>& keep) const;

    // An offer's card as every list carries it; none for an unknown id.
    std::optional<WorldJson> offerCard(const std::string& id) const;

private:
    WorldJson catalogue_ = WorldJson::object();
    WorldRoutes routes_;
};

// Dates: the Seoul calendar day `offset` days from `now`, as "yyyy-MM-dd".
std::string worldDay(double now, long offset);
// Replaces, in every text of `value`, a whole "{{day:N}}" by that day and a
// whole "{{instant:N HH:MM}}" by that Seoul time's seconds since 1970.
void renderWorldDates(WorldJson& value, double now);
