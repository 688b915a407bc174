/*
 * Tests the paging, ordering and state changes of the wished-cities view model through the
 * requests it sends and the rows it builds. A real table is attached, and showing the load-more
 * row makes the view model ask for the next page, so one requestWishlist() can set off a chain of
 * requests. The state handler installed by make() records the states, takes a snapshot of the rows
 * at each loaded state and puts the next queued answer in place. Tests therefore queue later pages
 * with then() before starting, wait for a total number of requests, and compare the rows as text.
 */
#include "traveler/features/wishlist/KOZWishlistCitiesViewModel.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/ui/lists/UITableView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistNibs.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

#include <deque>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wishlist_cities_view_model_tests {

namespace {

using namespace wishlist_test;
using Order = KOZWishlistCitiesViewModel::OrderType;

constexpr const char* kCities = "GET /v2/wishlists/cities";
constexpr const char* kOffers = "GET /v2/wishlists";

// Ids start at ten times the page plus one, so page 2 with one key gives id 21, and pages of up to
// ten keys share no id. The totals 5 and 9 are fixed whatever the keys, so a row reading 5/9 shows
// that the counts come from the answer and not from the rows.
std::string citiesAnswer(int page, int totalPages, const std::vector<std::string>& keys) {
    std::string groups;
    int id = page * 10;
    for (const auto& key : keys)
        groups += std::string(groups.empty() ? "" : ",") + R"({"city_info": {"id": )" + std::to_string(++id) +
                  R"(, "key_name": ")" + key + R"("}, "wishlists_count": 2})";
    return R"({"pagination": {"current_page": )" + std::to_string(page) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(}, "total_groups_count": 5, "total_offers_count": 9, "wishlists_groups": [)" +
           groups + "]}";
}

std::string offersAnswer(int page, int totalPages, const std::vector<int>& ids) {
    std::string offers;
    for (int id : ids) offers += std::string(offers.empty() ? "" : ",") + offerJSON(id, "o" + std::to_string(id));
    return R"({"pagination": {"current_page": )" + std::to_string(page) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(, "total_count": 42}, "offers": [)" + offers + "]}";
}

class WishlistCitiesViewModelTest : public WishlistRequestTest {
protected:
    void SetUp() override {
        WishlistRequestTest::SetUp();
        registerCellNibs();
        registerWishlistNibs();
        // Registered by hand, since the table here has no page around it to do so.
        ext::register_<KOZCountryCityOfferTableViewCell>(*table);
        ext::register_<KOZTitleOrderTableViewCell>(*table);
        ext::register_<KOZWishlistCitiesTableViewCell>(*table);
        ext::register_<KOZMoreTableViewCell>(*table);
    }
    std::shared_ptr<KOZWishlistCitiesViewModel> make() {
        auto viewModel = KOZBaseViewModel::make<KOZWishlistCitiesViewModel>(table);
        // The handler is stored in the view model itself, so a strong reference in it would form a
        // cycle and keep the view model alive forever.
        std::weak_ptr<KOZWishlistCitiesViewModel> weak = viewModel;
        viewModel->updateStateHandlerBlock = [this, weak](RequestState state) {
            states.push_back(state);
            if (auto shown = weak.lock(); shown && state == RequestState::loaded) snapshots.push_back(rows(*shown));
            // One queued answer is used up per loaded state. With pages 2 and 3 queued, the end of
            // page 1 puts page 2 in place, and the end of page 2 puts page 3 in place.
            if (state == RequestState::loaded && !nextAnswers.empty()) {
                reply(nextAnswers.front().route, nextAnswers.front().answer, nextAnswers.front().status);
                nextAnswers.pop_front();
            }
        };
        return viewModel;
    }
    // The rows by section: "count(c/o) | rows | more".
    static std::string rows(const KOZWishlistCitiesViewModel& viewModel) {
        std::string out;
        for (int section = 0; section < 3; ++section) {
            if (section) out += " |";
            for (const auto& item : viewModel.dataSource->section(section)->items) {
                if (auto count = std::dynamic_pointer_cast<KOZTitleOrderTableViewCellModel>(item))
                    out += " count(" + std::to_string(count->cityCount()) + "/" + std::to_string(count->offerCount()) + ")";
                else if (auto city = std::dynamic_pointer_cast<KOZWishlistCitiesTableViewCellModel>(item))
                    out += " " + city->city->city()->keyName();
                else if (auto offer = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item))
                    out += " offer:" + std::to_string(offer->attributes.offer->ID());
                else if (std::dynamic_pointer_cast<KOZMoreTableViewModel>(item))
                    out += " more";
            }
        }
        return out;
    }
    // The number is the total since the start of the test, not the number of new requests.
    bool answered(std::size_t requests) { return waitForRequests(requests); }
    std::vector<std::string> queries() const {
        std::vector<std::string> out;
        // The parameters are sorted, so comparisons do not depend on the order in which a request
        // adds them.
        for (const auto& request : apiServer().requests()) out.push_back(request.path + "?" + sortedQuery(request));
        return out;
    }

    // The table asks for every row when it reloads, so the load-more row
    // asks for the next page as soon as an answer is shown: each answer
    // puts the next one in place before that (see then()). A reply set
    // after the test has seen the answer races that request.
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    struct NextAnswer {
        std::string route;
        std::string answer;
        int status;
    };
    std::deque<NextAnswer> nextAnswers;
    // Adds to the end of the queue; the answers are used in the order of the calls.
    void then(const std::string& route, const std::string& answer, int status = 200) {
        nextAnswers.push_back({route, answer, status});
    }
    std::vector<RequestState> states;
    // The rows at each end of a request, before the table shows them.
    std::vector<std::string> snapshots;
};

