#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct FixtureAnswer;
struct FixtureRequest;

// The keys the phone names its writes by (the "Idempotency-Key" header), as
// the marketplace keeps them: a write whose key the server has seen from the
// same account is answered with the status and body it got the first time
// and is not done again, so a try sent again after its answer was lost
// learns what was done. The same key with another method, path or fields is
// a fault of the phone's: refused with 422 and one line, and nothing is done.
//
// The keys are a domain of the world (`idempotency`), so a data folder keeps
// them with the rest of the world (FixtureStore.h) and a restarted server
// still knows them. They are held by whom they were sent for: the account
// whose token the request carries, by its id, or for any other token (the
// anonymous client's, a token no account holds) "token-sha256:" and the
// token's digest, so no token is kept as sent. Each holder has a list of
// {"key", "digest", "status", "type", "body"}, oldest first, at most
// kKeysPerToken of them. What names a request is a digest of it (its
// method, path and fields, the fields in order of name), never its fields:
// "hmac-sha256:<hex>", keyed by the world's own secret (FixtureStore.h), so
// no field's value (a phone number, an account number, a chat text) is
// found from it by trying values, or, for a request carrying a secret typed (a password, a
// phone's code), a salted, slow seal of it (WorldPasswords.h), so what was
// typed is no quicker to find from it than a password from its hash.
// Rows a folder kept as the plain "sha256:<hex>" before are still matched,
// so a write whose answer was lost then is not done twice (a trip cancelled
// again would be refused), and pass as newer keys push them out; none is
// written so.
// The answers kept are the sessions and lists the routes render, which never
// state a secret typed. A read (GET) and a request without a key are never kept.
//
// Free functions over the catalogue: its owner (FixtureState) calls them
// under the world's lock.
namespace fixture_idempotency {

inline constexpr std::string_view kHeader = "Idempotency-Key";
inline constexpr std::string_view kDomain = "idempotency";
inline constexpr std::size_t kKeysPerToken = 200;

// The answer kept for `request`'s `key`, or the refusal of a key reused for
// another request (its `fault` the one line); none when `key` is empty, the
// request is a read, or the key is new. `secret` is the world's, the key of
// its digests.
std::optional<FixtureAnswer> replay(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key,
                                   const std::string& secret);

// Keeps `answer` under `request`'s `key`; false when nothing is kept (no
// key, a read, a body that is no text, a request no digest can be made of,
// an empty `secret`).
bool remember(WorldJson& catalogue, const FixtureRequest& request, const std::string& key, const FixtureAnswer& answer,
              const std::string& secret);

// A domain as an earlier layout of the kept world wrote it (each token's
// list of {"key", "request", "status", "type", "body"}, the request's method,
// path and fields as JSON text) read into this one, the accounts `accounts`
// states naming whose each token is. An entry it cannot read is left as it
// was, for the part's check to name; one no digest can be made of under
// `secret` too.
void upgradeEarlierLayout(WorldJson& domain, const WorldJson& accounts, const std::string& secret);

}  // namespace fixture_idempotency
