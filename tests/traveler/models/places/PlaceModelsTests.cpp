// The catalogue and place answers: how countries and guides unwrap, which
// answers replace the wished offer ids and when, the partner-hotel links,
// the deep links of places, guides and banners, and the home feed's writers.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/features/home/KOZMainV2NearbyOffersSection.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountries.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/models/common/KOZBanner.h"

#include <gtest/gtest.h>

#include <functional>

// A namespace of its own: the program compiles its sources in unity batches.
namespace place_models_tests {

using modeltest::parse;

namespace {

// Turns a row's name into the suffix of its generated test name. Names must differ within one
// table, since gtest refuses two parameterized tests with the same name.
std::string nameOf(const char* name) { return modeltest::caseName(name); }

using Builder = std::function<std::shared_ptr<KOZResponse>(const JSON&)>;

// makeModel<T> as a table cell (it is overloaded, so it needs a wrapper).
template <class Model>
Builder build() {
    // The concrete model converts to a pointer to the shared base, so one table can hold rows for
    // different models. A model that was not built stays a null pointer through the conversion,
    // and the tests below check for exactly that.
    return [](const JSON& json) -> std::shared_ptr<KOZResponse> { return makeModel<Model>(json); };
}

// --- unwrapping --------------------------------------------------------------

struct UnwrapCase {
    const char* name;
    Builder build;
    const char* json;
    const char* kept;  // nullptr: nothing is built
};

// The inner record wins only when it holds something. {"guide": {"id": 7}, "id": 1, "name":
// "outer"} becomes {"id": 7} and the outer fields are gone, while an inner {}, null or [] leaves
// the outer record as sent. {"guide": {}} is still built, because the outer object has a key of
// its own; a bare {} is not.
const UnwrapCase kUnwrapCases[] = {
    {"guide_wrapped", build<KOZGuide>(), R"({"guide": {"id": 7}, "id": 1, "name": "outer"})", R"({"id": 7})"},
    {"guide_bare", build<KOZGuide>(), R"({"id": 7, "name": "Kim"})", R"({"id": 7, "name": "Kim"})"},
    {"guide_empty_inner", build<KOZGuide>(), R"({"id": 3, "guide": {}})", R"({"id": 3, "guide": {}})"},
    {"guide_null_inner", build<KOZGuide>(), R"({"id": 3, "guide": null})", R"({"id": 3, "guide": null})"},
    {"guide_empty_array_inner", build<KOZGuide>(), R"({"id": 3, "guide": []})", R"({"id": 3, "guide": []})"},
    {"guide_only_empty_inner", build<KOZGuide>(), R"({"guide": {}})", R"({"guide": {}})"},
    {"guide_empty_object", build<KOZGuide>(), "{}", nullptr},
    {"guide_null", build<KOZGuide>(), "null", nullptr},
    {"country_wrapped", build<KOZCountry>(), R"({"country_info": {"key_name": "japan"}, "key_name": "x"})",
     R"({"key_name": "japan"})"},
    {"country_bare", build<KOZCountry>(), R"({"key_name": "japan"})", R"({"key_name": "japan"})"},
    {"country_empty_inner", build<KOZCountry>(), R"({"key_name": "x", "country_info": {}})",
     R"({"key_name": "x", "country_info": {}})"},
    {"country_empty_object", build<KOZCountry>(), "{}", nullptr},
    {"country_empty_array", build<KOZCountry>(), "[]", nullptr},
};

class PlaceUnwrap : public CaseTest<UnwrapCase> {};

CASE_TEST(PlaceUnwrap, KeepsTheInnerRecordWhenItIsNotEmpty) {
    const UnwrapCase& c = GetParam();
    auto model = c.build(parse(c.json));
    // Rows without a kept record end here, since there is no model whose JSON could be compared.
    if (!c.kept) {
        EXPECT_FALSE(model);
        return;
    }
    ASSERT_TRUE(model);
    // Compares the whole record as parsed values, so an outer field that leaked into the unwrapped
    // model fails the row, while spacing in the table's text does not matter.
    EXPECT_EQ(model->json(), parse(c.kept));
}

INSTANTIATE_CASES(Values, PlaceUnwrap, kUnwrapCases,
                  [](const auto& info) { return nameOf(info.param.name); });

TEST(KOZGuide, NestedGuidesAndCountriesUnwrapToo) {
    // Nested reads go through the classes' own init: an offer's "guide" and
    // a city's "country_info" may themselves be wrapped.
    auto city = makeModel<KOZCity>(parse(R"({"country_info": {"country_info": {"key_name": "japan"}}})"));
    // Both pointers are checked before the next line goes through them; a failure stops the test
    // instead of dereferencing null.
    ASSERT_TRUE(city && city->country());
    // Two layers are removed: the city reads its own "country_info", and the country built from
    // that value unwraps the second one.
    EXPECT_EQ(city->country()->keyName(), "japan");
    // The middle element {} builds no guide and is left out, so three sent elements give two
    // guides. The first of them is also wrapped, which checks that unwrapping works inside a list.
    auto country = makeModel<KOZCountry>(parse(R"({"kozuna_guides": [{"guide": {"id": 4}}, {}, {"id": 5}]})"));
    ASSERT_EQ(country->kozunaGuides().size(), 2u);
    EXPECT_EQ(country->kozunaGuides()[0]->ID(), 4);
}

TEST(KOZGuide, MadeFromAnIdReadsDefaults) {
    auto guide = KOZGuide::make(42);
    // The record holds nothing but the id, so the getters below read keys that are absent. Their
    // defaults differ by kind: empty text for the name, false for the flags, null or none for
    // nested values, and an empty list for the reviews.
    EXPECT_EQ(guide->json(), parse(R"({"id": 42})"));
    EXPECT_EQ(guide->name(), "");
    // The three flags are joined, so a failure says that one of them is true but not which.
    EXPECT_FALSE(guide->ticketSeller() || guide->kozunaGuide() || guide->allowMessage());
    EXPECT_FALSE(guide->contactPhone());
    EXPECT_FALSE(guide->profileImage());
    EXPECT_FALSE(guide->video());
    EXPECT_FALSE(guide->contactInfos());
    EXPECT_TRUE(guide->featuredReviews().empty());
}

// Callers can tell "not sent" from "sent but empty": a missing key gives none, [] gives a list of
// size 0. Empty objects are dropped from the list, so [{}, {"kind": "x"}] has size 1.
TEST(KOZGuide, ContactInfosAreNoneOnlyWithoutAnArray) {
    EXPECT_FALSE(makeModel<KOZGuide>(parse(R"({"id": 1})"))->contactInfos());
    EXPECT_EQ(makeModel<KOZGuide>(parse(R"({"id": 1, "contact_infos": []})"))->contactInfos()->size(), 0u);
    EXPECT_EQ(makeModel<KOZGuide>(parse(R"({"id": 1, "contact_infos": [{}, {"kind": "x"}]})"))->contactInfos()->size(),
              1u);
}

// --- wished offer ids ----------------------------------------------------------

// Each answer that carries the user's wished offers replaces the process-wide
// list while it is built; the rows say from which key and when.
struct WishCase {
    const char* name;
    Builder build;
    const char* json;
    // Whether the builder returns a model. It is checked apart from the ids, because a model can
    // be built without touching the list.
    bool built;
    // nullptr: the list keeps its seed; otherwise the ids it becomes.
    std::optional<std::vector<std::int64_t>> ids;
};

// Neither number occurs among the ids the rows send or expect, so a list left alone cannot be
// mistaken for one that was replaced.
const std::vector<std::int64_t> kSeed = {99, 98};

using Ids = std::vector<std::int64_t>;

// An empty Ids{} and std::nullopt mean different things: the first says the list was emptied, the
// second that it still holds {99, 98}. So {"banners": []} empties it through the home feed, while
// {"main_themes": []} leaves it alone through the tour-and-ticket home. Elements are converted,
// not filtered: [3, null, "7"] becomes {3, 0, 7}, and repeats and order survive.
const WishCase kWishCases[] = {
    // The home feed reads "wishlists" on every build.
    {"home_wishlists", build<KOZMainV2>(), R"({"wishlists": [3, 5]})", true, Ids{3, 5}},
    {"home_without_key_empties", build<KOZMainV2>(), R"({"banners": []})", true, Ids{}},
    {"home_ignores_wished_offer_ids", build<KOZMainV2>(), R"({"wished_offer_ids": [1]})", true, Ids{}},
    {"home_null_element_reads_0", build<KOZMainV2>(), R"({"wishlists": [3, null, "7"]})", true, Ids{3, 0, 7}},
    {"home_repeats_kept", build<KOZMainV2>(), R"({"wishlists": [5, 3, 5]})", true, Ids{5, 3, 5}},
    {"home_not_array_empties", build<KOZMainV2>(), R"({"wishlists": 4})", true, Ids{}},
    {"home_empty_not_built", build<KOZMainV2>(), "{}", false, std::nullopt},
    // The tour-and-ticket home only when the key holds an array.
    {"experience_array", build<KOZExperience>(), R"({"wished_offer_ids": [3, 5]})", true, Ids{3, 5}},
    {"experience_empty_array", build<KOZExperience>(), R"({"wished_offer_ids": []})", true, Ids{}},
    {"experience_without_key_keeps", build<KOZExperience>(), R"({"main_themes": []})", true, std::nullopt},
    {"experience_number_keeps", build<KOZExperience>(), R"({"wished_offer_ids": 3})", true, std::nullopt},
    {"experience_null_element", build<KOZExperience>(), R"({"wished_offer_ids": [null, 2]})", true, Ids{0, 2}},
    {"experience_empty_not_built", build<KOZExperience>(), "{}", false, std::nullopt},
    // A country only when it is a country page answer ("country_info" present).
    {"country_page", build<KOZCountry>(), R"({"country_info": {"key_name": "jp"}, "wished_offer_ids": [3, 5]})",
     true, Ids{3, 5}},
    {"country_page_without_ids_empties", build<KOZCountry>(), R"({"country_info": {"key_name": "jp"}})", true,
     Ids{}},
    {"country_page_empty_info_still_replaces", build<KOZCountry>(),
     R"({"country_info": {}, "wished_offer_ids": [4]})", true, Ids{4}},
    {"country_null_info_keeps", build<KOZCountry>(), R"({"country_info": null, "wished_offer_ids": [4]})", true,
     std::nullopt},
    {"country_bare_keeps", build<KOZCountry>(), R"({"key_name": "jp", "wished_offer_ids": [4]})", true,
     std::nullopt},
    {"country_page_null_element", build<KOZCountry>(),
     R"({"country_info": {"key_name": "jp"}, "wished_offer_ids": [3, null]})", true, Ids{3, 0}},
    {"country_page_only_empty_info", build<KOZCountry>(), R"({"country_info": {}})", true, Ids{}},
    // The city page and the lodgings page on every build.
    {"city_page", build<KOZCityNew>(), R"({"wished_offer_ids": [3, 5]})", true, Ids{3, 5}},
    {"city_page_without_key_empties", build<KOZCityNew>(), R"({"themes": []})", true, Ids{}},
    {"city_page_object_empties", build<KOZCityNew>(), R"({"wished_offer_ids": {"a": 1}})", true, Ids{}},
    {"city_page_empty_not_built", build<KOZCityNew>(), "{}", false, std::nullopt},
    {"lodgings", build<KOZAccommodationLodgings>(), R"({"wished_offer_ids": [3, 7, null]})", true, Ids{3, 7, 0}},
    {"lodgings_without_key_empties", build<KOZAccommodationLodgings>(), R"({"offers": []})", true, Ids{}},
    {"lodgings_empty_not_built", build<KOZAccommodationLodgings>(), "{}", false, std::nullopt},
    // Answers that carry ids but leave the process-wide list alone.
    {"accommodation_home_keeps", build<KOZAccommodationHome>(), R"({"wished_offer_ids": [1]})", true,
     std::nullopt},
    {"wish_list_keeps", build<KOZWishList>(), R"({"offer_ids": [1], "wished_offer_ids": [1]})", true,
     std::nullopt},
};

class WishedOfferIDs : public CaseTest<WishCase> {
protected:
    // The list outlives a single test, so it is seeded before each row; otherwise the result would
    // depend on whichever test ran before.
    void SetUp() override { KOZWishManager::wishedOfferIDs().set(kSeed); }
    // Leaves the list empty, so the seed does not reach later tests in the same process.
    void TearDown() override { KOZWishManager::wishedOfferIDs().set({}); }
};

CASE_TEST(WishedOfferIDs, ReplacedAsTheAnswerSays) {
    const WishCase& c = GetParam();
    // The model is a temporary that is gone by the next line, so the ids checked there must have
    // been written during the build. The cast is needed because a shared_ptr converts to bool only
    // explicitly.
    EXPECT_EQ(static_cast<bool>(c.build(parse(c.json))), c.built);
    // A row without ids expects the seed. For "country_bare_keeps" that is {99, 98}, although its
    // JSON carries [4].
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), c.ids.value_or(kSeed));
}

