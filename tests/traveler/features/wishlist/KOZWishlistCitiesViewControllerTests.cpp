/*
 * Drives the wished-cities page inside a navigation stack, against canned server answers. open()
 * sets the answer and pushes the page, which starts its first load; loaded() then runs the main
 * loop until that load has ended. From there the tests pull to refresh, select rows, post
 * notifications or call appearance methods by hand, and judge the result by the number of city
 * requests, the navigation stack and the recorded analytics. The page, its root and the navigation
 * controller are fixture members, so they stay alive even after the page has left the stack.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesViewController.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistCitiesViewModel.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wishlist_cities_view_controller_tests {

namespace {

using namespace wishlist_test;

constexpr const char* kCities = "GET /v2/wishlists/cities";

// The second group has no city_info, which gives the tests a row whose city is missing.
const std::string kTwoGroups = R"({"pagination": {"current_page": 1, "total_pages": 1}, "total_groups_count": 2,
    "total_offers_count": 4, "wishlists_groups": [)" + std::string(kOsakaGroup) + R"(, {"wishlists_count": 1}]})";

class WishedCitiesPageTest : public WishlistRequestTest {
protected:
    void SetUp() override {
        WishlistRequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        registerWishlistNibs();
    }
    void TearDown() override {
        // The screens are released before the base fixture is torn down; left to the destructor,
        // they would outlive what the base takes away.
        page.reset();
        root.reset();
        navigation.reset();
        WishlistRequestTest::TearDown();
    }
    // The page pushed over a root screen, its first load answered with `answer`.
    void open(const std::string& answer, int status = 200) {
        // The answer has to be in place before the push, because pushing the page sends the first
        // request.
        reply(kCities, answer, status);
        root = std::make_shared<UIViewController>();
        page = std::make_shared<KOZWishlistCitiesViewController>();
        navigation = window.pushOver(root, page);
    }
    // Failed loads end in the loaded state too, so this also serves the tests that answer with an
    // error.
    bool loaded() {
        return runMainUntil([&] { return page->state() == RequestState::loaded; });
    }
    std::size_t cityLoads() const {
        std::size_t count = 0;
        for (const auto& line : requestLines()) count += line == kCities;
        return count;
    }
    // The indicator may not exist yet, and that counts as not shown.
    bool indicatorShown() const { return page->indicator && page->indicator->isAnimating(); }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<KOZWishlistCitiesViewController> page;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(WishedCitiesPageTest, TheFirstLoadShowsTheIndicatorAndAnEmptyListTheEmptyView) {
    open(R"({"pagination": {"current_page": 1, "total_pages": 1}, "wishlists_groups": []})");
    // The main loop has not run since the push, so the page is still waiting for its answer here.
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(page->backgroundView()->isHidden());
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(page->backgroundView()->isHidden());
    EXPECT_EQ(KOZEmptyBackgroundView::emptyData(page->backgroundView()->type()).text,
              "위시리스트가 비어있네요!\n코주나와 즐거운 여행을 계획해보세요.");
}

// An error status leads to the same end as an empty list: the indicator stops and the empty view
// appears.
TEST_F(WishedCitiesPageTest, AFailedFirstLoadEndsLoadingOnTheEmptyView) {
    open("{}", 500);
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(page->backgroundView()->isHidden());
}

TEST_F(WishedCitiesPageTest, APullReloadsQuietlyAndStopsWithTheAnswer) {
    open(kTwoGroups);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(page->backgroundView()->isHidden());
    auto countRow = std::dynamic_pointer_cast<KOZTitleOrderTableViewCell>(page->tableView()->cellForRow(IndexPath(0, 0)));
    ASSERT_TRUE(countRow);
    EXPECT_EQ(countRow->orderingButton.lock()->accessibilityIdentifier(), "wishlist.order");
    // A pull is played in two steps: the control is put into its refreshing state, then the event
    // the page listens for is sent.
    page->refreshControl()->beginRefreshing();
    page->refreshControl()->sendActions(UIControlEvents::valueChanged);
    // Checked before the loop runs again, while the reload is still under way: a pull has its own
    // spinner, so the page's indicator must stay off.
    EXPECT_FALSE(indicatorShown());
    // Waits for both the second request and the end of the refreshing state, since the request
    // goes out before its answer stops the control.
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == 2 && !page->refreshControl()->isRefreshing(); }));
}

TEST_F(WishedCitiesPageTest, ACityOpensItsWishListWhichReloadsThisPageOnlyWhenDatesWereSent) {
    open(kTwoGroups);
    ASSERT_TRUE(loaded());
    auto& table = *page->tableView();
    // IndexPath takes the row first and the section second: (0, 0) is the count row, (0, 1) the
    // first city and (1, 1) the second group.
    page->didSelectRowAt(table, IndexPath(0, 0));  // the count row
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the count row only deselects";

    page->didSelectRowAt(table, IndexPath(0, 1));
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    auto cityPage = std::dynamic_pointer_cast<KOZWishListViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(cityPage && cityPage->city);
    EXPECT_EQ(cityPage->city->city()->keyName(), "osaka");
    EXPECT_TRUE(cityPage->hidesBottomBarWhenPushed);
    ASSERT_EQ(statistics->clicks.size(), 1u);
    auto chosen = lastRecord("select_wishcity");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(text(chosen->parameters, "city_name"), "osaka");

    // Taken just before the handler runs, so that the difference counts the reloads it causes and
    // nothing earlier.
    const auto loads = cityLoads();
    ASSERT_TRUE(cityPage->completeHandler);
    cityPage->completeHandler(nullptr);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 1; }));
    // Gives a second, unwanted reload time to show up before the count is checked again.
    settle();
    EXPECT_EQ(cityLoads(), loads + 1) << "one reload";

    page->didSelectRowAt(table, IndexPath(1, 1));
    auto noCity = std::dynamic_pointer_cast<KOZWishListViewController>(navigation->viewControllers().back());
    // The wish list receives the group itself, so it is there even though the city inside it is
    // null.
    ASSERT_TRUE(noCity && noCity->city);
    EXPECT_FALSE(noCity->city->city()) << "a group without a city still opens";
    const auto before = cityLoads();
    ASSERT_TRUE(noCity->completeHandler);
    noCity->completeHandler(nullptr);
    settle();
    EXPECT_EQ(cityLoads(), before) << "a group without a city matches no row";
}

TEST_F(WishedCitiesPageTest, WishesChangedElsewhereReloadOnceAtTheNextAppearance) {
    open(kTwoGroups);
    ASSERT_TRUE(loaded());
    // Two posts and two appearances must add up to a single reload: the posts just mark the page
    // as out of date, and the first appearance uses up the mark. The count therefore goes from 1
    // to 2 and stays there.
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    settle();
    EXPECT_EQ(cityLoads(), 1u);
    page->viewWillAppear(false);
    page->viewWillAppear(false);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == 2; }));
    settle();
    EXPECT_EQ(cityLoads(), 2u);
}

TEST_F(WishedCitiesPageTest, AnOfferOpensByItsLinkWithItsAnalytics) {
    // Stored before the page is opened, because the first load picks its route by this value.
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant(std::string("offers")));
    std::vector<std::int64_t> opened;
    navigator().register_("koz://offers/<int:id>", [&](const URLConvertible&, const URLMatchValues& values,
                                                       const std::any&) -> std::shared_ptr<UIViewController> {
        opened.push_back(*matchInteger(values, "id"));
        return std::make_shared<UIViewController>();
    });
    reply("GET /v2/wishlists", R"({"pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}, "offers": [)" +
                                   offerJSON(31, "A", false) + "]}");
    // The "{}" belongs to the cities route, which is not the one asked here; the offers come from
    // the reply set above.
    open("{}");
    ASSERT_TRUE(loaded());
    page->didSelectRowAt(*page->tableView(), IndexPath(0, 1));
    EXPECT_EQ(opened, std::vector<std::int64_t>{31});
    auto selected = lastRecord("select_offer");
    ASSERT_TRUE(selected);
    EXPECT_EQ(text(selected->parameters, "item_id"), "31");
    EXPECT_EQ(statistics->clicks.size(), 1u);
    // The handler captures the local list by reference, so its registration must not outlast this
    // test.
    navigator().register_("koz://offers/<int:id>", nullptr);
}

TEST_F(WishedCitiesPageTest, LoggingOutEmptiesThePageAndLeavesIt) {
    open(kTwoGroups);
    ASSERT_TRUE(loaded());
    ASSERT_GT(page->viewModel->numberOfRowsInSection(1), 0);
    // The checks follow without running the loop, so emptying the rows and leaving the stack must
    // both happen while the notification is being posted.
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogout);
    EXPECT_EQ(page->viewModel->numberOfRowsInSection(1), 0);
    EXPECT_EQ(navigation->viewControllers(), std::vector<std::shared_ptr<UIViewController>>{root});
}

TEST_F(WishedCitiesPageTest, EveryAppearancePostsTheWishlistScreen) {
    open(kTwoGroups);
    // Clears whatever opening the page has recorded, so the two calls below account for exactly
    // two records.
    FIRAnalytics::resetForTesting();
    page->viewDidAppear(false);
    page->viewDidAppear(false);
    EXPECT_EQ(screenRecords("wishlist"), 2u);
}

}  // namespace

}  // namespace koz_wishlist_cities_view_controller_tests
