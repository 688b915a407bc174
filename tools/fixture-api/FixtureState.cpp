#include "tools/fixture-api/FixtureState.h"

#include "tools/fixture-api/world/FixtureWorld.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNotFound =
    R"({"result":{"status":404,"message":"요청하신 정보를 찾을 수 없습니다.","code":0},"data":null})";
// The API refuses a traveller's own data to a request without the
// traveller's token with a 401 of code 0: a refusal of this one request,
// which the application shows as any failure instead of ending a login.
constexpr const char* kSignInRequired =
    R"({"result":{"status":401,"message":"로그인이 필요합니다.","code":0},"data":null})";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> keys;
    std::istringstream items(path);
    for (std::string key; std::getline(items, key, '.');)
        if (!key.empty()) keys.push_back(key);
    return keys;
}

bool isIndex(const std::string& key) {
    return !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
}

// Every node that `keys` (from `at`) names below `node`: "*" stands for each
// element of an array or member of an object, a number for an array's index.
template <typename Node>
void collect(Node& node, const std::vector<std::string>& keys, std::size_t at, std::vector<Node*>& found) {
    if (at == keys.size()) {
        found.push_back(&node);
        return;
    }
    const std::string& key = keys[at];
    if (key == "*") {
        if (node.is_array() || node.is_object())
            for (auto& member : node) collect(member, keys, at + 1, found);
    } else if (node.is_array() && isIndex(key)) {
        const auto index = std::stoul(key);
        if (index < node.size()) collect(node[index], keys, at + 1, found);
    } else if (node.is_object()) {
        if (auto it = node.find(key); it != node.end()) collect(*it, keys, at + 1, found);
    }
}

template <typename Node>
std::vector<Node*> nodesAt(Node& root, const std::string& path) {
    std::vector<Node*> found;
    collect(root, splitPath(path), 0, found);
    return found;
}

// A scalar as the text a path segment or form field would carry.
std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// What a request supplies to the placeholders of a template: a string value
// that is exactly "{{segment}}" (the path's last segment), "{{field:NAME}}"
// (the form's or query's field; "true" and "false" as flags),
// "{{number:NAME}}" (that field as a number), "{{now}}" (the server's time,
// seconds since 1970), "{{serial}}" (an id new in this process, as text) or
// "{{answer:PATH}}" (that part of this request's answer) becomes that value.
struct Context {
    std::string segment;
    const std::vector<std::pair<std::string, std::string>>* fields = nullptr;
    double now = 0;
    std::string serial;
    const Json* answer = nullptr;

    std::vector<std::string> values(const std::string& name) const {
        std::vector<std::string> all;
        for (const auto& [key, value] : *fields)
            if (key == name) all.push_back(value);
        return all;
    }
};

// The placeholder's value; none when the request lacks what it names (the
// template is then not used), the text itself when it is no placeholder.
std::optional<Json> placeholder(const std::string& text, const Context& context) {
    if (!text.starts_with("{{") || !text.ends_with("}}")) return Json(text);
    const std::string name = text.substr(2, text.size() - 4);
    if (name == "segment") return Json(context.segment);
    if (name == "now") return Json(context.now);
    if (name == "serial") return Json(context.serial);
    const auto colon = name.find(':');
    if (colon == std::string::npos) return Json(text);
    const std::string kind = name.substr(0, colon);
    const std::string argument = name.substr(colon + 1);
    if (kind == "answer") {
        if (!context.answer) return std::nullopt;
        auto found = nodesAt(*context.answer, argument);
        if (found.empty()) return std::nullopt;
        return *found.front();
    }
    if (kind != "field" && kind != "number") return Json(text);
    const auto values = context.values(argument);
    if (values.empty()) return std::nullopt;
    const std::string& value = values.front();
    if (kind == "number") {
        auto number = Json::parse(value, nullptr, false);
        if (!number.is_number()) return std::nullopt;
        return number;
    }
    if (value == "true" || value == "false") return Json(value == "true");
    return Json(value);
}

