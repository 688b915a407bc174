#include "traveler/auth/KOZWishManager.h"

#include "traveler/models/wishlist/KOZWishedOfferIDs.h"

Variable<std::vector<std::int64_t>>& KOZWishManager::wishedOfferIDs() { return wishedOfferIDsStore(); }
