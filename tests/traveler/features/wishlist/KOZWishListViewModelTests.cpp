/*
 * Drives a KOZWishListViewModel against the test API server and checks three things: the requests
 * it sends, the data it holds afterwards and the sequence of request states it reports. A test
 * scripts an answer with reply, builds the model through make, calls a request method, runs the
 * main loop until a state or a completion handler shows the end, and only then asserts. Requests
 * start at once but their answers are applied while the loop runs, so checks placed before a wait
 * see the loading phase. The recorded states belong to the fixture and not to one model, so a test
 * that loops over cases and waits on them clears them first.
 */
#include "traveler/features/wishlist/KOZWishListViewModel.h"

#include "tests/traveler/features/wishlist/WishlistTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/kit/Toast.h"

#include <algorithm>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_wish_list_view_model_tests {

namespace {

using namespace wishlist_test;

// Both paths end in 5, the ID of the city that make uses by default. The two must change together,
// or scripted replies would no longer match the requests.
constexpr const char* kOsakaPath = "/v2/wishlists/cities/5";
constexpr const char* kDatesPath = "/v2/wished_travel_dates/5";

class WishListViewModelTest : public WishlistRequestTest {
protected:
    std::shared_ptr<KOZWishListViewModel> make(std::shared_ptr<KOZWishlistCity> city = group()) {
        auto viewModel = std::make_shared<KOZWishListViewModel>();
        // The model owns this handler, so capturing a shared_ptr to it would form a cycle and keep
        // the model alive for good. The weak pointer lets the last test really destroy its model.
        viewModel->updateHandler = [this, weak = std::weak_ptr<KOZWishListViewModel>(viewModel)] {
            if (auto model = weak.lock()) states.push_back(model->requestState());
        };
        // Set after the handler is in place, so a state reported while the city is being set would
        // be recorded too. The first test relies on this when it expects no states.
        viewModel->setCity(std::move(city));
        return viewModel;
    }
    // Counts every loaded entry since states was last cleared, not just new ones. A second load in
    // the same test therefore has to wait for 2, as waiting for 1 would return before its answer
    // arrived.
    bool waitForLoaded(std::size_t loads = 1) {
        return runMainUntil([&] { return std::count(states.begin(), states.end(), RequestState::loaded) >= long(loads); });
    }
    // Joins the IDs in list order, so a comparison such as "11,12,13" checks order and duplicates
    // as well as content. No offers gives an empty string.
    static std::string offerIDs(const KOZWishListViewModel& viewModel) {
        std::string out;
        for (const auto& offer : viewModel.offers.items) out += (out.empty() ? "" : ",") + std::to_string(offer->ID());
        return out;
    }
    // A missing date prints as "-", which keeps it apart from a date that is present but empty. A
    // begin without an end reads "2027-02-01/-".
    static std::string dates(const KOZWishListViewModel& viewModel) {
        return viewModel.wishedTravelDate.travelBeginAt.value_or("-") + "/" +
               viewModel.wishedTravelDate.travelEndAt.value_or("-");
    }

