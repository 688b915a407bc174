/*
 * Checks the rows built for country and city pages, in two ways. Table cases turn a page's row
 * models into short text lines and compare the whole page, which covers the order of blocks, their
 * margins and the blocks left out. Tap tests build the same rows with handlers that write to the
 * analytics log, call the closures stored on the row models as a cell would, and compare the log,
 * so a post and the action after it are checked in order. The city tests reuse the country's line
 * format and tap fixture and add header buttons and named actions.
 */
#include "traveler/features/places/KOZCountryCitySections.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_sections_tests {

namespace {

using namespace places_test;
using Push = KOZCountryCityHandler::Push;
using Present = KOZCountryCityHandler::Present;

// The fields are spliced in behind key_name, so a non-empty text has to start with a comma; an
// empty one gives a country with nothing but its key.
std::shared_ptr<KOZCountry> country(const std::string& fields) {
    return makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "japan")" + fields + "}"));
}

// A row as one short line: a header as "<margin> <title>", the things-to-do
// row as its button titles, a hotel search row with its mode and country,
// any other row by its kind.
std::string describe(const std::shared_ptr<TableViewCellModel>& row) {
    // The casts are tried in turn and the first match names the row. The margin is cut to a whole
    // number, so a header reads as "31 테마 여행".
    if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(row))
        return std::to_string(static_cast<int>(header->topMargin)) + " " + header->title;
    if (auto buttons = std::dynamic_pointer_cast<KOZVerticalButtonsTableViewCellModel>(row)) {
        // Titles follow the order of the model's items, so the line checks the order of the
        // buttons as well as their presence.
        std::string titles = "buttons";
        for (auto kind : buttons->items) titles += " " + KOZVerticalButtonsTableViewCellModel::title(kind);
        return titles;
    }
    if (auto search = std::dynamic_pointer_cast<KOZSearchLodgeTableViewCellModel>(row))
        return std::string("hotel search ") + (search->isSimpleMode ? "simple" : "full") + " '" + search->countryName + "'";
    if (auto pairs = std::dynamic_pointer_cast<KOZCountryCityMultiPairOffersTableViewCellModel>(row)) {
        // Kept in a local because get_if returns a pointer into the variant it is given.
        const auto kind = pairs->viewType();
        if (auto best = std::get_if<MultiPairOffersViewType::cityBestSeller>(&kind.value))
            return best->isSimpleMode ? "best sellers simple" : "best sellers";
        // Stands for whatever view type is not a city's best sellers.
        return "popular cities";
    }
    if (std::dynamic_pointer_cast<KOZCountryCityLandmarksCellViewModel>(row)) return "landmarks";
    if (std::dynamic_pointer_cast<KOZSmallHotelsCollectionViewCellModel>(row)) return "hotels";
    if (auto full = std::dynamic_pointer_cast<KOZFullButtonTableViewCellModel>(row)) return "all of " + full->buttonName;
    // City pages use this same model for recommended offers and airtel too; the city test renames
    // the line for that reason.
    if (std::dynamic_pointer_cast<KOZSmallOffersCollectionViewCellModel>(row)) return "guesthouses";
    if (std::dynamic_pointer_cast<KOZCountryCityThemeCellViewModel>(row)) return "themes";
    if (std::dynamic_pointer_cast<KOZCountryCityGuideCellViewModel>(row)) return "guides";
    if (std::dynamic_pointer_cast<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(row)) return "photo reviews";
    // A row of an unlisted kind still gets a line, so it breaks the comparison instead of
    // vanishing from it.
    return "other";
}

// One line per row in page order, so a failing comparison shows which block moved or is missing.
std::vector<std::string> describe(const koz_places::Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) lines.push_back(describe(row));
    return lines;
}

// These fragments start with a comma, so they can be joined in any order behind key_name. Each
// holds a single small entry, enough for its block to appear.
const std::string kCities = R"(, "city_infos": [{"key_name": "osaka"}])";
const std::string kLodgings = R"(, "lodging_offers": [{"id": 31, "type": "lodging"}])";
const std::string kHotel = R"(, "external_hotel_info": {"ufi": "1"})";
const std::string kThemes = R"(, "themes": [{"id": 7}])";
const std::string kGuides = R"(, "kozuna_guides": [{"id": 4}])";
const std::string kReviews = R"(, "photo_reviews": [{"id": 5}])";