// `value` with its placeholders filled; none when one names what the
// request lacks.
std::optional<Json> render(const Json& value, const Context& context) {
    if (value.is_string()) return placeholder(value.get<std::string>(), context);
    if (!value.is_structured()) return value;
    Json result = value;
    auto member = result.begin();
    for (auto source = value.begin(); source != value.end(); ++source, ++member) {
        auto filled = render(*source, context);
        if (!filled) return std::nullopt;
        *member = std::move(*filled);
    }
    return result;
}

// One answer: a document of the folder (held, so changes show) and its status.
struct Answer {
    std::string document;
    int status = 200;
};

struct QueryVariant {
    std::vector<std::pair<std::string, std::string>> query;
    Answer answer;
};

// An answer per id (the path's last segment): the list entry of that id,
// found in the `from` documents, over the template's `into` object.
struct Detail {
    std::string templateDocument;
    std::string into;
    std::string key = "id";
    std::vector<std::pair<std::string, std::string>> from;  // document, path of its entries
};

// A change a route makes to a held document when it answers with success.
struct Effect {
    enum class Kind { set, remove, clear, add, count, move } kind = Kind::set;
    std::string document;
    std::string at;
    std::string member;  // set and count: the member of each node at `at`
    std::string where;   // the member an entry is chosen by, with `equals`
    Json equals;
    Json value;          // set and add: a template
    std::string of;      // count: the arrays counted
    std::vector<std::string> in;  // count: the documents `of` is in (default: this one)
    std::string to;      // move: the array the chosen entries join
    std::string entryOf; // add: a detail route whose list entries of the ids `equals` names are added
    std::string is;      // add: with `where`, the value the entry's member must have
    bool first = false;  // add: at the front
};

// A part of the traveller's held data put into an answer for the traveller
// (the wished offers every offer list and detail carries).
struct Insert {
    std::string at;      // the objects of the answer that take it
    std::string member;
    std::string from;    // the held document
    std::string of;      // the part of it
};

struct Route {
    // Rendered by the world's route of the same request; the route adds
    // what the traveller's held documents put into it, and its effects.
    bool world = false;
    Answer answer;
    std::optional<Answer> signedIn;
    std::vector<QueryVariant> byQuery;
    bool traveller = false;
    std::optional<Detail> detail;
    std::vector<Effect> effects;
    std::vector<Insert> inserts;
    // Photos are served as they are.
    std::optional<std::string> photo;
    std::string photoType;
};

std::optional<std::string> imageType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg")) return "image/jpeg";
    return std::nullopt;
}

// {{host}} inside texts: answers that carry whole addresses of this server.
void withHost(std::string& body, const std::string& host) {
    static const std::string marker = "{{host}}";
    for (auto at = body.find(marker); at != std::string::npos; at = body.find(marker, at + host.size()))
        body.replace(at, marker.size(), host);
}

}  // namespace

struct FixtureState::Impl {
    std::filesystem::path folder;
    std::map<std::string, Route> routes;
    FixtureWorld world;
    std::map<std::string, Json> documents;
    // The files as written, answered as they stand while nothing changed
    // them, so an untouched answer is the fixture byte for byte.
    std::map<std::string, std::string> texts;
    std::set<std::string> changed;
    std::optional<std::string> travellerToken;
    std::int64_t serial = 100000;
    std::mutex lock;
    std::string error;

    bool fail(const std::string& message) {
        error = message;
        return false;
    }

    // Holds the JSON document `name` of the folder; false when it is missing.
    bool hold(const Json& name) {
        if (!name.is_string()) return false;
        const std::string text = name.get<std::string>();
        if (documents.contains(text)) return true;
        auto body = readFile(folder / text);
        if (!body) return false;
        auto json = Json::parse(*body, nullptr, false);
        if (json.is_discarded()) return false;
        documents[text] = std::move(json);
        texts[text] = std::move(*body);
        return true;
    }

