#include "traveler/features/accommodation/KOZAccommodationListViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_list_view_controller_tests {

namespace {

// Osaka's page: two hotels (the second without a partner page, the third
// with a script address), two guesthouses (the second without a category).
const char* kOsaka = R"json({"offers_parent": {
    "country_info": {"key_name": "japan", "name": "일본"}, "city_info": {"key_name": "osaka", "name": "오사카"}},
    "external_hotel_url": "https://partner.example/osaka",
    "banners": [{"id": 1, "link_for_ios": "koz://offers/1"}],
    "lodging_banners": [{"id": 2, "link_for_ios": "koz://offers/2"}],
    "hotels": [{"hotel_id": 11, "hotel_name": "난바", "link_url": "https://partner.example/h/11"},
               {"hotel_id": 12, "hotel_name": "우메다"},
               {"hotel_id": 13, "hotel_name": "신사이바시", "link_url": "javascript:alert(1)"}],
    "offers": [{"id": 3, "title": "민박", "type": "lodging", "category_info": {"code": "lodge"}},
               {"id": 4, "title": "게하", "type": "lodging"}, {"id": 5, "title": "셋"}]})json";

// Japan's page: no city, so no hotels block; one guesthouse.
const char* kJapan = R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
    "offers": [{"id": 7, "title": "민박", "type": "lodging"}]})";

// Osaka's page from an answer that gives the city no name.
const std::string kUnnamedOsaka = [] {
    std::string answer = kOsaka;
    answer.replace(answer.find(R"(, "name": "오사카")"), std::string(R"(, "name": "오사카")").size(), "");
    return answer;
}();

const char* kNothing = R"({"offers_parent": {"country_info": {"key_name": "vietnam", "name": "베트남"}}})";

class AccommodationListScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        recorder = &recordStatistics(nullptr, RecordingStatistics::recordName);
        for (const char* pattern : {"koz://web", "koz://offers/<int:id>"}) {
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&,
                                                  const std::any& context) -> std::shared_ptr<UIViewController> {
                if (const auto* link = routeContext<KOZWebLink>(context)) {
                    const auto address = link->type().url();
                    recorder->note("web " + (address ? address->absoluteString() : "-") + " " + link->type().title());
                } else {
                    recorder->note("open " + url.urlStringValue());
                }
                return std::make_shared<UIViewController>();
            });
        }
    }
    void TearDown() override {
        for (const char* pattern : {"koz://web", "koz://offers/<int:id>"}) navigator().register_(pattern, nullptr);
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }

    // The list of `country` (and `city`) answered by `answer`, loaded, inside
    // a navigation stack on screen.
    std::shared_ptr<KOZAccommodationListViewController> showList(const char* answer, const std::string& country,
                                                                 const std::optional<std::string>& city) {
        apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(200, "", answer));
        auto screen = std::make_shared<KOZAccommodationListViewController>();
        screen->viewParam =
            KOZAccommodationListViewParam{KOZCountry::make(country), city ? KOZCity::make(*city) : nullptr, std::nullopt};
        navigation = window.showInNavigation(screen);
        EXPECT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
        return screen;
    }

    RecordingStatistics* recorder = nullptr;
    std::shared_ptr<UINavigationController> navigation;
};

bool screenIs(CGFloat width) { return SCREEN_WIDTH() == width; }

