/*
 * Turns a country's JSON into typed values and its page link. KOZCountry::init first settles which
 * object json() will stand for, the wrapped country or the whole value, so the getters can read
 * their keys the same way for both shapes. The same init decides whether the value also carries
 * wished ids for the shared record, while make() builds a minimal country through the ordinary
 * model path.
 */
#include "traveler/models/places/KOZCountry.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZImageUrls.h"

std::string KOZCountryBasicProtocol::keyName() const { return json()["key_name"].stringValue(); }

std::string KOZCountryBasicProtocol::name() const { return json()["name"].stringValue(); }

std::string KOZCountryBasicProtocol::deeplink() const {
    return std::string(KOZUNA_SCHEME) + "://countries/" + keyName();
}

std::vector<std::shared_ptr<KOZOffer>> KOZCountryProtocol::lodgingOffers() const {
    return makeModelList<KOZOffer>(json()["lodging_offers"]);
}

std::int64_t KOZCountryProtocol::regionInfoID() const { return json()["region_info_id"].intValue(); }

std::optional<std::string> KOZCountryProtocol::isoCode() const { return json()["iso_code"].optString(); }

std::int64_t KOZCountryProtocol::offersCount() const { return json()["offers_count"].intValue(); }

std::int64_t KOZCountryProtocol::citiesCount() const { return json()["cities_count"].intValue(); }

std::optional<std::string> KOZCountryProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}

bool KOZCountryProtocol::featured() const { return json()["featured"].boolValue(); }

std::optional<std::string> KOZCountryProtocol::helloMessage() const { return json()["hello_message"].optString(); }

std::shared_ptr<KOZImageUrlsProtocol> KOZCountryProtocol::flagImage() const {
    // The image addresses sit one level down, so the "urls" member is passed on and not
    // "flag_image" itself.
    return makeModel<KOZImageUrls>(json()["flag_image"]["urls"]);
}

std::shared_ptr<KOZLandscapeProtocol> KOZCountryProtocol::landscape() const {
    return makeModel<KOZLandscape>(json()["landscape"]);
}

bool KOZCountryProtocol::experienceTabExposure() const { return json()["experience_tab_exposure"].boolValue(); }

bool KOZCountryProtocol::hotDealTabExposure() const { return json()["hot_deal_tab_exposure"].boolValue(); }

bool KOZCountryProtocol::accommodationTabExposure() const {
    return json()["accommodation_tab_exposure"].boolValue();
}

bool KOZCountryProtocol::flightsTabExposure() const { return json()["flights_tab_exposure"].boolValue(); }

std::vector<std::shared_ptr<KOZGuideProtocol>> KOZCountryProtocol::kozunaGuides() const {
    return makeModelList<KOZGuide, KOZGuideProtocol>(json()["kozuna_guides"]);
}

std::shared_ptr<KOZExternalHotelInfoProtocol> KOZCountryProtocol::externalHotelInfo() const {
    return makeModel<KOZExternalHotelInfo>(json()["external_hotel_info"]);
}

bool KOZCountry::init(const JSON& value) {
    // A country page answer wraps the country as {"country_info": {...},
    // "wished_offer_ids": [...]}; lists send countries bare.
    JSON inner = value["country_info"];
    // An empty wrapper falls back to the whole value: {"country_info": {}, "key_name": "japan"}
    // still builds a country whose keyName() is "japan".
    if (!KOZResponse::init(inner.isEmpty() ? value : inner)) {
        return false;
    }
    // This test is looser than the one above: {"country_info": {}, "wished_offer_ids": [7]} builds
    // from the whole value and still replaces the ids. Bare countries must skip the step, since
    // each one in a list would otherwise empty the ids.
    if (value.contains("country_info") && !inner.isNull()) {
        replaceWishedOfferIDs(value["wished_offer_ids"]);
    }
    return true;
}

std::shared_ptr<KOZCountry> KOZCountry::make(const std::string& keyName, const std::optional<std::string>& name) {
    // The key is set even when its text is empty, so the object has a member and is not refused as
    // empty. Without a name the member is left out and name() reads as empty text.
    JSON value = JSON::object({{"key_name", keyName}});
    if (name) {
        value.set("name", *name);
    }
    return makeModel<KOZCountry>(value);
}