    bool readAnswer(const std::string& where, const Json& value, Answer& answer) {
        const Json& file = value.is_object() && value.contains("file") ? value["file"] : value;
        if (!hold(file)) return fail(where + " names no readable JSON fixture");
        answer.document = file.get<std::string>();
        if (value.is_object() && value.contains("status")) {
            if (!value["status"].is_number_integer()) return fail(where + ": status is not a number");
            answer.status = value["status"].get<int>();
        }
        return true;
    }

    bool readDetail(const std::string& where, const Json& value, Detail& detail) {
        if (!value.is_object() || !hold(value.value("template", Json())))
            return fail(where + ": detail names no readable template");
        detail.templateDocument = value["template"].get<std::string>();
        detail.into = value.value("into", std::string());
        detail.key = value.value("key", std::string("id"));
        if (!value.contains("from") || !value["from"].is_object()) return fail(where + ": detail has no from");
        for (const auto& [file, paths] : value["from"].items()) {
            if (!hold(file)) return fail(where + ": detail's " + file + " is no readable JSON fixture");
            for (const auto& path : paths.is_array() ? paths : Json::array({paths})) {
                if (!path.is_string()) return fail(where + ": detail's " + file + " path is not a text");
                detail.from.emplace_back(file, path.get<std::string>());
            }
        }
        return true;
    }

    bool readEffect(const std::string& where, const Json& value, Effect& effect) {
        static const std::map<std::string, Effect::Kind> kinds = {{"set", Effect::Kind::set},
                                                                   {"remove", Effect::Kind::remove},
                                                                   {"clear", Effect::Kind::clear},
                                                                   {"add", Effect::Kind::add},
                                                                   {"count", Effect::Kind::count},
                                                                   {"move", Effect::Kind::move}};
        if (!value.is_object()) return fail(where + ": an effect is not an object");
        for (const auto& [name, kind] : kinds) {
            if (!value.contains(name)) continue;
            effect.kind = kind;
            if (!hold(value[name])) return fail(where + ": effect " + name + " names no readable JSON fixture");
            effect.document = value[name].get<std::string>();
            effect.at = value.value("at", std::string());
            effect.member = value.value("member", std::string());
            effect.where = value.value("where", std::string());
            effect.equals = value.value("equals", Json());
            effect.value = value.value("value", Json());
            effect.of = value.value("of", std::string());
            effect.first = value.value("first", false);
            effect.to = value.value("to", std::string());
            effect.entryOf = value.value("entryOf", std::string());
            effect.is = value.value("is", std::string());
            const Json in = value.value("in", Json(effect.document));
            for (const auto& document : in.is_array() ? in : Json::array({in})) {
                if (!hold(document)) return fail(where + ": effect count names no readable JSON fixture in");
                effect.in.push_back(document.get<std::string>());
            }
            return true;
        }
        return fail(where + ": an effect names no kind");
    }

