/*
 * Reads a city's fields from its JSON, derives its deep link from the key, and builds a minimal
 * city from a key and an optional name. A city built that way goes through the same getters as one
 * from the server, so everything it was not given reads as its default.
 */
#include "traveler/models/places/KOZCity.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/places/KOZLandscape.h"

std::string KOZCityBasicProtocol::keyName() const { return json()["key_name"].stringValue(); }

std::optional<std::string> KOZCityBasicProtocol::name() const { return json()["name"].optString(); }

std::shared_ptr<KOZLandscapeProtocol> KOZCityBasicProtocol::landscape() const {
    return makeModel<KOZLandscape>(json()["landscape"]);
}

std::string KOZCityBasicProtocol::deeplink() const { return std::string(KOZUNA_SCHEME) + "://cities/" + keyName(); }

std::int64_t KOZCityProtocol::countryInfoID() const { return json()["country_info_id"].intValue(); }

std::int64_t KOZCityProtocol::offersCount() const { return json()["offers_count"].intValue(); }

std::int64_t KOZCityProtocol::timezoneOffset() const { return json()["timezone_offset"].intValue(); }

bool KOZCityProtocol::featured() const { return json()["featured"].boolValue(); }

std::string KOZCityProtocol::ufi() const { return json()["ufi"].stringValue(); }

std::optional<std::string> KOZCityProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}

std::string KOZCityProtocol::countryKeyName() const { return json()["country_key_name"].stringValue(); }

std::optional<std::string> KOZCityProtocol::countryName() const { return json()["country_name"].optString(); }

std::shared_ptr<KOZCity> KOZCity::make(const std::string& keyName, const std::optional<std::string>& name) {
    // "key_name" is set even when the key is an empty text, so the object always has a member and
    // makeModel is not handed an empty value.
    JSON value = JSON::object({{"key_name", keyName}});
    // A name given as "" is still written and reads back as an empty text; only an absent one
    // makes name() answer none. Counts such as offersCount() are 0 on this city, which here means
    // unknown.
    if (name) {
        value.set("name", *name);
    }
    return makeModel<KOZCity>(value);
}