// Uses only the row's builder and ignores its JSON, so rows that share a builder repeat the same
// check. A default JSON value must neither build a model nor empty the list, even for the answers
// that replace it on every build.
CASE_TEST(WishedOfferIDs, NoValueBuildsNothingAndTouchesNothing) {
    const WishCase& c = GetParam();
    EXPECT_FALSE(c.build(JSON()));
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), kSeed);
}

INSTANTIATE_CASES(Answers, WishedOfferIDs, kWishCases,
                  [](const auto& info) { return nameOf(info.param.name); });

TEST(WishedOfferIDsObservers, HearEveryBuildOnce) {
    std::vector<std::vector<std::int64_t>> heard;
    auto subscription = KOZWishManager::wishedOfferIDs().subscribe([&](const auto& ids) { heard.push_back(ids); });
    // Drops whatever was delivered while subscribing, so that the comparison below counts only
    // what the builds send.
    heard.clear();
    makeModel<KOZCityNew>(parse(R"({"wished_offer_ids": [1]})"));
    // An empty object builds nothing and so must not notify; that is why three calls give two
    // entries.
    makeModel<KOZCityNew>(parse("{}"));
    makeModel<KOZMainV2>(parse(R"({"wishlists": [2]})"));
    // The entries follow the order of the builds: {1} from the city page, then {2} from the home
    // feed.
    EXPECT_EQ(heard, (std::vector<std::vector<std::int64_t>>{{1}, {2}}));
    // The callback holds a reference to the local vector, so it has to be detached before the test
    // returns. Doing so before the reset also keeps that last change out of the vector.
    subscription->dispose();
    KOZWishManager::wishedOfferIDs().set({});
}