    bool readRoute(const std::string& key, const Json& value, Route& route) {
        const Json& file = value.is_object() && value.contains("file") ? value["file"] : value;
        if (file.is_string()) {
            if (auto type = imageType(file.get<std::string>())) {
                route.photo = readFile(folder / file.get<std::string>());
                if (!route.photo) return fail("route " + key + " names no readable photo");
                route.photoType = *type;
                return true;
            }
        }
        const bool perID = value.is_object() && value.contains("detail");
        route.world = value.is_object() && value.value("world", false);
        if (route.world) {
            if (value.contains("file") || perID || value.contains("query") || value.contains("signedIn"))
                return fail("route " + key + ": a world route answers from the world alone");
        } else if (perID) {
            route.detail.emplace();
            if (!readDetail("route " + key, value["detail"], *route.detail)) return false;
        } else if (!readAnswer("route " + key, value, route.answer)) {
            return false;
        }
        if (!value.is_object()) return true;
        if (perID && value.contains("status")) return fail("route " + key + ": a detail answers its own status");
        route.traveller = value.value("traveller", false);
        if (value.contains("signedIn")) {
            route.signedIn.emplace();
            if (!readAnswer("route " + key + ": signedIn", value["signedIn"], *route.signedIn)) return false;
        }
        if (value.contains("query")) {
            if (!value["query"].is_object()) return fail("route " + key + ": query is not an object");
            for (const auto& [pairs, name] : value["query"].items()) {
                QueryVariant variant;
                std::istringstream items(pairs);
                for (std::string item; std::getline(items, item, '&');) {
                    const auto equals = item.find('=');
                    variant.query.emplace_back(item.substr(0, equals),
                                               equals == std::string::npos ? "" : item.substr(equals + 1));
                }
                if (!readAnswer("route " + key + ": query " + pairs, name, variant.answer)) return false;
                for (const auto& [field, wanted] : variant.query)
                    if (wanted.starts_with("{{held:") && !hold(Json(wanted.substr(7, wanted.find(':', 7) - 7))))
                        return fail("route " + key + ": query " + pairs + " names no readable JSON fixture");
                route.byQuery.push_back(std::move(variant));
            }
        }
        if (value.contains("insert")) {
            if (!value["insert"].is_array()) return fail("route " + key + ": insert is not a list");
            for (const auto& item : value["insert"]) {
                if (!item.is_object() || !hold(item.value("from", Json())))
                    return fail("route " + key + ": an insert names no readable JSON fixture");
                route.inserts.push_back({item.value("at", std::string()), item.value("member", std::string()),
                                         item["from"].get<std::string>(), item.value("of", std::string())});
            }
        }
        if (value.contains("effects")) {
            if (!value["effects"].is_array()) return fail("route " + key + ": effects is not a list");
            for (const auto& item : value["effects"]) {
                Effect effect;
                if (!readEffect("route " + key, item, effect)) return false;
                route.effects.push_back(std::move(effect));
            }
        }
        return true;
    }

    // The route of `path`, and the segment its "*" stands for (the last
    // segment for an exact path): an exact path wins, then a "*" for the last
    // segment, then a "*" for one segment before it, the later ones first.
    std::pair<const Route*, std::string> find(const std::string& method, const std::string& path) const {
        const std::string last = path.substr(path.rfind('/') + 1);
        if (auto it = routes.find(method + " " + path); it != routes.end()) return {&it->second, last};
        for (auto end = path.size(); end > 0;) {
            const auto slash = path.rfind('/', end - 1);
            if (slash == std::string::npos || slash == 0) break;
            if (slash + 1 < end) {
                const std::string key = method + " " + path.substr(0, slash + 1) + "*" + path.substr(end);
                if (auto it = routes.find(key); it != routes.end())
                    return {&it->second, path.substr(slash + 1, end - slash - 1)};
            }
            end = slash;
        }
        return {nullptr, ""};
    }

    bool signedIn(const FixtureRequest& request) const {
        return travellerToken && request.token == *travellerToken;
    }

    // A pair's wanted value: "{{held:DOC:PATH}}" is that held value as it
    // stands now (a password the run changed), none when it is not there.
    std::optional<std::string> wantedValue(const std::string& wanted) const {
        if (!wanted.starts_with("{{held:") || !wanted.ends_with("}}")) return wanted;
        const std::string name = wanted.substr(7, wanted.size() - 9);
        const auto colon = name.find(':');
        auto document = documents.find(name.substr(0, colon));
        if (colon == std::string::npos || document == documents.end()) return std::nullopt;
        auto found = nodesAt(document->second, name.substr(colon + 1));
        if (found.empty() || found.front()->is_structured()) return std::nullopt;
        return textOf(*found.front());
    }

    const Answer& pick(const Route& route, const FixtureRequest& request) const {
        for (const auto& variant : route.byQuery) {
            bool all = true;
            for (const auto& [name, pair] : variant.query) {
                const auto wanted = wantedValue(pair);
                bool holds = false;
                for (const auto& [field, value] : request.fields)
                    holds = holds || (field == name && wanted && (wanted == "*" || value == *wanted));
                all = all && holds;
            }
            if (all) return variant.answer;
        }
        if (route.signedIn && signedIn(request)) return *route.signedIn;
        return route.answer;
    }