    // One entry per call of updateHandler, oldest first, shared by all models built in the same
    // test.
    std::vector<RequestState> states;
};

TEST_F(WishListViewModelTest, TheRecordsStartEmptyAndTheCityFillsItsInfoAndDates) {
    // With no city name the title is only the fixed ending, leading space included. A loaded city
    // puts its name in front of that space.
    KOZWishListViewModelData::RecommendItems nameless;
    EXPECT_EQ(nameless.title, " 여행자가 함께 본 상품");
    EXPECT_FALSE(nameless.isEnabled());
    EXPECT_TRUE(KOZWishListViewModelData::WishedTravelDate().isEnabled()) << "the block shows without dates";
    EXPECT_FALSE(KOZWishListViewModelData::Offers().isEnabled());

    auto viewModel = make();
    EXPECT_EQ(viewModel->cityInfo->ID(), 5);
    EXPECT_EQ(dates(*viewModel), "2027-01-10/2027-01-12");
    viewModel->wishedTravelDate.initialize();
    EXPECT_EQ(dates(*viewModel), "-/-");
    EXPECT_TRUE(viewModel->wishedTravelDate.travelDate()) << "emptying keeps the server's record";

    // Removing the city clears its info and dates. The two checks at the end cover both setCity
    // calls: neither sends a request nor reports a state.
    viewModel->setCity(nullptr);
    EXPECT_FALSE(viewModel->cityInfo);
    EXPECT_EQ(dates(*viewModel), "-/-");
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_TRUE(states.empty());
}

TEST_F(WishListViewModelTest, PagesAreAskedOfTheCityTwelveAtATime) {
    struct Case {
        const char* name;
        bool refresh;
        bool isMore;
        const char* query;
    };
    const Case cases[] = {
        {"first_page", false, false, "page=1&per=12"},
        {"next_page", false, true, "page=3&per=12"},
        {"refresh_wins_over_more", true, true, "page=1&per=12"},
        {"refresh", true, false, "page=1&per=12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without these two resets the next case would find the previous request at index 0, and
        // its wait would end at once on the previous loaded entry.
        apiServer().reset();
        states.clear();
        auto viewModel = make();
        // Planted by hand so that no page has to be loaded first. From current page 2, asking for
        // more gives page=3, while a first page or a refresh goes back to page=1.
        viewModel->pagination = model<KOZPagination>(R"({"current_page": 2, "total_pages": 4})");
        viewModel->wishlist(c.refresh, c.isMore);
        EXPECT_EQ(viewModel->requestState(), RequestState::isLoading);
        ASSERT_TRUE(waitForLoaded());
        ASSERT_EQ(apiServer().requests().size(), 1u);
        EXPECT_EQ(requestLines()[0], std::string("GET ") + kOsakaPath);
        EXPECT_EQ(sortedQuery(apiServer().requests()[0]), c.query);
    }
}

TEST_F(WishListViewModelTest, AFirstPageReplacesEverythingAndAFurtherPageOnlyAddsOffers) {
    reply(std::string("GET ") + kOsakaPath,
          cityPage({offerJSON(11, "A"), offerJSON(12, "B")}, 1, 3, "[" + offerJSON(31, "R") + "]"));
    auto viewModel = make();
    viewModel->wishlist();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
    EXPECT_EQ(offerIDs(*viewModel), "11,12");
    EXPECT_EQ(viewModel->wishlistsCount, 7);
    EXPECT_EQ(viewModel->recommendItems.title, "오사카 여행자가 함께 본 상품");
    EXPECT_EQ(viewModel->recommendItems.offers.size(), 1u);
    // The city brought 2027-01-10/2027-01-12. The answer replaces the pair as a whole, so its
    // missing end shows as "-" instead of leaving the old end in place.
    EXPECT_EQ(dates(*viewModel), "2027-02-01/-");
    EXPECT_FALSE(viewModel->wishedTravelDate.travelDate()) << "made from the answer's record, not keeping it";

    // This second page carries no recommendations and a different begin date on purpose. If a
    // further page overwrote more than the offers, the checks on both would fail.
    reply(std::string("GET ") + kOsakaPath,
          cityPage({offerJSON(13, "C")}, 2, 3, "[]", R"({"travel_begin_at": "2030-01-01"})"));
    viewModel->wishlist(false, true);
    ASSERT_TRUE(waitForLoaded(2));
    EXPECT_EQ(offerIDs(*viewModel), "11,12,13");
    EXPECT_EQ(viewModel->recommendItems.offers.size(), 1u) << "a further page keeps the recommendations";
    EXPECT_EQ(dates(*viewModel), "2027-02-01/-") << "and the dates";
    EXPECT_EQ(viewModel->pagination->currentPage(), 2);

    // The refresh answers with a single offer and passes no recommendations, so 11,12,13 must
    // shrink to 14 and the recommendation block must switch off.
    reply(std::string("GET ") + kOsakaPath, cityPage({offerJSON(14, "D")}, 1, 1));
    viewModel->wishlist(true, false);
    ASSERT_TRUE(waitForLoaded(3));
    EXPECT_EQ(offerIDs(*viewModel), "14");
    EXPECT_FALSE(viewModel->recommendItems.isEnabled());
    EXPECT_EQ(statistics->events.size(), 3u) << "one wish-list view per applied answer";
}

TEST_F(WishListViewModelTest, OneFurtherPageAtATimeAndARefreshDropsTheAnswerItReplaced) {
    reply(std::string("GET ") + kOsakaPath, cityPage({offerJSON(11, "A")}, 1, 5));
    auto viewModel = make();
    viewModel->wishlist();
    ASSERT_TRUE(waitForLoaded());
    apiServer().reset();
    reply(std::string("GET ") + kOsakaPath, cityPage({offerJSON(12, "B")}, 2, 5));
    states.clear();

    // Both calls run before the main loop does, so the second one finds the first still loading
    // and is ignored.
    viewModel->wishlist(false, true);
    viewModel->wishlist(false, true);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(apiServer().requests().size(), 1u) << "the load-more row shown twice asks once";
    EXPECT_EQ(offerIDs(*viewModel), "11,12");

    states.clear();
    // The model is now at page 2, so this asks for page 3. Unlike a repeated further page, the
    // refresh is not held back by the load under way: it sends its own request, making three since
    // the reset.
    viewModel->wishlist(false, true);
    viewModel->wishlist(true, false);
    ASSERT_TRUE(waitForRequests(3));
    ASSERT_TRUE(waitForLoaded());
    // Leaves time for the replaced answer to come in. Without it, a count of one could merely mean
    // that the second answer was still on its way.
    settle();
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::loaded), 1) << "the replaced answer is dropped";
    // The further page and the refresh travel side by side, so the server
    // may see them in either order.
    std::vector<std::string> lastTwo{sortedQuery(apiServer().requests()[1]), sortedQuery(apiServer().requests()[2])};
    std::sort(lastTwo.begin(), lastTwo.end());
    EXPECT_EQ(lastTwo, (std::vector<std::string>{"page=1&per=12", "page=3&per=12"}));
}

