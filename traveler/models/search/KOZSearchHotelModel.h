#pragma once

#include "platform/foundation/values/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

class KOZExternalHotelInfoProtocol;
class KOZHotelsSearchQueryProtocol;

// One hotel destination the traveller can search the hotel partner for (a
// city, district, landmark, airport or single hotel): the name shown on the
// destination button, an optional second line, the partner's booking address
// template and the kind the hotel search gave it. A plain value, copied
// freely; main thread or any, it shares nothing.
//
// Its stored form (`dictionary`) is what the key-value store keeps for the
// last searched destination and the recent destinations.
struct KOZSearchHotelModel {
    std::string name;
    std::optional<std::string> label;
    std::optional<std::string> patternUrl;
    std::string type;

    // From one hit of the hotel destination search: a missing name reads as
    // "", a missing kind as "location".
    static KOZSearchHotelModel fromHotelQuery(const KOZHotelsSearchQueryProtocol& query);
    // From a popular city's partner-hotel block: its city name ("" when
    // none), search label and search address template; always "location".
    static KOZSearchHotelModel fromHotelInfo(const KOZExternalHotelInfoProtocol& info);

    // Back from the stored form: none unless "name" and "type" hold texts.
    // "label" and "patternUrl" may be missing (the dictionary leaves them
    // out for a destination without them, so it must read back); when
    // present they must be texts. Other keys are ignored.
    static std::optional<KOZSearchHotelModel> fromDictionary(const Variant::Map& dictionary);

    // "name" and "type" always; "label" and "patternUrl" only when present.
    Variant::Map dictionary() const;

    // The template with every "{:group_adults}", "{:group_children}",
    // "{:no_rooms}", "{:checkin}" and "{:checkout}" replaced, in that order,
    // by the counts in decimal digits and the two day texts. Each value is
    // percent-encoded (everything but letters, digits and "-._~"), so a value
    // can never add a parameter, a path or a fragment to the partner's
    // address; the template's own text stays as it is. None without a
    // template, and none unless the result is an http or https address with
    // a host: a stored or answered template is outside data.
    std::optional<std::string> validHotelUrl(std::int64_t adultCount, std::int64_t childrenCount,
                                             std::int64_t roomCount, const std::string& checkIn,
                                             const std::string& checkOut) const;
};
