/*
 * Drives the offer list's container screen from opening to its sheets against a test server, a
 * manual clock and recorded analytics. ContainerScreenTest opens a screen inside a navigation
 * controller and renders tabs, titles, queries and events as strings, which the tests compare
 * whole. Most flows meet in one shared query held by the view model: sheets and page reports write
 * it, the floating bar shows it and new pages copy it. Requests and animations finish only when
 * the test lets them, so a test settles requests or advances the run loop before it looks. Later
 * tests fail the network and check what the screen asks again, which alerts it raises and whether
 * the bar leaves the rows reachable.
 */
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TouchInjection.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/offer_list/KOZFloatingFilterView.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewModel.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableView.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/support/KOZCountryCityFilterTypes.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <algorithm>
#include <map>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_offer_list_container_view_controller_tests {

namespace {

using ListType = Parameters::OfferList::ListType;
using Vertical = KOZOfferListContainerViewModel::Vertical;
using Get = Parameters::OfferList::GetParameterType;

// The five categories are chosen to show the filtering by vertical: tours keep guide_tour and
// ticket, hot deals keep package and rentalcar, and the capitalised Ticket gets a tab in neither.
// The tags and the count 3 come back in the filter screen's parameters, and the parent names
// supply the title where a list was opened by keys alone.
constexpr const char* kOffersAnswer = R"({"offers": [{"id": 1}],
    "categories": [{"name": "가이드 투어", "code": "guide_tour"}, {"name": "패키지", "code": "package"},
                   {"name": "티켓", "code": "ticket"}, {"name": "대문자", "code": "Ticket"},
                   {"name": "렌터카", "code": "rentalcar"}],
    "tags": ["a", "b"], "ignore_wait_confirm_counts_by_group_category": 3,
    "offers_parent": {"country_info": {"key_name": "japan", "name": "일본"},
                      "city_info": {"key_name": "osaka", "name": "오사카"}}})";

// Country and city carry names here, so the title can be written before an answer comes;
// linkedOsaka below gives the keys without them.
std::shared_ptr<KOZCountry> japan() { return KOZCountry::make("japan", std::string("일본")); }
std::shared_ptr<KOZCity> osaka() { return KOZCity::make("osaka", std::string("오사카")); }

// Renders a value as text for comparison, trying one kind after another and printing a question
// mark when none fits. Text has no quotes, so the flag true and the text "true" look alike. A map
// holding the list x under tags[] becomes {tags[]=[x]}.
std::string show(const Variant& value) {
    if (const auto* text = value.text()) return *text;
    if (auto flag = value.optBool()) return *flag ? "true" : "false";
    if (auto number = value.optInt()) return std::to_string(*number);
    if (const auto* list = value.list()) {
        std::string out;
        for (const auto& item : *list) out += (out.empty() ? "" : ",") + show(item);
        return "[" + out + "]";
    }
    if (const auto* map = value.map()) {
        std::string out;
        // Keys come out in the map's own order, and the expected strings depend on it: city,
        // country, end_date, order, page.
        for (const auto& [k, v] : *map) out += (out.empty() ? "" : ",") + k + "=" + show(v);
        return "{" + out + "}";
    }
    return "?";
}

std::string show(const Variant::Map& map) { return show(Variant(map)); }

// Walks the view tree depth first and joins the texts with bars. A hidden view ends the walk for
// its whole subtree, so a label inside a hidden container is not reported even if the label itself
// is visible.
void collectLabels(const std::shared_ptr<UIView>& view, std::string& out) {
    if (!view || view->isHidden()) return;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() && !label->text()->empty())
        out += (out.empty() ? "" : "|") + *label->text();
    for (const auto& sub : view->subviews()) collectLabels(sub, out);
}