// --- partner-hotel links -------------------------------------------------------

struct HotelLinkCase {
    const char* name;
    const char* json;
    // The expected booking link. It is empty text when there is neither a usable template nor an
    // origin link, whereas the search link is none in the same situation.
    const char* hotelUrl;
    const char* searchUrl;  // nullptr: none
};

// The template is percent-decoded first and filled afterwards, so an encoded "%7B%3Aufi%7D" works
// as a placeholder while inserted values keep their own encoding: "a b&c=d#e/f?g" goes in as
// "a%20b%26c%3Dd%23e%2Ff%3Fg". The search link fills only {:ufi} and leaves the dates. A missing
// date keeps its placeholder, but a missing ufi is replaced by nothing. A template that does not
// decode, such as "p=100%" or "x%FF", is dropped whole in favour of "origin_url".
const HotelLinkCase kHotelLinkCases[] = {
    {"fills_all", R"({"pattern_url": "https://h.com/?d={:ufi}&in={:checkin}&out={:checkout}", "ufi": "-7",
                      "checkin": "2024-05-01", "checkout": "2024-05-03", "origin_url": "https://o"})",
     "https://h.com/?d=-7&in=2024-05-01&out=2024-05-03", "https://h.com/?d=-7&in={:checkin}&out={:checkout}"},
    {"percent_encoded_template",
     R"({"pattern_url": "https%3A%2F%2Fh.com%2F%3Fd%3D%7B%3Aufi%7D%26in%3D%7B%3Acheckin%7D", "ufi": "9",
         "checkin": "d1"})",
     "https://h.com/?d=9&in=d1", "https://h.com/?d=9&in={:checkin}"},
    {"every_occurrence", R"({"pattern_url": "{:ufi}/{:ufi}", "ufi": "u"})", "u/u", "u/u"},
    {"dates_missing_stay", R"({"pattern_url": "x?d={:ufi}&in={:checkin}&out={:checkout}", "ufi": "1"})",
     "x?d=1&in={:checkin}&out={:checkout}", "x?d=1&in={:checkin}&out={:checkout}"},
    {"ufi_missing_is_removed", R"({"pattern_url": "x?d={:ufi}", "origin_url": "o"})", "x?d=", "x?d="},
    {"values_are_percent_encoded", R"({"pattern_url": "x?d={:ufi}&in={:checkin}", "ufi": "a b&c=d#e/f?g", "checkin": "오늘"})",
     "x?d=a%20b%26c%3Dd%23e%2Ff%3Fg&in=%EC%98%A4%EB%8A%98", "x?d=a%20b%26c%3Dd%23e%2Ff%3Fg&in={:checkin}"},
    {"placeholders_case_sensitive", R"({"pattern_url": "x?d={:UFI}", "ufi": "1"})", "x?d={:UFI}", "x?d={:UFI}"},
    {"stray_percent_falls_back", R"({"pattern_url": "x?d={:ufi}&p=100%", "ufi": "1", "origin_url": "https://o"})",
     "https://o", "https://o"},
    {"stray_percent_no_origin", R"({"pattern_url": "x%zz", "ufi": "1"})", "", nullptr},
    {"not_utf8_falls_back", R"({"pattern_url": "x%FF", "origin_url": "o"})", "o", "o"},
    {"no_template", R"({"ufi": "1", "origin_url": "https://o"})", "https://o", "https://o"},
    {"nothing", R"({"city_name": "Osaka"})", "", nullptr},
};

