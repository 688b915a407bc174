/*
 * Shows the wish list's tab container in a navigation controller, against a test API server, and
 * checks the tabs, pages, bar and empty state that the server's answers lead to. SetUp opens a tab
 * answered with two groups; a test that needs another answer calls open again, which starts over
 * with a new controller. open returns while the load is still running, so tests wait for a result
 * with runMainUntil, and use settle where they must show that nothing further happens. Later
 * requests get whatever reply was set last, so a new reply has to be set before the action that
 * triggers the load.
 */
#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerTabCell.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/text/TextMeasurer.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/ui/paging_menu/controller/TrioPageViewController.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <cmath>
#include <limits>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wishlist_container_view_controller_tests {

namespace {

using namespace wishlist_test;

// One page of one, so a single request completes the load. The second group has no city_info,
// which gives a tab with an empty title and an empty code but a count of 1.
constexpr const char* kTwoCities = R"({"pagination": {"current_page": 1, "total_pages": 1}, "wishlists_groups": [
    {"city_info": {"id": 5, "key_name": "osaka", "name": "오사카"}, "wishlists_count": 3},
    {"wishlists_count": 1}]})";

// Owns the controller under test and its navigation controller, and counts the city requests the
// server has received.
class WishlistTabTest : public WishlistRequestTest {
protected:
    void SetUp() override {
        WishlistRequestTest::SetUp();
        // The nibs are registered before open puts the controller on screen, since its tabs and
        // pages build their cells from then on.
        registerCellNibs();
        registerCarouselCellNibs();
        registerWishlistNibs();
        open(kTwoCities);
    }
    // Shows a new tab in a navigation controller, its first load answered
    // with `answer`.
    void open(const std::string& answer, int status = 200) {
        // False only for the call from SetUp. When a test opens a second tab, the reset also
        // clears the request log, so cityQueries then lists the new tab's requests and none from
        // the load SetUp began.
        if (tab) {
            // The earlier tab's load ends before the server forgets it.
            settle();
            apiServer().reset();
        }
        // The answer is set before the tab is shown because the load is already under way when
        // open returns.
        reply("GET /v2/wishlists/cities", answer, status);
        tab = std::make_shared<KOZWishlistContainerViewController>();
        navigation = window.showInNavigation(tab);
    }
    // Lists the queries in the order the requests came. The path has to match in full, so a city
    // page's own request, such as /v2/wishlists/cities/5, is left out.
    std::vector<std::string> cityQueries() const {
        std::vector<std::string> queries;
        for (const auto& request : apiServer().requests())
            if (request.path == "/v2/wishlists/cities") queries.push_back(sortedQuery(request));
        return queries;
    }
    // An indicator that does not exist counts as not shown, so this can be asked at any moment of
    // the load.
    bool indicatorShown() const { return tab->indicator && tab->indicator->isAnimating(); }
    void TearDown() override {
        // The fixture lets go of both controllers before the base class tears down the environment
        // they ran in.
        tab.reset();
        navigation.reset();
        WishlistRequestTest::TearDown();
    }
    // Adds one for each matching request line. A load of several pages therefore counts once per
    // page; the tests using this answer with a single page, where one load is one request.
    std::size_t cityLoads() const {
        std::size_t count = 0;
        for (const auto& line : requestLines()) count += line == "GET /v2/wishlists/cities";
        return count;
    }
    std::shared_ptr<KOZWishlistContainerViewController> tab;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(WishlistTabTest, EveryCityGetsATabAndAPageOfItsGroup) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    EXPECT_EQ(tab->items[0].title + " " + std::to_string(tab->items[0].count), "오사카 3");
    // Joining title and code around a bar checks both at once: only two empty strings give exactly
    // "|".
    EXPECT_EQ(tab->items[1].title + "|" + tab->items[1].code, "|") << "a group without a city";
    auto page = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->city->city()->keyName(), "osaka");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    auto outside = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 9));
    ASSERT_TRUE(outside);
    EXPECT_FALSE(outside->city) << "an index the list does not have gives a page without a group";
}

// Two ways to a reload: the page's delete-all handler loads immediately, while a wishResult
// notification only leaves a mark that the next viewWillAppear acts on.
TEST_F(WishlistTabTest, APagesDeleteAllReloadsAtOnceAndAWishElsewhereOnTheNextAppearance) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    const auto loads = cityLoads();
    auto page = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 0));
    page->deleteAllWishlistsHandler(nullptr);
    // The request count alone would show only that the reload was sent. Tabs of the first load are
    // numbered from 0 and those of a later load from 100, so an index of at least 100 shows the
    // new answer has been applied.
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 1 && tab->items.front().index >= 100; }));

    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    // Posted twice on purpose: two changes before the tab appears again must still cost one
    // request.
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    settle();
    EXPECT_EQ(cityLoads(), loads + 1) << "nothing until the tab shows again";
    tab->viewWillAppear(false);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 2; }));
    // A second appearance without a new notification must not load, which shows the first one used
    // up the mark.
    tab->viewWillAppear(false);
    settle();
    EXPECT_EQ(cityLoads(), loads + 2) << "once, however many wishes changed";
}

