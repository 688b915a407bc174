#include "tools/fixture-api/FixtureState.h"

#include "tools/fixture-api/FixtureIdempotency.h"
#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/FixtureStore.h"
#include "tools/fixture-api/world/FixtureWorld.h"
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"
#include "tools/fixture-api/world/WorldPasswords.h"
#include "tools/fixture-api/world/WorldPhotos.h"
#include "tools/fixture-api/world/WorldRead.h"

#include "platform/text/UnicodeText.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNotFound =
    R"({"result":{"status":404,"message":"요청하신 정보를 찾을 수 없습니다.","code":0},"data":null})";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

constexpr std::string_view kHostMark = "{{host}}";

// What a document route answers: a document of the folder as written, or a
// photo. A document naming this server's addresses ("https://{{host}}/...")
// is read, as it loads, into the texts around each "{{host}}", which an
// answer joins with the host the request was sent to.
struct Route {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::string> aroundHost;

    std::string bodyAt(const std::string& host) const {
        if (aroundHost.empty()) return body;
        std::string joined = aroundHost.front();
        for (std::size_t i = 1; i < aroundHost.size(); ++i) joined += host + aroundHost[i];
        return joined;
    }
};

std::vector<std::string> textsAroundHost(const std::string& document) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    for (auto at = document.find(kHostMark); at != std::string::npos; at = document.find(kHostMark, start)) {
        texts.push_back(document.substr(start, at - start));
        start = at + kHostMark.size();
    }
    if (texts.empty()) return texts;
    texts.push_back(document.substr(start));
    return texts;
}

std::optional<std::string> imageType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg")) return "image/jpeg";
    return std::nullopt;
}

// A request's field whose name or value is no UTF-8 text: the world keeps
// and answers JSON, which holds text alone. None when every field is text.
std::optional<std::string> unreadableField(const FixtureRequest& request) {
    for (const auto& [name, value] : request.fields) {
        if (!text::isWellFormedUTF8(name)) return std::string("a field's name is no UTF-8 text");
        if (!text::isWellFormedUTF8(value)) return "the field " + name + " is no UTF-8 text";
    }
    return std::nullopt;
}

// A request refused for what it carries: the API's envelope naming why, and
// the same one line for standard error.
FixtureAnswer refusedAnswer(const std::string& why) {
    const WorldJson body = worldInputRefusal(422, why);
    return {422, "application/json", body.dump(-1, ' ', false, Json::error_handler_t::replace),
            worldRefusalLine(body).value_or(why)};
}

}  // namespace

struct FixtureState::Impl {
    std::filesystem::path folder;
    std::map<std::string, Route> routes;
    FixtureWorld world;
    std::mutex lock;
    std::string error;
    std::unique_ptr<FixtureStore> store;
    // The key of the write keys' digests for a world kept nowhere; a kept
    // world's is its folder's (FixtureStore::keySecret).
    std::string secret = worldRandomBytes(static_cast<int>(FixtureStore::kSecretBytes)).value_or("");
    // Whether the server serves: until then nothing is written, so a start
    // that stops leaves the folder's world as it found it.
    bool serving = false;
    // The anonymous clients' tokens the documents hand out (a device's registration).
    std::set<std::string> clientTokens;

    void noteClientToken(const Route& route) {
        const Json document = worldParse(route.body);
        const Json* client = document.is_object() && document.contains("data") && document["data"].is_object() &&
                                     document["data"].contains("api_client")
                                 ? &document["data"]["api_client"]
                                 : nullptr;
        if (client && client->is_object() && client->contains("token") && (*client)["token"].is_string())
            clientTokens.insert((*client)["token"].get<std::string>());
    }

