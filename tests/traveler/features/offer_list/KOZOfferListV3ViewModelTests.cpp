/*
 * Drives an offer list view model against a test API server and checks what it asks for, what it
 * keeps and which callbacks it runs. Requests finish asynchronously, so each test sends something,
 * runs the main loop until a result or a counter shows the answer has arrived, and then reads the
 * requests the server recorded. Replies are small JSON pages built by a helper. The fixture clears
 * the analytics recorders before each test, which lets a test expect an exact number of logged
 * calls.
 */
#include "tests/support/ApiTestEnvironment.h"

#include "platform/json/JSON.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_offer_list_v3_view_model_tests {

namespace {

using ListType = Parameters::OfferList::ListType;

// Text that fails to parse becomes a default JSON(), so a typo in a literal does not stop here but
// shows up later as a model lacking its fields.
template <class T>
std::shared_ptr<T> model(const std::string& json) {
    return makeModel<T>(JSON::parse(json).value_or(JSON()));
}

// The key_name is what reaches the query (country=korea, city=seoul); the display name never
// appears in the expected queries.
std::shared_ptr<KOZCountry> korea() { return model<KOZCountry>(R"({"key_name": "korea", "name": "한국"})"); }
std::shared_ptr<KOZCity> seoul() { return model<KOZCity>(R"({"key_name": "seoul", "name": "서울"})"); }


// The page number doubles as the offer's id: offersPage(2, 4) holds offer 2 with current_page 2
// and total_pages 4. The tags text is spliced in unquoted, so it has to be a JSON array already.
std::string offersPage(int page, int totalPages, const std::string& tags = "[]") {
    return R"({"offers": [{"id": )" + std::to_string(page) + R"(}], "tags": )" + tags +
           R"(, "pagination": {"current_page": )" + std::to_string(page) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(}})";
}

class OfferListModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // These recorders are static, so calls logged by one test would otherwise be counted in
        // the next.
        FIRAnalytics::resetForTesting();
        Tallyra::resetForTesting();
        Answers::resetForTesting();
    }
    // Sends through `send` and waits for the caller's completion.
    KOZOfferListV3ViewModel::Result wait(const std::function<void(KOZOfferListV3ViewModel::Completion)>& send) {
        // Stays empty until the completion runs. If it never does, the expectation below records
        // the failure and the caller still gets an error Result with status -2 to inspect.
        std::optional<KOZOfferListV3ViewModel::Result> got;
        send([&](const KOZOfferListV3ViewModel::Result& r) { got = r; });
        EXPECT_TRUE(runMainUntil([&] { return got.has_value(); }));
        return got.value_or(std::unexpected(KOZErrorData(-2, "none")));
    }
    // Every request sent so far answered and its completion run.
    void settle() { settleRequestsForTesting(); }
    // With nothing recorded an empty Request is returned, since back() on an empty vector is
    // undefined.
    ApiTestServer::Request last() {
        auto all = apiServer().requests();
        return all.empty() ? ApiTestServer::Request{} : all.back();
    }
};

TEST_F(OfferListModelTest, EachListTypeAsksItsPathWithItsQuery) {
    struct Case {
        const char* name;
        ListType type;
        const char* path;
        // Compared with the sorted query, so the keys must be written in alphabetical order
        // whatever order the model adds them in.
        const char* query;
    };
    // A null city leaves its key out, and 127.0 is sent as 127. A landmark goes out by its name,
    // not its number. The theme case has no group_category and starts from the recommended order,
    // while nearby starts from distance.
    const Case cases[] = {
        {"tab", ListType::offerListTab{korea(), seoul(), std::nullopt}, "/v2/offers",
         "city=seoul&country=korea&group_category=experience&order=popular&page=1"},
        {"hot deal", ListType::offerListHotdeal{korea(), nullptr, std::nullopt}, "/v2/offers",
         "country=korea&group_category=hot_deal&order=popular&page=1"},
        {"nearby", ListType::nearby{37.5, 127.0, std::nullopt}, "/v2/offers/nearby",
         "group_category=experience&ignore_wait_confirm=true&lat=37.5&lng=127&order=distance&page=1"},
        {"plain", ListType::offerList{std::nullopt}, "/v2/offers", "group_category=experience&order=popular&page=1"},
        {"landmark without city", ListType::offerListLandmark{korea(), nullptr, KOZLandmark::make("namsan", 5), std::nullopt},
         "/v2/offers", "country=korea&group_category=experience&landmarks[]=namsan&order=popular&page=1"},
        {"theme", ListType::themeOfferList{KOZTheme::make(7), std::nullopt}, "/v2/offers",
         "order=recommended&page=1&theme_id=7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's requests, so the count of one below belongs to this case
        // alone.
        apiServer().reset();
        auto vm = KOZOfferListV3ViewModel::make({c.type});
        // Building the model must send nothing; the first request comes from requestOffers.
        EXPECT_TRUE(apiServer().requests().empty());
        wait([&](auto done) { vm->requestOffers(false, false, done); });
        ASSERT_EQ(apiServer().requests().size(), 1u);
        EXPECT_EQ(last().path, c.path);
        EXPECT_EQ(sortedQuery(last()), c.query);
    }
}

TEST_F(OfferListModelTest, OutsideValuesHoldingAmpersandsOrEqualsAddNoKey) {
    // Joined in unescaped, the first value would split into tags[]=a and page=9, and the second
    // would leave a stray key z.
    auto vm = KOZOfferListV3ViewModel::make(
        {ListType::offerList{Variant::Map{{"tags[]", Variant(std::string("a&page=9"))},
                                          {"order", Variant(std::string("x=y&z"))}}}});
    wait([&](auto done) { vm->requestOffers(false, false, done); });
    const auto request = last();
    EXPECT_EQ(request.query.at("page"), "1");
    // Repeats are counted in the item list, because a lookup by key yields one value and would not
    // show a second page.
    std::vector<std::string> keys;
    for (const auto& [k, v] : request.queryItems) keys.push_back(k);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "page"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "z"), 0);
}