// Builds one page of groups, each with id 1, a count of 2 and the key as its name. citiesPage(1,
// 2, {"osaka"}) holds one group and announces a second page, which makes the container ask for
// page 2.
std::string citiesPage(int page, int totalPages, const std::vector<std::string>& keys) {
    std::string groups;
    for (const auto& key : keys)
        groups += std::string(groups.empty() ? "" : ",") + R"({"city_info": {"id": 1, "key_name": ")" + key +
                  R"(", "name": ")" + key + R"("}, "wishlists_count": 2})";
    return R"({"pagination": {"current_page": )" + std::to_string(page) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(}, "wishlists_groups": [)" + groups + "]}";
}

// Joins the tab codes with commas. A tab without a city adds an empty code, so the two groups of
// kTwoCities read "osaka," with a trailing comma.
std::string codes(const std::vector<KOZWishlistTitleItem>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item.code;
    return out;
}

// Compares the container with two tabs and then with one: the content can be scrolled between
// pages in the first case and not in the second.
TEST_F(WishlistTabTest, OneCityCannotBeSwipedAwayAndEveryLoadEndsOnTheFirstTab) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    EXPECT_EQ(tab->pagingViewController->options()->contentInteraction, PagingContentInteraction::scrolling);
    EXPECT_TRUE(tab->tableView()->isHidden());
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the menu takes the bar's place";
    EXPECT_FALSE(indicatorShown());
    const auto selected = tab->pagingViewController->state().currentPagingItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->as<KOZWishlistTitleItem>()->index, 0);

    // Changes only what the next request gets; the two tabs already shown stay until refresh has
    // its answer.
    reply("GET /v2/wishlists/cities", citiesPage(1, 1, {"kyoto"}));
    tab->refresh();
    ASSERT_TRUE(runMainUntil([&] { return codes(tab->items) == "kyoto"; }));
    EXPECT_EQ(tab->items.front().index, 100) << "a later load numbers its tabs anew";
    EXPECT_EQ(tab->pagingViewController->options()->contentInteraction, PagingContentInteraction::none);
}

// A wish removed through the wish service, as a page's heart removes it, is a
// wish changed anywhere: the tabs keep their counts and their choice until
// the tab shows again, and that reload takes the server's counts and ends on
// the first tab, its page shown and its cell drawn as chosen, whichever tab
// was chosen before.
TEST_F(WishlistTabTest, AWishRemovedOnAPageKeepsTheCountsUntilTheNextAppearanceEndsOnTheFirstTab) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    auto paging = tab->pagingViewController;
    // Dereferences the current item without a check, so it may be called only once the tabs are
    // in, as the wait above ensures.
    auto current = [&] { return paging->state().currentPagingItem()->as<KOZWishlistTitleItem>()->index; };
    auto counts = [&] {
        std::string out;
        for (const auto& item : tab->items) out += (out.empty() ? "" : ",") + std::to_string(item.count);
        return out;
    };
    // Moves the choice off the first tab. Otherwise the closing check that the reload ends on the
    // first tab would hold without anything having happened.
    paging->select(AnyPagingItem(tab->items[1]), false);
    ASSERT_TRUE(runMainUntil([&] { return current() == 1; }));
    const auto loads = cityLoads();

    reply("DELETE /v2/wishlists", "{}");
    // Osaka's count drops from 3 to 2 in the answer set before the removal. A reload that came too
    // early would therefore show as "2,1" where the test still expects "3,1".
    reply("GET /v2/wishlists/cities",
          R"({"pagination": {"current_page": 1, "total_pages": 1}, "wishlists_groups": [
              {"city_info": {"id": 5, "key_name": "osaka", "name": "오사카"}, "wishlists_count": 2},
              {"wishlists_count": 1}]})");
    bool removed = false;
    KOZWishManager::remove(model<KOZOffer>(R"({"id": 11, "type": "tour"})"), [&](bool ok) { removed = ok; });
    ASSERT_TRUE(runMainUntil([&] { return removed; }));
    settle();
    EXPECT_EQ(cityLoads(), loads) << "no reload while the tab is shown";
    EXPECT_EQ(counts(), "3,1");
    EXPECT_EQ(current(), 1) << "the chosen tab stays chosen";

    tab->viewWillAppear(false);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 1 && counts() == "2,1"; }));
    // Compared with the first item's own index and not with 0, because a later load numbers its
    // tabs anew.
    EXPECT_EQ(current(), tab->items.front().index);
    auto page =
        std::dynamic_pointer_cast<KOZWishListViewController>(paging->pageViewController()->selectedViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->city->city()->keyName(), "osaka");
    auto cell =
        std::dynamic_pointer_cast<KOZWishlistContainerTabCell>(paging->collectionView()->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel()->textColor(), ColorName::gray800.color());
    EXPECT_EQ(cell->countLabel()->textColor(), ColorName::blue500.color());
}

