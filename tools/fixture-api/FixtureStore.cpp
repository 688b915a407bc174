#include "tools/fixture-api/FixtureStore.h"

#include "tools/fixture-api/FixtureIdempotency.h"
#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/world/WorldPasswords.h"
#include "tools/fixture-api/world/WorldRead.h"

#include "platform/foundation/system/DataDirectory.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kKept = "kozuna-fixture-world";

// FNV-1a over the catalogue's text: the same files give the same
// fingerprint on every machine and build.
std::string fingerprintOf(const WorldJson& catalogue) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : catalogue.dump()) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The Seoul calendar day of an instant, counted from 1970: the phone's days
// are Seoul's whatever the machine's zone.
long seoulDayNumber(double instant) { return static_cast<long>(std::floor((instant + 9 * 3600.0) / 86400.0)); }

}  // namespace

FixtureStore::FixtureStore(std::filesystem::path file, const WorldJson& catalogue)
    : file_(std::move(file)),
      secretFile_(std::filesystem::path(file_).replace_extension(".secret")),
      loaded_(catalogue),
      fingerprint_(fingerprintOf(catalogue)),
      kept_({.owner = "fixture-api",
             .file = "the kept world " + file_.string(),
             .held = "it is tried again at the next change and as the server stops",
             .lost = "what this run changes is lost when it ends, unless keeping works again",
             .again = "fixture-api: the world is kept in " + file_.string() + " again"},
            [this](const std::string& line) {
                if (said_) *said_ = line;
            }) {}

// A write a kill stopped leaves its file of its own beside the state; the
// folder is this server's alone (main.cpp holds it), so none is being written.
void FixtureStore::removeLeftovers() const {
    DataDirectory::removeLeftovers(file_.string());
    DataDirectory::removeLeftovers(secretFile_.string());
}

// The folder's secret as kept, or new random bytes (kept with the world's
// first write); one that is no secret of this store's making goes aside.
void FixtureStore::loadSecret(std::string& notice) {
    std::string text, why;
    const auto read = DataDirectory::readFile(secretFile_.string(), text, why);
    if (read == DataDirectory::Open::file && text.size() == kSecretBytes) {
        secret_ = std::move(text);
        secretKept_ = true;
        return;
    }
    secret_ = worldRandomBytes(static_cast<int>(kSecretBytes)).value_or("");
    if (read == DataDirectory::Open::absent) return;
    std::string failure;
    const auto aside = DataDirectory::setAside(secretFile_.string(), {}, failure);
    notice = "fixture-api: the keys' secret " + secretFile_.string() + " " +
             (read == DataDirectory::Open::file ? std::string("is not " + std::to_string(kSecretBytes) + " bytes")
                                                : (why.empty() ? std::string("cannot be read") : why)) +
             (aside ? "; set aside as " + *aside + ", a new one keys the writes from now on"
                    : "; it could not be set aside (" + failure + "), so this run keeps nothing");
    if (!aside) enabled_ = false;
}

// Why a kept world cannot be used; empty when it can. Each member of the
// envelope is read as the kind it is written in: one of another kind (the
// mark an object, the catalogue a number) is damage like any other. A part
// is judged on its own (damagedPart): the envelope is the whole file's.
std::string FixtureStore::unusable(const WorldJson& kept) const {
    const WorldJson* domains = worldMember(kept, "domains");
    if (worldRead<std::string>(kept, "kept") != kKept || !domains || !domains->is_object())
        return "is not a kept world";
    const WorldJson* version = worldMember(kept, "version");
    const WorldJson* catalogue = worldMember(kept, "catalogue");
    if (version && !version->is_number()) return "is not a kept world (its version is no number)";
    if (catalogue && !catalogue->is_string()) return "is not a kept world (its catalogue is no text)";
    if (!version || (*version != kVersion && *version != kEarlierVersion) || !catalogue || *catalogue != fingerprint_)
        return "is from another version of the world";
    const auto created = worldRead<double>(kept, "created");
    if (!created || !std::isfinite(*created)) return "states no day its world began";
    if (!fixtureInstantRenders(std::floor(*created))) return "begins on a day its calendar cannot show";
    return "";
}

