#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"

#include "tests/traveler/features/search/SearchScreenTestSupport.h"
#include "tests/traveler/features/search/legacy/LegacySearchTestSupport.h"

#include "tests/support/CaseTable.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearchForPath.h"

#include <functional>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_search_view_controller_model_tests {

namespace {

using namespace search_test;
using legacy_search_test::kOsakaHit;
using legacy_search_test::offerHit;
using State = KOZSearchViewControllerModel::SearchState;

const char* const kPopularPath = "GET /v2/cities/popular";

std::string stateName(const State& state) {
    if (state.is<State::notSearch>()) return "notSearch";
    if (state.is<State::typing>()) return "typing";
    if (state.is<State::searching>()) return "searching";
    if (state.is<State::resultIsEmpty>()) return "resultIsEmpty";
    const auto* result = state.as<State::result>();
    return std::string("result(") + std::to_string(result->offers.items.size()) + " offers" +
           (result->haveMoreOffers ? ",more" : "") + (result->isMore ? ",next page" : "") + ")";
}

// A page of offers of a query: `count` offers, page `page` of `pages`.
std::string page(int first, int count, int current, int pages, bool withQueries = true) {
    std::string offers;
    for (int at = 0; at < count; ++at) offers += (at ? "," : "") + offerHit(first + at);
    return std::string(R"({"priority": ["locations", "offers"], "suggested_queries": )") +
           (withQueries ? R"(["오사카 맛집"])" : "[]") + R"(, "locations": [)" + kOsakaHit + R"(], "offers": [)" + offers +
           R"(], "pagination": {"current_page": )" + std::to_string(current) +
           R"(, "total_pages": )" + std::to_string(pages) + "}}";
}

class SearchViewControllerModelTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        setPopularCities({});
        model = std::make_shared<KOZSearchViewControllerModel>();
        model->updateHandler = [this] { ++redraws; };
    }
    void TearDown() override {
        model.reset();
        setPopularCities({});
        SearchTest::TearDown();
    }
    void replyOffersPage(const std::string& query, int number, const std::string& data, int status = 200) {
        apiServer().setReply("GET /search/v/any/offers/q/" + query + "/p/" + std::to_string(number),
                             ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }
    // Searches 오사카 and lets its first page (1 of 2, two offers) arrive.
    void showOsaka() {
        reply(kOsaka, page(1, 2, 1, 2));
        model->search(kOsaka);
        settle();
        ASSERT_EQ(stateName(model->searchState()), "result(2 offers,more)");
    }

    std::shared_ptr<KOZSearchViewControllerModel> model;
    int redraws = 0;
};

// ---- The transition rules

struct TransitionCase {
    const char* name;
    std::function<State::Value()> from;
    std::function<State::Value()> to;
    bool redraws;
    bool emptiesRecords;
};

State::Value heldResult(bool isMore) { return State::result{{}, {}, {}, {}, false, isMore}; }

const TransitionCase kTransitions[] = {
    {"AnyToInitialContent", [] { return State::Value(State::typing{}); }, [] { return State::Value(State::notSearch{}); },
     true, true},
    {"AnyToEmpty", [] { return heldResult(false); }, [] { return State::Value(State::resultIsEmpty{}); }, true, true},
    {"ToSearching", [] { return heldResult(false); }, [] { return State::Value(State::searching{}); }, false, false},
    {"TypingAgain", [] { return State::Value(State::typing{}); }, [] { return State::Value(State::typing{}); }, false,
     false},
    {"StartTyping", [] { return heldResult(false); }, [] { return State::Value(State::typing{}); }, true, false},
    {"TypingToResult", [] { return State::Value(State::typing{}); }, [] { return heldResult(false); }, true, false},
    {"ResultToNextPage", [] { return State::Value(State::searching{}); }, [] { return heldResult(true); }, true, false},
    {"ResultToSameResult", [] { return State::Value(State::searching{}); }, [] { return heldResult(false); }, false,
     false},
    {"InitialContentToResult", [] { return State::Value(State::notSearch{}); }, [] { return heldResult(false); }, false,
     true},
    {"EmptyToResult", [] { return State::Value(State::resultIsEmpty{}); }, [] { return heldResult(false); }, false,
     true},
};

class SearchViewControllerModelTransitionTest : public SearchViewControllerModelTest,
                                                public WithCase<TransitionCase> {};

