/*
 * Keeps one in-memory dictionary of application facts and reads bundled resources from a folder.
 * The dictionary is filled when main() is first called, and later edits last only for the run.
 * Resource reads never touch it: they join folder and name, and leave the file checks to
 * DataDirectory.
 */
#include "platform/foundation/system/Bundle.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#ifndef KOZ_DEFAULT_RESOURCES
#define KOZ_DEFAULT_RESOURCES "traveler/resources"
#endif

Bundle::Bundle() {
    info_ = {
        {"CFBundleName", "KozunaTraveler"},
        {"CFBundleIdentifier", "com.kozuna.traveler"},
        {"CFBundleShortVersionString", "4.2.1"},
        {"CFBundleVersion", "1"},
    };
    // The version can be given by the environment, as a build configuration would.
    if (const char* version = std::getenv("KOZ_APP_VERSION"); version && *version) {
        info_["CFBundleShortVersionString"] = std::string(version);
    }
}

Bundle& Bundle::main() {
    static Bundle bundle;
    return bundle;
}

// The reference points into the map, so removeInfo() on that key leaves it dangling.
const Variant& Bundle::object(std::string_view key) const {
    // Static, so the reference returned for a missing key outlives the call.
    static const Variant null;
    auto it = info_.find(key);
    return it == info_.end() ? null : it->second;
}

void Bundle::setInfo(std::string_view key, Variant value) { info_[std::string(key)] = std::move(value); }

void Bundle::removeInfo(std::string_view key) {
    if (auto it = info_.find(key); it != info_.end()) info_.erase(it);
}

std::string Bundle::resourcePath() const {
    // Looked up afresh on each call; an empty value counts as unset.
    if (const char* path = std::getenv("KOZ_RESOURCES"); path && *path) return path;
    return KOZ_DEFAULT_RESOURCES;
}

DataDirectory::Open Bundle::resource(std::string_view name, std::string& bytes, std::size_t limit,
                                     bool optional) const {
    const std::string path = resourcePath() + "/" + std::string(name);
    std::string why;
    const auto read = DataDirectory::readNamedFile(path, bytes, why, limit);
    if (read == DataDirectory::Open::file || (optional && read == DataDirectory::Open::absent)) return read;
    // Every read of it would fail alike: one line names it.
    static std::mutex lock;
    // Keyed by the whole line, reason included: a file first absent, later over the limit, is
    // reported twice.
    static std::set<std::string> said;
    const std::string line = "Bundle: cannot read the resource " + path + " (" + why + ")";
    const std::lock_guard guard(lock);
    if (said.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
    return read;
}
