/*
 * Holds a hotel destination as plain values, detached from the JSON it came from, and builds its
 * booking link. A model is made from a search match, from external hotel info or from a stored
 * dictionary; dictionary() writes the form that fromDictionary() reads back. validHotelUrl() then
 * fills the link template for one stay.
 */
#include "traveler/models/search/KOZSearchHotelModel.h"

#include "platform/foundation/url/PercentEscape.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/search/KOZHotelsSearch.h"

#include <cctype>
#include <string_view>

namespace {

// Null covers both a missing key and a value that is not text. The pointer leads into the map, so
// it must not outlive the entry.
const std::string* hotelDestinationText(const Variant::Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.text();
}

// Resumes the search behind the inserted value, so a value containing the placeholder cannot cause
// an endless loop. With "12" for "{p}", "a{p}b{p}" becomes "a12b{p}", and the search goes on at
// index 3. The placeholder must not be empty, as an empty one matches everywhere.
void replaceEveryOccurrence(std::string& text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string hotelUrlValue(std::string_view value) {
    // Leaves the unreserved URL characters as they are: "2024-05-01" is unchanged, while a slash
    // becomes "%2F". Taking an unsigned char keeps bytes above 127 within the range std::isalnum
    // accepts.
    return percentEscaped(value, [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

}  // namespace

// Fills in a name and type even when the match has none, since fromDictionary() refuses an entry
// lacking either.
KOZSearchHotelModel KOZSearchHotelModel::fromHotelQuery(const KOZHotelsSearchQueryProtocol& query) {
    KOZSearchHotelModel model;
    model.name = query.name().value_or("");
    model.label = query.label();
    model.patternUrl = query.url();
    model.type = query.type().value_or("location");
    return model;
}

KOZSearchHotelModel KOZSearchHotelModel::fromHotelInfo(const KOZExternalHotelInfoProtocol& info) {
    KOZSearchHotelModel model;
    model.name = info.cityName().value_or("");
    model.label = info.searchLabel();
    model.patternUrl = info.searchHotelUrlString();
    model.type = "location";
    return model;
}

std::optional<KOZSearchHotelModel> KOZSearchHotelModel::fromDictionary(const Variant::Map& dictionary) {
    const auto* name = hotelDestinationText(dictionary, "name");
    const auto* type = hotelDestinationText(dictionary, "type");
    // Tests presence only, so an empty name, as the factories above may produce, is still
    // accepted.
    if (!name || !type) return std::nullopt;
    KOZSearchHotelModel model;
    model.name = *name;
    model.type = *type;
    // An optional field is absent when its key is; a key of another kind
    // makes the entry unreadable.
    for (auto [key, field] : {std::pair{std::string_view("label"), &model.label},
                              std::pair{std::string_view("patternUrl"), &model.patternUrl}}) {
        // The field is a pointer into the model, so assigning through it fills the model although
        // the pair itself is a copy.
        auto it = dictionary.find(key);
        if (it == dictionary.end()) continue;
        if (!it->second.text()) return std::nullopt;
        *field = *it->second.text();
    }
    return model;
}

Variant::Map KOZSearchHotelModel::dictionary() const {
    Variant::Map map;
    map.emplace("name", Variant(name));
    // Absent fields are left out instead of being written as empty text, so they are absent again
    // when read back.
    if (label) map.emplace("label", Variant(*label));
    if (patternUrl) map.emplace("patternUrl", Variant(*patternUrl));
    map.emplace("type", Variant(type));
    return map;
}

std::optional<std::string> KOZSearchHotelModel::validHotelUrl(std::int64_t adultCount, std::int64_t childrenCount,
                                                              std::int64_t roomCount, const std::string& checkIn,
                                                              const std::string& checkOut) const {
    if (!patternUrl) return std::nullopt;
    std::string url = *patternUrl;
    // Values are escaped but the template is not. As braces in a date are escaped too, an inserted
    // date cannot form a placeholder for a later pass.
    replaceEveryOccurrence(url, "{:group_adults}", hotelUrlValue(std::to_string(adultCount)));
    replaceEveryOccurrence(url, "{:group_children}", hotelUrlValue(std::to_string(childrenCount)));
    replaceEveryOccurrence(url, "{:no_rooms}", hotelUrlValue(std::to_string(roomCount)));
    replaceEveryOccurrence(url, "{:checkin}", hotelUrlValue(checkIn));
    replaceEveryOccurrence(url, "{:checkout}", hotelUrlValue(checkOut));
    // Checked on the filled text, so none can also mean that a template was there but gave no web
    // address.
    if (!ext::isWebAddress(url)) return std::nullopt;
    return url;
}
