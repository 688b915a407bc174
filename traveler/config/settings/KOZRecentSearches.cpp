/*
 * Keeps two newest-first lists in the settings store. Each add reads the stored list, builds a new
 * one behind the new entry and writes it back whole, so no copy is held between calls.
 */
#include "traveler/config/settings/KOZRecentSearches.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxHotelQueries = 3;

// Compares only these two fields, so a destination added again with another "patternUrl" or "type"
// replaces the old entry. A missing field reads as a null Variant.
bool sameDestination(const Variant::Map& a, const Variant::Map& b) {
    auto field = [](const Variant::Map& map, std::string_view name) {
        auto it = map.find(name);
        return it == map.end() ? Variant() : it->second;
    };
    return field(a, "name") == field(b, "name") && field(a, "label") == field(b, "label");
}

}  // namespace

std::vector<std::string> KOZRecentSearches::queries() {
    return KOZUserDefault::value<std::vector<std::string>>(KOZKeys::recentlySearches).value_or(std::vector<std::string>{});
}

void KOZRecentSearches::addQuery(std::string_view query) {
    std::vector<std::string> list{std::string(query)};
    for (std::string& old : queries()) {
        // Exact, case-sensitive match: adding B to A, B, C gives B, A, C.
        if (std::find(list.begin(), list.end(), old) == list.end()) list.push_back(std::move(old));
    }
    // The min matters: resizing a shorter list up to the limit would pad it with empty texts.
    list.resize(std::min(list.size(), static_cast<std::size_t>(Constants::Param::showCountRecentlySearch)));
    Variant::List stored(list.begin(), list.end());
    KOZUserDefault::setValue(KOZKeys::recentlySearches, Variant(std::move(stored)));
}

void KOZRecentSearches::clearQueries() {
    KOZUserDefault::removeValue(KOZKeys::recentlySearches);
}

// One element that is not a map makes the whole list read as empty.
std::vector<Variant::Map> KOZRecentSearches::hotelQueries() {
    return KOZUserDefault::value<std::vector<Variant::Map>>(KOZKeys::recentlyHotelSearchQueries)
        .value_or(std::vector<Variant::Map>{});
}

void KOZRecentSearches::addHotelQuery(const Variant::Map& destination) {
    Variant::List stored{Variant(destination)};
    for (Variant::Map& old : hotelQueries()) {
        // The new entry already counts, so at most two old ones follow: adding D to A, B, C stores
        // D, A, B.
        if (stored.size() == kMaxHotelQueries) break;
        if (!sameDestination(old, destination)) stored.emplace_back(std::move(old));
    }
    KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(std::move(stored)));
}

void KOZRecentSearches::clearHotelQueries() {
    KOZUserDefault::removeValue(KOZKeys::recentlyHotelSearchQueries);
}