namespace {

// What the earlier layout wrote otherwise, read into this one: the keys of
// the phone's writes by token with their requests' fields (FixtureIdempotency.h).
void upgradeEarlierLayout(WorldJson& domains, const WorldJson& catalogue, const std::string& secret) {
    const auto keys = domains.find(std::string(fixture_idempotency::kDomain));
    if (keys == domains.end()) return;
    const WorldJson* accounts = worldMember(domains, "accounts");
    if (!accounts || !accounts->is_object()) accounts = worldMember(catalogue, "accounts");
    fixture_idempotency::upgradeEarlierLayout(*keys, accounts ? *accounts : WorldJson::object(), secret);
}

// The code each account's phone is verified with is the world's to send,
// so it is never kept, not even as a hash (six digits are soon tried): an
// account the file states without one takes its entry's in the catalogue's
// files, else the membership's rules'.
void restoreVerificationCodes(WorldJson& catalogue, const WorldJson& stated) {
    WorldJson* accounts = catalogue.contains("accounts") ? &catalogue["accounts"] : nullptr;
    if (!accounts || !accounts->is_object()) return;
    const WorldJson* statedAccounts = worldMember(stated, "accounts");
    const WorldJson* rules = worldMember(stated, "membership");
    for (auto& [id, account] : accounts->items()) {
        if (!account.is_object() || account.contains("verification_code")) continue;
        const WorldJson* own = statedAccounts ? worldMember(*statedAccounts, id) : nullptr;
        const WorldJson* code = own ? worldMember(*own, "verification_code") : nullptr;
        if (!code || !code->is_string()) code = rules ? worldMember(*rules, "verification_code") : nullptr;
        if (code && code->is_string()) account["verification_code"] = *code;
    }
}

// Why the kept `value` of `domain`, in a world begun at `created`, cannot be
// served; empty when it can.
std::string damagedPart(const std::string& domain, const WorldJson& value, double created) {
    if (!fixturePartKept(domain)) return domain + " is no part a run keeps";
    if (auto fault = fixturePartFault(domain, value); !fault.empty()) return fault;
    return fixtureDateFault(domain, value, created);
}

}  // namespace

double FixtureStore::restore(WorldJson& catalogue, double now, std::string& notice) {
    created_ = std::floor(now);
    removeLeftovers();
    loadSecret(notice);
    if (!enabled_) return created_;
    // Read as every file of the data folder: never through a link, never
    // waiting on a pipe, a regular file or set aside.
    std::string text, why;
    const auto read = DataDirectory::readFile(file_.string(), text, why);
    if (read == DataDirectory::Open::absent) {
        // The folder's first day is kept from its first start, whatever the run then changes.
        fresh_ = true;
        return created_;
    }
    WorldJson kept;
    if (read == DataDirectory::Open::failed) {
        why = "cannot be read";
    } else if (read == DataDirectory::Open::file) {
        bool tooDeep = false;
        kept = worldParse(text, &tooDeep);
        if (tooDeep) why = "nests deeper than " + std::to_string(JSON::maximumDepth) + " levels";
        else if (kept.is_discarded()) why = "is not whole JSON";
        else why = unusable(kept);
    }
    // A damaged part costs itself alone: the rest of the world is served, the
    // part starts from the catalogue, and the file goes aside whole, as it was.
    std::string damage;
    std::vector<std::string> damaged;
    if (why.empty() && worldMember(kept, "version") && *worldMember(kept, "version") == kEarlierVersion) {
        upgradeEarlierLayout(kept["domains"], catalogue, secret_);
        // The file holds what this layout no longer keeps: the world served
        // is written anew once the server serves.
        fresh_ = true;
    }
    if (why.empty()) {
        const double created = std::floor(worldValue(kept, "created", 0.0));
        for (const auto& [domain, value] : kept["domains"].items())
            if (auto fault = damagedPart(domain, value, created); !fault.empty()) {
                damage += (damage.empty() ? "" : ", ") + fault;
                damaged.push_back(domain);
            }
        for (const auto& domain : damaged) kept["domains"].erase(domain);
        created_ = created;
        shift_ = seoulDayNumber(now) - seoulDayNumber(created_);
        // The catalogue's days count from the world's first day, and so do
        // the days kept: both move to count from today, as the routes count.
        shiftFixtureDays(catalogue, -shift_);
        loaded_ = catalogue;
        WorldJson domains = kept["domains"];
        shiftFixtureDays(domains, -shift_);
        for (const auto& [domain, value] : domains.items()) {
            if (value.is_null()) catalogue.erase(domain);
            else catalogue[domain] = value;
        }
        restoreVerificationCodes(catalogue, loaded_);
        written_ = std::move(kept["domains"]);
        if (damaged.empty()) return created_;
        why = "holds parts it cannot serve (" + damage + ")";
    }
    std::string starts = "the world starts from its catalogue";
    if (!damaged.empty()) {
        starts = damaged.size() == 1 ? "its part " : "its parts ";
        for (std::size_t i = 0; i < damaged.size(); ++i)
            starts += (i == 0 ? "" : i + 1 == damaged.size() ? " and " : ", ") + damaged[i];
        starts += std::string(damaged.size() == 1 ? " starts" : " start") +
                  " from the catalogue and the rest of it is served";
        // The file is gone aside: the world served is written anew once the server serves.
        fresh_ = true;
    }
    std::string failure;
    const auto aside = DataDirectory::setAside(file_.string(), {}, failure);
    if (!aside) {
        enabled_ = false;
        notice = "fixture-api: the kept world " + file_.string() + " " + why + " and could not be set aside (" +
                 failure + "); " + starts + " and this run keeps nothing";
        return created_;
    }
    notice = "fixture-api: the kept world " + file_.string() + " " + why + "; set aside as " + *aside + ", " + starts;
    if (!failure.empty()) {
        // A move that may not last: what this run would keep could land beside it.
        enabled_ = false;
        notice += ", but " + failure + "; this run keeps nothing";
    }
    return created_;
}