struct OrderingCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored
    const char* request;
};

class WishlistOrderingTest : public WishlistCitiesViewModelTest, public WithCase<OrderingCase> {};

CASE_TEST(WishlistOrderingTest, TheStoredOrderingChoosesTheFirstLoad) {
    if (GetParam().stored) KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant(std::string(GetParam().stored)));
    // Both routes get an answer, so the stored value alone decides which one is asked, and a wrong
    // choice shows up as a wrong request instead of a failed one.
    reply(kCities, citiesAnswer(1, 1, {"osaka"}));
    reply(kOffers, offersAnswer(1, 1, {7}));
    auto viewModel = make();
    viewModel->requestWishlist();
    EXPECT_EQ(viewModel->state(), RequestState::isLoading);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(queries(), std::vector<std::string>{GetParam().request});
    // A load that succeeds reports exactly these two states, with no repeats.
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
}

// Anything but "offers" leads to the cities, including values this list does not know. The offers
// request carries no page size.
const OrderingCase kOrderingCases[] = {
    {"NothingStored", nullptr, "/v2/wishlists/cities?page=1&per=50"},
    {"Cities", "cities", "/v2/wishlists/cities?page=1&per=50"},
    {"Offers", "offers", "/v2/wishlists?page=1"},
    {"AnotherListsOrdering", "price", "/v2/wishlists/cities?page=1&per=50"},
    {"Garbage", "../x", "/v2/wishlists/cities?page=1&per=50"},
};

INSTANTIATE_CASES(Stored, WishlistOrderingTest, kOrderingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WishlistCitiesViewModelTest, CityPagesAppendUnderOneCountRowAndOneLoadMoreRowUntilTheLast) {
    reply(kCities, citiesAnswer(1, 3, {"osaka", "tokyo"}));
    then(kCities, citiesAnswer(2, 3, {"kyoto"}));
    then(kCities, citiesAnswer(3, 3, {"nara"}));
    auto viewModel = make();
    viewModel->requestWishlist();
    // The last page says 3 of 3, which removes the load-more row and ends the chain at three
    // requests.
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(rows(*viewModel), " count(5/9) | osaka tokyo kyoto nara |");
    EXPECT_EQ(queries(), (std::vector<std::string>{"/v2/wishlists/cities?page=1&per=50",
                                                   "/v2/wishlists/cities?page=2&per=50",
                                                   "/v2/wishlists/cities?page=3&per=50"}));
    EXPECT_EQ(statistics->events.size(), 3u) << "one wish-list event per page";
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::isLoading), 1) << "next pages are quiet";
}

TEST_F(WishlistCitiesViewModelTest, AMiddlePageKeepsASingleLoadMoreRowAndTheCountOfTheFirst) {
    reply(kCities, citiesAnswer(1, 3, {"osaka"}));
    auto later = citiesAnswer(2, 3, {"kyoto"});
    // 23 is the length of the text being replaced, closing digit included. Page 2 now claims 8
    // groups, so a count row refreshed by later pages would read 8/9.
    later.replace(later.find("\"total_groups_count\": 5"), 23, "\"total_groups_count\": 8");
    then(kCities, later);
    // A last page without groups still has to take the load-more row away.
    then(kCities, citiesAnswer(3, 3, {}));
    auto viewModel = make();
    viewModel->requestWishlist();
    ASSERT_TRUE(answered(3));
    // Seeing the third request does not mean its answer has been handled, so the snapshots are
    // waited for separately.
    ASSERT_TRUE(runMainUntil([&] { return snapshots.size() == 3; }));
    // The state after page 2 passes quickly, because the load-more row asks for page 3 at once;
    // the snapshot taken in the handler is what preserves it.
    EXPECT_EQ(snapshots[1], " count(5/9) | osaka kyoto | more");
    EXPECT_EQ(snapshots[2], " count(5/9) | osaka kyoto |") << "a later city page leaves the count row";
}

TEST_F(WishlistCitiesViewModelTest, AShownLoadMoreRowAsksOnceForAPageTheServerKeepsRepeating) {
    // The answer names itself page 2 although page 1 was asked, and the next request follows the
    // answer: 2 + 1 = 3. That request gets page 2 again, which would lead to page 3 once more,
    // without end, if the same page could be asked for twice.
    reply(kCities, citiesAnswer(2, 3, {"osaka"}));
    auto viewModel = make();
    viewModel->requestWishlist();
    ASSERT_TRUE(answered(2)) << "the shown row asks for page 3 at once";
    settle();
    EXPECT_EQ(queries(), (std::vector<std::string>{"/v2/wishlists/cities?page=1&per=50",
                                                   "/v2/wishlists/cities?page=3&per=50"}));
}

