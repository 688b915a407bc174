#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <string>

// An account's password as the world keeps it: a salted, slow hash
// ("password_hash": "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and
// hash in base64), never as typed. A world kept by an earlier version, and
// the catalogue's own accounts, state it as typed ("password"); such an
// account still signs in, and is sealed when it is next kept.

// The hash of `typed` under a new random salt.
std::string worldPasswordSeal(const std::string& typed);

// Whether `typed` is `account`'s password: its hash's, else the one it
// states as typed; false for an account of neither. Compares in constant time.
bool worldPasswordMatches(const WorldJson& account, const std::string& typed);

// Gives `account` the password `typed`: its hash, none as typed.
void worldSetPassword(WorldJson& account, const std::string& typed);