const FIRAnalytics::LoggedEvent* lastRecord(const std::string& name) {
    const auto& logged = FIRAnalytics::loggedEvents();
    for (auto it = logged.rbegin(); it != logged.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::string paramText(const Variant::Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return "<none>";
    if (auto value = it->second.text()) return *value;
    if (auto number = it->second.optInt()) return std::to_string(*number);
    return "<other>";
}

// The whole page laid out at the width the program runs at (375, or 414
// when KOZ_SCREEN_WIDTH says so): full-width titles and banners, tiles in
// two columns 16 apart inside 16-point edges with 16 between their rows in
// both blocks, more buttons 48 high with 16 above and below.
TEST_F(AccommodationListScreenTest, LaysOutBothBlocksAtScreenWidth) {
    if (!screenIs(375) && !screenIs(414)) GTEST_SKIP() << "runs at 375 or 414 points";
    const bool wide = screenIs(414);
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat tile = wide ? 183 : 163.5;
    auto screen = showList(kOsaka, "japan", "osaka");
    auto& collection = *screen->collectionView;
    auto& layout = *collection.collectionViewLayout();

    struct Case { const char* name; IndexPath at; CGSize size; };
    const Case cases[] = {
        {"title", IndexPath(0, 0), CGSize{width, 64}},
        {"banner", IndexPath(0, 1), wide ? CGSize{414, 88.32} : CGSize{375, 80}},
        {"hotel tile", IndexPath(0, 2), CGSize{tile, 186}},
        {"more", IndexPath(0, 3), CGSize{width, 48}},
        {"guesthouse tile", IndexPath(0, 6), CGSize{tile, 212}},
        {"nothing there", IndexPath(5, 6), CGSize{0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto size = screen->sizeForItemAt(collection, layout, c.at);
        ASSERT_TRUE(size);
        EXPECT_NEAR(size->width, c.size.width, 0.001);
        EXPECT_NEAR(size->height, c.size.height, 0.001);
    }
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 2), std::optional(UIEdgeInsets{16, 16, 0, 16}));
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 3), std::optional(UIEdgeInsets{16, 0, 16, 0}));
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 1), std::optional(UIEdgeInsets{}));
    for (int section = 0; section < 8; ++section)
        EXPECT_EQ(screen->minimumLineSpacingForSectionAt(collection, layout, section), std::optional<CGFloat>(16))
            << "section " << section;

    // The guesthouse tiles, as laid out: two columns, then a third tile a
    // row lower.
    collection.layoutIfNeeded();
    auto first = collection.layoutAttributesForItem(IndexPath(0, 6));
    auto second = collection.layoutAttributesForItem(IndexPath(1, 6));
    auto third = collection.layoutAttributesForItem(IndexPath(2, 6));
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(first->frame.origin.x, 16, 0.001);
    EXPECT_NEAR(second->frame.origin.x, 16 + tile + 16, 0.001);
    EXPECT_NEAR(second->frame.origin.y, first->frame.origin.y, 0.001);
    EXPECT_NEAR(third->frame.origin.y, first->frame.origin.y + 212 + 16, 0.001);
}

struct TapCase {
    const char* name;
    const char* answer;
    std::optional<std::string> city;
    IndexPath at;
    std::vector<std::string> steps;
};

class AccommodationListTapTest : public AccommodationListScreenTest,
                                 public WithCase<TapCase> {};

// What a tap posts and opens, in order; a hotel opens its partner page only
// with an http or https address and a named city.
CASE_TEST(AccommodationListTapTest, PostsAndOpensInOrder) {
    const auto& c = GetParam();
    auto screen = showList(c.answer, "japan", c.city);
    recorder->forget();
    screen->didSelectItemAt(*screen->collectionView, c.at);
    EXPECT_EQ(recorder->steps(), c.steps);
}

const TapCase kTapCases[] = {
    {"hotelOpensItsPartnerPageTitledByTheCity", kOsaka, "osaka", IndexPath(0, 2),
     {"fir:select_hotel", "web https://partner.example/h/11 오사카 호텔 예약", "click"}},
    {"hotelWithoutPageDoesNothing", kOsaka, "osaka", IndexPath(1, 2), {}},
    {"hotelWithScriptAddressDoesNothing", kOsaka, "osaka", IndexPath(2, 2), {}},
    {"hotelOfAnUnnamedCityDoesNothing", kUnnamedOsaka.c_str(), "osaka", IndexPath(0, 2), {}},
    {"guesthouseOpensItsOffer", kOsaka, "osaka", IndexPath(1, 6), {"fir:select_offer", "event", "open koz://offers/4"}},
    {"titleDoesNothing", kOsaka, "osaka", IndexPath(0, 0), {}},
    {"bannerDoesNothing", kOsaka, "osaka", IndexPath(0, 1), {}},
    {"moreButtonDoesNothing", kOsaka, "osaka", IndexPath(0, 3), {}},
    {"outOfRangeDoesNothing", kOsaka, "osaka", IndexPath(9, 9), {}},
};

