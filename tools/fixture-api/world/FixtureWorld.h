#pragma once

#include "tools/fixture-api/world/WorldRead.h"

#include <nlohmann/json.hpp>

#include <cmath>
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
// "{{instant:-2 10:00}}" in the catalogue's files, marks once loaded:
// worldDayMark) and rendered when an answer is made, from the server's
// clock, which follows KOZ_DEVICE_NOW as the phone's does; so are this
// server's addresses ("https://{{host}}/photos/...": worldAddressMark).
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
    // The API token the request carries, and the id of the world's account
    // that holds it (empty for none: a visitor, or the phone's anonymous client).
    std::string token = {};
    std::string account = {};
    // The host the request was sent to, which this server's addresses in the answer name.
    std::string host = {};
    // The files of a multipart form (a review's photo, a profile photo): each
    // part's name and bytes, in the order sent.
    std::vector<std::pair<std::string, std::string>> files = {};

    // The first value of a query or form field; none when it is absent or empty.
    std::optional<std::string> field(const std::string& name) const;
    // The bytes of the first file part of that name; none when the form sends none.
    std::optional<std::string> file(const std::string& name) const;
    // Every value of a repeated field ("categories[]").
    std::vector<std::string> values(const std::string& name) const;
    // A numeric field, or `fallback` when absent, not a number or past a long's range.
    long number(const std::string& name, long fallback) const;
};

class FixtureWorld;

// A route's answer: the whole body (envelope included), or none for the
// API's 404 envelope (an id or place the catalogue does not hold). A route
// answers `worldPasses()` for a request it leaves to the folder's documents
// (a login refused, the anonymous client's envelope).
using WorldRender = std::function<std::optional<WorldJson>(const WorldRequest&, FixtureWorld&)>;
WorldJson worldPasses();
// What the world adds to an answer it renders (the counts of the traveller's
// lists on a session), as it is answered.
using WorldDecoration = std::function<void(WorldJson&, const FixtureWorld&)>;

// Who a route answers: anyone, or an account of the world alone, as the
// token of the request names it (anyone else is answered 401 with the
// API's envelope, and changes nothing).
enum class WorldGuard { anyone, traveller };

// A part of the traveller's own data that an answer carries for the
// signed-in traveller alone: `member` of the answer's "data".
struct WorldInsert {
    std::string member;
    std::function<WorldJson(const FixtureWorld&)> value = {};
};
// The ids of the offers the traveller wished, as every offer list's hearts read them.
WorldInsert travellerWishedOffers(std::string member);

// What a route states beside its rendering: its guard, what it inserts for
// the traveller, and the catalogue's domains it changes ("wishes",
// "account"). A route changes no domain it does not state: an answer that
// did is refused with a 500 naming the route and the domain.
struct WorldRouteTerms {
    WorldGuard guard = WorldGuard::anyone;
    std::vector<WorldInsert> inserts = {};
    std::vector<std::string> changes = {};
};

// "METHOD /path" (a segment "*" stands for any one segment) to the function
// rendering its answer and its terms. A pattern with fewer "*" wins over one
// with more.
class WorldRoutes {
public:
    struct Route {
        WorldRender render;
        WorldRouteTerms terms;
    };
    void add(const std::string& key, WorldRender render, WorldRouteTerms terms = {});
    // The route of this request and what its "*" segments stood for.
    const Route* find(const std::string& method, const std::string& path, std::vector<std::string>& segments,
                      std::string* key = nullptr) const;
    bool contains(const std::string& key) const { return routes_.contains(key); }
    std::vector<std::string> keys() const;
    const Route* route(const std::string& key) const;
    // A decoration by name ("session"), which the routes rendering that kind of answer apply.
    void decorate(const std::string& name, WorldDecoration decoration);
    const WorldDecoration* decoration(const std::string& name) const;
    // The domains every account holds its own of ("reservations", "wishes"):
    // the catalogue keeps each as an object from account id to that
    // account's entries, and a route sees the asking account's alone.
    void heldPerAccount(std::vector<std::string> domains);
    const std::vector<std::string>& perAccount() const { return perAccount_; }

private:
    std::map<std::string, Route> routes_;
    std::map<std::string, WorldDecoration> decorations_;
    std::vector<std::string> perAccount_;
};

class FixtureWorld {
public:
    // Reads every DIR/world/*.json and merges their members into one
    // catalogue; false with `error` when a file is unreadable, not an object,
    // or states a member another file states too. A folder without world/
    // loads an empty world that serves no route.
    bool load(const std::filesystem::path& folder, std::string& error);

