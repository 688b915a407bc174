// The legacy search screen: typing on the clock, the recent searches, the
// sections of each state, the taps with their analytics and the nearby lookup.
#include "traveler/features/search/KOZSearchViewController.h"

#include "tests/traveler/features/search/legacy/LegacySearchScreenFixture.h"

#include "platform/ui/views/UIImageView.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_search_view_controller_tests {

namespace {

using namespace legacy_search_test;
using search_test::kOsaka;
using search_test::sentEvents;

constexpr CLLocationCoordinate2D kSeoulStation{37.5559, 126.9723};

// An answer led by destinations: one suggested query, the city of Osaka,
// `offers` offers, page 1 of `pages`.
std::string osakaAnswer(int offers, int pages = 1, const char* queries = R"(["오사카 맛집"])") {
    std::string list;
    for (int at = 0; at < offers; ++at) list += (at ? "," : "") + offerHit(7 + at);
    return std::string(R"({"priority": ["locations", "offers"], "suggested_queries": )") + queries +
           R"(, "locations": [)" + kOsakaHit + R"(], "offers": [)" + list +
           R"(], "pagination": {"current_page": 1, "total_pages": )" + std::to_string(pages) + "}}";
}

using ScreenTest = LegacySearchScreenTest;

// ---- Where it stands

// The screen's own bar (back button and field) stands below the status bar
// and its list reaches the screen's bottom edge, on every screen width.
TEST_F(ScreenTest, ItsBarStandsBelowTheStatusBarAndItsListFillsTheRestAtScreenWidth) {
    open();
    screen->view()->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*screen), std::vector<std::string>{});
    const CGSize size = UIWindow::screenBounds().size;
    EXPECT_EQ(frame_reading::frameText(frame_reading::onScreen(*screen->searchTextField.lock())),
              frame_reading::frameText({48, 28, size.width - 64, 40}));
    EXPECT_EQ(frame_reading::frameText(frame_reading::onScreen(table())),
              frame_reading::frameText({0, 76, size.width, size.height - 76}));
}

// ---- Typing

TEST_F(ScreenTest, TypingWaitsForAPauseOnTheClockThenSearchesOnce) {
    open();
    type("교토");
    EXPECT_EQ(rows(), "skeleton");
    EXPECT_FALSE(table().isScrollEnabled);
    RunLoop::main().advance(1.0);
    settle();
    EXPECT_EQ(searches().size(), 0u) << "the pause restarts with every letter";
    reply("교토", osakaAnswer(1));
    RunLoop::main().advance(0.2);
    settle();
    EXPECT_EQ(searches(), std::vector<std::string>{"GET " + search_test::searchPath("교토")});
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"search(search_entry,교토,search_box)"});
    EXPECT_EQ(rows(), "strip[2] | - label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | - label(여행 상품) offer(7)");
    EXPECT_TRUE(KOZRecentSearches::queries().empty()) << "a typed search is not stored";
}

TEST_F(ScreenTest, ATrailingBlankSearchesAtOnceOnceAQueryWasAskedAndTheAskedQueryShowsItsResultsAgain) {
    reply(kOsaka, osakaAnswer(1));
    open(std::string(kOsaka));
    settle();
    ASSERT_EQ(searches().size(), 1u);
    EXPECT_EQ(field().text(), kOsaka);
    EXPECT_TRUE(sentEvents().empty()) << "a link's query posts no search event";

    type(" ");
    EXPECT_EQ(rows(), "strip[2] | - label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | - label(여행 상품) offer(7)");
    reply("오사카 맛집", osakaAnswer(2));
    type("맛집 ");
    settle();
    EXPECT_EQ(searches().back(), "GET " + search_test::searchPath("오사카 맛집")) << "without waiting";
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"search(search_entry,오사카 맛집,search_box)"});

    // Emptying the field returns to the initial content and nothing runs later.
    type("x");
    ASSERT_TRUE(field().simulateClear());
    RunLoop::main().advance(2);
    settle();
    EXPECT_EQ(searches().size(), 2u);
    EXPECT_EQ(rows(), "nearby |  | ");
}

