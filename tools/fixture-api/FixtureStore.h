#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include "platform/foundation/system/KeptFile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

// What a run has changed in the world, kept in one file so that the next
// server on the same data folder starts where this one stopped: every domain
// of the catalogue that no longer reads as the catalogue's files state it
// (accounts signed up, wishes, settings, messages, reviews, coupons, trips
// cancelled, whatever a route or the guide's channel changed), whole, under
// its name; a domain the run removed is kept as null. No password is kept
// as typed: an account stating one is kept with its hash (WorldPasswords.h),
// and without the code its phone is verified with, which the world sends.
//
// The file is JSON:
//   {"kept": "kozuna-fixture-world", "version": 3, "catalogue": "<16 hex digits>",
//    "created": <seconds since 1970>, "domains": {"accounts": {...}, "wishes": {...}}}
// `version` is the layout of what the routes keep, `catalogue` a fingerprint
// of the catalogue's files as loaded: a file from another version of the
// world (either differs) reads its changes into a world they were not made
// in, so it is not used. `created` is the instant the folder's world began
// (the start of its first run): the folder has one timeline, so the
// catalogue's days and moments count from that day on every later run, and
// the days of the domains are written as counted from it. What a run writes
// at its own time (a message, a read mark) keeps that time.
//
// Written whole to a file beside it, flushed to the disk, then renamed over
// it, so a crash or a kill at any moment leaves either the last state or the
// one before, never a torn one; a start removes what such a write left. A
// file that cannot be used (no file, unreadable, truncated, not JSON, nested
// past JSON::maximumDepth, not this world's, a member of the envelope of
// another kind than it is written in, a first day its calendar cannot show)
// is renamed aside, never removed or written over, and the world starts from
// its catalogue: nothing of it is served. A damaged part (one no run keeps,
// of another shape than its routes write, FixtureParts.h, or holding a day or
// moment its calendar cannot show) costs that part alone: the file is renamed
// aside all the same, kept as it was, the part starts from the catalogue, the
// other parts are served, and the world served is written anew once the
// server serves.
//
// Not thread-safe: its owner (FixtureState) calls it under the world's lock.
class FixtureStore {
public:
    // The store of `file`, measured against `catalogue`, the catalogue as the
    // files state it (before anything is kept over it).
    FixtureStore(std::filesystem::path file, const WorldJson& catalogue);

    // Puts the file's domains over `catalogue` for a run starting at `now`,
    // and gives the instant the world's timeline counts from: the file's
    // `created`, moving every day of the catalogue by the days since then,
    // or `now` for a world begun in this run. Without a file, nothing is put,
    // and the next keep() writes one: the folder's first day is `now`.
    // A file that cannot be used, or one holding a damaged part (which alone
    // is not put), is renamed aside and `notice` names both names and why in
    // one line; where it cannot even be renamed, nothing is kept this run (so
    // it is not written over) and the notice says so too.
    double restore(WorldJson& catalogue, double now, std::string& notice);

    // The world's today moved `days` on within the run: the catalogue the
    // routes count from today was moved back by them (shiftFixtureDays), and
    // what the files state is measured so too.
    void movedOn(long days);

    // Writes the file again when the catalogue's changed domains are not what
    // it holds, or when the world began in this run and no file holds its
    // first day yet. False when it cannot be written (what was kept before stays
    // as it was); `notice` is one line the first time a write fails (the
    // file and why, and that it is tried again) and one when a write works
    // again (the kept file's lines, KeptFile.h). What failed is tried again
    // at the world's next change and by keepAtStop(), not for the same world
    // before.
    bool keep(const WorldJson& catalogue, std::string& notice);

    // The server stops: a write that failed is tried once more. True when
    // nothing is left unkept; `notice` says it is kept again, or, when it
    // fails once more, that what the run changed is lost.
    bool keepAtStop(const WorldJson& catalogue, std::string& notice);

    // Writes the whole text to the descriptor; false, with errno, when it
    // cannot. Set, the write of the file goes through it, so a test can fail
    // it part way; unset, the data folder's own write does.
    using Writer = std::function<bool(int descriptor, const std::string& text)>;
    void setWriterForTesting(Writer writer) { writer_ = std::move(writer); }

    // The layout version written and read; a store of another one is not
    // used, but for the one before it, which is read into this one (the keys
    // of the phone's writes by account and digest) and written anew.
    static constexpr int kVersion = 3;
    static constexpr int kEarlierVersion = 2;

    // The key of the digests the phone's writes are kept by
    // (FixtureIdempotency.h): random bytes of the folder's own, kept beside the
    // world in `<state name>.secret` (0600), written before the first world
    // that holds a key, so a folder reopened answers its keys. Empty (no
    // key kept) when no random bytes can be drawn.
    const std::string& keySecret() const { return secret_; }
    static constexpr std::size_t kSecretBytes = 32;

private:
    // None when a password it states cannot be sealed.
    std::optional<WorldJson> changedDomains(const WorldJson& catalogue);
    void removeLeftovers() const;
    void loadSecret(std::string& notice);
    std::string unusable(const WorldJson& kept) const;
    // keep() and keepAtStop(): `last` at the stop.
    bool write(const WorldJson& catalogue, std::string& notice, bool last);

    std::filesystem::path file_;
    std::filesystem::path secretFile_;
    std::string secret_;
    // Whether the folder holds secret_ already.
    bool secretKept_ = false;
    WorldJson loaded_;
    std::string fingerprint_;
    // What the file holds now (the domains of its last write), its days
    // counted from the world's first day.
    WorldJson written_ = WorldJson::object();
    // The domains of the write that failed last, while keeping fails.
    std::optional<WorldJson> failed_;
    // The hash each account's password typed is kept as (by id and
    // password), so the same world is written the same.
    std::map<std::string, std::string> seals_;
    // Whether no file holds the world served yet: the folder's world began in
    // this run, or its file went aside for a damaged part.
    bool fresh_ = false;
    double created_ = 0;
    // The days from the world's first day to this run's.
    long shift_ = 0;
    bool enabled_ = true;
    Writer writer_;
    // Where the kept file's line of the call under way goes.
    std::string* said_ = nullptr;
    // Declared last: its lines name file_.
    KeptFile kept_;
};
