#include "traveler/features/search/legacy/KOZSearchStructure.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/search/legacy/LegacySearchTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/places/KOZCity.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_search_structure_tests {

namespace {

using namespace legacy_search_test;
namespace S = KOZSearchStructure;

// The four result records of an answer, as short words.
std::string describe(const KOZSearch& search) {
    const auto queries = S::suggestQueriesModel(search);
    const auto locations = S::locationsModel(search);
    const auto prompt = S::findAccommodationsModel(search);
    const auto offers = S::offersModel(search);
    std::string out = "queries:" + std::to_string(queries.queries.size());
    out += " locations:";
    for (const auto& item : locations.items) out += "[" + item.title + "|" + item.subTitle + "]";
    out += " prompt:";
    if (prompt.isEnabled) out += prompt.title.empty() ? "on(no location)" : "on(" + prompt.title + ")";
    else out += "off";
    out += " offers:" + std::to_string(offers.items.size());
    out += S::isEmpty(search) ? " empty" : "";
    return out;
}

struct RecordsCase {
    const char* name;
    std::string json;
    const char* records;
};

const RecordsCase kRecords[] = {
    {"NoListsIsEmpty", R"({"query": "x"})", "queries:0 locations: prompt:off offers:0 empty"},
    {"LocationsFirstFillDestinationsAndThePrompt",
     std::string(R"({"priority": ["locations", "offers"], "suggested_queries": ["a", "b"], "locations": [)") + kOsakaHit +
         "," + kJapanHit + R"(], "offers": [)" + offerHit(1) + "]}",
     "queries:2 locations:[오사카|\n일본][일본|\n] prompt:on(오사카\n숙소를 찾으시나요?) offers:1"},
    {"OffersFirstHideDestinationsAndThePrompt",
     std::string(R"({"priority": ["offers", "locations"], "suggested_queries": ["a"], "locations": [)") + kOsakaHit +
         R"(], "offers": [)" + offerHit(1) + "]}",
     "queries:1 locations: prompt:off offers:1"},
    {"LocationsFirstWithoutHitsEnablesAnEmptyPrompt", R"({"priority": ["locations"], "offers": [{"id": 2}]})",
     "queries:0 locations: prompt:on(no location) offers:1"},
    {"OnlyDestinationsBehindOffersCountsAsEmpty",
     std::string(R"({"priority": ["offers", "locations"], "locations": [)") + kOsakaHit + "]}",
     "queries:0 locations: prompt:off offers:0 empty"},
    {"GuidesAndReviewsDoNotCount", R"({"guides": [{"id": 1}], "reviews": [{"id": 2}]})",
     "queries:0 locations: prompt:off offers:0 empty"},
};

class SearchStructureRecordsTest : public CaseTest<RecordsCase> {};

CASE_TEST(SearchStructureRecordsTest, AnAnswerGivesItsFourRecords) {
    auto search = answer(GetParam().json);
    ASSERT_TRUE(search);
    EXPECT_EQ(describe(*search), GetParam().records);
}

INSTANTIATE_CASES(Answers, SearchStructureRecordsTest, kRecords,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(SearchStructureTest, WithoutAnAnswerTheRecordsKeepTheirTextsAndAreDisabled) {
    const S::SuggestQueries queries;
    const S::Locations locations;
    const S::DoYouFindAccommodation prompt;
    const S::Offers offers;
    EXPECT_EQ(queries.leftTitle, "추천");
    EXPECT_EQ(locations.title, "여행지");
    EXPECT_EQ(prompt.buttonTitle, "숙소 검색하기");
    EXPECT_EQ(offers.title, "여행 상품");
    EXPECT_FALSE(queries.isEnabled() || locations.isEnabled() || prompt.isEnabled || offers.isEnabled());
}

TEST(SearchStructureTest, ThePromptOpensTheDestinationsHotelPageAndEmptyingKeepsItsDestination) {
    auto search = answer(std::string(R"({"priority": ["locations"], "locations": [)") + kOsakaHit + "]}");
    ASSERT_TRUE(search);
    auto prompt = S::findAccommodationsModel(*search);
    ASSERT_TRUE(prompt.webview);
    EXPECT_EQ(prompt.name, "오사카");
    EXPECT_EQ(prompt.webview->title, "오사카 숙소 예약");
    EXPECT_EQ(prompt.webview->url, "https://hotels.example.com/osaka");
    const auto cards = S::locationsModel(*search);
    ASSERT_EQ(cards.items.size(), 1u);
    EXPECT_EQ(cards.items[0].imageUrl, "https://images.example.com/osaka.jpg");
    EXPECT_EQ(cards.items[0].location.deeplink(), "koz://cities/osaka");

    prompt.initialize();
    EXPECT_FALSE(prompt.isEnabled);
    EXPECT_EQ(prompt.title, "");
    EXPECT_FALSE(prompt.webview);
    ASSERT_TRUE(prompt.location) << "the destination stays";
    EXPECT_EQ(prompt.location->keyName(), "osaka");

    auto country = answer(std::string(R"({"priority": ["locations"], "locations": [)") + kJapanHit + "]}");
    const auto withoutAddress = S::findAccommodationsModel(*country);
    ASSERT_TRUE(withoutAddress.webview);
    EXPECT_FALSE(withoutAddress.webview->url);
}

class SearchStructureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { resetApplicationStateForTesting(); }
    void TearDown() override { resetApplicationStateForTesting(); }
    ScopedTempHome home;
};

TEST_F(SearchStructureStoreTest, RecentSearchesShowTheFirstThreeStoredAndPopularCitiesTheListAsItIsNow) {
    const S::RecentlySearching recent;
    const S::PopularLocations popular;
    EXPECT_FALSE(recent.isEnabled());
    EXPECT_FALSE(popular.isEnabled());

    KOZUserDefault::setValue(KOZKeys::recentlySearches, Variant(Variant::List{Variant("a"), Variant("b"), Variant("c"),
                                                                              Variant("d"), Variant("e")}));
    EXPECT_EQ(recent.strings(), (std::vector<std::string>{"a", "b", "c"}));
    KOZUserDefault::setValue(KOZKeys::recentlySearches, Variant(std::int64_t{4}));
    EXPECT_TRUE(recent.strings().empty()) << "a stored value of another kind is no list";

    setPopularCities({KOZCity::make("osaka"), KOZCity::make("paris")});
    ASSERT_EQ(popular.locations().size(), 2u) << "a record made earlier reads the list afresh";
    EXPECT_EQ(popular.locations()[1]->keyName(), "paris");
}

}  // namespace

}  // namespace koz_search_structure_tests