// Holds the screen under test with its navigation controller and the readers the tests share.
// Opening again replaces both members, which lets one test run several cases in a row.
class ContainerScreenTest : public ScreenTest {
protected:
    // The fixed clock keeps the days picked later in the month ahead of today, whenever the tests
    // are run.
    ContainerScreenTest() : ScreenTest(ManualTime{1778349600.0}) {}  // 2026-05-10 03:00 in Seoul
    void SetUp() override {
        ScreenTest::SetUp();
        // Calendar days depend on the zone: the clock's instant is 18:00 on the 9th in UTC but
        // 03:00 on the 10th in Seoul. TearDown lifts the setting again so that it does not reach
        // other tests.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
        Tallyra::resetForTesting();
        Answers::resetForTesting();
        // The replies stand before a test calls open(), because opening already sends requests.
        // Accommodation is reported as not exposed, which is why the vertical dialog later offers
        // two entries instead of three.
        apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        apiServer().setReply("GET /v2/offers/nearby", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        apiServer().setReply("GET /v2/offers/check-categories",
                             ApiTestServer::envelope(200, "ok", R"({"experience_tab_exposure": true,
                                 "hot_deal_tab_exposure": true, "accommodation_tab_exposure": false})"));
        registerCellNibs();
        registerCarouselCellNibs();
        registerOfferListNibs();
    }
    void TearDown() override {
        // The factories a test installed capture its locals, which are gone by
        // now, so they go before the answers to the pages' own requests are
        // let in.
        resetFeatureScreensForTesting();
        ScreenTest::TearDown();
        TimeZone::setCurrent(std::nullopt);
    }

    // Builds the screen and shows it in a navigation controller. With a request count it also
    // waits for that many requests and their answers; with the default of 0 it returns at once,
    // and the caller settles things itself, for instance through quiet().
    std::shared_ptr<KOZOfferListContainerViewController> open(ListType type,
                                                               std::optional<Variant::Map> parameter = std::nullopt,
                                                               bool icons = true, std::size_t requests = 0) {
        screen = std::make_shared<KOZOfferListContainerViewController>(
            KOZOfferListContainerViewParam{std::move(type), std::move(parameter)}, icons);
        navigation = window.showInNavigation(screen);
        if (requests > 0) settle(requests);
        return screen;
    }
    // Waits for `count` requests in all and their answers.
    void settle(std::size_t count) { EXPECT_TRUE(waitForRequests(count)); }
    // Lists the paths as the server recorded them, repeats included, since the server was last
    // reset.
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& r : apiServer().requests()) out.push_back(r.path);
        return out;
    }
    // Joins the category codes of the tabs. An item with an empty code is the tab for everything
    // and reads as 전체, so an empty result means that there are no tabs at all.
    std::string tabs() {
        std::string out;
        for (const auto& item : screen->items) out += (out.empty() ? "" : ",") + (item.code.empty() ? "전체" : item.code);
        return out;
    }
    // Reports the title where tabs() reports codes. It reads "none" when the menu has no current
    // item or holds one that is not an ImageItem.
    std::string currentTab() {
        auto current = screen->pagingViewController->state().currentPagingItem();
        const auto* item = current ? current->as<ImageItem>() : nullptr;
        return item ? item->title : "none";
    }
    // The first-generation events as "name{props}".
    std::vector<std::string> qx(std::initializer_list<std::string_view> names) {
        // Keeps the order of sending and any repeats, so comparing the whole list also catches an
        // event that was sent twice or too early. An event without properties reads as name{}.
        std::vector<std::string> out;
        for (const auto& event : Tallyra::sentEvents())
            if (std::find(names.begin(), names.end(), event.name) != names.end())
                out.push_back(event.name + show(event.properties.value_or(Variant::Map{})));
        return out;
    }
    // The second-generation events as "name{params}", screen views as "view:name".
    std::vector<std::string> fir(std::initializer_list<std::string_view> names) {
        std::vector<std::string> out;
        // Both generations end up in this log, so a name match is not enough: apply_filter, for
        // one, exists in both. Carrying firebase_screen is what marks the second-generation one.
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (std::find(names.begin(), names.end(), event.name) == names.end()) continue;
            // First-generation events reach product analytics too; keep the screen-named ones.
            if (event.name != "koz_screen_view" && event.name != "app_start" && !event.parameters.contains("firebase_screen"))
                continue;
            // A screen view is reduced to its screen name. The prefix is five characters long,
            // which the first test relies on when it skips it to get the bare name.
            if (event.name == "koz_screen_view") out.push_back("view:" + show(event.parameters.at("screen_name")));
            else out.push_back(event.name + show(event.parameters));
        }
        return out;
    }
    // Asks the screen for a page as the paging controller would, so the result need not be the
    // page on display; shownPage below reads that one. The result is null when the page is of
    // another class, as accommodation and empty pages are.
    std::shared_ptr<KOZOfferListV3ViewController> page(int index) {
        return std::dynamic_pointer_cast<KOZOfferListV3ViewController>(
            screen->viewControllerForIndex(*screen->pagingViewController, index));
    }
    // Shows the query that the page was made with. A page without parameters reads as "no page"
    // instead of crashing the comparison.
    static std::string pageQuery(const std::shared_ptr<KOZOfferListV3ViewController>& page) {
        if (!page || !page->viewParam) return "no page";
        return show(page->viewParam->type.parameter().value_or(Variant::Map{}));
    }
    // Gives the view model's own query object and not a copy. Tests set filters through it to
    // prepare a state and read it again to see what the screen wrote.
    std::shared_ptr<Parameters::OfferList> query() { return screen->viewModel->sharedQuery(); }
    // Collects the visible label texts of the title view, so the tests can look for a part of the
    // title without knowing how its views are arranged.
    std::string title() {
        std::string out;
        collectLabels(screen->navigationItem()->titleView(), out);
        return out;
    }

    std::shared_ptr<KOZOfferListContainerViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(ContainerScreenTest, EachVerticalOpensWithItsTitleRequestsAndEvents) {
    // The expectations of one opening. An empty showOffers means that no such event may be sent.
    // An empty titleHas is found in any text, so it leaves the title open. barHidden also stands
    // for the collapsed menu with its single tab.
    struct Case {
        const char* name;
        ListType type;
        std::optional<Variant::Map> parameter;
        std::vector<std::string> paths;
        const char* titleHas;
        const char* showOffers;
        const char* screenView;
        bool barHidden;
    };
    auto namsan = KOZLandmark::make("namsan", 7, std::string("남산"));
    // The vertical can come from the list type or from the group parameter: the accommodation case
    // uses the same tab type as tours and tickets, and its group "hotel" makes the difference.
    // That case expects the category check alone and no offers request, as its page loads by its
    // own means.
    const Case cases[] = {
        {"tours and tickets", ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt,
         {"/v2/offers/check-categories", "/v2/offers"}, "오사카",
         "show_offers{channel=offer_list,city=osaka,country=japan,group=tour_ticket}", "view:offerlist_tourticket",
         false},
        {"hot deals", ListType::offerListHotdeal{japan(), nullptr, std::nullopt},
         Variant::Map{{"group", Variant(std::string("hot_deal"))}}, {"/v2/offers/check-categories", "/v2/offers"},
         "에어텔", "show_offers{channel=offer_list,country=japan,group=airtel}", "view:offerlist_airtel", false},
        {"accommodation", ListType::offerListTab{japan(), osaka(), std::nullopt},
         Variant::Map{{"group", Variant(std::string("hotel"))}}, {"/v2/offers/check-categories"}, "숙소", "",
         "view:offerlist_accommodation", true},
        {"landmark", ListType::offerListLandmark{japan(), nullptr, namsan, std::nullopt}, std::nullopt, {"/v2/offers"},
         "#남산", "show_offers{channel=Landmark,group=tour_ticket,landmark=7}", "view:landmark", false},
        {"nearby", ListType::nearby{37.5, 127.0, std::nullopt}, std::nullopt, {"/v2/offers/nearby"}, "",
         "show_offers{channel=nearby,group=tour_ticket}", "view:search_instant", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty request record and empty event logs, so counts and lists
        // hold what this opening caused and nothing from the case before.
        apiServer().reset();
        apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        apiServer().setReply("GET /v2/offers/nearby", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        open(c.type, c.parameter, true, c.paths.size());
        // The pages shown ask for more of their own; the screen's first requests are among them,
        // though a page's may reach the server before the screen's on a busy machine.
        runMainUntil([&] {
            // Takes one snapshot for each check, so that all the paths are looked for in the same
            // list while requests still arrive.
            const auto seen = paths();
            return std::all_of(c.paths.begin(), c.paths.end(), [&](const std::string& path) {
                return std::find(seen.begin(), seen.end(), path) != seen.end();
            });
        }, 5);
        // Pages ask the same path again, in an order that is not fixed. Sorting and dropping
        // repeats compares which paths were asked, not how often: offers, check-categories, offers
        // becomes two entries.
        auto sent = paths();
        std::sort(sent.begin(), sent.end());
        sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
        auto expected = c.paths;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sent, expected);
        EXPECT_NE(title().find(c.titleHas), std::string::npos) << title();
        auto shows = qx({"show_offers"});
        EXPECT_EQ(shows, c.showOffers[0] ? std::vector<std::string>{c.showOffers} : std::vector<std::string>{});
        // The start event must come first. The screen view is searched for in the rest, as pages
        // may add views of their own. The size check above the index keeps a short list from being
        // read out of bounds.
        auto events = fir({"app_start", "koz_screen_view"});
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], "app_start{}");
        EXPECT_NE(std::find(events.begin(), events.end(), c.screenView), events.end());
        EXPECT_EQ(lastScreenName(), c.screenView + 5);
        EXPECT_EQ(screen->floatingFilterView->isHidden(), c.barHidden);
        // The indicator may be missing altogether; what counts is that none is still turning once
        // the answers are in.
        EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
        // The accommodation screen shows a collapsed menu with one tab.
        EXPECT_EQ(screen->pagingViewController->options()->indicatorOptions.isVisible, !c.barHidden);
        if (c.barHidden) {
            EXPECT_EQ(tabs(), "전체");
        }
    }
}

// The screen view is posted when the screen appears, under the vertical held at that moment and
// not the one it was opened with.
TEST_F(ContainerScreenTest, ComingBackPostsTheScreenViewOfTheVerticalThen) {
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    RunLoop::main().advance(1);
    // The vertical is changed directly while another controller covers the screen. selectVertical
    // would post events of its own, so this way the second screen view can only come from the
    // return.
    screen->viewModel->verticalIndex = Vertical::hotdeal;
    (void)navigation->popViewController(false);
    RunLoop::main().advance(1);
    EXPECT_EQ(fir({"koz_screen_view"}), (std::vector<std::string>{"view:offerlist_tourticket", "view:offerlist_airtel"}));
    EXPECT_EQ(lastScreenName(), "offerlist_airtel");
}

// Reads the layout from the constraints: those between the screen and the bar, and the bar's own
// sizes, keyed by relation so that the fixed height and the minimum width can be told apart.
TEST_F(ContainerScreenTest, TheBarSitsCentredAboveTheBottomEdge) {
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    std::vector<std::string> rules;
    for (const auto& c : screen->view()->constraints())
        if (c->firstItem() == std::static_pointer_cast<Object>(screen->floatingFilterView))
            rules.push_back(std::to_string(static_cast<int>(c->firstAttribute())) + ":" +
                            std::to_string(static_cast<int>(c->constant())));
    for (const auto& c : screen->floatingFilterView->constraints())
        rules.push_back("own" + std::to_string(static_cast<int>(c->relation())) + ":" +
                        std::to_string(static_cast<int>(c->constant())));
    std::sort(rules.begin(), rules.end());
    // A negative constant lifts the bar 24 points above the edge it is tied to.
    EXPECT_EQ(screen->floatingFilterViewConstraintBottom->constant(), -24);
    EXPECT_NE(std::find(rules.begin(), rules.end(), "own" + std::to_string(static_cast<int>(NSLayoutRelation::equal)) + ":40"),
              rules.end());
    EXPECT_NE(std::find(rules.begin(), rules.end(),
                        "own" + std::to_string(static_cast<int>(NSLayoutRelation::greaterThanOrEqual)) + ":250"),
              rules.end());
    // A page hiding the navigation bar drops the bar below the edge; showing it brings it back.
    auto first = page(0);
    // Calls the handler the container gave the page, as the page does when its list scrolls. The
    // bar is 40 high, so a constant of 40 puts its top at the edge it is tied to and the whole bar
    // beyond it.
    first->navigationBarHiddenHandler(true);
    EXPECT_EQ(screen->floatingFilterViewConstraintBottom->constant(), 40);
    RunLoop::main().advance(0.3);
    // While the navigation bar is hidden the paging view has a positive top offset. The amount is
    // left open here, but it has to return to exactly 0 when the bar is shown again.
    EXPECT_GT(screen->pagingViewConstraintTop->constant(), 0);
    first->navigationBarHiddenHandler(false);
    RunLoop::main().advance(0.3);
    EXPECT_EQ(screen->floatingFilterViewConstraintBottom->constant(), -24);
    EXPECT_EQ(screen->pagingViewConstraintTop->constant(), 0);
}

