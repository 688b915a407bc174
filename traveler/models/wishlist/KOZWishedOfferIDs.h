#pragma once

#include "platform/rx/Variable.h"

#include <cstdint>
#include <vector>

class JSON;

// How the answers that carry the signed-in user's wished offers hand them to
// the wish service: every element of `list` read as an integer (0 for null
// or anything unreadable), none dropped, order and repeats kept; a value
// that is no array reads as the empty list.
std::vector<std::int64_t> wishedOfferIDsFrom(const JSON& list);

// Replaces the process-wide wished offer ids with wishedOfferIDsFrom(list);
// observers hear of it at once. Main thread only.
void replaceWishedOfferIDs(const JSON& list);

// The one process-wide list the answers replace: the wish service hands it
// out as KOZWishManager::wishedOfferIDs(). It sits with the models because
// they fill it while they are built, and a model must not reach up into a
// service. Made empty on first use and never destroyed.
Variable<std::vector<std::int64_t>>& wishedOfferIDsStore();
