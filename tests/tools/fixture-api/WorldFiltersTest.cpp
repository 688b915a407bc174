// What a list or a search of the world holds for what it is asked: the tags
// an offer must carry, the days it must be free on one of, and places named
// in Latin letters in any case.
#include "tools/fixture-api/FixtureState.h"

#include "tests/support/CaseTable.h"
#include "tests/tools/fixture-api/FixtureAsk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace koz_world_filters_tests {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr double kFiltersNow = 1797483000.0;  // 2026-12-17T13:50:00+09:00

// Offer ids are compared as text, so a JSON text is taken without its quotes and anything else is
// dumped: the number 101 and the text "101" both give 101. Dumping a text would keep its quotes,
// and no expected id would match it.
std::string filtersText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Loads a world from the fixtures folder for each instance, so what one test asks of it can't show
// up in another.
class FiltersWorld {
public:
    // GoogleTest's ASSERT macros return from the function, which a constructor can't do, so a
    // failed load is recorded with its error and the test runs on.
    FiltersWorld() { EXPECT_TRUE(state_.load(KOZ_FIXTURES_DIR, error_)) << error_; }
    // A status other than 200 fails the test but doesn't stop it. A body that is no object, or one
    // without "data", becomes an empty object, so callers can go on to value() with a default and
    // fail on their own expectations.
    Json data(const std::string& path, Fields fields) {
        const FixtureReply reply = askFixture(state_, "GET", path, std::move(fields), "", kFiltersNow);
        EXPECT_EQ(reply.status, 200) << path;
        return reply.body.is_object() ? reply.body.value("data", Json::object()) : Json::object();
    }

private:
    FixtureState state_;
    std::string error_;
};

// ---- The offer list's filters ----------------------------------------------

struct ListCase {
    const char* name;
    Fields filter;                  // beside Osaka's tours, tickets and activities, all on one page
    // Compared whole: a missing, extra or repeated id fails the row, and so does a change of
    // order.
    std::vector<std::string> ids;   // the list, in order
};

// Offer 101 is occupied on days 7 and 8 (2026-12-24 and -25) and free on day 9.
const ListCase kListCases[] = {
    {"NoFilterHoldsThemAll", {}, {"101", "102", "103", "104", "105", "106"}},
    {"OneTag", {{"tags[]", "가족여행"}}, {"103", "105", "106"}},
    {"EveryTagAsked", {{"tags[]", "가족여행"}, {"tags[]", "한국어 가이드"}}, {"103"}},
    {"ATagNoOfferCarries", {{"tags[]", "스키"}}, {}},
    {"FullOnEveryDayOfTheRangeLeftOut",
     {{"start_date", "2026-12-24"}, {"end_date", "2026-12-25"}},
     {"102", "103", "104", "105", "106"}},
    {"FreeOnOneDayOfTheRangeKept",
     {{"start_date", "2026-12-24"}, {"end_date", "2026-12-26"}},
     {"101", "102", "103", "104", "105", "106"}},
    {"AStartAloneAsksForThatDay", {{"start_date", "2026-12-25"}}, {"102", "103", "104", "105", "106"}},
    {"DaysAlreadyPastHoldNothing", {{"start_date", "2026-12-01"}, {"end_date", "2026-12-16"}}, {}},
    {"AnEndBeforeTheStartHoldsNothing", {{"start_date", "2026-12-25"}, {"end_date", "2026-12-24"}}, {}},
    {"TagsAndDatesTogether",
     {{"tags[]", "야경"}, {"start_date", "2026-12-24"}, {"end_date", "2026-12-25"}},
     {}},
};

class WorldListFilterTest : public CaseTest<ListCase> {
protected:
    FiltersWorld world;
};

// The row's filter is added after a fixed base query. Fields is a vector of pairs, not a map, so
// the two "tags[]" entries of EveryTagAsked both reach the request. That row shows tags are joined
// by "and": the first tag alone keeps 103, 105 and 106, both together keep 103.
CASE_TEST(WorldListFilterTest, TheListHoldsWhatItsFilterKeeps) {
    const ListCase& row = GetParam();
    Fields query = {{"country", "japan"}, {"city", "osaka"}, {"group_category", "experience"}, {"per", "50"}};
    query.insert(query.end(), row.filter.begin(), row.filter.end());
    const Json answer = world.data("/v2/offers", query);
    std::vector<std::string> ids;
    // The offer is const here, and nlohmann's const operator[] adds no missing key, so every offer
    // listed must carry an id.
    for (const auto& offer : answer.value("offers", Json::array())) ids.push_back(filtersText(offer["id"]));
    EXPECT_EQ(ids, row.ids);
    // The default of -1 makes a missing count fail even in the rows that expect an empty list,
    // where a default of 0 would pass unnoticed. The cast keeps both sides signed.
    EXPECT_EQ(answer["pagination"].value("total_count", -1L), static_cast<long>(row.ids.size()));
}

// The row's name becomes part of the test's name, so keep names unique in the table and to letters
// and digits.
INSTANTIATE_CASES(Filters, WorldListFilterTest, kListCases, [](const auto& info) { return std::string(info.param.name); });

// ---- Searches by a place's name --------------------------------------------

struct SearchCase {
    const char* name;
    const char* path;
    Fields query;
    const char* member;              // the answer's list
    const char* field;               // what names an entry of it
    // Unlike ListCase's ids, these are checked one by one: order is free, and an entry named in
    // neither list is ignored.
    std::vector<std::string> holds;  // entries it must hold
    std::vector<std::string> lacks;  // entries it must not
};

