/*
 * Reads the sections of a city answer straight from the JSON held behind json(): a getter looks up
 * its key when called, converts what it finds and keeps no result, so a caller that needs a nested
 * model more than once should hold on to it. The date and offer-list types follow the same pattern
 * for the objects nested in that answer. KOZCityNew::init is the one step that reaches beyond the
 * object, passing the answer's wished ids to the shared record once the base class has accepted
 * the value.
 */
#include "traveler/models/places/KOZCityNew.h"

#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/models/common/KOZLandmark.h"

std::optional<std::string> KOZDateRangeProtocol::startDate() const { return json()["start_date"].optString(); }

std::optional<std::string> KOZDateRangeProtocol::endDate() const { return json()["end_date"].optString(); }

std::string KOZTravelerPlansProtocol::cityInfoId() const { return json()["city_info_id"].stringValue(); }

std::optional<std::string> KOZTravelerPlansProtocol::startDate() const { return json()["start_date"].optString(); }

std::optional<std::string> KOZTravelerPlansProtocol::endDate() const { return json()["end_date"].optString(); }

namespace {

// Elements are built as KOZOffer but handed out as KOZOfferProtocol, hence the two template
// arguments. The optional keeps "no array" apart from "an empty array" until isEmptyList treats
// them alike.
KOZExperienceOffersProtocol::Offers offersAt(const JSON& json, const char* key) {
    return makeOptionalModelList<KOZOffer, KOZOfferProtocol>(json[key]);
}

// The test for none has to come first, because calling empty() through an optional without a value
// is undefined.
bool isEmptyList(const KOZExperienceOffersProtocol::Offers& offers) { return !offers || offers->empty(); }

}  // namespace

KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::popular() const { return offersAt(json(), "popular"); }
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::guideTours() const {
    return offersAt(json(), "guide_tours");
}
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::tickets() const { return offersAt(json(), "tickets"); }
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::activities() const {
    return offersAt(json(), "activities");
}
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::snap() const { return offersAt(json(), "snap"); }
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::restaurants() const {
    return offersAt(json(), "restaurants");
}
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::entertainments() const {
    return offersAt(json(), "entertainments");
}
KOZExperienceOffersProtocol::Offers KOZExperienceOffersProtocol::utilities() const {
    return offersAt(json(), "utilities");
}

// With three offers under "popular" and no other list, isEmpty(false) is false while isEmpty(true)
// is true. The && chain stops at the first list that has an offer, so later lists are not built
// then. A new kind of list has to join the chain, or a featured city with offers of that kind
// alone would count as empty.
bool KOZExperienceOffersProtocol::isEmpty(bool featured) const {
    if (!featured) {
        return isEmptyList(popular());
    }
    return isEmptyList(guideTours()) && isEmptyList(tickets()) && isEmptyList(activities()) &&
           isEmptyList(snap()) && isEmptyList(restaurants()) && isEmptyList(entertainments()) &&
           isEmptyList(utilities());
}

std::shared_ptr<KOZCountry> KOZCityNewProtocol::countryInfo() const {
    // As long as this member holds no "country_info" of its own, KOZCountry takes it whole and
    // leaves the wished ids to KOZCityNew::init.
    return makeModel<KOZCountry>(json()["country_info"]);
}

std::shared_ptr<KOZCity> KOZCityNewProtocol::cityInfo() const { return makeModel<KOZCity>(json()["city_info"]); }

std::shared_ptr<KOZDateRange> KOZCityNewProtocol::travelerPlan() const {
    return makeModel<KOZDateRange>(json()["traveler_plan"]);
}

std::optional<std::vector<std::shared_ptr<KOZLandmark>>> KOZCityNewProtocol::landmarks() const {
    return makeOptionalModelList<KOZLandmark>(json()["landmarks"]);
}

bool KOZCityNewProtocol::experienceTabExposure() const { return json()["experience_tab_exposure"].boolValue(); }

bool KOZCityNewProtocol::hotDealTabExposure() const { return json()["hot_deal_tab_exposure"].boolValue(); }

bool KOZCityNewProtocol::accommodationTabExposure() const {
    return json()["accommodation_tab_exposure"].boolValue();
}

bool KOZCityNewProtocol::flightsTabExposure() const { return json()["flights_tab_exposure"].boolValue(); }

bool KOZCityNewProtocol::landmarkTabExposure() const { return json()["landmark_tab_exposure"].boolValue(); }

std::optional<std::vector<std::shared_ptr<KOZOffer>>> KOZCityNewProtocol::recommendCityOffers() const {
    // Callers have to test for none before looping here, whereas airtelOffers() and
    // lodgingOffers() can be looped over directly.
    return makeOptionalModelList<KOZOffer>(json()["recommend_city_offers"]);
}

std::vector<std::shared_ptr<KOZOffer>> KOZCityNewProtocol::airtelOffers() const {
    return makeModelList<KOZOffer>(json()["airtel_offers"]);
}

std::vector<std::shared_ptr<KOZOffer>> KOZCityNewProtocol::lodgingOffers() const {
    return makeModelList<KOZOffer>(json()["lodging_offers"]);
}

std::shared_ptr<KOZExperienceOffers> KOZCityNewProtocol::experienceOffers() const {
    return makeModel<KOZExperienceOffers>(json()["experience_offers"]);
}

std::optional<std::vector<std::shared_ptr<KOZHotel>>> KOZCityNewProtocol::hotels() const {
    return makeOptionalModelList<KOZHotel>(json()["hotels"]);
}

std::optional<std::string> KOZCityNewProtocol::externalHotelUrl() const {
    return json()["external_hotel_url"].optString();
}

std::shared_ptr<KOZExternalHotelInfo> KOZCityNewProtocol::externalHotelInfo() const {
    return makeModel<KOZExternalHotelInfo>(json()["external_hotel_info"]);
}

bool KOZCityNew::init(const JSON& value) {
    if (!KOZResponse::init(value)) {
        return false;
    }
    // Comes after the base init because it changes state outside this object, which a refused
    // value must not disturb. The ids are read from the top level of the answer, beside the city's
    // sections.
    replaceWishedOfferIDs(value["wished_offer_ids"]);
    return true;
}
