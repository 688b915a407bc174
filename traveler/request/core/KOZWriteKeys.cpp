#include "traveler/request/core/KOZWriteKeys.h"

#include "platform/foundation/values/UUID.h"
#include "platform/json/JSON.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

// FNV-1a of an image part's bytes: the identity names the photo without
// holding it.
std::string writeKeysDigest(const Data& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::string KOZWriteKeys::identity(std::string_view method, const std::string& path,
                                   const std::optional<Parameters>& parameters,
                                   const std::optional<ImageParameter>& imageParameter) {
    std::string text(method);
    text += ' ';
    text += path;
    // Variant::Map iterates its keys in order: the same parameters give the same text.
    text += '\n';
    text += parameters ? JSON::fromVariant(Variant(*parameters)).rawString() : std::string("-");
    if (imageParameter)
        for (const auto& [name, bytes] : *imageParameter) text += '\n' + name + ':' + writeKeysDigest(bytes);
    return text;
}

std::string KOZWriteKeys::keyFor(const std::string& identity, const std::string& path) {
    if (auto it = lost_.find(identity); it != lost_.end() && it->second.path == path) return it->second.key;
    return randomUUIDString();
}

void KOZWriteKeys::lost(const std::string& identity, const std::string& path, const std::string& key) {
    lost_.insert_or_assign(identity, Lost{path, key});
}

void KOZWriteKeys::answered(const std::string& path) {
    std::erase_if(lost_, [&path](const auto& entry) { return entry.second.path == path; });
}
