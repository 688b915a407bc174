/*
 * Tests the accommodation home view model from its request to its rows: how the home document
 * becomes sections, a selected city and a cached list for the current tab, and how later city
 * answers, failures and taps change them. The fixture serves canned replies, records each state
 * change of its models, and keeps one table for the whole test. Most tests load a document, change
 * the selected tab or city by hand, then rebuild or call a row's handler. Rows are compared as
 * short texts for banners and "more" rows only. Caches are maps keyed by city ID, with 0 standing
 * in when no city is known.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/extensions/foundation/KOZLog.h"

namespace {

using Tab = KOZAccommodationHomeViewModel::TabInfo;

// Two hotel cities (the first with a partner page), one event banner per
// tab, the first city's hotels and guesthouses.
const std::string kHome = R"({
  "hotel_city_infos": [
    {"id": 11, "key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan", "name": "일본"},
     "external_hotel_url": "https://partner.test/osaka"},
    {"id": 12, "key_name": "tokyo", "name": "도쿄", "country_info": {"key_name": "japan"}}],
  "hotel_event_banners": [{"id": 41, "link_for_ios": "https://events.test/hotel"}, {"id": 49}],
  "hotels": [{"hotel_id": 1, "hotel_name": "난바"}, {"hotel_id": 2, "hotel_name": "우메다"}],
  "lodging_city_infos": [
    {"id": 21, "key_name": "paris", "name": "파리", "country_key_name": "france"},
    {"id": 22, "key_name": "rome", "name": "로마", "country_key_name": "italy"}],
  "lodging_event_banners": [{"id": 42, "link_for_ios": "koz://themes"}],
  "lodging_offers": [{"id": 7, "title": "몽마르뜨"}],
  "hotel_main_covers": [{"id": 51}],
  "lodging_main_covers": []
})";

// Requests reach the local stand-in; analytics are recorded in order.
class AccommodationHomeViewModelTest : public AccommodationRequestTest {
protected:
    // The table is a member made before this runs, so cells can be registered on it directly.
    // Toasts live in a shared center, and cancelling them here prevents a message from an earlier
    // test being read as this one's.
    void SetUp() override {
        AccommodationRequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        registerAccommodationNibs();
        ext::register_<KOZAccommodationHomeBannerTableViewCell>(*table);
        ext::register_<KOZMoreButtonTableViewCell>(*table);
        ToastCenter::default_().cancelAll();
    }
    // The navigator is shared and the handlers given to it capture this fixture, so they are
    // replaced with nullptr before the fixture is destroyed.
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        navigator().register_("koz://web", nullptr);
        navigator().handle("koz://themes", nullptr);
        UINib::unregisterAll();
        AccommodationRequestTest::TearDown();
    }

    // The state handler appends to the fixture's list, so states from several models made in one
    // test collect in the same list unless the test clears it.
    std::shared_ptr<KOZAccommodationHomeViewModel> make() {
        auto model = KOZAccommodationHomeViewModel::make(KOZAccommodationHomeViewParam{}, table);
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
        return model;
    }
    // Only the status and the message change on failure; the data is still put into the envelope,
    // so a failing case has to pass some document as well.
    void answerHome(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/accommodations", ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Loads kHome (or `data`) on the given tab.
    std::shared_ptr<KOZAccommodationHomeViewModel> loaded(Tab tab = Tab::accommodation,
                                                          const std::string& data = kHome) {
        // The reply must be in place before the request, and the tab before the answer, since the
        // answer builds the rows of the current tab.
        answerHome(data);
        auto model = make();
        model->currentTabIndex = tab;
        model->requestAccommodationHome();
        // A request reports isLoading before it returns, so a loaded state left in the list by an
        // earlier model does not end this wait too soon.
        EXPECT_TRUE(runMainUntil([&] { return !states.empty() && states.back() == RequestState::loaded; }));
        return model;
    }
    // The banner and "more" rows of the contents section, in order.
    static std::vector<std::string> rows(const KOZAccommodationHomeViewModel& model) {
        // Rows of other types are skipped without a trace, so the size of this list is not the
        // number of rows in the section.
        std::vector<std::string> found;
        auto contents = model.dataSource->section(static_cast<int>(KOZAccommodationHomeViewModel::Section::contents));
        // A missing contents section is treated as an empty one. The conditional yields a
        // temporary copy of the items, which the range loop keeps alive while it runs.
        for (const auto& item : contents ? contents->items : decltype(contents->items){}) {
            if (auto banner = std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCellModel>(item)) {
                // The top margin is cut to a whole number, giving texts such as "banner 41 top
                // 40".
                found.push_back("banner " + std::to_string(banner->banner->ID()) + " top " +
                                std::to_string(static_cast<int>(banner->margins.top)));
            } else if (auto more = std::dynamic_pointer_cast<KOZMoreButtonTableViewCellModel>(item)) {
                found.push_back("more «" + more->title + "»");
            }
        }
        return found;
    }
    static std::shared_ptr<KOZMoreButtonTableViewCellModel> moreRow(const KOZAccommodationHomeViewModel& model) {
        return model.dataSource->firstItem<KOZMoreButtonTableViewCellModel>();
    }
    static std::shared_ptr<KOZAccommodationHomeBannerTableViewCellModel> bannerRow(
        const KOZAccommodationHomeViewModel& model) {
        return model.dataSource->firstItem<KOZAccommodationHomeBannerTableViewCellModel>();
    }
    // The text has to be valid JSON, because the parse result is dereferenced straight away.
    static std::shared_ptr<KOZCityProtocol> city(const std::string& json) {
        return makeModel<KOZCity>(*JSON::parse(json));
    }
    // An empty result covers both no toast and a toast without text, so a test can wait simply for
    // the text to become non-empty.
    std::string toastText() {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text().value_or("") : "";
    }
    // Records the in-app pages asked for: "address «title»".
    void recordWebPages() {
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            // The page is found only if the context holds a web link whose type is a custom URL.
            // In other cases the pointer stays null and "?" is recorded, so an unexpected kind of
            // link still shows up in the list.
            const auto* page = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            pages.push_back(page ? page->url + " «" + page->title.value_or("") + "»" : "?");
            // The address has been recorded by now, so an empty controller pointer is enough and
            // no real web screen is built.
            return std::shared_ptr<UIViewController>();
        });
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
    std::vector<RequestState> states;
    std::vector<std::string> pages;
};

TEST_F(AccommodationHomeViewModelTest, MadeWithTwoEmptySectionsAndNothingSent) {
    auto model = make();
    // The sections exist from the start and are in the order header 0, contents 1. The tests rely
    // on this when they index sections directly, even before a document has arrived.
    ASSERT_EQ(model->dataSource->sections().size(), 2u);
    EXPECT_EQ(model->dataSource->sections()[0]->sortOrder, 0);
    EXPECT_EQ(model->dataSource->sections()[1]->sortOrder, 1);
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_EQ(model->currentTabIndex, Tab::accommodation);
    EXPECT_EQ(model->cellTopMarginInContents(), 40);
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(AccommodationHomeViewModelTest, TheHomeDocumentFeedsTheHeaderAndBuildsTheHotelTab) {
    answerHome(kHome);
    auto model = make();
    std::vector<std::string> header;
    model->updateHeaderView = [&](auto hotelCovers, auto lodgingCovers, auto cities) {
        // The number 99 marks a list that was not passed at all, to tell it apart from an empty
        // one. The expected "1 0 2" therefore means one hotel cover, a present but empty list of
        // guesthouse covers, and two cities.
        header.push_back(std::to_string(hotelCovers ? hotelCovers->size() : 99) + " " +
                         std::to_string(lodgingCovers ? lodgingCovers->size() : 99) + " " +
                         std::to_string(cities.size()));
    };
    model->requestAccommodationHome();
    EXPECT_EQ(model->state(), RequestState::isLoading);
    // Both steps are there before the main loop has run, so they are recorded when the request is
    // made and do not wait for its answer.
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"click", "event"}));
    ASSERT_TRUE(runMainUntil([&] { return model->state() == RequestState::loaded; }));

    ASSERT_EQ(requestLines(), std::vector<std::string>{"GET /v2/accommodations"});
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "");
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
    EXPECT_EQ(header, std::vector<std::string>{"1 0 2"});
    // The document has two hotel banners, 41 and 49, and only the first becomes a row.
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"banner 41 top 40", "more «오사카 호텔 더 보기»"}));
    ASSERT_TRUE(model->selectedPopularCityForHotel);
    EXPECT_EQ(model->selectedPopularCityForHotel->keyName(), "osaka");
    EXPECT_EQ(model->popularCityForHotelData.at(11).size(), 2u);
    // Only the current tab is built, so the guesthouse side has no selected city and no cached
    // list although the document holds data for both.
    EXPECT_FALSE(model->selectedPopularCityForLodge);
    EXPECT_TRUE(model->popularCityForLodgeData.empty());
}

// The cache key is the ID of the city the list is expected under, and cached is the length of that
// list, which may be 0 for an entry that exists but is empty.
struct TabCase {
    const char* name;
    Tab tab;
    std::string home;
    std::vector<std::string> rows;
    std::int64_t cacheKey;
    std::size_t cached;
};

class AccommodationHomeTabTest : public AccommodationHomeViewModelTest,
                                 public WithCase<TabCase> {};

CASE_TEST(AccommodationHomeTabTest, BuildsTheTabsRowsAndSeedsItsCache) {
    const auto& c = GetParam();
    auto model = loaded(c.tab, c.home);
    EXPECT_EQ(rows(*model), c.rows);
    if (c.tab == Tab::accommodation) {
        ASSERT_TRUE(model->popularCityForHotelData.contains(c.cacheKey));
        EXPECT_EQ(model->popularCityForHotelData.at(c.cacheKey).size(), c.cached);
    } else {
        ASSERT_TRUE(model->popularCityForLodgeData.contains(c.cacheKey));
        EXPECT_EQ(model->popularCityForLodgeData.at(c.cacheKey).size(), c.cached);
    }
    // A second build starts from empty sections: nothing doubles.
    model->updateData();
    EXPECT_EQ(rows(*model), c.rows);
    EXPECT_TRUE(apiServer().requests().size() == 1u);
}

// Without a city the document's list is stored under key 0 and there is no "more" row: one hotel
// gives one entry under 0, and the empty document gives an empty list there. A city without hotels
// gets an empty entry under its own ID. A city without a name still gets its row, whose title then
// begins with the space that normally follows the name.
const TabCase kTabCases[] = {
    {"HotelTab", Tab::accommodation, kHome, {"banner 41 top 40", "more «오사카 호텔 더 보기»"}, 11, 2},
    {"GuesthouseTab", Tab::lodge, kHome, {"banner 42 top 40", "more «파리 한인민박 더 보기»"}, 21, 1},
    {"NoHotelCities", Tab::accommodation, R"({"hotel_event_banners": [{"id": 41}], "hotels": [{"hotel_id": 1}]})",
     {"banner 41 top 40"}, 0, 1},
    {"NoBanners", Tab::accommodation, R"({"hotel_city_infos": [{"id": 11, "name": "오사카"}]})",
     {"more «오사카 호텔 더 보기»"}, 11, 0},
    {"CityWithoutName", Tab::lodge, R"({"lodging_city_infos": [{"id": 5}], "lodging_offers": [{"id": 1}]})",
     {"more « 한인민박 더 보기»"}, 5, 1},
    {"EmptyDocument", Tab::lodge, "{}", {}, 0, 0},
};

INSTANTIATE_CASES(Documents, AccommodationHomeTabTest, kTabCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccommodationHomeViewModelTest, TabSwitchesKeepEachTabsCityAndCacheAndSendNothing) {
    // A build before the document (the screen restoring the guesthouse tab)
    // chooses no city and adds no content.
    answerHome(kHome);
    auto model = make();
    model->currentTabIndex = Tab::lodge;
    model->updateData();
    EXPECT_TRUE(rows(*model).empty());
    EXPECT_FALSE(model->selectedPopularCityForLodge);
    // Map lookup with at() throws on a missing key, so this also shows that the early build left
    // an entry under 0. That entry must not keep the real document from choosing paris afterwards.
    EXPECT_TRUE(model->popularCityForLodgeData.at(0).empty());
    model->requestAccommodationHome();
    ASSERT_TRUE(runMainUntil([&] { return model->state() == RequestState::loaded; }));
    ASSERT_TRUE(model->selectedPopularCityForLodge);
    EXPECT_EQ(model->selectedPopularCityForLodge->keyName(), "paris");

    // The hotel city is set by hand while the guesthouse tab is shown. Coming back must keep tokyo
    // and not fall back to osaka, which is first in the document and would be the default choice.
    model->selectedPopularCityForHotel = model->accommodationHome->hotelCityInfos()[1];
    model->popularCityForHotelData[12] = {};
    model->currentTabIndex = Tab::accommodation;
    model->updateData();
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"banner 41 top 40", "more «도쿄 호텔 더 보기»"}));
    model->currentTabIndex = Tab::lodge;
    model->updateData();
    model->currentTabIndex = Tab::accommodation;
    model->updateData();
    EXPECT_EQ(model->selectedPopularCityForHotel->keyName(), "tokyo");
    EXPECT_TRUE(model->popularCityForHotelData.contains(12));
    // The single request is the home request; none of the rebuilds and tab switches above added
    // another.
    EXPECT_EQ(requestLines().size(), 1u);

    // Emptying keeps both sections, the choice and the caches.
    model->updateNewValue();
    // Later builds address the two sections by position, so emptying has to remove their items and
    // leave the sections themselves.
    EXPECT_EQ(model->dataSource->sections().size(), 2u);
    EXPECT_TRUE(rows(*model).empty());
    EXPECT_EQ(model->selectedPopularCityForHotel->keyName(), "tokyo");
}

// Each case loads a good document first and then asks again with a different reply, so the second
// answer meets a model that already holds rows, a city and a document.
TEST_F(AccommodationHomeViewModelTest, EveryHomeAnswerEndsTheLoading) {
    struct Case { const char* name; std::string data; int status; std::vector<std::string> rows; };
    const Case cases[] = {
        {"Failure", "{}", 500, {}},
        // A success without a document keeps what the view model holds.
        {"NoDocument", "null", 200, {"banner 41 top 40", "more «오사카 호텔 더 보기»"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        auto model = loaded();
        // Puts a row into the header section, so that the size of 0 checked below proves the
        // answer removed it and not merely that it was empty all along.
        model->addLoaderCell();
        answerHome(c.data, c.status);
        // Drops the states of the first load, leaving only the pair that belongs to the second
        // request for the comparison.
        states.clear();
        model->requestAccommodationHome();
        ASSERT_TRUE(runMainUntil([&] { return !states.empty() && states.back() == RequestState::loaded; }));
        EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
        EXPECT_EQ(model->dataSource->sections().size(), 2u);
        EXPECT_EQ(model->dataSource->section(0)->items.size(), 0u);
        EXPECT_EQ(rows(*model), c.rows);
        // The earlier document survives in both cases. After a failure the contents rows are gone
        // but the document is still held, so missing rows do not mean missing data.
        EXPECT_TRUE(model->accommodationHome);
    }
}

TEST_F(AccommodationHomeViewModelTest, AnAnswerToAReplacedHomeRequestIsDropped) {
    answerHome(kHome);
    auto model = make();
    model->requestAccommodationHome();
    // The second request is made while the first has not been answered, and the true argument
    // makes it take the first one's place.
    model->requestAccommodationHome(true);
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(runMainUntil([&] { return model->state() == RequestState::loaded; }));
    // Loaded may be reached while the other answer is still on its way, so the loop runs on until
    // things are quiet. An answer that was not dropped would then show as a second loaded state.
    settle();
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::isLoading, RequestState::loaded}));
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"banner 41 top 40", "more «오사카 호텔 더 보기»"}));
}

// The selected city and the answer are independent here, because the cache key is expected to come
// from the city in the answer and not from the one that was asked for.
struct CityRequestCase {
    const char* name;
    Tab tab;
    std::string city;
    std::string path;
    std::string query;
    std::string answer;
    std::int64_t cacheKey;
};

class AccommodationHomeCityRequestTest : public AccommodationHomeViewModelTest,
                                         public WithCase<CityRequestCase> {};

CASE_TEST(AccommodationHomeCityRequestTest, AsksForTheSelectedCityAndCachesByTheAnsweredCity) {
    const auto& c = GetParam();
    auto model = make();
    // The city is set directly and no home document is loaded, which shows that a city request
    // depends only on the selected city of its own tab.
    if (c.tab == Tab::accommodation) model->selectedPopularCityForHotel = city(c.city);
    else model->selectedPopularCityForLodge = city(c.city);
    model->currentTabIndex = c.tab;
    apiServer().setReply("GET " + c.path, ApiTestServer::envelope(200, "", c.answer));
    if (c.tab == Tab::accommodation) model->requestAccommodationHotelsOffers();
    else model->requestAccommodationLodgingsOffers();
    ASSERT_TRUE(waitForRequests(1));
    // A request seen by the server does not mean its answer has been processed, so there is a
    // second wait for the cache key to appear.
    ASSERT_TRUE(runMainUntil([&] {
        return c.tab == Tab::accommodation ? model->popularCityForHotelData.contains(c.cacheKey)
                                           : model->popularCityForLodgeData.contains(c.cacheKey);
    }));
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + c.path});
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), c.query);
    const auto cached = c.tab == Tab::accommodation ? model->popularCityForHotelData.at(c.cacheKey).size()
                                                    : model->popularCityForLodgeData.at(c.cacheKey).size();
    // The answer of each case carries two items, so one fixed number is enough for the table.
    EXPECT_EQ(cached, 2u);
}

// For hotels the country in the query comes from the city's country_info, and it is left out when
// that is missing. The guesthouse city gives it through country_key_name. An answer that names no
// city is cached under 0 even though city 12 was asked for.
const CityRequestCase kCityRequestCases[] = {
    {"Hotels", Tab::accommodation, R"({"id": 12, "key_name": "tokyo", "country_info": {"key_name": "japan"}})",
     "/v2/accommodations/hotels/offers", "city=tokyo&country=japan",
     R"({"city_info": {"id": 12}, "hotels": [{"hotel_id": 1}, {"hotel_id": 2}]})", 12},
    {"HotelsOfACityWithoutItsCountry", Tab::accommodation, R"({"id": 12, "key_name": "tokyo"})",
     "/v2/accommodations/hotels/offers", "city=tokyo",
     R"({"city_info": {"id": 12}, "hotels": [{"hotel_id": 1}, {"hotel_id": 2}]})", 12},
    {"HotelsAnswerWithoutCity", Tab::accommodation, R"({"id": 12, "key_name": "tokyo"})",
     "/v2/accommodations/hotels/offers", "city=tokyo", R"({"hotels": [{"hotel_id": 1}, {"hotel_id": 2}]})", 0},
    {"Guesthouses", Tab::lodge, R"({"id": 21, "key_name": "paris", "country_key_name": "france"})",
     "/v2/accommodations/lodgings/offers", "city=paris&country=france",
     R"({"offers_parent": {"city_info": {"id": 21}}, "offers": [{"id": 1}, {"id": 2}]})", 21},
};

INSTANTIATE_CASES(Tabs, AccommodationHomeCityRequestTest, kCityRequestCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccommodationHomeViewModelTest, WithoutASelectedCityNothingIsAsked) {
    auto model = make();
    model->requestAccommodationHotelsOffers();
    model->requestAccommodationLodgingsOffers();
    // Runs the loop until things are quiet, so that a request sent with a delay would be caught by
    // the check that follows.
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(AccommodationHomeViewModelTest, ALateAnswerForTheOtherTabOnlyFillsItsCache) {
    auto model = loaded(Tab::lodge);
    const auto before = rows(*model);
    auto result = KOZRequestResult<KOZAccommodationHotelsOffersProtocol>(
        makeModel<KOZAccommodationHotelsOffers>(*JSON::parse(R"({"city_info": {"id": 12}, "hotels": [{"hotel_id": 3}]})")));
    // The result is handed to the model directly, which fixes the moment it arrives: the
    // guesthouse tab is showing while a hotel answer comes in.
    model->processAccommodationHotelsOffersResult(result);
    EXPECT_EQ(model->popularCityForHotelData.at(12).size(), 1u);
    EXPECT_EQ(rows(*model), before);
    // The shown tab still follows the selected city, whatever city answered.
    auto other = KOZRequestResult<KOZAccommodationLodgingsOffersProtocol>(makeModel<KOZAccommodationLodgingsOffers>(
        *JSON::parse(R"({"offers_parent": {"city_info": {"id": 22}}, "offers": [{"id": 3}]})")));
    model->processAccommodationLodgingsOffersResult(other);
    EXPECT_EQ(model->popularCityForLodgeData.at(22).size(), 1u);
    // The list for 21 still has the one offer from the home document, so the answer for 22 was
    // added beside it and did not overwrite the shown city's entry.
    EXPECT_EQ(model->popularCityForLodgeData.at(21).size(), 1u);
    EXPECT_EQ(rows(*model), before);
    EXPECT_EQ(model->selectedPopularCityForLodge->keyName(), "paris");
}

TEST_F(AccommodationHomeViewModelTest, ACityFailureShowsTheToastAndKeepsTheCache) {
    struct Case { const char* name; Tab tab; std::vector<std::string> log; };
    // Both tabs show the same toast, but only the guesthouse failure writes a log line, so the
    // hotel case expects an empty list.
    const Case cases[] = {
        {"Hotels", Tab::accommodation, {}},
        {"Guesthouses", Tab::lodge, {R"(["fail processAccommodationLodgingsOffersResult"])"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A toast left by the previous case would satisfy the wait below at once, before this
        // case's failure had been handled.
        ToastCenter::default_().cancelAll();
        auto model = loaded(c.tab);
        apiServer().setReply("GET /v2/accommodations/hotels/offers", ApiTestServer::envelope(500, "실패", "{}"));
        apiServer().setReply("GET /v2/accommodations/lodgings/offers", ApiTestServer::envelope(500, "실패", "{}"));
        ScopedKOZLogCapture log;
        // Adding the sizes of both maps lets one number cover either tab. It would change if the
        // failure added an entry, for instance under 0, or removed one.
        const auto cachedBefore = model->popularCityForHotelData.size() + model->popularCityForLodgeData.size();
        if (c.tab == Tab::accommodation) model->requestAccommodationHotelsOffers();
        else model->requestAccommodationLodgingsOffers();
        ASSERT_TRUE(runMainUntil([&] { return !toastText().empty(); }));
        EXPECT_EQ(toastText(), "데이터를 불러오는데 실패하였습니다.");
        std::vector<std::string> failureLines;
        for (const auto& line : log.lines())
            if (line.find("fail process") != std::string::npos) failureLines.push_back(line);
        EXPECT_EQ(failureLines, c.log);
        EXPECT_EQ(model->popularCityForHotelData.size() + model->popularCityForLodgeData.size(), cachedBefore);
        // Drops the failing replies and the recorded requests before the next case; loaded() sets
        // the home reply again by itself.
        apiServer().reset();
    }
}

TEST_F(AccommodationHomeViewModelTest, ABannerTapCountsAndOpensOnlyAnOpenableLink) {
    // An empty step list means the tap must neither count nor open anything. In those cases the
    // record name is empty too, and the checks on the event are skipped.
    struct Case { const char* name; Tab tab; std::string link; std::vector<std::string> steps; std::string record; };
    const Case cases[] = {
        {"HotelWebLink", Tab::accommodation, "https://events.test/hotel", {"fir:click_banner", "open", "click"},
         "accommodation_hotelmain"},
        {"GuesthouseAppLink", Tab::lodge, "koz://themes", {"fir:click_banner", "open", "click"},
         "accommodation_lodgemain"},
        {"ScriptLink", Tab::accommodation, "javascript:alert(1)", {}, ""},
        {"NoLink", Tab::lodge, "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = loaded(c.tab);
        // The handler notes "open" in the recorder that analytics write to, which places the
        // opening between the two counted steps, and it returns true to report the link as
        // handled.
        navigator().handle("koz://themes", [this](const URLConvertible&, const URLMatchValues&, const std::any&) {
            recorder->note("open");
            return true;
        });
        navigator().register_("koz://web", nullptr);
        navigator().handle("https://events.test/hotel", [this](const URLConvertible&, const URLMatchValues&,
                                                               const std::any&) {
            recorder->note("open");
            return true;
        });
        auto row = bannerRow(*model);
        ASSERT_TRUE(row);
        const auto before = recorder->steps().size();
        // The tapped banner is built from the case's link and passed in place of the row's own.
        // That is why the event reports banner 41 on the guesthouse tab as well, where the row
        // shows banner 42.
        row->touchHandler(makeModel<KOZBanner>(*JSON::parse(R"({"id": 41, "link_for_ios": ")" + c.link + R"("})")));
        auto steps = recorder->steps();
        EXPECT_EQ(std::vector<std::string>(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end()), c.steps);
        if (!c.record.empty()) {
            const auto* record = lastRecord("click_banner");
            ASSERT_TRUE(record);
            EXPECT_EQ(text(record->parameters, "firebase_screen"), c.record);
            EXPECT_EQ(text(record->parameters, "banner_name"), "main");
            EXPECT_EQ(text(record->parameters, "banner_id"), "41");
        }
        // TearDown clears the two koz addresses but not this one, and the handler captures the
        // fixture, so it has to be removed here.
        navigator().handle("https://events.test/hotel", nullptr);
    }
}

TEST_F(AccommodationHomeViewModelTest, TheHotelMoreRowOpensTheCitysPartnerPage) {
    recordWebPages();
    auto model = loaded();
    auto more = moreRow(*model);
    ASSERT_TRUE(more && more->moreHandler);
    more->moreHandler();
    // The page title is put together from the city name and " 호텔 예약", which differs from the row's
    // own title ending in "더 보기".
    EXPECT_EQ(pages, std::vector<std::string>{"https://partner.test/osaka «오사카 호텔 예약»"});
    const auto* record = lastRecord("enter_hotel");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->parameters, "section_name"), "popular_hotel");
    EXPECT_EQ(text(record->parameters, "city_name"), "osaka");
    auto steps = recorder->steps();
    EXPECT_EQ(steps.back(), "click");

    // A city without a web page of the partner opens and counts nothing.
    struct Case { const char* name; std::string city; };
    const Case cases[] = {
        {"NoAddress", R"({"id": 12, "name": "도쿄"})"},
        {"EmptyAddress", R"({"id": 12, "name": "도쿄", "external_hotel_url": ""})"},
        {"NotWeb", R"({"id": 12, "name": "도쿄", "external_hotel_url": "file:///etc/passwd"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->selectedPopularCityForHotel = city(c.city);
        // Selecting a city does not touch the row by itself; this call gives the existing "more"
        // row its new title.
        model->addMoreHotels();
        EXPECT_EQ(rows(*model).back(), "more «도쿄 호텔 더 보기»");
        const auto seen = recorder->steps().size();
        moreRow(*model)->moreHandler();
        // The one page is osaka's from the first part of the test, so a count that stays at 1
        // means that this city opened nothing.
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_EQ(recorder->steps().size(), seen);
    }
    // One "more" row, retitled in place.
    EXPECT_EQ(rows(*model).size(), 2u);
}

TEST_F(AccommodationHomeViewModelTest, TheGuesthouseMoreRowHandsItsCityOn) {
    auto model = loaded(Tab::lodge);
    std::vector<std::string> chosen;
    // The screen's part is played by this handler. It notes its own call in the recorder, so the
    // list below can show that it runs after click_morelodge is counted and before the closing
    // step.
    model->selectKoreanLodgeHandler = [&](const std::shared_ptr<KOZCityProtocol>& picked) {
        recorder->note("handler");
        chosen.push_back(picked->keyName());
    };
    const auto before = recorder->steps().size();
    moreRow(*model)->moreHandler();
    auto steps = recorder->steps();
    EXPECT_EQ(std::vector<std::string>(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end()),
              (std::vector<std::string>{"fir:click_morelodge", "handler", "event"}));
    // No city was chosen by hand, so the handler receives the default one, the first guesthouse
    // city of the document.
    EXPECT_EQ(chosen, std::vector<std::string>{"paris"});
    const auto* record = lastRecord("click_morelodge");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->parameters, "firebase_screen"), "accommodation_lodgemain");
}

}  // namespace
