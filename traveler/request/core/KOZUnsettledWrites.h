#pragma once

#include "platform/foundation/values/Variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The writes whose outcome is not known yet, kept in the key-value store of
// the data folder so that they outlast the process: each is settled under
// its own key once the network answers again or at the next launch
// (KOZNetManager::settleUnsettledWrites).
//
// Nothing secret is kept in the clear. A write is known again by a digest
// of its identity (method, path, parameters) salted with its key, never by
// the identity itself; the account it was made for by a digest of the token.
// Its parameters, what it is sent again with, are kept only when none of
// them is a secret (a password, a code, a token, an e-mail address, a
// telephone number: the log's secret keys, and any key naming a code) and
// it has no image part: such a write is never sent again by itself, but its
// key still answers the same write typed again.
//
// Stateless: every call reads the store anew, so two holders of the same
// data folder (a relaunch) see the same writes. Main thread.
class KOZUnsettledWrites {
public:
    using Parameters = Variant::Map;

    struct Write {
        std::string key;
        // digestOf(key, identity).
        std::string digest;
        std::string method;
        std::string path;
        std::string subject;
        // accountOf(the token it was sent with).
        std::string account;
        // What it is sent again with; none when it holds a secret.
        std::optional<Parameters> parameters;
        // Whether the request layer sends it again by itself.
        bool resend = false;
    };

    // Every kept write, oldest first.
    static std::vector<Write> all();
    // The kept write `identity` of `account` is, if any.
    static std::optional<Write> matching(const std::string& identity, const std::string& account);
    // Keeps `write`, in place of the one of its key.
    static void keep(const Write& write);
    // Forgets the write of `key`; false when none was kept.
    static bool forget(const std::string& key);
    // Forgets every write.
    static void forgetAll();

    // A hex SHA-256 of the key followed by the identity: the same write under
    // the same key gives the same text, and nothing of the identity can be
    // read from it.
    static std::string digestOf(std::string_view key, std::string_view identity);
    // The account a token signs in, as kept: a hex SHA-256 of the token;
    // empty for no token.
    static std::string accountOf(const std::optional<std::string>& token);
    // Whether `parameters` may be kept to send the write again: none of them
    // (at any depth) is a secret or a null.
    static bool keepable(const std::optional<Parameters>& parameters);
};
