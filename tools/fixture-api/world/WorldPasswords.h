#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An account's password as the world keeps it: a salted, slow hash
// ("password_hash": "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and
// hash in base64), never as typed. A world kept by an earlier version, and
// the catalogue's own accounts, state it as typed ("password"); such an
// account still signs in, and is sealed when it is next kept.

// The hash of `typed` under a new random salt; none when no salt can be
// drawn (or the hash made), so nothing is kept that no password opens.
std::optional<std::string> worldPasswordSeal(const std::string& typed);

// Whether `typed` is `account`'s password: its hash's, else the one it
// states as typed; false for an account of neither. Compares in constant time.
bool worldPasswordMatches(const WorldJson& account, const std::string& typed);

// Gives `account` the password `typed`: its hash, none as typed; false,
// changing nothing, when it cannot be sealed.
bool worldSetPassword(WorldJson& account, const std::string& typed);

// Whether `typed` derives `seal` (one worldPasswordSeal made); false for a
// text of another form. Compares in constant time.
bool worldSealHolds(const std::string& seal, const std::string& typed);

// The SHA-256 of `text`, as 64 lower-case hex digits; empty when no digest
// can be made.
std::string worldDigest(const std::string& text);

// The HMAC-SHA-256 of `text` under `secret`, as 64 lower-case hex digits;
// empty when no digest can be made.
std::string worldKeyedDigest(const std::string& secret, const std::string& text);

// `bytes` in base64 (RFC 4648, padded); and the bytes a base64 text
// holds, none for a text that is not one.
std::string worldBase64(std::string_view bytes);
std::optional<std::string> worldFromBase64(std::string_view text);

// `size` random bytes from the source the salts are drawn from; none when
// none can be drawn.
std::optional<std::string> worldRandomBytes(int size);

// Where the salts are drawn from: `size` random bytes into `bytes`, false
// when none can be drawn. Unset (an empty function), the system's own
// source; a test sets one that fails.
using WorldRandomBytes = std::function<bool(unsigned char* bytes, int size)>;
void worldSetRandomBytesForTesting(WorldRandomBytes source);
