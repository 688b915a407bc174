/*
 * Runs the home screen's view model against a fake API server and checks what it sends, what it
 * builds and whom it tells. A feed reaches the model in one of two ways: a start-up feed kept
 * beforehand, which is built before the request call returns, or a server answer, which needs the
 * main loop to run before the completion fires. Nearby offers come by a request of their own and
 * meet the feed in the section with sort order 4. Nibs, toasts and application state are shared by
 * the whole process, so set-up and tear-down both clear them.
 */
#include "traveler/features/home/KOZMainV2ViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/home/KOZMainV2Sections.h"
#include "traveler/features/home/rows/KOZHomeRowNibs.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

namespace {

// There is one main banner and one popup banner, so the count of one main banner in the start-up
// test also shows that the popup is not counted among them.
const std::string kFeedData = R"({"is_traveling_abroad": true, "banners": [{"id": 1}], "popup_banners": [{"id": 2}]})";

class HomeViewModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Cell registration is process-wide; emptying it first gives each test the same set of
        // nibs whatever ran before.
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        registerHomeRowNibs();
        ToastCenter::default_().cancelAll();
        resetApplicationStateForTesting();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        registerHomeRows(*table);
        model = std::make_shared<KOZMainV2ViewModel>(table);
        // The observer captures the fixture, so its token has to be removed in TearDown; a later
        // post would otherwise write into a destroyed vector.
        token = NotificationCenter::defaultCenter().addObserver(
            "mainHomeDataUpdated", [this](const Notification& note) { announced.push_back(note.userInfo); });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(token);
        ToastCenter::default_().cancelAll();
        resetApplicationStateForTesting();
        UINib::unregisterAll();
    }
    // Matching the end of the path leaves out nearby requests, and the count covers what the
    // server has recorded since its last reset.
    std::vector<ApiTestServer::Request> feedRequests() {
        std::vector<ApiTestServer::Request> found;
        for (const auto& request : apiServer().requests())
            if (request.path.ends_with("/main/content")) found.push_back(request);
        return found;
    }
    // Gives a vector of one number, the row count of the section with sort order 4, or an empty
    // vector when there is no such section. A missing section ({}) therefore differs from a
    // section without rows ({0}).
    std::vector<int> nearbyRows() {
        for (const auto& section : model->dataSource()->sections())
            if (section->sortOrder == 4) return {static_cast<int>(section->items.size())};
        return {};
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<KOZMainV2ViewModel> model;
    NotificationToken token;
    std::vector<Variant::Map> announced;
};

TEST_F(HomeViewModelTest, StartUpFeedIsBuiltOnceWithoutARequest) {
    startupMainV2Protocol() = makeModel<KOZMainV2>(*JSON::parse(kFeedData));
    int done = 0;
    bool reminded = false;
    // The flag turns true only if the handler is called with an empty reservation, which is what
    // this feed leads to.
    model->openRegistScorePopupHandler = [&](auto reservation) { reminded = !reservation; };
    model->request(std::nullopt, std::nullopt, false, [&] { ++done; });
    // The main loop has not run since the call, so the completion must have fired inside request.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(reminded);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].contains("mainHomeData"));
    // Building takes the feed out of its slot; that is why the second request below has to go to
    // the server.
    EXPECT_FALSE(startupMainV2Protocol());
    // The state follows server requests, not builds: the sections are there, yet no request has
    // been made.
    EXPECT_EQ(model->state(), KOZMainV2ViewModel::RequestState::notLoaded);
    EXPECT_EQ(model->dataSource()->sections().size(), 10u);
    EXPECT_EQ(model->mainBanners().size(), 1u);
    EXPECT_TRUE(feedRequests().empty());

    model->request(std::nullopt, std::nullopt, false, [&] { ++done; });
    ASSERT_TRUE(runMainUntil([&] { return done == 2; }));
    EXPECT_EQ(feedRequests().size(), 1u);
}

