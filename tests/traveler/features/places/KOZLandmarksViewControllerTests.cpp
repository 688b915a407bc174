#include "traveler/features/places/KOZLandmarksViewController.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/places/KOZLandmarksViewModel.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_landmarks_view_controller_tests {

namespace {

using namespace places_test;
using Section = KOZLandmarksViewModel::Section;

const std::string kOsaka = R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
    "landmarks": [{"id": 1, "key_name": "castle", "name": "오사카성", "offers_count": 12},
                  {"id": 2, "key_name": "tower", "name": "츠텐카쿠", "offers_count": 3},
                  {"id": 3, "key_name": "port", "name": "A&B#C/D", "offers_count": 0}]})";

class LandmarksTest : public PlacesTest {
protected:
    void SetUp() override {
        PlacesTest::SetUp();
        KOZPlacesScreens::shared().offers = [this](const Variant::Map& parameter) {
            std::string keys;
            for (const auto& [key, value] : parameter)
                keys += (keys.empty() ? "" : " ") + key + "=" +
                        (value.text() ? *value.text()
                                      : value.objectAs<KOZLandmarkProtocol>()->name());
            analytics->note("offers " + keys);
        };
    }
    void TearDown() override {
        screen.reset();
        PlacesTest::TearDown();
    }

    void open(std::shared_ptr<KOZCity> city, const std::string& data = kOsaka, int status = 200) {
        apiServer().setReply("GET /v2/landmarks",
                             ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
        screen = std::make_shared<KOZLandmarksViewController>();
        screen->viewParam = KOZLandmarksViewParam{KOZCountry::make("japan", "일본"), std::move(city), std::nullopt};
        navigation->pushViewController(screen, false);
        screen->loadViewIfNeeded();
    }
    bool waitForLoaded() {
        return runMainUntil([&] { return screen->state() == RequestState::loaded; });
    }
    KOZLandmarksViewModel& model() { return *screen->viewModel; }
    std::string summary() {
        auto info = model().dataSource->section(static_cast<int>(Section::info));
        if (!info || info->items.empty()) return "<none>";
        return std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(info->items[0])->attributedText.string();
    }
    std::size_t tiles() { return model().dataSource->section(static_cast<int>(Section::landmark))->items.size(); }

    std::shared_ptr<KOZLandmarksViewController> screen;
};

TEST_F(LandmarksTest, AsksForThePlaceAndSumsItUp) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZCity> city;
        std::string data;
        std::string query;
        std::string summary;
        std::size_t tiles;
    };
    const Case cases[] = {
        {"city", KOZCity::make("osaka", "오사카"), kOsaka, "city=osaka&country=japan",
         "오사카 여행자들이 많이 찾는 3개의 관광 명소입니다.", 3},
        {"city without landmarks", KOZCity::make("osaka", "오사카"), R"({"landmarks": []})", "city=osaka&country=japan",
         "오사카 여행자들이 많이 찾는 0개의 관광 명소입니다.", 0},
        {"country named by the answer", nullptr, kOsaka, "country=japan",
         "일본 여행자들이 많이 찾는 3개의 관광 명소입니다.", 3},
        {"country the answer does not name", nullptr, R"({"landmarks": [{"id": 1, "name": "성"}]})", "country=japan",
         " 여행자들이 많이 찾는 1개의 관광 명소입니다.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        open(c.city, c.data);
        EXPECT_EQ(screen->state(), RequestState::isLoading);
        ASSERT_TRUE(waitForLoaded());
        ASSERT_EQ(apiServer().requests().size(), 1u);
        EXPECT_EQ(apiServer().requests()[0].path, "/v2/landmarks");
        EXPECT_EQ(sortedQuery(apiServer().requests()[0]), c.query);
        EXPECT_EQ(summary(), c.summary);
        EXPECT_EQ(tiles(), c.tiles);
        EXPECT_EQ(model().landmarks.size(), c.tiles);
    }
}

TEST_F(LandmarksTest, FailuresAndEmptyAnswersEndLoadingAndKeepTheList) {
    open(KOZCity::make("osaka", "오사카"), "{}", 500);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(summary(), "<none>");
    EXPECT_EQ(tiles(), 0u);

    apiServer().setReply("GET /v2/landmarks", ApiTestServer::envelope(200, "", kOsaka));
    model().requestLandmarks(false, true);  // more: no loading state first
    ASSERT_TRUE(runMainUntil([&] { return tiles() == 3; }));

    apiServer().setReply("GET /v2/landmarks", ApiTestServer::envelope(200, "", "null"));
    model().requestLandmarks();
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(tiles(), 3u);
    EXPECT_EQ(model().dataSource->section(static_cast<int>(Section::info))->items.size(), 1u);
}

TEST_F(LandmarksTest, EachAnswerReplacesTheLandmarksSoTilesAndTapsAgree) {
    open(KOZCity::make("osaka", "오사카"));
    ASSERT_TRUE(waitForLoaded());
    apiServer().setReply("GET /v2/landmarks", ApiTestServer::envelope(200, "", R"({"landmarks": [
        {"id": 9, "name": "교토타워"}]})"));
    model().requestLandmarks(true);
    ASSERT_TRUE(waitForLoaded());
    ASSERT_TRUE(runMainUntil([&] { return tiles() == 1; }));
    ASSERT_EQ(model().landmarks.size(), 1u);
    EXPECT_EQ(model().landmarks[0]->name(), "교토타워");
    EXPECT_EQ(model().dataSource->section(static_cast<int>(Section::info))->items.size(), 1u)
        << "the summary is updated in place";
    EXPECT_EQ(summary(), "오사카 여행자들이 많이 찾는 1개의 관광 명소입니다.");
}