// Shared by both tables, with a difference in the middle field: for a country it is a fragment
// that country() wraps, for a city it is the complete JSON text from cityJSON().
struct Case {
    const char* name;
    std::string fields;
    std::vector<std::string> rows;
};

// A block's header has margin 44, except the first one after the button row, which has 31: with
// all flags the guesthouses get 31 and the themes 44. Buttons keep a fixed order whatever the
// order in the JSON, so hot_deal before flights still reads "항공권 에어텔". Without "featured", guides
// and photo reviews disappear and the hotel search turns simple. The photo review header is built
// from the country's name, and without a name that block is left out.
const Case kCases[] = {
    {"NoFlagsStartsAt44", kCities + kThemes, {"44 도시별 인기 여행", "popular cities", "44 테마 여행", "themes"}},
    {"FlightAndHotdealInTableOrder", R"(, "hot_deal_tab_exposure": true, "flights_tab_exposure": true)" + kThemes,
     {"buttons 항공권 에어텔", "31 테마 여행", "themes"}},
    {"AllFlagsThenFirstBlock31LaterOnes44",
     R"(, "experience_tab_exposure": true, "flights_tab_exposure": true, "accommodation_tab_exposure": true,
        "hot_deal_tab_exposure": true)" + kLodgings + kThemes,
     {"buttons 투어&티켓 항공권 숙소 에어텔", "31 인기 한인민박", "guesthouses", "44 테마 여행", "themes"}},
    {"NotFeaturedHidesGuidesAndReviewsAndSimplifiesHotels",
     R"(, "name": "일본")" + kHotel + kGuides + kReviews, {"44 호텔은 예약하셨나요?", "hotel search simple '일본'"}},
    {"FeaturedShowsEveryBlock",
     R"(, "name": "일본", "featured": true, "experience_tab_exposure": true)" + kCities + kLodgings + kHotel + kThemes +
         kGuides + kReviews,
     {"buttons 투어&티켓", "31 도시별 인기 여행", "popular cities", "44 인기 한인민박", "guesthouses",
      "44 호텔은 예약하셨나요?", "hotel search full '일본'", "44 테마 여행", "themes", "44 코주나가이드", "guides",
      "44 일본에 다녀온 여행자들", "photo reviews"}},
    {"FeaturedWithoutNameHasNoReviewsAndAnEmptyHotelCountry",
     R"(, "featured": true)" + kHotel + kReviews, {"44 호텔은 예약하셨나요?", "hotel search full ''"}},
    {"EmptyCountryHasNoRows", "", {}},
};

// Runs one table entry through the row builder, with no tap handlers involved.
class CountrySectionsTest : public PlacesTest, public WithCase<Case> {};

CASE_TEST(CountrySectionsTest, BuildsTheBlocksItsAnswerHolds) {
    auto shown = country(GetParam().fields);
    // The cast selects the country version of contentItems; the city tests cast to the city
    // protocol in the same way. Null handlers are enough here because building rows does not call
    // them.
    EXPECT_EQ(describe(koz_places::contentItems(std::static_pointer_cast<KOZCountryProtocol>(shown), nullptr, nullptr)),
              GetParam().rows);
    EXPECT_EQ(koz_places::countryInfoItems(shown, nullptr).size(), 1u) << "always one info row";
}