CASE_TEST(SearchViewControllerModelTransitionTest, RedrawsAndEmptiesTheRecordsAsTheStatesChange) {
    auto answer = legacy_search_test::answer(page(1, 2, 1, 1));
    ASSERT_TRUE(answer);
    model->setSearchState(GetParam().from());
    model->suggestQueries = KOZSearchStructure::suggestQueriesModel(*answer);
    model->locations = KOZSearchStructure::locationsModel(*answer);
    model->offers = KOZSearchStructure::offersModel(*answer);
    model->findAccommodations = KOZSearchStructure::findAccommodationsModel(*answer);
    redraws = 0;
    model->setSearchState(GetParam().to());
    EXPECT_EQ(redraws, GetParam().redraws ? 1 : 0);
    const bool emptied = !model->suggestQueries.isEnabled() && !model->locations.isEnabled() &&
                         !model->offers.isEnabled() && !model->findAccommodations.isEnabled;
    EXPECT_EQ(emptied, GetParam().emptiesRecords);
}

INSTANTIATE_CASES(Rules, SearchViewControllerModelTransitionTest, kTransitions,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchViewControllerModelTest, AStoredStateKeepsItsOwnRecordsWhenTheModelEmptiesItsOwn) {
    model->typing();
    model->update(legacy_search_test::answer(page(1, 2, 1, 1)));
    const State held = model->searchState();
    model->setSearchState(State::resultIsEmpty{});
    EXPECT_EQ(stateName(held), "result(2 offers)");
    EXPECT_TRUE(model->offers.items.empty());
}

// ---- Requests against the test API

TEST_F(SearchViewControllerModelTest, SendsACleanedQueryOnceAndShowsItsFirstPage) {
    reply("오사카 맛집", page(1, 2, 1, 2));
    model->search("  오사카   맛집!  ");
    EXPECT_EQ(stateName(model->searchState()), "typing") << "the loading row shows while the page comes";
    EXPECT_EQ(redraws, 1);
    model->search("  오사카   맛집!  ");
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + searchPath("오사카 맛집")});
    EXPECT_EQ(stateName(model->searchState()), "result(2 offers,more)");
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(model->requestedQuery(), "  오사카   맛집!  ") << "the raw text is what was asked";
    ASSERT_TRUE(model->findAccommodations.isEnabled);
    EXPECT_EQ(model->suggestQueries.queries, std::vector<std::string>{"오사카 맛집"});

    // The same words written otherwise are a new request.
    model->search("오사카 맛집");
    settle();
    EXPECT_EQ(requestCount(), 2u);
}

TEST_F(SearchViewControllerModelTest, TheServersTemplatesServeOnlyOnTheAPIHostOverHttps) {
    const std::string base = API_DOMAIN_PURE_STRING();
    std::string host = base.substr(std::string("https://").size());
    auto paths = legacy_search_test::parse(R"({"paths_template": {"all": ")" + base + R"(/v3/find/:query",
        "offers": "http://)" + host + R"(/v3/plain/:query/:page"}})");
    ASSERT_TRUE(paths);
    searchPathState().setLastestSearchPaths(makeModel<KOZSearchForPath>(*paths));
    reply(kOsaka, page(1, 2, 1, 2));
    apiServer().setReply("GET /v3/find/오사카", ApiTestServer::envelope(200, "", page(1, 2, 1, 2)));
    model->search(kOsaka);
    settle();
    model->more();
    settle();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v3/find/오사카", "GET /search/v/any/offers/q/오사카/p/2"}))
        << "the page template over http gives way to the built-in one";
}

