/*
 * Translates between the key-value store's loosely typed entries and the typed conditions and
 * destinations of a hotel search. storeSearch writes what restoredConditions and lastDestination
 * later read, each reader checking the entries again and treating unusable ones as absent. Recent
 * destinations pass through KOZRecentSearches, with unreadable entries filtered on reading and
 * removed before an addition. Partner addresses are built by the hotel model and checked here
 * before they are returned.
 */
#include "traveler/services/KOZHotelSearchState.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/url/URL.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"

#include <algorithm>

namespace {

// Calendar and locale are fixed because the text must read back the same under other device
// settings: a Buddhist calendar would write the year 2024 as 2567.
DateFormatter hotelWireDayFormatter() {
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setCalendar(Calendar(Calendar::Identifier::gregorian));
    return formatter;
}

// A missing key and a value that is not an integer both give none, which leaves the caller's
// default count standing.
std::optional<std::int64_t> storedCount(const Variant::Map& conditions, std::string_view key) {
    auto it = conditions.find(key);
    if (it == conditions.end() || !it->second.isInteger()) return std::nullopt;
    return it->second.optInt();
}

const std::string* storedText(const Variant::Map& conditions, std::string_view key) {
    auto it = conditions.find(key);
    return it == conditions.end() ? nullptr : it->second.text();
}

}  // namespace

std::optional<std::string> KOZHotelSearchState::lastShownTab() {
    return KOZUserDefault::string(KOZKeys::lastestShownAccommodationTab);
}

void KOZHotelSearchState::storeLastShownTab(std::string_view tab) {
    KOZUserDefault::setValue(KOZKeys::lastestShownAccommodationTab, Variant(tab));
}

std::string KOZHotelSearchState::wireDay(Date date) { return hotelWireDayFormatter().string(date); }

std::optional<Date> KOZHotelSearchState::dateFromWireDay(std::string_view text) {
    return hotelWireDayFormatter().date(text);
}

std::optional<KOZHotelSearchConditions> KOZHotelSearchState::restoredConditions(
    const KOZHotelSearchConditions& defaults, Date now) {
    auto stored = KOZUserDefault::value<Variant::Map>(KOZKeys::lastestHotelSearchConditions);
    if (!stored) return std::nullopt;
    KOZHotelSearchConditions conditions = defaults;

    const auto* checkInText = storedText(*stored, "checkIn");
    const auto* checkOutText = storedText(*stored, "checkOut");
    // The dates are taken as a pair: one missing or unreadable text leaves both defaults, so a
    // stored check-in is not combined with an unrelated check-out.
    if (checkInText && checkOutText) {
        auto checkIn = dateFromWireDay(*checkInText);
        auto checkOut = dateFromWireDay(*checkOutText);
        // A wire day reads as the start of its day, so today's check-in is already past: with
        // `now` at 09:00 on 10 May, a stored 10 May is dropped and 11 May is accepted.
        if (checkIn && checkOut && *checkIn > now) {
            conditions.checkIn = *checkIn;
            conditions.checkOut = *checkOut;
            // A stay must last a night: a reversed or empty range keeps its
            // check-in and ends the day after.
            if (*checkOut <= *checkIn) {
                // A stored check-in of 12 May with a check-out of 10 May gives 12 to 13 May.
                // Adding a calendar day, not 24 hours, keeps the result right when the clocks
                // change; if the calendar gives no date, the stored check-out stays.
                conditions.checkOut =
                    Calendar::current().dateByAdding(Calendar::Component::day, 1, *checkIn).value_or(*checkOut);
            }
        }
    }

    using Room = Constants::Room;
    // Counts are restored apart from the dates, so a past stay still brings back its people and
    // rooms. Clamping pulls a value outside the picker's limits to the nearest one.
    if (auto adults = storedCount(*stored, "adultCount"))
        conditions.adultCount = std::clamp<std::int64_t>(*adults, Room::reservationMinAdult, Room::reservationMaxAdult);
    if (auto children = storedCount(*stored, "childCount"))
        conditions.childCount = std::clamp<std::int64_t>(*children, Room::reservationMinChild, Room::reservationMaxChild);
    if (auto rooms = storedCount(*stored, "roomCount"))
        conditions.roomCount = std::clamp<std::int64_t>(*rooms, Room::reservationMinRoom, Room::reservationMaxRoom);
    return conditions;
}