    // Puts the traveller's held parts the route names into `result`; whether any went in.
    bool insert(const Route& route, Json& result) {
        bool inserted = false;
        for (const auto& insert : route.inserts) {
            auto part = nodesAt(std::as_const(documents[insert.from]), insert.of);
            if (part.empty()) continue;
            for (Json* target : nodesAt(result, insert.at)) {
                if (!target->is_object()) continue;
                (*target)[insert.member] = *part.front();
                inserted = true;
            }
        }
        return inserted;
    }

    // The world's answer to a route it serves, with what the fixture route of
    // the same pattern adds: the traveller's token asked, the held parts
    // inserted, and its effects applied when the answer is a success.
    std::optional<FixtureAnswer> worldAnswer(const FixtureRequest& request, double now, const std::string& key) {
        auto extras = routes.find(key);
        const Route* route = extras != routes.end() && extras->second.world ? &extras->second : nullptr;
        FixtureAnswer answer;
        if (route && route->traveller && !signedIn(request)) {
            answer.status = 401;
            answer.body = kSignInRequired;
            return answer;
        }
        WorldRequest asked{request.method, request.path, request.fields, {}, now, signedIn(request)};
        auto rendered = world.answer(std::move(asked));
        if (!rendered) return std::nullopt;
        answer.status = rendered->status;
        answer.body = std::move(rendered->body);
        if (route && answer.status < 300) {
            Json result = Json::parse(answer.body, nullptr, false);
            Context context{.segment = request.path.substr(request.path.rfind('/') + 1),
                            .fields = &request.fields,
                            .now = now,
                            .serial = std::to_string(++serial),
                            .answer = &result};
            for (const auto& effect : route->effects) apply(effect, context);
            if (signedIn(request) && insert(*route, result)) answer.body = result.dump();
        }
        withHost(answer.body, request.host);
        return answer;
    }

    // The list entry of the id `id` in the detail's lists; none when no list holds it.
    const Json* entryOf(const Detail& detail, const std::string& id) {
        for (const auto& [document, path] : detail.from)
            for (const Json* entry : nodesAt(std::as_const(documents[document]), path))
                if (entry->is_object() && entry->contains(detail.key) && textOf((*entry)[detail.key]) == id)
                    return entry;
        return nullptr;
    }

    // The detail of the id `segment`; none when no list holds it.
    std::optional<Json> detailOf(const Detail& detail, const std::string& segment) {
        const Json* entry = entryOf(detail, segment);
        if (!entry) return std::nullopt;
        Json answer = documents[detail.templateDocument];
        auto targets = nodesAt(answer, detail.into);
        if (targets.empty() || !targets.front()->is_object()) return std::nullopt;
        for (const auto& [key, value] : entry->items()) (*targets.front())[key] = value;
        return answer;
    }

    // The texts an effect's `equals` stands for: every value of a repeated
    // form field, else the one value its template gives.
    std::vector<std::string> wantedTexts(const Json& equals, const Context& context) const {
        if (equals.is_string() && equals.get<std::string>().starts_with("{{field:")) {
            const std::string text = equals.get<std::string>();
            return context.values(text.substr(8, text.size() - 10));
        }
        if (auto value = render(equals, context)) return {textOf(*value)};
        return {};
    }

    // The entries of `nodes` that `effect` chooses by its `where` member.
    std::vector<Json*> chosen(const Effect& effect, const std::vector<Json*>& nodes, const Context& context) const {
        if (effect.where.empty()) return nodes;
        const std::vector<std::string> wanted = wantedTexts(effect.equals, context);
        std::vector<Json*> result;
        for (Json* node : nodes) {
            auto members = nodesAt(*node, effect.where);
            for (const std::string& text : wanted)
                if (!members.empty() && textOf(*members.front()) == text) {
                    result.push_back(node);
                    break;
                }
        }
        return result;
    }

