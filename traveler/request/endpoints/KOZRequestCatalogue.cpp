/*
 * Turns typed catalogue queries (places, guides, offers, the home feed, accommodations) into GET
 * requests. Each function builds a sub-path, a parameter map or both, then hands them with the
 * completion handler to the get of the endpoint whose model the answer has. That endpoint is often
 * a nested one, such as reviewRequest, because one resource answers with several models. The
 * helpers at the top keep the shared parameter sets alike across endpoints, and the functions keep
 * no state between calls. The verbs are instantiated at the end, where the model headers are
 * included.
 */
#include "traveler/request/endpoints/KOZRequestCatalogue.h"

#include "platform/text/NumberText.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountries.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/catalogue/KOZHotdeals.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/catalogue/KOZPopulars.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/Param.h"

#include <array>
#include <utility>

namespace {

// A string_view does not convert to std::string implicitly, so the Param constants need this to
// become map keys; plain literals such as "photo" convert by themselves.
std::string key(std::string_view name) { return std::string(name); }

// The review page keys: "page" when given, "per" when given, "photo" as a
// flag text when given.
KOZRequestParameters reviewParameters(std::optional<std::int64_t> page, std::optional<std::int64_t> per,
                                      std::optional<bool> photo) {
    // An absent value leaves its key out instead of sending a default: page 2 with no per and no
    // photo gives a map holding "page" = 2 alone. With all three absent the result is an empty
    // map, which only guides::reviews can cause, since the other callers take a plain page number.
    KOZRequestParameters parameters;
    if (page) parameters.insert_or_assign(key(Param::page), *page);
    if (per) parameters.insert_or_assign(key(Param::per), *per);
    if (photo) parameters.insert_or_assign("photo", text::boolString(*photo));
    return parameters;
}

// "country", and "city" only when given.
KOZRequestParameters placeParameters(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName) {
    // Only nullopt leaves "city" out. An optional holding an empty string still adds the key, with
    // an empty text, so a caller meaning the whole country must pass nullopt.
    KOZRequestParameters parameters;
    parameters.insert_or_assign(key(Param::country), countryKeyName);
    if (cityKeyName) parameters.insert_or_assign(key(Param::city), *cityKeyName);
    return parameters;
}

KOZRequestParameters keyNameParameters(const std::string& keyName) {
    // Serves the endpoints that take the place as a parameter on a fixed path; country::keyName
    // puts it in the path instead.
    KOZRequestParameters parameters;
    parameters.insert_or_assign("key_name", keyName);
    return parameters;
}

}  // namespace

namespace KOZRequest {

using koz_endpoint::idPath;

// ---- cities and countries -------------------------------------------------------

void citiesNew::getCities(const std::string& cityKeyName, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, keyNameParameters(cityKeyName), std::move(completionHandler));
}

// The key name becomes part of the path here, so it first goes through koz_endpoint::subPath,
// which may give no path for it.
void country::keyName(const std::string& keyName, KOZRequestCompletion<DataType> completionHandler) {
    const std::optional<std::string> subPath = koz_endpoint::subPath(keyName);
    if (!subPath) {
        // The handler goes to refuse and the method ends. Without the return, the get below would
        // run with no sub-path and ask for something other than the named country.
        koz_endpoint::refuse(completionHandler);
        return;
    }
    get(subPath, std::nullopt, std::move(completionHandler));
}

void country::reviews(const std::string& countrykeyName, std::int64_t page, std::optional<std::int64_t> per,
                      std::optional<bool> photo, KOZRequestCompletion<reviewRequest::DataType> completionHandler) {
    // The country travels as the "key_name" parameter, not in the path as the IDs of
    // guides::reviews and offers::reviews do, so it is added to the shared review keys afterwards
    // and needs no sub-path check.
    KOZRequestParameters parameters = reviewParameters(page, per, photo);
    parameters.insert_or_assign("key_name", countrykeyName);
    reviewRequest::get(std::nullopt, std::move(parameters), std::move(completionHandler));
}

void countryNew::getCountry(const std::string& countryKeyName, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, keyNameParameters(countryKeyName), std::move(completionHandler));
}

void countryPopularCitiesNew::getPopularCities(const std::string& countryKeyName, bool hotel,
                                               KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters = keyNameParameters(countryKeyName);
    // The key is present only for true. With false the parameters are exactly those of
    // countryNew::getCountry, the "key_name" alone.
    if (hotel) parameters.insert_or_assign(key(Param::hotel), "true");
    get(std::nullopt, std::move(parameters), std::move(completionHandler));
}

// ---- regions --------------------------------------------------------------------

