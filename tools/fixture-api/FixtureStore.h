#pragma once

#include "tools/fixture-api/world/FixtureWorld.h"

#include <filesystem>
#include <string>

// What a run has changed in the world, kept in one file so that the next
// server on the same data folder starts where this one stopped: every domain
// of the catalogue that no longer reads as the catalogue's files state it
// (accounts signed up, wishes, settings, messages, reviews, coupons, trips
// cancelled, whatever a route or the guide's channel changed), whole, under
// its name; a domain the run removed is kept as null.
//
// The file is JSON:
//   {"kept": "kozuna-fixture-world", "version": 1, "catalogue": "<16 hex digits>",
//    "domains": {"accounts": {...}, "wishes": {...}}}
// `version` is the layout of what the routes keep, `catalogue` a fingerprint
// of the catalogue's files as loaded: a file from another version of the
// world (either differs) reads its changes into a world they were not made
// in, so it is not used.
//
// Written whole to a file beside it, flushed to the disk, then renamed over
// it, so a crash or a kill at any moment leaves either the last state or the
// one before, never a torn one. A file that cannot be used (unreadable,
// truncated, not JSON, not this world's) is renamed aside, never removed or
// written over, and the world starts from its catalogue.
//
// Not thread-safe: its owner (FixtureState) calls it under the world's lock.
class FixtureStore {
public:
    // The store of `file`, measured against `catalogue`, the catalogue as the
    // files state it (before anything is kept over it).
    FixtureStore(std::filesystem::path file, const WorldJson& catalogue);

    // Puts the file's domains over `catalogue`. Without a file, nothing. A
    // file that cannot be used is renamed aside and `notice` names both
    // names in one line; where it cannot even be renamed, nothing is kept
    // this run (so it is not written over) and the notice says so too.
    void restore(WorldJson& catalogue, std::string& notice);

    // Writes the file again when the catalogue's changed domains are not
    // what it holds; false with `error` when it cannot be written (what was
    // kept before stays as it was).
    bool keep(const WorldJson& catalogue, std::string& error);

    // The name the file is renamed to when it cannot be used: beside it,
    // "<stem>.set-aside-<n><extension>" with the first n not taken.
    static std::filesystem::path asideName(const std::filesystem::path& file);

    // The layout version written and read; a store of another one is not used.
    static constexpr int kVersion = 1;

private:
    WorldJson changedDomains(const WorldJson& catalogue) const;

    std::filesystem::path file_;
    WorldJson loaded_;
    std::string fingerprint_;
    // What the file holds now (the domains of its last write).
    WorldJson written_ = WorldJson::object();
    bool enabled_ = true;
};