// The answer's categories are filtered by the vertical's own codes, and the tab for everything is
// put in front. The current tab then follows the category in the shared query, if a tab matches
// it.
TEST_F(ContainerScreenTest, TabsFollowEachAnswerOfTheirVertical) {
    struct Case {
        const char* name;
        std::optional<Variant::Map> parameter;
        bool icons;
        const char* selectedCode;  // the query's category before the answer
        const char* tabs;
        const char* current;
        CGFloat itemHeight;
    };
    // TICKET finds the ticket tab because case is ignored in this match, and the current title
    // becomes 티켓. The code snap matches no tab, so the selection falls back to 전체. Icon menus are
    // 56 high and text menus 42.
    const Case cases[] = {
        {"tours with icons", std::nullopt, true, nullptr, "전체,guide_tour,ticket", "전체", 56},
        {"selected category matched ignoring case", std::nullopt, true, "TICKET", "전체,guide_tour,ticket", "티켓", 56},
        {"selected category without a tab", std::nullopt, false, "snap", "전체,guide_tour,ticket", "전체", 42},
        {"hot deals keep only their own codes", Variant::Map{{"group", Variant(std::string("hot_deal"))}}, true, nullptr,
         "전체,package,rentalcar", "전체", 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        open(ListType::offerListTab{japan(), osaka(), std::nullopt}, c.parameter, c.icons, 2);
        // The tabs come with the list's answer, however long it takes.
        runMainUntil([&] { return screen->items.size() > 1; }, 5);
        // The category is written into the query after the tabs exist, so the update has to be
        // called by hand for the menu to look at the query again.
        if (c.selectedCode) {
            query()->setCategory(KOZClassification::make("", c.selectedCode));
            screen->updateCategoryTabViewOfferlist();
            settleRequestsForTesting();
            RunLoop::main().advance(1);
        }
        EXPECT_EQ(tabs(), c.tabs);
        EXPECT_EQ(currentTab(), c.current);
        for (const auto& item : screen->items) EXPECT_EQ(item.isShowIcon, c.icons);
        EXPECT_EQ(screen->pagingViewController->options()->menuItemSize.height(), c.itemHeight);
        EXPECT_EQ(screen->pagingViewController->options()->contentInteraction, PagingContentInteraction::scrolling);
        // Stops the case if there is no second tab, as the width checks below index it directly.
        ASSERT_GT(screen->items.size(), 1u);
        // Asks for the same tab selected and unselected. With icons both widths are fixed at 64.
        // Text tabs have no fixed number, so what is checked is a lower bound and that the
        // selected tab is no narrower than the plain one.
        auto width = screen->widthForPagingItem(*screen->pagingViewController, AnyPagingItem(screen->items[1]), true);
        auto plain = screen->widthForPagingItem(*screen->pagingViewController, AnyPagingItem(screen->items[1]), false);
        if (c.icons) {
            EXPECT_EQ(width, 64);
            EXPECT_EQ(plain, 64);
        } else {
            EXPECT_GT(*width, 5);
            EXPECT_GE(*width, *plain);
        }
    }
    // An answer without categories leaves the all tab, which cannot be swiped away.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", R"({"offers": []})"));
    // The loop leaves the hot deals screen open, and this reload runs on it. settle takes a total,
    // so one more request than have been sent so far waits for exactly this reload.
    screen->viewModel->requestListData();
    settle(apiServer().requests().size() + 1);
    EXPECT_EQ(tabs(), "전체");
    EXPECT_EQ(screen->pagingViewController->options()->contentInteraction, PagingContentInteraction::none);
}

// A new page starts from a copy of the shared query, with the category replaced by that of its own
// tab. Filters that do not belong to the tab are left out of the copy.
TEST_F(ContainerScreenTest, EachPageCopiesTheSharedQueryWithItsTab) {
    open(ListType::offerListTab{japan(), osaka(), std::nullopt},
         Variant::Map{{"from", Variant(std::string("country_city"))}, {"start_date", Variant(std::string("2026-05-20"))},
                      {"end_date", Variant(std::string("2026-05-22"))}},
         true, 2);
    ASSERT_EQ(tabs(), "전체,guide_tour,ticket");
    // These are set after the opening, so they affect the pages made below and not the ones
    // already shown. The flag lets one page take over the offers that the container has loaded.
    query()->setCategory(KOZClassification::make("", "ticket"));
    query()->setPrivateTour(KOZClassification::make("", "private"));
    screen->viewModel->useOfferListViewModelCache = true;

    struct Case {
        const char* name;
        int index;
        const char* query;
        bool offers;
    };
    // The order of the cases matters, because the first page made uses up the cache flag: the
    // second asks for the same ticket tab and gets no offers. The query's private tour appears at
    // index 1, the guide tour tab, and not at index 2. Index 9 lies past the three tabs and is
    // read as the tab for everything.
    const Case cases[] = {
        {"the ticket tab takes the offers shown", 2,
         "{categories[]=ticket,city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20}",
         true},
        {"later pages never do", 2,
         "{categories[]=ticket,city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20}",
         false},
        {"the all tab drops the category", 0,
         "{city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20}", false},
        {"the guide tour tab keeps the private tour", 1,
         "{categories[]=guide_tour,city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,private_tour=true,"
         "start_date=2026-05-20}",
         false},
        {"a tab index no longer held reads as the all tab", 9,
         "{city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = page(c.index);
        ASSERT_TRUE(made);
        // The page's own query is compared whole, so a filter leaking from another tab shows up as
        // an extra key.
        EXPECT_EQ(pageQuery(made), c.query);
        EXPECT_TRUE(made->viewParam->type.is<ListType::offerListTab>());
        EXPECT_EQ(made->screenName, "offerlist_tourticket");
        EXPECT_EQ(made->offers != nullptr, c.offers);
    }
    // The flag is down after use. Left up, later pages could be handed offers that belong to
    // another query.
    EXPECT_FALSE(screen->viewModel->useOfferListViewModelCache);

    // The query a guide tour page reports comes back without its private tour
    // on another tab, and replaces the shared filters.
    auto ticketPage = page(2);
    // Cleared first, so that a private tour in the shared query after the report could only have
    // come from the report.
    query()->setPrivateTour(nullptr);
    Parameters::OfferList reported(ListType::offerListTab{japan(), osaka(), std::nullopt});
    reported.set(Variant::Map{{"tags[]", Variant(Variant::List{Variant(std::string("x"))})},
                              {"private_tour", Variant(std::string("private"))}});
    // The report carries a tag and a private tour but neither category nor dates. On this list the
    // category goes, the tag is taken, the private tour is dropped and the travel dates stay. One
    // tag makes the bar's count 1.
    ticketPage->parameterUpdateHandler(std::make_shared<Parameters::OfferList>(reported));
    EXPECT_EQ(show(query()->dictionary()),
              "{city=osaka,country=japan,end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20,tags[]=[x]}");
    EXPECT_EQ(screen->floatingFilterView->filterLabel.lock()->attributedText()->string(), "필터 1");
}

// Landmark and nearby lists have one page, so the shared category is kept in its query where a tab
// list would put the tab's own. The place travels in the list type and does not show in the query
// string.
TEST_F(ContainerScreenTest, LandmarkAndNearbyPagesKeepTheirPlaceAndCategory) {
    auto namsan = KOZLandmark::make("namsan", 7, std::string("남산"));
    open(ListType::offerListLandmark{japan(), nullptr, namsan, std::nullopt}, std::nullopt, true, 1);
    query()->setCategory(KOZClassification::make("", "ticket"));
    // Raised to show the contrast with the tab lists: a landmark page neither takes the loaded
    // offers nor lowers the flag.
    screen->viewModel->useOfferListViewModelCache = true;
    auto landmarkPage = page(0);
    ASSERT_TRUE(landmarkPage);
    const auto* landmarkType = landmarkPage->viewParam->type.as<ListType::offerListLandmark>();
    ASSERT_TRUE(landmarkType);
    EXPECT_EQ(landmarkType->landmark, namsan);
    EXPECT_EQ(pageQuery(landmarkPage), "{categories[]=ticket,order=popular,page=1}");
    EXPECT_FALSE(landmarkPage->offers);
    EXPECT_TRUE(screen->viewModel->useOfferListViewModelCache);
    EXPECT_EQ(landmarkPage->screenName, "landmark");

    apiServer().reset();
    apiServer().setReply("GET /v2/offers/nearby", ApiTestServer::envelope(200, "ok", kOffersAnswer));
    open(ListType::nearby{37.5, 127.0, std::nullopt}, std::nullopt, true, 1);
    // Gives the shared query a start date, so that the report further down has something to clear.
    query()->update(Parameters::OfferList::UpdateParameterType::dateRange{
        Parameters::OfferList::DateRange::date("2026-05-20", std::nullopt)});
    auto nearbyPage = page(0);
    const auto* nearbyType = nearbyPage->viewParam->type.as<ListType::nearby>();
    ASSERT_TRUE(nearbyType);
    EXPECT_EQ(nearbyType->lat, 37.5);
    EXPECT_EQ(nearbyPage->screenName, "search_instant");
    // A nearby page's report clears the dates it does not carry.
    Parameters::OfferList reported(ListType::nearby{37.5, 127.0, std::nullopt});
    // The reported query has no dates, and here that removes the shared ones. On a tab list the
    // dates survive such a report, so the two kinds of list must not share this step unchecked.
    nearbyPage->parameterUpdateHandler(std::make_shared<Parameters::OfferList>(reported));
    EXPECT_FALSE(query()->get<Parameters::OfferList::DateRange>(Get::dateRange));
}

// The accommodation page comes from a factory that other code installs. The test puts its own in
// place to record which city was asked for and to report another place back.
TEST_F(ContainerScreenTest, AccommodationTabsShowTheCitysAccommodationPage) {
    std::vector<std::string> made;
    // Installed before open(), which already makes a page. It refers to the local list of
    // requests, so it must not outlive the test; TearDown removes it.
    KOZOfferListScreens::shared().makeAccommodationPage = [&](const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city,
            KOZOfferListScreens::CountryCityHandler done) {
            // The city may be null: the handler below reports a country alone, and a page made
            // after that has no city to name.
            made.push_back(country->keyName() + "/" + (city ? city->keyName() : ""));
            // The handler runs inside the factory, before the page has been returned. The
            // container has to accept a change of place while it is still making the page.
            done(KOZCountry::make("korea", std::string("한국")), nullptr);
            return std::make_shared<UIViewController>();
        };
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, Variant::Map{{"group", Variant(std::string("hotel"))}},
         true, 1);
    // Checked before the first entry is read, since an empty list has no front.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), "japan/osaka");
    // The page's load named another place: the title follows.
    EXPECT_EQ(screen->viewModel->country->keyName(), "korea");
    EXPECT_FALSE(screen->viewModel->city);
    EXPECT_NE(title().find("한국"), std::string::npos);
    // Without a country every tab is an empty page.
    const auto asked = made.size();
    // With the country gone the factory must not be called, as it takes the country's key without
    // checking. The unchanged count proves that the empty page was made without it.
    screen->viewModel->country = nullptr;
    EXPECT_FALSE(std::dynamic_pointer_cast<KOZOfferListV3ViewController>(
        screen->viewControllerForIndex(*screen->pagingViewController, 0)));
    EXPECT_EQ(made.size(), asked);
}

// Goes through the dialog, a switch to each vertical, a repeated choice and an unknown name on one
// screen. The event lists at the end cover all the switches, so a step added in between changes
// them.
TEST_F(ContainerScreenTest, TheVerticalSwitchRunsItsStepsInOrder) {
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    // The dialog offers what the place has, in its own order.
    screen->tappedInCountry(nullptr);
    EXPECT_FALSE(screen->dialogTableView->isHidden());
    // Two verticals are offered, since the category answer says that accommodation is not exposed.
    EXPECT_EQ(screen->dialogTableView->verticals, (std::vector<std::string>{"투어&티켓", "에어텔"}));
    EXPECT_EQ(screen->dialogTableView->selectedVertical, "투어&티켓");
    // The same tap that opened the dialog closes it. Hiding is animated, so the view counts as
    // hidden once the time has been advanced.
    screen->tappedInCountry(nullptr);
    RunLoop::main().advance(0.3);
    EXPECT_TRUE(screen->dialogTableView->isHidden());
    // Without an answer (not come yet, or failed) all three are offered.
    screen->viewModel->offerCheckCatetories = nullptr;
    screen->showVerticalSelectDialogView();
    EXPECT_EQ(screen->dialogTableView->verticals, (std::vector<std::string>{"투어&티켓", "숙소", "에어텔"}));
    screen->hideVerticalSelectDialogView();
    RunLoop::main().advance(0.3);

    // Filters the switch has to clear. They are set without going through a sheet, and the logs
    // are emptied afterwards, so what follows records the switches alone.
    query()->setCategory(KOZClassification::make("", "ticket"));
    query()->update(Parameters::OfferList::UpdateParameterType::instantlyBooking{true});
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();
    apiServer().reset();
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));

    screen->selectVertical("에어텔");
    EXPECT_EQ(tabs(), "");  // until the answer
    EXPECT_FALSE(query()->category());
    // The flag is still present after the switch but false, while the category is gone altogether.
    EXPECT_FALSE(*query()->get<bool>(Get::instantlyBooking));
    settle(1);
    // The server was reset just before the switch, so the first request recorded is the one it
    // sent.
    EXPECT_EQ(apiServer().requests()[0].query.at("group_category"), "hot_deal");
    EXPECT_EQ(tabs(), "전체,package,rentalcar");
    EXPECT_EQ(screen->viewModel->verticalIndex, Vertical::hotdeal);
    EXPECT_FALSE(screen->floatingFilterView->isHidden());

    // Pages of the vertical being left may still have requests on the way. They are settled before
    // counting, otherwise they would look like requests of the switch to accommodation.
    settleRequestsForTesting();
    const auto sentBefore = apiServer().requests().size();
    screen->selectVertical("숙소");
    settleRequestsForTesting();
    EXPECT_EQ(apiServer().requests().size(), sentBefore);  // nothing more sent
    EXPECT_EQ(tabs(), "전체");
    EXPECT_TRUE(screen->floatingFilterView->isHidden());
    // With one tab left there is nothing to swipe to and no menu line to draw, so the border and
    // the content's scrolling are both switched off; the border returns with the next vertical
    // that has tabs.
    EXPECT_FALSE(screen->pagingViewController->options()->borderOptions.isVisible);
    EXPECT_EQ(screen->pagingViewController->options()->contentInteraction, PagingContentInteraction::none);

    // The same vertical again still clears and reloads.
    screen->selectVertical("투어&티켓");
    settle(sentBefore + 1);
    // sentBefore requests were recorded earlier, so the entry at that index is the first one this
    // switch sent.
    EXPECT_EQ(apiServer().requests()[sentBefore].query.at("group_category"), "experience");
    EXPECT_EQ(tabs(), "전체,guide_tour,ticket");
    EXPECT_TRUE(screen->pagingViewController->options()->borderOptions.isVisible);
    // Counted anew, because the pages made by the switch may have sent requests beyond the one
    // waited for.
    const auto sentAgain = apiServer().requests().size();
    screen->selectVertical("투어&티켓");
    settle(sentAgain + 1);
    // Five choices were made but four events are expected in each list: a name without a vertical
    // sends neither of them.
    screen->selectVertical("비행기");  // no such vertical: only the title

    // Each event names the screen being left and the vertical chosen. The first switch goes from
    // offerlist_tourticket to hotdeal, and the second therefore starts from offerlist_airtel. An
    // event posted after the index had changed would name the wrong screen.
    EXPECT_EQ(fir({"select_navigation"}), (std::vector<std::string>{
                         "select_navigation{firebase_screen=offerlist_tourticket,navigation_name=hotdeal,navigation_type=vertical}",
                         "select_navigation{firebase_screen=offerlist_airtel,navigation_name=accommodation,navigation_type=vertical}",
                         "select_navigation{firebase_screen=offerlist_accommodation,navigation_name=tour_ticket,navigation_type=vertical}",
                         "select_navigation{firebase_screen=offerlist_tourticket,navigation_name=tour_ticket,navigation_type=vertical}"}));
    // The first-generation events name the group by its other word, airtel where the navigation
    // event says hotdeal, and they keep the city and country through the switches.
    EXPECT_EQ(qx({"click_offers_group"}),
              (std::vector<std::string>{
                  "click_offers_group{channel=offer_list,city=osaka,country=japan,group=airtel}",
                  "click_offers_group{channel=offer_list,city=osaka,country=japan,group=accommodation}",
                  "click_offers_group{channel=offer_list,city=osaka,country=japan,group=tour_ticket}",
                  "click_offers_group{channel=offer_list,city=osaka,country=japan,group=tour_ticket}"}));
}

