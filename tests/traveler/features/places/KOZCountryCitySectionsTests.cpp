#include "traveler/features/places/KOZCountryCitySections.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

namespace {

using namespace places_test;
using Push = KOZCountryCityHandler::Push;
using Present = KOZCountryCityHandler::Present;

std::shared_ptr<KOZCountry> country(const std::string& fields) {
    return makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "japan")" + fields + "}"));
}

// A row as one short line: a header as "<margin> <title>", the things-to-do
// row as its button titles, a hotel search row with its mode and country,
// any other row by its kind.
std::string describe(const std::shared_ptr<TableViewCellModel>& row) {
    if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(row))
        return std::to_string(static_cast<int>(header->topMargin)) + " " + header->title;
    if (auto buttons = std::dynamic_pointer_cast<KOZVerticalButtonsTableViewCellModel>(row)) {
        std::string titles = "buttons";
        for (auto kind : buttons->items) titles += " " + KOZVerticalButtonsTableViewCellModel::title(kind);
        return titles;
    }
    if (auto search = std::dynamic_pointer_cast<KOZSearchLodgeTableViewCellModel>(row))
        return std::string("hotel search ") + (search->isSimpleMode ? "simple" : "full") + " '" + search->countryName + "'";
    if (std::dynamic_pointer_cast<KOZCountryCityMultiPairOffersTableViewCellModel>(row)) return "popular cities";
    if (std::dynamic_pointer_cast<KOZSmallOffersCollectionViewCellModel>(row)) return "guesthouses";
    if (std::dynamic_pointer_cast<KOZCountryCityThemeCellViewModel>(row)) return "themes";
    if (std::dynamic_pointer_cast<KOZCountryCityGuideCellViewModel>(row)) return "guides";
    if (std::dynamic_pointer_cast<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(row)) return "photo reviews";
    return "other";
}

std::vector<std::string> describe(const koz_places::Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) lines.push_back(describe(row));
    return lines;
}

const std::string kCities = R"(, "city_infos": [{"key_name": "osaka"}])";
const std::string kLodgings = R"(, "lodging_offers": [{"id": 31, "type": "lodging"}])";
const std::string kHotel = R"(, "external_hotel_info": {"ufi": "1"})";
const std::string kThemes = R"(, "themes": [{"id": 7}])";
const std::string kGuides = R"(, "kozuna_guides": [{"id": 4}])";
const std::string kReviews = R"(, "photo_reviews": [{"id": 5}])";

struct Case {
    const char* name;
    std::string fields;
    std::vector<std::string> rows;
};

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

class CountrySectionsTest : public PlacesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CountrySectionsTest, BuildsTheBlocksItsAnswerHolds) {
    auto shown = country(GetParam().fields);
    EXPECT_EQ(describe(koz_places::contentItems(std::static_pointer_cast<KOZCountryProtocol>(shown), nullptr, nullptr)),
              GetParam().rows);
    EXPECT_EQ(koz_places::countryInfoItems(shown, nullptr).size(), 1u) << "always one info row";
}

INSTANTIATE_TEST_SUITE_P(Country, CountrySectionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CountrySectionTapsTest : public PlacesTest {
protected:
    koz_places::Rows build(const std::string& fields) {
        shown = country(fields);
        return koz_places::contentItems(
            std::static_pointer_cast<KOZCountryProtocol>(shown),
            [this](const Present& action) { analytics->note("present " + std::to_string(action.value.index())); },
            [this](const Push& action) { analytics->note("push " + std::to_string(action.value.index())); });
    }
    template <class T>
    std::shared_ptr<T> row(const koz_places::Rows& rows) {
        for (const auto& each : rows)
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        return nullptr;
    }
    std::string lastRecordParameter(const std::string& key) {
        const auto& parameters = FIRAnalytics::loggedEventsForTesting().back().parameters;
        auto found = parameters.find(key);
        return found == parameters.end() ? "<none>" : (found->second.text() ? *found->second.text() : "<other>");
    }
    std::shared_ptr<KOZCountry> shown;
};

TEST_F(CountrySectionTapsTest, EveryTapPostsItsAnalyticsFirstThenRaisesItsAction) {
    auto rows = build(R"(, "name": "일본", "experience_tab_exposure": true)" + kLodgings + kHotel + kThemes);
    row<KOZVerticalButtonsTableViewCellModel>(rows)->touchHandler(KOZVerticalButtonsTableViewCellModel::ThingsTodo::tourTicket);
    EXPECT_EQ(lastRecordParameter("navigation_name"), "tour_ticket");
    EXPECT_EQ(lastRecordParameter("firebase_screen"), "new_country");

    auto lodging = row<KOZSmallOffersCollectionViewCellModel>(rows);
    lodging->touchHandler(shown->lodgingOffers()[0]);
    EXPECT_EQ(lastRecordParameter("section_name"), "popular_lodge");
    EXPECT_EQ(lastRecordParameter("item_category"), "<none>") << "no category info: empty, so left out";
    lodging->wishActionCompleteHandler(shown->lodgingOffers()[0], false);
    lodging->wishActionCompleteHandler(shown->lodgingOffers()[0], true);

    // The guesthouse header's more button is the first header with a button.
    for (const auto& each : rows)
        if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(each); header && header->rightButtonSelectHandler)
            header->rightButtonSelectHandler();

    auto search = row<KOZSearchLodgeTableViewCellModel>(rows);
    search->citySelectHandler();
    search->calendarDateSelectHandler();
    search->searchSelectHandler();
    const std::shared_ptr<KOZThemeProtocol> theme = shown->themes()[0];
    row<KOZCountryCityThemeCellViewModel>(rows)->selectHandler(theme);

    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"fir:select_navigation", "push 6", "fir:select_offer", "push 2",
                                        "fir:add_to_wishlist", "fir:click_morelodge", "event", "push 7",
                                        "present 0", "present 1", "fir:enter_hotel", "present 4",
                                        "fir:select_theme", "push 1"}));
}

TEST_F(CountrySectionTapsTest, WithoutHandlersTapsStillPostAndOpenNothing) {
    shown = country(kLodgings);
    auto rows = koz_places::contentItems(std::static_pointer_cast<KOZCountryProtocol>(shown), nullptr, nullptr);
    row<KOZSmallOffersCollectionViewCellModel>(rows)->touchHandler(shown->lodgingOffers()[0]);
    EXPECT_EQ(analytics->steps(), std::vector<std::string>{"fir:select_offer"});
}

TEST(CityTravelDates, StartTheOfferListsOfACityPage) {
    struct Case { const char* name; std::string plan; std::vector<std::string> keys; };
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
        EXPECT_EQ(query.at("from"), Variant("country_city"));
    }
}

}  // namespace