TEST_F(WishlistCitiesViewModelTest, AFirstPageWithoutGroupsLeavesNoRowsAndEndsLoaded) {
    reply(kCities, R"({"pagination": {"current_page": 1, "total_pages": 1}})");
    auto viewModel = make();
    viewModel->requestWishlist();
    ASSERT_TRUE(answered(1));
    // Without groups there is no count row either, so all three sections are empty.
    EXPECT_EQ(rows(*viewModel), " | |");
    EXPECT_EQ(viewModel->state(), RequestState::loaded);
    EXPECT_EQ(viewModel->numberOfRowsInSection(1), 0);
    EXPECT_EQ(viewModel->numberOfRowsInSection(9), 0) << "a section the page does not have";
}

TEST_F(WishlistCitiesViewModelTest, AFailedNextPageKeepsTheRowsAndWaitsForTheNextReload) {
    reply(kCities, citiesAnswer(1, 2, {"osaka"}));
    // Put in place when page 1 has loaded, so it is the request for page 2 that fails.
    then(kCities, "{}", 500);
    auto viewModel = make();
    viewModel->requestWishlist();
    ASSERT_TRUE(answered(2)) << "the shown row asks for page 2";
    EXPECT_EQ(queries().back(), "/v2/wishlists/cities?page=2&per=50");
    // Settled: the failure has been handled. Nothing more may follow.
    settle();
    EXPECT_EQ(apiServer().requests().size(), 2u) << "the reload after the failure asks nothing";
    // The load-more row survives the failure, yet the table showing it again must not repeat the
    // request, or a failing server would be asked in a loop.
    EXPECT_EQ(rows(*viewModel), " count(5/9) | osaka | more");
    EXPECT_EQ(viewModel->state(), RequestState::loaded);

    // Set after settle(), when no request is under way that could take these answers too early.
    reply(kCities, citiesAnswer(1, 2, {"osaka"}));
    then(kCities, citiesAnswer(2, 2, {"kyoto"}));
    viewModel->requestWishlist(true);
    // Two requests from before and two from the reload. Its first page replaces the old rows;
    // appended to them, osaka would appear twice.
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(rows(*viewModel), " count(5/9) | osaka kyoto |");
}

TEST_F(WishlistCitiesViewModelTest, OfferPagesCountTheTotalAndAnEmptyPageDropsTheCountRow) {
    KOZUserDefault::setValue(KOZKeys::wishlistOrderType, Variant(std::string("offers")));
    reply(kOffers, offersAnswer(1, 2, {1, 2}));
    // An offers page without offers takes the count row away and keeps the offers already loaded,
    // whereas an empty later page of cities leaves its count row standing.
    then(kOffers, offersAnswer(2, 2, {}));
    auto viewModel = make();
    viewModel->requestWishlist();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(rows(*viewModel), " | offer:1 offer:2 |");
    EXPECT_EQ(queries().back(), "/v2/wishlists?page=2");
}

TEST_F(WishlistCitiesViewModelTest, ChoosingAnOrderingStoresItAndReloadsQuietlyButNotDuringTheFirstLoad) {
    reply(kCities, citiesAnswer(1, 1, {"osaka"}));
    reply(kOffers, offersAnswer(1, 1, {3}));
    auto viewModel = make();
    viewModel->requestWishlist();
    // Called before the main loop runs, so the first load is certain to be still open.
    viewModel->didSelect(Order::offers);
    EXPECT_EQ(viewModel->order, Order::cities) << "ignored while the first load runs";
    // The refused choice must not be stored either, or the next start would use an ordering the
    // user did not get.
    EXPECT_FALSE(KOZUserDefault::string(KOZKeys::wishlistOrderType));
    ASSERT_TRUE(answered(1));

    // Offers comes twice on purpose: choosing the current ordering again still stores it, records
    // it and sends a request.
    for (auto ordering : {Order::offers, Order::offers, Order::cities}) {
        const auto before = apiServer().requests().size();
        viewModel->didSelect(ordering);
        // Checked before the answer arrives, as the choice is stored at once and does not wait for
        // the reload.
        EXPECT_EQ(KOZUserDefault::string(KOZKeys::wishlistOrderType), std::optional<std::string>(ordering.rawValue()));
        ASSERT_TRUE(answered(before + 1));
    }
    EXPECT_EQ(recordNames(), (std::vector<std::string>{"apply_offerfilter", "apply_offerfilter", "apply_cityfilter"}));
    EXPECT_EQ(rows(*viewModel), " count(5/9) | osaka |");
    EXPECT_EQ(states.back(), RequestState::loaded);
    // The one isLoading belongs to the first load; the three reloads add none.
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::isLoading), 1) << "quiet reloads";
}

}  // namespace

}  // namespace koz_wishlist_cities_view_model_tests
