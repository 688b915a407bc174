#include "traveler/features/places/KOZCountryCityViewModel.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityLoaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_view_model_tests {

namespace {

using namespace places_test;
using Model = KOZCountryCityViewModel;

const std::string kCountry = R"({"key_name": "japan", "name": "일본", "experience_tab_exposure": true,
    "landscape": {"urls": {"medium": "https://img.example/japan.jpg"}},
    "city_infos": [{"key_name": "osaka", "name": "오사카"}, {"key_name": "tokyo", "name": "도쿄"}]})";
const std::string kCity = R"({"country_info": {"key_name": "japan", "name": "일본"},
    "city_info": {"id": 12, "key_name": "osaka", "name": "오사카"}})";

class CountryCityViewModelTest : public PlacesTest {
protected:
    void SetUp() override {
        PlacesTest::SetUp();
        ext::register_<KOZCountryCityInfoTableViewCell>(*table);
        ext::register_<KOZCountryCityLoaderTableViewCell>(*table);
        ext::register_<KOZCountryCityTitleCalendarTableViewCell>(*table);
        ext::register_<KOZVerticalButtonsTableViewCell>(*table);
        ext::register_<KOZCardHeaderTableViewCell>(*table);
        ext::register_<KOZBaseCollectionViewTableViewCell, KOZCountryCityMultiPairOffersTableViewCellModel>(*table);
        visited = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::homeRefreshForVisited, [this](const Notification&) { analytics->note("visited"); });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(visited);
        PlacesTest::TearDown();
    }

    std::shared_ptr<Model> make(std::shared_ptr<KOZCountry> country, std::shared_ptr<KOZCity> city) {
        auto model = Model::make(KOZCountryCityViewParam{std::move(country), std::move(city), std::nullopt}, table);
        model->updateStateHandlerBlock = [this](RequestState state) {
            states.push_back(state);
            analytics->note(state == RequestState::isLoading ? "isLoading"
                            : state == RequestState::loaded  ? "loaded"
                                                             : "notLoaded");
        };
        model->updateHandler = [this](const KOZCountryCityHandler::Update& update) {
            analytics->note("cover " + text(std::get<KOZCountryCityHandler::Update::coverImage>(update.value).url));
        };
        model->networkErrorHandler = [this] { analytics->note("network error"); };
        return model;
    }
    void answer(const std::string& path, const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2" + path, ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    bool waitForLoaded() {
        return runMainUntil([&] { return !states.empty() && states.back() == RequestState::loaded; });
    }
    std::vector<std::size_t> rowCounts(const Model& model) const {
        std::vector<std::size_t> counts;
        for (const auto& section : model.dataSource->sections()) counts.push_back(section->items.size());
        return counts;
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
    std::vector<RequestState> states;
    NotificationToken visited;
};

TEST_F(CountryCityViewModelTest, AsksForTheCityWhenGivenOneElseTheCountry) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZCountry> country;
        std::shared_ptr<KOZCity> city;
        std::string request;
        std::string click;
    };
    const Case cases[] = {
        {"country", KOZCountry::make("japan"), nullptr, "GET /v2/countries?key_name=japan", "showCountry japan"},
        {"city wins", KOZCountry::make("japan"), KOZCity::make("osaka"), "GET /v2/cities?key_name=osaka",
         "showCity osaka"},
        {"key with separators stays one value", KOZCountry::make("a&b=c#d/e"), nullptr,
         "GET /v2/countries?key_name=a&b=c#d/e", "showCountry a&b=c#d/e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        states.clear();
        freshAnalytics();
        answer("/countries", kCountry);
        answer("/cities", kCity);
        auto model = make(c.country, c.city);
        EXPECT_EQ(rowCounts(*model), (std::vector<std::size_t>{0, 0}));
        model->request();
        ASSERT_TRUE(waitForLoaded());
        ASSERT_EQ(apiServer().requests().size(), 1u);
        const auto sent = apiServer().requests()[0];
        EXPECT_EQ(sent.method + " " + sent.path + "?" + sortedQuery(sent), c.request);
        EXPECT_EQ(sent.queryItems.size(), 1u);
        EXPECT_EQ(analytics->steps().at(1), c.click) << "the click goes before the request";
    }
}

TEST_F(CountryCityViewModelTest, ACountryAnswerRebuildsThePageAfterTellingHome) {
    answer("/countries", kCountry);
    auto model = make(KOZCountry::make("japan"), nullptr);
    model->isNeedLoadingPlaceHolder = false;
    model->request();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"isLoading", "showCountry japan", "visited",
                                        "cover https://img.example/japan.jpg", "event", "loaded"}));
    EXPECT_TRUE(model->isNeedLoadingPlaceHolder) << "every answer restores the placeholder";
    ASSERT_EQ(model->popularCities.size(), 2u);
    EXPECT_EQ(model->popularCities[1]->keyName(), "tokyo");
    EXPECT_TRUE(model->dataSource->firstItem<KOZCountryCityInfoTableViewCellModel>());
    EXPECT_EQ(rowCounts(*model), (std::vector<std::size_t>{1, 3})) << "info; things to do, popular header and row";
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto* visit = std::get_if<KOZStatistics::event::newCountryCity>(&analytics->events[0].value);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->country->keyName(), "japan");
    EXPECT_FALSE(visit->city);
}

