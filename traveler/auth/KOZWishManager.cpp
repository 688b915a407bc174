#include "traveler/auth/KOZWishManager.h"

#include "traveler/models/KOZWishedOfferIDs.h"

Variable<std::vector<std::int64_t>>& KOZWishManager::wishedOfferIDs() { return wishedOfferIDsStore(); }