TEST_F(LandmarksTest, ARefreshGoesBackToTheTopAndIsNotSentTwice) {
    open(KOZCity::make("osaka", "오사카"));
    ASSERT_TRUE(waitForLoaded());
    screen->collectionView->setContentOffset(CGPoint{0, 300});
    model().requestLandmarks(true);
    model().requestLandmarks(true);  // one already under way
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    ASSERT_TRUE(waitForLoaded());
    settleRequestsForTesting();
    EXPECT_EQ(screen->collectionView->contentOffset().y, 0);
    EXPECT_EQ(apiServer().requests().size(), 2u);
}

TEST_F(LandmarksTest, ATilePostsBothClicksThenOpensItsOffers) {
    struct Case { const char* name; std::shared_ptr<KOZCity> city; int item; std::vector<std::string> steps; };
    const Case cases[] = {
        {"city", KOZCity::make("osaka", "오사카"), 0,
         {"clickLandmark landmark_list - 1", "fir:select_landmark", "offers city=osaka country=japan landmark=오사카성"}},
        {"country", nullptr, 2,
         {"clickLandmark landmark_list - 3", "fir:select_landmark", "offers country=japan landmark=A&B#C/D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.city);
        ASSERT_TRUE(waitForLoaded());
        freshAnalytics();
        screen->didSelectItemAt(*screen->collectionView, IndexPath::forItem(c.item, static_cast<int>(Section::landmark)));
        EXPECT_EQ(analytics->steps(), c.steps);
        const auto& record = FIRAnalytics::loggedEvents().back();
        EXPECT_EQ(record.parameters.at("firebase_screen"), Variant("landmark"));
        EXPECT_EQ(record.parameters.at("section_name"), Variant("landmark_list"));
    }

    freshAnalytics();
    screen->didSelectItemAt(*screen->collectionView, IndexPath::forItem(0, static_cast<int>(Section::info)));
    screen->didSelectItemAt(*screen->collectionView, IndexPath::forItem(7, static_cast<int>(Section::landmark)));
    screen->didSelectItemAt(*screen->collectionView, IndexPath::forItem(-1, static_cast<int>(Section::landmark)));
    EXPECT_TRUE(analytics->steps().empty()) << "the summary and taps past the tiles open nothing";
}

TEST_F(LandmarksTest, TilesTakeTwoColumnsAndTheSummaryFitsBetweenTheInsets) {
    open(KOZCity::make("osaka", "오사카"));
    ASSERT_TRUE(waitForLoaded());
    auto& collection = *screen->collectionView;
    auto& layout = *collection.collectionViewLayout();
    struct Case { const char* name; CGFloat width; CGSize tile; };
    const Case cases[] = {
        {"375", 375, CGSize{165, 160}},
        {"414", 414, CGSize{184.5, 173}},
        {"320", 320, CGSize{137.5, 110 * 137.5 / 165 + 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        collection.setFrame(CGRect{0, 0, c.width, 600});
        EXPECT_EQ(screen->sizeForItemAt(collection, layout, IndexPath::forItem(0, 1)), std::optional(c.tile));
    }
    EXPECT_EQ(screen->sizeForItemAt(collection, layout, IndexPath::forItem(0, 0)),
              std::optional(CGSize{SCREEN_WIDTH() - 32, 51}));
    EXPECT_EQ(screen->insetForSectionAt(collection, layout, 0), std::optional(UIEdgeInsets{0, 16, 0, 16}));
    EXPECT_EQ(screen->minimumLineSpacingForSectionAt(collection, layout, 1), std::optional<CGFloat>(8));
    EXPECT_EQ(screen->minimumLineSpacingForSectionAt(collection, layout, 0), std::optional<CGFloat>(0));
    EXPECT_EQ(screen->minimumInteritemSpacingForSectionAt(collection, layout, 1), std::optional<CGFloat>(13));
}

TEST_F(LandmarksTest, EveryAppearanceShowsAnOpaqueBarAndReportsTheScreenWithoutReloading) {
    open(KOZCity::make("osaka", "오사카"));
    ASSERT_TRUE(waitForLoaded());
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("관광 명소"));
    navigation->setNavigationBarHidden(true, false);
    navigation->navigationBar()->isTranslucent = true;
    screen->viewWillAppear(false);
    screen->viewDidAppear(false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent);
    EXPECT_EQ(analytics->steps().back(), "fir:koz_screen_view");
    EXPECT_EQ(FIRAnalytics::loggedEvents().back().parameters.at("screen_name"), Variant("landmark"));
    EXPECT_EQ(lastScreenName(), "landmark");
    settleRequestsForTesting();
    EXPECT_EQ(apiServer().requests().size(), 1u);
}

TEST_F(LandmarksTest, SearchOpensTheOlderSearchScreenWhenItIsThere) {
    open(KOZCity::make("osaka", "오사카"));
    screen->rightButtonAction();
    EXPECT_FALSE(navigation->presentedViewController()) << "no search scene registered";
    UIStoryboard::registerScene("Search", "KOZSearchNavigationController", [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<UINavigationController>(std::make_shared<UIViewController>()));
    });
    screen->rightButtonAction();
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController()));
}

}  // namespace

}  // namespace koz_landmarks_view_controller_tests
