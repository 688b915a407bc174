/*
 * Drives OfferList through tables of cases and compares the request dictionary it builds with an
 * exact expected map. A query is created from a ListType, which holds the place, theme or position
 * and may hold an opening dictionary of filters. Later update, clear, set and paging calls change
 * the query, and dictionary() turns its current state into request keys. Values that never reach
 * those keys, such as classification names, are checked through get() instead. The remaining tests
 * cover sort orders, the debug log and the parser that turns a query text into such an opening
 * dictionary.
 */
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/KOZParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using OfferList = Parameters::OfferList;
using ListType = OfferList::ListType;
using OrderType = OfferList::OrderType;
using Update = OfferList::UpdateParameterType;
using Get = OfferList::GetParameterType;
using Clear = OfferList::ClearParameterType;
using Map = Variant::Map;
using List = Variant::List;

std::shared_ptr<KOZCountryProtocol> japan() { return KOZCountry::make("japan"); }
std::shared_ptr<KOZCityProtocol> tokyo() { return KOZCity::make("tokyo"); }

// Equality is on the whole map, so an unexpected extra key fails a case just as a missing one
// does. That is how the tables prove that a filter was ignored: its key is simply absent from the
// expected map. Both sides are printed on failure.
void expectMap(const Map& actual, const Map& expected) {
    EXPECT_TRUE(actual == expected) << "actual:   " << Variant(actual).describe()
                                    << "\nexpected: " << Variant(expected).describe();
}

// ---- Creation and reading the opening dictionary -----------------------------------

struct CreationCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // A factory rather than a finished query, so the OfferList is built while its test runs and
    // not while the static table is being initialised.
    std::function<std::shared_ptr<OfferList>()> make;
    // Page and order are present in each creation case, even with no filter set. Instant booking
    // that is off is shown by leaving its key out, whereas a group tour is sent explicitly as
    // private_tour "false".
    Map expected;
};

// Builds the list type that adds no place, theme or position keys, so a result is page 1, order
// popular and whatever the dictionary contributed. Cases that test a single filter use it to keep
// that filter's effect visible.
std::shared_ptr<OfferList> offerList(Map parameter) {
    return std::make_shared<OfferList>(ListType::offerList{std::move(parameter)});
}

