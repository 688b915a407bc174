/*
 * Reads the matches of a hotel search and turns a match's link template into a link for one stay.
 * The answer builds its list of queries on request, and a caller then asks a chosen query for its
 * link, passing guests, rooms and dates. Nothing is stored between calls.
 */
#include "traveler/models/search/KOZHotelsSearch.h"

#include "platform/text/UnicodeText.h"

std::optional<std::string> KOZHotelsSearchQueryProtocol::name() const { return json()["name"].optString(); }

std::optional<std::string> KOZHotelsSearchQueryProtocol::type() const { return json()["type"].optString(); }

std::optional<std::string> KOZHotelsSearchQueryProtocol::label() const { return json()["label"].optString(); }

std::optional<std::string> KOZHotelsSearchQueryProtocol::url() const { return json()["url"].optString(); }

std::optional<std::string> KOZHotelsSearchQueryProtocol::validHotelUrl(std::int64_t adultCount,
                                                                       std::int64_t childrenCount,
                                                                       std::int64_t roomCount,
                                                                       const std::string& checkIn,
                                                                       const std::string& checkOut) const {
    auto link = url();
    // Only an absent template stops here; an empty one passes and comes back as empty text.
    if (!link) {
        return std::nullopt;
    }
    // Each pass works on the previous result: "a={:group_adults}&r={:no_rooms}" for 2 adults and 1
    // room becomes "a=2&r={:no_rooms}", then "a=2&r=1".
    std::string filled = text::replacingOccurrences(*link, "{:group_adults}", std::to_string(adultCount));
    filled = text::replacingOccurrences(filled, "{:group_children}", std::to_string(childrenCount));
    filled = text::replacingOccurrences(filled, "{:no_rooms}", std::to_string(roomCount));
    filled = text::replacingOccurrences(filled, "{:checkin}", checkIn);
    filled = text::replacingOccurrences(filled, "{:checkout}", checkOut);
    return filled;
}

std::vector<std::shared_ptr<KOZHotelsSearchQuery>> KOZHotelsSearchProtocol::hotelQueries() const {
    return makeModelList<KOZHotelsSearchQuery>(json()["hotel_queries"]);
}
