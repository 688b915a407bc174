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
// the wish changes held or pending laid over it; observers hear of it at
// once. Main thread only.
void replaceWishedOfferIDs(const JSON& list);
// The same with a list of ids: what the answers and the changes made say
// the server holds, kept under what the process-wide list shows.
void showWishedOfferIDs(std::vector<std::int64_t> ids);
// The list kept under the changes laid over it (one the process-wide list
// was set to from elsewhere, a sign-in's empty one, taken as it is).
std::vector<std::int64_t> wishedOfferIDsUnder();

// A wish change the outbox still owns (its answer lost, not settled yet) is
// held: every list the answers or read-backs bring shows the offer as asked
// (wished or not) until the change is let go, so a heart never shows a
// read-back taken before the server ran the change. Main thread only.
void holdWish(std::int64_t offerID, bool wished);
void letGoOfWish(std::int64_t offerID);
// Every held and pending change let go: the list shown stays, and is the
// one under them from now on.
void letGoOfEveryWish();
// The wish held for the offer, if any.
std::optional<bool> heldWish(std::int64_t offerID);
// A wish change on its first try is laid over every list the same way, over
// the held ones, until its answer comes: every heart of the offer shows it
// as asked meanwhile. Marking it lays it over the process-wide list at
// once; letting it go takes it off nothing by itself: the next
// showWishedOfferIDs shows the list without it. Main thread only.
void markPendingWish(std::int64_t offerID, bool wished);
std::optional<bool> pendingWish(std::int64_t offerID);
void letGoOfPendingWish(std::int64_t offerID);
bool hasPendingWish();
// `ids` with every held wish laid over it, then every pending one: a wish
// present once, an unwish absent.
std::vector<std::int64_t> withHeldWishes(std::vector<std::int64_t> ids);

// The one process-wide list the answers replace: the wish service hands it
// out as KOZWishManager::wishedOfferIDs(). It sits with the models because
// they fill it while they are built, and a model must not reach up into a
// service. Made empty on first use and never destroyed.
Variable<std::vector<std::int64_t>>& wishedOfferIDsStore();
