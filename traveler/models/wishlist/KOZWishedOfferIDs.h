#pragma once

#include "platform/rx/Variable.h"

#include <cstdint>
#include <optional>
#include <vector>

class JSON;

// How the answers that carry the signed-in user's wished offers hand them to
// the wish service: every element of `list` read as an integer (0 for null
// or anything unreadable), none dropped, order and repeats kept; a value
// that is no array reads as the empty list.
std::vector<std::int64_t> wishedOfferIDsFrom(const JSON& list);

// Replaces the process-wide wished offer ids with wishedOfferIDsFrom(list),
// the held wishes laid over it; observers hear of it at once. Main thread
// only.
void replaceWishedOfferIDs(const JSON& list);

// A wish change the outbox still owns (its answer lost, not settled yet) is
// held: every list the answers or read-backs bring shows the offer as asked
// (wished or not) until the change is let go, so a heart never shows a
// read-back taken before the server ran the change. Main thread only.
void holdWish(std::int64_t offerID, bool wished);
void letGoOfWish(std::int64_t offerID);
void letGoOfEveryWish();
// The wish held for the offer, if any.
std::optional<bool> heldWish(std::int64_t offerID);
// A wish change on its first try is laid over every list the same way, over
// the held ones, until its answer comes: every heart of the offer shows it
// as asked meanwhile. Marking it lays it over the process-wide list at
// once. Letting it go gives that list with the change taken off again (what
// lay under it put back: a wish the lists held before stays, an unwish of
// one they held puts it back), for the caller to change further and set;
// nothing when none is pending. Letting go of every wish lets go of these
// too. Main thread only.
void markPendingWish(std::int64_t offerID, bool wished);
std::optional<bool> pendingWish(std::int64_t offerID);
std::vector<std::int64_t> letGoOfPendingWish(std::int64_t offerID);
// The same for every pending change at once.
std::vector<std::int64_t> letGoOfEveryPendingWish();
bool hasPendingWish();
// `ids` with every held wish laid over it, then every pending one: a wish
// present once, an unwish absent. What lay under a pending change is noted,
// so letting it go can put it back: set what this gives.
std::vector<std::int64_t> withHeldWishes(std::vector<std::int64_t> ids);

// The one process-wide list the answers replace: the wish service hands it
// out as KOZWishManager::wishedOfferIDs(). It sits with the models because
// they fill it while they are built, and a model must not reach up into a
// service. Made empty on first use and never destroyed.
Variable<std::vector<std::int64_t>>& wishedOfferIDsStore();