INSTANTIATE_CASES(Items, AccommodationListTapTest, kTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccommodationListScreenTest, TapsPostTheListsValues) {
    auto screen = showList(kOsaka, "japan", "osaka");
    screen->didSelectItemAt(*screen->collectionView, IndexPath(0, 2));
    const auto* hotel = lastRecord("select_hotel");
    ASSERT_TRUE(hotel);
    EXPECT_EQ(paramText(hotel->parameters, "firebase_screen"), "offerlist_accommodation");
    EXPECT_EQ(paramText(hotel->parameters, "section_name"), "popular_hotel");
    EXPECT_EQ(paramText(hotel->parameters, "hotel_id"), "11");
    EXPECT_EQ(paramText(hotel->parameters, "country_name"), "japan");
    EXPECT_EQ(paramText(hotel->parameters, "city_name"), "osaka");
    ASSERT_EQ(recorder->clicks.size(), 1u);
    const auto& click = std::get<KOZStatistics::click::offerlistV3>(recorder->clicks[0].value);
    const auto& hotelClick = std::get<KOZStatistics::click::OfferlistV3::clickHotel>(click.type.value);
    EXPECT_EQ(hotelClick.id, 11);
    EXPECT_EQ(hotelClick.channel, QxChannel::OFFER_LIST);

    // A guesthouse without a category sends the category left out.
    screen->didSelectItemAt(*screen->collectionView, IndexPath(1, 6));
    const auto* offer = lastRecord("select_offer");
    ASSERT_TRUE(offer);
    EXPECT_EQ(paramText(offer->parameters, "item_id"), "4");
    EXPECT_EQ(paramText(offer->parameters, "item_category"), "<none>");
    EXPECT_EQ(paramText(offer->parameters, "content_type"), "lodging");
    ASSERT_EQ(recorder->events.size(), 1u);
    const auto& lodging = std::get<KOZStatistics::event::clickLodging>(recorder->events[0].value);
    EXPECT_EQ(lodging.id, 4);
    EXPECT_EQ(lodging.channel, QxChannel::OFFER_LIST);
}

// The hotels' more button presents the partner's list of the city; the
// guesthouses' pushes the guesthouse list of the place onto the page's stack.
TEST_F(AccommodationListScreenTest, TheMoreButtonsOpenThePartnersListAndTheGuesthouseList) {
    auto screen = showList(kOsaka, "japan", "osaka");
    apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(200, "", kOsaka));
    auto more = [&](int section) {
        return std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(
            screen->viewModel->dataSource->item(IndexPath(0, section)));
    };
    ASSERT_TRUE(more(3) && more(7));
    recorder->forget();
    more(3)->buttonAction();
    EXPECT_EQ(recorder->steps(), (std::vector<std::string>{"fir:enter_hotel", "click",
                                                           "web https://partner.example/osaka 오사카 호텔 예약"}));

    more(7)->buttonAction();
    auto lodges = std::dynamic_pointer_cast<KOZKoreanLodgeViewController>(navigation->topViewController());
    ASSERT_TRUE(lodges);
    EXPECT_TRUE(lodges->hidesBottomBarWhenPushed);
    ASSERT_TRUE(lodges->viewParam && lodges->viewParam->country && lodges->viewParam->city);
    EXPECT_EQ(lodges->viewParam->country->keyName(), "japan");
    EXPECT_EQ(lodges->viewParam->city->keyName(), "osaka");
}