// The entry's name ends up in the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_CASES(Country, CountrySectionsTest, kCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Builds a country page whose handlers write to the log, and offers helpers to pick a row by type
// and to read the newest analytics event.
class CountrySectionTapsTest : public PlacesTest {
protected:
    // The country stays in the fixture so that a test can pass an offer or theme of the same
    // answer back into a row's handler. The handlers note the position of the chosen alternative
    // within the action variant, so reordering those alternatives changes the expected numbers.
    koz_places::Rows build(const std::string& fields) {
        shown = country(fields);
        return koz_places::contentItems(
            std::static_pointer_cast<KOZCountryProtocol>(shown),
            [this](const Present& action) { analytics->note("present " + std::to_string(action.value.index())); },
            [this](const Push& action) { analytics->note("push " + std::to_string(action.value.index())); });
    }
    // Returns the first row of the type. The tests mostly dereference the result straight away, so
    // T has to be a row that the built page contains.
    template <class T>
    std::shared_ptr<T> row(const koz_places::Rows& rows) {
        for (const auto& each : rows)
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        return nullptr;
    }
    std::string lastRecordParameter(const std::string& key) {
        const auto& parameters = FIRAnalytics::loggedEvents().back().parameters;
        auto found = parameters.find(key);
        return found == parameters.end() ? "<none>" : (found->second.text() ? *found->second.text() : "<other>");
    }
    std::shared_ptr<KOZCountry> shown;
};

// Taps the page from top to bottom and compares one long log at the end; the parameter checks in
// between look at the event just posted.
TEST_F(CountrySectionTapsTest, EveryTapPostsItsAnalyticsFirstThenRaisesItsAction) {
    auto rows = build(R"(, "name": "일본", "experience_tab_exposure": true)" + kLodgings + kHotel + kThemes);
    row<KOZVerticalButtonsTableViewCellModel>(rows)->touchHandler(KOZVerticalButtonsTableViewCellModel::ThingsTodo::tourTicket);
    EXPECT_EQ(lastRecordParameter("navigation_name"), "tour_ticket");
    EXPECT_EQ(lastRecordParameter("firebase_screen"), "new_country");

    auto lodging = row<KOZSmallOffersCollectionViewCellModel>(rows);
    lodging->touchHandler(shown->lodgingOffers()[0]);
    EXPECT_EQ(lastRecordParameter("section_name"), "popular_lodge");
    EXPECT_EQ(lastRecordParameter("item_category"), "<none>") << "no category info: empty, so left out";
    // The two calls with opposite flags leave a single add_to_wishlist step in the expected log.
    lodging->wishActionCompleteHandler(shown->lodgingOffers()[0], false);
    lodging->wishActionCompleteHandler(shown->lodgingOffers()[0], true);

    // The guesthouse header's more button is the first header with a button.
    for (const auto& each : rows)
        if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(each); header && header->rightButtonSelectHandler)
            header->rightButtonSelectHandler();

    // The city and calendar selectors raise their present action with no step before it here,
    // while the search posts enter_hotel first.
    auto search = row<KOZSearchLodgeTableViewCellModel>(rows);
    search->citySelectHandler();
    search->calendarDateSelectHandler();
    search->searchSelectHandler();
    const std::shared_ptr<KOZThemeProtocol> theme = shown->themes()[0];
    row<KOZCountryCityThemeCellViewModel>(rows)->selectHandler(theme);

    // Reads as a post followed by its action: "fir:select_offer" then "push 2". The guesthouse
    // header adds a plain "event" between its post and "push 7", and the wishlist has a post but
    // no action.
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"fir:select_navigation", "push 6", "fir:select_offer", "push 2",
                                        "fir:add_to_wishlist", "fir:click_morelodge", "event", "push 7",
                                        "present 0", "present 1", "fir:enter_hotel", "present 4",
                                        "fir:select_theme", "push 1"}));
}

// Null handlers have to be tolerated at tap time, not just while rows are built.
TEST_F(CountrySectionTapsTest, WithoutHandlersTapsStillPostAndOpenNothing) {
    // Set directly instead of through build(), which would install the noting handlers.
    shown = country(kLodgings);
    auto rows = koz_places::contentItems(std::static_pointer_cast<KOZCountryProtocol>(shown), nullptr, nullptr);
    row<KOZSmallOffersCollectionViewCellModel>(rows)->touchHandler(shown->lodgingOffers()[0]);
    // The post is there and no push follows it, so analytics do not depend on a handler being
    // present.
    EXPECT_EQ(analytics->steps(), std::vector<std::string>{"fir:select_offer"});
}

