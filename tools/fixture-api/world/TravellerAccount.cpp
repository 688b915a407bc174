// The traveller's account (world/travellerAccount.json): the API token the
// phone signs in with, the password, the name, the devices' notification
// settings, the marketing subscriptions and the linked accounts. Every
// session the API answers (a login, the launch, a setting saved) is rendered
// from it, so what one request changes every later session reads.
#include "tools/fixture-api/world/Traveller.h"

#include <algorithm>

namespace {

const WorldJson& account(const FixtureWorld& world) {
    static const WorldJson none = WorldJson::object();
    const auto found = world.catalogue().find("account");
    return found != world.catalogue().end() && found->is_object() ? *found : none;
}

WorldJson& mutableAccount(FixtureWorld& world) {
    WorldJson& found = world.mutableCatalogue()["account"];
    if (!found.is_object()) found = WorldJson::object();
    return found;
}

// The session of the signed-in traveller as every answer carrying it has it:
// the API client of the phone, the user with the profile's counts.
WorldJson renderSession(const FixtureWorld& world) {
    const WorldJson& held = account(world);
    const WorldJson device = held.value("device", WorldJson::object());
    WorldJson user = held.value("user", WorldJson::object());
    WorldJson client = {{"token", held.value("token", std::string())}};
    for (const auto& [member, value] : device.items()) client[member] = value;
    client["user_id"] = user.value("id", WorldJson());
    client["push_settings"] = held.value("push_settings", WorldJson::object());
    user["name"] = user.value("username", std::string());
    for (const char* member : {"locale", "timezone_offset"})
        if (device.contains(member)) user[member] = device[member];
    WorldJson linked = WorldJson::array();
    for (const auto& provider : held.value("linked_accounts", WorldJson::array()))
        linked.push_back({{"provider", provider}, {"provider_app_id", "fixture-" + worldText(provider) + "-app"}});
    user["oauth_providers"] = std::move(linked);
    user["subscription_settings"] = held.value("subscriptions", WorldJson::object());
    WorldJson body = worldEnvelope({{"api_client", std::move(client)}, {"user", std::move(user)}, {"guide", nullptr}});
    if (const WorldDecoration* counts = world.routes().decoration("session")) (*counts)(body, world);
    return body;
}

// A form flag ("true" or "false"); none when the form does not name it.
std::optional<bool> flag(const WorldRequest& request, const std::string& name) {
    const auto value = request.field(name);
    if (value == "true" || value == "false") return value == "true";
    return std::nullopt;
}

// The signed-in traveller's session; anyone else's request is the anonymous
// client's, which the folder's envelope answers.
std::optional<WorldJson> session(const WorldRequest& request, FixtureWorld& world) {
    return request.signedIn ? renderSession(world) : worldPasses();
}

// The device's notification settings the form names.
std::optional<WorldJson> saveNotificationSettings(const WorldRequest& request, FixtureWorld& world) {
    if (!request.signedIn) return worldPasses();
    for (const char* kind : {"reservation", "event", "messenger"})
        if (const auto on = flag(request, std::string("push_settings[") + kind + "]"))
            mutableAccount(world)["push_settings"][kind] = *on;
    return renderSession(world);
}

// A new name, a new password, or both.
std::optional<WorldJson> saveUser(const WorldRequest& request, FixtureWorld& world) {
    if (!request.signedIn) return worldPasses();
    if (const auto name = request.field("username")) mutableAccount(world)["user"]["username"] = *name;
    if (const auto password = request.field("password")) mutableAccount(world)["password"] = *password;
    return renderSession(world);
}

// The password of the account, or a provider whose login the marketplace
// accepts for it; any other login is refused by the folder's envelope.
std::optional<WorldJson> logIn(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson& held = account(world);
    const auto password = request.field("password");
    const auto provider = request.field("provider");
    const WorldJson providers = held.value("provider_logins", WorldJson::array());
    const bool known = (password && *password == held.value("password", std::string())) ||
                       (provider && std::find(providers.begin(), providers.end(), WorldJson(*provider)) != providers.end());
    return known ? renderSession(world) : worldPasses();
}

// The code the marketplace sent verifies the phone; any other is refused by the folder's envelope.
std::optional<WorldJson> verifyPhone(const WorldRequest& request, FixtureWorld& world) {
    if (request.field("user[verify_code]") != account(world).value("verification_code", std::string()))
        return worldPasses();
    mutableAccount(world)["user"]["phone_verified"] = true;
    return renderSession(world);
}

// A provider linked, or unlinked, once.
std::optional<WorldJson> linkAccount(const WorldRequest& request, FixtureWorld& world, bool link) {
    const std::string provider = request.segments.at(0);
    WorldJson& linked = mutableAccount(world)["linked_accounts"];
    WorldJson kept = WorldJson::array();
    for (const auto& entry : linked.is_array() ? linked : WorldJson::array())
        if (worldText(entry) != provider) kept.push_back(entry);
    if (link) kept.push_back(provider);
    linked = std::move(kept);
    return renderSession(world);
}

// The marketing subscriptions the form names, and when they were last changed.
std::optional<WorldJson> saveSubscriptions(const WorldRequest& request, FixtureWorld& world) {
    WorldJson& held = mutableAccount(world);
    WorldJson saved = WorldJson::object();
    for (const char* kind : {"push", "email", "sms"})
        if (const auto on = flag(request, kind)) {
            held["subscriptions"][kind] = *on;
            saved[kind] = *on;
        }
    held["user"]["subscription_settings_updated_at"] = request.now;
    WorldJson body = renderSession(world);
    body["data"].update(saved);
    return body;
}

}  // namespace

std::optional<std::string> FixtureWorld::travellerToken() const {
    const WorldJson& held = account(*this);
    if (!held.contains("token") || !held["token"].is_string()) return std::nullopt;
    return held["token"].get<std::string>();
}

void registerAccountRoutes(WorldRoutes& routes) {
    routes.add("GET /v2/auth", session);
    routes.add("PUT /v2/launch", session);
    routes.add("PUT /v2/users/wake", session);
    routes.add("PUT /v2/auth", saveNotificationSettings, {.changes = {"account"}});
    routes.add("PUT /v2/users", saveUser, {.changes = {"account"}});
    routes.add("POST /v2/users/session", logIn);
    routes.add("POST /v2/verifications/verify", verifyPhone, {.changes = {"account"}});
    routes.add("POST /v2/users/sync-sns/*",
               [](const WorldRequest& request, FixtureWorld& world) { return linkAccount(request, world, true); },
               {.guard = WorldGuard::traveller, .changes = {"account"}});
    routes.add("DELETE /v2/users/sync-sns/*",
               [](const WorldRequest& request, FixtureWorld& world) { return linkAccount(request, world, false); },
               {.guard = WorldGuard::traveller, .changes = {"account"}});
    routes.add("PUT /v2/users/subscription", saveSubscriptions, {.guard = WorldGuard::traveller, .changes = {"account"}});
}