void FixtureStore::movedOn(long days) {
    shiftFixtureDays(loaded_, -days);
    shift_ += days;
}

std::optional<WorldJson> FixtureStore::changedDomains(const WorldJson& catalogue) {
    WorldJson changed = WorldJson::object();
    for (const auto& [domain, value] : catalogue.items()) {
        const auto stated = loaded_.find(domain);
        if (stated == loaded_.end() || *stated != value) changed[domain] = value;
    }
    for (const auto& [domain, value] : loaded_.items())
        if (!catalogue.contains(domain)) changed[domain] = nullptr;
    shiftFixtureDays(changed, shift_);
    if (changed.contains("accounts") && changed["accounts"].is_object())
        for (auto& [id, account] : changed["accounts"].items()) {
            if (!account.is_object() || !account.contains("password") || !account["password"].is_string()) continue;
            std::string& seal = seals_[id + "\n" + account["password"].get<std::string>()];
            if (seal.empty()) seal = worldPasswordSeal(account["password"].get<std::string>()).value_or("");
            // Kept neither as typed nor as a hash no password opens: this write fails.
            if (seal.empty()) return std::nullopt;
            account.erase("password");
            account["password_hash"] = seal;
        }
    // The world sends the code; restore() gives it back.
    if (changed.contains("accounts") && changed["accounts"].is_object())
        for (auto& [id, account] : changed["accounts"].items())
            if (account.is_object()) account.erase("verification_code");
    return changed;
}

bool FixtureStore::keep(const WorldJson& catalogue, std::string& notice) { return write(catalogue, notice, false); }

bool FixtureStore::keepAtStop(const WorldJson& catalogue, std::string& notice) {
    if (!failed_) return true;
    return write(catalogue, notice, true);
}

bool FixtureStore::write(const WorldJson& catalogue, std::string& notice, bool last) {
    if (!enabled_) return true;
    // The kept file's lines are this call's notice: said once as keeping first
    // fails, once more if the try as the server stops fails too (only then is
    // what the run changed lost), and once as a write works again.
    said_ = &notice;
    auto sealed = changedDomains(catalogue);
    WorldJson changed = sealed ? std::move(*sealed) : WorldJson();
    // A write that failed fails again for the same world; the next change
    // and the stop try anew.
    if (sealed && !last && failed_ && changed == *failed_ && !(changed == written_ && !fresh_)) return false;
    const bool written = kept_.keep(
        [&]() -> std::string {
            if (!sealed) return "a password cannot be sealed: no random salt can be drawn";
            // Changed back to what the file holds: nothing is left to keep.
            if (changed == written_ && !fresh_) return "";
            const WorldJson document = {{"kept", kKept},
                                        {"version", kVersion},
                                        {"catalogue", fingerprint_},
                                        {"created", static_cast<std::int64_t>(created_)},
                                        {"domains", changed}};
            const std::string text = document.dump(1) + "\n";
            std::string error;
            // The world's keys are digests under the secret: kept before any
            // world that holds them, so a reopened folder answers them.
            if (!secretKept_) {
                if (secret_.empty()) return "no random secret for the keys can be drawn";
                if (!DataDirectory::writeFileAtomically(secretFile_.string(), secret_, 0600, error))
                    return error.empty() ? std::string("unknown error") : error;
                secretKept_ = true;
            }
            DataDirectory::Writer writer;
            if (writer_) writer = [this, &text](int descriptor, std::string_view) { return writer_(descriptor, text); };
            if (!DataDirectory::writeFileAtomically(file_.string(), text, 0600, error, writer))
                return error.empty() ? std::string("unknown error") : error;
            fresh_ = false;
            written_ = changed;
            return "";
        },
        last);
    said_ = nullptr;
    if (written) failed_.reset();
    else failed_ = std::move(changed);
    return written;
}