// The rows for offers show how words narrow a search: "osaka" finds 101 and 102, while "Osaka 야경"
// still finds 101 but drops 102. In the rows for places, a city's name can bring its country too,
// as "kyoto" finds japan.
const SearchCase kSearchCases[] = {
    {"UnifiedPlacesByEnglishName", "/v2/search", {{"query", "Osaka"}}, "locations", "key_name", {"osaka", "japan"}, {"kyoto"}},
    {"UnifiedPlacesInSmallLetters", "/v2/search", {{"query", "kyoto"}}, "locations", "key_name", {"kyoto", "japan"}, {"osaka"}},
    {"UnifiedPlacesInCapitals", "/v2/search", {{"query", "OSAKA"}}, "locations", "key_name", {"osaka"}, {}},
    {"UnifiedCountryByEnglishName", "/v2/search", {{"query", "thailand"}}, "locations", "key_name", {"thailand"}, {"japan"}},
    {"UnifiedOffersOfTheCityNamed", "/v2/search/offers", {{"query", "osaka"}, {"per", "50"}}, "offers", "id",
     {"101", "102"}, {"511"}},
    {"UnifiedKoreanAndEnglishWords", "/v2/search/offers", {{"query", "Osaka 야경"}, {"per", "50"}}, "offers", "id",
     {"101"}, {"102"}},
    {"UnifiedOffersOfEveryKind", "/v2/search/offers", {{"query", "오사카"}, {"per", "50"}}, "offers", "id",
     {"101", "202", "131"}, {"521"}},
    {"HotelSearchByEnglishName", "/v2/accommodations/hotels/search", {{"key_word", "osaka"}}, "hotel_queries", "name",
     {"오사카"}, {"도쿄"}},
    {"HotelSearchInCapitals", "/v2/accommodations/hotels/search", {{"key_word", "TOKYO"}}, "hotel_queries", "name",
     {"도쿄"}, {"오사카"}},
};

class WorldSearchNameTest : public CaseTest<SearchCase> {
protected:
    FiltersWorld world;
};

CASE_TEST(WorldSearchNameTest, APlaceIsFoundByEitherNameInAnyCase) {
    const SearchCase& row = GetParam();
    std::vector<std::string> found;
    // The loop runs over the Json that value() returns by value, which lives as long as the loop
    // does. An entry without the field is recorded as "null", which matches no expected name.
    for (const auto& entry : world.data(row.path, row.query).value(row.member, Json::array()))
        found.push_back(filtersText(entry.value(row.field, Json())));
    // Matches whole entries, so an id 1010 would not count as 101.
    const auto has = [&](const std::string& what) { return std::find(found.begin(), found.end(), what) != found.end(); };
    for (const auto& entry : row.holds) EXPECT_TRUE(has(entry)) << entry << " is not found";
    // An empty answer would pass this loop, but every row names at least one entry to hold, so the
    // loop above fails it.
    for (const auto& entry : row.lacks) EXPECT_FALSE(has(entry)) << entry << " is found";
}

INSTANTIATE_CASES(Names, WorldSearchNameTest, kSearchCases, [](const auto& info) { return std::string(info.param.name); });

// ---- What a screen opens on -------------------------------------------------

// Each tab of the accommodation home opens on its first city, so the hotels
// and lodgings the home carries are the ones that city's list answers.
TEST(WorldAccommodationHomeTest, EachTabCarriesItsFirstCitysHotelsAndLodgings) {
    FiltersWorld world;
    const Json home = world.data("/v2/accommodations", {});
    const auto ids = [](const Json& list, const char* field) {
        std::vector<std::string> found;
        for (const auto& entry : list) found.push_back(filtersText(entry.value(field, Json())));
        return found;
    };
    // These two checks must stop the test: the [0] lookups below have no defined result on an
    // empty const array.
    ASSERT_FALSE(home.value("lodging_city_infos", Json::array()).empty());
    ASSERT_FALSE(home.value("hotel_city_infos", Json::array()).empty());
    const Json lodgingCity = home["lodging_city_infos"][0];
    // The city's own keys from the home are sent back as the query, so the test names no city and
    // follows the fixtures if their first city changes.
    const Json lodgings = world.data("/v2/accommodations/lodgings/offers",
                                     {{"country", lodgingCity.value("country_key_name", std::string())},
                                      {"city", lodgingCity.value("key_name", std::string())}});
    EXPECT_EQ(ids(home["lodging_offers"], "id"), ids(lodgings["offers"], "id"));
    const Json hotelCity = home["hotel_city_infos"][0];
    const Json hotels = world.data("/v2/accommodations/hotels/offers",
                                   {{"country", hotelCity.value("country_key_name", std::string())},
                                    {"city", hotelCity.value("key_name", std::string())}});
    // Hotels are told apart by "hotel_id", lodgings above by "id". Both comparisons include the
    // order.
    EXPECT_EQ(ids(home["hotels"], "hotel_id"), ids(hotels["hotels"], "hotel_id"));
}

// The search's prompt for lodgings opens the lodging page of the place found
// first, a country as well as a city.
TEST(WorldSearchPlacesTest, EveryPlaceFoundOffersItsLodgingPage) {
    FiltersWorld world;
    // A country and a city by Korean name, then a country by its English one.
    for (const char* query : {"일본", "오사카", "Thailand"}) {
        const Json places = world.data("/v2/search", {{"query", query}}).value("locations", Json::array());
        // Without this, a search that finds nothing would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(places.empty()) << query;
        // The link must end in the place's own key_name. A place with no "hotel_urls" or no "ios"
        // in it gives an empty text and fails.
        for (const auto& place : places)
            EXPECT_EQ(place.value("hotel_urls", Json::object()).value("ios", std::string()),
                      "https://127.0.0.1:1/hotels/" + place.value("key_name", std::string()))
                << query << " finds " << place.dump();
    }
}

}  // namespace koz_world_filters_tests