    // The entries `effect` chooses from the arrays at its `at`, taken out of them.
    Json take(const Effect& effect, Json& document, const Context& context) const {
        Json taken = Json::array();
        for (Json* list : nodesAt(document, effect.at)) {
            if (!list->is_array()) continue;
            std::vector<Json*> entries;
            for (auto& entry : *list) entries.push_back(&entry);
            const auto going = chosen(effect, entries, context);
            Json kept = Json::array();
            for (auto& entry : *list) {
                const bool goes = std::find(going.begin(), going.end(), &entry) != going.end();
                (goes ? taken : kept).push_back(entry);
            }
            *list = std::move(kept);
        }
        return taken;
    }

    void apply(const Effect& effect, const Context& context) {
        changed.insert(effect.document);
        Json& document = documents[effect.document];
        switch (effect.kind) {
            case Effect::Kind::set: {
                auto value = render(effect.value, context);
                if (!value) return;
                for (Json* node : chosen(effect, nodesAt(document, effect.at), context)) {
                    if (!node->is_object()) continue;
                    Json* target = node;
                    for (const auto& key : splitPath(effect.member)) {
                        if (!target->is_object()) *target = Json::object();
                        target = &(*target)[key];
                    }
                    *target = *value;
                }
                return;
            }
            case Effect::Kind::remove:
                (void)take(effect, document, context);
                return;
            case Effect::Kind::clear:
                for (Json* list : nodesAt(document, effect.at))
                    if (list->is_array()) *list = Json::array();
                return;
            case Effect::Kind::add: {
                Json values = Json::array();
                if (effect.entryOf.empty()) {
                    if (auto value = render(effect.value, context)) values.push_back(std::move(*value));
                } else if (auto route = routes.find(effect.entryOf);
                           route != routes.end() && (route->second.detail || route->second.world)) {
                    for (const std::string& id : wantedTexts(effect.equals, context)) {
                        std::optional<Json> card;
                        if (route->second.world) {
                            auto found = world.offerCard(id);
                            if (found) card = Json::parse(found->dump());
                        } else if (const Json* listed = entryOf(*route->second.detail, id)) {
                            card = *listed;
                        }
                        if (!card) continue;
                        const Json* entry = &*card;
                        auto member = nodesAt(*entry, effect.where);
                        if (effect.where.empty() || (!member.empty() && textOf(*member.front()) == effect.is))
                            values.push_back(*entry);
                    }
                }
                for (Json* list : nodesAt(document, effect.at)) {
                    if (!list->is_array()) continue;
                    for (const Json& value : values) {
                        if (effect.first) list->insert(list->begin(), value);
                        else list->push_back(value);
                    }
                }
                return;
            }
            case Effect::Kind::move: {
                // The chosen entries leave their arrays and join `to`, with
                // `member` set to `value` when one is given.
                const Json moved = take(effect, document, context);
                auto value = effect.member.empty() ? std::optional<Json>() : render(effect.value, context);
                for (Json* list : nodesAt(document, effect.to)) {
                    if (!list->is_array()) continue;
                    for (Json entry : moved) {
                        if (value && entry.is_object()) entry[effect.member] = *value;
                        if (effect.first) list->insert(list->begin(), entry);
                        else list->push_back(entry);
                    }
                    break;
                }
                return;
            }
            case Effect::Kind::count: {
                std::size_t count = 0;
                for (const auto& source : effect.in)
                    for (const Json* list : nodesAt(std::as_const(documents[source]), effect.of))
                        if (list->is_array()) count += list->size();
                for (Json* node : chosen(effect, nodesAt(document, effect.at), context))
                    if (node->is_object()) (*node)[effect.member] = count;
                return;
            }
        }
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
    } else if (auto manifest = Json::parse(*manifestText, nullptr, false); !manifest.is_object()) {
        impl_->fail("routes.json is not a JSON object");
    } else {
        loaded = true;
        for (const auto& [key, value] : manifest.items()) {
            Route route;
            loaded = impl_->readRoute(key, value, route);
            if (!loaded) break;
            impl_->routes[key] = std::move(route);
        }
    }
    for (const auto& [key, route] : impl_->routes)
        for (const auto& effect : route.effects)
            if (loaded && !effect.entryOf.empty() &&
                (!impl_->routes.contains(effect.entryOf) ||
                 (!impl_->routes[effect.entryOf].detail && !impl_->routes[effect.entryOf].world)))
                loaded = impl_->fail("route " + key + ": entryOf names no detail route " + effect.entryOf);
    if (loaded) loaded = impl_->world.load(folder, impl_->error);
    for (const auto& [key, route] : impl_->routes)
        if (loaded && route.world && !impl_->world.routes().contains(key))
            loaded = impl_->fail("route " + key + " is a world route the world does not serve");
    if (loaded && impl_->hold(Json("session.json"))) {
        const auto& session = impl_->documents["session.json"];
        auto token = nodesAt(session, "data.api_client.token");
        if (!token.empty() && token.front()->is_string()) impl_->travellerToken = token.front()->get<std::string>();
    }
    error = impl_->error;
    return loaded;
}

