#pragma once

#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/request/core/KOZUnsettledWrites.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The keys the server knows the application's writes by. Every write (POST,
// PUT, DELETE) goes out with an "Idempotency-Key" header holding a key made
// on the device (a random UUID): the server answers a key it has seen with
// what it did the first time, without doing it again.
//
// A key belongs to one action of the traveller and lives as long as that
// action's outcome is not known. A write whose answer was lost (lost()) is
// kept, with its key, among the unsettled writes (KOZUnsettledWrites.h, in
// the data folder): the same write sent again (the same method, path and
// parameters, for the same account) carries it and learns what was done
// rather than doing it twice, and the request layer settles it under it.
// Every write changes one subject (subject()): the wishes, the account, one
// room, one reservation, else its own path. An answer to any write of the
// subject, or a read of it (readSubject()), ends the lost ones there: a
// removal answered after a lost addition, then the addition again, is a new
// write, never the old one's answer replayed over the removal.
//
// Owned by KOZNetManager; main thread only. Keeps nothing of a write's
// identity but a digest, and logs nothing.
class KOZWriteKeys {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;
    using Write = KOZUnsettledWrites::Write;

    // The header the key travels in.
    static constexpr std::string_view header = "Idempotency-Key";

    // The identity of one write: its method, path, parameters and image
    // parts, the same text for the same write.
    static std::string identity(std::string_view method, const std::string& path,
                                const std::optional<Parameters>& parameters,
                                const std::optional<ImageParameter>& imageParameter);

    // The thing a write to `path` changes: "wishes" for the wish lists, their
    // cities and travel plans; "account" for the account's own paths
    // (/users..., /auth, /verifications..., /launch); "room:<id>" for one
    // room's paths (/messenger/rooms/<id>...); "reservation:<id>" for one
    // reservation's (/traveler/reservations/<id>...); else the path itself.
    static std::string subject(std::string_view path);
    // The subject an answered read of `path` shows the state of: the wish
    // lists, the account record, one room's messages, one reservation; none
    // for any other read.
    static std::optional<std::string> readSubject(std::string_view path);

    // The key of the write `identity` made for `account`: the kept one's when
    // the same write is unsettled (`kept` then true), else a new one.
    std::string keyFor(const std::string& identity, const std::string& account, bool* kept = nullptr);
    // The write's answer was lost: it is kept, under `key`, to be settled.
    // `resend` says whether the request layer may send it again by itself.
    void lost(const std::string& identity, std::string_view method, const std::string& path,
              const std::optional<Parameters>& parameters, const std::string& key, const std::string& account,
              bool resend);
    // A write of `subject` was answered under `key` for `account`: every
    // unsettled write of the subject and the account but those being settled
    // is forgotten; the one of `key` (the same write again) is given back in
    // `own`, the others returned.
    std::vector<Write> answered(const std::string& subject, const std::string& key, const std::string& account,
                                std::optional<Write>* own);
    // A read of `path` was answered for `account`: the unsettled writes of
    // the subject it shows, but those being settled, are forgotten and
    // returned.
    std::vector<Write> read(std::string_view path, const std::string& account);
    // The kept writes of `account` the request layer sends again itself,
    // none being settled already.
    std::vector<Write> toSettle(const std::string& account) const;
    // The write of `key` is being settled, or no more.
    void settling(const std::string& key, bool underWay);
    // The write of `key` is settled: forgotten.
    void settled(const std::string& key);
    // Every write made with a token is forgotten (the account signed out).
    void forgetSignedIn();

    // How many writes keep their key for a try again.
    std::size_t lostCount() const { return KOZUnsettledWrites::all().size(); }
    // Only tests call it: nothing is kept, as on a new phone.
    void forgetForTesting() {
        settling_.clear();
        KOZUnsettledWrites::forgetAll();
    }

private:
    std::vector<Write> forgetWhere(const std::string& subject, const std::string& key, const std::string& account,
                                   std::optional<Write>* own);
    // The keys being sent again to settle them.
    std::set<std::string> settling_;
};
