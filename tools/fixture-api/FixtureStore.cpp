#include "tools/fixture-api/FixtureStore.h"

#include "tools/fixture-api/FixtureParts.h"
#include "tools/fixture-api/world/WorldPasswords.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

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

bool writeAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The folder's entry of a renamed file reaches the disk too, so the rename
// is not lost with a crash right after it.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

FixtureStore::FixtureStore(std::filesystem::path file, const WorldJson& catalogue)
    : file_(std::move(file)), loaded_(catalogue), fingerprint_(fingerprintOf(catalogue)), writer_(writeAll) {}

std::filesystem::path FixtureStore::asideName(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        auto aside = file;
        aside.replace_filename(file.stem().string() + ".set-aside-" + std::to_string(n) + file.extension().string());
        if (!std::filesystem::exists(aside, error) && !error) return aside;
        if (error) return aside;
    }
}

// A write a kill stopped leaves its file of its own beside the state; the
// folder is this server's alone (main.cpp holds it), so none is being written.
void FixtureStore::removeLeftovers() const {
    std::error_code error;
    const std::string prefix = file_.filename().string() + ".partial-";
    const auto folder = file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path();
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix)) std::filesystem::remove(it->path(), error);
}

// Why a kept world cannot be used; empty when it can.
std::string FixtureStore::unusable(const WorldJson& kept) const {
    if (!kept.is_object() || kept.value("kept", std::string()) != kKept || !kept.contains("domains") ||
        !kept["domains"].is_object())
        return "is not a kept world";
    if (!kept.contains("version") || kept["version"] != kVersion || kept.value("catalogue", std::string()) != fingerprint_)
        return "is from another version of the world";
    if (!kept.contains("created") || !kept["created"].is_number() || !std::isfinite(kept["created"].get<double>()))
        return "states no day its world began";
    for (const auto& [domain, value] : kept["domains"].items()) {
        const auto stated = loaded_.find(domain);
        if (auto fault = fixturePartFault(domain, value, stated == loaded_.end() ? nullptr : &*stated); !fault.empty())
            return "does not hold its parts (" + fault + ")";
    }
    return "";
}

double FixtureStore::restore(WorldJson& catalogue, double now, std::string& notice) {
    created_ = std::floor(now);
    removeLeftovers();
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) {
        // The folder's first day is kept from its first start, whatever the run then changes.
        fresh_ = true;
        return created_;
    }
    std::string why;
    WorldJson kept;
    std::ifstream stream(file_, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || error) {
        why = "cannot be read";
    } else if (kept = WorldJson::parse(text.str(), nullptr, false); kept.is_discarded()) {
        why = "is not whole JSON";
    } else {
        why = unusable(kept);
    }
    if (why.empty()) {
        created_ = std::floor(kept["created"].get<double>());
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
        written_ = std::move(kept["domains"]);
        return created_;
    }
    const auto aside = asideName(file_);
    std::filesystem::rename(file_, aside, error);
    if (error) {
        enabled_ = false;
        notice = "fixture-api: the kept world " + file_.string() + " " + why + " and could not be set aside (" +
                 error.message() + "); the world starts from its catalogue and this run keeps nothing";
        return created_;
    }
    syncFolder(file_.parent_path());
    notice = "fixture-api: the kept world " + file_.string() + " " + why + "; set aside as " + aside.string() +
             ", the world starts from its catalogue";
    return created_;
}

WorldJson FixtureStore::changedDomains(const WorldJson& catalogue) {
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
            if (seal.empty()) seal = worldPasswordSeal(account["password"].get<std::string>());
            account.erase("password");
            account["password_hash"] = seal;
        }
    return changed;
}

bool FixtureStore::keep(const WorldJson& catalogue, std::string& notice) {
    if (!enabled_) return true;
    WorldJson changed = changedDomains(catalogue);
    if (changed == written_ && !fresh_) return true;
    // A write that failed fails again for the same world; the next change tries anew.
    if (failed_ && changed == *failed_) return false;
    const WorldJson document = {{"kept", kKept},
                                {"version", kVersion},
                                {"catalogue", fingerprint_},
                                {"created", static_cast<std::int64_t>(created_)},
                                {"domains", changed}};
    const std::string text = document.dump(1) + "\n";
    // A name of this process's own, so a server never writes into a
    // half-made file another left.
    auto partial = file_;
    partial += ".partial-" + std::to_string(::getpid());
    std::string error;
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = std::strerror(errno);
    } else {
        const bool written = writer_(descriptor, text) && ::fsync(descriptor) == 0;
        const int savedErrno = errno;
        ::close(descriptor);
        std::error_code renamed;
        if (written) std::filesystem::rename(partial, file_, renamed);
        if (!written || renamed) {
            error = written ? renamed.message() : std::string(std::strerror(savedErrno));
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
        }
    }
    if (!error.empty()) {
        if (!failed_)
            notice = "fixture-api: cannot keep the world in " + file_.string() + ": " + error +
                     "; what this run changes is lost when it ends, unless keeping works again";
        failed_ = std::move(changed);
        return false;
    }
    syncFolder(file_.parent_path());
    if (failed_) notice = "fixture-api: the world is kept in " + file_.string() + " again";
    failed_.reset();
    fresh_ = false;
    written_ = std::move(changed);
    return true;
}