class PartnerHotelLinks : public CaseTest<HotelLinkCase> {};

CASE_TEST(PartnerHotelLinks, FillOrFallBack) {
    const HotelLinkCase& c = GetParam();
    auto info = makeModel<KOZExternalHotelInfo>(parse(c.json));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->hotelUrlString(), c.hotelUrl);
    // The null check comes first because a std::string must not be made from a null pointer;
    // nullptr in the table thus compares as an absent link.
    EXPECT_EQ(info->searchHotelUrlString(), c.searchUrl ? std::optional<std::string>(c.searchUrl) : std::nullopt);
}

INSTANTIATE_CASES(Templates, PartnerHotelLinks, kHotelLinkCases,
                  [](const auto& info) { return nameOf(info.param.name); });

// Runs once on a single record and changes it step by step, so the order of the calls matters:
// each expectation builds on the writes before it.
TEST(PartnerHotelLinks, WrittenDatesFillOnlyTheRecordWrittenTo) {
    auto country = makeModel<KOZCountry>(parse(
        R"({"key_name": "jp", "external_hotel_info": {"pattern_url": "x?in={:checkin}&out={:checkout}&d={:ufi}",
                                                        "ufi": "5", "checkin": "old"}})"));
    // This record is separate from the country it was read from. The writes below change it alone
    // and do not flow back into the country's JSON.
    auto info = country->externalHotelInfo();
    info->setCheckin("2024-06-01");
    info->setCheckout("2024-06-02");
    // Both dates now come from the setters: "old" is overwritten, and the checkout, which was
    // never sent, gets its first value.
    EXPECT_EQ(info->hotelUrlString(), "x?in=2024-06-01&out=2024-06-02&d=5");
    // Another read builds a new record from the country's own JSON.
    EXPECT_EQ(country->externalHotelInfo()->hotelUrlString(), "x?in=old&out={:checkout}&d=5");
    // Writing none stores the empty text: the placeholder is then removed.
    info->setCheckout(std::nullopt);
    // The getter returns a present but empty text, not none. This differs from a checkout that was
    // never sent, whose placeholder stays in the link as in the check above.
    EXPECT_EQ(info->checkout(), std::optional<std::string>(""));
    EXPECT_EQ(info->hotelUrlString(), "x?in=2024-06-01&out=&d=5");
    info->setUfi(std::nullopt);
    EXPECT_EQ(info->ufi(), "");
    // A template written as none is the empty template, not a missing one:
    // it yields the empty link rather than the fallback.
    info->setOriginUrl("https://o");
    info->setPatternUrl(std::nullopt);
    EXPECT_EQ(info->hotelUrlString(), "");
}

struct SearchLinkCase {
    const char* name;
    const char* json;
    // Signed counts that are written into the link as they are: -2 adults gives "a=-2".
    std::int64_t adults, children, rooms;
    const char* checkIn;
    const char* checkOut;
    const char* link;  // nullptr: none
};

