#pragma once

#include "platform/foundation/values/Variant.h"

#include <string>
#include <string_view>
#include <vector>

// The recent searches kept on the device, newest first, shared by the unified
// search and the legacy search (queries, under KOZKeys::recentlySearches) and
// by the accommodation home and destination search (hotel destinations, under
// KOZKeys::recentlyHotelSearchQueries).
//
// Queries: adding one puts it first and drops its later duplicates, keeping at
// most Constants::Param::showCountRecentlySearch. Destinations (maps of text
// under "name", "label", "patternUrl", "type"): adding one drops every entry
// with the same "name" and "label", puts it first and keeps at most three.
// A stored value of another shape reads as no list, and the next add replaces
// it. Main thread; stateless, everything lives in the store.
class KOZRecentSearches {
public:
    KOZRecentSearches() = delete;

    static std::vector<std::string> queries();
    static void addQuery(std::string_view query);
    static void clearQueries();

    static std::vector<Variant::Map> hotelQueries();
    static void addHotelQuery(const Variant::Map& destination);
    static void clearHotelQueries();
};
