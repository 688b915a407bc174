#include "traveler/models/accommodation/KOZAccommodationHome.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZBanner.h"

namespace {

KOZAccommodationHomeProtocol::Cities citiesAt(const JSON& value) {
    return makeModelList<KOZCity, KOZCityProtocol>(value);
}

KOZAccommodationHomeProtocol::Banners bannersAt(const JSON& value) {
    return makeModelList<KOZBanner, KOZBannerProtocol>(value);
}

std::vector<std::shared_ptr<KOZOfferProtocol>> offersAt(const JSON& value) {
    return makeModelList<KOZOffer, KOZOfferProtocol>(value);
}

std::vector<std::shared_ptr<KOZHotelProtocol>> hotelsAt(const JSON& value) {
    return makeModelList<KOZHotel, KOZHotelProtocol>(value);
}

std::vector<std::shared_ptr<KOZCountryProtocol>> countriesAt(const JSON& value) {
    return makeModelList<KOZCountry, KOZCountryProtocol>(value);
}

}  // namespace

KOZAccommodationHomeProtocol::Cities KOZAccommodationHomeProtocol::hotelCityInfos() const {
    return citiesAt(json()["hotel_city_infos"]);
}

std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>> KOZAccommodationHomeProtocol::externalHotelInfos() const {
    return makeModelList<KOZExternalHotelInfo, KOZExternalHotelInfoProtocol>(json()["external_hotel_infos"]);
}

KOZAccommodationHomeProtocol::Banners KOZAccommodationHomeProtocol::hotelEventBanners() const {
    return bannersAt(json()["hotel_event_banners"]);
}

std::vector<std::shared_ptr<KOZHotelProtocol>> KOZAccommodationHomeProtocol::hotels() const {
    return hotelsAt(json()["hotels"]);
}

std::vector<std::shared_ptr<KOZCountryProtocol>> KOZAccommodationHomeProtocol::lodgingsCountries() const {
    return countriesAt(json()["lodgings_countries"]);
}

KOZAccommodationHomeProtocol::Cities KOZAccommodationHomeProtocol::lodgingCityInfos() const {
    return citiesAt(json()["lodging_city_infos"]);
}

KOZAccommodationHomeProtocol::Banners KOZAccommodationHomeProtocol::lodgingEventBanners() const {
    return bannersAt(json()["lodging_event_banners"]);
}

std::vector<std::shared_ptr<KOZOfferProtocol>> KOZAccommodationHomeProtocol::lodgingOffers() const {
    return offersAt(json()["lodging_offers"]);
}

KOZAccommodationHomeProtocol::Banners KOZAccommodationHomeProtocol::hotelMainCovers() const {
    return bannersAt(json()["hotel_main_covers"]);
}

KOZAccommodationHomeProtocol::Banners KOZAccommodationHomeProtocol::lodgingMainCovers() const {
    return bannersAt(json()["lodging_main_covers"]);
}

std::shared_ptr<KOZCountryProtocol> KOZAccommodationLodgingsProtocol::countryInfo() const {
    return makeModel<KOZCountry>(json()["offers_parent"]["country_info"]);
}

std::shared_ptr<KOZCityProtocol> KOZAccommodationLodgingsProtocol::cityInfo() const {
    return makeModel<KOZCity>(json()["offers_parent"]["city_info"]);
}

std::vector<std::shared_ptr<KOZOfferProtocol>> KOZAccommodationLodgingsProtocol::offers() const {
    return offersAt(json()["offers"]);
}

std::vector<std::shared_ptr<KOZCountryProtocol>> KOZAccommodationLodgingsProtocol::lodgingsCountries() const {
    return countriesAt(json()["lodgings_countries"]);
}

std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> KOZAccommodationLodgingsProtocol::lodgingMainBanners() const {
    return makeModelList<KOZBannerInOffers, KOZBannerInOffersProtocol>(json()["lodging_main_banners"]);
}

std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> KOZAccommodationLodgingsProtocol::lodgingEventBanners()
    const {
    return makeModelList<KOZBannerInOffers, KOZBannerInOffersProtocol>(json()["lodging_event_banners"]);
}

bool KOZAccommodationLodgings::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    replaceWishedOfferIDs(value["wished_offer_ids"]);
    return true;
}

std::shared_ptr<KOZCountryProtocol> KOZAccommodationLodgingsOffersProtocol::countryInfo() const {
    return makeModel<KOZCountry>(json()["offers_parent"]["country_info"]);
}

std::shared_ptr<KOZCityProtocol> KOZAccommodationLodgingsOffersProtocol::cityInfo() const {
    return makeModel<KOZCity>(json()["offers_parent"]["city_info"]);
}

std::vector<std::shared_ptr<KOZOfferProtocol>> KOZAccommodationLodgingsOffersProtocol::offers() const {
    return offersAt(json()["offers"]);
}

std::shared_ptr<KOZCountryProtocol> KOZAccommodationHotelsOffersProtocol::countryInfo() const {
    return makeModel<KOZCountry>(json()["country_info"]);
}

std::shared_ptr<KOZCityProtocol> KOZAccommodationHotelsOffersProtocol::cityInfo() const {
    return makeModel<KOZCity>(json()["city_info"]);
}

std::vector<std::shared_ptr<KOZHotelProtocol>> KOZAccommodationHotelsOffersProtocol::hotels() const {
    return hotelsAt(json()["hotels"]);
}
