#pragma once

#include "platform/foundation/dates/Date.h"
#include "traveler/models/search/KOZSearchHotelModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search conditions of one hotel search: check-in and check-out days and
// the three counts.
struct KOZHotelSearchConditions {
    Date checkIn;
    Date checkOut;
    std::int64_t adultCount = 2;
    std::int64_t childCount = 0;
    std::int64_t roomCount = 1;
};

// What the hotel search keeps between launches, in one stored form for all
// who read or write it: the accommodation home's header and screen, the
// accommodations link, the start-up defaults and the destination search.
//
// Entries of the key-value store (values are bound by the store, never
// written into its SQL):
// - KOZKeys::lastestShownAccommodationTab: "accommodation", "lodge", or ""
//   when only the start-up default was written;
// - KOZKeys::lastestHotelSearchConditions: "checkIn" and "checkOut" as
//   "yyyy-MM-dd" texts, "adultCount", "childCount", "roomCount" integers;
//   keys of other writers survive a new search;
// - KOZKeys::lastestHotelSearchQuery: the destination's dictionary;
// - KOZKeys::recentlyHotelSearchQueries: destination dictionaries, newest
//   first, at most three, each one a reader can show.
//
// Wire days are Gregorian, POSIX digits, device's zone, whatever calendar or
// language the device is set to. Entries of the wrong kind read as absent.
// Stateless; main thread.
class KOZHotelSearchState {
public:
    KOZHotelSearchState() = delete;

    // The last shown accommodation tab's text, none when nothing is stored.
    static std::optional<std::string> lastShownTab();
    static void storeLastShownTab(std::string_view tab);

    // `date`'s day as "yyyy-MM-dd".
    static std::string wireDay(Date date);
    // The start of the day a "yyyy-MM-dd" text names; none for any other text.
    static std::optional<Date> dateFromWireDay(std::string_view text);

    // The conditions to start a hotel search with, from the last search.
    // None when no conditions are stored (the caller keeps its own).
    // Otherwise `defaults` with what the store holds laid over it:
    // - the dates only when both read and the check-in day is still ahead of
    //   `now` (a past stay is never offered again); a check-out not after the
    //   check-in becomes the day after the check-in;
    // - each count that is stored as an integer, brought within the
    //   people-and-rooms picker's limits.
    static std::optional<KOZHotelSearchConditions> restoredConditions(const KOZHotelSearchConditions& defaults,
                                                                      Date now);
    // The destination of the last search; none when absent or unreadable.
    static std::optional<KOZSearchHotelModel> lastDestination();
    // Writes the conditions and the destination of a search that was made.
    static void storeSearch(const std::string& checkIn, const std::string& checkOut, std::int64_t adultCount,
                            std::int64_t childCount, std::int64_t roomCount, const KOZSearchHotelModel& hotel);

    // The recent destinations a reader can show, newest first.
    static std::vector<KOZSearchHotelModel> recentDestinations();
    // Puts `hotel` first, drops an earlier entry of the same name and label
    // and every entry no reader can show, keeps three.
    static void addRecentDestination(const KOZSearchHotelModel& hotel);
    static void clearRecentDestinations();

    // The partner's page for `hotel` and the conditions: its template filled
    // (values percent-encoded), and only when the result is an https address
    // with a host. None otherwise, and without a template.
    static std::optional<std::string> partnerAddress(const KOZSearchHotelModel& hotel, std::int64_t adultCount,
                                                     std::int64_t childCount, std::int64_t roomCount,
                                                     const std::string& checkIn, const std::string& checkOut);
    // Whether an outside address may open as a hotel partner page: https with
    // a host.
    static bool isSecurePartnerAddress(std::string_view address);
};