// The start's feed is asked signed out; whichever way a member signs in
// before the home is built or asked again (a log-in, a sign-up, a kept
// login read), the home asks the member's own feed rather than build the
// device's: its hearts and its review prompt are the member's.
TEST_F(HomeViewModelTest, AStartUpFeedOfASessionThatEndedIsNotBuilt) {
    // The empty entry stands for a member who signed in and left again. The session is then signed
    // out, just as when the feed was kept, and the feed must still be refused, so comparing only
    // the current member would not be enough.
    const std::vector<std::optional<std::string>> signedInSince = {"traveller", std::nullopt};
    for (const auto& member : signedInSince) {
        SCOPED_TRACE(member.value_or("nobody"));
        apiServer().reset();
        keepStartupFeed(makeModel<KOZMainV2>(*JSON::parse(kFeedData)));
        KOZSession::setMember(std::string("reviewer"));
        if (!member) KOZSession::setMember(std::nullopt);
        else KOZSession::setMember(member);
        bool done = false;
        model->request(std::nullopt, std::nullopt, false, [&] { done = true; });
        // Checked before the main loop runs: a kept feed would already have completed here, while
        // a server answer cannot have.
        EXPECT_FALSE(done) << "the device's feed is no feed of the session under way";
        ASSERT_TRUE(runMainUntil([&] { return done; }));
        EXPECT_EQ(feedRequests().size(), 1u);
        EXPECT_FALSE(startupMainV2Protocol());
        // Signing out lets the next round keep its feed in a signed-out session, as at a real
        // start.
        KOZSession::setMember(std::nullopt);
    }
    // Kept for the session under way, it is built as it is.
    apiServer().reset();
    keepStartupFeed(makeModel<KOZMainV2>(*JSON::parse(kFeedData)));
    bool done = false;
    model->request(std::nullopt, std::nullopt, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(feedRequests().empty());
}

TEST_F(HomeViewModelTest, FeedParameters) {
    struct Case { const char* name; std::optional<double> lat, lng; bool outbound; std::vector<std::string> keys; };
    const std::vector<Case> cases{
        {"nothing", std::nullopt, std::nullopt, false, {}},
        {"position", 37.5, 127.0, false, {"lat", "lng"}},
        {"outbound without position", std::nullopt, std::nullopt, true, {"ip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        bool done = false;
        // One model serves all the cases, so each request must finish before the next starts; a
        // call made while one is under way would send nothing.
        model->request(c.lat, c.lng, c.outbound, [&] { done = true; });
        ASSERT_TRUE(runMainUntil([&] { return done; }));
        const auto sent = feedRequests();
        ASSERT_EQ(sent.size(), 1u);
        std::vector<std::string> keys;
        for (const auto& [key, value] : sent[0].query) keys.push_back(key);
        // Sorting makes the comparison independent of the order in which the query holds its keys.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(HomeViewModelTest, ARequestWhileOneIsUnderWaySendsNothingAndCompletesWithIt) {
    ScopedKOZLogCapture log;
    apiServer().setReply("GET /v2/main/content", ApiTestServer::envelope(200, "", kFeedData));
    int first = 0, second = 0;
    model->request(37.5, 127.25, false, [&] { ++first; });
    // The second call comes before the main loop has run, so the first is surely still waiting.
    // Its own arguments are not sent; it only shares the first one's completion.
    model->request(std::nullopt, std::nullopt, false, [&] { ++second; });
    ASSERT_TRUE(runMainUntil([&] { return first && second; }));
    // The extra turn gives a late second request or a repeated completion the chance to appear
    // before the counts are read.
    settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(feedRequests().size(), 1u);
    EXPECT_EQ(announced.size(), 1u);
    // The position reaches no log line.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("127.25"), std::string::npos) << line;
}

// The completion fires on failure too, so a caller waiting on it is not left hanging.
TEST_F(HomeViewModelTest, AFailedFeedCompletesWithoutBuildOrNotification) {
    apiServer().setReply("GET /v2/main/content", ApiTestServer::envelope(500, "server"));
    bool done = false;
    model->request(std::nullopt, std::nullopt, false, [&] { done = true; });
    ASSERT_TRUE(runMainUntil([&] { return done; }));
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(model->dataSource()->sections().empty());
    // Here loaded means that the request has ended, not that a feed is present: the sections are
    // still empty.
    EXPECT_EQ(model->state(), KOZMainV2ViewModel::RequestState::loaded);
}

TEST_F(HomeViewModelTest, NearbyOffersFillTheSectionOrWaitForTheNextBuild) {
    apiServer().setReply("GET /v2/offers/nearby",
                         ApiTestServer::envelope(200, "", R"({"offers": [{"id": 5}, {"id": 6}]})"));
    model->isAgreeGetAuthorizationLocation = true;
    model->getNearby(37.5, 127.0);
    ASSERT_TRUE(runMainUntil([&] { return !apiServer().requests().empty(); }));
    // The wait above ends when the server has seen the request; this lets the model handle the
    // answer as well.
    settle();
    const auto sent = apiServer().requests().back();
    EXPECT_EQ(sent.query.at("ignore_wait_confirm"), "true");
    EXPECT_EQ(sent.query.at("order"), "distance");
    EXPECT_TRUE(sent.query.contains("lat") && sent.query.contains("lng"));
    EXPECT_TRUE(model->dataSource()->sections().empty());  // kept: no feed is shown yet

    apiServer().setReply("GET /v2/main/content", ApiTestServer::envelope(200, "", kFeedData));
    bool done = false;
    model->request(std::nullopt, std::nullopt, false, [&] { done = true; });
    ASSERT_TRUE(runMainUntil([&] { return done; }));
    // The kept offers enter with this build. The number is rows, not offers: two offers give two
    // rows here, and the single offer passed to updateNearby below gives two as well.
    EXPECT_EQ(nearbyRows(), std::vector<int>{2});

    // After a build, an answer fills the section whatever the builder showed.
    model->isAgreeGetAuthorizationLocation = false;
    done = false;
    model->request(std::nullopt, std::nullopt, false, [&] { done = true; });
    ASSERT_TRUE(runMainUntil([&] { return done; }));
    model->updateNearby({makeModel<KOZOffer>(*JSON::parse(R"({"id": 9})"))});
    EXPECT_EQ(nearbyRows(), std::vector<int>{2});
}

TEST_F(HomeViewModelTest, EmptyNearbyAnswerShowsTheToastAndNoHistorySendsNothing) {
    // Without a history getNearby stops before sending, even though a position is given.
    model->isHaveHistory = false;
    model->getNearby(37.5, 127.0);
    settle();
    EXPECT_TRUE(apiServer().requests().empty());

    model->isHaveHistory = true;
    apiServer().setReply("GET /v2/offers/nearby", ApiTestServer::envelope(200, "", R"({"offers": []})"));
    model->getNearby(37.5, 127.0);
    // An empty list is a successful answer, yet it shows a message instead of passing silently.
    ASSERT_TRUE(runMainUntil([&] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), "지금, 근처에서 바로 예약할 수 있는 상품이 없습니다.");
}

TEST_F(HomeViewModelTest, PositionsAreMaskedInLogLines) {
    EXPECT_TRUE(koz_log::isSecretKey("lat"));
    EXPECT_TRUE(koz_log::isSecretKey("lng"));
    // Keys are compared whole: "latest" starts with "lat" but stays readable.
    EXPECT_FALSE(koz_log::isSecretKey("latest"));
    EXPECT_EQ(koz_log::redacted(R"({"lat": 37.5, "lng": 127.0, "page": 1})").find("37.5"), std::string::npos);
}

}  // namespace
