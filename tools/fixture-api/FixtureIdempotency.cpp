#include "tools/fixture-api/FixtureIdempotency.h"

#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldPasswords.h"
#include "tools/fixture-api/world/WorldRead.h"

#include "platform/text/UnicodeText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fixture_idempotency {

namespace {

constexpr std::string_view kKeyedDigest = "hmac-sha256:";
// Rows of a folder kept before its keys were digested under its secret:
// still matched, so a write whose answer was lost then is not done twice,
// never written.
constexpr std::string_view kPlainDigest = "sha256:";
constexpr std::string_view kTokenHolder = "token-sha256:";

bool keyed(const FixtureRequest& request, const std::string& key) { return !key.empty() && request.method != "GET"; }

// A field holding what a user typed to prove who they are: a password
// (signing up, logging in, changing it) or the code a phone was sent.
bool secretField(const std::string& name) {
    return name.find("password") != std::string::npos || name.find("verify_code") != std::string::npos;
}

// What a key names: the method, path and fields, the fields in order of
// name so the same form written in another order is the same request, and
// a multipart form's files by name and the digest of their bytes (a request
// without files reads as it always has, so the keys kept before still match).
std::string requestText(const FixtureRequest& request) {
    const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
    auto fields = request.fields;
    std::stable_sort(fields.begin(), fields.end(), byName);
    WorldJson text = {request.method, request.path, WorldJson::array()};
    for (const auto& [name, value] : fields) text[2].push_back({name, value});
    if (!request.files.empty()) {
        auto files = request.files;
        std::stable_sort(files.begin(), files.end(), byName);
        text.push_back(WorldJson::array());
        for (const auto& [name, bytes] : files) text[3].push_back({name, worldDigest(bytes)});
    }
    return text.dump(-1, ' ', false, WorldJson::error_handler_t::replace);
}

// The digest `text` is kept as; empty when none can be made (no salt
// drawn, no world's secret). Keyed by the world's secret, so no value a
// field could hold (a phone number, an account number, a chat text) is
// found by trying it without the secret.
std::string digestOf(const std::string& text, bool typedSecret, const std::string& secret) {
    if (typedSecret) return worldPasswordSeal(text).value_or("");
    const std::string digest = worldKeyedDigest(secret, text);
    return digest.empty() ? digest : std::string(kKeyedDigest) + digest;
}

bool digestHolds(const std::string& digest, const std::string& text, const std::string& secret) {
    if (digest.starts_with(kKeyedDigest)) {
        const std::string made = worldKeyedDigest(secret, text);
        return !made.empty() && digest == std::string(kKeyedDigest) + made;
    }
    if (digest.starts_with(kPlainDigest)) return digest == std::string(kPlainDigest) + worldDigest(text);
    return worldSealHolds(digest, text);
}

// Whose keys a token's are: its account's id, else the token's digest.
std::string holderOf(const WorldJson& accounts, const std::string& token) {
    if (!token.empty() && accounts.is_object())
        for (const auto& [id, account] : accounts.items())
            if (account.is_object() && worldValue(account, "token", std::string()) == token) return id;
    return std::string(kTokenHolder) + worldDigest(token);
}

std::string holderOf(const WorldJson& catalogue, const FixtureRequest& request) {
    const WorldJson* accounts = worldMember(catalogue, "accounts");
    return holderOf(accounts ? *accounts : WorldJson::object(), request.token);
}

const WorldJson* keptFor(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key) {
    const WorldJson* domain = worldMember(catalogue, kDomain);
    const WorldJson* kept = domain ? worldMember(*domain, holderOf(catalogue, request)) : nullptr;
    if (!kept || !kept->is_array()) return nullptr;
    for (const auto& entry : *kept)
        if (entry.is_object() && worldValue(entry, "key", std::string()) == key) return &entry;
    return nullptr;
}

}  // namespace

std::optional<FixtureAnswer> replay(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key,
                                   const std::string& secret) {
    if (!keyed(request, key)) return std::nullopt;
    const WorldJson* entry = keptFor(catalogue, request, key);
    if (!entry) return std::nullopt;
    if (!digestHolds(worldValue(*entry, "digest", std::string()), requestText(request), secret)) {
        const std::string line = "refused a request: the " + std::string(kHeader) + " " + key +
                                 " names another request than " + request.method + " " + request.path;
        return FixtureAnswer{422, "application/json",
                             travellerRefusal(422, line).dump(-1, ' ', false, WorldJson::error_handler_t::replace), line};
    }
    return FixtureAnswer{worldValue(*entry, "status", 200), worldValue(*entry, "type", "application/json"),
                         worldValue(*entry, "body", std::string()), {}};
}

bool remember(WorldJson& catalogue, const FixtureRequest& request, const std::string& key, const FixtureAnswer& answer,
              const std::string& secret) {
    // The world holds text alone: a body that is none (a photo) is not kept.
    if (!keyed(request, key) || !text::isWellFormedUTF8(answer.body)) return false;
    const bool typedSecret = std::any_of(request.fields.begin(), request.fields.end(),
                                    [](const auto& field) { return secretField(field.first); });
    std::string digest = digestOf(requestText(request), typedSecret, secret);
    // Kept without what names its request, a key would answer any other.
    if (digest.empty()) return false;
    const std::string holder = holderOf(catalogue, request);
    WorldJson& domain = catalogue[std::string(kDomain)];
    if (!domain.is_object()) domain = WorldJson::object();
    WorldJson& kept = domain[holder];
    if (!kept.is_array()) kept = WorldJson::array();
    kept.push_back({{"key", key},
                    {"digest", std::move(digest)},
                    {"status", answer.status},
                    {"type", answer.contentType},
                    {"body", answer.body}});
    if (kept.size() > kKeysPerToken) kept.erase(kept.begin(), kept.begin() + (kept.size() - kKeysPerToken));
    return true;
}

void upgradeEarlierLayout(WorldJson& domain, const WorldJson& accounts, const std::string& secret) {
    if (!domain.is_object()) return;
    WorldJson upgraded = WorldJson::object();
    for (auto& [token, entries] : domain.items()) {
        if (entries.is_array())
            for (auto& entry : entries) {
                const WorldJson* request = worldMember(entry, "request");
                if (!entry.is_object() || !request || !request->is_string()) continue;
                // The request as the earlier layout wrote it is the text a digest is made of.
                const WorldJson named = worldParse(request->get<std::string>());
                bool typedSecret = false;
                if (named.is_array() && named.size() == 3 && named[2].is_array())
                    for (const auto& field : named[2])
                        if (field.is_array() && !field.empty() && field[0].is_string() &&
                            secretField(field[0].get<std::string>()))
                            typedSecret = true;
                std::string digest = digestOf(request->get<std::string>(), typedSecret, secret);
                // No digest to keep it by: the entry is left as it was, and the part's check names it.
                if (digest.empty()) continue;
                entry.erase("request");
                entry["digest"] = std::move(digest);
            }
        WorldJson& held = upgraded[holderOf(accounts, token)];
        if (held.is_array() && entries.is_array())
            for (auto& entry : entries) held.push_back(std::move(entry));
        else held = std::move(entries);
    }
    domain = std::move(upgraded);
}

}  // namespace fixture_idempotency
