#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

using namespace wishlist_test;

constexpr const char* kTwoCities = R"({"pagination": {"current_page": 1, "total_pages": 1}, "wishlists_groups": [
    {"city_info": {"id": 5, "key_name": "osaka", "name": "오사카"}, "wishlists_count": 3},
    {"wishlists_count": 1}]})";

class WishlistTabTest : public WishlistRequestTest {
protected:
    void SetUp() override {
        WishlistRequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        registerCellNibs();
        registerCarouselCellNibs();
        registerWishlistNibs();
        reply("GET /v2/wishlists/cities", kTwoCities);
        tab = std::make_shared<KOZWishlistContainerViewController>();
        navigation = std::make_shared<UINavigationController>(tab);
        window = std::make_shared<UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        tab.reset();
        navigation.reset();
        window.reset();
        UIApplication::shared().resetForTesting();
        WishlistRequestTest::TearDown();
    }
    std::size_t cityLoads() const {
        std::size_t count = 0;
        for (const auto& line : requestLines()) count += line == "GET /v2/wishlists/cities";
        return count;
    }
    std::shared_ptr<KOZWishlistContainerViewController> tab;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIWindow> window;
};

TEST_F(WishlistTabTest, EveryCityGetsATabAndAPageOfItsGroup) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    EXPECT_EQ(tab->items[0].title + " " + std::to_string(tab->items[0].count), "오사카 3");
    EXPECT_EQ(tab->items[1].title + "|" + tab->items[1].code, "|") << "a group without a city";
    auto page = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->city->city()->keyName(), "osaka");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    auto outside = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 9));
    ASSERT_TRUE(outside);
    EXPECT_FALSE(outside->city) << "an index the list does not have gives a page without a group";
}

TEST_F(WishlistTabTest, APagesDeleteAllReloadsAtOnceAndAWishElsewhereOnTheNextAppearance) {
    ASSERT_TRUE(runMainUntil([&] { return tab->items.size() == 2; }));
    const auto loads = cityLoads();
    auto page = std::dynamic_pointer_cast<KOZWishListViewController>(tab->viewControllerForIndex(*tab->pagingViewController, 0));
    page->deleteAllWishlistsHandler(nullptr);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 1 && tab->items.front().index >= 100; }));

    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult);
    runMainUntil([] { return false; }, 0.1);
    EXPECT_EQ(cityLoads(), loads + 1) << "nothing until the tab shows again";
    tab->viewWillAppear(false);
    ASSERT_TRUE(runMainUntil([&] { return cityLoads() == loads + 2; }));
    tab->viewWillAppear(false);
    runMainUntil([] { return false; }, 0.1);
    EXPECT_EQ(cityLoads(), loads + 2) << "once, however many wishes changed";
}

}  // namespace
