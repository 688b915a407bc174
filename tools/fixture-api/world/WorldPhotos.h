#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <optional>
#include <string>

// The photos the traveller sends (a review's, the profile's), kept by the
// world with what they belong to and served back at this server's
// addresses, as the marketplace serves what it took. A kept photo is
//   {"name": "<16 hex digits of its SHA-256>", "type": "image/png", "data": "<base64>"}
// beside its owner: a review's "kept_photo", an account's "profile_photo",
// so it goes with its owner (a review deleted takes its photo along) and
// the kept world holds it across runs. Its name is in its addresses, so a
// photo changed is served at a new address and no cache shows the old one.

// `bytes` as the world keeps them; none, with `fault` the one line of the
// refusal, for anything but a PNG or JPEG image.
std::optional<WorldJson> worldKeepPhoto(const std::string& bytes, std::string& fault);

// The name a review's photo addresses start with: `plain` ("own_7701"), and
// its kept photo's name after it when it holds one ("own_7701_<name>").
std::string worldPhotoName(const WorldJson& owner, const std::string& plain, const char* member = "kept_photo");

// The profile photo of account `id` as an account's session carries it
// (every size at the one kept photo's address); none when it holds none.
std::optional<WorldJson> worldProfilePhoto(const WorldJson& account, const std::string& id);

// A photo the world serves at `path` (GET /photos/reviews/own_<review>_<name>_<size>.png,
// /photos/users/<account>_<name>_<size>.png): its content type and bytes;
// none for an address no kept photo has, which the folder's documents answer.
struct WorldServedPhoto {
    std::string type;
    std::string bytes;
};
std::optional<WorldServedPhoto> worldServedPhoto(const FixtureWorld& world, const std::string& path);
