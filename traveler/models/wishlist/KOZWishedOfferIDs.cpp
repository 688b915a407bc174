#include "traveler/models/wishlist/KOZWishedOfferIDs.h"

#include "platform/json/JSON.h"

std::vector<std::int64_t> wishedOfferIDsFrom(const JSON& list) {
    std::vector<std::int64_t> ids;
    for (const JSON& element : list.arrayValue()) {
        ids.push_back(element.intValue());
    }
    return ids;
}

void replaceWishedOfferIDs(const JSON& list) { wishedOfferIDsStore().set(wishedOfferIDsFrom(list)); }

Variable<std::vector<std::int64_t>>& wishedOfferIDsStore() {
    // Never destroyed: observers may still dispose during process exit.
    static auto* ids = new Variable<std::vector<std::int64_t>>();
    return *ids;
}