// These parameters travel with the offer lists opened from a city page, so the counts in the tap
// tests further down rest on this rule.
TEST(CityTravelDates, StartTheOfferListsOfACityPage) {
    struct Case { const char* name; std::string plan; std::vector<std::string> keys; };
    // "from" is present even without a plan, and a date joins when the plan has it. The expected
    // keys are in map order, hence "end_date" before "from".
    const Case cases[] = {
        {"no plan", "", {"from"}},
        {"start only", R"(, "traveler_plan": {"start_date": "2026-12-24"})", {"from", "start_date"}},
        {"both", R"(, "traveler_plan": {"start_date": "2026-12-24", "end_date": "2026-12-26"})",
         {"end_date", "from", "start_date"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto city = makeModel<KOZCityNew>(*JSON::parse(R"({"city_info": {"key_name": "osaka"})" + c.plan + "}"));
        auto query = koz_places::travelDateParam(*city);
        std::vector<std::string> keys;
        for (const auto& [key, value] : query) keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        // The same fixed value whatever the plan holds.
        EXPECT_EQ(query.at("from"), Variant("country_city"));
    }
}

// City answers as one short line per row, as for a country, with a header's
// right button in brackets.
std::vector<std::string> describeCity(const koz_places::Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        auto line = describe(row);
        // describe() stops at margin and title, so the header is cast again to read its button:
        // "44 에어텔 [에어텔 더 보기]". A header without a button title keeps the plain line.
        if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(row); header && header->rightButtonTitle)
            line += " [" + *header->rightButtonTitle + "]";
        lines.push_back(line);
    }
    return lines;
}

// Has no leading comma, unlike the pieces below, because cityJSON() puts it first in the object.
const std::string kCountryInfo = R"("country_info": {"key_name": "japan", "name": "일본"})";
const std::string kAllFlags = R"(, "experience_tab_exposure": true, "flights_tab_exposure": true,
    "accommodation_tab_exposure": true, "hot_deal_tab_exposure": true)";
// One entry for each block a city can show. Of the two hotels just the first has a link, which the
// tap test needs, and external_hotel_url is what gives the hotel header its more button.
const std::string kCityBlocks = R"(, "recommend_city_offers": [{"id": 1, "type": "tour"}],
    "landmarks": [{"key_name": "dotonbori"}],
    "experience_offers": {"popular": [{"id": 2}], "tickets": [{"id": 3}]},
    "hotels": [{"hotel_id": 9, "link_url": "https://hotels.example/9"}, {"hotel_id": 10}],
    "external_hotel_url": "https://hotels.example/osaka",
    "lodging_offers": [{"id": 4, "type": "lodging"}], "airtel_offers": [{"id": 5, "type": "airtel"}],
    "themes": [{"id": 7}])";

// Joins the pieces into a complete city answer. Without the country a dummy member takes its
// place, so that the pieces behind it can still start with a comma. An empty cityInfo leaves the
// key out altogether instead of writing an empty object.
std::string cityJSON(const std::string& cityInfo, const std::string& more, bool withCountry = true) {
    std::string json = "{" + std::string(withCountry ? kCountryInfo : R"("nothing": 0)");
    if (!cityInfo.empty()) json += R"(, "city_info": )" + cityInfo;
    return json + more + "}";
}

// Differs from the plain city below in the featured flag alone, so a difference between their rows
// comes from that flag.
const std::string kFeatured = R"({"key_name": "osaka", "name": "오사카", "featured": true})";
const std::string kPlain = R"({"key_name": "osaka", "name": "오사카"})";