// Each filter has its own rule for odd input. Instant booking takes "yes", "1", "TRUE", "  -007"
// or a true flag as on, and "no", "0" or "" as off; the number 0 is not read, so nearby keeps its
// starting "true". Private tour accepts only the word true, in any case tested, and turns "1" or a
// true flag into a group tour. An order must match a raw value exactly. Dates need a text
// start_date, are not parsed, and lose only the end if end_date is no text. Lists must hold
// nothing but texts.
const CreationCase kCreationCases[] = {
    {"TabWithCountryOnly",
     [] { return std::make_shared<OfferList>(ListType::offerListTab{japan(), nullptr, std::nullopt}); },
     {{"country", "japan"}, {"page", 1}, {"order", "popular"}}},
    {"TabWithoutCountrySendsEmptyCountry",
     [] { return std::make_shared<OfferList>(ListType::offerListTab{nullptr, nullptr, std::nullopt}); },
     {{"country", ""}, {"page", 1}, {"order", "popular"}}},
    {"HotdealTabWithCity",
     [] { return std::make_shared<OfferList>(ListType::offerListHotdeal{japan(), tokyo(), std::nullopt}); },
     {{"country", "japan"}, {"city", "tokyo"}, {"page", 1}, {"order", "popular"}}},
    {"LandmarkListSendsNoPlace",
     [] {
         // A landmark list carries a country, a city and a landmark, yet none of them appears in
         // the dictionary. Only page and order are expected.
         return std::make_shared<OfferList>(
             ListType::offerListLandmark{japan(), tokyo(), KOZLandmark::make("tower", 3), std::nullopt});
     },
     {{"page", 1}, {"order", "popular"}}},
    {"NearbyStartsByDistanceWithInstantBooking",
     [] { return std::make_shared<OfferList>(ListType::nearby{37.5665, 126.978, std::nullopt}); },
     {{"lat", 37.5665}, {"lng", 126.978}, {"page", 1}, {"order", "distance"}, {"ignore_wait_confirm", "true"}}},
    {"NearbyDictionaryTurnsInstantBookingOff",
     [] { return std::make_shared<OfferList>(ListType::nearby{1.5, 2.5, Map{{"ignore_wait_confirm", "false"}}}); },
     {{"lat", 1.5}, {"lng", 2.5}, {"page", 1}, {"order", "distance"}}},
    {"NearbyIgnoresNumberForInstantBooking",
     [] { return std::make_shared<OfferList>(ListType::nearby{1.5, 2.5, Map{{"ignore_wait_confirm", 0}}}); },
     {{"lat", 1.5}, {"lng", 2.5}, {"page", 1}, {"order", "distance"}, {"ignore_wait_confirm", "true"}}},
    {"ThemeCategoryFromCategoryText",
     [] {
         // On a theme list the plain "category" text is sent as theme_category. The same key on a
         // tab or a plain offer list ends up under categories[].
         return std::make_shared<OfferList>(ListType::themeOfferList{KOZTheme::make(7), Map{{"category", "tour"}}});
     },
     {{"theme_id", 7}, {"theme_category", "tour"}, {"page", 1}, {"order", "recommended"}}},
    {"ThemeListWithoutThemeSendsNoThemeID",
     [] { return std::make_shared<OfferList>(ListType::themeOfferList{nullptr, std::nullopt}); },
     {{"page", 1}, {"order", "recommended"}}},
    {"TabCategoryFromCategoryText",
     [] {
         // The opening key is "category" but the request key is "categories[]", so the value
         // "ticket" changes its key on the way through.
         return std::make_shared<OfferList>(ListType::offerListTab{japan(), nullptr, Map{{"category", "ticket"}}});
     },
     {{"country", "japan"}, {"categories[]", "ticket"}, {"page", 1}, {"order", "popular"}}},
    {"CategoryThatIsNoTextIsIgnored", [] { return offerList({{"category", 5}}); }, {{"page", 1}, {"order", "popular"}}},
    {"CategoriesKeyTakesText", [] { return offerList({{"categories[]", "snap"}}); },
     {{"categories[]", "snap"}, {"page", 1}, {"order", "popular"}}},
    {"CategoriesKeyWithNumberGivesEmptyCode", [] { return offerList({{"categories[]", 4}}); },
     {{"categories[]", ""}, {"page", 1}, {"order", "popular"}}},
    {"InstantYes", [] { return offerList({{"ignore_wait_confirm", "yes"}}); },
     {{"page", 1}, {"order", "popular"}, {"ignore_wait_confirm", "true"}}},
    {"InstantOne", [] { return offerList({{"ignore_wait_confirm", "1"}}); },
     {{"page", 1}, {"order", "popular"}, {"ignore_wait_confirm", "true"}}},
    {"InstantUpperTRUE", [] { return offerList({{"ignore_wait_confirm", "TRUE"}}); },
     {{"page", 1}, {"order", "popular"}, {"ignore_wait_confirm", "true"}}},
    {"InstantPaddedSignedDigit", [] { return offerList({{"ignore_wait_confirm", "  -007"}}); },
     {{"page", 1}, {"order", "popular"}, {"ignore_wait_confirm", "true"}}},
    {"InstantFlag", [] { return offerList({{"ignore_wait_confirm", true}}); },
     {{"page", 1}, {"order", "popular"}, {"ignore_wait_confirm", "true"}}},
    {"InstantNo", [] { return offerList({{"ignore_wait_confirm", "no"}}); }, {{"page", 1}, {"order", "popular"}}},
    {"InstantZero", [] { return offerList({{"ignore_wait_confirm", "0"}}); }, {{"page", 1}, {"order", "popular"}}},
    {"InstantEmpty", [] { return offerList({{"ignore_wait_confirm", ""}}); }, {{"page", 1}, {"order", "popular"}}},
    {"PrivateTourTRUE", [] { return offerList({{"private_tour", "TRUE"}}); },
     {{"page", 1}, {"order", "popular"}, {"private_tour", "true"}}},
    {"PrivateTourOneIsGroup", [] { return offerList({{"private_tour", "1"}}); },
     {{"page", 1}, {"order", "popular"}, {"private_tour", "false"}}},
    {"PrivateTourFlagIsGroup", [] { return offerList({{"private_tour", true}}); },
     {{"page", 1}, {"order", "popular"}, {"private_tour", "false"}}},
    {"OrderPrice", [] { return offerList({{"order", "price"}}); }, {{"page", 1}, {"order", "price"}}},
    {"OrderUnknownKeepsDefault", [] { return offerList({{"order", "cheapest"}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"OrderWrongCaseKeepsDefault", [] { return offerList({{"order", "PRICE"}}); }, {{"page", 1}, {"order", "popular"}}},
    {"OrderNumberKeepsDefault", [] { return offerList({{"order", 3}}); }, {{"page", 1}, {"order", "popular"}}},
    {"OnlyEndDateSetsNoRange", [] { return offerList({{"end_date", "2024-05-03"}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"OnlyStartDateHasNoEnd", [] { return offerList({{"start_date", "2024-05-01"}}); },
     {{"page", 1}, {"order", "popular"}, {"start_date", "2024-05-01"}}},
    {"BothDates", [] { return offerList({{"start_date", "2024-05-01"}, {"end_date", "2024-05-03"}}); },
     {{"page", 1}, {"order", "popular"}, {"start_date", "2024-05-01"}, {"end_date", "2024-05-03"}}},
    {"StartDateNumberSetsNoRange", [] { return offerList({{"start_date", 20240501}, {"end_date", "2024-05-03"}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"EndDateNumberGivesOpenRange", [] { return offerList({{"start_date", "2024-05-01"}, {"end_date", 3}}); },
     {{"page", 1}, {"order", "popular"}, {"start_date", "2024-05-01"}}},
    {"UnparsableDatesGoAsGiven", [] { return offerList({{"start_date", "not a date"}, {"end_date", ""}}); },
     {{"page", 1}, {"order", "popular"}, {"start_date", "not a date"}, {"end_date", ""}}},
    {"TagsList", [] { return offerList({{"tags[]", List{"a", "b"}}}); },
     {{"page", 1}, {"order", "popular"}, {"tags[]", List{"a", "b"}}}},
    {"SingleTagTextSetsNone", [] { return offerList({{"tags[]", "a"}}); }, {{"page", 1}, {"order", "popular"}}},
    {"TagsWithNumberSetNone", [] { return offerList({{"tags[]", List{"a", 2}}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"ServicesListGivesCodes", [] { return offerList({{"services", List{"pickup", "guide"}}}); },
     {{"page", 1}, {"order", "popular"}, {"services", List{"pickup", "guide"}}}},
    {"SingleServiceTextSetsNone", [] { return offerList({{"services", "pickup"}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"KeywordsList", [] { return offerList({{"popular_keywords", List{"온천"}}}); },
     {{"page", 1}, {"order", "popular"}, {"popular_keywords", List{"온천"}}}},
    {"SingleKeywordTextSetsNone", [] { return offerList({{"popular_keywords", "온천"}}); },
     {{"page", 1}, {"order", "popular"}}},
    {"PlaceAndPagingKeysAreNotRead",
     [] {
         // Keys that the query derives from its list type or its own paging must not be
         // overridable from the opening dictionary: page stays 1 although "5" is given. The last
         // entry shows that key names are case sensitive, since "Order" does not change the sort
         // order.
         return offerList({{"country", "japan"},
                           {"city", "tokyo"},
                           {"theme_id", "7"},
                           {"page", "5"},
                           {"landmarks[]", List{"x"}},
                           {"lat", "1"},
                           {"theme_category", "x"},
                           {"Order", "price"}});
     },
     {{"page", 1}, {"order", "popular"}}},
    {"DeepLinkTextReadsItsFilters",
     [] {
         // Joins the parser to the constructor. The parser strips the brackets, so tags[]=a
         // arrives under "tags", while the opening dictionary is read under "tags[]"; the expected
         // map therefore has no tags. The page=x piece is ignored like any other paging key.
         return offerList(OfferList::dictionary(
             "order=reviews&ignore_wait_confirm=yes&start_date=2024-05-01&end_date=2024-05-03&private_tour=TRUE"
             "&category=tour&tags[]=a&page=x"));
     },
     {{"categories[]", "tour"},
      {"page", 1},
      {"order", "reviews"},
      {"start_date", "2024-05-01"},
      {"end_date", "2024-05-03"},
      {"ignore_wait_confirm", "true"},
      {"private_tour", "true"}}},
    {"WishlistAndNone",
     [] { return std::make_shared<OfferList>(ListType::wishlist{Map{{"order", "cities"}}}); },
     {{"page", 1}, {"order", "cities"}}},
    {"FiltersGivenDirectlyReadNoDictionary",
     [] {
         // With filters passed as separate arguments the list type's dictionary is not consulted:
         // order stays distance, not price. Nearby's automatic instant booking is not applied
         // either, so ignore_wait_confirm is absent. The null entry among the services is dropped,
         // leaving only "svc", and the open range sends no end_date.
         return std::make_shared<OfferList>(ListType::nearby{1.5, 2.5, Map{{"order", "price"}}},
                                            std::vector<std::string>{"k"},
                                            OfferList::Classifications{KOZClassification::make("n", "svc"), nullptr},
                                            OfferList::DateRange::date("2024-01-01", std::nullopt));
     },
     {{"lat", 1.5},
      {"lng", 2.5},
      {"page", 1},
      {"order", "distance"},
      {"popular_keywords", List{"k"}},
      {"services", List{"svc"}},
      {"start_date", "2024-01-01"}}},
};

// The case type is fixed by the base template, so each table has a fixture of its own.
class OfferListCreationTest : public CaseTest<CreationCase> {};

CASE_TEST(OfferListCreationTest, DictionaryHoldsExactlyTheseKeys) {
    const CreationCase& c = GetParam();
    // Only the state right after construction is read here; no update or paging has run, which is
    // why page is 1 throughout this table.
    expectMap(c.make()->dictionary(), c.expected);
}

INSTANTIATE_CASES(Cases, OfferListCreationTest, kCreationCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Changes: update, clear, set, paging ---------------------------------------------

struct ChangeCase {
    const char* name;
    // Returns a list type instead of a query, because the test builds the query itself and then
    // hands it to the change below.
    std::function<ListType()> listType;
    // Receives the live query by reference and may make several calls in a row; only the state
    // after the last one is compared.
    std::function<void(OfferList&)> change;
    Map expected;
};

// Starts sorted by recommended and sends theme_id 7, which makes it suitable for showing what a
// clear does to a non-default order. It is also used by the ordering table.
ListType themeList() { return ListType::themeOfferList{KOZTheme::make(7), std::nullopt}; }
// No opening dictionary at all, so filters seen in a result must come from the change under test.
ListType plainList() { return ListType::offerList{std::nullopt}; }

// Every filter set, on page 3, sorted by reviews.
void fillEverything(OfferList& query) {
    query.update(Update::order{OrderType::reviews});
    query.update(Update::instantlyBooking{true});
    query.update(Update::keywords{std::vector<std::string>{"k"}});
    // Name and code differ on purpose in effect: the request carries the code "cat", so a mix-up
    // with the name "c" would show in the expected map.
    query.update(Update::category{KOZClassification::make("c", "cat")});
    // Set on any list type, but sent only by a theme list, so cases on plainList do not show it.
    query.update(Update::themeCategory{KOZClassification::make("t", "thm")});
    query.update(Update::services{OfferList::Classifications{KOZClassification::make("", "svc")}});
    query.update(Update::dateRange{OfferList::DateRange::date("2024-05-01", "2024-05-03")});
    // Landmarks are stored in the query and can be read with get(), but no expected dictionary
    // contains them, not even when everything is set.
    query.update(Update::landmarks{OfferList::Classifications{KOZClassification::make("", "lm")}});
    // The code decides what is sent: "private" gives private_tour "true" and "group" gives
    // "false".
    query.update(Update::privateTour{KOZClassification::make("private", "private")});
    query.update(Update::tags{std::vector<std::string>{"t1", "t2"}});
    // Two steps from the starting page 1 give page 3. This lets later cases tell a page that was
    // kept from one that was reset.
    query.nextPage();
    query.nextPage();
}

// The changes differ in what they do to paging and sorting. An update leaves the page where it is,
// whereas a clear, even of a single field, returns to page 1 and resets the order. The reset order
// is distance for nearby and popular for the other list types tested, including the theme list
// that started at recommended. Values owned by the list type, such as theme_id or lat and lng,
// survive a clear.
const ChangeCase kChangeCases[] = {
    {"EverythingSetOnThemeList", themeList, fillEverything,
     {{"theme_id", 7},
      {"theme_category", "thm"},
      {"categories[]", "cat"},
      {"page", 3},
      {"order", "reviews"},
      {"popular_keywords", List{"k"}},
      {"services", List{"svc"}},
      {"start_date", "2024-05-01"},
      {"end_date", "2024-05-03"},
      {"ignore_wait_confirm", "true"},
      {"private_tour", "true"},
      {"tags[]", List{"t1", "t2"}}}},
    {"ClearAllOnThemeListSortsByPopular", themeList,
     [](OfferList& q) {
         fillEverything(q);
         // Removes each filter that fillEverything put into the dictionary. Only theme_id remains
         // beside page and order, because it comes from the list type and not from a filter field.
         q.clear(Clear::all);
     },
     {{"theme_id", 7}, {"page", 1}, {"order", "popular"}}},
    {"ClearOfferlistAllKeepsCategoryDatesAndPrivateTour", themeList,
     [](OfferList& q) {
         fillEverything(q);
         // Narrower than a full clear. Theme category, keywords, services, instant booking and
         // tags go, while category, dates and private tour stay. The page falls from 3 to 1 and
         // the order from reviews to popular.
         q.clear(Clear::offerlistAll);
     },
     {{"theme_id", 7},
      {"categories[]", "cat"},
      {"page", 1},
      {"order", "popular"},
      {"start_date", "2024-05-01"},
      {"end_date", "2024-05-03"},
      {"private_tour", "true"}}},
    {"ClearFilterDropsKeywordsAndServices", plainList,
     [](OfferList& q) {
         fillEverything(q);
         // Narrower still than offerlistAll: instant booking and tags survive here as well. Page
         // and order are reset all the same.
         q.clear(Clear::filter);
     },
     // The theme category is set but only a theme list sends it.
     {{"categories[]", "cat"},
      {"page", 1},
      {"order", "popular"},
      {"start_date", "2024-05-01"},
      {"end_date", "2024-05-03"},
      {"ignore_wait_confirm", "true"},
      {"private_tour", "true"},
      {"tags[]", List{"t1", "t2"}}},
     },
    {"ClearCategory", plainList,
     [](OfferList& q) {
         q.update(Update::category{KOZClassification::make("c", "cat")});
         // A second filter is set so that the case also proves the clear is limited to its own
         // field. The "group" code must still be sent as "false" afterwards.
         q.update(Update::privateTour{KOZClassification::make("", "group")});
         q.clear(Clear::category);
     },
     {{"page", 1}, {"order", "popular"}, {"private_tour", "false"}}},
    {"ClearDateRange", plainList,
     [](OfferList& q) {
         // Has a start but no end; clearing the range must remove it and leave the category set on
         // the next line.
         q.update(Update::dateRange{OfferList::DateRange::date("2024-05-01", std::nullopt)});
         q.update(Update::category{KOZClassification::make("c", "cat")});
         q.clear(Clear::dateRange);
     },
     {{"categories[]", "cat"}, {"page", 1}, {"order", "popular"}}},
    {"ClearPrivateTour", plainList,
     [](OfferList& q) {
         q.update(Update::privateTour{KOZClassification::make("private", "private")});
         // The tag is the control value: it must still be sent once the private tour is gone.
         q.update(Update::tags{std::vector<std::string>{"t"}});
         q.clear(Clear::privateTour);
     },
     {{"page", 1}, {"order", "popular"}, {"tags[]", List{"t"}}}},
    {"ClearOnNearbyGoesBackToDistance", [] { return ListType::nearby{1.5, 2.5, std::nullopt}; },
     [](OfferList& q) {
         // Moves away from both defaults, to price and page 2, before the clear. No category was
         // ever set, yet the clear still restores distance and page 1, and nearby's instant
         // booking stays on.
         q.update(Update::order{OrderType::price});
         q.nextPage();
         q.clear(Clear::category);
     },
     {{"lat", 1.5}, {"lng", 2.5}, {"page", 1}, {"order", "distance"}, {"ignore_wait_confirm", "true"}}},
    {"UpdateLeavesThePage", plainList,
     [](OfferList& q) {
         // Pages first and sorts second, so the expected page 2 shows that changing the order does
         // not restart the list. A caller wanting the first page again has to ask for it, for
         // instance with refresh().
         q.nextPage();
         q.update(Update::order{OrderType::recent});
     },
     {{"page", 2}, {"order", "recent"}}},
    {"RefreshGoesBackToPageOne", plainList,
     [](OfferList& q) {
         q.nextPage();
         q.refresh();
     },
     {{"page", 1}, {"order", "popular"}}},
    {"UpdateToNoneClearsFields", plainList,
     [](OfferList& q) {
         // Starts from a full query so that each empty update has something to remove. Page 3 and
         // the reviews order remain, since no update touches them.
         fillEverything(q);
         q.update(Update::keywords{std::nullopt});
         q.update(Update::category{nullptr});
         q.update(Update::themeCategory{nullptr});
         q.update(Update::services{std::nullopt});
         q.update(Update::dateRange{std::nullopt});
         q.update(Update::privateTour{nullptr});
         q.update(Update::tags{std::nullopt});
         // Switching off removes ignore_wait_confirm from the dictionary; it is not sent as
         // "false".
         q.update(Update::instantlyBooking{false});
     },
     {{"page", 3}, {"order", "reviews"}}},
    {"UpdateCityOnTabTakesTheCity",
     [] { return ListType::offerListTab{japan(), nullptr, Map{{"category", "x"}}}; },
     [](OfferList& q) { q.update(Update::city{tokyo()}); },
     {{"country", "japan"}, {"city", "tokyo"}, {"categories[]", "x"}, {"page", 1}, {"order", "popular"}}},
    {"UpdateCityOnHotdealTabChangesNothing", [] { return ListType::offerListHotdeal{japan(), nullptr, std::nullopt}; },
     [](OfferList& q) { q.update(Update::city{tokyo()}); },
     {{"country", "japan"}, {"page", 1}, {"order", "popular"}}},
    {"SetKeepsUnmentionedFields", plainList,
     [](OfferList& q) {
         q.update(Update::tags{std::vector<std::string>{"t"}});
         // Gives the query a complete range before set() is called, so that a partial date change
         // can be told from none.
         q.update(Update::dateRange{OfferList::DateRange::date("2024-05-01", "2024-05-02")});
         // An end_date without a start_date does not alter the stored range, so the end stays
         // 2024-05-02 and does not become 2024-06-01. The order in the same map is applied, and
         // the tags, which are not mentioned, are kept.
         q.set({{"end_date", "2024-06-01"}, {"order", "price"}});
     },
     {{"page", 1}, {"order", "price"}, {"start_date", "2024-05-01"}, {"end_date", "2024-05-02"}, {"tags[]", List{"t"}}}},
    {"SetWithWrongKindClearsTheField", plainList,
     [](OfferList& q) {
         q.update(Update::tags{std::vector<std::string>{"t"}});
         q.update(Update::keywords{std::vector<std::string>{"k"}});
         // A key that is present with the wrong kind of value is different from a missing key: the
         // map given for tags and the empty variant given for keywords both clear their fields.
         q.set({{"tags[]", Map{{"a", 1}}}, {"popular_keywords", Variant()}});
     },
     {{"page", 1}, {"order", "popular"}}},
    {"PlaceChangeOnTabKeepsItsDictionary", [] { return ListType::offerListTab{japan(), nullptr, std::nullopt}; },
     [](OfferList& q) {
         // Works on a local ListType. The query sees the new place only once the changed value is
         // handed back through setListType().
         ListType type = q.listType();
         type.setOfferList(KOZCountry::make("france"), KOZCity::make("paris"));
         q.setListType(type);
     },
     {{"country", "france"}, {"city", "paris"}, {"page", 1}, {"order", "popular"}}},
    {"ThemeChangeWithNoThemeKeepsTheTheme", themeList,
     [](OfferList& q) {
         ListType type = q.listType();
         // An empty theme pointer is ignored, so theme 7 stays. The pointer's type is spelled out
         // because setOfferList is overloaded for a theme and for a country with a city.
         type.setOfferList(std::shared_ptr<KOZThemeProtocol>());
         // A theme list has no use for a place: after this call neither country nor city shows up
         // in the dictionary.
         type.setOfferList(KOZCountry::make("france"), nullptr);
         q.setListType(type);
     },
     {{"theme_id", 7}, {"page", 1}, {"order", "recommended"}}},
    {"ThemeChangeTakesTheNewTheme", themeList,
     [](OfferList& q) {
         ListType type = q.listType();
         // Unlike the empty pointer, a real theme replaces the old one, and theme_id goes from 7
         // to 9. Order and page are still those of a new theme list.
         type.setOfferList(std::shared_ptr<KOZThemeProtocol>(KOZTheme::make(9)));
         q.setListType(type);
     },
     {{"theme_id", 9}, {"page", 1}, {"order", "recommended"}}},
};

class OfferListChangeTest : public CaseTest<ChangeCase> {};

CASE_TEST(OfferListChangeTest, DictionaryAfterTheChange) {
    const ChangeCase& c = GetParam();
    auto query = std::make_shared<OfferList>(c.listType());
    // The change runs against a freshly built query, so no case can see filters or paging left
    // behind by another one.
    c.change(*query);
    expectMap(query->dictionary(), c.expected);
}

INSTANTIATE_CASES(Cases, OfferListChangeTest, kChangeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Changing the city drops the dictionary stored in the list type, but not the filters already read
// from it. The matching table case still sends categories[] "x" after the same update.
TEST(OfferListTest, CityChangeOnTabForgetsTheOpeningDictionary) {
    OfferList query(ListType::offerListTab{japan(), nullptr, Map{{"category", "x"}}});
    query.update(Update::city{tokyo()});
    EXPECT_FALSE(query.listType().parameter());
    // Stops the test if the kind of list changed, because the next line dereferences the result of
    // as() without a check of its own.
    ASSERT_TRUE(query.listType().is<ListType::offerListTab>());
    EXPECT_EQ(query.listType().as<ListType::offerListTab>()->country->keyName(), "japan");
}

// A place change on a landmark list replaces country and city only. The landmark must be the very
// same object, as the pointers are compared, and the opening dictionary must still be there, in
// contrast to a city update on a tab.
TEST(OfferListTest, LandmarkListKeepsItsLandmarkWhenThePlaceChanges) {
    auto landmark = KOZLandmark::make("tower", 3);
    ListType type = ListType::offerListLandmark{japan(), nullptr, landmark, Map{{"a", "b"}}};
    type.setOfferList(KOZCountry::make("france"), tokyo());
    const auto* payload = type.as<ListType::offerListLandmark>();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->landmark, landmark);
    EXPECT_EQ(payload->country->keyName(), "france");
    EXPECT_EQ(payload->city->keyName(), "tokyo");
    EXPECT_TRUE(payload->parameter);
}

// ---- Reading one value -------------------------------------------------------------

TEST(OfferListTest, GetGivesTheFieldOnlyAsItsOwnType) {
    // Nearby has no city to return but does have instant booking switched on from the start, which
    // gives one unset and one set field to read.
    OfferList nearby(ListType::nearby{1, 2, std::nullopt});
    EXPECT_FALSE(nearby.get<std::shared_ptr<KOZCityProtocol>>(Get::city));
    EXPECT_EQ(nearby.get<bool>(Get::instantlyBooking), true);
    // Asked as another type, a set value reads none.
    EXPECT_FALSE(nearby.get<std::string>(Get::instantlyBooking));
    // The sort order is not available through get(), not even as OrderType; ordering() is the call
    // that returns it.
    EXPECT_FALSE(nearby.get<OrderType>(Get::order));
    EXPECT_FALSE(nearby.get<std::shared_ptr<KOZClassification>>(Get::category));

    auto city = tokyo();
    OfferList tab(ListType::offerListTab{japan(), city, std::nullopt});
    EXPECT_EQ(tab.get<std::shared_ptr<KOZCityProtocol>>(Get::city), city);
    // The match is on the exact type asked for. The city is stored as a pointer to its protocol,
    // so asking for a pointer to the concrete class gives none although the object was made by
    // KOZCity.
    EXPECT_FALSE(tab.get<std::shared_ptr<KOZCity>>(Get::city));

    tab.update(Update::category{KOZClassification::make("n", "c")});
    tab.update(Update::dateRange{OfferList::DateRange::date("2024-05-01", std::nullopt)});
    tab.update(Update::tags{std::vector<std::string>{"a"}});
    // An empty list is stored as a set value, so get() later returns an empty list and not none.
    tab.update(Update::landmarks{OfferList::Classifications{}});
    auto category = tab.get<std::shared_ptr<KOZClassification>>(Get::category);
    ASSERT_TRUE(category);
    EXPECT_EQ((*category)->code(), "c");
    EXPECT_EQ(tab.get<OfferList::DateRange>(Get::dateRange), OfferList::DateRange::date("2024-05-01", std::nullopt));
    EXPECT_EQ(tab.get<std::vector<std::string>>(Get::tags), std::vector<std::string>{"a"});
    EXPECT_EQ(tab.get<OfferList::Classifications>(Get::landmarks), OfferList::Classifications{});
    // Keywords were never set on this query, so even the right type reads none.
    EXPECT_FALSE(tab.get<std::vector<std::string>>(Get::keywords));
    EXPECT_FALSE(tab.get<std::shared_ptr<KOZClassification>>(Get::privateTour));
}

// The classifications read from an opening dictionary, as the filter
// dialogs see them: their names are not on the wire, so only get() shows a
// wrong one.
struct ClassificationCase {
    const char* name;
    std::function<ListType()> listType;
    // Selects the field that get() is asked for; each field used in this table is held as a
    // classification pointer.
    Get field;
    const char* expectedName;  // nullptr: any name
    const char* expectedCode;
};

// The code is the same text whichever key it came from, but the name depends on the route. A theme
// category takes its code as its name, a category read from "category" on a tab or from
// "categories[]" gets an empty name, and a private tour is named "private".
const ClassificationCase kClassificationCases[] = {
    {"ThemeCategoryNamedAfterItsCode",
     [] { return ListType::themeOfferList{KOZTheme::make(7), Map{{"category", "tour"}}}; }, Get::themeCategory,
     "tour", "tour"},
    {"TabCategoryHasNoName", [] { return ListType::offerListTab{japan(), nullptr, Map{{"category", "ticket"}}}; },
     Get::category, "", "ticket"},
    {"CategoriesKeyHasNoName", [] { return ListType::offerList{Map{{"categories[]", "snap"}}}; }, Get::category, "",
     "snap"},
    {"PrivateTour", [] { return ListType::offerList{Map{{"private_tour", "True"}}}; }, Get::privateTour, "private",
     "private"},
    {"GroupTour", [] { return ListType::hotdeal{Map{{"private_tour", "no"}}}; }, Get::privateTour, nullptr, "group"},
};

class OfferListClassificationTest : public CaseTest<ClassificationCase> {};

CASE_TEST(OfferListClassificationTest, ReadFromTheOpeningDictionary) {
    const ClassificationCase& c = GetParam();
    OfferList query(c.listType());
    const auto value = query.get<std::shared_ptr<KOZClassification>>(c.field);
    // Checks two levels: the optional must hold a value, and the pointer in it must not be null.
    // Both are dereferenced below.
    ASSERT_TRUE(value && *value);
    if (c.expectedName) {
        EXPECT_EQ((*value)->name(), c.expectedName);
    }
    EXPECT_EQ((*value)->code(), c.expectedCode);
}

INSTANTIATE_CASES(Cases, OfferListClassificationTest, kClassificationCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The services arrive as plain texts, so only codes are known and the name is left empty. Their
// order in the opening list is kept.
TEST(OfferListTest, OpeningServicesBecomeUnnamedClassificationsInOrder) {
    OfferList query(ListType::offerList{Map{{"services", List{"pickup", "guide"}}}});
    const auto services = query.get<OfferList::Classifications>(Get::services);
    ASSERT_TRUE(services);
    ASSERT_EQ(services->size(), 2u);
    EXPECT_EQ((*services)[0]->name(), "");
    EXPECT_EQ((*services)[0]->code(), "pickup");
    EXPECT_EQ((*services)[1]->code(), "guide");
}

TEST(OfferListTest, OnlyCategoryChangesAfterCreationWriteTheDebugLine) {
    // The capture must exist before the query does, or lines written during construction would be
    // missed and the empty check would prove nothing.
    ScopedKOZLogCapture log;
    OfferList query(ListType::offerListTab{japan(), nullptr, Map{{"category", "x"}}});
    EXPECT_TRUE(log.lines().empty());
    // Logs a line even though it sets the category to none: the write itself counts, not the
    // value. Together with the set() and clear() that touch the category this gives three lines,
    // while the tags and date range calls add nothing.
    query.update(Update::category{nullptr});
    query.set({{"categories[]", "y"}});
    query.update(Update::tags{std::nullopt});
    query.clear(Clear::dateRange);
    query.clear(Clear::category);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["setup"])", R"(["setup"])", R"(["setup"])"}));
}

// ---- Sort orders --------------------------------------------------------------------

struct OrderingCase {
    const char* name;
    std::function<ListType()> listType;
    // The sequence matters as well as the content, since it is compared element by element.
    std::vector<OrderType> orderingTypes;
    // Need not be one of the choices: a wishlist offers only offers and cities but starts at
    // popular.
    OrderType initial;
};

// Nearby and theme lists put their own order, distance or recommended, in front of the four common
// ones and start with it. The other list types in this table start at popular.
const OrderingCase kOrderingCases[] = {
    {"Tab", [] { return ListType::offerListTab{}; },
     {OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent}, OrderType::popular},
    {"Nearby", [] { return ListType::nearby{}; },
     {OrderType::distance, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent},
     OrderType::distance},
    {"Theme", themeList,
     {OrderType::recommended, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent},
     OrderType::recommended},
    {"Wishlist", [] { return ListType::wishlist{}; }, {OrderType::offers, OrderType::cities}, OrderType::popular},
    {"None", [] { return ListType::none{}; },
     {OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent}, OrderType::popular},
};

class OfferListOrderingTest : public CaseTest<OrderingCase> {};

CASE_TEST(OfferListOrderingTest, ChoicesAndStartingOrder) {
    const OrderingCase& c = GetParam();
    OfferList query(c.listType());
    EXPECT_TRUE(query.orderingTypes() == c.orderingTypes);
    EXPECT_TRUE(query.ordering() == c.initial);
    // A query that has not been paged yet counts as refreshing, whatever its list type.
    EXPECT_TRUE(query.isRefreshing());
}

INSTANTIATE_CASES(ListTypes, OfferListOrderingTest, kOrderingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(OfferListTest, OrderTextsAndRawValues) {
    struct Row {
        OrderType order;
        const char* raw;
        const char* text;
    };
    // Each row is checked both ways: from the order to its raw value and label, and from the raw
    // value back to the order. Score has a raw value and a label although no list type in the
    // ordering table offers it.
    const Row rows[] = {
        {OrderType::popular, "popular", "인기순"},         {OrderType::reviews, "reviews", "후기순"},
        {OrderType::price, "price", "가격순"},             {OrderType::recent, "recent", "신상품순"},
        {OrderType::score, "score", "평점순"},             {OrderType::distance, "distance", "거리순"},
        {OrderType::recommended, "recommended", "추천순"}, {OrderType::offers, "offers", "상품 리스트로 보기"},
        {OrderType::cities, "cities", "도시별로 보기"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.order.getKey(), row.raw);
        EXPECT_EQ(row.order.getText(), row.text) << row.raw;
        EXPECT_TRUE(OrderType::fromRawValue(row.raw) == row.order) << row.raw;
    }
    // Raw values are matched exactly, with no folding of case and no filling in of missing
    // brackets: "Popular" is no order, and "categories" is no key.
    EXPECT_FALSE(OrderType::fromRawValue("Popular"));
    EXPECT_FALSE(OfferList::Key::fromRawValue("categories"));
    EXPECT_EQ(OfferList::Key::fromRawValue("ignore_wait_confirm"), OfferList::Key::instantlyBookingEnabled);
}

// ---- Parsing a query text -----------------------------------------------------------

struct ParseCase {
    const char* name;
    std::string text;
    Map expected;
};

// Pieces are split at "&" and kept only if they hold exactly one "=", so in the first case "c" and
// "d=2=3" vanish. A name containing "[]" loses each pair of brackets, is lowercased and collects
// its values in a list: b[]=x and B[]=y give b with x and y. Plain names keep their case and the
// last value wins. If a plain and a list piece share a name, the later kind replaces the earlier.
// Percent signs and "+" are passed on as they are, so an encoded bracket does not make a list.
const ParseCase kParseCases[] = {
    {"PiecesWithoutOneEqualsAreSkipped", "a=1&b[]=x&B[]=y&c&d=2=3", {{"a", "1"}, {"b", List{"x", "y"}}}},
    {"EmptyText", "", {}},
    {"OnlySeparators", "&&&", {}},
    {"BareEqualsIsAnEmptyPair", "&=&", {{"", ""}}},
    {"LastPlainValueWins", "a=1&a=2", {{"a", "2"}}},
    {"PlainNamesKeepTheirCase", "A=1&a=2", {{"A", "1"}, {"a", "2"}}},
    {"EveryBracketPairIsRemoved", "x[]y[]=1&XY=2", {{"xy", List{"1"}}, {"XY", "2"}}},
    {"PlainValueReplacesList", "t[]=1&t=2", {{"t", "2"}}},
    {"ListReplacesPlainValue", "t=2&t[]=1&t[]=3", {{"t", List{"1", "3"}}}},
    {"NothingIsDecoded", "q=%ED%95%9C+a&tags%5B%5D=x", {{"q", "%ED%95%9C+a"}, {"tags%5B%5D", "x"}}},
    {"EmptyNameAndValue", "=v&k=", {{"", "v"}, {"k", ""}}},
};

class OfferListParseTest : public CaseTest<ParseCase> {};

CASE_TEST(OfferListParseTest, QueryTextToDictionary) {
    const ParseCase& c = GetParam();
    expectMap(OfferList::dictionary(c.text), c.expected);
}

TEST(OfferListTest, UndecodableListNameDoesNotStopTheOtherPieces) {
    // The first name starts with two bytes that are not valid UTF-8. It still counts as one of the
    // three entries, but its key is left unchecked; what matters is that the plain piece and the
    // list piece after it are parsed normally.
    const Map parsed = OfferList::dictionary("\xff\xfe[]=1&ok=2&tags[]=a");
    // Must hold before the at() calls make sense: it also rules out that the odd name was dropped
    // or merged with another entry.
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_TRUE(parsed.at("ok") == Variant("2"));
    EXPECT_TRUE(parsed.at("tags") == Variant(List{"a"}));
}

INSTANTIATE_CASES(Cases, OfferListParseTest, kParseCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
