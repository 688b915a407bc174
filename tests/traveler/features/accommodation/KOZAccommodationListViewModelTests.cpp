/*
 * Drives the accommodation list model against a test API server and a real collection view,
 * checking the sections it builds, the requests it sends and the states it reports. The fixture's
 * make() hooks the model's state callback to a shared vector, and tests wait on that vector before
 * looking at sections or requests. An answer therefore has to be set before the request, and the
 * vector cleared before waiting for a second load. The later tests cover empty and failed answers,
 * a place changed while loading, and a model released early.
 */
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "tests/support/ApiTestEnvironment.h"
#include "platform/ui/controllers/UINib.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

namespace {

// Names a city as well as a country, so a model made without a city learns one from it. Both
// banner lists are empty while hotels and offers hold one entry apiece, which lets a test tell a
// section that exists from one that has items.
const std::string kFullAnswer = R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"},
    "city_info": {"key_name": "osaka", "name": "오사카"}}, "hotels": [{"hotel_name": "호텔"}],
    "offers": [{"id": 3, "title": "민박"}], "banners": [], "lodging_banners": []})";

class AccommodationListViewModelTest : public RequestTest {
protected:
    // The base set-up runs first. The four cell classes are registered on this test's own
    // collection, so this has to happen before a model is made for it.
    void SetUp() override {
        RequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        ext::register_<KOZFullLabelCollectionViewCell>(*collection);
        ext::register_<KOZAccommodationBannerCollectionViewCell>(*collection);
        ext::register_<KOZSmallProductCollectionViewCell>(*collection);
        ext::register_<KOZFullButtonCollectionViewCell>(*collection);
    }
    // Nib registrations outlive the fixture, so they are dropped here rather than leaking into the
    // next test.
    void TearDown() override { UINib::unregisterAll(); }
    // The country is fixed to japan; a null city asks for the whole country. The callback captures
    // the fixture, which must outlive the model, and it is set after construction, so states holds
    // only changes made later.
    std::shared_ptr<KOZAccommodationListViewModel> make(std::shared_ptr<KOZCity> city) {
        auto model = KOZAccommodationListViewModel::make(
            KOZAccommodationListViewParam{KOZCountry::make("japan"), std::move(city), std::nullopt}, collection);
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
        return model;
    }
    // A status other than 200 also carries a failure message in the envelope, so answerWith("{}",
    // 500) stands for a refused request with an empty body.
    void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/hotels", ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Looks only at the last recorded state. A loaded left over from an earlier request would
    // satisfy it at once, which is why tests clear states before asking again.
    bool waitForLoaded() {
        return runMainUntil([&] { return !states.empty() && states.back() == RequestState::loaded; });
    }
    std::vector<int> sortOrders(const KOZAccommodationListViewModel& model) const {
        std::vector<int> orders;
        for (const auto& section : model.dataSource->sections()) orders.push_back(section->sortOrder);
        return orders;
    }

    std::shared_ptr<UICollectionView> collection =
        std::make_shared<UICollectionView>(CGRect{0, 0, 375, 600}, std::make_shared<UICollectionViewFlowLayout>());
    std::vector<RequestState> states;
};

