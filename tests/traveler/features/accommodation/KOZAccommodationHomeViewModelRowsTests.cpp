/*
 * Checks the rows that the accommodation home view model puts into a table, and what happens when
 * their handlers run. The fixture answers the home request from the test server, waits for the
 * loaded state and hands over a model whose rows are already built. Tests then call the handlers
 * stored on the row models, with no touch simulated, and compare the contents section as one line
 * of text. Analytics steps and opened details land in one shared recorder, so a test notes the
 * step count first and compares only what was added after it.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_home_view_model_rows_tests {

namespace {

using Tab = KOZAccommodationHomeViewModel::TabInfo;
using Chooser = KOZAccommodationHomeSixCityButtonTableViewCellModel;
using HotelCarousel = KOZSmallHotelsType1CollectionViewCellModel;
using OfferCarousel = KOZSmallOffersType1CollectionViewCellModel;

// Two popular cities per tab; the first city's hotels and guesthouses come
// with the document.
const char* kHome = R"({
  "hotel_city_infos": [
    {"id": 11, "key_name": "osaka", "name": "오사카", "country_key_name": "japan", "country_info": {"key_name": "japan"}},
    {"id": 12, "key_name": "tokyo", "name": "도쿄", "country_info": {"key_name": "japan"}}],
  "hotel_event_banners": [{"id": 41, "link_for_ios": "https://events.test/hotel"}],
  "hotels": [{"hotel_id": 1, "hotel_name": "난바"}, {"hotel_id": 2, "hotel_name": "우메다"}],
  "lodging_city_infos": [
    {"id": 21, "key_name": "paris", "name": "파리", "country_key_name": "france"},
    {"id": 22, "key_name": "rome", "name": "로마", "country_key_name": "italy"}],
  "lodging_event_banners": [{"id": 42, "link_for_ios": "koz://themes"}],
  "lodging_offers": [{"id": 7, "title": "몽마르뜨", "type": "lodging", "category_info": {"code": "lodge"}}]
})";

// The key must occur in the document: on a miss find returns npos and replace throws
// std::out_of_range. Searching with the quotes included stops a longer key that merely contains
// this one from matching.
std::string without(std::string json, const std::string& key) {
    // Renames the key, so the document no longer has it.
    const auto at = json.find("\"" + key + "\"");
    // The two extra characters are the quotes around the key, so "hotel_city_infos" becomes
    // "unused_hotel_city_infos" while its value stays in place and the document remains valid
    // JSON.
    json.replace(at, key.size() + 2, "\"unused_" + key + "\"");
    return json;
}

class HomeRowsTest : public AccommodationTest {
protected:
    // Nib registrations are global and are undone in TearDown, while the banner and "more" cells
    // are registered on the table itself, so the table has to exist before those last two calls.
    void SetUp() override {
        AccommodationTest::SetUp();
        settleRequestsForTesting();
        apiServer().reset();
        netManager().set(std::nullopt);
        registerCellNibs();
        registerCarouselCellNibs();
        registerAccommodationNibs();
        // The frame is made very tall so that the rows fit without scrolling; the contacts row
        // comes last in its section and is later looked for among the visible cells.
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
        ext::register_<KOZAccommodationHomeBannerTableViewCell>(*table);
        ext::register_<KOZMoreButtonTableViewCell>(*table);
    }
    void TearDown() override {
        UINib::unregisterAll();
        AccommodationTest::TearDown();
    }

    // Builds a model on the fixture's table and returns it once the home answer has been
    // processed. The reply is set before the request goes out, and the tab is chosen before it
    // too, because the answer builds rows for the tab that is current at that moment.
    std::shared_ptr<KOZAccommodationHomeViewModel> loaded(Tab tab, const std::string& document = kHome) {
        apiServer().setReply("GET /v2/accommodations", ApiTestServer::envelope(200, "", document));
        auto model = KOZAccommodationHomeViewModel::make(KOZAccommodationHomeViewParam{}, table);
        bool done = false;
        model->updateStateHandlerBlock = [&done](RequestState state) { done = state == RequestState::loaded; };
        model->currentTabIndex = tab;
        model->requestAccommodationHome();
        EXPECT_TRUE(runMainUntil([&] { return done; }));
        // The handler holds a reference to the local variable done, so it must be removed before
        // this function returns; a later state change would otherwise write to a dead stack slot.
        model->updateStateHandlerBlock = nullptr;
        // Opening a detail is replaced by a note in the recorder that analytics also use, which
        // lets a test compare the order of counting and opening in a single list.
        model->pushHotelDetailHandler = [this](const std::shared_ptr<KOZHotelProtocol>& hotel) {
            recorder->note("hotel " + std::to_string(hotel->hotelID()));
        };
        model->pushOfferDetailHandler = [this](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
            recorder->note("offer " + std::to_string(offer->ID()));
        };
        // Clears the home request from the server's record, so that a test can expect exactly one
        // request after its first city choice, or none at all.
        apiServer().reset();
        return model;
    }

    // The contents section as short words: "banner", "header <title>",
    // "chooser <id>,<id*>" (the chosen one starred), "hotels <n>",
    // "offers <n>", "more <title>", "contacts".
    static std::string rows(const KOZAccommodationHomeViewModel& model) {
        // The text follows the order of the items, with " | " between rows. Carousels are reduced
        // to their item count, so tests that care about the object itself compare pointers
        // separately.
        std::string out;
        auto contents = model.dataSource->section(static_cast<int>(KOZAccommodationHomeViewModel::Section::contents));
        for (const auto& item : contents->items) {
            if (!out.empty()) out += " | ";
            if (std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCellModel>(item)) {
                out += "banner";
            } else if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(item)) {
                // The header's top margin is appended as a whole number, which is the 40 at the
                // end of "header 인기 호텔 40".
                out += "header " + header->title + " " + std::to_string(static_cast<int>(header->topMargin));
            } else if (auto chooser = std::dynamic_pointer_cast<Chooser>(item)) {
                out += "chooser";
                for (const auto& city : chooser->cities) {
                    out += " " + std::to_string(city->ID());
                    // The chosen city is matched by ID and not by pointer, so a separate object
                    // for the same city still gets its star. Without a selected city no star
                    // appears.
                    if (chooser->selectedCity && chooser->selectedCity->ID() == city->ID()) out += "*";
                }
            } else if (auto hotels = std::dynamic_pointer_cast<HotelCarousel>(item)) {
                out += "hotels " + std::to_string(hotels->hotels.size());
            } else if (auto offers = std::dynamic_pointer_cast<OfferCarousel>(item)) {
                out += "offers " + std::to_string(offers->offers.size());
            } else if (auto more = std::dynamic_pointer_cast<KOZMoreButtonTableViewCellModel>(item)) {
                out += "more " + more->title;
            } else if (std::dynamic_pointer_cast<KOZAccommodationHomeBookingInfoTableViewCellModel>(item)) {
                out += "contacts";
            } else {
                // A row of an unlisted type shows up as "?" and makes the comparison fail, where
                // skipping it would hide an unexpected row.
                out += "?";
            }
        }
        return out;
    }
    template <class T>
    static std::shared_ptr<T> row(const KOZAccommodationHomeViewModel& model) {
        return model.dataSource->firstItem<T>();
    }
    std::vector<std::string> stepsSince(std::size_t from) {
        auto all = recorder->steps();
        // The start is clamped to the number of steps, so a position past the end gives an empty
        // list and not a reversed range.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    std::shared_ptr<UITableView> table;
};

// The document is a std::string because some cases build theirs with without(), whose result is a
// temporary that a plain pointer would outlive. The remaining texts are literals and can stay
// pointers.
struct BlockCase {
    const char* name;
    Tab tab;
    std::string document;
    const char* rows;
};

class HomeBlockTest : public HomeRowsTest, public WithCase<BlockCase> {};

// Each tab shows its block behind its banner, drawn by the table; building
// it again changes the same three rows in place.
CASE_TEST(HomeBlockTest, BuildsTheTabsBlockOnceAndUpdatesItInPlace) {
    const auto& c = GetParam();
    auto model = loaded(c.tab, c.document);
    EXPECT_EQ(rows(*model), c.rows);
    EXPECT_EQ(table->numberOfRows(1), static_cast<int>(model->dataSource->section(1)->items.size()));
    // This copies the list of shared pointers, so the comparison at the end checks object
    // identity. A rebuild that replaced a row with an equal new one would fail, as would one that
    // added a second row.
    const auto before = model->dataSource->section(1)->items;
    if (c.tab == Tab::accommodation) {
        model->addPopularHotels();
    } else {
        model->addPopularLodge();
    }
    EXPECT_EQ(model->dataSource->section(1)->items, before);
}

// The first city in the document is the one selected, hence 11* and 21*, and its name opens the
// title of the "more" row. Removing a tab's city list drops its header, chooser, carousel and
// "more" row together, even though the hotels or offers are still in the document. The contacts
// row belongs to the hotel tab alone.
const BlockCase kBlockCases[] = {
    {"HotelTab", Tab::accommodation, kHome,
     "banner | header 인기 호텔 40 | chooser 11* 12 | hotels 2 | more 오사카 호텔 더 보기 | contacts"},
    {"GuesthouseTab", Tab::lodge, kHome,
     "banner | header 인기 한인민박 40 | chooser 21* 22 | offers 1 | more 파리 한인민박 더 보기"},
    {"HotelTabWithoutHotelCities", Tab::accommodation, without(kHome, "hotel_city_infos"), "banner | contacts"},
    {"GuesthouseTabUnaffectedByHotelCities", Tab::lodge, without(kHome, "hotel_city_infos"),
     "banner | header 인기 한인민박 40 | chooser 21* 22 | offers 1 | more 파리 한인민박 더 보기"},
    {"GuesthouseTabWithoutGuesthouseCities", Tab::lodge, without(kHome, "lodging_city_infos"), "banner"},
};

INSTANTIATE_CASES(Documents, HomeBlockTest, kBlockCases,
                  [](const auto& info) { return std::string(info.param.name); });

// One city choice with its expected results: rowsAtOnce is the section right after the handler
// returns, rowsAnswered the section once the server's answer is in. The last field is the step
// that follows select_region, which differs between the tabs.
struct CityCase {
    const char* name;
    Tab tab;
    const char* path;
    const char* query;
    const char* answer;
    const char* rowsAtOnce;
    const char* rowsAnswered;
    const char* screen;
    const char* section;
    const char* country;
    const char* city;
    const char* firstGeneration;
};

class HomeCityChoiceTest : public HomeRowsTest, public WithCase<CityCase> {};

// A city chosen in the chooser shows its cached list at once (placeholders
// without one), retitles the "more" row, asks for the city again, and
// counts; the answer fills the same carousel. Choosing it again does it all
// again.
CASE_TEST(HomeCityChoiceTest, ShowsTheCitysCacheAsksAgainAndCounts) {
    const auto& c = GetParam();
    auto model = loaded(c.tab);
    apiServer().setReply(std::string("GET ") + c.path, ApiTestServer::envelope(200, "", c.answer));
    auto chooser = row<Chooser>(*model);
    ASSERT_TRUE(chooser && chooser->selectHandler);
    // Position 3 is the carousel, after banner, header and chooser. The pointer is kept to show
    // later that the answer refills this object and does not put a new one in its place.
    const auto carousel = model->dataSource->section(1)->items.at(3);
    const auto from = recorder->steps().size();

    // The argument is an index into the chooser's cities, so 1 means the second one: 12 on the
    // hotel tab and 22 on the guesthouse tab.
    chooser->selectHandler(1);
    EXPECT_EQ(rows(*model), c.rowsAtOnce);
    EXPECT_EQ(stepsSince(from), (std::vector<std::string>{std::string("fir:select_region"), c.firstGeneration}));
    const auto* region = lastRecord("select_region");
    ASSERT_TRUE(region);
    EXPECT_EQ(text(region->parameters, "firebase_screen"), c.screen);
    EXPECT_EQ(text(region->parameters, "section_name"), c.section);
    EXPECT_EQ(text(region->parameters, "country_name"), c.country);
    EXPECT_EQ(text(region->parameters, "city_name"), c.city);

    // The answer arrives through the main loop, so the row text itself is the condition to wait
    // for. Until then the carousel still reads 0.
    ASSERT_TRUE(runMainUntil([&] { return rows(*model) == c.rowsAnswered; }));
    EXPECT_EQ(model->dataSource->section(1)->items.at(3), carousel);
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(apiServer().requests()[0].path, c.path);
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), c.query);

    // By now the first answer is cached, so the full carousel is expected immediately and not the
    // count of 0 seen the first time. The cached list does not save the request, which is why a
    // second one is awaited.
    row<Chooser>(*model)->selectHandler(1);
    EXPECT_EQ(rows(*model), c.rowsAnswered);
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() == 2; }));
    // Two choices with two steps each make four; neither answer adds a step of its own.
    EXPECT_EQ(stepsSince(from).size(), 4u);
}

// The home document brings lists only for cities 11 and 21, so choosing 12 or 22 starts from a
// count of 0. The answers then bring three hotels and two offers, and the star and the "more"
// title have already moved to the new city before that.
const CityCase kCityCases[] = {
    {"Hotels", Tab::accommodation, "/v2/accommodations/hotels/offers", "city=tokyo&country=japan",
     R"({"city_info": {"id": 12}, "hotels": [{"hotel_id": 5}, {"hotel_id": 6}, {"hotel_id": 7}]})",
     "banner | header 인기 호텔 40 | chooser 11 12* | hotels 0 | more 도쿄 호텔 더 보기 | contacts",
     "banner | header 인기 호텔 40 | chooser 11 12* | hotels 3 | more 도쿄 호텔 더 보기 | contacts",
     "accommodation_hotelmain", "popular_hotel", "<none>", "tokyo", "click"},
    {"Guesthouses", Tab::lodge, "/v2/accommodations/lodgings/offers", "city=rome&country=italy",
     R"({"offers_parent": {"city_info": {"id": 22}}, "offers": [{"id": 8}, {"id": 9}]})",
     "banner | header 인기 한인민박 40 | chooser 21 22* | offers 0 | more 로마 한인민박 더 보기",
     "banner | header 인기 한인민박 40 | chooser 21 22* | offers 2 | more 로마 한인민박 더 보기",
     "accommodation_lodgemain", "popular_lodge", "italy", "rome", "event"},
};

INSTANTIATE_CASES(Tabs, HomeCityChoiceTest, kCityCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A card tap counts, opens the card's detail through the screen, and counts
// again, in that order.
TEST_F(HomeRowsTest, CardTapsCountAroundOpeningTheDetail) {
    auto hotels = loaded(Tab::accommodation);
    auto from = recorder->steps().size();
    auto hotelRow = row<HotelCarousel>(*hotels);
    ASSERT_TRUE(hotelRow && hotelRow->touchHandler);
    // Index 1 is the hotel with ID 2, which is why the note between the two analytics steps reads
    // "hotel 2".
    hotelRow->touchHandler(hotelRow->hotels.at(1));
    EXPECT_EQ(stepsSince(from), (std::vector<std::string>{"fir:select_hotel", "hotel 2", "click"}));
    const auto* hotel = lastRecord("select_hotel");
    ASSERT_TRUE(hotel);
    EXPECT_EQ(text(hotel->parameters, "hotel_id"), "2");
    EXPECT_EQ(text(hotel->parameters, "city_name"), "osaka");
    EXPECT_EQ(text(hotel->parameters, "country_name"), "<none>");

    auto lodges = loaded(Tab::lodge);
    // The count is taken again because loading the second model records steps of its own, which
    // would otherwise be compared as part of the tap.
    from = recorder->steps().size();
    auto offerRow = row<OfferCarousel>(*lodges);
    ASSERT_TRUE(offerRow && offerRow->touchHandler);
    offerRow->touchHandler(offerRow->offers.at(0));
    EXPECT_EQ(stepsSince(from), (std::vector<std::string>{"fir:select_offer", "offer 7", "click"}));
    const auto* offer = lastRecord("select_offer");
    ASSERT_TRUE(offer);
    // Both values come from the offer in the home document: the category is the code in its
    // category_info and the content type is its type.
    EXPECT_EQ(text(offer->parameters, "item_category"), "lodge");
    EXPECT_EQ(text(offer->parameters, "content_type"), "lodging");
}

// Wishing a guesthouse counts; removing one does not; the trace tells a
// carousel made from one refilled.
TEST_F(HomeRowsTest, OnlyAWishedGuesthouseIsCounted) {
    auto model = loaded(Tab::lodge);
    auto offer = row<OfferCarousel>(*model)->offers.at(0);
    ScopedKOZLogCapture log;
    const auto from = recorder->steps().size();
    // The flag tells whether the offer ended up wished. With false the step list must stay empty,
    // so only the two later calls with true can account for the two recorded events.
    row<OfferCarousel>(*model)->wishActionCompleteHandler(offer, false);
    EXPECT_TRUE(stepsSince(from).empty());
    row<OfferCarousel>(*model)->wishActionCompleteHandler(offer, true);
    // Building the block again between the two wishes refills the existing carousel. The expected
    // traces below depend on this call: the wish before it logs 777 and the wish after it logs
    // 666.
    model->addPopularLodge();
    row<OfferCarousel>(*model)->wishActionCompleteHandler(offer, true);
    EXPECT_EQ(stepsSince(from), (std::vector<std::string>{"fir:add_to_wishlist", "fir:add_to_wishlist"}));
    const auto* wished = lastRecord("add_to_wishlist");
    ASSERT_TRUE(wished);
    EXPECT_EQ(text(wished->parameters, "theme_id"), "<none>");
    EXPECT_EQ(text(wished->parameters, "item_id"), "7");
    EXPECT_EQ(text(wished->parameters, "section_name"), "popular_lodge");
    std::vector<std::string> traces;
    // Other log lines may appear during the capture, so only those carrying the trace text are
    // compared.
    for (const auto& line : log.lines())
        if (line.find("test log") != std::string::npos) traces.push_back(line);
    EXPECT_EQ(traces, (std::vector<std::string>{R"(["KOZStatisticsData test log 777"])",
                                                R"(["KOZStatisticsData test log 666"])"}));
}

// Handlers that outlive their view model still count, with the city left
// out, and open nothing.
TEST_F(HomeRowsTest, HandlersOfAViewModelThatIsGoneStillCount) {
    auto model = loaded(Tab::accommodation);
    auto chooser = row<Chooser>(*model);
    auto hotels = row<HotelCarousel>(*model);
    // The rows are taken out of the section while the two locals keep them alive, so their
    // handlers can still be called after the last local reference to the model is dropped.
    model->dataSource->section(1)->removeAll();
    model.reset();
    const auto from = recorder->steps().size();
    chooser->selectHandler(1);
    hotels->touchHandler(hotels->hotels.at(0));
    // With a live model, "hotel 1" would stand between select_hotel and the click that follows it.
    // Its absence shows that nothing was opened, and the city choice likewise sends no request.
    EXPECT_EQ(stepsSince(from), (std::vector<std::string>{"fir:select_region", "click", "fir:select_hotel", "click"}));
    EXPECT_EQ(text(lastRecord("select_region")->parameters, "city_name"), "<none>");
    EXPECT_TRUE(apiServer().requests().empty());
}

// The loading row goes to the header section, one per call, and each of
// the home's own rows is drawn by the table.
TEST_F(HomeRowsTest, LoadingRowsAndContactsAreDrawnByTheTable) {
    auto model = loaded(Tab::accommodation);
    model->addLoaderCell();
    model->addLoaderCell();
    auto header = model->dataSource->section(static_cast<int>(KOZAccommodationHomeViewModel::Section::header));
    // Two calls give two rows, so addLoaderCell does not look for an existing loader; a caller
    // that wants one must call it once.
    ASSERT_EQ(header->items.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZAccommodationLoaderTableViewCellModel>(header->items[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZAccommodationLoaderTableViewCell>(table->cellForRow(IndexPath(0, 0))));
    // The contacts cell is searched by type and not by position, so the check does not depend on
    // how many rows come before it.
    bool contacts = false;
    for (const auto& cell : table->visibleCells())
        contacts = contacts || std::dynamic_pointer_cast<KOZAccommodationHomeBookingInfoTableViewCell>(cell) != nullptr;
    EXPECT_TRUE(contacts);
    EXPECT_EQ(model->cellTopMarginInContents(), 40);
}

}  // namespace

}  // namespace koz_accommodation_home_view_model_rows_tests