    // An account's route refused to a token that is neither an account's nor
    // an anonymous client's carries a session the server has ended (its
    // account's token changed, or the account is gone, as a data folder kept
    // without its world has it): the refusal ends the login on the phone, as
    // the API's non-zero code says, where one to a signed-out phone only
    // refuses that request.
    void endedSession(const FixtureRequest& request, FixtureAnswer& answer) const {
        if (answer.status != 401 || request.token.empty() || clientTokens.contains(request.token) ||
            !world.accountWithToken(request.token).empty())
            return;
        Json body = worldParse(answer.body);
        if (!body.is_object() || !body.contains("result") || !body["result"].is_object()) return;
        body["result"]["code"] = 1;
        answer.body = body.dump();
    }

    std::function<void(const std::string&)> noticeSink;

    // The Seoul day the catalogue's days count from, as its routes count
    // them from today: the run's first (its start, else its first answer).
    std::optional<long> today;

    // The world lives on to the day `now` asks for: every day of it moves
    // back by the days passed (as a restart on that day reads it), and the
    // trips move on through them, kept once. An answer then reads the world
    // a server started that day reads, however long this one has run.
    void liveOn(double now) {
        const long day = worldDayNumber(now);
        if (!today) today = day;
        if (day == *today) return;
        shiftFixtureDays(world.mutableCatalogue(), *today - day);
        if (store) store->movedOn(day - *today);
        today = day;
        settleTravellerTrips(world);
        keep();
    }

    // The domains the world route `key` may change, as they stand.
    WorldJson changeable(const std::string& key) const {
        WorldJson domains = WorldJson::object();
        if (const WorldRoutes::Route* route = world.routes().route(key))
            for (const auto& domain : route->terms.changes)
                if (world.catalogue().contains(domain)) domains[domain] = world.catalogue()[domain];
        return domains;
    }

    // Why what an answer changed in `before`'s domains cannot be kept and
    // read back by the next start (a member of another kind than its part
    // holds, a day or moment off the calendar); none when it can. Refused,
    // the domains are put back as they were: nothing of the request stays.
    std::optional<std::string> unkeepable(WorldJson& before, double now) {
        std::string fault;
        for (const auto& [domain, value] : before.items()) {
            const WorldJson* changed = worldMember(world.catalogue(), domain);
            if (!changed || *changed == value) continue;
            fault = fixturePartFault(domain, *changed);
            // The catalogue's days count from today, as the routes count.
            if (fault.empty()) fault = fixtureDateFault(domain, *changed, now);
            if (!fault.empty()) break;
        }
        if (fault.empty()) return std::nullopt;
        for (auto& [domain, value] : before.items()) world.mutableCatalogue()[domain] = std::move(value);
        return fault;
    }

    // What an answer changed, written for the next server on the data folder.
    void keep() {
        if (!serving) return;
        std::string notice;
        if (store) store->keep(world.catalogue(), notice);
        if (!notice.empty() && noticeSink) noticeSink(notice);
    }

    bool fail(const std::string& message) {
        error = message;
        return false;
    }

    bool readRoute(const std::string& key, const Json& value, Route& route) {
        if (value.is_object())
            for (const auto& [member, _] : value.items())
                if (member != "file" && member != "status")
                    return fail("route " + key + " states " + member +
                                ": a document answers its file and status alone; a fact, its guard and its changes "
                                "are the world's");
        const Json& file = value.is_object() && value.contains("file") ? value["file"] : value;
        if (!file.is_string()) return fail("route " + key + " names no file");
        const std::string name = file.get<std::string>();
        auto body = readFile(folder / name);
        if (const auto type = imageType(name)) {
            if (!body) return fail("route " + key + " names no readable photo");
            route.contentType = *type;
        } else if (!body || worldParse(*body).is_discarded()) {
            return fail("route " + key + " names no readable JSON fixture");
        } else {
            route.aroundHost = textsAroundHost(*body);
        }
        route.body = std::move(*body);
        if (value.is_object() && value.contains("status")) {
            if (!value["status"].is_number_integer() || !worldFitsWhole<int>(value["status"]))
                return fail("route " + key + ": status is not a number");
            route.status = value["status"].get<int>();
        }
        return true;
    }

