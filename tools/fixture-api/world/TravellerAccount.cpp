// The world's accounts (world/travellerAccount.json's "accounts", by id):
// each holds the API token the phone signs in with, the password (its hash,
// WorldPasswords.h), the name, the phone, the device's notification settings, the marketing
// subscriptions and the linked accounts. Every session the API answers (a
// login, a sign-up, the launch, a setting saved) is rendered from the
// account the request's token names, so what one request changes every
// later session of that account reads, and no other account's.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"
#include "tools/fixture-api/world/WorldPasswords.h"
#include "tools/fixture-api/world/WorldPhotos.h"

#include <algorithm>
#include <cstdlib>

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

// The session of the viewed account as every answer carrying it has it:
// the API client of the phone, the user with the profile's counts.
WorldJson renderSession(const FixtureWorld& world) {
    const WorldJson& held = account(world);
    const WorldJson device = worldValue(held, "device", WorldJson::object());
    WorldJson user = worldValue(held, "user", WorldJson::object());
    WorldJson client = {{"token", worldValue(held, "token", std::string())}};
    for (const auto& [member, value] : device.items()) client[member] = value;
    user["id"] = travellerAccountID(world);
    client["user_id"] = user["id"];
    client["push_settings"] = worldValue(held, "push_settings", WorldJson::object());
    user["name"] = worldValue(user, "username", std::string());
    for (const char* member : {"locale", "timezone_offset"})
        if (device.contains(member)) user[member] = device[member];
    WorldJson linked = WorldJson::array();
    for (const auto& provider : worldValue(held, "linked_accounts", WorldJson::array()))
        linked.push_back({{"provider", provider}, {"provider_app_id", "fixture-" + worldText(provider) + "-app"}});
    user["oauth_providers"] = std::move(linked);
    user["subscription_settings"] = worldValue(held, "subscriptions", WorldJson::object());
    if (auto photo = worldProfilePhoto(held, world.viewedAccount())) user["profile_image"] = std::move(*photo);
    WorldJson body = worldEnvelope({{"api_client", std::move(client)}, {"user", std::move(user)}, {"guide", nullptr}});
    if (const WorldDecoration* counts = world.routes().decoration("session")) (*counts)(body, world);
    return body;
}

// Whether two addresses name one account: the marketplace reads an
// e-mail whatever the case of its letters (ASCII folded; any other byte as
// it is), while an account keeps its address as it was typed.
bool sameEmail(const std::string& a, const std::string& b) {
    const auto folded = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return folded(x) == folded(y); });
}