TEST_F(CountryCityViewModelTest, FailuresAndEmptyAnswersEndLoadingWithTheErrorView) {
    struct Case { const char* name; std::string data; int status; };
    const Case cases[] = {{"failure", "{}", 500}, {"answer without a country", "null", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        freshAnalytics();
        answer("/countries", c.data, c.status);
        auto model = make(KOZCountry::make("japan"), nullptr);
        model->request();
        model->setupDataSource();
        model->addLoaderCell();
        ASSERT_TRUE(waitForLoaded());
        EXPECT_EQ(analytics->steps(),
                  (std::vector<std::string>{"isLoading", "showCountry japan", "network error", "loaded"}));
        EXPECT_EQ(rowCounts(*model), (std::vector<std::size_t>{1, 0})) << "the placeholder alone stays";
        EXPECT_TRUE(model->dataSource->firstItem<KOZCountryCityLoaderTableViewCellModel>());
    }
}

TEST_F(CountryCityViewModelTest, ACityAnswerIsReportedWithItsCountryOnly) {
    struct Case { const char* name; std::string data; std::vector<std::string> steps; std::size_t visits; bool titleRow; };
    const Case cases[] = {
        {"with country", kCity, {"isLoading", "showCity osaka", "visited", "cover -", "event", "loaded"}, 1, true},
        {"without country", R"({"city_info": {"key_name": "osaka", "landscape": {"urls": {"medium": "https://c.example/o"}}}})",
         {"isLoading", "showCity osaka", "visited", "cover https://c.example/o", "loaded"}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        states.clear();
        freshAnalytics();
        analytics->events.clear();
        answer("/cities", c.data);
        auto model = make(nullptr, KOZCity::make("osaka"));
        model->popularCities = {KOZCity::make("kyoto")};
        model->request();
        ASSERT_TRUE(waitForLoaded());
        EXPECT_EQ(analytics->steps(), c.steps);
        EXPECT_EQ(analytics->events.size(), c.visits);
        EXPECT_EQ(model->popularCities.size(), 1u) << "a city page keeps the country's cities";
        EXPECT_EQ(model->dataSource->firstItem<KOZCountryCityTitleCalendarTableViewCellModel>() != nullptr, c.titleRow)
            << "the title row needs the country and the city";
    }
}

TEST_F(CountryCityViewModelTest, NothingToLoadEndsAtOnceWithoutRequest) {
    auto model = make(nullptr, nullptr);
    model->request(true);
    EXPECT_EQ(analytics->steps(), (std::vector<std::string>{"isLoading", "loaded"}));
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
}

TEST_F(CountryCityViewModelTest, EveryAssignmentRebuildsAndActionsReachTheCallbacks) {
    auto model = make(nullptr, nullptr);
    std::vector<std::string> presented;
    model->presentHandler = [&](const KOZCountryCityHandler::Present& action) {
        if (auto select = std::get_if<KOZCountryCityHandler::Present::selectCitiesFromCountry>(&action.value))
            presented.push_back(select->country->keyName());
    };
    auto country = makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "japan"})"));
    model->setViewType(Model::ViewType::country{country});
    model->setViewType(Model::ViewType::country{country});
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"cover -", "event", "loaded", "cover -", "event", "loaded"}));
    EXPECT_EQ(rowCounts(*model), (std::vector<std::size_t>{1, 0}));
    model->dataSource->firstItem<KOZCountryCityInfoTableViewCellModel>()->citySelectHandler();
    EXPECT_EQ(presented, std::vector<std::string>{"japan"});

    model->updateNewValue();
    EXPECT_EQ(rowCounts(*model), (std::vector<std::size_t>{0, 0}));
}

TEST_F(CountryCityViewModelTest, OnlyTheLatestPlaceIsShownAndTheSameOneIsNotAskedTwice) {
    answer("/countries", kCountry);
    answer("/cities", kCity);
    auto model = make(KOZCountry::make("japan"), nullptr);
    model->request();
    model->request(true);  // the same place, already on its way
    model->requestType = Model::RequestType::city{KOZCity::make("osaka")};
    model->request(true);
    ASSERT_TRUE(waitForLoaded());
    settleRequestsForTesting();
    EXPECT_EQ(requestLines().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Model::ViewType::city>(model->viewType().value));
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::loaded), 1);
}

}  // namespace

}  // namespace koz_country_city_view_model_tests