void regions::list(KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, std::nullopt, std::move(completionHandler));
}

// This filter's key is "country_key_name", not the "key_name" the country endpoints use; the two
// are not interchangeable.
void regions::list(const std::string& countryKeyName, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, KOZRequestParameters{{"country_key_name", countryKeyName}}, std::move(completionHandler));
}

// Filters by the region's description(), so that text is part of the request: rewording it changes
// what the server is asked.
void regions::list(Region region, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, KOZRequestParameters{{"name", region.description()}}, std::move(completionHandler));
}

// ---- guides ---------------------------------------------------------------------

void guides::ID(std::int64_t guideID, KOZRequestCompletion<DataType> completionHandler) {
    get(idPath(guideID), std::nullopt, std::move(completionHandler));
}

void guides::reviews(std::int64_t guideID, std::optional<std::int64_t> page, std::optional<std::int64_t> per,
                     std::optional<bool> photo, KOZRequestCompletion<reviewRequest::DataType> completionHandler) {
    // Goes through reviewRequest, not the get of guides, so that the answer is read as KOZReviews
    // and not as a KOZGuide.
    reviewRequest::get(idPath(guideID, "/reviews"), reviewParameters(page, per, photo), std::move(completionHandler));
}

// ---- offers ---------------------------------------------------------------------

void offers::list(std::optional<KOZRequestParameters> parameters, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, std::move(parameters), std::move(completionHandler));
}

// A theme's offers come from the same path and model as the plain list; only the "theme_id"
// parameter narrows them. The page is always sent.
void offers::theme(std::int64_t ID, std::int64_t page, KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, KOZRequestParameters{{"theme_id", ID}, {key(Param::page), page}}, std::move(completionHandler));
}

// Differs from list only in the sub-path: the caller supplies every parameter, the position
// included, and nothing is added here.
void offers::nearby(std::optional<KOZRequestParameters> parameters, KOZRequestCompletion<DataType> completionHandler) {
    get("/nearby", std::move(parameters), std::move(completionHandler));
}

void offers::occupiedDates(std::int64_t ID, const std::string& startDate, const std::string& endDate,
                           KOZRequestCompletion<occupiedDatesRequest::DataType> completionHandler) {
    // Both dates go on as the texts given; neither their format nor their order is looked at, so
    // the caller settles both.
    occupiedDatesRequest::get(idPath(ID, "/occupied-dates"),
                              KOZRequestParameters{{key(Param::start_date), startDate}, {key(Param::end_date), endDate}},
                              std::move(completionHandler));
}

void offers::ID(std::int64_t ID, std::optional<KOZRequestParameters> parameters,
                KOZRequestCompletion<offer::DataType> completionHandler) {
    // The get of the nested offer is used because one offer is answered as KOZOfferDetail, while
    // the get of offers itself reads a list, KOZOffers.
    offer::get(idPath(ID), std::move(parameters), std::move(completionHandler));
}

void offers::reviews(std::int64_t ID, std::int64_t page, std::optional<std::int64_t> per, std::optional<bool> photo,
                     KOZRequestCompletion<reviewRequest::DataType> completionHandler) {
    // The page is a plain number, so it is always sent: page 1 with no per and no photo sends
    // "page" = 1 alone.
    reviewRequest::get(idPath(ID, "/reviews"), reviewParameters(page, per, photo), std::move(completionHandler));
}

void offers::hotdeals(std::optional<KOZRequestParameters> parameters,
                      KOZRequestCompletion<Hotdeals::DataType> completionHandler) {
    Hotdeals::get("/hot-deal", std::move(parameters), std::move(completionHandler));
}

// ---- home feed, themes, landmarks --------------------------------------------------

void mainV2(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
            KOZRequestCompletion<mainRequest::Content::DataType> completionHandler) {
    KOZRequestParameters parameters;
    // Each coordinate is tested by itself, so a latitude without a longitude is sent alone; a
    // caller wanting a position must give both.
    if (lat) parameters.insert_or_assign("lat", *lat);
    if (lng) parameters.insert_or_assign("lng", *lng);
    // The "ip" key is sent only for an outbound feed, with the fixed text mainRequest::outboundIP;
    // otherwise the key is absent, not empty.
    if (isOutbound) parameters.insert_or_assign("ip", std::string(mainRequest::outboundIP));
    mainRequest::Content::get(std::nullopt, std::move(parameters), std::move(completionHandler));
}

void themes(std::int64_t page, KOZRequestCompletion<themesRequest::DataType> completionHandler) {
    themesRequest::get(std::nullopt, KOZRequestParameters{{key(Param::page), page}}, std::move(completionHandler));
}

