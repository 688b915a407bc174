/*
 * Keeps a base list of wished offer ids apart from the single wishes laid over it, and publishes
 * the combination through one observable store. Showing a list makes it the base, applies the held
 * and then the pending wishes, and sets the store. Holding a wish or letting a single one go only
 * edits its map, so the store follows at the next show.
 */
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

namespace {

std::map<std::int64_t, bool>& heldWishes() {
    static auto* wishes = new std::map<std::int64_t, bool>();
    return *wishes;
}

// The changes on their first try: what each asked.
std::map<std::int64_t, bool>& pendingWishes() {
    static auto* wishes = new std::map<std::int64_t, bool>();
    return *wishes;
}

// The list under the changes, and the one last shown over it.
struct Layers {
    std::vector<std::int64_t> under;
    std::vector<std::int64_t> shown;
};

Layers& layers() {
    static auto* kept = new Layers();
    return *kept;
}

// Edits the list in place: {5, 7} with 7 false and 9 true becomes {5, 9}. Ids already present keep
// their place, and new ones are appended in ascending order.
void lay(std::vector<std::int64_t>& ids, const std::map<std::int64_t, bool>& changes) {
    for (const auto& [offerID, wished] : changes) {
        const bool present = std::find(ids.begin(), ids.end(), offerID) != ids.end();
        if (wished && !present) ids.push_back(offerID);
        if (!wished) std::erase(ids, offerID);
    }
}

}  // namespace

void replaceWishedOfferIDs(const JSON& list) { showWishedOfferIDs(wishedOfferIDsFrom(list)); }

void showWishedOfferIDs(std::vector<std::int64_t> ids) {
    auto& kept = layers();
    kept.under = std::move(ids);
    // Recorded before the store is set, because wishedOfferIDsUnder() takes a difference between
    // the two as a list set from elsewhere.
    kept.shown = withHeldWishes(kept.under);
    wishedOfferIDsStore().set(kept.shown);
}

std::vector<std::int64_t> wishedOfferIDsUnder() {
    auto& kept = layers();
    // Set from elsewhere since it was last shown: that list is the one.
    if (wishedOfferIDsStore().value() != kept.shown) {
        kept.under = wishedOfferIDsStore().value();
        kept.shown = kept.under;
    }
    return kept.under;
}

void holdWish(std::int64_t offerID, bool wished) { heldWishes()[offerID] = wished; }
void letGoOfWish(std::int64_t offerID) { heldWishes().erase(offerID); }
void letGoOfEveryWish() {
    heldWishes().clear();
    pendingWishes().clear();
    // What shows now is all there is under it.
    layers().under = layers().shown = wishedOfferIDsStore().value();
}

// None means no wish is held, which differs from false, a held removal.
std::optional<bool> heldWish(std::int64_t offerID) {
    const auto found = heldWishes().find(offerID);
    if (found == heldWishes().end()) return std::nullopt;
    return found->second;
}

void markPendingWish(std::int64_t offerID, bool wished) {
    // Takes the base, not the shown list, which would make earlier wishes a lasting part of it.
    auto ids = wishedOfferIDsUnder();
    pendingWishes()[offerID] = wished;
    showWishedOfferIDs(std::move(ids));
}

std::optional<bool> pendingWish(std::int64_t offerID) {
    const auto found = pendingWishes().find(offerID);
    if (found == pendingWishes().end()) return std::nullopt;
    return found->second;
}

void letGoOfPendingWish(std::int64_t offerID) { pendingWishes().erase(offerID); }

bool hasPendingWish() { return !pendingWishes().empty(); }

std::vector<std::int64_t> withHeldWishes(std::vector<std::int64_t> ids) {
    lay(ids, heldWishes());
    // Pending wishes go last and so win: 8 held as true but pending as false is left out.
    lay(ids, pendingWishes());
    return ids;
}

Variable<std::vector<std::int64_t>>& wishedOfferIDsStore() {
    // Never destroyed: observers may still dispose during process exit.
    static auto* ids = new Variable<std::vector<std::int64_t>>();
    return *ids;
}
