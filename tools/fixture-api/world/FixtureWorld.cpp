/*
 * Answers requests from one in-memory JSON catalogue, merged once from the folder's world files,
 * through a table of routes keyed by method and path pattern. For each request, answer() finds the
 * route, names the account from its token, swaps that account's own lists into the catalogue, runs
 * the render and swaps them back. It then compares the catalogue with a copy taken beforehand and
 * puts back domains the route did not state. Dates and server addresses stay in the catalogue as
 * small mark objects, made from text at load and turned into real values only in the outgoing
 * body. The view (held_, viewed_, viewing_) is shared state, so code that needs the stored shape
 * must call endView() first.
 */
#include "tools/fixture-api/world/FixtureWorld.h"

#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// In seconds. It is added to a UTC time before that is cut into days, and taken away again to turn
// a Seoul wall-clock time back into seconds since 1970.
constexpr double kSeoulOffset = 9 * 3600.0;

// Empty segments are dropped, so "/a//b/" and "a/b" split alike, and a leading or trailing slash
// never decides whether a route matches.
std::vector<std::string> pathSegments(const std::string& path) {
    std::vector<std::string> segments;
    std::istringstream items(path);
    for (std::string segment; std::getline(items, segment, '/');)
        if (!segment.empty()) segments.push_back(segment);
    return segments;
}

// The Seoul calendar day of `now` moved by `offset` days, as the phone's
// today is in Seoul whatever the machine's own zone.
std::tm seoulDay(double now, long offset) {
    // The offset is added before the day is cut: 54000 (15:00 UTC on 1 January 1970) becomes
    // 86400, which is already 2 January in Seoul. floor rounds downwards, so a fraction of a
    // second before 1970 stays on the earlier side.
    const auto seconds = static_cast<std::time_t>(std::floor(now + kSeoulOffset)) + offset * 86400L;
    std::tm parts{};
    // gmtime_r applies no zone of its own, and the nine hours are already in `seconds`;
    // localtime_r would add the machine's zone on top.
    gmtime_r(&seconds, &parts);
    return parts;
}

// These are the member names of the mark objects. Building, testing and rendering a mark share
// them, while the text forms read at load are spelled out separately in markOf.
constexpr const char* kDayMark = "{{day}}";
constexpr const char* kInstantMark = "{{instant}}";
constexpr const char* kTimeMark = "{{time}}";

constexpr const char* kAddressMark = "{{host}}";
// How a catalogue's file writes an address of this server.
constexpr std::string_view kAddressText = "https://{{host}}";

// The mark a catalogue text "{{day:-3}}", "{{instant:+2 10:00}}" or
// "https://{{host}}/path" writes; none for any other text.
std::optional<WorldJson> markOf(const std::string& text) {
    if (text.starts_with(kAddressText)) return worldAddressMark(text.substr(kAddressText.size()));
    if (!text.starts_with("{{") || !text.ends_with("}}")) return std::nullopt;
    long offset = 0;
    int hour = 0, minute = 0, used = 0;
    // %n is not counted in sscanf's result and is written only once the closing braces have
    // matched, so `used` is what proves the whole text was read. "{{day:+3}}" gives 10, its full
    // length; with text left over the sizes differ and no mark is made.
    if (std::sscanf(text.c_str(), "{{day:%ld}}%n", &offset, &used) == 1 && static_cast<std::size_t>(used) == text.size())
        return worldDayMark(offset);
    if (std::sscanf(text.c_str(), "{{instant:%ld %d:%d}}%n", &offset, &hour, &minute, &used) == 3 &&
        static_cast<std::size_t>(used) == text.size()) {
        char time[16];
        // Pads the time to two digits, so "9:5" is stored as "09:05".
        std::snprintf(time, sizeof time, "%02d:%02d", hour, minute);
        return worldInstantMark(offset, time);
    }
    return std::nullopt;
}

