/*
 * Exercises the read endpoints for places, offers, guides and lodging against a local test server.
 * The wire rows, all of them GETs, compare the path and query the server saw with those expected,
 * with some queries built by the same OfferList class that screens would fill. Further tests cover
 * country key names that must be refused before anything is sent, offer details and failures on
 * their way back to the caller, and the region names. Results arrive through an Outcome that is
 * waited for, except in the refusal test, where it must be settled when the call returns.
 */
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/places/KOZCity.h"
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
#include "traveler/request/core/KOZParameters.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace catalogue_endpoint_tests {

namespace {

using Region = KOZRequest::regions::Region;
using OfferList = Parameters::OfferList;

// ---- What the server receives -------------------------------------------------

KOZRequestParameters tabQuery() {
    // Builds the query of a place's offer list on its second page. Country and city come from key
    // names, while the expected "order" of "popular" is set nowhere here and comes from OfferList
    // itself.
    OfferList query(OfferList::ListType::offerListTab{KOZCountry::make("japan"), KOZCity::make("osaka"), std::nullopt});
    // Two tags become two tags[] entries in the given order, which the offer list row checks. The
    // non-ASCII one also shows that the query is percent-encoded and read back correctly.
    query.update(OfferList::UpdateParameterType::tags{std::vector<std::string>{"야경", "night"}});
    // A new list starts at page 1, so one step gives the page 2 that the row expects.
    query.nextPage();
    return query.dictionary();
}

KOZRequestParameters nearbyQuery() {
    // Only the coordinates are given. The row also expects order "distance", page 1 and
    // ignore_wait_confirm "true", so those three are defaults of the nearby kind of list, whose
    // order differs from the "popular" of the others.
    return OfferList(OfferList::ListType::nearby{37.5665, 126.978, std::nullopt}).dictionary();
}

// A row reads: case name, the call, the expected method, path and query. The form pairs are left
// out and so stay empty. An empty query is a real expectation: an optional argument that is not
// given must leave no key behind, not even one with an empty value.
const WireCase kWireCases[] = {
    {"CityPageByKeyName",
     [](Outcome& o) { KOZRequest::citiesNew::getCities("tokyo", recordInto<KOZCityNewProtocol>(o)); },
     "GET", "/v2/cities", {{"key_name", "tokyo"}}},
    {"CountryByKeyNameInPath",
     [](Outcome& o) { KOZRequest::country::keyName("japan", recordInto<KOZCountryProtocol>(o)); },
     "GET", "/v2/countries/japan", {}},
    {"CountryReviewsFirstPageOnly",
     [](Outcome& o) {
         // The page is sent even when it is 1, while the absent page size and photo flag leave no
         // trace. The country goes into the query here, unlike the lookup by key name, which puts
         // it in the path.
         KOZRequest::country::reviews("japan", 1, std::nullopt, std::nullopt, recordInto<KOZReviewsProtocol>(o));
     },
     "GET", "/v2/countries/reviews", {{"key_name", "japan"}, {"page", "1"}}},
    {"CountryReviewPhotos",
     [](Outcome& o) { KOZRequest::country::reviews("japan", 3, 12, true, recordInto<KOZReviewsProtocol>(o)); },
     "GET", "/v2/countries/reviews", {{"key_name", "japan"}, {"page", "3"}, {"per", "12"}, {"photo", "true"}}},
    {"CountryPageByKeyName",
     [](Outcome& o) { KOZRequest::countryNew::getCountry("japan", recordInto<KOZCountryProtocol>(o)); },
     "GET", "/v2/countries", {{"key_name", "japan"}}},
    {"PopularCities",
     [](Outcome& o) {
         // A false hotel flag is dropped from the query and not sent as "false". The photo flag of
         // the reviews behaves differently: there false is sent, and only an absent value is
         // dropped.
         KOZRequest::countryPopularCitiesNew::getPopularCities("japan", false, recordInto<KOZPopularsProtocol>(o));
     },
     "GET", "/v2/countries/popular-cities", {{"key_name", "japan"}}},
    {"PopularHotelCities",
     [](Outcome& o) {
         KOZRequest::countryPopularCitiesNew::getPopularCities("japan", true, recordInto<KOZPopularsProtocol>(o));
     },
     "GET", "/v2/countries/popular-cities", {{"hotel", "true"}, {"key_name", "japan"}}},
    {"AllRegions", [](Outcome& o) { KOZRequest::regions::list(recordInto<KOZCountriesProtocol>(o)); }, "GET", "/v2/regions",
     {}},
    {"RegionsOfCountry",
     [](Outcome& o) { KOZRequest::regions::list(std::string("japan"), recordInto<KOZCountriesProtocol>(o)); },
     "GET", "/v2/regions", {{"country_key_name", "japan"}}},
    {"RegionByName",
     [](Outcome& o) { KOZRequest::regions::list(Region::oceania, recordInto<KOZCountriesProtocol>(o)); },
     "GET", "/v2/regions", {{"name", "oceania"}}},
    {"GuideByID", [](Outcome& o) { KOZRequest::guides::ID(15, recordInto<KOZGuideProtocol>(o)); }, "GET", "/v2/guides/15",
     {}},
    {"GuideReviewsWithoutPageSendNothing",
     [](Outcome& o) {
         // With no page, size or flag given, the query must be empty; the method adds no default
         // page of its own.
         KOZRequest::guides::reviews(15, std::nullopt, std::nullopt, std::nullopt, recordInto<KOZReviewsProtocol>(o));
     },
     "GET", "/v2/guides/15/reviews", {}},
    {"GuideReviewsFalseFlagIsSent",
     [](Outcome& o) { KOZRequest::guides::reviews(15, 2, std::nullopt, false, recordInto<KOZReviewsProtocol>(o)); },
     "GET", "/v2/guides/15/reviews", {{"page", "2"}, {"photo", "false"}}},
    {"OfferListWithTheQuery", [](Outcome& o) { KOZRequest::offers::list(tabQuery(), recordInto<KOZOffersProtocol>(o)); },
     "GET", "/v2/offers",
     {{"city", "osaka"},
      {"country", "japan"},
      {"order", "popular"},
      {"page", "2"},
      {"tags[]", "야경"},
      {"tags[]", "night"}}},
    {"OfferListWithoutParameters",
     [](Outcome& o) { KOZRequest::offers::list(std::nullopt, recordInto<KOZOffersProtocol>(o)); }, "GET", "/v2/offers", {}},
    {"ThemeOffers", [](Outcome& o) { KOZRequest::offers::theme(7, 1, recordInto<KOZOffersProtocol>(o)); },
     "GET", "/v2/offers", {{"page", "1"}, {"theme_id", "7"}}},
    {"NearbyOffers",
     [](Outcome& o) { KOZRequest::offers::nearby(nearbyQuery(), recordInto<KOZOffersProtocol>(o)); },
     "GET", "/v2/offers/nearby",
     {{"ignore_wait_confirm", "true"},
      {"lat", "37.5665"},
      {"lng", "126.978"},
      {"order", "distance"},
      {"page", "1"}}},
    {"OccupiedDates",
     [](Outcome& o) {
         // The two dates have the same type and could be swapped unnoticed by the compiler.
         // Different values make the row catch it.
         KOZRequest::offers::occupiedDates(42, "2024-05-01", "2024-05-31", recordInto<KOZOccupiedDatesProtocol>(o));
     },
     "GET", "/v2/offers/42/occupied-dates", {{"end_date", "2024-05-31"}, {"start_date", "2024-05-01"}}},
    {"OfferDetail", [](Outcome& o) { KOZRequest::offers::ID(42, std::nullopt, recordInto<KOZOfferDetail>(o)); },
     "GET", "/v2/offers/42", {}},
    {"OfferDetailPassesParameters",
     [](Outcome& o) {
         // Parameters given by the caller are passed on as they are, next to the id in the path.
         KOZRequest::offers::ID(42, KOZRequestParameters{{"date", "2024-05-01"}}, recordInto<KOZOfferDetail>(o));
     },
     "GET", "/v2/offers/42", {{"date", "2024-05-01"}}},
    {"OfferReviewsFirstPageOnly",
     [](Outcome& o) {
         KOZRequest::offers::reviews(42, 1, std::nullopt, std::nullopt, recordInto<KOZReviewsProtocol>(o));
     },
     "GET", "/v2/offers/42/reviews", {{"page", "1"}}},
    {"OfferReviewPhotos",
     [](Outcome& o) { KOZRequest::offers::reviews(42, 2, std::nullopt, true, recordInto<KOZReviewsProtocol>(o)); },
     "GET", "/v2/offers/42/reviews", {{"page", "2"}, {"photo", "true"}}},
    {"HotDeals",
     [](Outcome& o) {
         // The page is the integer 1 here and arrives as the text "1", just like a page the
         // endpoint methods fill in themselves.
         KOZRequest::offers::hotdeals(KOZRequestParameters{{"page", 1}, {"order", "popular"}},
                                      recordInto<KOZHotdealsProtocol>(o));
     },
     "GET", "/v2/offers/hot-deal", {{"order", "popular"}, {"page", "1"}}},
    {"OfferTabsOfPlace",
     [](Outcome& o) {
         KOZRequest::offers::CheckCategories::get(std::nullopt,
                                                  KOZRequestParameters{{"country", "japan"}, {"city", "osaka"}},
                                                  recordInto<KOZOfferCheckCatetoriesProtocol>(o));
     },
     "GET", "/v2/offers/check-categories", {{"city", "osaka"}, {"country", "japan"}}},
    {"HotelBlockOfPlace",
     [](Outcome& o) {
         // Although the call is nested under offers, the path is /v2/hotels and not something
         // below /v2/offers.
         KOZRequest::offers::OffersHotels::get(std::nullopt, KOZRequestParameters{{"country", "japan"}},
                                               recordInto<KOZAccommodationsProtocol>(o));
     },
     "GET", "/v2/hotels", {{"country", "japan"}}},
    {"HomeFeedDefaults",
     [](Outcome& o) { KOZRequest::mainV2(std::nullopt, std::nullopt, false, recordInto<KOZMainV2Protocol>(o)); },
     "GET", "/v2/main/content", {}},
    {"HomeFeedLatitudeAlone",
     [](Outcome& o) { KOZRequest::mainV2(37.5, std::nullopt, false, recordInto<KOZMainV2Protocol>(o)); },
     "GET", "/v2/main/content", {{"lat", "37.5"}}},
    {"HomeFeedAbroad",
     [](Outcome& o) { KOZRequest::mainV2(48.8566, 2.3522, true, recordInto<KOZMainV2Protocol>(o)); },
     "GET", "/v2/main/content", {{"ip", "8.8.8.8"}, {"lat", "48.8566"}, {"lng", "2.3522"}}},
    {"Themes", [](Outcome& o) { KOZRequest::themes(1, recordInto<KOZThemesProtocol>(o)); }, "GET", "/v2/themes",
     {{"page", "1"}}},
    {"LandmarksOfCountry",
     [](Outcome& o) {
         // Without a city only the country is sent. The next row adds one, and together they show
         // that the city narrows the same path.
         KOZRequest::landmarks::getLandmarks("japan", std::nullopt, recordInto<KOZLandmarkListProtocol>(o));
     },
     "GET", "/v2/landmarks", {{"country", "japan"}}},
    {"LandmarksOfCity",
     [](Outcome& o) {
         KOZRequest::landmarks::getLandmarks("japan", "osaka", recordInto<KOZLandmarkListProtocol>(o));
     },
     "GET", "/v2/landmarks", {{"city", "osaka"}, {"country", "japan"}}},
    {"ToursAndTicketsHome",
     [](Outcome& o) {
         KOZRequest::Experiences::get(std::nullopt, std::nullopt, recordInto<KOZExperienceProtocol>(o));
     },
     "GET", "/v2/experiences", {}},
    {"AccommodationHome",
     [](Outcome& o) {
         KOZRequest::Accommodations::get(std::nullopt, std::nullopt, recordInto<KOZAccommodationHomeProtocol>(o));
     },
     "GET", "/v2/accommodations", {}},
    {"HotelOffersOfCountry",
     [](Outcome& o) {
         KOZRequest::Accommodations::Hotels::Offers::getOffers(
             "japan", std::nullopt, recordInto<KOZAccommodationHotelsOffersProtocol>(o));
     },
     "GET", "/v2/accommodations/hotels/offers", {{"country", "japan"}}},
    {"LodgingsOfCountry",
     [](Outcome& o) {
         KOZRequest::Accommodations::Lodgings::getLodgings("france", std::nullopt,
                                                           recordInto<KOZAccommodationLodgingsProtocol>(o));
     },
     "GET", "/v2/accommodations/lodgings", {{"country", "france"}}},
    {"LodgingsListWithQuery",
     [](Outcome& o) {
         // A fresh list without a place yields order "popular" and page 1, and both show up in the
         // expected query.
         KOZRequestParameters query = OfferList(OfferList::ListType::offerList{std::nullopt}).dictionary();
         // Adds the country to the finished dictionary, replacing any entry already under that
         // key, so the query cannot hold two countries.
         query.insert_or_assign("country", "france");
         KOZRequest::Accommodations::Lodgings::get(std::nullopt, query,
                                                   recordInto<KOZAccommodationLodgingsProtocol>(o));
     },
     "GET", "/v2/accommodations/lodgings", {{"country", "france"}, {"order", "popular"}, {"page", "1"}}},
    {"LodgingOffersOfCity",
     [](Outcome& o) {
         // Offers of lodgings have a path of their own below lodgings; both key names still go
         // into the query and not into the path.
         KOZRequest::Accommodations::Lodgings::Offers::getOffers(
             "france", "paris", recordInto<KOZAccommodationLodgingsOffersProtocol>(o));
     },
     "GET", "/v2/accommodations/lodgings/offers", {{"city", "paris"}, {"country", "france"}}},
};

using CatalogueWireTest = WireTest<>;
// Adding an endpoint means adding a row, since expectWire does the sending and comparing for all
// of them.
CASE_TEST(CatalogueWireTest, ServerSeesGetPathAndQuery) { expectWire(GetParam()); }
INSTANTIATE_CASES(Endpoints, CatalogueWireTest, kWireCases, CaseName());

// ---- Key names that cannot stand in a path -------------------------------------

struct RefusedCase {
    const char* name;
    // Placed by country::keyName after /v2/countries/, so a usable name has to be exactly one path
    // segment.
    std::string keyName;
};

// Each name would change the path's meaning if it were joined as it is. An empty one leaves no
// segment, "." and ".." are dot segments, "japan/../users" would resolve to /v2/countries/users,
// and ? or # would cut the path short at "japan" and start a query or a fragment.
const RefusedCase kRefusedCases[] = {
    {"Empty", ""},          {"Dot", "."},           {"DotDot", ".."},         {"Slash", "japan/../users"},
    {"Query", "japan?x=1"}, {"Fragment", "japan#a"}, {"LeadingSlash", "/japan"},
};

class CatalogueRefusedTest : public RequestTest, public WithCase<RefusedCase> {};

CASE_TEST(CatalogueRefusedTest, CountryKeyNameIsRefusedBeforeSending) {
    Outcome outcome;
    KOZRequest::country::keyName(GetParam().keyName, recordInto<KOZCountryProtocol>(outcome));
    // There is no waitFor before this line: the refusal has to be reported before keyName returns,
    // so the outcome must already be settled here.
    expectRefusedInsideTheCall(outcome);
    // Let anything wrongly sent arrive before looking.
    settleRequestsForTesting();
    // A refusal alone is not enough, as a call could report the failure and still send the
    // request. The settling above keeps a late arrival from being missed.
    EXPECT_TRUE(apiServer().requests().empty());
}

INSTANTIATE_CASES(KeyNames, CatalogueRefusedTest, kRefusedCases,
                  CaseName());

// ---- Answers --------------------------------------------------------------------

TEST_F(RequestTest, OfferDetailArrivesAsTheModelClass) {
    // The reply must be set before the call, because the server answers with whatever is
    // registered for the route when the request arrives.
    apiServer().setReply("GET /v2/offers/42", ApiTestServer::envelope(200, "", R"({"offer":{"id":42}})"));
    Outcome outcome;
    std::shared_ptr<KOZOfferDetail> detail;
    // The extra pointer makes the recorder hand over the model itself, for a test that has to look
    // inside it.
    KOZRequest::offers::ID(42, std::nullopt, recordInto<KOZOfferDetail>(outcome, &detail));
    ASSERT_TRUE(waitFor(outcome));
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_TRUE(detail);
    // The model keeps the data as it came, with the outer "offer" object still in place, so
    // readers go through that key first.
    EXPECT_EQ(detail->json()["offer"]["id"].intValue(), 42);
}

TEST_F(RequestTest, OfferDetailWithNullDataIsSuccessWithoutModel) {
    // The envelope is well formed and its data is a JSON null, which is not the same as an empty
    // object.
    apiServer().setReply("GET /v2/offers/42", ApiTestServer::envelope(200, "", "null"));
    Outcome outcome;
    KOZRequest::offers::ID(42, std::nullopt, recordInto<KOZOfferDetail>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.success);
    // The success is reported without a model, so a caller has to check for one even when the
    // request succeeded.
    EXPECT_FALSE(outcome.hasModel);
}

TEST_F(RequestTest, ReviewFailurePassesThroughUnchanged) {
    // The path holds the guide id and the status comes with a non-ASCII message, so both must
    // match for the failure to count as passed on.
    apiServer().setReply("GET /v2/guides/15/reviews", ApiTestServer::envelope(404, "없음"));
    Outcome outcome;
    KOZRequest::guides::reviews(15, 1, std::nullopt, std::nullopt, recordInto<KOZReviewsProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    // The caller gets the server's own status and text, not a general message put in their place.
    expectFailure(outcome, 404, "없음");
}

TEST(RegionTest, RawValuesReadBack) {
    // The regions are listed by hand, so one added to Region is not covered until it is added here
    // too.
    const Region all[] = {Region::asia, Region::europe, Region::america, Region::oceania};
    for (Region region : all) {
        // Goes from the region to its text and back. The description is printed on failure,
        // because the loop runs one assertion for four regions.
        EXPECT_TRUE(Region::fromRawValue(region.rawValue()) == region) << region.description();
    }
    EXPECT_EQ(Region::europe.description(), "europe");
    // Matching is exact: "asia" is a region but "Asia" is not, and the lookup yields an empty
    // result without falling back to some default region.
    EXPECT_FALSE(Region::fromRawValue("Asia"));
    EXPECT_FALSE(Region::fromRawValue("africa"));
}

}  // namespace

}  // namespace catalogue_endpoint_tests