// A tap on a tab and the arrival at a tab are separate events: selectedItem sends the click and
// didScrollToItem the section. The tab for everything has no code and is reported as total.
TEST_F(ContainerScreenTest, TabEventsNameTheCategoryOrTotal) {
    open(ListType::offerListHotdeal{japan(), osaka(), std::nullopt},
         Variant::Map{{"group", Variant(std::string("hot_deal"))}}, true, 2);
    FIRAnalytics::resetForTesting();
    Tallyra::resetForTesting();
    auto& paging = *screen->pagingViewController;
    screen->selectedItem(paging, AnyPagingItem(screen->items[0]));
    screen->selectedItem(paging, AnyPagingItem(screen->items[1]));
    // The two arrivals differ in their last argument, false here and true in the next call, and
    // both are expected to post a section.
    screen->didScrollToItem(paging, AnyPagingItem(screen->items[1]), nullptr, nullptr, false);
    screen->didScrollToItem(paging, AnyPagingItem(screen->items[0]), nullptr, nullptr, true);
    EXPECT_EQ(qx({"click_category"}),
              (std::vector<std::string>{"click_category{category=total,city=osaka,country=japan,group=airtel}",
                                        "click_category{category=package,city=osaka,country=japan,group=airtel}"}));
    EXPECT_EQ(fir({"show_section"}), (std::vector<std::string>{"show_section{firebase_screen=offerlist_airtel,section_name=package}",
                                               "show_section{firebase_screen=offerlist_airtel,section_name=total}"}));
}

}  // namespace