TEST_F(ScreenTest, TheReturnKeyStoresTheTrimmedTextAndNeverABlankOne) {
    KOZRecentSearches::addQuery("파리");
    open();
    type("   ");
    ASSERT_TRUE(field().simulateReturn());
    EXPECT_EQ(KOZRecentSearches::queries(), std::vector<std::string>{"파리"});
    ASSERT_TRUE(field().becomeFirstResponder());
    type("교토 ");
    ASSERT_TRUE(field().simulateReturn());
    EXPECT_EQ(KOZRecentSearches::queries(), (std::vector<std::string>{"교토", "파리"}));
    EXPECT_FALSE(field().isEditing()) << "the return key closes the keyboard";
    reply("교토", osakaAnswer(1));
    RunLoop::main().advance(1.2);
    settle();
    EXPECT_EQ(searches().size(), 1u) << "ending the editing searches after the pause";
}

TEST_F(ScreenTest, AQueryHandedOverBeforeTheViewLoadsIsSearchedWhenItDoes) {
    showInWindow(std::make_shared<UIViewController>());
    screen = std::make_shared<KOZSearchViewController>();
    screen->changeQuery(Notification{NotificationName("SearchChangeQuery"), nullptr, {{"query", Variant(std::int64_t{3})}}});
    screen->changeQuery(Notification{NotificationName("SearchChangeQuery"), nullptr, {{"query", Variant("교토")}}});
    reply("교토", osakaAnswer(1));
    stack = std::make_shared<UINavigationController>(screen);
    navigation->present(stack, false);
    settle();
    EXPECT_EQ(field().text(), "교토");
    EXPECT_EQ(searches(), std::vector<std::string>{"GET " + search_test::searchPath("교토")});

    // Once loaded, a handed-over query is searched at once; a query that is no text is ignored.
    reply(kOsaka, osakaAnswer(1));
    screen->changeQuery(Notification{NotificationName("SearchChangeQuery"), nullptr, {{"query", Variant(kOsaka)}}});
    settle();
    EXPECT_EQ(field().text(), kOsaka);
    EXPECT_EQ(searches().size(), 2u);
}

// ---- The initial content

struct InitialCase {
    const char* name;
    std::vector<std::string> recent;
    int popularCities;
    const char* rows;
};

const InitialCase kInitial[] = {
    {"NothingYet", {}, 0, "nearby |  | "},
    {"TwoRecentSearches", {"교토", "오사카"}, 0,
     "nearby | - button(최근 검색어) label(교토) - label(오사카) | "},
    {"FourPopularCities", {}, 4, "nearby |  | - label(인기 여행지) strip[4]"},
};

class ScreenInitialTest : public ScreenTest, public WithCase<InitialCase> {};

CASE_TEST(ScreenInitialTest, ShowsTheNearbyRowTheRecentSearchesAndThePopularCities) {
    for (auto it = GetParam().recent.rbegin(); it != GetParam().recent.rend(); ++it) KOZRecentSearches::addQuery(*it);
    std::vector<std::shared_ptr<KOZCityProtocol>> cities;
    for (int at = 0; at < GetParam().popularCities; ++at) cities.push_back(KOZCity::make("c" + std::to_string(at), "도시"));
    setPopularCities(cities);
    open();
    EXPECT_EQ(rows(), GetParam().rows);
    auto [nearby, at] = row<KOZInsetableHorizontalLabelWithIconTableViewCellModel>();
    ASSERT_TRUE(nearby);
    EXPECT_EQ(nearby->action, "nearby");
    if (auto [grid, where] = row<KOZInsetableCollectionTableViewCellModel>(); grid) {
        EXPECT_EQ(grid->height, 104) << "two lines of chips";
    }
    if (auto [recent, where] = row<KOZInsetableLabelTableViewCellModel>(); !GetParam().recent.empty()) {
        ASSERT_TRUE(recent);
        EXPECT_EQ(recent->action, "recentlySearchText");
        EXPECT_EQ((*recent->values)["text"], Variant(GetParam().recent.front()));
    }
}