TEST_F(OfferListModelTest, PagingAndQueryChangesSendThePageTheyMean) {
    // Each page answers as itself, of three.
    apiServer().setResponder([](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        // Other paths are declined here; a request without a page is answered as page 1.
        if (request.path != "/v2/offers") return std::nullopt;
        const auto page = request.query.find("page");
        return ApiTestServer::envelope(200, "", offersPage(page == request.query.end() ? 1 : std::stoi(page->second), 3));
    });
    auto vm = KOZOfferListV3ViewModel::make({ListType::offerList{std::nullopt}});
    // more() takes no completion, so the handler's count tells when a page has arrived: 1 for the
    // first request, 2 and 3 for the pages after it.
    int answers = 0;
    vm->dataUpdatedHandler = [&] { ++answers; };
    wait([&](auto done) { vm->requestOffers(true, false, done); });
    vm->more();
    // One page on its way at a time: a second more() meanwhile sends nothing.
    vm->more();
    ASSERT_TRUE(runMainUntil([&] { return answers == 2; }));
    EXPECT_EQ(apiServer().requests().size(), 2u);
    vm->more();
    ASSERT_TRUE(runMainUntil([&] { return answers == 3; }));
    EXPECT_EQ(last().query.at("page"), "3");
    // Page 3 of 3 was the last.
    vm->more();
    // A request that must not happen cannot be waited for, so everything pending is drained before
    // counting.
    settle();
    EXPECT_EQ(apiServer().requests().size(), 3u);
    wait([&](auto done) { vm->refresh(done); });
    EXPECT_EQ(last().query.at("page"), "1");

    // With false the new order is only stored: the count stays at four, the refresh being the
    // fourth. It goes out with the next request, which the toggle below sends.
    vm->didSelect(Parameters::OfferList::OrderType::price, false);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 4u);
    vm->didToggleInstaltlyBooking(true);
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() == 5; }));
    EXPECT_EQ(last().query.at("order"), "price");
    EXPECT_EQ(last().query.at("ignore_wait_confirm"), "true");
}

TEST_F(OfferListModelTest, AnAnswerToAReplacedRequestIsDroppedWhole) {
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "", offersPage(1, 3)));
    auto vm = KOZOfferListV3ViewModel::make({ListType::offerListTab{korea(), nullptr, std::nullopt}});
    int completed = 0;
    vm->requestDataCompletedHandler = [&](const auto&) { ++completed; };
    std::optional<KOZOfferListV3ViewModel::Result> first, second;
    // Both are sent before the main loop runs again, so the second replaces the first while it is
    // still unanswered.
    vm->requestOffers(true, false, [&](const auto& r) { first = r; });
    vm->requestOffers(true, false, [&](const auto& r) { second = r; });
    ASSERT_TRUE(runMainUntil([&] { return first && second; }));
    ASSERT_FALSE(first->has_value());
    // The replaced request still has its completion run, with this error, so its caller is not
    // left waiting. The shared handler runs for the surviving request alone.
    EXPECT_EQ(first->error().statusCode, -997);
    EXPECT_TRUE(second->has_value());
    EXPECT_EQ(completed, 1);
    // One answer's analytics, not two.
    ASSERT_EQ(Answers::loggedCalls().size(), 1u);
    EXPECT_EQ(Answers::loggedCalls()[0].method, "logContentView");
    // The list's filters are the query's own keys, without the model's group.
    EXPECT_EQ(Variant(Answers::loggedCalls()[0].attributes.value_or(Variant::Map{})).describe(),
              R"({"country": "korea", "order": "popular", "page": 1})");
}