// Unlike the partner links, this URL is neither decoded nor are its values encoded:
// "%7B%3Agroup_adults%7D" stays as it is, and the date "a b/c" goes in with its space and slash.
// An empty date removes its placeholder, so "i={:checkin}&o={:checkout}" with "" and "d" gives
// "i=&o=d". Only the row without a "url" gives none.
const SearchLinkCase kSearchLinkCases[] = {
    {"fills_all",
     R"({"url": "h?a={:group_adults}&c={:group_children}&r={:no_rooms}&i={:checkin}&o={:checkout}"})", 2, 0, 1,
     "2024-05-01", "2024-05-02", "h?a=2&c=0&r=1&i=2024-05-01&o=2024-05-02"},
    {"twice", R"({"url": "{:no_rooms}-{:no_rooms}"})", 1, 1, 3, "", "", "3-3"},
    {"negative_count", R"({"url": "a={:group_adults}"})", -2, 0, 0, "", "", "a=-2"},
    {"empty_checkin_removes", R"({"url": "i={:checkin}&o={:checkout}"})", 1, 0, 1, "", "d", "i=&o=d"},
    {"no_placeholders", R"({"url": "https://h.com/x"})", 1, 0, 1, "a", "b", "https://h.com/x"},
    {"encoded_placeholders_stay", R"({"url": "a=%7B%3Agroup_adults%7D"})", 2, 0, 1, "", "", "a=%7B%3Agroup_adults%7D"},
    {"dates_unencoded", R"({"url": "i={:checkin}"})", 1, 0, 1, "a b/c", "", "i=a b/c"},
    {"no_url", R"({"name": "Osaka"})", 2, 0, 1, "a", "b", nullptr},
};

class HotelSearchLink : public CaseTest<SearchLinkCase> {};

CASE_TEST(HotelSearchLink, ValidHotelUrl) {
    const SearchLinkCase& c = GetParam();
    auto query = makeModel<KOZHotelsSearchQuery>(parse(c.json));
    ASSERT_TRUE(query);
    // The arguments go by position and the three counts share one type, so swapping two of them
    // would compile. The "fills_all" row uses the distinct values 2, 0 and 1 to expose that.
    auto link = query->validHotelUrl(c.adults, c.children, c.rooms, c.checkIn, c.checkOut);
    EXPECT_EQ(link, c.link ? std::optional<std::string>(c.link) : std::nullopt);
}

INSTANTIATE_CASES(Templates, HotelSearchLink, kSearchLinkCases,
                  [](const auto& info) { return nameOf(info.param.name); });

TEST(KOZHotelsSearch, QueriesDropEmptyElementsInOrder) {
    auto search = makeModel<KOZHotelsSearch>(parse(R"({"hotel_queries": [{"name": "a"}, {}, {"name": "b"}]})"));
    // Stops the test before the index below could run past a shorter list.
    ASSERT_EQ(search->hotelQueries().size(), 2u);
    EXPECT_EQ(search->hotelQueries()[1]->name(), std::optional<std::string>("b"));
    // A model needs at least one key to be built, so {"x": 1} stands for an answer without
    // queries; its list is empty rather than none.
    EXPECT_TRUE(makeModel<KOZHotelsSearch>(parse(R"({"x": 1})"))->hotelQueries().empty());
    EXPECT_FALSE(makeModel<KOZHotelsSearch>(parse("{}")));
    EXPECT_FALSE(makeModel<KOZAccommodations>(parse("{}")));
}

// The review score is sent as a real but kept in single precision.
TEST(KOZAccommodations, HotelReviewScoreReadsAsSinglePrecision) {
    // The empty second element is dropped, so the indexes below shift: the score sent as the text
    // "9.1" belongs to hotels[1], and the hotel without a score is hotels[2].
    auto answer = makeModel<KOZAccommodations>(
        parse(R"({"hotels": [{"review_score": 8.7}, {}, {"review_score": "9.1"}, {"name": "x"}]})"));
    auto hotels = answer->hotels();
    ASSERT_EQ(hotels.size(), 3u);
    // Rounding 8.7 to a float and widening it again gives about 8.6999998. The expected value
    // takes the same path, so an exact comparison holds.
    EXPECT_EQ(hotels[0]->reviewScore(), static_cast<double>(8.7f));
    // Guards against a getter that reads the score as a double directly, which would return 8.7
    // itself.
    EXPECT_NE(hotels[0]->reviewScore(), 8.7);
    EXPECT_EQ(hotels[1]->reviewScore(), static_cast<double>(9.1f));
    // A hotel without a score reads as 0.0, not as none.
    EXPECT_EQ(hotels[2]->reviewScore(), 0.0);
    // The count is not taken from the list: it reads 0 although three hotels were built.
    EXPECT_EQ(answer->hotelsCount(), 0);
    EXPECT_FALSE(answer->offersParent());
}

// --- deep links ----------------------------------------------------------------

struct DeeplinkCase {
    const char* name;
    std::function<std::string(const JSON&)> link;
    const char* json;
    const char* expected;
};

// Takes the concrete model type, so that its own deeplink() is called and models of different
// types can share one table.
template <class Model>
std::function<std::string(const JSON&)> linkOf() {
    return [](const JSON& json) {
        auto model = makeModel<Model>(json);
        // A model that fails to build yields a text that no row expects, so the row fails with a
        // readable message instead of dereferencing null.
        return model ? model->deeplink() : std::string("not built");
    };
}

const DeeplinkCase kDeeplinkCases[] = {
    {"guide", linkOf<KOZGuide>(), R"({"id": 42, "user_id": 5})", "koz://guides/42"},
    {"guide_wrapped", linkOf<KOZGuide>(), R"({"guide": {"id": 7}})", "koz://guides/7"},
    {"guide_user_id_only", linkOf<KOZGuide>(), R"({"user_id": 5})", "koz://guides/0"},
    {"city", linkOf<KOZCity>(), R"({"key_name": "osaka", "id": 3})", "koz://cities/osaka"},
    {"city_key_unescaped", linkOf<KOZCity>(), R"({"key_name": "new york/ü"})", "koz://cities/new york/ü"},
    {"city_without_key", linkOf<KOZCity>(), R"({"id": 3})", "koz://cities/"},
    {"popular_city", linkOf<KOZMainV2City>(), R"({"key_name": "tokyo"})", "koz://cities/tokyo"},
    {"popular_city_without_key", linkOf<KOZMainV2City>(), R"({"name": "Tokyo"})", "koz://cities/"},
    {"country", linkOf<KOZCountry>(), R"({"key_name": "japan"})", "koz://countries/japan"},
    {"country_page", linkOf<KOZCountry>(), R"({"country_info": {"key_name": "japan"}, "key_name": "x"})",
     "koz://countries/japan"},
    {"country_without_key", linkOf<KOZCountry>(), R"({"id": 1})", "koz://countries/"},
    {"recent_city", linkOf<KOZMainV2Location>(), R"({"city": "osaka", "city_name": "Osaka", "country": "japan"})",
     "koz://cities/osaka"},
    {"recent_city_empty_key_is_country", linkOf<KOZMainV2Location>(),
     R"({"city": "", "city_name": "Paris", "country": "france"})", "koz://countries/france"},
    {"recent_city_without_name_is_country", linkOf<KOZMainV2Location>(), R"({"city": "paris", "country": "france"})",
     "koz://countries/france"},
    {"recent_nothing", linkOf<KOZMainV2Location>(), R"({"featured": true})", "koz://countries/"},
    {"banner_link_as_sent", linkOf<KOZBanner>(), R"({"link_for_ios": "koz://offers/3?x=1"})", "koz://offers/3?x=1"},
    {"banner_other_scheme_as_sent", linkOf<KOZBanner>(), R"({"link_for_ios": "https://e.com"})", "https://e.com"},
    {"banner_without_link", linkOf<KOZBanner>(), R"({"id": 3})", ""},
};

class PlaceDeeplinks : public CaseTest<DeeplinkCase> {};

CASE_TEST(PlaceDeeplinks, Link) {
    const DeeplinkCase& c = GetParam();
    EXPECT_EQ(c.link(parse(c.json)), c.expected);
}

INSTANTIATE_CASES(Values, PlaceDeeplinks, kDeeplinkCases,
                  [](const auto& info) { return nameOf(info.param.name); });

TEST(PlaceDeeplinks, MadeFromKeys) {
    EXPECT_EQ(KOZCity::make("osaka")->json(), parse(R"({"key_name": "osaka"})"));
    // A city made from its key alone has no name, while a country made the same way returns empty
    // text for it, as checked further down.
    EXPECT_FALSE(KOZCity::make("osaka")->name());
    EXPECT_EQ(KOZCity::make("osaka", "Osaka")->name(), std::optional<std::string>("Osaka"));
    // Puts a known id in the process-wide list, so that a country which replaced or emptied it
    // while being made would be noticed.
    KOZWishManager::wishedOfferIDs().set({1});
    auto country = KOZCountry::make("");
    // An empty key is still a key: the record is not an empty object, so the country is built.
    EXPECT_EQ(country->json(), parse(R"({"key_name": ""})"));
    EXPECT_EQ(country->name(), "");
    EXPECT_EQ(country->deeplink(), "koz://countries/");
    // The made record has no "country_info" and so is not a country page answer; the list must
    // stay as it was.
    EXPECT_EQ(KOZWishManager::wishedOfferIDs().value(), std::vector<std::int64_t>{1});
    KOZWishManager::wishedOfferIDs().set({});
}

// --- home feed -----------------------------------------------------------------

TEST(KOZMainV2Location, ImageOfACityFallsBackToItsCountry) {
    // The city landscape is present but has no "urls", so no image can come from it and the
    // country's "c.jpg" is used.
    auto city = makeModel<KOZMainV2Location>(parse(R"({"city": "osaka", "city_name": "Osaka", "country": "japan",
        "country_name": "Japan", "city_landscape": {"id": 1}, "country_landscape": {"urls": {"medium": "c.jpg"}}})"));
    auto type = city->type();
    // The type holds either a city or a country. This stops the test if it is not a city, before
    // the fields are read through the pointer.
    ASSERT_TRUE(type.cityWithCountry());
    EXPECT_EQ(type.cityWithCountry()->cityName, "Osaka");
    EXPECT_EQ(type.cityWithCountry()->countryKeyName, "japan");
    EXPECT_EQ(type.cityWithCountry()->imageUrl, std::optional<std::string>("c.jpg"));
    // The type builds its own link, which has to agree with the one the location itself gives.
    EXPECT_EQ(type.deeplink(), city->deeplink());

    // A country never looks at the city landscape.
    auto country = makeModel<KOZMainV2Location>(parse(R"({"city": "osaka", "country": "japan", "featured": true,
        "city_landscape": {"urls": {"medium": "city.jpg"}}})"));
    // "city" alone does not make it a city: without "city_name" the place is a country.
    ASSERT_TRUE(country->type().country());
    EXPECT_TRUE(country->type().country()->featured);
    // There is no fallback in this direction: "city.jpg" is sent, yet the country's image is none.
    EXPECT_FALSE(country->type().country()->imageUrl);
}

TEST(KOZMainV2, NearbyOffersAreRewrittenAndHistoryHidesSubBanners) {
    auto feed = makeModel<KOZMainV2>(parse(R"({"nearby_offers": [{"id": 1}], "small_banners": [{"id": 5}, {}],
                                               "recent_offers": [{"id": 9}]})"));
    ASSERT_TRUE(feed);
    // The history flag is not derived from the feed: it starts out false although a recent offer
    // was sent, and changes through its setter.
    EXPECT_FALSE(feed->isHaveHistory());
    ASSERT_EQ(feed->subBanners().size(), 1u);
    feed->setIsHaveHistory(true);
    // The flag only hides: the sub banners read as empty, while the small banners still hold the
    // one banner that was sent.
    EXPECT_TRUE(feed->subBanners().empty());
    EXPECT_EQ(feed->smallBanners().size(), 1u);

    // A separate list of the recent offers. Adding to it leaves the feed alone, which the size
    // check after the rewrite confirms.
    auto offers = feed->recentOffers();
    offers.push_back(KOZOffer::make(4));
    // Replaces the sent list rather than adding to it: id 1 is gone, and the two offers handed
    // over read back in order as 9 and 4.
    feed->setNearbyOffers(offers);
    auto nearby = feed->nearbyOffers();
    ASSERT_EQ(nearby.size(), 2u);
    EXPECT_EQ(nearby[0]->json(), parse(R"({"id": 9})"));
    EXPECT_EQ(nearby[1]->json(), parse(R"({"id": 4})"));
    EXPECT_EQ(feed->recentOffers().size(), 1u);
    feed->setNearbyOffers({});
    // Writing no offers stores an empty array under the key; the key is not removed.
    EXPECT_EQ(feed->json()["nearby_offers"], JSON::array());
    EXPECT_TRUE(feed->nearbyOffers().empty());
}

TEST(KOZMainV2, OptionalListsAndNestedBlocks) {
    auto feed = makeModel<KOZMainV2>(parse(R"({"external_hotel": {}, "reservations_for_review_reminder": [{}, {"reservation_id": 1}],
        "popular_cities": [{"popular_keywords": ["a", null, 3]}]})"));
    // An empty block reads as none, just as a missing one would.
    EXPECT_FALSE(feed->externalHotel());
    ASSERT_EQ(feed->reservationsForReviewReminder()->size(), 1u);
    // Text lists convert their elements instead of dropping them: null becomes "" and 3 becomes
    // "3", so positions are kept. Lists of records behave differently, as the reminder list above
    // drops its {}.
    EXPECT_EQ(feed->popularCities()[0]->popularKeywords(), (std::vector<std::string>{"a", "", "3"}));
    auto bare = makeModel<KOZMainV2>(parse(R"({"x": 1})"));
    EXPECT_FALSE(bare->reservationsForReviewReminder());
    // A sent but empty list is present and empty, unlike the none of a feed that lacks the key.
    EXPECT_TRUE(makeModel<KOZMainV2>(parse(R"({"reservations_for_review_reminder": []})"))
                    ->reservationsForReviewReminder()
                    ->empty());
}

struct NearbyCase {
    const char* name;
    const char* feed;
    bool history;
    bool agree;
    int keptOffers;  // -1: none handed over
    // The expected rows in display order, joined by commas; "" means the section shows nothing.
    const char* rows;
    // The number of nearby offers in the feed after the call, which differs from the number sent
    // when kept offers were handed over.
    std::size_t feedNearbyAfter;
};

// Rows appear only with history and while travelling abroad. Without permission the consent row is
// shown even though an offer exists; with permission the offers row needs at least one offer. Kept
// offers replace the feed's own list before that and regardless of the outcome: the last row shows
// nothing, yet its feed goes from one offer to two.
const NearbyCase kNearbyCases[] = {
    {"no_history", R"({"is_traveling_abroad": true, "nearby_offers": [{"id": 1}]})", false, true, -1, "", 1},
    {"not_abroad", R"({"nearby_offers": [{"id": 1}]})", true, true, -1, "", 1},
    {"shows_offers", R"({"is_traveling_abroad": true, "nearby_offers": [{"id": 1}]})", true, true, -1, "offers,sep", 1},
    {"no_permission_even_with_offers", R"({"is_traveling_abroad": true, "nearby_offers": [{"id": 1}]})", true, false,
     -1, "consent,sep", 1},
    {"permission_without_offers", R"({"is_traveling_abroad": true})", true, true, -1, "", 0},
    {"kept_offers_replace_more", R"({"is_traveling_abroad": true, "nearby_offers": [{"id": 1}]})", true, true, 3,
     "offers,sep", 3},
    {"kept_empty_replaces", R"({"is_traveling_abroad": true, "nearby_offers": [{"id": 1}]})", true, true, 0, "", 0},
    {"kept_replace_without_history", R"({"nearby_offers": [{"id": 1}]})", false, false, 2, "", 2},
};

class NearbySection : public CaseTest<NearbyCase> {};

CASE_TEST(NearbySection, RowsFollowHistoryAbroadAndPermission) {
    const NearbyCase& c = GetParam();
    auto feed = makeModel<KOZMainV2>(parse(c.feed));
    ASSERT_TRUE(feed);
    // Has to come before the section is built, because the flag is part of what decides the rows.
    feed->setIsHaveHistory(c.history);
    // The outer optional separates "nothing handed over" from "an empty list handed over"; the
    // latter wipes the feed's nearby offers.
    std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>> kept;
    if (c.keptOffers >= 0) {
        // Creates the list even for a count of 0, where the loop below adds nothing; without it
        // that row would look like -1.
        kept.emplace();
        for (int i = 0; i < c.keptOffers; ++i) kept->push_back(KOZOffer::make(100 + i));
    }
    auto section = nearbyOffersSection(*feed, kept, c.agree);
    std::string rows;
    for (auto row : section.rows) {
        // A comma goes in only once there is text before it. A row that is neither offers nor
        // consent is written as "sep".
        rows += std::string(rows.empty() ? "" : ",") +
                (row == KOZMainV2NearbyOffersSection::Row::nearbyOffers       ? "offers"
                 : row == KOZMainV2NearbyOffersSection::Row::nearbyForNotAgree ? "consent"
                                                                               : "sep");
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(feed->nearbyOffers().size(), c.feedNearbyAfter);
    // The section carries offers only when it shows the offers row. In the consent case it has 0,
    // although the feed still holds 1.
    EXPECT_EQ(section.offers.size(), std::string(c.rows).starts_with("offers") ? c.feedNearbyAfter : 0u);
}

INSTANTIATE_CASES(Values, NearbySection, kNearbyCases,
                  [](const auto& info) { return nameOf(info.param.name); });

// --- city page and other answers ---------------------------------------------

struct BestSellerCase {
    const char* name;
    const char* json;
    bool emptyWhenFeatured;
    bool emptyOtherwise;
};

// The flag chooses which kinds are counted. Tickets and utilities count only when it is true,
// popular only when it is false, so {"tickets": [{"id": 1}]} is not empty for true and empty for
// false. Elements that build no offer, {} or [], do not count, and a list sent as an object or a
// number is taken as empty.
const BestSellerCase kBestSellerCases[] = {
    {"tickets_only", R"({"tickets": [{"id": 1}]})", false, true},
    {"popular_only", R"({"popular": [{"id": 1}]})", true, false},
    {"only_empty_elements", R"({"popular": [{}], "utilities": [{}, []]})", true, true},
    {"lists_not_arrays", R"({"popular": {"id": 1}, "snap": 3})", true, true},
    {"last_kind_counts", R"({"utilities": [{"id": 2}], "popular": []})", false, true},
};

class BestSellers : public CaseTest<BestSellerCase> {};

CASE_TEST(BestSellers, IsEmpty) {
    const BestSellerCase& c = GetParam();
    // The row holds only the inner block, which is placed under "experience_offers" so that it is
    // read through the city page as in a real answer.
    auto page = makeModel<KOZCityNew>(JSON::object({{"experience_offers", parse(c.json)}}));
    ASSERT_TRUE(page && page->experienceOffers());
    EXPECT_EQ(page->experienceOffers()->isEmpty(true), c.emptyWhenFeatured);
    EXPECT_EQ(page->experienceOffers()->isEmpty(false), c.emptyOtherwise);
}

INSTANTIATE_CASES(Values, BestSellers, kBestSellerCases,
                  [](const auto& info) { return nameOf(info.param.name); });

// The two answers carry the country in different places: lodgings read it inside "offers_parent",
// hotels read it at the top level. Each record also has a city in a place its answer does not
// look, which must read as none rather than be picked up.
TEST(KOZAccommodationAnswers, PlaceIsReadWhereEachAnswerCarriesIt) {
    auto lodging = makeModel<KOZAccommodationLodgingsOffers>(
        parse(R"({"city_info": {"key_name": "top"}, "offers_parent": {"country_info": {"key_name": "jp"}}})"));
    EXPECT_FALSE(lodging->cityInfo());
    EXPECT_EQ(lodging->countryInfo()->keyName(), "jp");
    auto hotels = makeModel<KOZAccommodationHotelsOffers>(
        parse(R"({"offers_parent": {"city_info": {"key_name": "inner"}}, "country_info": {"key_name": "jp"}})"));
    EXPECT_FALSE(hotels->cityInfo());
    EXPECT_EQ(hotels->countryInfo()->keyName(), "jp");
}

TEST(KOZCountries, RegionsAreNoneWithoutAnArray) {
    EXPECT_FALSE(makeModel<KOZCountries>(parse(R"({"x": 1})"))->regionInfos());
    // The empty region is dropped, so the only one left, at index 0, is the second that was sent.
    auto regions = makeModel<KOZCountries>(parse(R"({"region_infos": [{}, {"name": "x", "country_infos": [{"key_name": "jp"}]}]})"))
                       ->regionInfos();
    ASSERT_EQ(regions->size(), 1u);
    EXPECT_EQ((*regions)[0]->countries()[0]->keyName(), "jp");
}

TEST(KOZWishList, OfferIdsAndTravelDates) {
    EXPECT_FALSE(makeModel<KOZWishList>(parse(R"({"x": 1})"))->offerIDs());
    // An optional equals a plain vector only when it holds one, so this also rules out none for an
    // empty array.
    EXPECT_EQ(makeModel<KOZWishList>(parse(R"({"offer_ids": []})"))->offerIDs(), std::vector<std::int64_t>{});
    // A null id is kept as 0 in its place, so the list has as many entries as were sent.
    EXPECT_EQ(makeModel<KOZWishList>(parse(R"({"offer_ids": [3, null, 1]})"))->offerIDs(),
              (std::vector<std::int64_t>{3, 0, 1}));
    auto groups = makeModel<KOZWishListCities>(
        parse(R"({"wishlists_groups": [{"wished_travel_date": {}}, {}, {"wished_travel_date": {"travel_begin_at": "a"}}]})"))
                      ->wishlistsGroups();
    // Of three groups only the bare {} is dropped. The first one survives because it has a key,
    // even though that key's value is empty.
    ASSERT_EQ(groups->size(), 2u);
    // The empty date record reads as none, so a group can exist without a travel date.
    EXPECT_FALSE((*groups)[0]->wishedTravelDate());
    EXPECT_EQ((*groups)[1]->wishedTravelDate()->travelBeginAt(), std::optional<std::string>("a"));
}

}  // namespace

}  // namespace place_models_tests