// A city's page read after its tab (a wish the server took between the two
// answers): the tab counts what the page lists, and the page stays.
TEST_F(WishlistTabTest, ATabCountsTheWishesItsPageLists) {
    // Osaka has id 5 in kTwoCities, so this answers the request its page makes. The count of 4
    // differs from the 3 in the city list, which tells the two sources apart.
    reply("GET /v2/wishlists/cities/5",
          R"({"offers": [], "wishlists_count": 4, "pagination": {"current_page": 1, "total_pages": 1}})");
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    auto paging = tab->pagingViewController;
    auto page = [&] { return paging->pageViewController()->selectedViewController(); };
    ASSERT_TRUE(runMainUntil([&] { return page() && tab->items.front().count == 4; }));
    const auto shown = page();
    settle();
    EXPECT_EQ(tab->items.front().count, 4);
    // Only the tab of the page that was read changes; the other group keeps the count from the
    // city list.
    EXPECT_EQ(tab->items.back().count, 1);
    // Compares pointers: a page rebuilt with the same content would fail here.
    EXPECT_EQ(page(), shown) << "the page stays";
    auto cell = std::dynamic_pointer_cast<KOZWishlistContainerTabCell>(paging->collectionView()->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->countLabel()->text(), "4");
}

TEST_F(WishlistTabTest, ATabIsAsWideAsItsBoldTitleAndCountAndCodesShareTheFirstWidth) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    // Measures on one line, as the width is unbounded, and rounds up. Title and count are rounded
    // separately before they are added: 40.2 and 12.3 give 41 + 13 + 5 = 59, whereas rounding
    // their sum would give 58.
    auto width = [](const std::string& text) {
        NSAttributes attributes{{std::string(NSAttributedStringKey::font), ext::font::bold(22)}};
        return std::ceil(
            TextMeasurer::boundingRect(text, CGSize{std::numeric_limits<CGFloat>::max(), 62}, attributes).size.width);
    };
    struct Case {
        const char* name;
        KOZWishlistTitleItem asked;
        CGFloat expected;
    };
    // The width is looked up by code among the loaded tabs, not taken from the item asked about.
    // Code "osaka" with another title and a count of 9 still gets the width of "오사카" and "3"; a
    // code that no tab has gets the width of "0" plus 5.
    const Case cases[] = {
        {"city", KOZWishlistTitleItem(0, "오사카", 3, "osaka"), width("오사카") + width("3") + 5},
        {"same code, other title", KOZWishlistTitleItem(7, "다른", 9, "osaka"), width("오사카") + width("3") + 5},
        {"no city", KOZWishlistTitleItem(1, "", 1, ""), width("") + width("1") + 5},
        {"unknown code", KOZWishlistTitleItem(1, "x", 5, "nowhere"), width("0") + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = tab->widthForPagingItem(*tab->pagingViewController, AnyPagingItem(c.asked), false);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.expected);
    }
}

// Covers the whole course of an empty answer: indicator during the load, then the table with its
// background and the navigation bar, then a pull to refresh that loads again.
TEST_F(WishlistTabTest, NoWishedCityShowsTheEmptyBackgroundWithTheBarAndPullToRefresh) {
    open(R"({"pagination": {"current_page": 1, "total_pages": 1}, "wishlists_groups": []})");
    EXPECT_TRUE(indicatorShown()) << "while the first load runs";
    ASSERT_TRUE(runMainUntil([&] { return !tab->tableView()->isHidden(); }));
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(tab->items.empty());
    EXPECT_EQ(tab->backgroundView()->type(), KOZEmptyBackgroundView::ListType::wishList);
    EXPECT_FALSE(tab->backgroundView()->isHidden());
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    const auto loads = cityLoads();
    tab->refreshControl()->beginRefreshing();
    // beginRefreshing only puts the control in its refreshing state and sends no action, so
    // valueChanged is sent by hand as a user's pull would.
    tab->refreshControl()->sendActions(UIControlEvents::valueChanged);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 1 && !tab->refreshControl()->isRefreshing(); }));
}

struct EndCase {
    const char* name;
    const char* answer;
    int status;
};