INSTANTIATE_CASES(Stored, ScreenInitialTest, kInitial,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ThePopularCitiesAnswerRedrawsTheInitialContentOnly) {
    apiServer().setReply("GET /v2/cities/popular",
                         ApiTestServer::envelope(200, "", R"({"city_infos": [{"key_name": "osaka", "name": "오사카"}]})"));
    open();
    settle();
    EXPECT_EQ(rows(), "nearby |  | - label(인기 여행지) strip[1]");
}

// ---- Results

struct ResultCase {
    const char* name;
    std::string answer;
    const char* rows;
    // The next page the list asks for once scrolled to its end, if any.
    const char* nextPage = nullptr;
};

const ResultCase kResults[] = {
    {"OffersOnly", R"({"priority": ["offers"], "offers": [{"id": 7}]})", " |  |  | label(여행 상품) offer(7)"},
    {"QueriesAndOffers", R"({"priority": ["offers"], "suggested_queries": ["a", "b"], "offers": [{"id": 7}]})",
     "strip[4] |  |  | - label(여행 상품) offer(7)"},
    {"DestinationsWithoutQueries", osakaAnswer(0, 1, "[]"),
     " | label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | "},
    {"AnEmptyNextPageEndsThePaging", osakaAnswer(2, 3),
     "strip[2] | - label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | - label(여행 상품) offer(7) offer(8)",
     "GET /search/v/any/offers/q/오사카/p/2"},
    {"NothingFound", R"({"priority": ["offers"], "offers": []})", ""},
};

class ScreenResultTest : public ScreenTest, public WithCase<ResultCase> {};

CASE_TEST(ScreenResultTest, ShowsTheSectionsOfTheAnswer) {
    reply(kOsaka, GetParam().answer);
    open(std::string(kOsaka));
    settle();
    if (GetParam().nextPage) {
        // The load-more row asks once it comes into view; the server's empty
        // answer ends the paging and takes the row away.
        ASSERT_EQ(searches().size(), 1u);
        auto& list = table();
        list.setContentOffset({0, std::max<CGFloat>(0, list.contentSize().height - list.bounds().size.height)});
        settle();
        EXPECT_EQ(searches().back(), GetParam().nextPage);
    }
    EXPECT_EQ(rows(), GetParam().rows);
    const bool empty = std::string(GetParam().rows).empty();
    EXPECT_EQ(screen->emptyResultView->isHidden(), !empty);
    EXPECT_EQ(table().isScrollEnabled, !empty);
}

INSTANTIATE_CASES(Answers, ScreenResultTest, kResults,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ShowingTheLoadMoreRowAsksForEachNextPageOnce) {
    reply(kOsaka, osakaAnswer(2, 3));
    apiServer().setReply("GET /search/v/any/offers/q/오사카/p/2",
                         ApiTestServer::envelope(200, "", R"({"offers": [{"id": 20}],
                             "pagination": {"current_page": 2, "total_pages": 3}})"));
    apiServer().setReply("GET /search/v/any/offers/q/오사카/p/3",
                         ApiTestServer::envelope(200, "", R"({"offers": [{"id": 30}],
                             "pagination": {"current_page": 3, "total_pages": 3}})"));
    open(std::string(kOsaka));
    settle();
    ASSERT_EQ(searches().size(), 1u) << "the load-more row is below the screen";
    // Scrolled to its end, the list shows its load-more row, which asks for
    // the next page each time it comes into view, until the last one came.
    for (int drag = 0; drag < 3; ++drag) {
        auto& list = table();
        list.setContentOffset({0, std::max<CGFloat>(0, list.contentSize().height - list.bounds().size.height)});
        settle();
    }
    EXPECT_EQ(searches(), (std::vector<std::string>{"GET " + search_test::searchPath(kOsaka),
                                                    "GET /search/v/any/offers/q/오사카/p/2",
                                                    "GET /search/v/any/offers/q/오사카/p/3"}));
    EXPECT_EQ(rows(), "strip[2] | - label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | "
                      "- label(여행 상품) offer(7) offer(8) offer(20) offer(30)");
}

// How a failed next page is asked again: the traveller's drag, or the
// network answering again.
struct RetryCase {
    const char* name;
    bool byHeal;
};
const RetryCase kRetryCases[] = {{"ByADrag", false}, {"ByTheHeal", true}};