// A featured city shows recommended trips, landmarks, best sellers, hotels, guesthouses, airtel
// and themes in that order. A plain one moves best sellers to the front in simple form with a more
// button, and drops recommended trips and themes. Without city info there are no rows; without the
// country the buttons, landmarks, best sellers and airtel go. The 31 margin goes to the first
// block actually shown after the buttons, so an empty recommended list passes it on to the
// landmarks. A city without a name loses the "all of" row.
const Case kCityCases[] = {
    {"FeaturedWithEveryBlock", cityJSON(kFeatured, kAllFlags + kCityBlocks),
     {"buttons 투어&티켓 항공권 숙소 에어텔", "31 추천 여행", "offers", "44 관광 명소 [관광 명소 더 보기]", "landmarks",
      "44 베스트셀러", "best sellers", "all of 오사카", "44 인기 호텔 [호텔 더 보기]", "hotels",
      "44 인기 한인민박 [한인민박 더 보기]", "offers", "44 에어텔 [에어텔 더 보기]", "offers", "44 테마 여행", "themes"}},
    {"PlainCityPutsBestSellersFirstWithoutRecommendedOrThemes", cityJSON(kPlain, kAllFlags + kCityBlocks),
     {"buttons 투어&티켓 항공권 숙소 에어텔", "31 베스트셀러 [투어&티켓 더 보기]", "best sellers simple", "all of 오사카",
      "44 관광 명소 [관광 명소 더 보기]", "landmarks", "44 인기 호텔 [호텔 더 보기]", "hotels",
      "44 인기 한인민박 [한인민박 더 보기]", "offers", "44 에어텔 [에어텔 더 보기]", "offers"}},
    {"NoCityInfoHasNoRowsAtAll", cityJSON("", kAllFlags + kCityBlocks), {}},
    {"NoCountryKeepsOnlyHotelsGuesthousesRecommendedAndThemes", cityJSON(kFeatured, kAllFlags + kCityBlocks, false),
     {"44 추천 여행", "offers", "44 인기 호텔 [호텔 더 보기]", "hotels", "44 인기 한인민박 [한인민박 더 보기]", "offers",
      "44 테마 여행", "themes"}},
    {"NoFlagsAndEmptyRecommendedStartAt44",
     cityJSON(kFeatured, R"(, "recommend_city_offers": [], "themes": [{"id": 7}])"), {"44 테마 여행", "themes"}},
    {"ThingsToDoGives31ToTheFirstShownBlockEvenPastAnEmptyOne",
     cityJSON(kFeatured, R"(, "hot_deal_tab_exposure": true, "recommend_city_offers": [], "landmarks": [{"key_name": "a"}])"),
     {"buttons 에어텔", "31 관광 명소 [관광 명소 더 보기]", "landmarks"}},
    {"NamelessCityEndsBestSellersWithItsPairs",
     cityJSON(R"({"key_name": "osaka", "featured": true})", R"(, "experience_offers": {"tickets": [{"id": 3}]})"),
     {"44 베스트셀러", "best sellers"}},
    {"PlainCityWithOnlyCategoryOffersHasNoBestSellers",
     cityJSON(kPlain, R"(, "experience_offers": {"tickets": [{"id": 3}]})"), {}},
    {"HotelsWithoutAnAddressHaveNoMoreButton", cityJSON(kPlain, R"(, "hotels": [{"hotel_id": 9}])"),
     {"44 인기 호텔", "hotels"}},
    {"EmptyBlocksAddNothing",
     cityJSON(kFeatured, R"(, "landmarks": [], "hotels": [], "lodging_offers": [], "airtel_offers": [], "themes": [])"), {}},
};

// The city twin of the country table test, with the header buttons included in the compared lines.
class CitySectionsTest : public PlacesTest, public WithCase<Case> {};

CASE_TEST(CitySectionsTest, BuildsTheBlocksItsAnswerHolds) {
    // The entry already holds the full JSON text, so it is parsed as it stands.
    auto city = makeModel<KOZCityNew>(*JSON::parse(GetParam().fields));
    auto rows = koz_places::contentItems(std::static_pointer_cast<KOZCityNewProtocol>(city), nullptr, nullptr);
    auto lines = describeCity(rows);
    // Small offer carousels read as "guesthouses" in the country's words.
    for (auto& line : lines)
        if (line == "guesthouses") line = "offers";
    EXPECT_EQ(lines, GetParam().rows);
}

