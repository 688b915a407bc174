/*
 * Drives the router behind the country and city pages through its present, push and update entry
 * points and compares the ordered steps that a run leaves behind. The fixture turns one analytics
 * recorder into a single log: clicks, page calls, the offers and lodgings hooks and opened routes
 * land in it side by side, so one vector comparison checks both what happened and in which order.
 * Two tables hold the plain cases, as an action factory with its expected steps. Landmarks, the
 * calendar, the cover image and link escaping have tests of their own, because those look at the
 * navigation stack, a stored callback, page fields or a replaced hook.
 */
#include "traveler/features/places/KOZCountryCityHandler.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"
#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCityNew.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_handler_tests {

namespace {

using namespace places_test;
using Handler = KOZCountryCityHandler;
using Present = KOZCountryCityHandler::Present;
using Push = KOZCountryCityHandler::Push;
using ThingsTodo = KOZVerticalButtonsTableViewCellModel::ThingsTodo;
using DateRange = Parameters::OfferList::DateRange;

// Builds a model from a JSON literal. The parse result is dereferenced at once, so the literal has
// to be well-formed JSON.
template <class T>
std::shared_ptr<T> model(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// An offer-list query as "key=value" pairs in key order; a model object
// reads as "<object>".
std::string describe(const Variant::Map& query) {
    std::string out;
    for (const auto& [key, value] : query) {
        // Text is tried first, then object. A value that is neither, such as a number, shows as
        // "<other>", so a query that changes the type of a value fails its case instead of looking
        // the same.
        std::string shown = value.text() ? *value.text() : (value.object() ? "<object>" : "<other>");
        // The space goes in once there is something before it: city osaka and country japan give
        // "city=osaka country=japan", and an empty query gives an empty string.
        out += (out.empty() ? "" : " ") + key + "=" + shown;
    }
    return out;
}

// The plan is spliced in as raw JSON behind city_info, so a caller's text has to bring its own
// leading comma, as in ', "traveler_plan": {...}'. The default gives a city without a plan.
std::shared_ptr<KOZCityNew> cityPage(const std::string& plan = "") {
    return model<KOZCityNew>(R"({"country_info": {"key_name": "japan", "name": "일본"},
        "city_info": {"id": 12, "key_name": "osaka", "name": "오사카"})" + plan + "}");
}

class CountryCityHandlerTest : public PlacesTest {
protected:
    // The base goes first because the navigation stack and the recorder used below come from it.
    void SetUp() override {
        PlacesTest::SetUp();
        // The callback reaches the recorder through the fixture when a step happens, not at
        // set-up, so it follows a recorder that a test swaps in later.
        page = std::make_shared<FakePage>([this](const std::string& step) { analytics->note(step); });
        page->navigation = navigation;
        handler = std::make_unique<Handler>(page);
        // The screens object is shared, so its hooks are set anew for each test. Here an offer
        // list is noted as "offers" plus its query instead of being opened.
        KOZPlacesScreens::shared().offers = [this](const Variant::Map& query) { analytics->note("offers " + describe(query)); };
        // An absent country, city or parameter map reads as "-", so a country alone gives
        // "lodgings japan - -".
        KOZPlacesScreens::shared().lodgings = [this](const std::shared_ptr<KOZCountry>& country,
                                            const std::shared_ptr<KOZCity>& city,
                                            const std::optional<Variant::Map>& param) {
            analytics->note("lodgings " + (country ? country->keyName() : "-") + " " + (city ? city->keyName() : "-") +
                            " " + (param ? describe(*param) : "-"));
        };
        recordRoute("koz://web");
        recordRoute("koz://flights");
        recordRoute("koz://offers");
        recordRoute("koz://offers/<int:id>");
    }
    // Undoes the set-up in reverse: the router goes before its page, and both go before the base
    // takes down what they were wired to.
    void TearDown() override {
        handler.reset();
        page.reset();
        PlacesTest::TearDown();
    }

