#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The keys the server knows the application's writes by. Every write (POST,
// PUT, DELETE) goes out with an "Idempotency-Key" header holding a key made
// on the device (a random UUID): the server answers a key it has seen with
// what it did the first time, without doing it again. A key belongs to one
// action of the traveller and lives as long as that action's outcome is not
// known: the outbox (KOZOutbox.h) holds it until then.
//
// What a write is, for the same write typed again (identity()), and whether
// it carries a secret (holdsSecret()), are asked here; nothing of either is
// ever kept in a file. Stateless; logs nothing.
class KOZWriteKeys {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;

    // The header the key travels in.
    static constexpr std::string_view header = "Idempotency-Key";

    // The identity of one write: its method, path, parameters and image
    // parts, the same text for the same write. Held in memory only.
    static std::string identity(std::string_view method, const std::string& path,
                                const std::optional<Parameters>& parameters,
                                const std::optional<ImageParameter>& imageParameter);

    // Whether any parameter (at any depth) is a secret: a password, a code
    // of any kind, a token, an e-mail address, a telephone number, an
    // account or bank number, an address, a position (the log's secret keys
    // and these), or a null, which no kept value can stand for.
    static bool holdsSecret(const std::optional<Parameters>& parameters);

    // Whether a write is the application's own, which the traveller never
    // asked for: the launch report, the push token (a PUT /auth carrying it
    // alone), a room's read mark, a notification's read mark and the
    // search's evaluation. None is ever kept, waits behind a write or holds
    // one back, or is told: lost on every try it is given up quietly, and
    // the next launch, room or notification opened sends it anew.
    static bool applicationsOwn(std::string_view method, const std::string& path,
                                const std::optional<Parameters>& parameters);
};