// The size must be exactly one, so an object that carries the name among other members stays
// ordinary data. The number is checked here because callers go on to read it with get<long>.
bool isDayMark(const WorldJson& value) {
    return value.is_object() && value.size() == 1 && value.contains(kDayMark) && value[kDayMark].is_number_integer() &&
           worldFitsWhole<long>(value[kDayMark]);
}

bool isInstantMark(const WorldJson& value) {
    return value.is_object() && value.size() == 2 && value.contains(kInstantMark) &&
           value[kInstantMark].is_number_integer() && worldFitsWhole<long>(value[kInstantMark]) &&
           value.contains(kTimeMark) && value[kTimeMark].is_string();
}

bool isAddressMark(const WorldJson& value) {
    return value.is_object() && value.size() == 1 && value.contains(kAddressMark) && value[kAddressMark].is_string();
}

// The date or address a mark stands for; none for anything else.
std::optional<WorldJson> markedOf(const WorldJson& mark, double now, const std::string& host) {
    // The kinds are tried in turn, and a day mark has to return before the instant steps, since
    // worldMarkDays gives a number for it too.
    if (isAddressMark(mark)) return WorldJson("https://" + host + mark[kAddressMark].get<std::string>());
    if (isDayMark(mark)) return WorldJson(worldDay(now, mark[kDayMark].get<long>()));
    const auto days = worldMarkDays(mark);
    if (!isInstantMark(mark) || !days) return std::nullopt;
    // Today's Seoul midnight, then the days and minutes the mark names.
    std::tm parts = seoulDay(now, 0);
    parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    // timegm reads the Seoul midnight as if it were UTC, nine hours too late, hence the
    // subtraction. With `now` 0, midnight is -32400; a mark of 1 day at "12:00" adds 1.5 * 86400
    // and gives 97200, which is 03:00 UTC and noon in Seoul on 2 January.
    const double midnight = static_cast<double>(timegm(&parts)) - kSeoulOffset;
    // Most minutes are no exact fraction of a day in binary, so the sum is rounded to the nearest
    // second rather than cut.
    return WorldJson(static_cast<std::int64_t>(std::llround(midnight + *days * 86400.0)));
}

}  // namespace

// An empty value is stepped over rather than ending the search, so for "a=&a=5" the answer is "5".
std::optional<std::string> WorldRequest::field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name && !value.empty()) return value;
    return std::nullopt;
}

// Unlike field(), a part that was sent with no bytes counts as found and gives an empty string.
std::optional<std::string> WorldRequest::file(const std::string& name) const {
    for (const auto& [key, bytes] : files)
        if (key == name) return bytes;
    return std::nullopt;
}

std::vector<std::string> WorldRequest::values(const std::string& name) const {
    std::vector<std::string> all;
    for (const auto& [key, value] : fields)
        if (key == name && !value.empty()) all.push_back(value);
    return all;
}

long WorldRequest::number(const std::string& name, long fallback) const {
    const auto text = field(name);
    if (!text) return fallback;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would otherwise turn a good number into the fallback.
    errno = 0;
    const long value = std::strtol(text->c_str(), &end, 10);
    // Past a long's range it is no number the world reads.
    return end != text->c_str() && *end == '\0' && errno != ERANGE ? value : fallback;
}

// A JSON null, which answer() tells apart from an empty optional: null becomes no answer at all,
// an empty optional becomes a 404.
WorldJson worldPasses() { return WorldJson(nullptr); }

// A second registration under the same key replaces the first. The key is split at its first
// space, so the method and the path must be parted by exactly one.
void WorldRoutes::add(const std::string& key, WorldRender render, WorldRouteTerms terms) {
    routes_[key] = {std::move(render), std::move(terms)};
}

void WorldRoutes::decorate(const std::string& name, WorldDecoration decoration) {
    decorations_[name] = std::move(decoration);
}

// Calls add up, and a repeated domain is dropped. Listed twice, it would be swapped twice by
// viewAccount, and the second pass would put the view's list over the stored lists in held_.
void WorldRoutes::heldPerAccount(std::vector<std::string> domains) {
    for (auto& domain : domains)
        if (std::find(perAccount_.begin(), perAccount_.end(), domain) == perAccount_.end())
            perAccount_.push_back(std::move(domain));
}