// A fling faster than 0.5 towards the end hides the bar; anything else shows
// it; the hook hears it either way, also without a navigation stack.
TEST_F(AccommodationListScreenTest, TheBarFollowsTheFlingsVelocity) {
    auto screen = showList(kOsaka, "japan", "osaka");
    auto bar = navigation->navigationBar();
    // On appearing the bar shows, clear and opaque, over a list that keeps
    // room below its last row.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_EQ(bar->backgroundColor(), std::optional(ColorName::clear.color()));
    EXPECT_EQ(screen->collectionView->contentInset(), (UIEdgeInsets{0, 0, 24, 0}));
    std::vector<bool> heard;
    screen->navigationBarHiddenHandler = [&](bool hidden) { heard.push_back(hidden); };
    struct Case { const char* name; CGFloat velocity; bool hidden; };
    const Case cases[] = {{"fast", 0.51, true}, {"exactly", 0.5, false}, {"fastAgain", 2, true}, {"up", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGPoint target{};
        screen->scrollViewWillEndDragging(*screen->collectionView, CGPoint{0, c.velocity}, target);
        EXPECT_EQ(navigation->isNavigationBarHidden(), c.hidden);
        EXPECT_EQ(heard.back(), c.hidden);
    }

    auto alone = std::make_shared<KOZAccommodationListViewController>();
    alone->loadViewIfNeeded();
    alone->navigationBarHiddenHandler = [&](bool hidden) { heard.push_back(hidden); };
    CGPoint target{};
    alone->scrollViewWillEndDragging(*alone->collectionView, CGPoint{0, 1}, target);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true}));
}

// An answer with nothing to list shows the no-data view, whose button asks
// again; a failure keeps the list as it was and the view hidden; a pull
// asks again; every end of loading stops the spinners and tells the owner.
TEST_F(AccommodationListScreenTest, LoadingEndsInTheListTheNoDataViewOrTheFailure) {
    auto screen = showList(kNothing, "vietnam", std::nullopt);
    auto empty = screen->emptyView.lock();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->superview(), screen->view());

    int told = 0;
    screen->requestCompleteHandler = [&](const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&) { ++told; };
    apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(200, "", kJapan));
    empty->fAction();
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
    EXPECT_TRUE(empty->isHidden());
    EXPECT_EQ(told, 1);

    apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(500, "잠시 후 다시 시도해 주세요.", "null"));
    screen->refreshControl()->beginRefreshing();
    screen->refreshControl()->sendActions(UIControlEvents::valueChanged);
    ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
    EXPECT_TRUE(empty->isHidden());
    EXPECT_EQ(told, 2);
    // Japan's guesthouse block is still listed.
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(
        screen->viewModel->dataSource->item(IndexPath(0, 2))));
    EXPECT_EQ(apiServer().requests().size(), 3u);
}

// Another place before the view loads changes the first request; after it,
// the list asks for the new place at once. Without a place to show there is
// no view model and a pull asks for nothing.
TEST_F(AccommodationListScreenTest, AnotherPlaceIsAskedForBeforeOrAfterLoading) {
    apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(200, "", kOsaka));
    auto screen = std::make_shared<KOZAccommodationListViewController>();
    screen->viewParam = KOZAccommodationListViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
    screen->update(KOZCountry::make("japan"), KOZCity::make("kyoto"));
    screen->loadViewIfNeeded();
    ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
    screen->update(KOZCountry::make("japan"), KOZCity::make("osaka"));
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_EQ(apiServer().requests().size(), 2u);
    EXPECT_EQ(sortedQuery(apiServer().requests().at(0)), "city=kyoto&country=japan");
    EXPECT_EQ(sortedQuery(apiServer().requests().at(1)), "city=osaka&country=japan");

    auto without = std::make_shared<KOZAccommodationListViewController>();
    without->loadViewIfNeeded();
    EXPECT_FALSE(without->viewModel);
    without->refresh();
    without->refreshControl()->sendActions(UIControlEvents::valueChanged);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

}  // namespace

}  // namespace koz_accommodation_list_view_controller_tests