namespace {

// Builds the day in the current calendar, so it is a day in Seoul only while the fixture's zone is
// set. The result is used unchecked, so the parts must form a real date.
Date seoulDay(int year, int month, int day) {
    DateComponents parts;
    parts.year = year, parts.month = month, parts.day = day;
    return *Calendar::current().dateFromComponents(parts);
}

// The bar's labels are held weakly. A label that is gone, or one without text, reads as empty, so
// a comparison fails with a message instead of a crash.
std::string barText(const std::weak_ptr<UILabel>& label) {
    auto shown = label.lock();
    return shown && shown->attributedText() ? shown->attributedText()->string() : "";
}

// Follows a range from the sheet into the shared query, from there into new pages and the bar, and
// finally back into the next sheet. The second half calls the sheet's completion handler directly
// to reach results that tapping days does not give.
TEST_F(ContainerScreenTest, TheDateFlowChangesTheSharedQueryThePagesAndTheBar) {
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    // Emptied after the opening, so the lists at the end hold the date flow's events and nothing
    // of the opening's.
    Tallyra::resetForTesting();
    FIRAnalytics::resetForTesting();

    screen->showCalendarView();
    RunLoop::main().advance(0.5);  // the sheet slides up before it takes a tap
    auto sheet = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    // The sheet is presented in a custom style, and the screen holds the animator that goes with
    // it.
    EXPECT_TRUE(screen->animator);
    EXPECT_EQ(sheet->modalPresentationStyle, UIModalPresentationStyle::custom);
    EXPECT_TRUE(sheet->rangeSelectedDates().empty());
    auto calendar = sheet->calendarView.lock();
    ASSERT_TRUE(calendar);
    // Two taps make the range, the first its start and the second its end. The button then hands
    // it over.
    EXPECT_TRUE(calendar->userSelectDate(seoulDay(2026, 5, 20)));
    EXPECT_TRUE(calendar->userSelectDate(seoulDay(2026, 5, 22)));
    sheet->filterApplyButtonAction(*sheet->filterApplyButton.lock());

    EXPECT_EQ(show(query()->get<Parameters::OfferList::DateRange>(Get::dateRange)->parameter()),
              "{end_date=2026-05-22,start_date=2026-05-20}");
    // The bar breaks a range over two lines and shows a single day on one.
    EXPECT_EQ(barText(screen->floatingFilterView->calendarLabel), "5월 20일 ~\n5월 22일");
    // This page is made after the choice, so finding the dates in its query shows that they went
    // into the shared query and not just into the page that was on display.
    EXPECT_NE(pageQuery(page(0)).find("end_date=2026-05-22,order=popular,page=1,start_date=2026-05-20"),
              std::string::npos);

    // A range without an end (as other callers hand back) sends only its start;
    // the events report the start as the end too. Clearing removes the range.
    sheet->completeDateHandler(Parameters::OfferList::DateRange::date("2026-05-25", std::nullopt));
    EXPECT_EQ(pageQuery(page(0)).find("end_date"), std::string::npos);
    EXPECT_EQ(barText(screen->floatingFilterView->calendarLabel), "5월 25일");
    // An empty result means that the dates were cleared: the range leaves the query and the bar
    // goes back to its plain word.
    sheet->completeDateHandler(std::nullopt);
    EXPECT_FALSE(query()->get<Parameters::OfferList::DateRange>(Get::dateRange));
    EXPECT_EQ(barText(screen->floatingFilterView->calendarLabel), "날짜");

    EXPECT_EQ(qx({"click_date_filter", "apply_date_filter"}),
              (std::vector<std::string>{
                  "click_date_filter{city=osaka,country=japan,group=tour_ticket}",
                  "apply_date_filter{city=osaka,country=japan,end_date=2026-05-22,start_date=2026-05-20}",
                  "apply_date_filter{city=osaka,country=japan,end_date=2026-05-25,start_date=2026-05-25}",
                  "apply_date_filter{city=osaka,country=japan}"}));
    // After clearing, these events keep both keys with empty values, whereas the first-generation
    // event above leaves the keys out.
    EXPECT_EQ(fir({"apply_filter"}),
              (std::vector<std::string>{
                  "apply_filter{filter_detail={end_date=2026-05-22,start_date=2026-05-20},filter_type=schedule,"
                  "firebase_screen=offerlist_tourticket}",
                  "apply_filter{filter_detail={end_date=2026-05-25,start_date=2026-05-25},filter_type=schedule,"
                  "firebase_screen=offerlist_tourticket}",
                  "apply_filter{filter_detail={end_date=,start_date=},filter_type=schedule,"
                  "firebase_screen=offerlist_tourticket}"}));

    // The next sheet opens on the query's range.
    query()->update(Parameters::OfferList::UpdateParameterType::dateRange{
        Parameters::OfferList::DateRange::date("2026-05-20", "2026-05-22")});
    // The first sheet has to be gone before another is presented; otherwise the lookup below could
    // still find the old one.
    sheet->dismiss(false);
    RunLoop::main().advance(1);
    screen->showCalendarView();
    auto next = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(navigation->presentedViewController());
    ASSERT_TRUE(next);
    EXPECT_NE(next, sheet);
    // The range counts both its ends: the 20th, 21st and 22nd make three selected days.
    EXPECT_EQ(next->rangeSelectedDates().size(), 3u);
}

// The filter screen is replaced by a factory that keeps the parameters it was given and the
// callback. The test can then report results when it likes, more than once and even after the
// container is gone.
TEST_F(ContainerScreenTest, TheFilterFlowAppliesItsResultHalfASecondLater) {
    std::optional<KOZCountryCityFilterViewParam> given;
    std::function<void(const KOZCountryCityFilterData&)> report;
    KOZOfferListScreens::shared().makeFilterScreen = [&](const KOZCountryCityFilterViewParam& param, std::function<void(const KOZCountryCityFilterData&)> done) {
            given = param;
            report = std::move(done);
            return std::make_shared<UIViewController>();
        };
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    Tallyra::resetForTesting();
    FIRAnalytics::resetForTesting();
    query()->setCategory(KOZClassification::make("", "ticket"));

    screen->showFilterView();
    ASSERT_TRUE(given && report);
    // The count and the tags are those of the offers answer, passed on by the container. The
    // parameter is the shared query object itself and not a copy.
    EXPECT_EQ(given->ignoreWaitConfirmOfferCounts, 3);
    EXPECT_EQ(given->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(given->parameter, query());
    auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented);

    // The shared category is ticket and the result names snap, yet the query holds no category
    // once the result has been applied. Instant booking and two tags are the three filters the bar
    // counts.
    report(KOZCountryCityFilterData{true, std::vector<std::string>{"a", "b"}, KOZClassification::make("", "snap"), nullptr});
    EXPECT_TRUE(query()->category());  // nothing yet
    // The result is applied after a delay of half a second, so the query is looked at on both
    // sides of this step.
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(query()->category());
    EXPECT_EQ(show(query()->dictionary()), "{city=osaka,country=japan,ignore_wait_confirm=true,order=popular,page=1,"
                                           "tags[]=[a,b]}");
    EXPECT_EQ(barText(screen->floatingFilterView->filterLabel), "필터 3");
    RunLoop::main().advance(1);
    EXPECT_FALSE(navigation->presentedViewController());

    // The same callback reports again with nothing chosen. The query loses both filters and the
    // bar shows its word without a number.
    report(KOZCountryCityFilterData{false, std::nullopt, nullptr, nullptr});
    RunLoop::main().advance(0.5);
    EXPECT_EQ(show(query()->dictionary()), "{city=osaka,country=japan,order=popular,page=1}");
    EXPECT_EQ(barText(screen->floatingFilterView->filterLabel), "필터");

    // A screen gone by then still has its events posted, under the default name.
    report(KOZCountryCityFilterData{true, std::vector<std::string>{"x"}, nullptr, nullptr});
    // Answers still on the way could keep the screen alive through their handlers, so they are
    // settled before its owners are let go.
    settleRequestsForTesting();
    window.close();
    navigation.reset();
    // The window, the navigation controller and the fixture each held the screen. The weak pointer
    // shows that nothing else still does once the delayed step has run.
    std::weak_ptr<KOZOfferListContainerViewController> gone = screen;
    screen.reset();
    RunLoop::main().advance(1);
    EXPECT_FALSE(gone.lock());

    // The tags are joined by a semicolon here and by a comma in the list below. The last entry of
    // each list is the one posted after the screen had gone.
    EXPECT_EQ(qx({"click_filter", "apply_filter"}),
              (std::vector<std::string>{"click_filter{city=osaka,country=japan,group=tour_ticket}",
                                        "apply_filter{group=tour_ticket,instant=true,tag=a;b}",
                                        "apply_filter{group=tour_ticket,instant=false}",
                                        "apply_filter{group=tour_ticket,instant=true,tag=x}"}));
    EXPECT_EQ(fir({"apply_filter"}),
              (std::vector<std::string>{
                  "apply_filter{filter_detail={instant=true,tags=a,b},filter_type=filter,firebase_screen=offerlist_tourticket}",
                  "apply_filter{filter_detail={instant=false,tags=},filter_type=filter,firebase_screen=offerlist_tourticket}",
                  "apply_filter{filter_detail={instant=true,tags=x},filter_type=filter,firebase_screen=offerlist_tourticket}"}));
}

// Runs the same choice on a list with four orders and on one with five, as a nearby list adds the
// distance in front.
TEST_F(ContainerScreenTest, TheSortFlowOffersTheListsOrdersAndAppliesTheChoice) {
    struct Case {
        const char* name;
        ListType type;
        std::optional<Variant::Map> parameter;
        std::size_t requests;
        const char* orders;
        const char* channel;
        const char* screenName;
    };
    const Case cases[] = {
        {"hot deals", ListType::offerListHotdeal{japan(), osaka(), std::nullopt},
         Variant::Map{{"group", Variant(std::string("hot_deal"))}}, 2, "popular,reviews,price,recent", "offer_list",
         "offerlist_airtel"},
        {"nearby", ListType::nearby{37.5, 127.0, std::nullopt}, std::nullopt, 1, "distance,popular,reviews,price,recent",
         "nearby", "search_instant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        apiServer().setReply("GET /v2/offers/nearby", ApiTestServer::envelope(200, "ok", kOffersAnswer));
        open(c.type, c.parameter, true, c.requests);
        Tallyra::resetForTesting();
        FIRAnalytics::resetForTesting();
        screen->showSortingView();
        RunLoop::main().advance(0.5);  // the sheet slides up before it takes a tap
        auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        std::string orders;
        for (const auto& order : sheet->orderingTypes) orders += (orders.empty() ? "" : ",") + std::string(order.rawValue());
        EXPECT_EQ(orders, c.orders);
        // The first order is marked on opening: popular for hot deals and distance for nearby,
        // each being its list's own default.
        EXPECT_EQ(sheet->markedIndex(), 0);
        // Price stands second from the end in both lists: index 2 of four for hot deals and index
        // 3 of five for nearby.
        const int price = static_cast<int>(sheet->orderingTypes.size()) - 2;
        sheet->selectOrder(price);
        EXPECT_EQ(query()->ordering(), Parameters::OfferList::OrderType::price);
        EXPECT_EQ(barText(screen->floatingFilterView->orderingLabel), "가격순");
        // A page made after the choice asks in the new order, so the choice reached the shared
        // query that pages copy.
        EXPECT_NE(pageQuery(page(0)).find("order=price"), std::string::npos);
        EXPECT_EQ(qx({"sort_offers"}),
                  (std::vector<std::string>{std::string("sort_offers{channel=") + c.channel + ",order=price}"}));
        EXPECT_EQ(fir({"apply_filter"}), (std::vector<std::string>{std::string("apply_filter{filter_detail={order_name=price},"
                                                                               "filter_type=order,firebase_screen=") +
                                                                   c.screenName + "}"}));
        RunLoop::main().advance(1);
        EXPECT_FALSE(navigation->presentedViewController());
    }
}

// Every request answered and what the answers set going asked and answered too.
std::size_t quiet() {
    // Answers can make pages send further requests, so one pass may not be enough. The loop ends
    // when a pass adds none, and the total it returns serves callers as a starting point for
    // counting.
    std::size_t seen = 0;
    do {
        seen = apiServer().requests().size();
        settleRequestsForTesting();
        RunLoop::main().drain();
    } while (apiServer().requests().size() != seen);
    return seen;
}

// Sets a failure for the list and for the category check, the two paths a tab list asks for when
// it opens. Replies apply to requests that come later.
void failEveryList() {
    for (const char* path : {"GET /v2/offers", "GET /v2/offers/check-categories"})
        apiServer().setReply(path, ApiTestServer::envelope(500, "fail"));
}

// Puts back the replies that SetUp gave, so a test can let the network recover halfway through.
void answerEveryList() {
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
    apiServer().setReply("GET /v2/offers/check-categories",
                         ApiTestServer::envelope(200, "ok", R"({"experience_tab_exposure": true,
                             "hot_deal_tab_exposure": true, "accommodation_tab_exposure": false})"));
}

// Counts the requests to a path from a given index on. Passing an earlier total counts what was
// sent after it.
std::size_t sentTo(const std::string& path, std::size_t from = 0) {
    const auto sent = apiServer().requests();
    std::size_t count = 0;
    for (std::size_t i = from; i < sent.size(); ++i) count += sent[i].path == path;
    return count;
}

// Gives the page on display, unlike page(), which asks for one by index. It is null when nothing
// is selected or the page is of another class.
std::shared_ptr<KOZOfferListV3ViewController> shownPage(const KOZOfferListContainerViewController& screen) {
    return std::dynamic_pointer_cast<KOZOfferListV3ViewController>(
        screen.pagingViewController->pageViewController()->selectedViewController());
}

// A link's place: keys only, its names come with the answers.
ListType linkedOsaka() { return ListType::offerListTab{KOZCountry::make("japan"), KOZCity::make("osaka"), std::nullopt}; }

// Opens the list twice, first with working answers to learn what a plain opening costs, then with
// failing ones. The recovery has to reach the same tabs without sending more than the first
// opening did.
TEST_F(ContainerScreenTest, ALinkedListWhoseLoadsFailedHealsWholeAskingNoMoreThanAnOpen) {
    open(linkedOsaka());
    const std::size_t opened = quiet();
    const std::string openedTabs = tabs();
    ASSERT_EQ(openedTabs, "전체,guide_tour,ticket");

    apiServer().reset();
    failEveryList();
    open(linkedOsaka());
    quiet();
    // The failures raise an alert over the screen; it is removed so that it does not cover what
    // the recovery shows.
    if (auto alert = navigation->presentedViewController()) alert->dismiss(false);
    // Nothing read half: no title names a place it does not know.
    EXPECT_EQ(tabs(), "전체");
    // The list was opened by keys alone and the names come with the answers, so after a failure
    // the title has nothing to name the place with and stays without the vertical too.
    EXPECT_EQ(title().find("투어"), std::string::npos) << title();
    EXPECT_FALSE(screen->viewModel->offerCheckCatetories);

    // The network answers again: one heal asks each failed load once.
    answerEveryList();
    const std::size_t before = apiServer().requests().size();
    KOZLoadFailureView::askAgainEveryShowing();
    // quiet() returns a running total, so subtracting the earlier one leaves what the recovery
    // sent, follow-up requests included.
    const std::size_t healed = quiet() - before;
    EXPECT_LE(healed, opened);
    EXPECT_EQ(sentTo("/v2/offers/check-categories", before), 1u);
    EXPECT_EQ(tabs(), openedTabs);
    EXPECT_NE(title().find("오사카"), std::string::npos) << title();
    EXPECT_TRUE(screen->viewModel->offerCheckCatetories);
    auto shown = shownPage(*screen);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->emptyView.lock()->isHidden(), true);

    // Healed whole: the next heal asks nothing.
    const std::size_t after = apiServer().requests().size();
    // With everything loaded there is no failure left on display that would ask, so the total must
    // not move.
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(quiet(), after);
}

// The heal asks the sort the user chose; the failure's button resets, as the
// empty filtered list's does: the list's own order again, on the bar too.
TEST_F(ContainerScreenTest, ASortChosenWhileTheNetworkIsDownIsWhatTheHealAsksAndTheRetryResets) {
    // Both rounds fail in the same way and differ in how they recover: the general retry keeps
    // price, the button goes back to popular.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "다시 시도하기" : "the heal");
        apiServer().reset();
        answerEveryList();
        open(ListType::offerListTab{japan(), osaka(), std::nullopt});
        quiet();
        // The failure is set after a good opening, so the tabs exist and it is the reload for the
        // new order that fails.
        failEveryList();
        screen->showSortingView();
        RunLoop::main().advance(1);  // past the sheet's spring: it stands
        auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(screen->presentedViewController());
        ASSERT_TRUE(sheet);
        // Calls the handler as the sheet does on a choice, then takes the sheet away so that the
        // failure's alert can show.
        sheet->completeHandler(Parameters::OfferList::OrderType::price);
        sheet->dismiss(false);
        quiet();
        // Each failed request says its failure, one alert over the other,
        // each shown once the one before it has landed; all are answered.
        RunLoop::main().advance(1);
        if (navigation->presentedViewController()) navigation->dismiss(false);
        auto failed = shownPage(*screen);
        ASSERT_TRUE(failed);
        // The failure view must be visible before the retry, or its button would be pressed on a
        // page that had loaded.
        ASSERT_FALSE(failed->emptyView.lock()->isHidden());

        answerEveryList();
        const std::size_t before = apiServer().requests().size();
        if (byButton) failed->emptyView.lock()->fAction();
        else KOZLoadFailureView::askAgainEveryShowing();
        quiet();
        const auto sent = apiServer().requests();
        ASSERT_GT(sent.size(), before);
        const std::string asked = byButton ? "popular" : "price";
        // Keyed by the full request target, so pages of different categories count as different
        // questions; the same page asking twice would raise its count to 2.
        std::map<std::string, int> asks;  // each question once
        for (std::size_t i = before; i < sent.size(); ++i) {
            if (sent[i].path != "/v2/offers") continue;
            ++asks[sent[i].target];
            // Stands for a request without an order, which then fails the comparison with a
            // readable value.
            std::string order = "<none>";
            for (const auto& [key, value] : sent[i].queryItems)
                if (key == "order") order = value;
            EXPECT_EQ(order, asked) << sent[i].target;
        }
        for (const auto& [target, times] : asks) EXPECT_EQ(times, 1) << target << " asked more than once";
        EXPECT_EQ(query()->ordering(), byButton ? Parameters::OfferList::OrderType::popular
                                                : Parameters::OfferList::OrderType::price);
        EXPECT_EQ(barText(screen->floatingFilterView->orderingLabel), byButton ? "인기순" : "가격순");
        EXPECT_TRUE(shownPage(*screen)->emptyView.lock()->isHidden());
    }
}

