#include "traveler/request/core/KOZWriteKeys.h"

#include "platform/json/JSON.h"
#include "platform/security/Digest.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/request/core/Param.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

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

// A key the log's list leaves alone but no file may keep: any code (a
// verification, coupon or invitation code, as answers carry their status
// under a plain "code"), a telephone, an account or bank number, an address.
bool namesAKeptSecret(std::string_view key) {
    std::string lower;
    for (const char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"code", "phone", "account", "bank", "address", "password", "token"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

bool secretValue(const Variant& value) {
    if (value.isNull()) return true;
    if (const auto* list = value.list()) {
        for (const auto& element : *list)
            if (secretValue(element)) return true;
    }
    if (const auto* map = value.map()) {
        for (const auto& [name, element] : *map)
            if (koz_log::isSecretKey(name) || namesAKeptSecret(name) || secretValue(element)) return true;
    }
    return value.kind() == Variant::Kind::object || value.kind() == Variant::Kind::rect;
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

bool KOZWriteKeys::holdsSecret(const std::optional<Parameters>& parameters) {
    return parameters && secretValue(Variant(*parameters));
}

bool KOZWriteKeys::applicationsOwn(std::string_view method, const std::string& path,
                                   const std::optional<Parameters>& parameters) {
    const auto endsWith = [&](std::string_view end) {
        return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    const auto startsWith = [&](std::string_view start) { return path.starts_with(start) && path.size() > start.size(); };
    if (method == "PUT")
        return path == "/launch" ||
               (path == "/auth" && parameters && parameters->size() == 1 &&
                parameters->contains(std::string(Param::push_token))) ||
               (startsWith("/notifications/") && endsWith("/read"));
    if (method == "POST") return path == "/search/evaluate" || (startsWith("/messenger/rooms/") && endsWith("/check"));
    return false;
}