const WorldDecoration* WorldRoutes::decoration(const std::string& name) const {
    auto found = decorations_.find(name);
    return found == decorations_.end() ? nullptr : &found->second;
}

std::vector<std::string> WorldRoutes::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, route] : routes_) all.push_back(key);
    return all;
}

const WorldRoutes::Route* WorldRoutes::route(const std::string& key) const {
    auto found = routes_.find(key);
    return found == routes_.end() ? nullptr : &found->second;
}

// Tries each route and keeps the match with the fewest "*". `segments` and `matchedKey` are
// written only on a match, so they keep their former contents when null is returned.
const WorldRoutes::Route* WorldRoutes::find(const std::string& method, const std::string& path,
                                            std::vector<std::string>& segments, std::string* matchedKey) const {
    const auto asked = pathSegments(path);
    const Route* best = nullptr;
    long bestStars = -1;
    for (const auto& [key, route] : routes_) {
        const auto space = key.find(' ');
        if (key.substr(0, space) != method) continue;
        const auto pattern = pathSegments(key.substr(space + 1));
        if (pattern.size() != asked.size()) continue;
        std::vector<std::string> captured;
        bool matches = true;
        for (std::size_t i = 0; matches && i < pattern.size(); ++i) {
            if (pattern[i] == "*") captured.push_back(asked[i]);
            else matches = pattern[i] == asked[i];
        }
        const long stars = static_cast<long>(captured.size());
        if (matches && (!best || stars < bestStars)) {
            best = &route;
            bestStars = stars;
            segments = std::move(captured);
            if (matchedKey) *matchedKey = key;
        }
    }
    return best;
}

bool FixtureWorld::load(const std::filesystem::path& folder, std::string& error) {
    const auto world = folder / "world";
    // Returns before any route is registered, which is why such a world serves nothing.
    if (!std::filesystem::is_directory(world)) return true;
    registerWorldRoutes(routes_);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(world))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, and the catalogue keeps its members in the order they are
    // added; sorting makes that order, and the file an error names, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        auto domain = worldParse(text.str());
        if (!stream || !domain.is_object()) {
            error = "world/" + file.filename().string() + " is not a JSON object";
            return false;
        }
        // The catalogue's own dates and addresses, and only they, are read from its texts.
        markWorldTexts(domain);
        for (auto& [member, value] : domain.items()) {
            // Members are merged at the top level only, so a domain cannot be spread over two
            // files.
            if (catalogue_.contains(member)) {
                error = "world/" + file.filename().string() + " states " + member + ", which another file states";
                return false;
            }
            catalogue_[member] = std::move(value);
        }
    }
    return true;
}

bool FixtureWorld::serves(const std::string& method, const std::string& path) const {
    std::vector<std::string> segments;
    return routes_.find(method, path, segments) != nullptr;
}

std::string FixtureWorld::accountWithToken(const std::string& token) const {
    // An account without a token reads as an empty string below, so an empty token would match it
    // and sign a visitor in.
    if (token.empty()) return {};
    const auto accounts = catalogue_.find("accounts");
    if (accounts == catalogue_.end() || !accounts->is_object()) return {};
    for (const auto& [id, account] : accounts->items())
        if (account.is_object() && worldValue(account, "token", std::string()) == token) return id;
    return {};
}

std::vector<std::string> FixtureWorld::accountIDs() const {
    std::vector<std::string> ids;
    const auto accounts = catalogue_.find("accounts");
    if (accounts != catalogue_.end() && accounts->is_object())
        for (const auto& [id, account] : accounts->items()) ids.push_back(id);
    return ids;
}

const WorldJson* FixtureWorld::accountEntry(const std::string& id) const {
    // During a view the live entry is "account"; the one in "accounts" is the copy from before the
    // view, until endView writes it back.
    if (viewing_ && id == viewed_ && catalogue_.contains("account")) return &catalogue_["account"];
    const auto accounts = catalogue_.find("accounts");
    if (id.empty() || accounts == catalogue_.end() || !accounts->is_object() || !accounts->contains(id)) return nullptr;
    return &(*accounts)[id];
}