// Both drags cover the same 20 points and differ in speed alone, 60 against 900, so it is the
// speed at release that decides.
TEST_F(ContainerScreenTest, TheSortSheetIsDraggedAwayByAQuickFlickAndSpringsBackFromASlowOne) {
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", kOffersAnswer));
    open(ListType::offerListHotdeal{japan(), osaka(), std::nullopt},
         Variant::Map{{"group", Variant(std::string("hot_deal"))}}, true, 2);
    screen->showSortingView();
    RunLoop::main().advance(0.5);
    auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    const auto order = query()->ordering();

    TouchInjector finger;
    finger.pan(sheet->view(), {100, 400}, {100, 420}, {0, 60});
    RunLoop::main().advance(0.4);
    EXPECT_EQ(navigation->presentedViewController(), sheet) << "a slow release springs back";
    // After springing back the sheet must rest at its origin again, not where the finger left it.
    EXPECT_EQ(sheet->view()->frame().origin, (CGPoint{0, 0}));

    finger.pan(sheet->view(), {100, 400}, {100, 420}, {0, 900});
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(navigation->presentedViewController()) << "a flick takes it away";
    EXPECT_EQ(query()->ordering(), order) << "dragged away, nothing was chosen";
}


// ---- the floating bar over the rows, at the screen's width