// Names follow the same rule as for the country table.
INSTANTIATE_CASES(City, CitySectionsTest, kCityCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Unlike a country's info row, which appears even for an empty country, the city title row is left
// out when either half is missing.
TEST(CityTitleRow, NeedsBothTheCountryAndTheCity) {
    struct Row { const char* name; std::string json; std::size_t rows; };
    // Each entry removes one half, so a builder that checked just one of them would fail here.
    const Row cases[] = {
        {"both", cityJSON(kPlain, ""), 1},
        {"no city", cityJSON("", ""), 0},
        {"no country", cityJSON(kPlain, "", false), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto city = makeModel<KOZCityNew>(*JSON::parse(c.json));
        EXPECT_EQ(koz_places::cityInfoItems(city, nullptr, nullptr).size(), c.rows);
    }
}

// Adds city pages to the country tap fixture and notes actions by name and content instead of by
// position, since several city buttons raise the same kind of action with different values.
class CitySectionTapsTest : public CountrySectionTapsTest {
protected:
    // Keeps the city in the fixture, as build() does with the country, so that taps can use the
    // landmarks, hotels and themes of the same answer.
    koz_places::Rows buildCity(const std::string& json) {
        city = makeModel<KOZCityNew>(*JSON::parse(json));
        return koz_places::contentItems(
            std::static_pointer_cast<KOZCityNewProtocol>(city),
            [this](const Present& action) { notePresent(action); }, [this](const Push& action) { notePush(action); });
    }
    // The "hotel" or "-" after the action name tells a tap on one hotel from a tap on the header's
    // more button, which carries an address but no hotel.
    void notePresent(const Present& action) {
        if (auto web = std::get_if<Present::webViewForHotel>(&action.value)) {
            analytics->note("webViewForHotel " + std::string(web->hotel ? "hotel" : "-") + " " + text(web->url) + " " +
                            (web->city ? web->city->keyName() : "-"));
        } else {
            analytics->note("present " + std::to_string(action.value.index()));
        }
    }
    void notePush(const Push& action) {
        // Visiting the variant gives each action its real type, so the note can include the fields
        // that matter for it. The type is decayed first because the visitor receives a const
        // reference, which would not match the plain type names.
        std::visit(
            [this](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The count covers the map's entries: "from" alone gives 1 and a plan with both
                // dates gives 3. An absent map counts as 0.
                if constexpr (std::is_same_v<T, Push::thingToDoItem>) {
                    analytics->note("thingToDoItem " + KOZVerticalButtonsTableViewCellModel::title(value.kind) + " " +
                                    (value.city ? value.city->keyName() : "-") + " " +
                                    std::to_string(value.param ? value.param->size() : 0) + " params");
                } else if constexpr (std::is_same_v<T, Push::offerList>) {
                    analytics->note("offerList " + text(value.category) + " " + std::to_string(value.dateParam.size()) +
                                    " params");
                } else if constexpr (std::is_same_v<T, Push::offerDetail>) {
                    analytics->note("offerDetail " + value.channel);
                } else if constexpr (std::is_same_v<T, Push::landmarkOfferList>) {
                    analytics->note("landmarkOfferList " + value.landmark->keyName());
                } else if constexpr (std::is_same_v<T, Push::lodgings>) {
                    analytics->note(std::string("lodgings ") + (value.country ? value.country->keyName() : "-"));
                } else if constexpr (std::is_same_v<T, Push::themeOfferList>) {
                    analytics->note("themeOfferList " + value.channel);
                } else {
                    // Takes the remaining alternatives, among them the calendar action that the
                    // title row raises.
                    analytics->note("push other");
                }
            },
            action.value);
    }
    // Finds a header by the exact text of its button and taps the first match, then stops, so that
    // a repeated title cannot post twice. A header without a button cannot match, because an empty
    // optional does not equal a string.
    void tapHeader(const koz_places::Rows& rows, const std::string& button) {
        for (const auto& each : rows)
            if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(each);
                header && header->rightButtonTitle == button) {
                header->rightButtonSelectHandler();
                return;
            }
        // Records the failure without ending the test, so the steps after it still run and the
        // final comparison shows the gap.
        ADD_FAILURE() << "no header button " << button;
    }
    std::shared_ptr<KOZCityNew> city;
};

// Taps the blocks of a featured page and compares one log. The plan has both dates, so maps
// carrying the travel dates show up as "3 params".
TEST_F(CitySectionTapsTest, EveryTapPostsItsAnalyticsFirstThenRaisesItsAction) {
    const std::string plan = R"(, "traveler_plan": {"start_date": "2026-12-24", "end_date": "2026-12-26"})";
    auto rows = buildCity(cityJSON(kFeatured, kAllFlags + kCityBlocks + plan));
    row<KOZVerticalButtonsTableViewCellModel>(rows)->touchHandler(KOZVerticalButtonsTableViewCellModel::ThingsTodo::flight);
    EXPECT_EQ(lastRecordParameter("firebase_screen"), "new_city");
    EXPECT_EQ(lastRecordParameter("navigation_name"), "flight");
    tapHeader(rows, "관광 명소 더 보기");
    // The landmark list is optional in the model and is dereferenced before indexing; the JSON
    // above contains one.
    const std::shared_ptr<KOZLandmarkProtocol> landmark = (*city->landmarks())[0];
    row<KOZCountryCityLandmarksCellViewModel>(rows)->touchHandler(landmark);
    EXPECT_EQ(lastRecordParameter("landmark_name"), "dotonbori");
    // This is the "all of 오사카" row, which opens the city's offer list without a category, noted as
    // "offerList -".
    row<KOZFullButtonTableViewCellModel>(rows)->buttonSelectHandler();
    tapHeader(rows, "호텔 더 보기");
    auto hotels = row<KOZSmallHotelsCollectionViewCellModel>(rows);
    hotels->touchHandler((*city->hotels())[1]);  // no address of its own: nothing at all
    // Opens the hotel's own link, while the header button above uses the page's
    // external_hotel_url; the log tells the two addresses apart.
    hotels->touchHandler((*city->hotels())[0]);
    tapHeader(rows, "한인민박 더 보기");
    tapHeader(rows, "에어텔 더 보기");
    std::vector<std::shared_ptr<KOZSmallOffersCollectionViewCellModel>> carousels;
    for (const auto& each : rows)
        if (auto found = std::dynamic_pointer_cast<KOZSmallOffersCollectionViewCellModel>(each)) carousels.push_back(found);
    // Page order makes them recommended trips, guesthouses and airtel. A different count would
    // shift the indexes below, so the test stops here.
    ASSERT_EQ(carousels.size(), 3u);
    // The offer comes from the carousel's own list, so the tap uses what the row would show.
    carousels[0]->touchHandler(carousels[0]->offers[0]);
    EXPECT_EQ(lastRecordParameter("section_name"), "recommand_trip");
    carousels[1]->touchHandler(carousels[1]->offers[0]);
    carousels[2]->touchHandler(carousels[2]->offers[0]);
    // As on the country page, the two calls leave one add_to_wishlist step in the log.
    carousels[2]->wishActionCompleteHandler(carousels[2]->offers[0], false);
    carousels[2]->wishActionCompleteHandler(carousels[2]->offers[0], true);
    EXPECT_EQ(lastRecordParameter("section_name"), "airtel");
    const std::shared_ptr<KOZThemeProtocol> theme = city->themes()[0];
    row<KOZCountryCityThemeCellViewModel>(rows)->selectHandler(theme);

    // A post comes before its action in each pair. The three offer taps share the event
    // "fir:select_offer" and differ by channel, "city_recommend", "City_Lodging" and
    // "city_airtel", so a mix-up between the carousels would show here. The tap on the hotel
    // without a link leaves no trace between the two hotel pairs.
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{
                  "fir:select_navigation", "thingToDoItem 항공권 osaka 3 params",
                  "fir:click_morelandmark", "thingToDoItem 명소 osaka 3 params",
                  "fir:select_landmark", "landmarkOfferList dotonbori",
                  "fir:click_totaltrip", "offerList - 3 params",
                  "fir:enter_hotel", "webViewForHotel - https://hotels.example/osaka osaka",
                  "fir:select_hotel", "webViewForHotel hotel https://hotels.example/9 osaka",
                  "fir:click_morelodge", "event", "lodgings japan",
                  "fir:click_moreairtel", "thingToDoItem 에어텔 osaka 3 params",
                  "fir:select_offer", "offerDetail city_recommend",
                  "fir:select_offer", "offerDetail City_Lodging",
                  "fir:select_offer", "offerDetail city_airtel",
                  "fir:add_to_wishlist",
                  "fir:select_theme", "themeOfferList city"}));
}