TEST_F(SearchViewControllerModelTest, AQueryOfSymbolsAloneIsEmptyWithoutARequest) {
    model->search("!?#");
    EXPECT_EQ(stateName(model->searchState()), "resultIsEmpty");
    EXPECT_FALSE(model->requestedQuery());
    settle();
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(SearchViewControllerModelTest, AFailedFirstPageShowsTheFailureAndCanBeAskedAgain) {
    showInWindow(std::make_shared<UIViewController>());
    reply(kOsaka, "{}", 500);
    model->search(kOsaka);
    settle();
    EXPECT_EQ(stateName(model->searchState()), "resultIsEmpty");
    ASSERT_TRUE(shownAlert()) << "the failure is told";
    EXPECT_FALSE(model->requestedQuery());
    reply(kOsaka, page(1, 1, 1, 1));
    model->search(kOsaka);
    settle();
    EXPECT_EQ(requestCount(), 2u);
    EXPECT_EQ(stateName(model->searchState()), "result(1 offers)");
}

TEST_F(SearchViewControllerModelTest, NextPagesAppendTheirOffersOneRequestAtATime) {
    showOsaka();
    replyOffersPage(kOsaka, 2, page(3, 2, 2, 2, false));
    model->more();
    EXPECT_EQ(stateName(model->searchState()), "searching");
    model->more();
    settle();
    EXPECT_EQ(requestLines().back(), "GET /search/v/any/offers/q/오사카/p/2");
    EXPECT_EQ(requestCount(), 2u) << "one next page at a time";
    EXPECT_EQ(stateName(model->searchState()), "result(4 offers,next page)");
    EXPECT_EQ(model->suggestQueries.queries, std::vector<std::string>{"오사카 맛집"}) << "the first page's records stay";
    EXPECT_TRUE(model->findAccommodations.isEnabled);
}

struct NextPageCase {
    const char* name;
    int status;
    std::string data;
    const char* state;
    int redraws;
    bool alert;
};

const NextPageCase kNextPages[] = {
    // Drawn again once: the list's end says the page failed.
    {"Failed", 500, "{}", "result(2 offers,more)", 1, true},
    {"Empty", 200, R"({"offers": [], "pagination": {"current_page": 2, "total_pages": 2}})",
     "result(2 offers,next page)", 1, false},
};

class SearchViewControllerModelNextPageTest : public SearchViewControllerModelTest,
                                              public WithCase<NextPageCase> {};

CASE_TEST(SearchViewControllerModelNextPageTest, KeepsTheResultsShown) {
    showInWindow(std::make_shared<UIViewController>());
    showOsaka();
    replyOffersPage(kOsaka, 2, GetParam().data, GetParam().status);
    redraws = 0;
    model->more();
    settle();
    EXPECT_EQ(stateName(model->searchState()), GetParam().state);
    EXPECT_EQ(redraws, GetParam().redraws);
    EXPECT_EQ(shownAlert() != nullptr, GetParam().alert);
}

INSTANTIATE_CASES(Answers, SearchViewControllerModelNextPageTest, kNextPages,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchViewControllerModelTest, AnAnswerToAnOlderRequestIsDropped) {
    reply(kOsaka, page(1, 2, 1, 1));
    model->search(kOsaka);
    model->initialize();
    settle();
    EXPECT_EQ(stateName(model->searchState()), "notSearch") << "the emptied field keeps the initial content";

    showOsaka();
    replyOffersPage(kOsaka, 2, page(3, 1, 2, 2));
    reply("교토", page(9, 1, 1, 1));
    model->more();
    model->search("교토");
    settle();
    EXPECT_EQ(stateName(model->searchState()), "result(1 offers)") << "the page of the older query is not appended";
}

TEST_F(SearchViewControllerModelTest, RollingBackShowsTheHeldResultOnlyWhileTyping) {
    showOsaka();
    model->rollBack();
    EXPECT_EQ(stateName(model->searchState()), "result(2 offers,more)");
    model->typing();
    redraws = 0;
    model->rollBack();
    EXPECT_EQ(stateName(model->searchState()), "result(2 offers,more)") << "more is read from the held pages";
    EXPECT_EQ(redraws, 1);
}

TEST_F(SearchViewControllerModelTest, RollingBackWhileTheFirstPageComesWaitsForItsAnswer) {
    reply(kOsaka, page(1, 2, 1, 2));
    model->search(kOsaka);
    redraws = 0;
    model->rollBack();
    EXPECT_EQ(stateName(model->searchState()), "typing") << "nothing of the query is held yet";
    EXPECT_EQ(redraws, 0);
    redraws = 0;
    settle();
    EXPECT_EQ(stateName(model->searchState()), "result(2 offers,more)");
    EXPECT_EQ(redraws, 1) << "the answer is drawn";
}

TEST_F(SearchViewControllerModelTest, ThePopularCitiesAreAskedOnceAndRedrawOnlyTheInitialContent) {
    apiServer().setReply(kPopularPath,
                         ApiTestServer::envelope(200, "", R"({"city_infos": [{"key_name": "osaka", "name": "오사카"}]})"));
    model->initialize();
    EXPECT_EQ(redraws, 1);
    settle();
    ASSERT_EQ(popularCities().size(), 1u);
    EXPECT_EQ(redraws, 2) << "the initial content is drawn again with the cities";
    EXPECT_EQ(requestLines(), std::vector<std::string>{kPopularPath});

    model->initialize();
    settle();
    EXPECT_EQ(requestCount(), 1u) << "known cities are not asked again";

    // An answer that comes while a result shows leaves the result.
    setPopularCities({});
    auto other = std::make_shared<KOZSearchViewControllerModel>();
    other->initialize();
    reply(kOsaka, page(1, 1, 1, 1));
    other->search(kOsaka);
    settle();
    EXPECT_EQ(stateName(other->searchState()), "result(1 offers)");
    EXPECT_EQ(popularCities().size(), 1u);
}

TEST_F(SearchViewControllerModelTest, AChannelAddsTheSearchEventEvenWhenTheModelIsGone) {
    reply(kOsaka, page(1, 1, 1, 1));
    reply("교토", R"({"offers": []})");
    model->search(kOsaka, std::string("search_all"));
    settle();
    model->search("교토", std::string("search_all"));
    model.reset();
    settle();
    EXPECT_EQ(posted(), (std::vector<std::string>{"search(오사카,found,search_all)", "search(교토,none,search_all)"}));
}

}  // namespace

}  // namespace koz_search_view_controller_model_tests