    // The route of `path`: an exact path wins, then a "*" for the last
    // segment, then a "*" for one segment before it, the later ones first.
    const Route* find(const std::string& method, const std::string& path) const {
        if (auto it = routes.find(method + " " + path); it != routes.end()) return &it->second;
        for (auto end = path.size(); end > 0;) {
            const auto slash = path.rfind('/', end - 1);
            if (slash == std::string::npos || slash == 0) break;
            if (slash + 1 < end) {
                const std::string key = method + " " + path.substr(0, slash + 1) + "*" + path.substr(end);
                if (auto it = routes.find(key); it != routes.end()) return &it->second;
            }
            end = slash;
        }
        return nullptr;
    }
};

FixtureState::FixtureState() : impl_(std::make_unique<Impl>()) {}
FixtureState::~FixtureState() = default;

std::string FixtureState::notFoundBody() { return kNotFound; }

bool FixtureState::load(const std::filesystem::path& folder, std::string& error) {
    std::lock_guard guard(impl_->lock);
    impl_->folder = folder;
    auto manifestText = readFile(folder / "routes.json");
    bool loaded = false;
    if (!manifestText) {
        impl_->fail("no routes.json in " + folder.string());
    } else if (auto manifest = worldParse(*manifestText); !manifest.is_object()) {
        impl_->fail("routes.json is not a JSON object");
    } else {
        loaded = true;
        for (const auto& [key, value] : manifest.items()) {
            Route route;
            loaded = impl_->readRoute(key, value, route);
            if (!loaded) break;
            impl_->noteClientToken(route);
            impl_->routes[key] = std::move(route);
        }
    }
    if (loaded) loaded = impl_->world.load(folder, impl_->error);
    if (loaded) settleTravellerTrips(impl_->world);
    error = impl_->error;
    return loaded;
}

bool FixtureState::isTraveller(const std::string& token) const {
    std::lock_guard guard(impl_->lock);
    return !impl_->world.accountWithToken(token).empty();
}

std::optional<std::string> FixtureState::travellerLogin(double now) {
    std::string token;
    {
        std::lock_guard guard(impl_->lock);
        const auto accounts = impl_->world.accountIDs();
        const WorldJson* entry = accounts.empty() ? nullptr : impl_->world.accountEntry(accounts.front());
        if (entry && entry->is_object()) token = worldValue(*entry, "token", std::string());
    }
    if (token.empty()) return std::nullopt;
    auto reply = answer(FixtureRequest{"GET", "/v2/auth", {}, token, ""}, now);
    if (!reply || reply->status != 200) return std::nullopt;
    return reply->body;
}

void FixtureState::keepIn(const std::filesystem::path& file, double now, std::string& notice) {
    std::lock_guard guard(impl_->lock);
    impl_->store = std::make_unique<FixtureStore>(file, impl_->world.catalogue());
    impl_->world.momentsFrom(impl_->store->restore(impl_->world.mutableCatalogue(), now, notice));
    impl_->today = worldDayNumber(now);
    // The trips have lived through the days since the folder's last run;
    // kept, with a folder's first day, once the server serves.
    settleTravellerTrips(impl_->world);
    impl_->keep();
}

void FixtureState::serving() {
    std::lock_guard guard(impl_->lock);
    impl_->serving = true;
    impl_->keep();
}

void FixtureState::keepAtStop() {
    std::lock_guard guard(impl_->lock);
    // A server that never served has written nothing and keeps nothing.
    if (!impl_->serving) return;
    std::string notice;
    if (impl_->store) impl_->store->keepAtStop(impl_->world.catalogue(), notice);
    if (!notice.empty() && impl_->noticeSink) impl_->noticeSink(notice);
}

void FixtureState::setNoticeSink(std::function<void(const std::string&)> sink) {
    std::lock_guard guard(impl_->lock);
    impl_->noticeSink = std::move(sink);
}

void FixtureState::startRun(double now) {
    std::lock_guard guard(impl_->lock);
    impl_->world.momentsFrom(now);
    impl_->liveOn(now);
}