class ScreenRetryTest : public ScreenTest, public WithCase<RetryCase> {
protected:
    void scrollToEnd() {
        auto& list = table();
        list.setContentOffset({0, std::max<CGFloat>(0, list.contentSize().height - list.bounds().size.height)});
        settle();
    }
    // What the list's end shows: "words", "loader", or "none" without a row.
    std::string listEnd() {
        auto [more, at] = row<KOZMoreTableViewModel>();
        if (!more) return "none";
        table().layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<KOZMoreTableViewCell>(table().cellForRow(at));
        auto words = cell ? cell->failureLabel.lock() : nullptr;
        auto loader = cell ? cell->indicator.lock() : nullptr;
        const bool says = words && !words->isHidden() && words->text() == std::optional<std::string>(kLoadMoreFailureText);
        const bool spins = loader && !loader->isHidden();
        return says && !spins ? "words" : spins && !says ? "loader" : "both";
    }
};

CASE_TEST(ScreenRetryTest, AFailedNextPageSaysSoAtTheListsEndAndIsAskedAgainOnce) {
    constexpr const char* kPage2 = "GET /search/v/any/offers/q/오사카/p/2";
    reply(kOsaka, osakaAnswer(2, 3));
    apiServer().setReply(kPage2, ApiTestServer::envelope(500, "실패했습니다.", "{}"));
    open(std::string(kOsaka));
    settle();
    scrollToEnd();
    ASSERT_EQ(searches().size(), 2u);
    EXPECT_EQ(listEnd(), "words") << "no loader spins with nothing under way";
    scrollToEnd();
    EXPECT_EQ(searches().size(), 2u) << "the end shown again asks nothing";

    apiServer().setReply(kPage2, ApiTestServer::envelope(200, "", R"({"offers": [{"id": 20}],
                             "pagination": {"current_page": 2, "total_pages": 3}})"));
    if (GetParam().byHeal) {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    } else {
        table().simulateBeginDragging();
    }
    settle();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    ASSERT_EQ(searches().size(), 3u) << "page 2 asked once";
    EXPECT_EQ(searches().back(), kPage2);
    EXPECT_EQ(rows(), "strip[2] | - label(여행지) strip[1] | - button(오사카\n숙소를 찾으시나요?) | "
                      "- label(여행 상품) offer(7) offer(8) offer(20) more");
}

INSTANTIATE_CASES(Answers, ScreenRetryTest, kRetryCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Taps

TEST_F(ScreenTest, ARecentSearchIsReportedSearchedAndMovedFirst) {
    KOZRecentSearches::addQuery("교토");
    KOZRecentSearches::addQuery("오사카");
    open();
    reply("교토", osakaAnswer(1));
    auto [recent, at] = row<KOZInsetableLabelTableViewCellModel>(1);
    ASSERT_TRUE(recent);
    tapRow(at);
    settle();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"search(search_entry,교토,recent)"});
    EXPECT_EQ(field().text(), "교토");
    EXPECT_EQ(searches(), std::vector<std::string>{"GET " + search_test::searchPath("교토")});
    EXPECT_EQ(KOZRecentSearches::queries(), (std::vector<std::string>{"교토", "오사카"}));
}

