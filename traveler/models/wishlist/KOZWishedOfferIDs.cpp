#include "traveler/models/wishlist/KOZWishedOfferIDs.h"

#include "platform/json/JSON.h"

#include <algorithm>
#include <map>

std::vector<std::int64_t> wishedOfferIDsFrom(const JSON& list) {
    std::vector<std::int64_t> ids;
    for (const JSON& element : list.arrayValue()) {
        ids.push_back(element.intValue());
    }
    return ids;
}

void replaceWishedOfferIDs(const JSON& list) { wishedOfferIDsStore().set(withHeldWishes(wishedOfferIDsFrom(list))); }

namespace {

std::map<std::int64_t, bool>& heldWishes() {
    static auto* wishes = new std::map<std::int64_t, bool>();
    return *wishes;
}

}  // namespace

void holdWish(std::int64_t offerID, bool wished) { heldWishes()[offerID] = wished; }
void letGoOfWish(std::int64_t offerID) { heldWishes().erase(offerID); }
void letGoOfEveryWish() { heldWishes().clear(); }

std::optional<bool> heldWish(std::int64_t offerID) {
    const auto found = heldWishes().find(offerID);
    if (found == heldWishes().end()) return std::nullopt;
    return found->second;
}

std::vector<std::int64_t> withHeldWishes(std::vector<std::int64_t> ids) {
    for (const auto& [offerID, wished] : heldWishes()) {
        const bool present = std::find(ids.begin(), ids.end(), offerID) != ids.end();
        if (wished && !present) ids.push_back(offerID);
        if (!wished) std::erase(ids, offerID);
    }
    return ids;
}

Variable<std::vector<std::int64_t>>& wishedOfferIDsStore() {
    // Never destroyed: observers may still dispose during process exit.
    static auto* ids = new Variable<std::vector<std::int64_t>>();
    return *ids;
}