bool FixtureState::guideEvent(const std::string& room, const std::string& event, const std::string& data,
                              std::string* refusal) {
    std::lock_guard guard(impl_->lock);
    WorldJson parsed;
    std::string refused = worldEventDataFault(data, parsed).value_or("");
    // The room is one account's: the first whose rooms hold it keeps the
    // event or refuses it.
    bool kept = false;
    bool found = false;
    for (const auto& account : impl_->world.accountIDs()) {
        if (!refused.empty()) break;
        impl_->world.viewAccount(account);
        kept = travellerRoomGuideEvent(impl_->world, room, event, parsed, refused);
        found = kept || !refused.empty();
        if (found) break;
    }
    impl_->world.endView();
    if (refused.empty() && !found) refused = "the world holds no room " + worldEchoed(room);
    if (refusal)
        *refusal = refused.empty() ? std::string()
                                   : "the guide's " + worldEchoed(event) + " on room " + worldEchoed(room) +
                                         " is refused: " + refused;
    if (kept) impl_->keep();
    return kept;
}

std::vector<std::string> FixtureState::worldRoutes() const {
    std::lock_guard guard(impl_->lock);
    std::vector<std::string> lines;
    for (const auto& key : impl_->world.routes().keys()) {
        const WorldRoutes::Route* route = impl_->world.routes().route(key);
        std::string line = key;
        if (route->terms.guard == WorldGuard::traveller) line += "\ttraveller";
        else line += "\tanyone";
        std::string changes;
        for (const auto& domain : route->terms.changes) changes += (changes.empty() ? "" : ",") + domain;
        line += "\t" + (changes.empty() ? std::string("-") : changes);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<FixtureAnswer> FixtureState::answer(const FixtureRequest& request, double now, const std::string& key) {
    std::lock_guard guard(impl_->lock);
    impl_->liveOn(now);
    const std::string& secret = impl_->store ? impl_->store->keySecret() : impl_->secret;
    if (auto replayed = fixture_idempotency::replay(impl_->world.catalogue(), request, key, secret)) return replayed;
    auto answer = answerAsked(request, now);
    if (answer && fixture_idempotency::remember(impl_->world.mutableCatalogue(), request, key, *answer, secret))
        impl_->keep();
    return answer;
}

std::optional<FixtureAnswer> FixtureState::answerAsked(const FixtureRequest& request, double now) {
    const Route* route = impl_->find(request.method, request.path);
    // A document of this very path answers instead of a world route's
    // pattern (an offer not yet in the catalogue); a world route of the
    // very path answers first, and leaves to the document what it passes.
    std::string worldKey;
    std::vector<std::string> segments;
    const bool worldServes = impl_->world.routes().find(request.method, request.path, segments, &worldKey) != nullptr;
    const bool exactDocument = route && impl_->routes.contains(request.method + " " + request.path);
    if (worldServes && (!exactDocument || worldKey == request.method + " " + request.path)) {
        if (auto refused = unreadableField(request)) return refusedAnswer(*refused);
        if (auto refused = worldDayFieldFault(request.fields)) return refusedAnswer(*refused);
        WorldJson before = impl_->changeable(worldKey);
        WorldRequest asked{request.method, request.path, request.fields, {}, now};
        asked.token = request.token;
        asked.host = request.host;
        asked.files = request.files;
        if (auto rendered = impl_->world.answer(std::move(asked))) {
            if (auto refused = impl_->unkeepable(before, now)) return refusedAnswer(*refused);
            FixtureAnswer answer{rendered->status, "application/json", std::move(rendered->body),
                                 std::move(rendered->fault)};
            impl_->keep();
            impl_->endedSession(request, answer);
            return answer;
        }
    }
    // A photo the traveller sent is served as it was taken; any other
    // address of a photo is the folder's.
    if (request.method == "GET")
        if (auto photo = worldServedPhoto(impl_->world, request.path))
            return FixtureAnswer{200, std::move(photo->type), std::move(photo->bytes), {}};
    if (!route) return std::nullopt;
    return FixtureAnswer{route->status, route->contentType, route->bodyAt(request.host), {}};
}
