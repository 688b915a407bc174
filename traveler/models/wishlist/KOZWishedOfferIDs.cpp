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

// A change on its first try: what was asked, and how many times the list
// under it held the offer.
struct Pending {
    bool wished = false;
    std::size_t under = 0;
};

std::map<std::int64_t, Pending>& pendingWishes() {
    static auto* wishes = new std::map<std::int64_t, Pending>();
    return *wishes;
}

bool present(const std::vector<std::int64_t>& ids, std::int64_t offerID) {
    return std::find(ids.begin(), ids.end(), offerID) != ids.end();
}

}  // namespace

void holdWish(std::int64_t offerID, bool wished) { heldWishes()[offerID] = wished; }
void letGoOfWish(std::int64_t offerID) { heldWishes().erase(offerID); }
void letGoOfEveryWish() {
    heldWishes().clear();
    pendingWishes().clear();
}

void markPendingWish(std::int64_t offerID, bool wished) {
    pendingWishes()[offerID] = Pending{wished, 0};
    wishedOfferIDsStore().set(withHeldWishes(wishedOfferIDsStore().value()));
}

std::optional<bool> pendingWish(std::int64_t offerID) {
    const auto found = pendingWishes().find(offerID);
    if (found == pendingWishes().end()) return std::nullopt;
    return found->second.wished;
}

std::optional<bool> heldWish(std::int64_t offerID) {
    const auto found = heldWishes().find(offerID);
    if (found == heldWishes().end()) return std::nullopt;
    return found->second;
}

bool hasPendingWish() { return !pendingWishes().empty(); }

namespace {

// `ids` with the pending change of the offer taken off (what lay under it
// put back), the change let go.
void undoPendingWish(std::vector<std::int64_t>& ids, std::int64_t offerID) {
    const auto found = pendingWishes().find(offerID);
    if (found == pendingWishes().end()) return;
    const Pending pending = found->second;
    pendingWishes().erase(found);
    if (pending.wished && pending.under == 0) std::erase(ids, offerID);
    if (!pending.wished) ids.insert(ids.end(), pending.under, offerID);
}

}  // namespace

std::vector<std::int64_t> letGoOfPendingWish(std::int64_t offerID) {
    auto ids = wishedOfferIDsStore().value();
    undoPendingWish(ids, offerID);
    return ids;
}

std::vector<std::int64_t> letGoOfEveryPendingWish() {
    auto ids = wishedOfferIDsStore().value();
    while (!pendingWishes().empty()) undoPendingWish(ids, pendingWishes().begin()->first);
    return ids;
}

std::vector<std::int64_t> withHeldWishes(std::vector<std::int64_t> ids) {
    for (const auto& [offerID, wished] : heldWishes()) {
        if (wished && !present(ids, offerID)) ids.push_back(offerID);
        if (!wished) std::erase(ids, offerID);
    }
    for (auto& [offerID, pending] : pendingWishes()) {
        pending.under = static_cast<std::size_t>(std::count(ids.begin(), ids.end(), offerID));
        if (pending.wished && pending.under == 0) ids.push_back(offerID);
        if (!pending.wished) std::erase(ids, offerID);
    }
    return ids;
}

Variable<std::vector<std::int64_t>>& wishedOfferIDsStore() {
    // Never destroyed: observers may still dispose during process exit.
    static auto* ids = new Variable<std::vector<std::int64_t>>();
    return *ids;
}
