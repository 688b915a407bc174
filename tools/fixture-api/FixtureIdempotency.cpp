#include "tools/fixture-api/FixtureIdempotency.h"

#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldRead.h"

#include "platform/text/UnicodeText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fixture_idempotency {

namespace {

bool keyed(const FixtureRequest& request, const std::string& key) { return !key.empty() && request.method != "GET"; }

// What a key names: the method, path and fields, the fields in order of
// name so the same form written in another order is the same request.
std::string requestText(const FixtureRequest& request) {
    auto fields = request.fields;
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    WorldJson text = {request.method, request.path, WorldJson::array()};
    for (const auto& [name, value] : fields) text[2].push_back({name, value});
    return text.dump(-1, ' ', false, WorldJson::error_handler_t::replace);
}

const WorldJson* keptFor(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key) {
    const WorldJson* domain = worldMember(catalogue, kDomain);
    const WorldJson* kept = domain ? worldMember(*domain, request.token) : nullptr;
    if (!kept || !kept->is_array()) return nullptr;
    for (const auto& entry : *kept)
        if (entry.is_object() && worldValue(entry, "key", std::string()) == key) return &entry;
    return nullptr;
}

}  // namespace

std::optional<FixtureAnswer> replay(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key) {
    if (!keyed(request, key)) return std::nullopt;
    const WorldJson* entry = keptFor(catalogue, request, key);
    if (!entry) return std::nullopt;
    if (worldValue(*entry, "request", std::string()) != requestText(request)) {
        const std::string line = "refused a request: the " + std::string(kHeader) + " " + key +
                                 " names another request than " + request.method + " " + request.path;
        return FixtureAnswer{422, "application/json",
                             travellerRefusal(422, line).dump(-1, ' ', false, WorldJson::error_handler_t::replace), line};
    }
    return FixtureAnswer{worldValue(*entry, "status", 200), worldValue(*entry, "type", "application/json"),
                         worldValue(*entry, "body", std::string()), {}};
}

bool remember(WorldJson& catalogue, const FixtureRequest& request, const std::string& key, const FixtureAnswer& answer) {
    // The world holds text alone: a body that is none (a photo) is not kept.
    if (!keyed(request, key) || !text::isWellFormedUTF8(answer.body)) return false;
    WorldJson& domain = catalogue[std::string(kDomain)];
    if (!domain.is_object()) domain = WorldJson::object();
    WorldJson& kept = domain[request.token];
    if (!kept.is_array()) kept = WorldJson::array();
    kept.push_back({{"key", key},
                    {"request", requestText(request)},
                    {"status", answer.status},
                    {"type", answer.contentType},
                    {"body", answer.body}});
    if (kept.size() > kKeysPerToken) kept.erase(kept.begin(), kept.begin() + (kept.size() - kKeysPerToken));
    return true;
}

}  // namespace fixture_idempotency
