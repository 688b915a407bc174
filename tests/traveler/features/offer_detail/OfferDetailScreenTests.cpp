/*
 * Drives the offer detail screen inside a navigation stack and checks what it shows, logs and
 * opens while it loads, succeeds, fails, scrolls, reappears and closes. The fixture builds a fresh
 * screen for offer 101; a test then sets the server's reply, shows the screen and turns the main
 * loop until the answer has arrived. The reply has to be in place before the view loads, because
 * loading the view sends the request. Some checks read the screen before the loop turns, while the
 * answer cannot yet have been handled. The last test covers status bar arithmetic and needs no
 * screen.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ScreenTest.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailRowNibs.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace offer_detail_screen_tests {

namespace {

using Screen = KOZNewOfferDetailViewController;
using State = KOZNewOfferDetailViewModel::State;

// The id in this path, in the reply below and in the fixture's offerInformation must stay the
// same, or the request finds no prepared answer.
const char* const kDetailPath = "GET /v2/offers/101";
// The values are chosen to be told apart in the checks: two photos give the counter "1 / 2", 101
// in wished_offer_ids selects the wish button, the video shows the guide button, and the category
// code differs from the type so that item_category and content_type cannot be swapped unnoticed.
const char* const kDetail = R"({"wished_offer_ids": [101], "recommend_offers": [],
    "offer": {"id": 101, "type": "tour", "title": "야경 투어", "category_info": {"code": "guide_tour"},
              "video": {"embed_url": "https://video.example/101"},
              "descriptive_images": [{"description": "a", "image": {"urls": {"medium": "http://127.0.0.1:1/d.jpg"}}}],
              "photos": [{"urls": {"medium": "http://127.0.0.1:1/1.jpg"}}, {"urls": {"medium": "http://127.0.0.1:1/2.jpg"}}]}})";

// Names in logging order, so back() is the newest event.
std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& event : FIRAnalytics::loggedEvents()) names.push_back(event.name);
    return names;
}

// Returns copies, so a result stays as it was even when more events are logged later. An empty
// list means the event was not posted.
std::vector<FIRAnalytics::LoggedEvent> eventsNamed(const std::string& name) {
    std::vector<FIRAnalytics::LoggedEvent> found;
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == name) found.push_back(event);
    return found;
}

// The screen at the top of a navigation stack in a key window, its detail
// answered by the test API.
class OfferDetailScreenTest : public ScreenTest {
protected:
    // Storyboard and nibs are registered before a view is loaded from them. The screen is only
    // created here, not pushed, so a test can still change its offerInformation and set the reply
    // first.
    void SetUp() override {
        ScreenTest::SetUp();
        Screen::registerStoryboard();
        registerCellNibs();
        registerCarouselCellNibs();
        registerOfferDetailRowNibs();
        root = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(root);
        screen = std::make_shared<Screen>();
        screen->offerInformation = Screen::OfferWithID{101};
    }
    // Pushes without animation and turns the main queue once. Tests that must see the screen
    // before the answer push by hand instead, since an answer may already be handled when this
    // returns.
    void push() {
        navigation->pushViewController(screen, false);
        RunLoop::main().drain();
    }
    bool waitForLoaded() {
        // The state alone is not enough: a failed load also ends in loaded, but without an
        // offerDetail. The result is false when the wait runs out, which is why callers assert it.
        return runMainUntil([&] { return screen->state() == State::loaded && screen->offerDetail; });
    }
    // Outlets are weak, so this gives null for a label that does not exist. Callers dereference
    // the result directly and therefore need the view to be loaded.
    std::shared_ptr<UILabel> label(const std::weak_ptr<UILabel>& outlet) const { return outlet.lock(); }

    // Sits below the screen in the stack, so that a pop has somewhere to land and can be
    // recognised.
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<Screen> screen;
};

TEST_F(OfferDetailScreenTest, AnIdLoadsTheDetailOnceAndFillsTheChromeWhenItArrives) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    // Read before the main queue turns: a loopback answer can be in by then.
    navigation->pushViewController(screen, false);
    EXPECT_EQ(screen->state(), State::isLoading) << "the request starts while the view loads";
    EXPECT_TRUE(label(screen->offerIDLabel)->isHidden());
    EXPECT_TRUE(label(screen->photoCountLabel)->isHidden());
    EXPECT_FALSE(label(screen->offerTitleLabel)->text()) << "nothing is shown before the answer";
    EXPECT_TRUE(eventsNamed("view_item").empty());
    // The button starts transparent; the fade checked at the end of this test only proves
    // something because of this starting value.
    EXPECT_EQ(screen->purchaseButton.lock()->alpha(), 0);

    ASSERT_TRUE(waitForLoaded());
    // Only offer requests are counted, so other traffic to the test server cannot disturb the
    // check that the detail is asked for once.
    std::vector<ApiTestServer::Request> sent;
    for (const auto& request : apiServer().requests())
        if (request.path.find("/offers/") != std::string::npos) sent.push_back(request);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/v2/offers/101");
    EXPECT_TRUE(sent[0].query.empty());

    EXPECT_EQ(label(screen->offerTitleLabel)->text(), "야경 투어");
    EXPECT_EQ(label(screen->offerIDLabel)->text(), "상품번호: 101");
    EXPECT_FALSE(label(screen->offerIDLabel)->isHidden());
    EXPECT_EQ(label(screen->photoCountLabel)->text(), "1 / 2");
    EXPECT_FALSE(label(screen->photoCountLabel)->isHidden());
    EXPECT_FALSE(screen->guideVideoButton.lock()->isHidden()) << "the offer has a video";
    EXPECT_TRUE(screen->wishButton.lock()->isSelected()) << "101 is among the wished offers";
    EXPECT_TRUE(screen->headerViewModel);
    // With only an id there is no offer to report at first, so the event must wait for the detail
    // and then come exactly once.
    ASSERT_EQ(eventsNamed("view_item").size(), 1u);
    const auto item = eventsNamed("view_item").front().parameters;
    EXPECT_EQ(item.at("item_id"), Variant(std::int64_t{101}));
    EXPECT_EQ(item.at("item_category"), Variant("guide_tour"));
    EXPECT_EQ(item.at("content_type"), Variant("tour"));
    // Polled rather than read once, because the alpha reaches 1 through an animation after the
    // state has already changed.
    EXPECT_TRUE(runMainUntil([&] { return screen->purchaseButton.lock()->alpha() == 1; }))
        << "the purchase button fades in once loading has ended";
    EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
}

TEST_F(OfferDetailScreenTest, AnOfferInHandIsShownAtOnceAndViewItemIsPostedOnlyForIt) {
    // The card differs from the detail in title, type and number of photos (three against two), so
    // each value on the screen tells which of the two it came from.
    auto card = makeModel<KOZOffer>(*JSON::parse(R"({"id": 101, "type": "eticket", "title": "카드 제목",
        "photos": [{"urls": {}}, {"urls": {}}, {"urls": {}}]})"));
    screen->offerInformation = Screen::Offer{card};
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    // Loads the view without showing it, which already starts the request. The push below reuses
    // this view and does not load it again.
    screen->loadViewIfNeeded();
    EXPECT_TRUE(UIApplication::shared().isNetworkActivityIndicatorVisible) << "while the detail loads";
    // Read before the main queue turns: a loopback answer can be in by then.
    navigation->pushViewController(screen, false);
    EXPECT_EQ(label(screen->offerTitleLabel)->text(), "카드 제목");
    EXPECT_EQ(label(screen->offerIDLabel)->text(), "상품번호: 101");
    EXPECT_EQ(label(screen->photoCountLabel)->text(), "1 / 3");
    EXPECT_TRUE(label(screen->photoCountLabel)->isHidden()) << "the counter waits for the detail";
    EXPECT_TRUE(screen->guideVideoButton.lock()->isHidden()) << "the card has no video";
    EXPECT_FALSE(screen->offer()) << "the screen's offer is the detail's, absent until it arrives";
    ASSERT_EQ(eventsNamed("view_item").size(), 1u);
    // The card's type, not the "tour" of the detail, shows that the event was posted from the
    // offer in hand.
    EXPECT_EQ(eventsNamed("view_item").front().parameters.at("content_type"), Variant("eticket"));

    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(label(screen->offerTitleLabel)->text(), "야경 투어") << "the detail fills the chrome again";
    EXPECT_FALSE(label(screen->photoCountLabel)->isHidden());
    // The detail has now arrived with another type, and still no second event follows.
    EXPECT_EQ(eventsNamed("view_item").size(), 1u) << "posted once per screen";
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible);
}

TEST_F(OfferDetailScreenTest, AFailedLoadAlertsAndTheAlertsButtonLeavesTheScreen) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(404, "없는 상품입니다."));
    push();
    // Casting a null presented controller gives null, so the condition stays false both while
    // nothing is presented and while something other than an alert is.
    ASSERT_TRUE(runMainUntil([&] { return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController()) != nullptr; }));
    auto alert = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    EXPECT_EQ(alert->message(), "없는 상품입니다.");
    // A failure ends loading as well; only the absent offerDetail tells it from a success.
    EXPECT_EQ(screen->state(), State::loaded);
    EXPECT_FALSE(screen->offerDetail);
    // Gives a fade that was started by mistake the time to show before the alpha is read.
    settle();
    EXPECT_EQ(screen->purchaseButton.lock()->alpha(), 0) << "no titleless button after a failed load";
    ASSERT_TRUE(alert->tapAction("확인"));
    // Leaving is awaited, as the pop need not be finished when the tap returns.
    EXPECT_TRUE(runMainUntil([&] { return navigation->topViewController() == root; })) << "the screen is popped";
}

TEST_F(OfferDetailScreenTest, ScrollingFadesTheNavigationViewAndStretchesTheHeaderPastItsThresholds) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    push();
    ASSERT_TRUE(waitForLoaded());
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table->attachedParallaxHeader());
    EXPECT_EQ(table->attachedParallaxHeader()->view(), screen->headerView);
    EXPECT_EQ(table->contentInset().top, Screen::headerHeight);
    EXPECT_EQ(table->contentInset().bottom, 104);
    // The offset starts at minus the header height, because the top inset makes room for the
    // header above the first row. Offsets in this test are therefore negative while the photos are
    // in view.
    EXPECT_EQ(table->contentOffset().y, -Screen::headerHeight) << "the photos show whole at rest";
    EXPECT_TRUE(screen->shouldNavigationViewHidden());
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);

    struct Step {
        // The limit is -64: at -63.5 the navigation view shows, at exactly -64 it is hidden. Apart
        // from the last step, hidden flips every time, so a stale value cannot pass. A NaN offset
        // has to count as hidden, which is what a test such as y > -64 yields, since comparisons
        // with NaN are false.
        CGFloat y;
        bool hidden;
    } steps[] = {{-63.5, false}, {-64, true}, {0, false}, {-220, true}, {std::nan(""), true}};
    for (const auto& step : steps) {
        table->setContentOffset({0, step.y});
        EXPECT_EQ(screen->shouldNavigationViewHidden(), step.hidden) << step.y;
        EXPECT_EQ(screen->preferredStatusBarStyle(),
                  step.hidden ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_)
            << step.y;
        // The decision changes at once but the alpha follows by animation, so it is awaited until
        // it is exactly 0 or 1.
        EXPECT_TRUE(runMainUntil([&] { return screen->navigationView.lock()->alpha() == (step.hidden ? 0 : 1); }))
            << step.y;
    }

    auto photosHeight = screen->photoCollectionViewHeightConstraint.lock();
    // Taken after the steps above, none of which pulls beyond 240, so it is still the unstretched
    // height.
    const CGFloat resting = photosHeight->constant();
    table->setContentOffset({0, -240});
    EXPECT_EQ(photosHeight->constant(), resting) << "exactly 240 does not stretch";
    table->setContentOffset({0, -241});
    // Past the limit the height is the distance pulled: an offset of -241 gives 241, so the photos
    // fill the gap.
    EXPECT_EQ(photosHeight->constant(), 241);

}

TEST_F(OfferDetailScreenTest, EachAppearancePostsTheVisitNoticeAndTheScreenViewAndHidesTheBar) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    int visits = 0;
    auto token = NotificationCenter::defaultCenter().addObserver("HomeRefreshForVisited", [&](const Notification&) { ++visits; });
    // Gives the event a known previous screen. If the screen recorded its own name before posting,
    // previous_screen_name would read "offer_detail" instead of "home".
    setLastScreenName("home");
    push();
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    auto views = eventsNamed("koz_screen_view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].parameters.at("screen_name"), Variant("offer_detail"));
    EXPECT_EQ(views[0].parameters.at("previous_screen_name"), Variant("home")) << "recorded after the post";
    EXPECT_EQ(lastScreenName(), "offer_detail");

    // Covering the screen and popping back makes it appear a second time without loading its view
    // again.
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    // Shown on purpose, so that the hidden bar found below is the work of the second appearance
    // and not left over from the first.
    navigation->setNavigationBarHidden(false);
    navigation->popViewController(false);
    RunLoop::main().drain();
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(eventsNamed("koz_screen_view").size(), 2u);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // The observer writes to the local counter through a reference, so it is taken off while the
    // counter still exists.
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(OfferDetailScreenTest, RowsWithAHeightAreExactlyThatTallAndTheOthersSizeThemselves) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    push();
    ASSERT_TRUE(waitForLoaded());
    auto table = screen->tableView.lock();
    // Counts the rows that went through the first branch; without it the loop would also pass on a
    // table that has no such row.
    int sized = 0;
    const auto& sections = screen->viewModel->tableViewDataSource()->sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t r = 0; r < sections[s]->items.size(); ++r) {
            // The row comes first and the section second, so IndexPath{0, 99} below means row 0 of
            // section 99.
            const IndexPath path{static_cast<int>(r), static_cast<int>(s)};
            auto heightable = std::dynamic_pointer_cast<TableViewHeightable>(sections[s]->items[r]);
            if (heightable) {
                ++sized;
                EXPECT_EQ(screen->heightForRowAt(*table, path), heightable->height);
            } else {
                // No value means the row has no fixed height and the table measures it from its
                // content.
                EXPECT_FALSE(screen->heightForRowAt(*table, path));
            }
        }
    }
    EXPECT_GT(sized, 0) << "the descriptive image rows carry heights";
    EXPECT_FALSE(screen->heightForRowAt(*table, IndexPath{0, 99})) << "a row outside the table";
}

TEST_F(OfferDetailScreenTest, TheReviewsLinkPostsItsEventAndPushesTheReviewScreenWithoutTheBottomBar) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    std::shared_ptr<KOZOfferDetailProtocol> handed;
    // The factory is replaced by one that keeps its argument, which shows that the review screen
    // is given the very detail object the screen holds and not another one.
    KOZOfferDetailScreens::shared().makeReviewMenu = [&](const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
        handed = detail;
        return std::make_shared<UIViewController>();
    };
    push();
    ASSERT_TRUE(waitForLoaded());
    screen->viewModel->handlers().pushMoreReviewsHandler();
    EXPECT_EQ(eventNames().back(), "click_reviewevent");
    EXPECT_EQ(handed, screen->offerDetail);
    auto top = navigation->topViewController();
    // Fatal on purpose: if nothing was pushed, the flag below would be read from the offer screen
    // itself.
    ASSERT_NE(top, screen);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed);
}

TEST_F(OfferDetailScreenTest, ATouchedPlacePushesTheCityOrElseTheCountry) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(200, "", kDetail));
    // Both routes answer with a controller titled by its own pattern, so the title on top tells
    // which one was opened. The pattern is captured by value because the loop variable is gone
    // when the route is called.
    for (const char* pattern : {"koz://cities/<key>", "koz://countries/<key>"}) {
        navigator().register_(pattern, [pattern](const URLConvertible&, const URLMatchValues&, const std::any&) {
            auto place = std::make_shared<UIViewController>();
            place->setTitle(pattern);
            return place;
        });
    }
    push();
    ASSERT_TRUE(waitForLoaded());
    auto country = KOZCountry::make("japan");
    auto city = KOZCity::make("osaka");
    const auto& touched = screen->viewModel->handlers().touchedLocationHandler;
    // With both places given the city wins; the country is used only when the city is null.
    touched(country, city);
    EXPECT_EQ(navigation->topViewController()->title(), "koz://cities/<key>");
    navigation->popViewController(false);
    touched(country, nullptr);
    EXPECT_EQ(navigation->topViewController()->title(), "koz://countries/<key>");
    navigation->popViewController(false);
    // With neither place nothing is pushed, and the offer screen stays on top.
    touched(nullptr, nullptr);
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(OfferDetailScreenTest, AScreenClosedBeforeTheAnswerHearsNothing) {
    apiServer().setReply(kDetailPath, ApiTestServer::envelope(404, "fail"));
    std::weak_ptr<Screen> weak = screen;
    // The request may reach the server only after the screen is gone, so its arrival is recognised
    // by a count that grows past this one.
    const auto before = apiServer().requests().size();
    screen->loadViewIfNeeded();
    // The screen was never pushed, so the fixture held the only owning pointer of the test. Should
    // the pending request or its callback own the screen, the weak pointer would not expire.
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "a pending request keeps no screen alive";
    ASSERT_TRUE(runMainUntil([&] { return apiServer().requests().size() > before; }));
    // The request has arrived by now; this leaves time for the 404 to come back, which is when an
    // alert would appear.
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "no alert for a screen that is gone";
}

TEST(OfferDetailLayoutTest, TheScreenGrowsByTheWholeStatusBarAboveTwentyPoints) {
    // Only the part above 20 counts: 44 - 20 = 24 and 47 - 20 = 27. At 20 or below the result is
    // 0, so a status bar of height 0 gives 0 and not -20.
    EXPECT_EQ(offerDetailScreenStatusBarExtraHeight(44), 24);
    EXPECT_EQ(offerDetailScreenStatusBarExtraHeight(47), 27);
    EXPECT_EQ(offerDetailScreenStatusBarExtraHeight(20), 0);
    EXPECT_EQ(offerDetailScreenStatusBarExtraHeight(0), 0);
}

}  // namespace

}  // namespace offer_detail_screen_tests
