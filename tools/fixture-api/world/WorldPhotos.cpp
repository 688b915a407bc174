/*
 * Turns an uploaded image into a JSON entry, builds the addresses that point at it, and finds its
 * bytes again from such an address. The name is the start of the image's digest and is part of the
 * address, so another image gets another address, and the old one stops being served once the
 * entry is replaced.
 */
#include "tools/fixture-api/world/WorldPhotos.h"

#include "tools/fixture-api/world/WorldCards.h"
#include "tools/fixture-api/world/WorldPasswords.h"

#include <regex>

namespace {

// How many hex digits of a photo's SHA-256 name it.
constexpr std::size_t kNameDigits = 16;

std::optional<std::string> imageType(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    return std::nullopt;
}

// The kept photo `member` of `owner` whose name is `name`, served; none else.
std::optional<WorldServedPhoto> served(const WorldJson& owner, const char* member, const std::string& name) {
    const WorldJson* kept = worldMember(owner, member);
    if (!kept || worldValue(*kept, "name", std::string()) != name) return std::nullopt;
    auto bytes = worldFromBase64(worldValue(*kept, "data", std::string()));
    if (!bytes) return std::nullopt;
    // The type served is read from the bytes again, not from the entry's "type".
    const auto type = imageType(*bytes);
    if (!type) return std::nullopt;
    return WorldServedPhoto{*type, std::move(*bytes)};
}

}  // namespace

std::optional<WorldJson> worldKeepPhoto(const std::string& bytes, std::string& fault) {
    const auto type = imageType(bytes);
    if (!type) {
        fault = "the photo is no PNG or JPEG image";
        return std::nullopt;
    }
    const std::string digest = worldDigest(bytes);
    // worldDigest answers an empty text on failure. Without this test the name would be empty,
    // which worldPhotoName reads as no photo kept.
    if (digest.size() < kNameDigits) {
        fault = "the photo cannot be named (no digest of it can be made)";
        return std::nullopt;
    }
    return WorldJson{{"name", digest.substr(0, kNameDigits)}, {"type", *type}, {"data", worldBase64(bytes)}};
}

std::string worldPhotoName(const WorldJson& owner, const std::string& plain, const char* member) {
    const WorldJson* kept = worldMember(owner, member);
    const std::string name = kept ? worldValue(*kept, "name", std::string()) : std::string();
    return name.empty() ? plain : plain + "_" + name;
}

std::optional<WorldJson> worldProfilePhoto(const WorldJson& account, const std::string& id) {
    if (!worldMember(account, "profile_photo")) return std::nullopt;
    const std::string base = "/photos/users/" + worldPhotoName(account, id, "profile_photo");
    WorldJson urls = WorldJson::object();
    // The first letter of the size marks the address: "thumb" ends in "_t.png", "large" in
    // "_l.png", for a JPEG too.
    for (const char* size : {"thumb", "small", "medium", "large"})
        urls[size] = worldAddressMark(base + "_" + std::string(1, size[0]) + ".png");
    return WorldJson{{"urls", std::move(urls)}};
}

std::optional<WorldServedPhoto> worldServedPhoto(const FixtureWorld& world, const std::string& path) {
    // The 16 must stay equal to kNameDigits, or kept photos are no longer found. The size letters
    // are matched but not captured, so any size gets the same bytes.
    static const std::regex review(R"(/photos/reviews/own_([0-9]{1,18})_([0-9a-f]{16})_[a-z]+\.png)");
    static const std::regex user(R"(/photos/users/([0-9A-Za-z-]{1,64})_([0-9a-f]{16})_[a-z]+\.png)");
    std::smatch parts;
    if (std::regex_match(path, parts, user)) {
        const WorldJson* account = world.accountEntry(parts[1].str());
        return account ? served(*account, "profile_photo", parts[2].str()) : std::nullopt;
    }
    if (!std::regex_match(path, parts, review)) return std::nullopt;
    // worldText lets a numeric id match the address's digits. An entry with the right id but
    // another photo does not end the search.
    for (const auto& [holder, entry] : world.everyAccounts("travellerReviews"))
        if (worldText(worldValue(*entry, "id", WorldJson())) == parts[1].str())
            if (auto photo = served(*entry, "kept_photo", parts[2].str())) return photo;
    return std::nullopt;
}