// The button exists on plain cities, where the best sellers are simplified. There is no plan here,
// so the map holds "from" alone and counts 1.
TEST_F(CitySectionTapsTest, PlainCityBestSellersMoreOpensTheCityOfferList) {
    auto rows = buildCity(cityJSON(kPlain, kCityBlocks));
    tapHeader(rows, "투어&티켓 더 보기");
    EXPECT_EQ(analytics->steps(), std::vector<std::string>{"offerList - 1 params"}) << "no analytics for this button";
}

// The title row comes from cityInfoItems() and not from contentItems(), so buildCity() cannot be
// used and the city is set by hand.
TEST_F(CitySectionTapsTest, TitleRowOpensTheSelectorAndTheCalendar) {
    city = makeModel<KOZCityNew>(*JSON::parse(cityJSON(kPlain, "")));
    auto rows = koz_places::cityInfoItems(
        city, [this](const Present& action) { notePresent(action); }, [this](const Push& action) { notePush(action); });
    auto title = row<KOZCountryCityTitleCalendarTableViewCellModel>(rows);
    // A missing title row ends the test here, before its handlers are called.
    ASSERT_TRUE(title);
    title->citySelectHandler();
    title->calendarSelectHandler();
    // Both taps raise their action without a post before it.
    EXPECT_EQ(analytics->steps(), (std::vector<std::string>{"present 3", "push other"}));
}