bool FixtureState::isTraveller(const std::string& token) const {
    std::lock_guard guard(impl_->lock);
    return impl_->travellerToken && token == *impl_->travellerToken;
}

std::optional<FixtureAnswer> FixtureState::answer(const FixtureRequest& request, double now) {
    std::lock_guard guard(impl_->lock);
    const auto [route, segment] = impl_->find(request.method, request.path);
    // The world answers what it serves, but for a fixture of this very path
    // (an offer not yet in the catalogue).
    std::string worldKey;
    std::vector<std::string> segments;
    const bool exactFixture = route && !route->world && impl_->routes.contains(request.method + " " + request.path);
    if (!exactFixture && impl_->world.routes().find(request.method, request.path, segments, &worldKey))
        return impl_->worldAnswer(request, now, worldKey);
    if (!route) return std::nullopt;
    FixtureAnswer answer;
    if (route->photo) {
        answer.contentType = route->photoType;
        answer.body = *route->photo;
        return answer;
    }
    if (route->traveller && !impl_->signedIn(request)) {
        answer.status = 401;
        answer.body = kSignInRequired;
        return answer;
    }
    Context context{.segment = segment,
                    .fields = &request.fields,
                    .now = now,
                    .serial = std::to_string(++impl_->serial)};
    // What answers, read again after the changes: a route that changes a
    // document it answers with answers the changed document.
    auto document = [&]() -> std::optional<Json> {
        if (route->detail) return impl_->detailOf(*route->detail, context.segment);
        return render(impl_->documents[impl_->pick(*route, request).document], context);
    };
    const auto first = document();
    answer.status = route->detail ? 200 : impl_->pick(*route, request).status;
    if (!first) {
        answer.status = 404;
        answer.body = kNotFound;
        return answer;
    }
    // A route that answers the traveller apart changes only the traveller's
    // documents, for the traveller alone; a refused change changes nothing.
    const bool changes = answer.status < 300 && (!route->signedIn || impl_->signedIn(request));
    if (changes) {
        context.answer = &*first;
        for (const auto& effect : route->effects) impl_->apply(effect, context);
    }
    auto result = route->effects.empty() ? first : document();
    if (!result) result = first;
    const std::string& name = impl_->pick(*route, request).document;
    bool asWritten = !route->detail && !impl_->changed.contains(name) && *result == impl_->documents[name];
    if (impl_->signedIn(request) && impl_->insert(*route, *result)) asWritten = false;
    answer.body = asWritten ? impl_->texts[name] : result->dump();
    withHost(answer.body, request.host);
    return answer;
}

std::optional<double> fixtureInstant(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end != text.c_str() && *end == '\0') return seconds;
    std::tm parts{};
    char sign = 0;
    int zoneHours = 0, zoneMinutes = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &sign, &zoneHours, &zoneMinutes, &used) != 9 ||
        static_cast<std::size_t>(used) != text.size() || (sign != '+' && sign != '-'))
        return std::nullopt;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const double zone = (zoneHours * 3600.0 + zoneMinutes * 60.0) * (sign == '-' ? -1 : 1);
    return static_cast<double>(timegm(&parts)) - zone;
}