std::optional<KOZSearchHotelModel> KOZHotelSearchState::lastDestination() {
    auto stored = KOZUserDefault::value<Variant::Map>(KOZKeys::lastestHotelSearchQuery);
    if (!stored) return std::nullopt;
    return KOZSearchHotelModel::fromDictionary(*stored);
}

void KOZHotelSearchState::storeSearch(const std::string& checkIn, const std::string& checkOut,
                                      std::int64_t adultCount, std::int64_t childCount, std::int64_t roomCount,
                                      const KOZSearchHotelModel& hotel) {
    Variant::Map conditions;
    // An absent entry counts as an empty map, so a first search writes just the five keys set
    // below.
    ext::add(conditions, KOZUserDefault::value<Variant::Map>(KOZKeys::lastestHotelSearchConditions).value_or(Variant::Map{}));
    // The day texts are stored as given, without a check; one that dateFromWireDay cannot read
    // makes restoredConditions fall back to the default dates.
    conditions.insert_or_assign("checkIn", Variant(checkIn));
    conditions.insert_or_assign("checkOut", Variant(checkOut));
    conditions.insert_or_assign("adultCount", Variant(adultCount));
    conditions.insert_or_assign("childCount", Variant(childCount));
    conditions.insert_or_assign("roomCount", Variant(roomCount));
    KOZUserDefault::setValue(KOZKeys::lastestHotelSearchConditions, Variant(std::move(conditions)));
    KOZUserDefault::setValue(KOZKeys::lastestHotelSearchQuery, Variant(hotel.dictionary()));
}

std::vector<KOZSearchHotelModel> KOZHotelSearchState::recentDestinations() {
    std::vector<KOZSearchHotelModel> list;
    for (const auto& entry : KOZRecentSearches::hotelQueries()) {
        // Unreadable entries are skipped without touching the store, and the others keep their
        // stored order.
        if (auto hotel = KOZSearchHotelModel::fromDictionary(entry)) list.push_back(std::move(*hotel));
    }
    return list;
}

void KOZHotelSearchState::addRecentDestination(const KOZSearchHotelModel& hotel) {
    // Entries no reader can show would take places of the three; they go first.
    auto stored = KOZRecentSearches::hotelQueries();
    if (!stored.empty()) {
        Variant::List readable;
        for (auto& entry : stored) {
            // The parsed hotel serves only as a test; the original dictionary is what is kept.
            // With A, an unreadable entry and B stored, adding C leaves C, A, B, where B would
            // otherwise have lost its place.
            if (KOZSearchHotelModel::fromDictionary(entry)) readable.emplace_back(std::move(entry));
        }
        // Written back before addHotelQuery, which is handed only the new entry and not this
        // filtered list.
        KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, Variant(std::move(readable)));
    }
    KOZRecentSearches::addHotelQuery(hotel.dictionary());
}

void KOZHotelSearchState::clearRecentDestinations() { KOZRecentSearches::clearHotelQueries(); }

std::optional<std::string> KOZHotelSearchState::partnerAddress(const KOZSearchHotelModel& hotel,
                                                               std::int64_t adultCount, std::int64_t childCount,
                                                               std::int64_t roomCount, const std::string& checkIn,
                                                               const std::string& checkOut) {
    auto address = hotel.validHotelUrl(adultCount, childCount, roomCount, checkIn, checkOut);
    // The test runs on the filled address, the same text that is returned, so whatever the values
    // did to the template is covered.
    if (!address || !isSecurePartnerAddress(*address)) return std::nullopt;
    return address;
}

bool KOZHotelSearchState::isSecurePartnerAddress(std::string_view address) {
    auto url = URL::fromString(address);
    // Text that does not parse, another scheme, and an absent or empty host are all refused.
    return url && url->scheme() == "https" && url->host() && !url->host()->empty();
}