// Eight offers, more than any screen shows, and a place's landmark strip.
std::string eightOffersAnswer() {
    // Writes the answer by joining offers with the ids 1 to 8. One page in all is announced, so
    // scrolling to the end has no next page to ask for.
    std::string offers;
    for (int id = 1; id <= 8; ++id)
        offers += (offers.empty() ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) +
                  R"(, "title": "오사카 투어 )" + std::to_string(id) + R"(", "type": "tour", "category_info": {"code": "ticket"}})";
    return R"({"offers": [)" + offers + R"(], "pagination": {"current_page": 1, "total_pages": 1},
        "categories": [{"name": "티켓", "code": "ticket"}],
        "offers_parent": {"country_info": {"key_name": "japan", "name": "일본"},
                          "city_info": {"key_name": "osaka", "name": "오사카"}}})";
}

// One run of the bar test. Without dates the pages from the opening are measured, with dates the
// ones made after the choice.
struct FloatingBarCase {
    const char* name;
    // The travel dates chosen: the pages are made again for them, and the
    // bar's first segment widens.
    std::optional<Parameters::OfferList::DateRange> dates;
};

class FloatingBarOverRowsTest : public ContainerScreenTest, public WithCase<FloatingBarCase> {};

// The bar floats over the rows, so what passes behind it is hidden by it,
// not seen through its texts, and a drag to the list's end brings the last
// row, its buttons included, clear above it, on the pages made for the
// dates too.
CASE_TEST(FloatingBarOverRowsTest, KeepsEveryRowReachableAboveItAtScreenWidth) {
    // Replaces the fixture's answer with its single offer before the screen opens, since the pages
    // load on opening.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", eightOffersAnswer()));
    open(ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, true, 2);
    if (GetParam().dates) {
        // Applied from the date sheet, as its button hands them back.
        screen->showCalendarView();
        RunLoop::main().advance(0.5);
        auto sheet = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        sheet->completeDateHandler(*GetParam().dates);
        sheet->dismiss(false);
        // Two requests belong to the opening and the third to the pages made for the dates; the
        // total counts all of them.
        settle(3);
        RunLoop::main().advance(1);
    }
    RunLoop::main().drain();
    const auto shown =
        std::dynamic_pointer_cast<KOZOfferListV3ViewController>(screen->pagingViewController->pageViewController()->selectedViewController());
    ASSERT_TRUE(shown);
    const auto table = shown->tableView();
    ASSERT_TRUE(table);
    const auto& bar = screen->floatingFilterView;
    // Layout is brought up to date first, because the frames read next are compared as numbers.
    // The bar and the list are both converted to window coordinates, since they sit in different
    // parents.
    window->layoutIfNeeded();
    const CGRect barFrame = bar->convert(bar->bounds(), window.window().get());
    // A bar without a width would mean that it was not laid out, and the comparison below would
    // say nothing.
    ASSERT_GT(barFrame.size.width, 0);
    const auto backdrop = bar->backgroundColor();
    EXPECT_TRUE(backdrop && backdrop->rgba()->alpha == 1) << "the rows behind the bar show through it";

    // Scrolled to its end, the list's content stops its bottom inset above
    // the list's bottom edge.
    const CGRect list = table->convert(table->bounds(), window.window().get());
    // The inset is the space kept free below the last row. A list that ends at 800 with an inset
    // of 90 stops its content at 710, and the bar's top must not be above that; half a point is
    // allowed for rounding.
    const CGFloat contentEnd = list.maxY() - table->adjustedContentInset().bottom;
    EXPECT_LE(contentEnd, barFrame.minY() + 0.5)
        << "at its end the list's last row reaches " << contentEnd << ", under the bar from " << barFrame.minY();
}