TEST_F(OfferListModelTest, AnswersAreStoredAndTagsKeptWhileACategoryNarrowsTheList) {
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "", offersPage(1, 3, R"(["a", "b"])")));
    auto vm = KOZOfferListV3ViewModel::make({ListType::offerList{std::nullopt}});
    std::vector<std::string> calls;
    vm->dataUpdatedHandler = [&] { calls.push_back("updated"); };
    vm->requestDataCompletedHandler = [&](const auto&) { calls.push_back("completed"); };
    EXPECT_TRUE(vm->isHaveInstantlyBookings);
    auto result = wait([&](auto done) { vm->requestOffers(true, false, done); });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(vm->offers);
    EXPECT_EQ(vm->pagination->totalPages(), 3);
    EXPECT_EQ(vm->tags, (std::vector<std::string>{"a", "b"}));
    // Starts out true and is lowered by this answer, whose only offer carries nothing but an id.
    EXPECT_FALSE(vm->isHaveInstantlyBookings);
    // Each stored answer adds two entries in this order, so the sizes 4, 6 and 8 below mark the
    // second, third and fourth answers.
    EXPECT_EQ(calls, (std::vector<std::string>{"updated", "completed"}));

    vm->categories = {model<KOZClassification>(R"({"code": "tour", "name": "투어"})")};
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "", offersPage(1, 1, R"(["c"])")));
    // Positions count from one, with zero meaning no category: 1 picks categories[0], "tour", and
    // 0 drops the key again.
    vm->completeCategory(1);
    ASSERT_TRUE(runMainUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(last().query.at("categories[]"), "tour");
    // The narrowed answer brought ["c"], yet the earlier tags stay. The same reply replaces them
    // below once no category is chosen.
    EXPECT_EQ(vm->tags, (std::vector<std::string>{"a", "b"}));

    vm->completeCategory(0);
    ASSERT_TRUE(runMainUntil([&] { return calls.size() == 6; }));
    EXPECT_EQ(last().query.count("categories[]"), 0u);
    EXPECT_EQ(vm->tags, (std::vector<std::string>{"c"}));

    // An index past the list changes nothing but still asks again.
    vm->completeCategory(5);
    ASSERT_TRUE(runMainUntil([&] { return calls.size() == 8; }));
}

TEST_F(OfferListModelTest, FailuresAndEmptySuccessesReachTheirCallbacksAsSpecified) {
    auto vm = KOZOfferListV3ViewModel::make({ListType::offerList{std::nullopt}});
    int completed = 0;
    vm->requestDataCompletedHandler = [&](const auto&) { ++completed; };
    // A success with no data: the caller's completion sees success, but the shared handler is not
    // run.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "", "null"));
    auto empty = wait([&](auto done) { vm->requestOffers(true, false, done); });
    EXPECT_TRUE(empty.has_value());
    EXPECT_EQ(completed, 0);

    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(500, "서버 오류"));
    auto failed = wait([&](auto done) { vm->requestOffers(true, false, done); });
    EXPECT_FALSE(failed.has_value());
    // Unlike the empty success, a failure does reach the shared handler.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(vm->offers);
}

TEST_F(OfferListModelTest, ClearingKeepsATabsCategoryButEmptiesATheme) {
    const auto category = Variant::Map{{"category", Variant(std::string("tour"))}};
    auto tab = KOZOfferListV3ViewModel::make({ListType::offerListTab{korea(), nullptr, category}});
    auto theme = KOZOfferListV3ViewModel::make({ListType::themeOfferList{KOZTheme::make(7), category}});
    int categoryUpdates = 0;
    tab->needToUpdateCategoryHandler = [&] { ++categoryUpdates; };
    // Gives the clearing a filter to remove, so that the missing tags[] below proves something.
    tab->parameter()->update(Parameters::OfferList::UpdateParameterType::tags{std::vector<std::string>{"t"}});
    wait([&](auto done) { tab->clearFilter(done); });
    EXPECT_EQ(categoryUpdates, 1);
    // The category handed in with the list type survives the clearing and is sent as categories[].
    EXPECT_EQ(last().query.at("categories[]"), "tour");
    EXPECT_EQ(last().query.count("tags[]"), 0u);
    wait([&](auto done) { theme->clearFilter(done); });
    EXPECT_EQ(last().query.count("theme_category"), 0u);
    // After clearing, the theme list asks for popular, not the recommended order it starts with.
    EXPECT_EQ(last().query.at("order"), "popular");
}

TEST_F(OfferListModelTest, DataUpdateHandsInAnAnswerWithoutRequesting) {
    auto vm = KOZOfferListV3ViewModel::make({ListType::offerList{std::nullopt}});
    std::vector<std::string> calls;
    vm->dataUpdatedHandler = [&] { calls.push_back("updated"); };
    // Only a success that also holds a value is noted as completed.
    vm->requestDataCompletedHandler = [&](const auto& r) { calls.push_back(r && *r ? "completed" : "other"); };
    vm->dataUpdate();
    EXPECT_EQ(calls, std::vector<std::string>{"updated"});
    // Setting the offers alone is not enough; dataUpdate() then derives the pagination from them,
    // here page 2 of 4, and runs both handlers. Without offers it ran just the first.
    vm->offers = model<KOZOffers>(offersPage(2, 4));
    vm->dataUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"updated", "updated", "completed"}));
    EXPECT_EQ(vm->pagination->currentPage(), 2);
    // Drains pending work first, so a request sent late would still be caught.
    settle();
    EXPECT_TRUE(apiServer().requests().empty());
}

}  // namespace

}  // namespace koz_offer_list_v3_view_model_tests