TEST_F(WishListViewModelTest, FailuresAndEmptyAnswersEndTheLoadingAndKeepTheData) {
    struct Case {
        const char* name;
        std::string data;
        int status;
        bool alert;
    };
    // Both cases must end in loaded and keep offer 11. They differ in the alert: the 500 presents
    // one, while a successful answer holding null stays silent.
    const Case cases[] = {
        {"server_failure", "{}", 500, true},
        {"no_model", "null", 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply(std::string("GET ") + kOsakaPath, cityPage({offerJSON(11, "A")}, 1, 1));
        states.clear();
        // A fresh application state and root controller per case, so an alert presented by the
        // first case cannot be mistaken for one from the second.
        UIApplication::shared().resetForTesting();
        auto root = std::make_shared<UIViewController>();
        window.show(root);
        auto viewModel = make();
        viewModel->wishlist();
        ASSERT_TRUE(waitForLoaded());
        // A later reply for the same route takes over from the earlier one, so the refresh gets
        // this answer.
        reply(std::string("GET ") + kOsakaPath, c.data, c.status);
        viewModel->wishlist(true);
        ASSERT_TRUE(waitForLoaded(2));
        EXPECT_EQ(viewModel->requestState(), RequestState::loaded);
        EXPECT_EQ(offerIDs(*viewModel), "11");
        EXPECT_EQ(root->presentedViewController() != nullptr, c.alert);
        UIApplication::shared().resetForTesting();
    }
}

TEST_F(WishListViewModelTest, WithoutACityEveryRequestNamesTheCityZeroAndNoViewIsReported) {
    auto viewModel = make(nullptr);
    viewModel->wishlist();
    // An empty completion handler is accepted, and the deletion still moves the request state.
    // That is why two loaded entries are awaited, one for each request.
    viewModel->requestWishlistDeleteTravelDate(nullptr);
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(waitForLoaded(2));
    auto lines = requestLines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"DELETE /v2/wished_travel_dates/0", "GET /v2/wishlists/cities/0"}));
    EXPECT_TRUE(statistics->events.empty());
}