TEST_F(ScreenTest, ResultTapsReportAndOpenWhatTheyShow) {
    reply(kOsaka, osakaAnswer(1));
    open(std::string(kOsaka));
    settle();

    auto [offer, at] = row<KOZCountryCityOfferTableViewCellModel>();
    ASSERT_TRUE(offer);
    tapRow(at);
    auto [strips, stripAt] = row<KOZInsetableCollectionTableViewCellModel>();
    ASSERT_TRUE(strips && strips->didSelect);
    auto [cards, cardsAt] = row<KOZInsetableCollectionTableViewCellModel>(1);
    ASSERT_TRUE(cards && cards->didSelect);
    cards->didSelect(cards->attributes.items[0], IndexPath::forItem(0, 0));
    cards->didSelect(nullptr, IndexPath::forItem(5, 0));
    auto [prompt, promptAt] = row<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>();
    ASSERT_TRUE(prompt && prompt->didTapButton);
    EXPECT_EQ(buttonName(promptAt), "search.lodging");
    prompt->didTapButton();
    RunLoop::main().drain();

    EXPECT_EQ(sentEvents(), (std::vector<std::string>{"select_offer(search_result)", "enter_newcity(search_result)",
                                                      "enter_hotel(search_result)"}));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "koz://offers/7");
    EXPECT_EQ(opened[1], "koz://cities/osaka");
    EXPECT_TRUE(opened[2].starts_with("koz://web")) << opened[2];

    // The title item does nothing; a query is reported, searched and not stored.
    FIRAnalytics::resetForTesting();
    strips->didSelect(strips->attributes.items[0], IndexPath::forItem(0, 0));
    EXPECT_TRUE(sentEvents().empty());
    reply("오사카 맛집", osakaAnswer(1));
    strips->didSelect(strips->attributes.items[1], IndexPath::forItem(1, 0));
    settle();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"search(search_result,오사카 맛집,search_box)"});
    EXPECT_EQ(field().text(), "오사카 맛집");
    EXPECT_EQ(searches().back(), "GET " + search_test::searchPath("오사카 맛집"));
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
}

TEST_F(ScreenTest, TheAccommodationPageOpensOnlyAWebAddress) {
    const std::string hit = R"json({"type": "city", "key_name": "osaka", "name": "오사카",
        "country_info": {"key_name": "japan", "name": "일본"}, "hotel_urls": {"ios": "javascript:alert(1)"}})json";
    reply(kOsaka, R"({"priority": ["locations"], "locations": [)" + hit + "]}");
    open(std::string(kOsaka));
    settle();
    auto [prompt, at] = row<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>();
    ASSERT_TRUE(prompt);
    prompt->didTapButton();
    RunLoop::main().drain();
    EXPECT_TRUE(opened.empty());
}

// The view of class T inside `view`, if any.
template <class T>
std::shared_ptr<T> findInside(const std::shared_ptr<UIView>& view) {
    if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    for (const auto& child : view ? view->subviews() : std::vector<std::shared_ptr<UIView>>{})
        if (auto found = findInside<T>(child)) return found;
    return nullptr;
}

// The card's picture and name fill the card, the name whole under the
// picture.
TEST_F(ScreenTest, ADestinationCardIsFilledByItsPictureAndItsWholeName) {
    reply(kOsaka, osakaAnswer(0, 1, "[]"));
    open(std::string(kOsaka));
    settle();
    auto [cards, at] = row<KOZInsetableCollectionTableViewCellModel>();
    ASSERT_TRUE(cards);
    auto card = findInside<KOZInsetableVerticalLabelWithImageCollectionViewCell>(table().cellForRow(at));
    ASSERT_TRUE(card);
    using Card = KOZSearchViewController::Locations::CollectionViewCell;
    EXPECT_EQ(card->bounds().size, Card::itemSize);
    EXPECT_EQ(card->stackView->frame(), (CGRect{{0, 0}, Card::itemSize}));
    const CGRect name = card->label->frame();
    EXPECT_GE(name.minY(), card->imageView->frame().maxY());
    EXPECT_GE(name.size.height + 0.5, card->label->sizeThatFits({name.size.width, 1000}).height);
    EXPECT_LE(name.maxY(), Card::itemSize.height);
}

TEST_F(ScreenTest, APopularCityChipOpensItsPage) {
    setPopularCities({KOZCity::make("paris", "파리")});
    open();
    auto [grid, at] = row<KOZInsetableCollectionTableViewCellModel>();
    ASSERT_TRUE(grid);
    grid->didSelect(grid->attributes.items[0], IndexPath::forItem(0, 0));
    grid->didSelect(nullptr, IndexPath::forItem(3, 0));
    RunLoop::main().drain();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"enter_newcity(search_entry)"});
    EXPECT_EQ(opened, std::vector<std::string>{"koz://cities/paris"});
}