// The short names end up in the test names, so a failure says whether the dates had been chosen.
INSTANTIATE_CASES(
    Cases, FloatingBarOverRowsTest,
    {FloatingBarCase{"NoDates", std::nullopt},
     FloatingBarCase{"TwoDays", Parameters::OfferList::DateRange::date("2026-05-20", "2026-05-22")}},
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    bool bySort;   // else the travel dates
    bool noRoute;  // else the server refuses the offers
};

// Adds a way to work through alerts that wait behind one another, collecting what each one said.
class RefusalAlertsTest : public ContainerScreenTest, public WithCase<RefusalCase> {
protected:
    // Every alert raised, in order, each answered as it shows (one raised
    // behind another shows once the one over it has gone).
    std::vector<std::string> answerEveryAlert() {
        std::vector<std::string> said;
        // The bound keeps a test from hanging if alerts go on coming; with no alert in sight the
        // loop ends sooner.
        for (int guard = 0; guard < 8; ++guard) {
            // Requests are settled and time is advanced in each round, as a later answer can raise
            // another alert and a waiting one shows after the one before it has gone.
            quiet();
            RunLoop::main().advance(1);
            auto top = navigation->presentedViewController();
            while (top && top->presentedViewController()) top = top->presentedViewController();
            auto alert = std::dynamic_pointer_cast<UIAlertController>(top);
            if (!alert) break;
            said.push_back(alert->message().value_or(""));
            // Alerts are closed through their own button, so a missing button fails the test here.
            EXPECT_TRUE(alert->tapAction("확인"));
        }
        return said;
    }
};

// The pages are made again for a sort or dates chosen, the one in sight
// with its neighbours, and each asks: a refusal they share is said by each
// page that asked, one alert a request, none lost behind another; the
// network's loss is one alert however many say it. The page in sight shows
// its failure.
CASE_TEST(RefusalAlertsTest, AChoiceThePagesFailIsSaidByEachPage) {
    const auto& c = GetParam();
    open(linkedOsaka());
    quiet();
    ASSERT_EQ(tabs(), "전체,guide_tour,ticket");
    // The object is made in the cases that need it and lasts until the test ends, so the route is
    // still missing while the alerts are answered.
    std::optional<NoRoute> noRoute;
    if (c.noRoute) noRoute.emplace(NoRoute::unreachable);
    else apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(400, "일시적인 오류입니다."));
    // Taken after the opening has settled, so that the count further down holds the requests the
    // choice caused.
    const std::size_t before = apiServer().requests().size();
    if (c.bySort) {
        screen->showSortingView();
        RunLoop::main().advance(0.5);  // the sheet slides up before it takes a tap
        auto sheet = std::dynamic_pointer_cast<KOZOffersListOrderingViewController>(screen->presentedViewController());
        ASSERT_TRUE(sheet);
        // The choice is handed over directly and the sheet dismissed, because the alerts are
        // looked for in what the navigation controller presents.
        sheet->completeHandler(Parameters::OfferList::OrderType::price);
        sheet->dismiss(false);
    } else {
        screen->showCalendarView();
        RunLoop::main().advance(0.5);
        auto sheet = std::dynamic_pointer_cast<KOZOffersListCalendarViewController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        sheet->completeDateHandler(Parameters::OfferList::DateRange::date("2026-05-24", "2026-05-25"));
        sheet->dismiss(false);
    }
    const auto said = answerEveryAlert();
    // Counted after all alerts are answered, so that late requests are included.
    const auto asked = sentTo("/v2/offers", before);
    if (!c.noRoute) {
        EXPECT_GE(asked, 2u) << "the page in sight and its neighbours each ask";
    }
    // Three refused requests must give three alerts, while a missing route gives one however many
    // pages asked.
    ASSERT_EQ(said.size(), c.noRoute ? 1u : asked) << "an alert of each refused request";
    for (const auto& words : said) {
        EXPECT_EQ(words, c.noRoute ? "네트워크가 원활하지 않습니다." : "일시적인 오류입니다.");
    }
    auto shown = shownPage(*screen);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->emptyView.lock()->isHidden()) << "the page in sight shows its failure";
}

// Both ways of choosing are paired with both kinds of failure, as each sheet reaches the pages
// through its own handler.
INSTANTIATE_CASES(Cases, RefusalAlertsTest,
                  {RefusalCase{"SortRefused", true, false}, RefusalCase{"SortWithNoRoute", true, true},
                   RefusalCase{"DatesRefused", false, false}, RefusalCase{"DatesWithNoRoute", false, true}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_offer_list_container_view_controller_tests