    // The fixture holds this reference so that a test can drop it with reset() and see how the
    // router behaves once the page is gone.
    std::shared_ptr<FakePage> page;
    // The router does not keep its page alive: after page.reset() a push does nothing, which the
    // cover test checks.
    std::unique_ptr<Handler> handler;
};

// The action is a factory, not a finished value, so its models are built inside the running test
// and not while the tables are initialized. The steps are the complete log, so an extra step fails
// the case just as a missing one does.
struct PresentCase {
    const char* name;
    std::function<Present()> action;
    std::vector<std::string> steps;
};

// Serves both as a model of its own and nested in a country under external_hotel_info. The pattern
// has places for ufi and checkin but none for checkout, so the checkout date shows up in the
// search click and not in the address.
const std::string kHotelInfo = R"({"ufi": "-240905", "checkin": "2026-12-24", "checkout": "2026-12-26",
    "city_name": "오사카", "country_name": "일본", "pattern_url": "https://hotels.example/{:ufi}?in={:checkin}"})";

// A list that ends at its click means nothing opened: no ufi, no country, no address, a
// javascript: address or a city without a name for its hotel list. Pattern values are
// percent-encoded, so ufi "1&admin=1#x" becomes "1%26admin%3D1%23x" and stays inside its own
// parameter. The web title is the city name plus " 호텔 예약"; an empty city_name falls back to
// country_name. With a hotel given, its own link wins over the passed address, and a missing city
// leaves the title with a leading space.
const PresentCase kPresentCases[] = {
    {"CityOfHotelSearch",
     [] { return Present(Present::selectCitiesForSearchingHotelFromCountry{model<KOZCountry>(
             R"({"key_name": "japan", "external_hotel_info": )" + kHotelInfo + "}")}); },
     {"clickCityOfHotels country -", "showSelectCityForSearchingHotel japan -240905"}},
    {"CityOfHotelSearchWithoutPartnerId",
     [] { return Present(Present::selectCitiesForSearchingHotelFromCountry{
              model<KOZCountry>(R"({"key_name": "japan", "external_hotel_info": {"city_name": "오사카"}})")}); },
     {"clickCityOfHotels country -"}},
    {"CityOfHotelSearchWithoutInfo",
     [] { return Present(Present::selectCitiesForSearchingHotelFromCountry{KOZCountry::make("japan")}); },
     {"clickCityOfHotels country -"}},
    {"CalendarOfHotelSearch",
     [] { return Present(Present::selectCalendarForSearchingHotel{model<KOZExternalHotelInfo>(kHotelInfo), "country"}); },
     {"clickCalendarOfHotels country", "showReservationLodgeCalendarView 2026-12-24"}},
    {"CalendarOfHotelSearchWithoutInfo",
     [] { return Present(Present::selectCalendarForSearchingHotel{nullptr, "country"}); },
     {"clickCalendarOfHotels country", "showReservationLodgeCalendarView none"}},
    {"CitiesOfCountry", [] { return Present(Present::selectCitiesFromCountry{KOZCountry::make("japan")}); },
     {"clickCitySelector country japan -", "showSelectCity japan -"}},
    {"CitiesFromCity", [] { return Present(Present::selectCitiesFromCity{cityPage()}); },
     {"clickCitySelector city japan osaka", "showSelectCity japan osaka"}},
    {"CitiesFromCityWithoutCountry",
     [] { return Present(Present::selectCitiesFromCity{model<KOZCityNew>(R"({"city_info": {"key_name": "osaka"}})")}); },
     {"clickCitySelector city - osaka"}},
    {"HotelSearchOfCountry",
     [] { return Present(Present::webViewForSearchHotel{model<KOZExternalHotelInfo>(kHotelInfo),
                                                        KOZCountry::make("japan"), nullptr}); },
     {"searchHotels country 2026-12-24 2026-12-26", "web https://hotels.example/-240905?in=2026-12-24 오사카 호텔 예약"}},
    {"HotelSearchValuesCannotAddParameters",
     [] { return Present(Present::webViewForSearchHotel{
              model<KOZExternalHotelInfo>(R"({"ufi": "1&admin=1#x", "checkin": "2026/12/24", "city_name": "오사카",
                  "pattern_url": "https://hotels.example/s?d={:ufi}&in={:checkin}"})"),
              KOZCountry::make("japan"), nullptr}); },
     {"searchHotels country 2026/12/24 -", "web https://hotels.example/s?d=1%26admin%3D1%23x&in=2026%2F12%2F24 오사카 호텔 예약"}},
    {"HotelSearchOfCityNamedByCountry",
     [] { return Present(Present::webViewForSearchHotel{
              model<KOZExternalHotelInfo>(R"({"city_name": "", "country_name": "일본", "origin_url": "https://h.example"})"),
              KOZCountry::make("japan"), KOZCity::make("osaka")}); },
     {"searchHotels city - -", "web https://h.example 일본 호텔 예약"}},
    {"HotelSearchWithoutAddressOpensNothing",
     [] { return Present(Present::webViewForSearchHotel{model<KOZExternalHotelInfo>(R"({"checkin": "2026-12-24"})"),
                                                        KOZCountry::make("japan"), nullptr}); },
     {"searchHotels country 2026-12-24 -"}},
    {"HotelSearchOfAnotherSchemeOpensNothing",
     [] { return Present(Present::webViewForSearchHotel{
              model<KOZExternalHotelInfo>(R"json({"origin_url": "javascript:alert(1)"})json"), KOZCountry::make("japan"),
              nullptr}); },
     {"searchHotels country - -"}},
    {"LinkedHotel",
     [] { return Present(Present::webViewForHotel{model<KOZHotel>(R"({"hotel_id": 5, "link_url": "https://h.example/5"})"),
                                                  std::string("https://ignored.example"),
                                                  KOZCity::make("osaka", "오사카")}); },
     {"clickHotel city 5", "web https://h.example/5 오사카 호텔 예약"}},
    {"LinkedHotelWithoutCity",
     [] { return Present(Present::webViewForHotel{model<KOZHotel>(R"({"hotel_id": 5, "link_url": "https://h.example/5"})"),
                                                  std::nullopt, nullptr}); },
     {"clickHotel city 5", "web https://h.example/5  호텔 예약"}},
    {"HotelWithoutLink",
     [] { return Present(Present::webViewForHotel{model<KOZHotel>(R"({"hotel_id": 5})"), std::nullopt, nullptr}); },
     {"clickHotel city 5"}},
    {"HotelsOfCity",
     [] { return Present(Present::webViewForHotel{nullptr, std::string("https://h.example/osaka"),
                                                  KOZCity::make("osaka", "오사카")}); },
     {"clickHotelsOfCity city osaka", "web https://h.example/osaka 오사카 호텔 예약"}},
    {"HotelsWithoutCity",
     [] { return Present(Present::webViewForHotel{nullptr, std::string("https://h.example"), nullptr}); },
     {"clickHotelsOfCity city -"}},
    {"HotelsOfUnnamedCity",
     [] { return Present(Present::webViewForHotel{nullptr, std::string("https://h.example"), KOZCity::make("osaka")}); },
     {"clickHotelsOfCity city osaka"}},
};

// Joins the page fixture with one table entry, so each entry runs against a new page, router and
// log.
class PresentActionTest : public CountryCityHandlerTest, public WithCase<PresentCase> {};

CASE_TEST(PresentActionTest, PostsItsClickThenOpensItsDestination) {
    // Taken down first, so that finding it up afterwards proves the present call raised it.
    page->shouldReloadTableView = false;
    handler->presentHandler(GetParam().action());
    // Compares the whole log in order, so a destination opened before its click is posted would
    // fail.
    EXPECT_EQ(analytics->steps(), GetParam().steps);
    EXPECT_TRUE(page->shouldReloadTableView) << "a present always marks the page, opened or not";
}

// The entry's name becomes part of the test name, so names have to be unique and made of letters
// and digits.
INSTANTIATE_CASES(Router, PresentActionTest, kPresentCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Same shape as the present cases, with push actions. The destinations differ in kind: themes,
// single offers and flights open a route, while offer lists and lodgings go through the screens
// hooks.
struct PushCase {
    const char* name;
    std::function<Push()> action;
    std::vector<std::string> steps;
};

// The passed map is the base of an offer query; the action's own country, city and category then
// replace its keys or, when absent, remove them. So {city: paris, category: tour} with just the
// country japan ends as "country=japan". For group the winner depends on the button: tourTicket
// forces group=experience over a passed hotel, while hotdeal keeps the passed group=hotel. A
// category also changes the click, from clickOffersOfCity to clickOffersOfCategory.
const PushCase kPushCases[] = {
    {"Theme", [] { return Push(Push::themeOfferList{model<KOZTheme>(R"({"id": 7})"), "country"}); },
     {"clickTheme country 7", "open koz://offers?theme_id=7"}},
    {"Offer", [] { return Push(Push::offerDetail{model<KOZOffer>(R"({"id": 101})"), "country_popular"}); },
     {"clickOffer country_popular 101 -", "open koz://offers/101"}},
    {"OfferListOfCategory",
     [] { return Push(Push::offerList{KOZCountry::make("japan"), KOZCity::make("osaka"), std::string("ticket"),
                                      Variant::Map{{"from", Variant("country_city")}}}); },
     {"clickOffersOfCategory ticket city", "offers category=ticket city=osaka country=japan from=country_city"}},
    {"OfferListDropsStaleKeys",
     [] { return Push(Push::offerList{KOZCountry::make("japan"), nullptr, std::nullopt,
                                      Variant::Map{{"city", Variant("paris")}, {"category", Variant("tour")}}}); },
     {"clickOffersOfCity city -", "offers country=japan"}},
    {"OfferListWithCity",
     [] { return Push(Push::offerListWithCity{"osaka", KOZCountry::make("japan")}); },
     {"clickOffersOfCity country osaka", "offers city=osaka country=japan"}},
    {"LandmarkOffers",
     [] { return Push(Push::landmarkOfferList{model<KOZLandmark>(R"({"id": 3, "name": "성"})"),
                                              cityPage(R"(, "traveler_plan": {"start_date": "2026-12-24"})")}); },
     {"clickLandmark city - 3", "offers city=osaka country=japan from=country_city landmark=<object> start_date=2026-12-24"}},
    {"LandmarkOffersOfCityWithoutCountry",
     [] { return Push(Push::landmarkOfferList{model<KOZLandmark>(R"({"id": 3})"),
                                              model<KOZCityNew>(R"({"city_info": {"key_name": "osaka"}})")}); },
     {"clickLandmark city - 3", "offers city=osaka from=country_city landmark=<object>"}},
    {"TourTicketButtonWinsOverParam",
     [] { return Push(Push::thingToDoItem{ThingsTodo::tourTicket, KOZCountry::make("japan"), nullptr,
                                          Variant::Map{{"group", Variant("hotel")}, {"city", Variant("x")}}}); },
     {"clickOffersGroup country tour_ticket", "offers country=japan group=experience"}},
    {"HotdealParamWinsOverButton",
     [] { return Push(Push::thingToDoItem{ThingsTodo::hotdeal, KOZCountry::make("japan"), KOZCity::make("osaka"),
                                          Variant::Map{{"group", Variant("hotel")}}}); },
     {"clickOffersGroup city airtel", "offers city=osaka country=japan group=hotel"}},
    {"Accommodations",
     [] { return Push(Push::thingToDoItem{ThingsTodo::accommodations, KOZCountry::make("japan"), nullptr,
                                          std::nullopt}); },
     {"clickOffersGroup country accommodation", "offers country=japan group=hotel"}},
    {"Flights",
     [] { return Push(Push::thingToDoItem{ThingsTodo::flight, KOZCountry::make("japan"), nullptr, std::nullopt}); },
     {"clickOffersGroup country flight", "open koz://flights"}},
    {"Lodgings",
     [] { return Push(Push::lodgings{KOZCountry::make("japan"), nullptr, std::nullopt}); },
     {"lodgings japan - -"}},
    {"CalendarWithoutCityInfo",
     [] { return Push(Push::selectCalendar{model<KOZCityNew>(R"({"country_info": {"key_name": "japan"}})")}); },
     {"clickCalendar city"}},
};

// The push twin of the present test, with the same fixture and its own table.
class PushActionTest : public CountryCityHandlerTest, public WithCase<PushCase> {};

CASE_TEST(PushActionTest, PostsItsClickThenOpensItsDestination) {
    // Lowered for the same reason as in the present test: the check below has to see it change.
    page->shouldReloadTableView = false;
    handler->pushHandler(GetParam().action());
    EXPECT_EQ(analytics->steps(), GetParam().steps);
    // Holds for the entries that open nothing as well: a calendar without city info posts its
    // click, stops there and still leaves the mark up.
    EXPECT_TRUE(page->shouldReloadTableView);
}

INSTANTIATE_CASES(Router, PushActionTest, kPushCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table because the landmark list is a real controller pushed on the stack, so the
// test has to look at the stack and at what the controller received.
TEST_F(CountryCityHandlerTest, LandmarksButtonPushesTheLandmarkListOfThePlace) {
    // Named so that the same map can be compared with what the list controller holds after the
    // push.
    const Variant::Map param{{"from", Variant("main")}};
    handler->pushHandler(Push(Push::thingToDoItem{ThingsTodo::landmarks, KOZCountry::make("japan"),
                                                  KOZCity::make("osaka"), param}));
    // The landmark button posts two clicks, its own and the group's, before the list appears. The
    // screen view comes last and is missing from the second half below, where nothing is pushed.
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"clickLandmarksOfCity city osaka", "clickOffersGroup city landmark",
                                        "fir:koz_screen_view"}));
    auto list = std::dynamic_pointer_cast<KOZLandmarksViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->viewParam);
    EXPECT_EQ(list->viewParam->country->keyName(), "japan");
    EXPECT_EQ(list->viewParam->city->keyName(), "osaka");
    // The map arrives as it was given; the country and city travel beside it in viewParam and are
    // not merged into it.
    EXPECT_EQ(list->viewParam->parameter, std::optional(param));

    // A page outside a navigation stack shows nothing, after the clicks.
    page->navigation = nullptr;
    // The city is left out this time, so the group click changes its place from "city" to
    // "country".
    handler->pushHandler(Push(Push::thingToDoItem{ThingsTodo::landmarks, KOZCountry::make("japan"), nullptr,
                                                  std::nullopt}));
    EXPECT_EQ(analytics->steps().back(), "clickOffersGroup country landmark");
    // Three steps from the first push plus two clicks from this one; a sixth would mean that a
    // screen had appeared.
    EXPECT_EQ(analytics->steps().size(), 5u);
    // Still the list from the first push and the controller beneath it.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

// Follows a calendar through its whole life: opened with the plan's dates, answering through its
// stored callback several times, and answering once more after the page is gone.
TEST_F(CountryCityHandlerTest, CalendarOpensWithThePlanAndItsResultRefreshesThePage) {
    // Comes before the push, which is expected to put this storyboard's controller on the stack.
    KOZChooseDateCalendarViewController::registerStoryboard();
    handler->pushHandler(Push(Push::selectCalendar{
        cityPage(R"(, "traveler_plan": {"start_date": "2026-12-24", "end_date": "2026-12-26"})")}));
    auto opened = std::dynamic_pointer_cast<KOZChooseDateCalendarViewController>(navigation->topViewController());
    ASSERT_TRUE(opened);
    // The id that cityPage() puts in city_info.
    EXPECT_EQ(opened->cityInfoId, std::optional<std::int64_t>(12));
    EXPECT_EQ(opened->dateRangeTemp, std::optional(DateRange::date("2026-12-24", "2026-12-26")));
    // Has to stop the test when missing, since the loop below calls it directly.
    ASSERT_TRUE(opened->completeDateHandler);

    struct Case { const char* name; std::optional<DateRange> result; std::vector<std::string> steps; };
    // The result decides the click. Both ends mean a save, even when they are the same day; no
    // range at all means the plan was deleted; a start without an end posts nothing. The page is
    // refreshed in all four cases.
    const Case cases[] = {
        {"saved", DateRange::date("2026-12-24", "2026-12-26"),
         {"addToSchedule city 2026-12-24 2026-12-26", "fir:select_schedule", "refresh spinner"}},
        {"one day saved as start and end", DateRange::date("2026-12-24", "2026-12-24"),
         {"addToSchedule city 2026-12-24 2026-12-24", "fir:select_schedule", "refresh spinner"}},
        {"deleted", std::nullopt, {"removeSchedule city", "refresh spinner"}},
        {"start alone", DateRange::date("2026-12-24", std::nullopt), {"refresh spinner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same callback answers four times, so the log is restarted to keep one answer's steps
        // out of the next comparison.
        freshAnalytics();
        opened->completeDateHandler(c.result);
        EXPECT_EQ(analytics->steps(), c.steps);
    }
    // The last two cases show no "fir" step, so the newest logged event is still the
    // select_schedule of the one-day save.
    EXPECT_EQ(FIRAnalytics::loggedEvents().back().parameters.at("firebase_screen"), Variant("new_city"));

    // A page gone by the time the calendar answers is not refreshed.
    page.reset();
    // The calendar still owns the callback although the page is gone. Its posting part runs as
    // before, and just the refresh step drops out.
    freshAnalytics();
    opened->completeDateHandler(std::nullopt);
    EXPECT_EQ(analytics->steps(), std::vector<std::string>{"removeSchedule city"});
}

// Covers the two ways in which opening the calendar is cut short: no usable dates to start with,
// and no stack to push on.
TEST_F(CountryCityHandlerTest, ACityWithoutAPlanOpensTheCalendarEmptyAndNoStackOpensNothing) {
    KOZChooseDateCalendarViewController::registerStoryboard();
    // An end date without a start does not count as a plan, so the calendar opens with no range
    // selected.
    handler->pushHandler(Push(Push::selectCalendar{cityPage(R"(, "traveler_plan": {"end_date": "2026-12-26"})")}));
    auto opened = std::dynamic_pointer_cast<KOZChooseDateCalendarViewController>(navigation->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->dateRangeTemp);

    page->navigation = nullptr;
    handler->pushHandler(Push(Push::selectCalendar{cityPage()}));
    // The calendar from the first push is still there and no second one joined it.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

// Update is the odd one of the three entry points: it leaves the reload mark down, where present
// and push raise it.
TEST_F(CountryCityHandlerTest, CoverUpdateClearsTheMarkAndAbsentActionsDoNothing) {
    handler->updateHandler(KOZCountryCityHandler::Update(KOZCountryCityHandler::Update::coverImage{"https://c.example/a.jpg"}));
    EXPECT_FALSE(page->shouldReloadTableView);
    EXPECT_EQ(page->header->imageUrlString, std::optional<std::string>("https://c.example/a.jpg"));
    // A missing address is written through to the header, so it removes the earlier image instead
    // of keeping it.
    handler->updateHandler(KOZCountryCityHandler::Update(KOZCountryCityHandler::Update::coverImage{std::nullopt}));
    EXPECT_FALSE(page->header->imageUrlString);

    // Present and push would raise the mark for a real action, so the mark staying down shows that
    // they return before touching the page.
    handler->presentHandler(std::nullopt);
    handler->pushHandler(std::nullopt);
    handler->updateHandler(std::nullopt);
    EXPECT_FALSE(page->shouldReloadTableView) << "an absent action leaves even the mark";
    EXPECT_TRUE(analytics->steps().empty());

    // Once the page is gone its router does nothing at all.
    page.reset();
    // Not even the click is posted here, unlike the calendar callback, which still posts after its
    // page has gone.
    handler->pushHandler(Push(Push::offerListWithCity{"osaka", KOZCountry::make("japan")}));
    EXPECT_TRUE(analytics->steps().empty());
}

// Checks the step from query map to link, which the other tests skip because their offers hook
// just notes the map.
TEST_F(CountryCityHandlerTest, ServerValuesHoldingSeparatorsStayOneValue) {
    // As the application wires it: the query becomes the offer-list route's link.
    KOZPlacesScreens::shared().offers = [](const Variant::Map& query) { (void)navigator().push(KOZNavigatorOffers(query)); };
    handler->pushHandler(Push(Push::offerListWithCity{"a&b=c#d/e", KOZCountry::make("x&group=hot_deal")}));
    // The click keeps the raw text, while the link encodes each value: "a&b=c#d/e" becomes
    // "a%26b%3Dc%23d%2Fe". Left raw, the country "x&group=hot_deal" would read as a country x with
    // a second parameter, group.
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"clickOffersOfCity country a&b=c#d/e",
                                        "open koz://offers?city=a%26b%3Dc%23d%2Fe&country=x%26group%3Dhot_deal"}));
}

}  // namespace

}  // namespace koz_country_city_handler_tests