// SetUp has already opened a tab with two cities by the time a case runs; the case's own open
// replaces it, so the empty list it checks belongs to a new controller.
class WishlistTabEndTest : public WishlistTabTest, public WithCase<EndCase> {};

CASE_TEST(WishlistTabEndTest, AFirstLoadWithoutCitiesLeavesTheIndicatorForTheEmptyState) {
    open(GetParam().answer, GetParam().status);
    // A wait that can fail: the indicator is animating when open returns, so its end marks the end
    // of the load.
    ASSERT_TRUE(runMainUntil([&] { return !indicatorShown(); }));
    EXPECT_FALSE(tab->tableView()->isHidden());
    EXPECT_TRUE(tab->items.empty());
}

// An error status, a body of null and a page without wishlists_groups must all end alike, with no
// tabs, no indicator and the table visible.
const EndCase kEndCases[] = {
    {"Failure", "{}", 500},
    {"NoBody", "null", 200},
    {"NoGroups", R"({"pagination": {"current_page": 1, "total_pages": 1}})", 200},
};

INSTANTIATE_CASES(Answers, WishlistTabEndTest, kEndCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WishlistTabTest, EveryPageOfCityGroupsMakesTabsOnceTheLastIsIn) {
    open(citiesPage(1, 2, {"osaka"}));
    auto applied = tab->viewModel->updateCitiesHandler;
    // The server holds one reply per path, so page 2 must be put in place between the two
    // requests. The wrapper does that before it calls the original handler, which goes on to the
    // next page; the other way round, the request could meet page 1 again.
    tab->viewModel->updateCitiesHandler = [&] {
        reply("GET /v2/wishlists/cities", citiesPage(2, 2, {"tokyo"}));
        applied();
    };
    ASSERT_TRUE(runMainUntil([&] { return codes(tab->items) == "osaka,tokyo"; }));
    EXPECT_EQ(cityQueries(), (std::vector<std::string>{"page=1&per=50", "page=2&per=50"}));
    // Numbering runs on across the pages of one load: osaka is 0 and tokyo 1, not 100, because
    // both belong to the first load.
    EXPECT_EQ(tab->items.back().index, 1);
}

// Page 1 announces two pages and page 2 answers 500. The two recorded queries show the second page
// was really asked for before the tab for osaka appeared.
TEST_F(WishlistTabTest, AFailedLaterPageStillMakesTabsOfTheGroupsIn) {
    open(citiesPage(1, 2, {"osaka"}));
    auto applied = tab->viewModel->updateCitiesHandler;
    tab->viewModel->updateCitiesHandler = [&] {
        apiServer().setReply("GET /v2/wishlists/cities", ApiTestServer::envelope(500, "실패했습니다."));
        applied();
    };
    ASSERT_TRUE(runMainUntil([&] { return codes(tab->items) == "osaka"; }));
    EXPECT_EQ(cityQueries().size(), 2u);
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(tab->tableView()->isHidden());
}

// The reply never changes, so the request for page 2 is answered with current_page 1 again,
// although three pages are announced. Paging must stop there, with one osaka tab and no third
// request.
TEST_F(WishlistTabTest, AServerRepeatingAPageEndsThePaging) {
    open(citiesPage(1, 3, {"osaka"}));
    ASSERT_TRUE(runMainUntil([&] { return codes(tab->items) == "osaka"; }));
    // The repeated page answered and handled, then nothing more.
    settleRequestsForTesting();
    settle();
    EXPECT_EQ(cityQueries(), (std::vector<std::string>{"page=1&per=50", "page=2&per=50"}));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(WishlistTabTest, AWishChangedDuringTheFirstLoadReloadsOnceAfterIt) {
    open(kTwoCities);
    // Makes sure the notification falls inside the load; after it, this would be the ordinary case
    // of a wish changed elsewhere.
    ASSERT_EQ(tab->viewModel->requestState, RequestState::isLoading);
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    // The tab appears while the first load still runs, so the reload has to wait for that load to
    // end. Two queries in total are the first load and one reload.
    tab->viewWillAppear(false);
    ASSERT_TRUE(runMainUntil([&] { return cityQueries().size() == 2 && !tab->items.empty(); }));
    settleRequestsForTesting();
    settle();
    EXPECT_EQ(cityQueries().size(), 2u);
    EXPECT_FALSE(tab->needRefresh);
}

TEST_F(WishlistTabTest, EachAppearancePostsTheWishlistScreen) {
    // Drops the records left by showing the tab in SetUp, so that the two direct calls give a
    // count of exactly 2.
    FIRAnalytics::resetForTesting();
    tab->viewDidAppear(false);
    tab->viewDidAppear(false);
    EXPECT_EQ(screenRecords("wishlist"), 2u);
}

}  // namespace

}  // namespace koz_wishlist_container_view_controller_tests