// Best-seller pages are created inside the row model when it fills its data source, so the test
// has to give the model a collection view before it can reach their handlers.
TEST_F(CitySectionTapsTest, BestSellerPagesPostTheirGroupsMoreAndOpenTheirLists) {
    // Two groups with offers, tickets and utilities, which give the two pages expected below.
    auto rows = buildCity(cityJSON(kFeatured, R"(, "experience_offers": {"tickets": [{"id": 3, "type": "ticket"}],
        "utilities": [{"id": 4}]})"));
    auto pairs = row<KOZCountryCityMultiPairOffersTableViewCellModel>(rows);
    ASSERT_TRUE(pairs);
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 297}, std::make_shared<UICollectionViewFlowLayout>());
    // Set before updateModel(), which fills this data source with the pages.
    pairs->dataSource = CollectionViewDataSource::make(strip);
    pairs->updateModel();
    ASSERT_FALSE(pairs->dataSource->sections().empty());
    // The pages are read from the last section after the update.
    const auto& pages = pairs->dataSource->sections().back()->items;
    ASSERT_EQ(pages.size(), 2u);
    // Tickets come first, so page 0 holds the offer with id 3.
    auto tickets = std::dynamic_pointer_cast<KOZCountryCityMultiPairOffersCollectionViewCellModel>(pages[0]);
    ASSERT_TRUE(tickets);
    tickets->selectOfferHandler(tickets->offers.at(0));
    EXPECT_EQ(lastRecordParameter("section_name"), "best_seller");
    struct More { const char* key; std::vector<std::string> steps; };
    // The handler takes the group's key as an argument, so one page is enough to try all five. The
    // shopping group opens its list without a post, while the other four post their own event
    // first. The count is 1 because this city has no plan.
    const More mores[] = {
        {"ticket", {"fir:click_moreticket", "offerList ticket 1 params"}},
        {"utility", {"fir:click_moreutility", "offerList utility 1 params"}},
        {"guide_tour", {"fir:click_moreguidetour", "offerList guide_tour 1 params"}},
        {"entertainment", {"fir:click_moreentertain", "offerList entertainment 1 params"}},
        {"shopping", {"offerList shopping 1 params"}},
    };
    // Checked before the loop, whose first freshAnalytics() starts the log over.
    EXPECT_EQ(analytics->steps(), (std::vector<std::string>{"fir:select_offer", "offerDetail city_bestseller"}));
    for (const auto& more : mores) {
        SCOPED_TRACE(more.key);
        // Starts the log over so that each key is compared with its own steps alone.
        freshAnalytics();
        tickets->selectMoreHandler(more.key);
        EXPECT_EQ(analytics->steps(), more.steps);
    }
}

}  // namespace

}  // namespace koz_country_city_sections_tests
