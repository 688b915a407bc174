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
// same token is answered with the status and body it got the first time and
// is not done again, so a try sent again after its answer was lost learns
// what was done. The same key with another method, path or fields is a
// fault of the phone's: refused with 422 and one line, and nothing is done.
//
// The keys are a domain of the world (`idempotency`: each token's list of
// {"key", "request", "status", "type", "body"}, oldest first, at most
// kKeysPerToken of them), so a data folder keeps them with the rest of the
// world (FixtureStore.h) and a restarted server still knows them. A read
// (GET) and a request without a key are never kept.
//
// Free functions over the catalogue: its owner (FixtureState) calls them
// under the world's lock.
namespace fixture_idempotency {

inline constexpr std::string_view kHeader = "Idempotency-Key";
inline constexpr std::string_view kDomain = "idempotency";
inline constexpr std::size_t kKeysPerToken = 200;

// The answer kept for `request`'s `key`, or the refusal of a key reused for
// another request (its `fault` the one line); none when `key` is empty, the
// request is a read, or the key is new.
std::optional<FixtureAnswer> replay(const WorldJson& catalogue, const FixtureRequest& request, const std::string& key);

// Keeps `answer` under `request`'s `key`; false when nothing is kept (no
// key, a read, a body that is no text).
bool remember(WorldJson& catalogue, const FixtureRequest& request, const std::string& key, const FixtureAnswer& answer);

}  // namespace fixture_idempotency
