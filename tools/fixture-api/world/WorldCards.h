#pragma once

// What every route of the world renders from: the envelope, paging, and the
// one renderer of each thing a list or page shows (an offer's card and page,
// a place, a landmark, a review, a hotel), so one fact has one source.
#include "tools/fixture-api/world/FixtureWorld.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A scalar as the text a query would carry.
std::string worldText(const WorldJson& value);
// Whether worldText(value) == text, without making the text of a number:
// every lookup of an entry by id asks it of every entry it passes.
bool worldTextIs(const WorldJson& value, std::string_view text);
WorldJson notFoundEnvelope();
// {"result": {"status": 200, ...}, "data": data}
WorldJson worldEnvelope(WorldJson data);
// A price in won as every answer carries it.
WorldJson worldPrice(long amount);
// An amount with its thousands grouped ("6,500"), as every price and point reads it.
std::string worldGroupedNumber(long amount);

// One page of `items` as the request's "page" (from 1) and "per" ask, with
// the API's pagination block.
struct WorldPage {
    WorldJson items = WorldJson::array();
    WorldJson pagination;
};
WorldPage worldPageOf(const std::vector<WorldJson>& items, const WorldRequest& request, long per);

// Which offers a list holds: every condition the request names must hold.
struct OfferFilter {
    std::optional<std::string> country;
    std::optional<std::string> city;
    std::vector<std::string> categories;  // category codes; empty: all
    std::optional<std::string> theme;
    std::optional<std::string> landmark;  // a key name or an id
    std::optional<std::string> guide;
    std::vector<std::string> tags;  // every one must be the offer's
    bool instantOnly = false;
    // The days asked (offsets from the phone's today, none already past):
    // an offer is kept when one of them is not among its occupied days.
    std::optional<std::vector<long>> days;
};
// The filter of an offer list's query: country, city, categories[] (else
// the categories of group_category), theme_id, landmarks[] (or
// landmark_id), guide_id, tags[], ignore_wait_confirm, start_date and
// end_date (yyyy-MM-dd; a start alone asks for that one day).
OfferFilter worldOfferFilter(const FixtureWorld& world, const WorldRequest& request);
// The days an offer cannot be booked, as offsets from the phone's today: its
// booking calendar greys these, and a list asked for days leaves it out when
// it is occupied on every one of them.
std::vector<long> worldOccupiedOffsets(const WorldJson& offer);
// Latin capitals as small letters, every other byte as it is (so a place
// found in the folded text is its place in the text).
std::string worldFoldedLatin(std::string text);
// Whether `words` stand in `text`, Latin letters in any case ("osaka" in "Osaka").
bool worldTextHolds(const std::string& text, const std::string& words);
// Whether `words` stand in a place's (a city's, a country's) Korean or English name.
bool worldPlaceNamed(const WorldJson& place, const std::string& words);
// The categories of a group ("experience", "hot_deal", "lodging"), as group_category names them.
std::vector<const WorldJson*> worldCategoriesOf(const FixtureWorld& world, const std::string& group);
// The catalogue's offers the filter keeps, in the request's "order"
// ("price" cheapest first, "popular" and "reviews" most reviewed first,
// "score", "recent" newest first, else the catalogue's order).
std::vector<const WorldJson*> worldOffers(const FixtureWorld& world, const OfferFilter& filter,
                                          const std::optional<std::string>& order = std::nullopt);
// The hotels of the filter's place.
std::vector<const WorldJson*> worldHotels(const FixtureWorld& world, const OfferFilter& filter);
// Which of a place's tabs have anything to show: experience, hot deals,
// hotels and accommodation, as GET /offers/check-categories answers.
WorldJson worldTabs(const FixtureWorld& world, const OfferFilter& filter);
// Whether the filter's places are ones the catalogue holds.
bool worldKnowsPlaces(const FixtureWorld& world, const OfferFilter& filter);