void landmarks::getLandmarks(const std::string& countryKeyName, const std::optional<std::string>& cityKeyName,
                             KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, placeParameters(countryKeyName, cityKeyName), std::move(completionHandler));
}

// ---- tours and tickets, accommodations -------------------------------------------

void Accommodations::Hotels::Offers::getOffers(const std::string& countryKeyName,
                                               const std::optional<std::string>& cityKeyName,
                                               KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, placeParameters(countryKeyName, cityKeyName), std::move(completionHandler));
}

// Takes the same parameters as the two getOffers functions beside it; the endpoint type alone
// decides the path and the model.
void Accommodations::Lodgings::getLodgings(const std::string& countryKeyName,
                                           const std::optional<std::string>& cityKeyName,
                                           KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, placeParameters(countryKeyName, cityKeyName), std::move(completionHandler));
}

// Inside the nested Offers, get is that struct's own verb and not the one of the enclosing
// Lodgings, so the answer is KOZAccommodationLodgingsOffers.
void Accommodations::Lodgings::Offers::getOffers(const std::string& countryKeyName,
                                                 const std::optional<std::string>& cityKeyName,
                                                 KOZRequestCompletion<DataType> completionHandler) {
    get(std::nullopt, placeParameters(countryKeyName, cityKeyName), std::move(completionHandler));
}

}  // namespace KOZRequest

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::citiesNew, KOZCityNew, KOZCityNewProtocol>;
template struct GetVerb<KOZRequest::country, KOZCountry, KOZCountryProtocol>;
// The review endpoints of countries, guides and offers share one model but are distinct types, so
// each needs its own instantiation.
template struct GetVerb<KOZRequest::country::reviewRequest, KOZReviews, KOZReviewsProtocol>;
template struct GetVerb<KOZRequest::countryNew, KOZCountry, KOZCountryProtocol>;
template struct GetVerb<KOZRequest::countryPopularCitiesNew, KOZPopulars, KOZPopularsProtocol>;
template struct GetVerb<KOZRequest::regions, KOZCountries, KOZCountriesProtocol>;
template struct GetVerb<KOZRequest::guides, KOZGuide, KOZGuideProtocol>;
template struct GetVerb<KOZRequest::guides::reviewRequest, KOZReviews, KOZReviewsProtocol>;
template struct GetVerb<KOZRequest::offers, KOZOffers, KOZOffersProtocol>;
// Model and protocol are the same type here: an offer's detail is handed over as the concrete
// KOZOfferDetail.
template struct GetVerb<KOZRequest::offers::offer, KOZOfferDetail, KOZOfferDetail>;
template struct GetVerb<KOZRequest::offers::occupiedDatesRequest, KOZOccupiedDates, KOZOccupiedDatesProtocol>;
template struct GetVerb<KOZRequest::offers::reviewRequest, KOZReviews, KOZReviewsProtocol>;
template struct GetVerb<KOZRequest::offers::Hotdeals, KOZHotdeals, KOZHotdealsProtocol>;
// No function above calls this verb, nor those of OffersHotels, Experiences and Accommodations
// itself. They are instantiated all the same, so that callers can use get on these types directly.
template struct GetVerb<KOZRequest::offers::CheckCategories, KOZOfferCheckCatetories, KOZOfferCheckCatetoriesProtocol>;
template struct GetVerb<KOZRequest::offers::OffersHotels, KOZAccommodations, KOZAccommodationsProtocol>;
template struct GetVerb<KOZRequest::mainRequest::Content, KOZMainV2, KOZMainV2Protocol>;
template struct GetVerb<KOZRequest::themesRequest, KOZThemes, KOZThemesProtocol>;
template struct GetVerb<KOZRequest::landmarks, KOZLandmarkList, KOZLandmarkListProtocol>;
template struct GetVerb<KOZRequest::Experiences, KOZExperience, KOZExperienceProtocol>;
template struct GetVerb<KOZRequest::Accommodations, KOZAccommodationHome, KOZAccommodationHomeProtocol>;
template struct GetVerb<KOZRequest::Accommodations::Hotels::Offers,
                        KOZAccommodationHotelsOffers, KOZAccommodationHotelsOffersProtocol>;
template struct GetVerb<KOZRequest::Accommodations::Lodgings,
                        KOZAccommodationLodgings, KOZAccommodationLodgingsProtocol>;
template struct GetVerb<KOZRequest::Accommodations::Lodgings::Offers,
                        KOZAccommodationLodgingsOffers, KOZAccommodationLodgingsOffersProtocol>;
