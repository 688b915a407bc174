/*
 * Checks the view model that loads the wished cities page by page, together with the tab item and
 * the tab cell that present them. The view model is driven without a screen: a test sets a reply,
 * calls requestWishlistCities and then reads the request log, the items, requestState and the
 * number of times updateCitiesHandler ran. The item and cell tests need no server and check how
 * tabs are compared, ordered and coloured.
 */
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/wishlist/KOZWishlistContainerTabCell.h"
#include "traveler/features/wishlist/KOZWishlistTitleItem.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wishlist_container_view_model_tests {

namespace {

using namespace wishlist_test;

constexpr const char* kCities = "GET /v2/wishlists/cities";

// The groups carry a key but neither name nor count, as only the keys are compared here. With the
// default of two pages, page 1 leaves a further page to ask for.
std::string citiesPage(int page, const std::vector<std::string>& keys, int totalPages = 2) {
    std::string groups;
    for (const auto& key : keys)
        groups += std::string(groups.empty() ? "" : ",") + R"({"city_info": {"id": 1, "key_name": ")" + key + R"("}})";
    return R"({"pagination": {"current_page": )" + std::to_string(page) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(}, "wishlists_groups": [)" + groups + "]}";
}

class WishlistContainerViewModelTest : public WishlistRequestTest {
protected:
    std::shared_ptr<KOZWishlistContainerViewModel> make() {
        auto viewModel = std::make_shared<KOZWishlistContainerViewModel>(KOZWishlistContainerViewParam{});
        // Counts the answers that were applied; a test can tell from it whether an answer was
        // dropped or failed, since those leave the number as it was.
        viewModel->updateCitiesHandler = [this] { ++updates; };
        return viewModel;
    }
    // Joins the city keys with commas and writes "-" for a group without a city, so such a group
    // stays visible in the result.
    static std::string keys(const KOZWishlistContainerViewModel& viewModel) {
        std::string out;
        for (const auto& group : viewModel.items)
            out += (out.empty() ? "" : ",") + (group->city() ? group->city()->keyName() : std::string("-"));
        return out;
    }
    using WishlistRequestTest::settle;
    // Waits for the requests to reach the server and then for the state to leave isLoading. It
    // suits first loads only: a further page does not change the state, so tests of one wait for
    // updates instead. The using declaration is needed because this overload would otherwise hide
    // the inherited settle.
    bool settle(const KOZWishlistContainerViewModel& viewModel, std::size_t requests) {
        return waitForRequests(requests) &&
               runMainUntil([&] { return viewModel.requestState != RequestState::isLoading; });
    }
    int updates = 0;
};

TEST_F(WishlistContainerViewModelTest, AFirstPageReplacesTheCitiesAndAFurtherPageExtendsThem) {
    reply(kCities, citiesPage(1, {"osaka", "tokyo"}));
    auto viewModel = make();
    viewModel->requestWishlistCities();
    EXPECT_EQ(viewModel->requestState, RequestState::isLoading);
    ASSERT_TRUE(settle(*viewModel, 1));
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "page=1&per=50");
    EXPECT_EQ(keys(*viewModel), "osaka,tokyo");
    EXPECT_EQ(updates, 1);

    reply(kCities, citiesPage(2, {"paris"}));
    // The first argument asks for a refresh, the second for a further page, which is added behind
    // the cities already held.
    viewModel->requestWishlistCities(false, true);
    EXPECT_EQ(viewModel->requestState, RequestState::loaded) << "a further page leaves the state";
    ASSERT_TRUE(runMainUntil([&] { return updates == 2; }));
    EXPECT_EQ(sortedQuery(apiServer().requests()[1]), "page=2&per=50");
    EXPECT_EQ(keys(*viewModel), "osaka,tokyo,paris");

    reply(kCities, R"({"pagination": {"current_page": 1}})");
    viewModel->requestWishlistCities(true, true);
    ASSERT_TRUE(runMainUntil([&] { return updates == 3; }));
    EXPECT_EQ(sortedQuery(apiServer().requests()[2]), "page=1&per=50") << "refresh wins over more";
    EXPECT_EQ(keys(*viewModel), "") << "a first page without groups empties the tabs";
}