const WorldJson* worldCity(const FixtureWorld& world, const std::string& key);
const WorldJson* worldCountry(const FixtureWorld& world, const std::string& key);
const WorldJson* worldCategory(const FixtureWorld& world, const std::string& code);
std::string worldCountryOf(const FixtureWorld& world, const WorldJson& offer);
// An offer's reviews: the marketplace's, with the traveller's own of its
// trips standing among them by their days (one written now first).
std::vector<const WorldJson*> worldReviewsOf(const FixtureWorld& world, const std::string& offerID);

WorldJson renderOfferCard(const FixtureWorld& world, const WorldJson& offer);
// What an offer promises whoever books it, as its page and every document of
// a trip of it read it: what it includes and leaves out, its notice, and a
// tour's meeting (time, point, what to know of the time).
WorldJson renderOfferTerms(const WorldJson& offer);
// The "data" of GET /offers/<id>.
WorldJson renderOfferDetail(const FixtureWorld& world, const WorldJson& offer);
std::vector<WorldJson> renderOfferCards(const FixtureWorld& world, const std::vector<const WorldJson*>& offers);

WorldJson renderCountryInfo(const WorldJson& country);
// A city with its country's keys and its landscape.
WorldJson renderCityInfo(const FixtureWorld& world, const WorldJson& city);
WorldJson renderLandmark(const FixtureWorld& world, const WorldJson& landmark);
// The landmarks of the filter's place.
WorldJson renderLandmarks(const FixtureWorld& world, const OfferFilter& filter);
WorldJson renderReview(const FixtureWorld& world, const WorldJson& review);
// A page of reviews as a review list answers it: the page the request asks
// ("photo=true" for those with photos only), the score summary of them all,
// and the photos on the first page.
WorldJson renderReviewPage(const FixtureWorld& world, const WorldRequest& request,
                           const std::vector<const WorldJson*>& reviews);
// The reviews of every offer of a guide, newest first.
std::vector<const WorldJson*> worldGuideReviews(const FixtureWorld& world, const std::string& guideID);
// The traveller's past trips still waiting for their review, latest first,
// each its reservation; those of one offer when `offerID` is given.
std::vector<const WorldJson*> worldTripsAwaitingReview(const FixtureWorld& world,
                                                       const std::optional<std::string>& offerID = std::nullopt);
// The home's review reminder: those of the traveller's trips awaiting their
// review that the trip marks for one ("review_reminder"), latest first, each
// as the reminder names it (its reservation's id, first day, offer and guide).
WorldJson renderReviewReminders(const FixtureWorld& world);
WorldJson renderHotel(const WorldJson& hotel);
WorldJson renderGuide(const WorldJson& guide);
// A guide's offset from UTC in hours: its city's (0 for no guide or city).
long worldGuideTimezoneOffset(const FixtureWorld& world, const WorldJson* guide);
// A banner or cover: its photo, title and link.
WorldJson renderBanner(const WorldJson& banner);
// The banners of one place on a screen ("hotdeal", "home_main", ...), in catalogue order.
WorldJson renderBanners(const FixtureWorld& world, const std::string& place);
// The place a list answers for: {"country_info", "city_info"}.
WorldJson renderOffersParent(const FixtureWorld& world, const OfferFilter& filter);

// The routes of each domain; FixtureWorld::load registers them all.
void registerWorldRoutes(WorldRoutes& routes);
void registerOfferRoutes(WorldRoutes& routes);
void registerPlaceRoutes(WorldRoutes& routes);
void registerAccommodationRoutes(WorldRoutes& routes);
void registerSearchRoutes(WorldRoutes& routes);
void registerGuideRoutes(WorldRoutes& routes);
void registerCollectionRoutes(WorldRoutes& routes);
// The traveller's own data (session, wishes, trips, reviews written,
// coupons, points, notifications, rooms), in world/Traveller*.cpp.
void registerTravellerRoutes(WorldRoutes& routes);