TEST_F(AccommodationListViewModelTest, MadeWithFourEmptySectionsAndNothingSent) {
    auto model = make(nullptr);
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_EQ(sortOrders(*model), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(apiServer().requests().empty());
    // Sort orders run on from one accommodation type to the next: the last section of the lodging
    // block is 7, the end of the range 0 to 7 that a full answer builds. Section itself stops
    // before 4, so converting 4 yields nothing.
    EXPECT_EQ(KOZAccommodationListViewModel::intValue(KOZAccommodationListViewModel::Section::more,
                                                      KOZAccommodationListViewModel::AccommodationType::lodging),
              7);
    EXPECT_FALSE(KOZAccommodationListViewModel::section(4));
}

TEST_F(AccommodationListViewModelTest, RequestsTheHotelsOfThePlace) {
    struct Case { const char* name; std::shared_ptr<KOZCity> city; std::string query; };
    const Case cases[] = {
        {"city", KOZCity::make("osaka"), "city=osaka&country=japan"},
        {"country", nullptr, "country=japan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one server and one state vector, so each pass starts by emptying them;
        // otherwise the second would count the first one's request and see its loaded state.
        apiServer().reset();
        states.clear();
        auto model = make(c.city);
        model->requestAccommodation();
        EXPECT_EQ(model->state(), RequestState::isLoading);
        ASSERT_TRUE(waitForLoaded());
        ASSERT_EQ(apiServer().requests().size(), 1u);
        const auto request = apiServer().requests()[0];
        EXPECT_EQ(request.method + " " + request.path, "GET /v2/hotels");
        EXPECT_EQ(sortedQuery(request), c.query);
    }
}

// The model starts with no city, so the osaka found afterwards can only come from the answer. With
// a city known, the list grows from four sections to eight.
TEST_F(AccommodationListViewModelTest, AnAnswerNamingACityBuildsBothBlocksAndTellsThePlace) {
    answerWith(kFullAnswer);
    auto model = make(nullptr);
    model->requestAccommodation();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
    ASSERT_TRUE(model->city);
    EXPECT_EQ(model->city->keyName(), "osaka");
    EXPECT_EQ(model->country->name(), "일본");
    EXPECT_EQ(sortOrders(*model), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(collection->numberOfItems(2), 1);

    // Refreshing keeps all eight sections in the collection, including those without items:
    // section 0 is still there and counts 0.
    model->updateNewValue();
    EXPECT_EQ(collection->numberOfSections(), 8);
    EXPECT_EQ(collection->numberOfItems(0), 0);
}

TEST_F(AccommodationListViewModelTest, EmptyAnswersAndFailuresEndTheLoadingAndKeepTheList) {
    answerWith(kFullAnswer);
    auto model = make(KOZCity::make("osaka"));
    model->requestAccommodation();
    ASSERT_TRUE(waitForLoaded());

    // A successful answer with null data must still report loaded, yet leave the eight sections of
    // the first answer alone.
    answerWith("null");
    states.clear();
    model->requestAccommodation(true);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(sortOrders(*model).size(), 8u);

    answerWith("{}", 500);
    states.clear();
    model->requestAccommodation(false, true);  // more: no loading state first
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(states, std::vector<RequestState>{RequestState::loaded});
    EXPECT_EQ(sortOrders(*model).size(), 8u);
}

// No city is asked for or named, and the offers are empty, so even the initial four sections go,
// although the answer does hold a hotel. The manual clock holds back the deferred scroll until the
// test advances it over the emptied list.
TEST_F(AccommodationListViewModelTest, ACountryAnswerWithoutOffersLeavesNoSection) {
    ScopedManualClock clock;
    answerWith(R"({"hotels": [{"hotel_name": "호텔"}], "offers": []})");
    auto model = make(nullptr);
    model->requestAccommodation(true);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_TRUE(model->dataSource->sections().empty());
    EXPECT_EQ(collection->numberOfSections(), 0);
    RunLoop::main().advance(0.1);  // the deferred scroll finds nothing to scroll to
}

TEST_F(AccommodationListViewModelTest, ALaterPlaceWinsAndTheSamePlaceIsNotAskedTwice) {
    answerWith(kFullAnswer);
    auto model = make(KOZCity::make("tokyo"));
    model->requestAccommodation();
    model->requestAccommodation();  // already loading this place
    model->city = KOZCity::make("osaka");
    model->requestAccommodation();
    ASSERT_TRUE(waitForLoaded());
    // Gives the answer to the superseded tokyo request time to arrive, so that the count of loaded
    // states below would show it if it were taken in.
    settle();
    std::vector<std::string> asked;
    for (const auto& request : apiServer().requests()) asked.push_back(sortedQuery(request));
    std::sort(asked.begin(), asked.end());  // two at once may reach the server in either order
    EXPECT_EQ(asked, (std::vector<std::string>{"city=osaka&country=japan", "city=tokyo&country=japan"}));
    // Only the answer to the latest request was taken in.
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::loaded), 1);
}

TEST_F(AccommodationListViewModelTest, AViewModelGoneBeforeItsAnswerDropsIt) {
    answerWith(kFullAnswer);
    auto model = make(nullptr);
    // The weak pointer proves that the pending request does not keep the model alive: reset()
    // drops the test's only strong reference. The request still reaches the server, but no state
    // follows isLoading.
    std::weak_ptr<KOZAccommodationListViewModel> weak = model;
    model->requestAccommodation();
    model.reset();
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(states, std::vector<RequestState>{RequestState::isLoading});
}

}  // namespace