// Swaps each per-account domain from an object of all accounts' lists to the list of one account.
// An unknown or empty id gets empty arrays and no "account" member.
void FixtureWorld::viewAccount(const std::string& id) {
    // Puts an earlier view's changes back first; without it, held_ would take that view's lists
    // for the stored ones.
    endView();
    for (const auto& domain : routes_.perAccount()) {
        // Stays null when the catalogue has no such domain, which endView takes as the sign to
        // erase it again.
        WorldJson& stored = held_[domain];
        if (catalogue_.contains(domain)) stored = std::move(catalogue_[domain]);
        const bool holds = stored.is_object() && !id.empty() && stored.contains(id) && stored[id].is_array();
        catalogue_[domain] = holds ? stored[id] : WorldJson::array();
    }
    if (const WorldJson* entry = accountEntry(id)) catalogue_["account"] = *entry;
    // Set last, so that accountEntry above still reads the stored "accounts".
    viewed_ = id;
    viewing_ = true;
}

void FixtureWorld::endView() {
    if (!viewing_) return;
    // Asked before "account" is erased, since accountEntry looks there first. When the account has
    // no entry, the lists filled during its view are dropped and the stored ones come back.
    const bool known = accountEntry(viewed_) != nullptr;
    if (known && catalogue_.contains("account")) catalogue_["accounts"][viewed_] = std::move(catalogue_["account"]);
    catalogue_.erase("account");
    for (const auto& domain : routes_.perAccount()) {
        WorldJson& stored = held_[domain];
        WorldJson& seen = catalogue_[domain];
        // An account's list is kept once it holds something or was held
        // before, so a route that only looked adds nothing to the catalogue.
        const bool keep = known && seen.is_array() && (!seen.empty() || (stored.is_object() && stored.contains(viewed_)));
        if (keep) {
            if (!stored.is_object()) stored = WorldJson::object();
            stored[viewed_] = std::move(seen);
        }
        // Indexing the catalogue above creates a missing domain as null, so one that was absent
        // and gained nothing is erased rather than left behind.
        if (stored.is_null()) catalogue_.erase(domain);
        else seen = std::move(stored);
    }
    held_.clear();
    viewed_.clear();
    viewing_ = false;
}

// The pointers lead into the catalogue or held_, so they hold only until the view changes or those
// lists are altered.
std::vector<std::pair<std::string, const WorldJson*>> FixtureWorld::everyAccounts(const std::string& domain) const {
    std::vector<std::pair<std::string, const WorldJson*>> all;
    const auto add = [&](const std::string& id, const WorldJson& list) {
        if (list.is_array())
            for (const auto& entry : list)
                if (entry.is_object()) all.emplace_back(id, &entry);
    };
    const WorldJson* stored = nullptr;
    if (viewing_) {
        if (auto held = held_.find(domain); held != held_.end()) stored = &held->second;
    } else if (catalogue_.contains(domain)) {
        stored = &catalogue_[domain];
    }
    if (viewing_ && !viewed_.empty() && catalogue_.contains(domain)) add(viewed_, catalogue_[domain]);
    // The stored list of the viewed account may be behind its view, so it is skipped here; its
    // entries were added from the view just above.
    if (stored && stored->is_object())
        for (const auto& [id, list] : stored->items())
            if (!viewing_ || id != viewed_) add(id, list);
    return all;
}

const WorldJson* FixtureWorld::accountFind(const std::string& id, const std::string& domain, const std::string& key,
                                           const std::string& value) const {
    for (const auto& [holder, entry] : everyAccounts(domain)) {
        if (holder != id) continue;
        if (const auto found = entry->find(key); found != entry->end() && worldTextIs(*found, value)) return entry;
    }
    return nullptr;
}