std::string emailOf(const WorldJson& held) {
    const WorldJson user = held.is_object() ? worldValue(held, "user", WorldJson::object()) : WorldJson::object();
    return user.is_object() ? worldValue(user, "email", std::string()) : std::string();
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

// A password the world cannot seal (no random salt can be drawn) is
// refused with the change it came with: nothing is kept that it cannot open.
WorldJson unsealedRefusal() {
    return travellerRefusal(500, "비밀번호를 안전하게 저장할 수 없어 처리하지 못했습니다. 잠시 후 다시 시도해주세요.");
}

// A new name, a new password, a new profile photo (the form's
// "profile_image" part, kept with the account and served at its addresses),
// or any of them together.
std::optional<WorldJson> saveUser(const WorldRequest& request, FixtureWorld& world) {
    if (!request.signedIn) return worldPasses();
    std::optional<WorldJson> photo;
    if (const auto sent = request.file("profile_image")) {
        std::string fault;
        photo = worldKeepPhoto(*sent, fault);
        if (!photo) return worldInputRefusal(422, fault);
    }
    if (const auto password = request.field("password"); password && !worldSetPassword(mutableAccount(world), *password))
        return unsealedRefusal();
    if (const auto name = request.field("username")) mutableAccount(world)["user"]["username"] = *name;
    if (photo) mutableAccount(world)["profile_photo"] = std::move(*photo);
    return renderSession(world);
}

// The account of the e-mail whose password the form carries, or one whose
// login accepts the provider; the login is that account's session. An
// e-mail no account holds is refused as no member's; any other login by the
// folder's envelope.
std::optional<WorldJson> logIn(const WorldRequest& request, FixtureWorld& world) {
    const auto email = request.field("email");
    const auto password = request.field("password");
    const auto provider = request.field("provider");
    for (const auto& id : world.accountIDs()) {
        const WorldJson& held = *world.accountEntry(id);
        if (!held.is_object() || !worldValue(held, "user", WorldJson::object()).is_object()) continue;
        const WorldJson providers = worldValue(held, "provider_logins", WorldJson::array());
        // The address first: a password's hash is slow to compare.
        const bool byPassword =
            password && (!email || sameEmail(*email, emailOf(held))) && worldPasswordMatches(held, *password);
        const bool byProvider =
            provider && std::find(providers.begin(), providers.end(), WorldJson(*provider)) != providers.end();
        if (byPassword || byProvider) {
            world.viewAccount(id);
            return renderSession(world);
        }
    }
    // An address no account holds is no member's: the marketplace says so
    // (404, code 2) rather than that its password is wrong.
    const auto ids = world.accountIDs();
    if (email && !provider && std::none_of(ids.begin(), ids.end(), [&](const std::string& id) {
            return sameEmail(*email, emailOf(*world.accountEntry(id)));
        })) {
        WorldJson refusal = travellerRefusal(404, "가입되지 않은 이메일입니다. 이메일 주소를 확인해 주세요.");
        refusal["result"]["code"] = 2;
        return refusal;
    }
    return worldPasses();
}

// A sign-up: a new account of the world for the run, with its own id and
// token, the name, e-mail and password typed, nothing verified, its own
// empty lists and what the membership's rules give a new member. An e-mail
// an account holds already, in whatever case, is refused by the folder's
// envelope.
std::optional<WorldJson> signUp(const WorldRequest& request, FixtureWorld& world) {
    const auto email = request.field("email");
    const auto name = request.field("username");
    const auto password = request.field("password");
    const auto provider = request.field("provider");
    if (!email || !name || (!password && !provider)) return travellerRefusal(422, "가입 정보를 모두 입력해주세요.");
    long next = 1;
    for (const auto& id : world.accountIDs()) {
        if (sameEmail(emailOf(*world.accountEntry(id)), *email)) return worldPasses();
        next = std::max(next, std::strtol(id.c_str(), nullptr, 10) + 1);
    }
    const std::string id = std::to_string(next);
    WorldJson rules = worldValue(world.catalogue(), "membership", WorldJson::object());
    if (!rules.is_object()) rules = WorldJson::object();
    WorldJson made = {{"token", "fixture-account-" + id + "-token"},
                      {"verification_code", worldValue(rules, "verification_code", std::string())},
                      {"joined", 0},
                      {"device", worldValue(rules, "device", WorldJson::object())},
                      {"push_settings", worldValue(rules, "push_settings", WorldJson::object())},
                      {"user", {{"username", *name}, {"email", *email}, {"email_verified", false}, {"phone_verified", false},
                                {"invite_friend_url", worldValue(rules, "invite_link", std::string()) + id}}},
                      {"linked_accounts", WorldJson::array()},
                      {"provider_logins", provider ? WorldJson::array({*provider}) : WorldJson::array()},
                      {"subscriptions", WorldJson::object()}};
    if (password && !worldSetPassword(made, *password)) return unsealedRefusal();
    for (const auto& [kind, field] : {std::pair{"push", "push_subscription"}, {"email", "email_subscription"},
                                      {"sms", "sms_subscription"}})
        made["subscriptions"][kind] = request.field(field) == "true";
    world.mutableCatalogue()["accounts"][id] = std::move(made);
    world.viewAccount(id);
    for (const char* domain : {"coupons", "points", "notifications"})
        for (auto gift : worldValue(rules, domain, WorldJson::array())) {
            // What greets the new member is of the moment it joined.
            if (gift.is_object() && worldValue(gift, "joined", false)) gift["at"] = static_cast<long>(request.now);
            world.mutableCatalogue()[domain].push_back(std::move(gift));
        }
    return renderSession(world);
}

// A code sent to the number the form names, kept until it is verified.
std::optional<WorldJson> sendCode(const WorldRequest& request, FixtureWorld& world) {
    const auto number = request.field("user[phone_number]");
    if (!number) return travellerRefusal(422, "휴대폰 번호를 입력해주세요.");
    const std::string icc = request.field("user[phone_icc]").value_or("82");
    // A country's calling code is one to three digits, kept as its number: any
    // other text would be kept as another code than the one sent.
    if (icc.size() > 3 || icc.find_first_not_of("0123456789") != std::string::npos)
        return worldInputRefusal(422, "user[phone_icc] " + worldEchoed(icc) + " is no country calling code (1 to 3 digits)");
    mutableAccount(world)["pending_phone"] = {{"icc", std::strtol(icc.c_str(), nullptr, 10)}, {"number", *number}};
    return worldEnvelope(nullptr);
}

// The numbers an account has verified: its phone while verified, and those
// it verified before it (kept as the run replaces them).
std::vector<WorldJson> verifiedNumbers(const WorldJson& held) {
    std::vector<WorldJson> numbers;
    if (!held.is_object()) return numbers;
    const WorldJson user = worldValue(held, "user", WorldJson::object());
    if (user.is_object() && worldValue(user, "phone_verified", false) && user.contains("phone"))
        numbers.push_back(user["phone"]);
    for (const auto& earlier : worldValue(held, "verified_phones", WorldJson::array())) numbers.push_back(earlier);
    return numbers;
}

bool samePhone(const WorldJson& a, const WorldJson& b) {
    return a.is_object() && b.is_object() &&
           worldText(worldValue(a, "icc", WorldJson())) == worldText(worldValue(b, "icc", WorldJson())) &&
           worldText(worldValue(a, "number", WorldJson())) == worldText(worldValue(b, "number", WorldJson()));
}

// Whether an account other than the viewed one has verified `phone`.
bool verifiedElsewhere(const FixtureWorld& world, const WorldJson& phone) {
    for (const auto& id : world.accountIDs()) {
        if (id == world.viewedAccount()) continue;
        const WorldJson* held = world.accountEntry(id);
        for (const WorldJson& number : held ? verifiedNumbers(*held) : std::vector<WorldJson>())
            if (samePhone(number, phone)) return true;
    }
    return false;
}

// The code the marketplace sent verifies the phone it was sent to, so a
// verified phone always has its number; any other code, or one checked
// before any was sent, is refused by the folder's envelope. A verification
// earns the membership's verification coupon once for an account and once
// for a number: none for an account holding it already, nor for a number
// another account has verified.
std::optional<WorldJson> verifyPhone(const WorldRequest& request, FixtureWorld& world) {
    WorldJson& held = mutableAccount(world);
    if (!held.contains("pending_phone") ||
        request.field("user[verify_code]") != worldValue(held, "verification_code", std::string()))
        return worldPasses();
    const WorldJson phone = held["pending_phone"];
    const bool earns = !verifiedElsewhere(world, phone);
    // The catalogue's objects keep their order, so a member added moves the others: the earlier number first.
    const WorldJson was = worldValue(held, "user", WorldJson::object());
    if (was.is_object() && worldValue(was, "phone_verified", false) && was.contains("phone") &&
        !samePhone(was["phone"], phone))
        held["verified_phones"].push_back(was["phone"]);
    WorldJson& user = held["user"];
    user["phone"] = phone;
    user["phone_verified"] = true;
    held.erase("pending_phone");
    if (earns) travellerGrantVerificationCoupon(world);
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

void registerAccountRoutes(WorldRoutes& routes) {
    const WorldRouteTerms holder{.guard = WorldGuard::traveller, .changes = {"accounts"}};
    routes.add("GET /v2/auth", session);
    routes.add("PUT /v2/launch", session);
    routes.add("PUT /v2/users/wake", session);
    routes.add("PUT /v2/auth", saveNotificationSettings, {.changes = {"accounts"}});
    routes.add("PUT /v2/users", saveUser, {.changes = {"accounts"}});
    routes.add("POST /v2/users", signUp, {.changes = {"accounts", "coupons", "points", "notifications"}});
    routes.add("POST /v2/users/session", logIn);
    routes.add("POST /v2/verifications/send_code", sendCode, holder);
    routes.add("POST /v2/verifications/verify", verifyPhone,
               {.guard = WorldGuard::traveller, .changes = {"accounts", "coupons"}});
    routes.add("POST /v2/users/sync-sns/*",
               [](const WorldRequest& request, FixtureWorld& world) { return linkAccount(request, world, true); }, holder);
    routes.add("DELETE /v2/users/sync-sns/*",
               [](const WorldRequest& request, FixtureWorld& world) { return linkAccount(request, world, false); }, holder);
    routes.add("PUT /v2/users/subscription", saveSubscriptions, holder);
}
