/*
 * Drives the two home rows that list places, one for popular cities and one for recently viewed
 * places with a partner hotel button. Each test turns small JSON texts into models, shows them
 * through the shared fixture's table, then taps a strip item or calls the button action. Results
 * are read from the collection strip, from the handler passed into the row model, and from the two
 * analytics recorders. Tile texts are checked on the item's view model alone, with no cell
 * involved.
 */
#include "traveler/navigator/Navigator.h"
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/features/home/rows/KOZMainV2LocationsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PopularLocationsTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"

namespace {

std::shared_ptr<KOZMainV2CityProtocol> city(const std::string& json) { return homeModel<KOZMainV2City>(json); }
std::shared_ptr<KOZMainV2LocationProtocol> place(const std::string& json) { return homeModel<KOZMainV2Location>(json); }
std::shared_ptr<KOZMainV2ExternalHotel> partner(const std::string& json) { return homeModel<KOZMainV2ExternalHotel>(json); }

// The carousel nibs have to be registered after the base SetUp, which starts by clearing every
// registered nib and would drop them again.
class HomePlaceRowTest : public HomeRowTest {
protected:
    void SetUp() override {
        HomeRowTest::SetUp();
        registerCarouselCellNibs();
    }
};

TEST_F(HomePlaceRowTest, PopularCityTileTexts) {
    KOZMainV2PopularLocationCollectionViewCellModel tokyo(city(
        R"({"name": "도쿄", "country_name": "일본", "name_en": "Tokyo", "country_name_en": "Japan", "landscape": {"urls": {"medium": "https://l/m.jpg"}}})"));
    EXPECT_EQ(tokyo.krName().string(), "도쿄, 일본");
    EXPECT_EQ(tokyo.enName().string(), "Tokyo, Japan");
    EXPECT_EQ(tokyo.imageUrlString(), "https://l/m.jpg");
    EXPECT_EQ(tokyo.krStyle.letterSpacing, -0.2f);
    EXPECT_EQ(tokyo.krStyle.lineBreakMode, NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(tokyo.enStyle.lineBreakMode, NSLineBreakMode::byTruncatingTail);
    // With no names in the JSON both parts are empty, but the separator is still written, so the
    // text is ", " and not an empty string. A missing landscape gives no image address at all.
    KOZMainV2PopularLocationCollectionViewCellModel nameless(city("{}"));
    EXPECT_EQ(nameless.krName().string(), ", ");
    EXPECT_EQ(nameless.enName().string(), ", ");
    EXPECT_FALSE(nameless.imageUrlString());
}

TEST_F(HomePlaceRowTest, PopularCitiesRebuildFromEveryModelAndTapTheStoredList) {
    std::vector<std::string> tapped;
    // The handler notes names, so a tap shows which list the cell is really reading from.
    auto handler = [&](std::shared_ptr<KOZMainV2CityProtocol> c) { tapped.push_back(c->name()); };
    auto cell = showRow<KOZMainV2PopularLocationsTableViewCell>(std::make_shared<KOZMainV2PopularLocationsTableViewCellModel>(
        std::vector{city(R"({"name": "도쿄"})"), city(R"({"name": "오사카"})")}, handler));
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView.lock();
    EXPECT_EQ(strip->numberOfItems(0), 2);
    EXPECT_EQ(cell->layout.lock()->itemSize.width, 170);
    EXPECT_EQ(cell->layout.lock()->itemSize.height, 265);
    EXPECT_EQ(strip->contentInset().left, 16);

    // Configures the same cell a second time, as happens when a row is reused. The strip must drop
    // from two items to one.
    cell->configureWithModel(KOZMainV2PopularLocationsTableViewCellModel({city(R"({"name": "파리"})")}, handler));
    EXPECT_EQ(strip->numberOfItems(0), 1);
    strip->layoutIfNeeded();
    // Item 0 was 도쿄 in the first list and is 파리 in the second. Getting 파리 proves that the tap
    // reads the list stored last.
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    EXPECT_EQ(tapped, std::vector<std::string>{"파리"});
    // Index 1 was valid for the first list, so a cell still holding that list would add 오사카 here.
    // The count staying at 1 shows that the index is checked against the current list.
    cell->didSelectItemAt(*strip, IndexPath(1, 0));  // beyond the list: ignored
    EXPECT_EQ(tapped.size(), 1u);
    // Tapping a popular city logs no second-generation event from the row itself.
    EXPECT_TRUE(FIRAnalytics::loggedEvents().empty());
}

TEST_F(HomePlaceRowTest, RecentPlacesButtonTitleAndUpdateRule) {
    // The title is compared only when the button is visible, so its value in the hidden case has
    // no effect.
    struct Case { const char* name; std::shared_ptr<KOZMainV2ExternalHotel> hotel; bool hidden; std::string title; };
    // The title is the location name followed by " 숙소 예약". Without a name the leading space
    // remains, and a missing name does not hide the button; only a null hotel does.
    const std::vector<Case> cases{
        {"no block", nullptr, true, ""},
        {"named", partner(R"({"location_name": "도쿄", "url": "https://p.example/h"})"), false, "도쿄 숙소 예약"},
        {"nameless", partner(R"({"url": "https://p.example/h"})"), false, " 숙소 예약"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // showRow uses row 0 by default, so each pass replaces the previous model in the table
        // instead of adding a row.
        auto cell = showRow<KOZMainV2LocationsTableViewCell>(std::make_shared<KOZMainV2LocationsTableViewCellModel>(
            std::vector{place(R"({"country": "japan", "country_name": "일본"})")}, c.hotel));
        auto button = cell->hotelOutlinkButton.lock();
        EXPECT_EQ(button->isHidden(), c.hidden);
        if (!c.hidden) {
            EXPECT_EQ(button->title(UIControlState::normal), c.title);
        }
    }
    auto cell = showRow<KOZMainV2LocationsTableViewCell>(std::make_shared<KOZMainV2LocationsTableViewCellModel>(
        std::vector{place(R"({"country": "japan"})"), place(R"({"country": "france"})")}, nullptr));
    auto strip = cell->collectionView.lock();
    // Moves the strip away from zero so that the next two configures can be told apart: a skipped
    // one leaves 50, an applied one returns to 0.
    strip->setContentOffset(CGPoint{50, 0}, false);
    // The third argument turns the update off. The model is then ignored as a whole: its empty
    // list does not replace the two places and the scroll position stays.
    cell->configureWithModel(KOZMainV2LocationsTableViewCellModel({}, nullptr, false));
    EXPECT_EQ(strip->contentOffset().x, 50);
    EXPECT_EQ(strip->numberOfItems(0), 2);
    // Leaving the third argument out lets the update through, so the strip takes the new list of
    // one and scrolls back to the start.
    cell->configureWithModel(KOZMainV2LocationsTableViewCellModel({place(R"({"country": "japan"})")}, nullptr));
    EXPECT_EQ(strip->contentOffset().x, 0);
    EXPECT_EQ(strip->numberOfItems(0), 1);
}

TEST_F(HomePlaceRowTest, RecentPlaceTapPostsKeyNamesThenHandsThePlaceOn) {
    std::vector<std::string> handled;
    auto cell = showRow<KOZMainV2LocationsTableViewCell>(std::make_shared<KOZMainV2LocationsTableViewCellModel>(
        std::vector{place(R"({"country": "japan", "country_name": "일본", "city": "tokyo", "city_name": "도쿄"})"),
                    place(R"({"country": "france", "country_name": "프랑스"})")},
        nullptr, true, [&](std::shared_ptr<KOZMainV2LocationProtocol> p) {
            handled.push_back(p->country());
            // Runs inside the handler, so it proves the order: the event is already logged when
            // the place is handed on.
            EXPECT_FALSE(FIRAnalytics::loggedEvents().empty());
        }));
    auto strip = cell->collectionView.lock();
    strip->layoutIfNeeded();
    ASSERT_TRUE(strip->userSelectItem(IndexPath(0, 0)));
    // The second place has a country but no city, which selects the enter_newcountry event instead
    // of enter_newcity.
    ASSERT_TRUE(strip->userSelectItem(IndexPath(1, 0)));
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "enter_newcity");
    // The parameters carry the key fields, "japan" and "tokyo", and not the display names 일본 and
    // 도쿄 that the same JSON also holds.
    EXPECT_EQ(events[0].parameters.at("country_name"), Variant("japan"));
    EXPECT_EQ(events[0].parameters.at("city_name"), Variant("tokyo"));
    EXPECT_EQ(events[0].parameters.at("section_name"), Variant("recent_region"));
    EXPECT_EQ(events[0].parameters.at("enter_name"), Variant("county_card"));
    EXPECT_EQ(events[1].name, "enter_newcountry");
    EXPECT_EQ(events[1].parameters.at("country_name"), Variant("france"));
    EXPECT_EQ(handled, (std::vector<std::string>{"japan", "france"}));
}

TEST_F(HomePlaceRowTest, PartnerButtonOpensOnlyWebAddressesUnchanged) {
    struct Case { const char* url; bool opens; };
    // Only the http and https addresses may reach the web route. Other schemes and an empty
    // address must leave the route unasked and both analytics recorders empty.
    for (const Case& c : {Case{"https://p.example/h?checkin={date}", true}, Case{"http://p.example/h", true},
                          Case{"javascript:alert(1)", false}, Case{"koz://offers/1", false}, Case{"", false},
                          Case{"file:///etc/passwd", false}}) {
        SCOPED_TRACE(c.url);
        // SetUp runs once per test, not once per pass, so both recorders are emptied here;
        // otherwise the counts below would include earlier cases.
        FIRAnalytics::resetForTesting();
        sender->clicks.clear();
        // The web page's route is the application's; here a factory records what the row asks for.
        std::vector<std::string> asked;
        navigator().register_("koz://web", [&asked](const URLConvertible& url, const URLMatchValues&, const std::any&) {
            asked.push_back(url.urlStringValue());
            return std::shared_ptr<UIViewController>();
        });
        // The empty place list needs its full type, because make_shared cannot deduce one from
        // bare braces. The button has to work with no places in the row.
        auto cell = showRow<KOZMainV2LocationsTableViewCell>(std::make_shared<KOZMainV2LocationsTableViewCellModel>(
            std::vector<std::shared_ptr<KOZMainV2LocationProtocol>>{},
            partner(std::string(R"({"location_name": "도쿄", "url": ")") + c.url + R"("})")));
        cell->hotelOutlinkButtonAction();
        // A recorded request counts as opening. The factory returns a null controller, so no
        // screen is needed for this.
        const bool presented = !asked.empty();
        // The factory holds a reference to the local list of this pass, so it must be removed
        // before the pass ends.
        navigator().register_("koz://web", nullptr);
        EXPECT_EQ(presented, c.opens);
        EXPECT_EQ(sender->clicks.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(FIRAnalytics::loggedEvents().size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // std::get throws if another alternative is held, so these two lines also check that
            // the click is of the expected kind.
            const auto& hotel = std::get<KOZStatistics::click::MainTypeV2::recentViewedHotelOfCity>(
                std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value).type.value);
            // The click carries no city, even though the hotel's JSON has a location name, and the
            // event below has no country_name either.
            EXPECT_FALSE(hotel.city);
            EXPECT_EQ(hotel.channel, QxChannel::MAIN_RECENT);
            const auto& event = FIRAnalytics::loggedEvents()[0];
            EXPECT_EQ(event.name, "enter_hotel");
            EXPECT_EQ(event.parameters.at("enter_name"), Variant("reservation_hotel"));
            EXPECT_FALSE(event.parameters.contains("country_name"));
        }
    }
}

}  // namespace