// The order of steps matters: the copy and the comparison must both see the stored shape, with no
// view open, while the render and the inserts need the asking account's view.
std::optional<FixtureWorld::Answer> FixtureWorld::answer(WorldRequest request) {
    std::string key;
    const WorldRoutes::Route* route = routes_.find(request.method, request.path, request.segments, &key);
    if (!route) return std::nullopt;
    // A view left open from outside would hide changes from the token lookup, which reads
    // "accounts", and would put one account's list into the copy below.
    endView();
    request.account = accountWithToken(request.token);
    request.signedIn = !request.account.empty();
    Answer answer;
    if (route->terms.guard == WorldGuard::traveller && !request.signedIn) {
        answer.status = 401;
        answer.body = travellerSignInRequired().dump();
        return answer;
    }
    // What the route may not change, as it stood before, to hold the route to its terms.
    const auto& changes = route->terms.changes;
    const auto stated = [&](const std::string& domain) {
        return std::find(changes.begin(), changes.end(), domain) != changes.end();
    };
    WorldJson before = WorldJson::object();
    for (const auto& [domain, value] : catalogue_.items())
        if (!stated(domain)) before[domain] = value;
    viewAccount(request.account);
    auto body = route->render(request, *this);
    if (body && !body->is_null()) {
        if (body->contains("result") && (*body)["result"].contains("status") && (*body)["result"]["status"].is_number())
            answer.status = (*body)["result"]["status"].get<int>();
        // A request refused for what it carries says so on standard error too.
        if (auto line = worldRefusalLine(*body)) answer.fault = std::move(*line);
        // The render may have switched to another account, as a login does, while the inserts are
        // read for the account that asked.
        viewAccount(request.account);
        if (request.signedIn && answer.status < 300 && body->contains("data") && (*body)["data"].is_object())
            for (const WorldInsert& insert : route->terms.inserts) (*body)["data"][insert.member] = insert.value(*this);
    }
    // Folds the lists back into their domains, so that they compare with the copy in the same
    // shape.
    endView();
    std::string changed;
    for (auto it = catalogue_.begin(); it != catalogue_.end();) {
        const std::string domain = it.key();
        const bool held = before.contains(domain);
        // A stated domain passes unchecked; another must equal its copy. One that is new and not
        // null counts as a change.
        if (stated(domain) || (held && *it == before[domain])) {
            ++it;
        } else if (!held && it->is_null()) {
            // Asked for by name and not there: the route looked, and changed nothing.
            it = catalogue_.erase(it);
        } else {
            if (changed.empty()) changed = domain;
            ++it;
        }
    }
    if (!changed.empty()) {
        // The catalogue as it was, but for what the route may change.
        WorldJson restored = std::move(before);
        // The copy was made without the stated domains, so they are moved in from the live
        // catalogue. A route that states "wishes" but also altered "offers" keeps its new wishes
        // and has its offers put back, although it answers 500.
        for (const auto& domain : changes)
            if (catalogue_.contains(domain)) restored[domain] = std::move(catalogue_[domain]);
        catalogue_ = std::move(restored);
        answer.status = 500;
        answer.fault = key + " changed " + changed + ", which its registration does not state";
        answer.body = travellerRefusal(500, answer.fault).dump();
        return answer;
    }
    // Comes after the check, so a route that passes the request on is held to its terms as well.
    if (body && body->is_null()) return std::nullopt;
    if (!body) {
        answer.status = 404;
        answer.body = notFoundEnvelope().dump();
        return answer;
    }
    // Only the body is rendered. The catalogue keeps its marks, so the same entry gives a later
    // date once the Seoul day has moved on.
    renderWorldMarks(*body, request.now, request.host);
    answer.body = body->dump();
    return answer;
}

// Gives the first match in a domain that is an array. A per-account domain is stored as an object,
// so it is searchable here only during a view. The pointer leads into the catalogue and must not
// outlive a change to that domain.
const WorldJson* FixtureWorld::find(const std::string& domain, const std::string& key, const std::string& value) const {
    auto list = catalogue_.find(domain);
    if (list == catalogue_.end() || !list->is_array()) return nullptr;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        if (const auto found = entry.find(key); found != entry.end() && worldTextIs(*found, value)) return &entry;
    }
    return nullptr;
}

