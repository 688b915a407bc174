#include "traveler/models/catalogue/KOZMainV2.h"

#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"

namespace {

std::optional<std::string> nonEmptyText(const JSON& value) {
    auto text = value.optString();
    if (text && text->empty()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> mediumImage(const std::shared_ptr<KOZLandscapeProtocol>& landscape) {
    if (!landscape) {
        return std::nullopt;
    }
    auto urls = landscape->urls();
    return urls ? urls->medium() : std::nullopt;
}

std::vector<std::shared_ptr<KOZBannerProtocol>> bannersAt(const JSON& json, const char* key) {
    return makeModelList<KOZBanner, KOZBannerProtocol>(json[key]);
}

}  // namespace

std::string KOZMainV2LocationProtocol::country() const { return json()["country"].stringValue(); }

std::string KOZMainV2LocationProtocol::countryName() const { return json()["country_name"].stringValue(); }

std::int64_t KOZMainV2LocationProtocol::photoReviewsCount() const { return json()["photo_reviews_count"].intValue(); }

bool KOZMainV2LocationProtocol::featured() const { return json()["featured"].boolValue(); }

std::optional<std::string> KOZMainV2LocationProtocol::hotelUrl() const { return json()["hotel_url"].optString(); }

std::shared_ptr<KOZLandscapeProtocol> KOZMainV2LocationProtocol::countryLandscape() const {
    return makeModel<KOZLandscape>(json()["country_landscape"]);
}

std::optional<std::string> KOZMainV2LocationProtocol::city() const { return nonEmptyText(json()["city"]); }

std::optional<std::string> KOZMainV2LocationProtocol::cityName() const { return nonEmptyText(json()["city_name"]); }

std::shared_ptr<KOZLandscapeProtocol> KOZMainV2LocationProtocol::cityLandscape() const {
    return makeModel<KOZLandscape>(json()["city_landscape"]);
}

KOZLocationType KOZMainV2LocationProtocol::type() const {
    auto cityKey = city();
    auto name = cityName();
    if (cityKey && name) {
        auto image = mediumImage(cityLandscape());
        if (!image) {
            image = mediumImage(countryLandscape());
        }
        return KOZLocationType::CityWithCountry{*cityKey, *name, country(), countryName(), image};
    }
    return KOZLocationType::Country{country(), countryName(), featured(), mediumImage(countryLandscape())};
}

std::string KOZMainV2LocationProtocol::deeplink() const { return type().deeplink(); }

std::string KOZMainV2CityProtocol::name() const { return json()["name"].stringValue(); }

std::string KOZMainV2CityProtocol::nameEn() const { return json()["name_en"].stringValue(); }

std::string KOZMainV2CityProtocol::keyName() const { return json()["key_name"].stringValue(); }

std::string KOZMainV2CityProtocol::countryName() const { return json()["country_name"].stringValue(); }

std::string KOZMainV2CityProtocol::countryNameEn() const { return json()["country_name_en"].stringValue(); }

std::string KOZMainV2CityProtocol::countryKeyName() const { return json()["country_key_name"].stringValue(); }

std::shared_ptr<KOZLandscapeProtocol> KOZMainV2CityProtocol::landscape() const {
    return makeModel<KOZLandscape>(json()["landscape"]);
}

std::vector<std::string> KOZMainV2CityProtocol::popularKeywords() const {
    std::vector<std::string> keywords;
    for (const JSON& element : json()["popular_keywords"].arrayValue()) {
        keywords.push_back(element.stringValue());
    }
    return keywords;
}

std::int64_t KOZMainV2CityProtocol::photoReviewsCount() const { return json()["photo_reviews_count"].intValue(); }

std::string KOZMainV2CityProtocol::deeplink() const { return std::string(KOZUNA_SCHEME) + "://cities/" + keyName(); }

std::string KOZMainV2ExternalHotelProtocol::locationName() const { return json()["location_name"].stringValue(); }

std::string KOZMainV2ExternalHotelProtocol::url() const { return json()["url"].stringValue(); }

std::int64_t KOZMainV2Protocol::waitingReviewsCount() const { return json()["waiting_reviews_count"].intValue(); }

bool KOZMainV2Protocol::isTravelingAbroad() const { return json()["is_traveling_abroad"].boolValue(); }

std::shared_ptr<KOZMainV2ExternalHotel> KOZMainV2Protocol::externalHotel() const {
    return makeModel<KOZMainV2ExternalHotel>(json()["external_hotel"]);
}

std::vector<std::shared_ptr<KOZFlight>> KOZMainV2Protocol::recentFlightsLogs() const {
    return makeModelList<KOZFlight>(json()["recent_flights_logs"]);
}

std::vector<std::shared_ptr<KOZMainV2LocationProtocol>> KOZMainV2Protocol::recentLocations() const {
    return makeModelList<KOZMainV2Location, KOZMainV2LocationProtocol>(json()["recent_locations"]);
}

std::vector<std::shared_ptr<KOZOfferLeastProtocol>> KOZMainV2Protocol::recentOffers() const {
    return makeModelList<KOZOffer, KOZOfferLeastProtocol>(json()["recent_offers"]);
}

std::vector<std::shared_ptr<KOZOfferLeastProtocol>> KOZMainV2Protocol::nearbyOffers() const {
    return makeModelList<KOZOffer, KOZOfferLeastProtocol>(json()["nearby_offers"]);
}

std::vector<std::shared_ptr<KOZMainV2CityProtocol>> KOZMainV2Protocol::popularCities() const {
    return makeModelList<KOZMainV2City, KOZMainV2CityProtocol>(json()["popular_cities"]);
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::banners() const { return bannersAt(json(), "banners"); }

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::smallBanners() const {
    return bannersAt(json(), "small_banners");
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::popupBanners() const {
    return bannersAt(json(), "popup_banners");
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::cfVod() const { return bannersAt(json(), "cf_vod"); }

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::themeBoxes() const {
    return bannersAt(json(), "theme_boxes");
}

std::optional<std::vector<std::shared_ptr<KOZReviewPopupReservationProtocol>>>
KOZMainV2Protocol::reservationsForReviewReminder() const {
    return makeOptionalModelList<KOZReviewPopupReservation, KOZReviewPopupReservationProtocol>(
        json()["reservations_for_review_reminder"]);
}

std::vector<std::shared_ptr<KOZBannerProtocol>> KOZMainV2Protocol::subBanners() const {
    if (isHaveHistory()) {
        return {};
    }
    return smallBanners();
}

void KOZMainV2Protocol::setNearbyOffers(const std::vector<std::shared_ptr<KOZOfferLeastProtocol>>& offers) {
    JSON values = JSON::array();
    for (const auto& offer : offers) {
        if (offer) {
            values.append(offer->json());
        }
    }
    mutableJson().set("nearby_offers", values);
}

bool KOZMainV2::init(const JSON& value) {
    isHaveHistory_ = false;
    if (!KOZResponse::init(value)) {
        return false;
    }
    replaceWishedOfferIDs(value["wishlists"]);
    return true;
}