TEST_F(WishlistContainerViewModelTest, AFirstLoadRefusesEveryOtherRequestAndPagesGoOneAtATime) {
    reply(kCities, citiesPage(1, {"osaka"}, 3));
    auto viewModel = make();
    // Three calls in a row while nothing is loaded yet: the first sends a request, and both the
    // repeat and the refresh are refused until it is answered.
    viewModel->requestWishlistCities();
    viewModel->requestWishlistCities();
    viewModel->requestWishlistCities(true);
    ASSERT_TRUE(settle(*viewModel, 1));
    settle();
    EXPECT_EQ(apiServer().requests().size(), 1u);

    // Of two calls for a further page only one is sent, but a refresh may overtake it. That makes
    // 1 + 1 + 1 = 3 requests and only 2 updates, the first load's and the refresh's.
    viewModel->requestWishlistCities(false, true);
    viewModel->requestWishlistCities(false, true);
    viewModel->requestWishlistCities(true);
    ASSERT_TRUE(waitForRequests(3));
    ASSERT_TRUE(runMainUntil([&] { return updates == 2; }));
    settle();
    EXPECT_EQ(apiServer().requests().size(), 3u) << "one further page, then the refresh that replaced it";
    EXPECT_EQ(updates, 2) << "the replaced page's answer is dropped";
}

TEST_F(WishlistContainerViewModelTest, FailuresAndAnswersWithoutAModelKeepTheCitiesAndTellNobody) {
    struct Case {
        const char* name;
        std::string data;
        int status;
    };
    const Case cases[] = {{"failure", "{}", 500}, {"no_model", "null", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the counter starts again for each view model.
        updates = 0;
        reply(kCities, citiesPage(1, {"osaka"}));
        auto viewModel = make();
        viewModel->requestWishlistCities();
        ASSERT_TRUE(runMainUntil([&] { return updates == 1; }));
        // The wait below is relative to this number, so it does not depend on how many requests
        // the log already holds.
        const auto before = apiServer().requests().size();
        reply(kCities, c.data, c.status);
        viewModel->requestWishlistCities(true);
        // The refresh answered and its answer handled, not merely a while
        // later.
        ASSERT_TRUE(waitForRequests(before + 1));
        EXPECT_EQ(viewModel->requestState, RequestState::loaded);
        EXPECT_EQ(keys(*viewModel), "osaka");
        // Still the one update of the first load: the handler does not run for an answer that
        // brings no model.
        EXPECT_EQ(updates, 1);
        UIApplication::shared().resetForTesting();
    }
}

TEST(WishlistTitleItemTest, ATabIsItsIndexAndTitleAndOrdersByIndex) {
    const KOZWishlistTitleItem osaka(0, "오사카", 3, "osaka");
    // Count and code differ and the items are still equal, so a tab whose count changes remains
    // the same tab.
    EXPECT_EQ(osaka, KOZWishlistTitleItem(0, "오사카", 9, "other"));
    EXPECT_FALSE(osaka == KOZWishlistTitleItem(100, "오사카", 3, "osaka")) << "a later load's tab is another tab";
    // "가" sorts before "오사카" as text, so this holds only if the index decides the order.
    EXPECT_TRUE(osaka < KOZWishlistTitleItem(1, "가", 0, ""));
    // Equal items must hash alike for hashed containers to find them, so count and code must stay
    // out of the hash too.
    EXPECT_EQ(std::hash<KOZWishlistTitleItem>()(osaka), std::hash<KOZWishlistTitleItem>()(KOZWishlistTitleItem(0, "오사카", 1, "")));
}

TEST(WishlistContainerTabCellTest, ATabShowsTitleAndCountColouredBySelection) {
    auto cell = KOZWishlistContainerTabCell::make(CGRect{0, 0, 120, 62});
    const PagingOptions options;
    struct Case {
        const char* name;
        bool selected;
        const ColorName& title;
        const ColorName& count;
    };
    const Case cases[] = {
        {"selected", true, ColorName::gray800, ColorName::blue500},
        {"not_selected", false, ColorName::gray300, ColorName::gray300},
    };
    // Taken before the first setPagingItem, so even the first call must leave the number of
    // constraints as it found it.
    const auto constraintsBefore = cell->contentView()->constraints().size();
    // The same cell is used for both cases, so the second also shows that the selected colours are
    // overwritten. The count of 0 has to appear as "0" and not as an empty label.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setPagingItem(KOZWishlistTitleItem(0, "오사카", 0, "osaka"), c.selected, options);
        EXPECT_EQ(cell->titleLabel()->text(), std::optional<std::string>("오사카"));
        EXPECT_EQ(cell->countLabel()->text(), std::optional<std::string>("0"));
        EXPECT_EQ(cell->titleLabel()->textColor(), c.title.color());
        EXPECT_EQ(cell->countLabel()->textColor(), c.count.color());
        EXPECT_EQ(cell->contentView()->constraints().size(), constraintsBefore) << "the layout is replaced, not added";
    }
}

}  // namespace

}  // namespace koz_wishlist_container_view_model_tests