// Keeps catalogue order. A missing domain, or one that is no array, gives an empty list, and
// `keep` is called with objects only.
std::vector<const WorldJson*> FixtureWorld::select(const std::string& domain,
                                                   const std::function<bool(const WorldJson&)>& keep) const {
    std::vector<const WorldJson*> chosen;
    auto list = catalogue_.find(domain);
    if (list == catalogue_.end() || !list->is_array()) return chosen;
    for (const auto& entry : *list)
        if (entry.is_object() && keep(entry)) chosen.push_back(&entry);
    return chosen;
}

std::optional<WorldJson> FixtureWorld::offerCard(const std::string& id) const {
    const WorldJson* offer = find("offers", "id", id);
    if (!offer) return std::nullopt;
    return renderOfferCard(*this, *offer);
}

std::string worldDay(double now, long offset) {
    const std::tm parts = seoulDay(now, offset);
    char text[40];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

// floor keeps days before 1970 in step: -32401 is one second before Seoul's first midnight and
// gives -1, where a plain cast would give 0.
long worldDayNumber(double now) { return static_cast<long>(std::floor((now + kSeoulOffset) / 86400.0)); }

// A world begins on one of the phone's days (1970 to 2200, readDeviceNow),
// its moments count back from that day and its trips and coupons run on past
// it, so the calendar holds a lifetime either side.
bool worldInstantRenders(double instant) {
    constexpr double kFirstInstant = -2208988800.0;  // 1900-01-01T00:00:00Z
    constexpr double kEndInstant = 10413792000.0;    // 2300-01-01T00:00:00Z
    // The end is excluded, and a NaN fails both comparisons, so it is refused too.
    return instant >= kFirstInstant && instant < kEndInstant;
}

// The JSON library turns a list of pairs that each begin with a string into an object, so the
// doubled braces matter.
WorldJson worldDayMark(long offset) { return {{kDayMark, offset}}; }

WorldJson worldInstantMark(long offset, const std::string& time) { return {{kInstantMark, offset}, {kTimeMark, time}}; }

std::optional<double> worldMarkDays(const WorldJson& value) {
    if (isDayMark(value)) return static_cast<double>(value[kDayMark].get<long>());
    if (!isInstantMark(value)) return std::nullopt;
    int hour = 0, minute = 0;
    // A time that cannot be read leaves both numbers at 0 and counts as midnight. For 3 days at
    // "06:00" the result is 3 + 360 / 1440, or 3.25.
    std::sscanf(value[kTimeMark].get_ref<const std::string&>().c_str(), "%d:%d", &hour, &minute);
    return static_cast<double>(value[kInstantMark].get<long>()) + (hour * 60 + minute) / 1440.0;
}

// Only the day offset moves; an instant keeps its time of day.
void shiftWorldMark(WorldJson& value, long days) {
    if (isDayMark(value)) value[kDayMark] = value[kDayMark].get<long>() + days;
    else if (isInstantMark(value)) value[kInstantMark] = value[kInstantMark].get<long>() + days;
}

WorldJson worldAddressMark(const std::string& path) { return {{kAddressMark, path}}; }

void markWorldTexts(WorldJson& value) {
    if (value.is_string()) {
        // The mark is built as a separate value before it replaces the text it was read from.
        if (auto mark = markOf(value.get_ref<const std::string&>())) value = std::move(*mark);
        return;
    }
    if (value.is_structured())
        for (auto& member : value) markWorldTexts(member);
}

void renderWorldMarks(WorldJson& value, double now, const std::string& host) {
    // A rendered mark is not searched again, so a path that itself contains "{{host}}" is served
    // with those characters in it.
    if (auto marked = markedOf(value, now, host)) {
        value = std::move(*marked);
        return;
    }
    if (value.is_structured())
        for (auto& member : value) renderWorldMarks(member, now, host);
}
