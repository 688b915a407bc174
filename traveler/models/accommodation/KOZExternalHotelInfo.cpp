#include "traveler/models/accommodation/KOZExternalHotelInfo.h"

#include "platform/text/PercentEncoding.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/foundation/URLExtensions.h"

namespace {

// A value from the server goes into the partner's address as data, so it
// cannot add a parameter or change the address's path.
void fill(std::string& link, std::string_view placeholder, const std::optional<std::string>& value) {
    if (value && text::contains(link, placeholder)) {
        link = text::replacingOccurrences(link, placeholder, ext::escapedComponent(*value));
    }
}

}  // namespace

// Both links need a template and a ufi; ufi always reads as a text, so only
// the template and its decoding can fail.
std::optional<std::string> KOZExternalHotelInfoProtocol::decodedPattern() const {
    auto pattern = patternUrl();
    if (!pattern) {
        return std::nullopt;
    }
    return text::removingPercentEncoding(*pattern);
}

std::string KOZExternalHotelInfoProtocol::hotelUrlString() const {
    auto link = decodedPattern();
    if (!link) {
        return originUrl().value_or("");
    }
    fill(*link, "{:ufi}", ufi());
    fill(*link, "{:checkin}", checkin());
    fill(*link, "{:checkout}", checkout());
    return *link;
}

std::optional<std::string> KOZExternalHotelInfoProtocol::searchHotelUrlString() const {
    auto link = decodedPattern();
    if (!link) {
        return originUrl();
    }
    fill(*link, "{:ufi}", ufi());
    return link;
}

void KOZExternalHotelInfo::write(const char* key, const std::optional<std::string>& value) {
    mutableJson().set(key, value.value_or(""));
}

std::string KOZExternalHotelInfo::ufi() const { return json()["ufi"].stringValue(); }
void KOZExternalHotelInfo::setUfi(const std::optional<std::string>& value) { write("ufi", value); }

std::optional<std::string> KOZExternalHotelInfo::checkin() const { return json()["checkin"].optString(); }
void KOZExternalHotelInfo::setCheckin(const std::optional<std::string>& value) { write("checkin", value); }

std::optional<std::string> KOZExternalHotelInfo::checkout() const { return json()["checkout"].optString(); }
void KOZExternalHotelInfo::setCheckout(const std::optional<std::string>& value) { write("checkout", value); }

std::optional<std::string> KOZExternalHotelInfo::patternUrl() const { return json()["pattern_url"].optString(); }
void KOZExternalHotelInfo::setPatternUrl(const std::optional<std::string>& value) { write("pattern_url", value); }

std::optional<std::string> KOZExternalHotelInfo::originUrl() const { return json()["origin_url"].optString(); }
void KOZExternalHotelInfo::setOriginUrl(const std::optional<std::string>& value) { write("origin_url", value); }

std::optional<std::string> KOZExternalHotelInfo::cityName() const { return json()["city_name"].optString(); }
void KOZExternalHotelInfo::setCityName(const std::optional<std::string>& value) { write("city_name", value); }

std::optional<std::string> KOZExternalHotelInfo::cityKeyName() const { return json()["city_key_name"].optString(); }
void KOZExternalHotelInfo::setCityKeyName(const std::optional<std::string>& value) {
    write("city_key_name", value);
}

std::optional<std::string> KOZExternalHotelInfo::countryName() const { return json()["country_name"].optString(); }
void KOZExternalHotelInfo::setCountryName(const std::optional<std::string>& value) {
    write("country_name", value);
}

std::optional<std::string> KOZExternalHotelInfo::searchLabel() const { return json()["search_label"].optString(); }
