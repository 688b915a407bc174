#include "tools/fixture-api/FixtureStore.h"

#include <cerrno>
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
    : file_(std::move(file)), loaded_(catalogue), fingerprint_(fingerprintOf(catalogue)) {}

std::filesystem::path FixtureStore::asideName(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        auto aside = file;
        aside.replace_filename(file.stem().string() + ".set-aside-" + std::to_string(n) + file.extension().string());
        if (!std::filesystem::exists(aside, error) && !error) return aside;
        if (error) return aside;
    }
}

void FixtureStore::restore(WorldJson& catalogue, std::string& notice) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error) return;
    std::string why;
    WorldJson kept;
    std::ifstream stream(file_, std::ios::binary);
    std::ostringstream text;
    if (stream) text << stream.rdbuf();
    if (!stream || error) {
        why = "cannot be read";
    } else if (kept = WorldJson::parse(text.str(), nullptr, false); kept.is_discarded()) {
        why = "is not whole JSON";
    } else if (!kept.is_object() || kept.value("kept", std::string()) != kKept || !kept.contains("domains") ||
               !kept["domains"].is_object()) {
        why = "is not a kept world";
    } else if (!kept.contains("version") || kept["version"] != kVersion ||
               kept.value("catalogue", std::string()) != fingerprint_) {
        why = "is from another version of the world";
    }
    if (why.empty()) {
        for (const auto& [domain, value] : kept["domains"].items()) {
            if (value.is_null()) catalogue.erase(domain);
            else catalogue[domain] = value;
        }
        written_ = std::move(kept["domains"]);
        return;
    }
    const auto aside = asideName(file_);
    std::filesystem::rename(file_, aside, error);
    if (error) {
        enabled_ = false;
        notice = "fixture-api: the kept world " + file_.string() + " " + why + " and could not be set aside (" +
                 error.message() + "); the world starts from its catalogue and this run keeps nothing";
        return;
    }
    syncFolder(file_.parent_path());
    notice = "fixture-api: the kept world " + file_.string() + " " + why + "; set aside as " + aside.string() +
             ", the world starts from its catalogue";
}

WorldJson FixtureStore::changedDomains(const WorldJson& catalogue) const {
    WorldJson changed = WorldJson::object();
    for (const auto& [domain, value] : catalogue.items()) {
        const auto stated = loaded_.find(domain);
        if (stated == loaded_.end() || *stated != value) changed[domain] = value;
    }
    for (const auto& [domain, value] : loaded_.items())
        if (!catalogue.contains(domain)) changed[domain] = nullptr;
    return changed;
}

bool FixtureStore::keep(const WorldJson& catalogue, std::string& error) {
    if (!enabled_) return true;
    WorldJson changed = changedDomains(catalogue);
    if (changed == written_) return true;
    const WorldJson document = {
        {"kept", kKept}, {"version", kVersion}, {"catalogue", fingerprint_}, {"domains", changed}};
    const std::string text = document.dump(1) + "\n";
    // A name of this process's own, so two servers on one folder never write
    // into one half-made file.
    auto partial = file_;
    partial += ".partial-" + std::to_string(::getpid());
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = "cannot write " + partial.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    ::close(descriptor);
    std::error_code renamed;
    if (written) std::filesystem::rename(partial, file_, renamed);
    if (!written || renamed) {
        error = "cannot keep the world in " + file_.string() + ": " +
                (written ? renamed.message() : std::string(std::strerror(savedErrno)));
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    syncFolder(file_.parent_path());
    written_ = std::move(changed);
    return true;
}
