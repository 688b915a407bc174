#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One match of the hotel search: a name, the server's kind of match, a label
// and a link template with "{:group_adults}", "{:group_children}",
// "{:no_rooms}", "{:checkin}" and "{:checkout}".
class KOZHotelsSearchQueryProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> name() const;   // "name"
    virtual std::optional<std::string> type() const;   // "type"
    virtual std::optional<std::string> label() const;  // "label"
    virtual std::optional<std::string> url() const;    // "url"

    // The template with every occurrence of each placeholder replaced, in the
    // order above: counts in decimal digits, dates exactly as given. The
    // template is neither decoded nor encoded, so placeholders that arrive
    // percent-encoded stay unfilled. None only when there is no "url".
    virtual std::optional<std::string> validHotelUrl(std::int64_t adultCount, std::int64_t childrenCount,
                                                     std::int64_t roomCount, const std::string& checkIn,
                                                     const std::string& checkOut) const;
};

class KOZHotelsSearchQuery final : public KOZResponse, public virtual KOZHotelsSearchQueryProtocol {};

// The answer of the hotel search (GET with "key_word"); built from the whole
// value, none for an empty one.
class KOZHotelsSearchProtocol : public virtual KOZResponseProtocol {
public:
    // "hotel_queries", list of KOZHotelsSearchQuery handed out as the class.
    virtual std::vector<std::shared_ptr<KOZHotelsSearchQuery>> hotelQueries() const;
};

class KOZHotelsSearch final : public KOZResponse, public virtual KOZHotelsSearchProtocol {};