TEST_F(WishListViewModelTest, TravelDatesAreSavedAsHeldWithTheBeginStandingInForAMissingEnd) {
    struct Case {
        const char* name;
        std::optional<std::string> begin;
        std::optional<std::string> end;
        const char* form;
    };
    // Only an absent end is replaced by the begin. An empty end counts as present and is sent as
    // it is, and the begin goes out without being parsed or reformatted. With neither date the PUT
    // is still sent, with an empty form.
    const Case cases[] = {
        {"range", "2027-03-01", "2027-03-04", "travel_begin_at=2027-03-01&travel_end_at=2027-03-04"},
        {"one_day", "2027-03-01", std::nullopt, "travel_begin_at=2027-03-01&travel_end_at=2027-03-01"},
        {"no_dates", std::nullopt, std::nullopt, ""},
        {"texts_unchanged", "01/03/2027", "", "travel_begin_at=01/03/2027&travel_end_at="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        states.clear();
        auto viewModel = make();
        viewModel->wishedTravelDate.travelBeginAt = c.begin;
        viewModel->wishedTravelDate.travelEndAt = c.end;
        // A list instead of a flag, so a handler called twice before the check would show up as
        // two entries.
        std::vector<bool> reported;
        viewModel->requestWishlistTravelDate([&](bool ok) { reported.push_back(ok); });
        EXPECT_EQ(viewModel->requestState(), RequestState::isLoading);
        ASSERT_TRUE(runMainUntil([&] { return !reported.empty(); }));
        ASSERT_EQ(apiServer().requests().size(), 1u);
        const auto request = apiServer().requests()[0];
        EXPECT_EQ(request.method + " " + request.path, std::string("PUT ") + kDatesPath);
        std::string form;
        for (const auto& [key, value] : request.formItems) form += (form.empty() ? "" : "&") + key + "=" + value;
        EXPECT_EQ(form, c.form);
        EXPECT_EQ(reported, std::vector<bool>{true});
        EXPECT_EQ(viewModel->requestState(), RequestState::loaded);
    }
}

TEST_F(WishListViewModelTest, ARefusedDateChangeReportsFalseAndGoesBackToTheServersDates) {
    struct Case {
        const char* name;
        bool clear;
    };
    for (const Case c : {Case{"save", false}, Case{"delete", true}}) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        reply(std::string(c.clear ? "DELETE " : "PUT ") + kDatesPath, "{}", 500);
        auto viewModel = make();
        std::vector<bool> reported;
        // Each branch first moves the dates away from 2027-01-10/2027-01-12, so the final check
        // passes only if the refusal puts them back.
        if (c.clear) {
            viewModel->wishedTravelDate.travelBeginAt.reset();
            viewModel->wishedTravelDate.travelEndAt.reset();
            viewModel->requestWishlistDeleteTravelDate([&](bool ok) { reported.push_back(ok); });
        } else {
            viewModel->wishedTravelDate.travelBeginAt = "2027-05-05";
            viewModel->wishedTravelDate.travelEndAt = "2027-05-06";
            viewModel->requestWishlistTravelDate([&](bool ok) { reported.push_back(ok); });
        }
        ASSERT_TRUE(runMainUntil([&] { return !reported.empty(); }));
        EXPECT_EQ(reported, std::vector<bool>{false});
        EXPECT_EQ(dates(*viewModel), "2027-01-10/2027-01-12");
        EXPECT_EQ(viewModel->requestState(), RequestState::loaded);
    }
}

TEST_F(WishListViewModelTest, DeletingAllToastsAndAnnouncesOnlyWhenTheServerDidIt) {
    struct Case {
        const char* name;
        int status;
        bool success;
    };
    for (const Case c : {Case{"deleted", 200, true}, Case{"refused", 500, false}}) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        // Clears a toast left by the case before, which the refused case would otherwise find and
        // take for its own.
        ToastCenter::default_().cancelAll();
        reply(std::string("DELETE ") + kOsakaPath, "{}", c.status);
        int announced = 0;
        auto token = NotificationCenter::defaultCenter().addObserver(ext::NotificationName::wishResult,
                                                                     [&](const Notification&) { ++announced; });
        auto viewModel = make();
        std::vector<bool> reported;
        viewModel->requestDeleteAllWishlists([&](bool ok) { reported.push_back(ok); });
        ASSERT_TRUE(runMainUntil([&] { return !reported.empty(); }));
        // The observer writes to a local counter by reference, so it has to be removed before the
        // counter goes out of scope at the end of the round.
        NotificationCenter::defaultCenter().removeObserver(token);
        EXPECT_EQ(reported, std::vector<bool>{c.success});
        EXPECT_EQ(requestLines(), std::vector<std::string>{std::string("DELETE ") + kOsakaPath});
        EXPECT_EQ(announced, c.success ? 1 : 0);
        auto toast = ToastCenter::default_().currentToast();
        EXPECT_EQ(toast ? toast->text() : std::nullopt,
                  c.success ? std::optional<std::string>("리스트가 삭제되었습니다.") : std::nullopt);
        EXPECT_TRUE(states.empty()) << "deleting all leaves the page's state alone";
        UIApplication::shared().resetForTesting();
    }
}

TEST_F(WishListViewModelTest, AnAnswerForAViewModelThatIsGoneIsDroppedButADateHandlerStillHears) {
    auto viewModel = make();
    viewModel->wishlist();
    std::vector<bool> reported;
    viewModel->requestWishlistTravelDate([&](bool ok) { reported.push_back(ok); });
    // Gives up the test's reference before the main loop has run, so both answers come in after
    // the model is gone.
    viewModel.reset();
    ASSERT_TRUE(runMainUntil([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, std::vector<bool>{true});
    // One isLoading for each request started and no loaded. The date handler above still reported
    // true, so its call does not depend on the model being alive.
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::isLoading}));
}

}  // namespace

}  // namespace koz_wish_list_view_model_tests