TEST_F(ScreenTest, ClearingTheRecentSearchesAsksFirst) {
    KOZRecentSearches::addQuery("교토");
    open();
    auto [title, at] = row<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>();
    ASSERT_TRUE(title);
    EXPECT_EQ(buttonName(at), "search.deleteAll");
    title->didTapButton();
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"delete_recentsearch(search_entry)"});
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "최근 검색어를 모두 지우시겠습니까?");
    ASSERT_TRUE(shownAlert()->tapAction("모두 지우기"));
    RunLoop::main().drain();
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
    EXPECT_EQ(rows(), "nearby |  | ");
}

// ---- Nearby

struct NearbyCase {
    const char* name;
    bool servicesOn;
    CLAuthorizationStatus status;
    bool opensOffers;
    bool settingsAlert;
};

const NearbyCase kNearby[] = {
    {"Authorised", true, CLAuthorizationStatus::authorizedWhenInUse, true, false},
    {"Denied", true, CLAuthorizationStatus::denied, false, true},
    {"Restricted", true, CLAuthorizationStatus::restricted, false, true},
    {"ServicesOff", false, CLAuthorizationStatus::authorizedWhenInUse, false, false},
};

class ScreenNearbyTest : public ScreenTest, public WithCase<NearbyCase> {};

CASE_TEST(ScreenNearbyTest, OpensTheOffersNearTheFirstPositionOrLeadsToTheSettings) {
    const auto& c = GetParam();
    CLLocationDevice::setLocationServicesEnabled(c.servicesOn);
    CLLocationDevice::setAuthorizationStatus(c.status);
    CLLocationDevice::setPosition(kSeoulStation);
    open();
    ScopedKOZLogCapture log;
    tapRow(row<KOZInsetableHorizontalLabelWithIconTableViewCellModel>().second);
    EXPECT_EQ(posted(), std::vector<std::string>{"click(search)"});
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"click_instant(search_entry)"});
    if (c.opensOffers) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with("koz://offers?")) << opened[0];
        EXPECT_NE(opened[0].find("lat=37.5559"), std::string::npos) << opened[0];
        EXPECT_NE(opened[0].find("lng=126.9723"), std::string::npos) << opened[0];
    } else {
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_EQ(shownAlert() != nullptr, c.settingsAlert);
    if (c.settingsAlert) {
        EXPECT_EQ(shownAlert()->message(), "위치정보를 가져오기 위해서는 설정 변경이 필요합니다.");
        ASSERT_TRUE(shownAlert()->tapAction("변경"));
        ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    }
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("37.5"), std::string::npos) << "position logged: " << line;
}

INSTANTIATE_CASES(Permission, ScreenNearbyTest, kNearby,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, EachNearbyTapOpensOneListHoweverManyPositionsCome) {
    CLLocationDevice::setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    CLLocationDevice::setPosition(kSeoulStation);
    open();
    const auto at = row<KOZInsetableHorizontalLabelWithIconTableViewCellModel>().second;
    tapRow(at);
    ASSERT_EQ(opened.size(), 1u);
    CLLocationDevice::deliverToUpdatingManagers({std::make_shared<CLLocation>(35.1, 129.0)});
    RunLoop::main().drain();
    EXPECT_EQ(opened.size(), 1u);
    tapRow(at);
    EXPECT_EQ(opened.size(), 2u);
}

// ---- Appearance

TEST_F(ScreenTest, TheScreenViewFollowsTheFieldAndTheBackButtonCloses) {
    reply(kOsaka, osakaAnswer(1));
    open(std::string(kOsaka));
    settle();
    bool sawResultView = false;
    for (const auto& event : FIRAnalytics::loggedEvents())
        for (const auto& [key, value] : event.parameters)
            if (value.text() && *value.text() == "search_result") sawResultView = true;
    EXPECT_TRUE(sawResultView);
    EXPECT_TRUE(KOZRecentSearches::queries().empty()) << "a link's query is not stored";
    auto back = screen->backButton.lock();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->accessibilityIdentifier(), "search.back");
    EXPECT_EQ(field().accessibilityIdentifier(), "search.query");
    ASSERT_TRUE(back->simulateTap());
    RunLoop::main().drain();
    EXPECT_FALSE(navigation->presentedViewController());
}

}  // namespace

}  // namespace koz_search_view_controller_tests