    // The answer of a route of the world; none when no route of the world
    // serves this method and path, or its route passes it to the folder's
    // documents. `status` is 404 for what the catalogue does not hold, 401
    // for an account's route asked without an account's token, 500 (and
    // `fault` says why) for a route that changed a domain it does not state;
    // a request a route refuses for what it carries (worldInputRefusal) has
    // its one line in `fault` too.
    struct Answer {
        int status = 200;
        std::string body;
        std::string fault;
    };
    std::optional<Answer> answer(WorldRequest request);
    bool serves(const std::string& method, const std::string& path) const;
    const WorldRoutes& routes() const { return routes_; }
    // The id of the account of the world holding API token `token`
    // (world/travellerAccount.json's "accounts"); empty for none.
    std::string accountWithToken(const std::string& token) const;
    // The ids of the world's accounts, in catalogue order.
    std::vector<std::string> accountIDs() const;

    // Which account a route sees (the asking one, which answer() sets):
    // while account `id` is viewed, each per-account domain of the
    // catalogue ("reservations") is that account's list, and "account" is
    // its entry of "accounts"; with none viewed they are empty. A route
    // answering for another account (a login, a sign-up) views it before it
    // renders; what a route changes in the view is that account's.
    void viewAccount(const std::string& id);
    // The catalogue as stored again, every account's domains in place.
    void endView();
    const std::string& viewedAccount() const { return viewed_; }
    // Every account's entries of per-account domain `domain` (the viewed
    // one's as the view holds them), with the id of the account holding each.
    std::vector<std::pair<std::string, const WorldJson*>> everyAccounts(const std::string& domain) const;
    // The entry of account `id`'s `domain` whose `key` reads `value`.
    const WorldJson* accountFind(const std::string& id, const std::string& domain, const std::string& key,
                                 const std::string& value) const;
    // Account `id`'s entry of "accounts"; none for an id the world does not hold.
    const WorldJson* accountEntry(const std::string& id) const;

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

    // The instant the run's "how long before now" moments count back from:
    // the `now` of the first call (the server's start, else the first answer
    // that asks), so a message keeps its time for the rest of the run. It is
    // the run's, not a catalogue fact.
    double momentsFrom(double now) {
        if (!momentsFrom_) momentsFrom_ = std::floor(now);
        return *momentsFrom_;
    }

private:
    std::optional<double> momentsFrom_;
    WorldJson catalogue_ = WorldJson::object();
    WorldRoutes routes_;
    // The per-account domains as stored while an account is viewed.
    std::map<std::string, WorldJson> held_;
    std::string viewed_;
    bool viewing_ = false;
};

// Dates: the Seoul calendar day `offset` days from `now`, as "yyyy-MM-dd".
std::string worldDay(double now, long offset);
// The Seoul calendar day of `now`, counted in days from 1970-01-01.
long worldDayNumber(double now);
// Whether the world's calendar renders `instant` (seconds since 1970): the
// years 1900 to 2299, which hold every day a world begun on one of the
// phone's days reaches. A moment outside it (milliseconds where seconds
// belong, 1e300) is no moment the world can keep or read back.
bool worldInstantRenders(double instant);

// A date of the world, rendered when an answer is made: the Seoul day
// `offset` days from today ({"{{day}}": N}), or that day's `time` ("12:00")
// as seconds since 1970 ({"{{instant}}": N, "{{time}}": "12:00"}). A mark is
// an object, which no text a request carries can be, so what a user writes
// is served as written, whatever it reads like.
WorldJson worldDayMark(long offset);
WorldJson worldInstantMark(long offset, const std::string& time);
// The days from today's start a mark stands for, an instant's time of day
// as a fraction; none for anything but a mark.
std::optional<double> worldMarkDays(const WorldJson& value);
// The same mark `days` later (a mark's offset moved); anything else unchanged.
void shiftWorldMark(WorldJson& value, long days);
// An address of this server, rendered when an answer is made as "https://",
// the host the request was sent to and `path` ({"{{host}}": path}): the host
// stands where the world put it and nowhere else, so a text a user wrote is
// served as written, "{{host}}" and all.
WorldJson worldAddressMark(const std::string& path);
// Turns every text of `value` that is a whole "{{day:N}}" or
// "{{instant:N HH:MM}}", or an address "https://{{host}}/path", into its
// mark: the catalogue's files write their dates and this server's addresses
// so, and only the catalogue's own files are read this way.
void markWorldTexts(WorldJson& value);
// Replaces every mark of `value` by its date or its address at `host`.
void renderWorldMarks(WorldJson& value, double now, const std::string& host);
