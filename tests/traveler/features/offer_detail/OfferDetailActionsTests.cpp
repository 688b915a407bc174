/*
 * Drives the offer detail screen by its buttons and checks what comes out: routes, events,
 * requests, toasts and the look of the purchase button. The fixture's open() sets the API answer,
 * shows the screen for offer 101, normally waits for the detail, then empties the journal, so
 * lines() holds what the test itself caused. The journal is both the statistics sender and the
 * place where replaced routes write, which puts clicks, events and presentations into one ordered
 * list. Tests that need a session log in before they open the screen.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "tests/traveler/auth/AuthTestSupport.h"
#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/booking/KOZReserveViewController.h"
#include "traveler/features/screens/KOZOfferDetailShareViewController.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Method and path under which the reply is set. The 101 must agree with the OfferWithID that
// open() gives the screen and with the id in the offer texts that expect "101" in the journal.
constexpr const char* kActionsDetailPath = "GET /v2/offers/101";
// Registered as an asset in SetUp and removed again by the test of the absent icon; the look cases
// compare the button image's name with it.
constexpr const char* kInstantIcon = "ic_instantbooking_white_medium";

// A tour with quick reservation, a category, a guide and a video.
constexpr const char* kTourOffer =
    R"({"id": 101, "type": "tour", "title": "서울 야경 투어", "allow_quick_reservation": true,
        "category_info": {"code": "C1"}, "guide": {"id": 7}, "video": {"embed_url": "https://video.test/e/1"}})";

// Builds an offer straight from JSON, so setupPurchaseButton can be fed offers that the screen
// never loaded.
std::shared_ptr<KOZOfferLeastProtocol> actionOffer(const std::string& json) { return detailModel<KOZOffer>(json); }

// The screen, writing down every refresh of its chrome.
class ActionsScreen : public KOZNewOfferDetailViewController {
public:
    // Offer ids in the order of the refreshes, 0 for a refresh without an offer. open() clears it,
    // so the refresh made by the first load isn't counted.
    std::vector<std::int64_t> refreshes;
    // Notes the call first and then runs the real refresh, so the screen behaves as the plain one
    // does while it is being watched.
    void updateData(const std::shared_ptr<KOZOfferLeastProtocol>& offer) override {
        refreshes.push_back(offer ? offer->ID() : 0);
        KOZNewOfferDetailViewController::updateData(offer);
    }
};

// The offer detail screen of offer 101 in a navigation controller, its
// detail answered by the local API server, the wish service against the same
// server, and the router's login, chat and web routes journaled as
// "present <link>".
class OfferDetailActionsTest : public auth_test::AuthTest {
protected:
    // The base fixture comes first, then the shared application and toast state is emptied. The
    // storyboard and the icon must be registered before a test opens the screen, because its view
    // and its purchase button draw on them.
    void SetUp() override {
        AuthTest::SetUp();
        UIApplication::shared().resetForTesting();
        ToastCenter::default_().cancelAll();
        KOZNewOfferDetailViewController::registerStoryboard();
        UIImage::registerAsset(kInstantIcon, {20, 20});
        journal = makeTapJournal();
        // Replaces the whole list of senders, so clicks and events reach the journal and no other
        // sender.
        KOZStatisticsManager::shared().senders = {journal};
        // These three routes are the ones the purchase, message and wish buttons can end in. The
        // booking options and the share sheet are presented without them, so those tests look at
        // the real controllers.
        for (const char* pattern : {"koz://signin", "koz://rooms/guides/<int:id>", "koz://web"}) journalScreens(pattern);
    }
    void TearDown() override {
        // Each route handler captures this fixture. Left registered, it would be called with a
        // dangling pointer when a later test opened the same link.
        for (const auto& pattern : patterns) navigator().register_(pattern, nullptr);
        window.close();
        ToastCenter::default_().cancelAll();
        UIImage::removeAllAssets();
        UIApplication::shared().resetForTesting();
        AuthTest::TearDown();
    }

    // Puts a handler in place of the real screen for a link pattern and remembers the pattern for
    // TearDown.
    void journalScreens(const std::string& pattern) {
        patterns.push_back(pattern);
        navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any& context) {
            std::string line = "present " + url.urlStringValue();
            // A web page is told by its kind, which travels with the route.
            if (const auto* web = routeContext<KOZWebLink>(context)) {
                // get_if gives null when the page is of another kind, and the line then ends in
                // "?". A wrong kind, or a ticket page without its offer, therefore shows up as a
                // failed comparison instead of a crash.
                const auto* page = std::get_if<WebViewType::reserveTicketByDovarevev>(&web->type().value());
                line = "present the ticket booking page of " +
                       (page && page->offer ? std::to_string(page->offer->ID()) : std::string("?"));
            }
            journal->note(line);
            // A blank controller is enough for the navigator to present something, so presented()
            // can be checked without building the login or the chat.
            return std::make_shared<UIViewController>();
        });
    }

    // Opens the screen and, unless told not to, waits for its detail; the
    // journal then starts empty. Without waiting, the answer stays on the
    // main queue until the test runs it, so the screen has no offer yet.
    std::shared_ptr<ActionsScreen> open(const std::string& offer, bool waitForDetail = true) {
        // Set before the screen is shown, because showing it starts the request. The offer text is
        // spliced in as it is, so it has to be a complete JSON object.
        apiServer().setReply(kActionsDetailPath,
                             ApiTestServer::envelope(200, "", R"({"offer": )" + offer + R"(, "recommend_offers": []})"));
        screen = std::make_shared<ActionsScreen>();
        screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
        navigation = window.showInNavigation(screen);
        if (waitForDetail) {
            // EXPECT and not ASSERT, since googletest's ASSERT macros return without a value and
            // this method returns the screen.
            EXPECT_TRUE(runMainUntil([&] { return screen->offer() != nullptr; }));
            // The offer being set ends the wait, but work that follows it may still be queued;
            // this lets it run before the journal is emptied.
            settle();
        }
        // Comes last, so lines written by opening the screen don't end up in a test's exact
        // comparison. Logged Firebase events aren't cleared here, which is why eventValues()
        // searches them from the newest.
        journal->forget();
        screen->refreshes.clear();
        return screen;
    }
    std::vector<std::string> lines() {
        return journal->steps();
    }
    // The values of the last second-generation event of that name, as
    // key=value (texts quoted, an absent or empty value <none>) for the
    // keys asked for, in that order.
    static std::string eventValues(const std::string& name, const std::vector<std::string>& keys) {
        // Walks backwards, so when an event was posted more than once the latest one is described.
        // For the share of offer 101, asking for item_id gives "item_id=101".
        const auto& events = FIRAnalytics::loggedEvents();
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->name != name) continue;
            std::string out;
            for (const auto& key : keys) {
                auto found = event->parameters.find(key);
                out += (out.empty() ? "" : " ") + key + "=" +
                       (found == event->parameters.end() ? "<none>" : found->second.describe());
            }
            return out;
        }
        // An event that was never posted gives a text such as "<no share>", which makes the failed
        // comparison explain itself.
        return "<no " + name + ">";
    }
    // Reads what lies over the navigation controller, so open() must have run. Null when nothing
    // is presented.
    std::shared_ptr<UIViewController> presented() const { return navigation->presentedViewController(); }
    // Looks at the current toast only. A test that expects a second toast cancels the first one
    // before it acts, or it would read the old text.
    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    // Outlets are weak, so the button is locked for the caller's use. A lost outlet is reported
    // here, where the cause can be seen.
    std::shared_ptr<UIButton> button(const std::weak_ptr<UIButton>& outlet) const {
        auto held = outlet.lock();
        EXPECT_TRUE(held);
        return held;
    }

    ScopedKOZLogCapture log;
    // Shared with the statistics manager, which holds it as a sender while the route handlers
    // write to the same object.
    std::shared_ptr<RecordingStatistics> journal;
    // Filled by journalScreens() and walked by TearDown, so a route added by a single test is
    // unregistered too.
    std::vector<std::string> patterns;
    ScreenWindow window;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<ActionsScreen> screen;
};

// --- the purchase button's look

struct LookCase {
    const char* name;
    const char* offer;
    const char* title;
    bool quick;      // blue filled, else white outlined
    bool instant;    // the icon and the two insets
};

// Three rules cross here. Without allow_quick_reservation the title is 문의하기 whatever the type.
// With it a tour says 예약하기, while tickets, hot deals and lodgings say 구매하기. ignore_wait_confirm
// adds the icon and the insets only together with quick reservation, which the
// WithoutQuickReservationAsks row shows by setting it and still expecting a plain button.
const LookCase kLookCases[] = {
    {"TourBooks", R"({"id": 1, "type": "tour", "allow_quick_reservation": true})", "예약하기", true, false},
    {"InstantTourBooksWithTheIcon",
     R"({"id": 1, "type": "tour", "allow_quick_reservation": true, "ignore_wait_confirm": true})", "예약하기", true,
     true},
    {"InstantTicketBuysWithTheIcon",
     R"({"id": 1, "type": "eticket", "allow_quick_reservation": true, "ignore_wait_confirm": true})", "구매하기", true,
     true},
    {"TicketBuys", R"({"id": 1, "type": "deliveryticket", "allow_quick_reservation": true})", "구매하기", true, false},
    {"HotDealBuys", R"({"id": 1, "type": "hotdeal", "allow_quick_reservation": true})", "구매하기", true, false},
    {"LodgingBuys", R"({"id": 1, "type": "lodging", "allow_quick_reservation": true, "ignore_wait_confirm": true})",
     "구매하기", true, true},
    {"WithoutQuickReservationAsks", R"({"id": 1, "type": "tour", "ignore_wait_confirm": true})", "문의하기", false,
     false},
    {"TicketWithoutQuickReservationAsks", R"({"id": 1, "type": "eticket"})", "문의하기", false, false},
};

// Adds the case parameter in a subclass, so the plain TEST_F tests can go on using the fixture
// without one.
class PurchaseLookTest : public OfferDetailActionsTest, public WithCase<LookCase> {};

CASE_TEST(PurchaseLookTest, FollowsQuickReservationKindAndInstantBooking) {
    const auto& row = GetParam();
    open(kTourOffer);
    auto purchase = button(screen->purchaseButton);
    // From the opposite look first, so every attribute is seen to change.
    const bool wasQuick = !row.quick;
    // A quick row starts from the bare tour, which is white and outlined; an outlined row starts
    // from an instant tour with fill, icon and insets. An attribute that setupPurchaseButton
    // forgot to reset would keep the earlier look and fail below.
    screen->setupPurchaseButton(actionOffer(wasQuick ? R"({"type": "tour", "allow_quick_reservation": true,
                                                        "ignore_wait_confirm": true})"
                                                   : R"({"type": "tour"})"));
    screen->setupPurchaseButton(actionOffer(row.offer));

    EXPECT_EQ(purchase->title(UIControlState::normal), row.title);
    // The outline is switched by its width alone. Its colour is compared only where the width is
    // 1, as at width 0 it can't be seen.
    EXPECT_EQ(purchase->layer().borderWidth, row.quick ? 0 : 1);
    if (!row.quick) {
        EXPECT_EQ(purchase->layer().borderColor, ColorName::gray200.color());
    }
    EXPECT_EQ(purchase->backgroundColor(),
              row.quick ? ColorName::blue400.color().withAlphaComponent(0.9) : ColorName::white.color());
    EXPECT_EQ(purchase->titleColor(UIControlState::normal),
              row.quick ? ColorName::white.color() : ColorName::gray800.color());
    auto image = purchase->image(UIControlState::normal);
    EXPECT_EQ(image ? image->name() : "<none>", row.instant ? kInstantIcon : "<none>");
    // The extra parentheses around the braces are needed: without them the preprocessor would take
    // the commas inside for further macro arguments.
    EXPECT_EQ(purchase->imageEdgeInsets(), (row.instant ? UIEdgeInsets{0, 0, 0, 8} : UIEdgeInsets{}));
    EXPECT_EQ(purchase->titleEdgeInsets(), (row.instant ? UIEdgeInsets{2, 8, 0, 0} : UIEdgeInsets{}));
}

INSTANTIATE_CASES(Kinds, PurchaseLookTest, kLookCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferDetailActionsTest, AnInstantBookingWithoutItsIconKeepsTheTitleCentred) {
    open(kTourOffer);
    auto purchase = button(screen->purchaseButton);
    // Taken away after the screen is open, so the offer still asks for the instant look but the
    // icon can't be found. Both insets then have to stay zero, because they make room for an image
    // that isn't there.
    UIImage::removeAllAssets();
    screen->setupPurchaseButton(
        actionOffer(R"({"type": "tour", "allow_quick_reservation": true, "ignore_wait_confirm": true})"));
    EXPECT_EQ(purchase->title(UIControlState::normal), "예약하기");
    EXPECT_FALSE(purchase->image(UIControlState::normal));
    EXPECT_EQ(purchase->imageEdgeInsets(), UIEdgeInsets{});
    EXPECT_EQ(purchase->titleEdgeInsets(), UIEdgeInsets{});
}

TEST_F(OfferDetailActionsTest, AnAbsentOfferClearsOnlyThePurchaseTitle) {
    open(kTourOffer);
    auto purchase = button(screen->purchaseButton);
    screen->setupPurchaseButton(
        actionOffer(R"({"type": "tour", "allow_quick_reservation": true, "ignore_wait_confirm": true})"));
    // The instant look is applied just before, so the checks below can tell an attribute that was
    // left alone from one that was reset.
    screen->setupPurchaseButton(nullptr);
    EXPECT_FALSE(purchase->title(UIControlState::normal));
    EXPECT_EQ(purchase->backgroundColor(), ColorName::blue400.color().withAlphaComponent(0.9));
    EXPECT_EQ(purchase->titleColor(UIControlState::normal), ColorName::white.color());
    ASSERT_TRUE(purchase->image(UIControlState::normal));
    EXPECT_EQ(purchase->titleEdgeInsets(), (UIEdgeInsets{2, 8, 0, 0}));
}

// The test never calls setupPurchaseButton itself, so the title proves that loading the detail
// styles the button.
TEST_F(OfferDetailActionsTest, TheLoadedOfferStylesTheButton) {
    open(kTourOffer);
    EXPECT_EQ(button(screen->purchaseButton)->title(UIControlState::normal), "예약하기");
}

// --- purchase

struct PurchaseCase {
    const char* name;
    const char* offer;
    bool loggedIn;
    // The whole journal after one tap, in order; an extra or doubled line fails the row as much as
    // an absent one.
    std::vector<std::string> lines;
};

// Logged out, a quick offer leads to the login and counts no reservation click. Logged in, an
// offer without quick reservation goes to its guide's chat, or nowhere and uncounted when it has
// no guide. With quick reservation a tour posts click_reservation and gets the booking options,
// while a ticket posts click_purchase and gets the web page.
const std::vector<PurchaseCase> kPurchaseCases{
    {"LoggedOutOpensTheLogin", kTourOffer, false, {"present koz://signin"}},
    {"WithoutQuickReservationMessagesTheGuide", R"({"id": 101, "type": "tour", "guide": {"id": 7}})", true,
     {"click af_messenger 101", "present koz://rooms/guides/7"}},
    {"WithoutQuickReservationOrGuideDoesNothing", R"({"id": 101, "type": "tour"})", true, {}},
    // The booking options report their own screen view once they are up.
    {"TourBooks", kTourOffer, true, {"click af_reservation 101", "event click_reservation", "event koz_screen_view"}},
    {"TicketOpensTheTicketBookingPage",
     R"({"id": 101, "type": "eticket", "allow_quick_reservation": true, "category_info": {"code": "T"}})", true,
     {"click af_reservation 101", "event click_purchase", "present the ticket booking page of 101"}},
};

TEST_F(OfferDetailActionsTest, PurchaseRoutesByLoginQuickReservationAndKind) {
    for (const auto& row : kPurchaseCases) {
        SCOPED_TRACE(row.name);
        // Each row starts as the fixture does: the state put back, then wired.
        resetApplicationStateForTesting();
        wireApplication();
        // Set after wireApplication(), so the journal is the sender in use when the row opens its
        // screen, whatever the reset and the wiring put there.
        KOZStatisticsManager::shared().senders = {journal};
        // The session has to exist before the screen opens and is tapped, since the tap chooses
        // between login and purchase by it.
        if (row.loggedIn) logIn();
        open(row.offer);
        ASSERT_TRUE(button(screen->purchaseButton)->simulateTap());
        EXPECT_EQ(lines(), row.lines);
        // Takes down what this row presented, so the next row opens its screen in an empty window.
        window.close();
    }
}

TEST_F(OfferDetailActionsTest, PurchaseEventsCarryTheOffersValues) {
    logIn();
    open(kTourOffer);
    button(screen->purchaseButton)->simulateTap();
    // The category is the code inside category_info, and the content type is the offer's type as
    // the API wrote it.
    EXPECT_EQ(eventValues("click_reservation", {"item_id", "item_category", "content_type"}),
              R"(item_id=101 item_category="C1" content_type="tour")");

    window.close();
    // This offer has no category_info, so item_category must be reported as absent. A hot deal
    // also posts under the purchase event and not the reservation one.
    open(R"({"id": 101, "type": "hotdeal", "allow_quick_reservation": true})");
    button(screen->purchaseButton)->simulateTap();
    EXPECT_EQ(eventValues("click_purchase", {"item_id", "item_category", "content_type"}),
              R"(item_id=101 item_category=<none> content_type="hotdeal")");
}

TEST_F(OfferDetailActionsTest, LoggedOutPurchaseRefreshesTheScreenWithTheSameOfferOnceTheLoginIsUp) {
    open(kTourOffer);
    ASSERT_TRUE(button(screen->purchaseButton)->simulateTap());
    // The route handler returns a bare view controller, so a navigation controller here can only
    // have been added around it on the way to the screen.
    auto login = std::dynamic_pointer_cast<UINavigationController>(presented());
    ASSERT_TRUE(login) << "the login comes in a navigation controller";
    // The refresh waits for the presentation to finish, which happens on the main queue; right
    // after the tap the list must still be empty.
    EXPECT_TRUE(screen->refreshes.empty()) << "not before the login screen is up";
    ASSERT_TRUE(runMainUntil([&] { return !screen->refreshes.empty(); }));
    EXPECT_EQ(screen->refreshes, (std::vector<std::int64_t>{101}));
    // The one request is the detail that open() loaded.
    EXPECT_TRUE(apiServer().requests().size() == 1) << "nothing is booked";
}

TEST_F(OfferDetailActionsTest, TourPresentsTheBookingOptionsInANavigationControllerToldToThisScreen) {
    logIn();
    open(kTourOffer);
    ASSERT_TRUE(button(screen->purchaseButton)->simulateTap());
    // This is the real booking screen and no journaled route, so its controllers can be inspected.
    auto wrapper = std::dynamic_pointer_cast<UINavigationController>(presented());
    ASSERT_TRUE(wrapper);
    ASSERT_EQ(wrapper->viewControllers().size(), 1u);
    auto reserve = std::dynamic_pointer_cast<KOZReserveViewController>(wrapper->viewControllers().front());
    ASSERT_TRUE(reserve);
    ASSERT_TRUE(reserve->offer);
    EXPECT_EQ(reserve->offer->ID(), 101);
    // The delegate is weak and has the delegate type. The cast brings the screen to that type, so
    // two pointers to the same base are compared.
    EXPECT_EQ(reserve->delegate.lock(), std::static_pointer_cast<KOZReserveViewControllerDelegate>(screen));
}

// --- message to the guide

TEST_F(OfferDetailActionsTest, MessageCountsTheClickThenOpensTheChatBareOrTheLogin) {
    open(kTourOffer);
    auto guide = screen->offer()->guide();
    ASSERT_TRUE(guide);
    // Called directly with the loaded guide. The click carries the offer's id, 101, while the chat
    // route carries the guide's, 7.
    screen->message(guide);
    EXPECT_EQ(lines(), (std::vector<std::string>{"click af_messenger 101", "present koz://signin"}));
    // The login and the chat routes answer with the same kind of bare controller, so the wrapper
    // found here and absent below is the choice of the code that opens each route.
    EXPECT_TRUE(std::dynamic_pointer_cast<UINavigationController>(presented())) << "the login is wrapped";

    window.close();
    logIn();
    open(kTourOffer);
    // The guide comes from the first screen's offer and outlives it through the shared pointer;
    // the click is still counted for the offer of the new screen.
    screen->message(guide);
    EXPECT_EQ(lines(), (std::vector<std::string>{"click af_messenger 101", "present koz://rooms/guides/7"}));
    auto chat = presented();
    ASSERT_TRUE(chat);
    EXPECT_FALSE(std::dynamic_pointer_cast<UINavigationController>(chat)) << "the chat route brings its own";
}

TEST_F(OfferDetailActionsTest, ActionsNeedingTheOfferDoNothingBeforeTheDetail) {
    logIn();
    // The detail waits on the main queue, so none of the steps up to the checks may run that
    // queue, or the offer would arrive and the test would lose its point.
    open(kTourOffer, false);
    ASSERT_FALSE(screen->offer());
    screen->purchaseButtonAction(nullptr);
    screen->message(makeModel<KOZGuide>(*JSON::parse(R"({"id": 7})")));
    screen->wishButtonAction(button(screen->wishButton).get());
    screen->videoButtonAction(nullptr);
    // Only the video tap is counted without an offer. message() was given a guide and still posts
    // no click and opens no chat.
    EXPECT_EQ(lines(), (std::vector<std::string>{"event click_video"}));
    EXPECT_FALSE(presented());
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

// --- wish

TEST_F(OfferDetailActionsTest, WishWhenLoggedOutOpensTheLoginAndSendsNothing) {
    open(kTourOffer);
    auto heart = button(screen->wishButton);
    ASSERT_TRUE(heart->simulateTap());
    EXPECT_EQ(lines(), (std::vector<std::string>{"present koz://signin"}));
    // The heart is locked only while a change is under way. No change was sent, so it must stay
    // usable and empty.
    EXPECT_TRUE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->isSelected());
    // Nothing but the loading of the detail reached the server.
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"GET /v2/offers/101"}));
}

TEST_F(OfferDetailActionsTest, WishAddsOnceWhileBusyThenRemovesWithToasts) {
    logIn();
    open(kTourOffer);
    auto heart = button(screen->wishButton);
    ASSERT_FALSE(heart->isSelected());
    ASSERT_TRUE(heart->simulateTap());
    // The lock is set during the tap itself, before the server answers. It is what keeps a quick
    // second tap from sending the wish twice.
    EXPECT_FALSE(heart->isUserInteractionEnabled());
    EXPECT_FALSE(heart->simulateTap()) << "the second tap finds the heart busy";
    // Read before the main queue runs, so the event belongs to the tap and doesn't wait for the
    // server's answer.
    EXPECT_EQ(eventValues("add_to_wishlist", {"section_name", "theme_id", "item_id", "item_category", "content_type"}),
              R"(section_name="offer_detail" theme_id=<none> item_id=101 item_category="C1" content_type="tour")");
    // The heart becoming usable again marks the end of the request; the selection, the toast and
    // the request are checked after it.
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    EXPECT_TRUE(heart->isSelected());
    EXPECT_EQ(toastText(), "위시리스트에 추가되었습니다.");
    EXPECT_EQ(only("POST", "/v2/wishlists").formItems,
              (std::vector<std::pair<std::string, std::string>>{{"offer_ids[]", "101"}}));

    // Removes the toast of the addition, so the text read after the next tap is that of the
    // removal.
    ToastCenter::default_().cancelAll();
    // Taken after the addition has posted its event, so an unchanged count shows that the removal
    // added none.
    const auto addEvents = FIRAnalytics::loggedEvents().size();
    ASSERT_TRUE(heart->simulateTap());
    ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
    EXPECT_FALSE(heart->isSelected());
    EXPECT_EQ(toastText(), "위시리스트에서 제외되었습니다.");
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), addEvents) << "a removal posts nothing";
    only("DELETE", "/v2/wishlists");
}

TEST_F(OfferDetailActionsTest, AFailedWishRestoresTheHeartAndShowsNothing) {
    logIn();
    // Both directions fail: the first pass below adds with POST, the second removes with DELETE.
    apiServer().setReply("POST /v2/wishlists", ApiTestServer::envelope(500, "fail"));
    apiServer().setReply("DELETE /v2/wishlists", ApiTestServer::envelope(500, "fail"));
    open(kTourOffer);
    auto heart = button(screen->wishButton);
    for (const bool wished : {false, true}) {
        SCOPED_TRACE(wished ? "removing" : "adding");
        // Writes the shared list directly, without a request, to give each pass its starting
        // point: empty for adding, {101} for removing. The heart follows at once, as the next
        // check confirms.
        KOZWishManager::wishedOfferIDs().set(wished ? std::vector<std::int64_t>{screen->offer()->ID()}
                                                    : std::vector<std::int64_t>{});
        ASSERT_EQ(heart->isSelected(), wished);
        ASSERT_TRUE(heart->simulateTap());
        ASSERT_TRUE(runMainUntil([&] { return heart->isUserInteractionEnabled(); }));
        // Back to the state before the tap, whichever way the heart changed while the request ran.
        EXPECT_EQ(heart->isSelected(), wished);
        EXPECT_FALSE(toastText());
    }
}

// The wished offers changed while the offer shows (a wish change settled
// later, the wishes read back): the heart shows what they hold, with no tap.
TEST_F(OfferDetailActionsTest, TheHeartFollowsTheWishedOffersWhileTheOfferShows) {
    logIn();
    open(kTourOffer);
    auto heart = button(screen->wishButton);
    ASSERT_FALSE(heart->isSelected());
    // Offer 7 stays in the list in both steps and only 101 comes and goes, so the heart has to
    // look for its own offer and not merely for a list that isn't empty.
    KOZWishManager::wishedOfferIDs().set({7, 101});
    EXPECT_TRUE(heart->isSelected());
    KOZWishManager::wishedOfferIDs().set({7});
    EXPECT_FALSE(heart->isSelected());
}

// --- share

TEST_F(OfferDetailActionsTest, ShareCountsTheOfferAndSlidesTheSheetUpFromTheBottom) {
    open(kTourOffer);
    ASSERT_TRUE(button(screen->shareButton)->simulateTap());
    EXPECT_EQ(lines(), (std::vector<std::string>{"event share"}));
    EXPECT_EQ(eventValues("share", {"item_id"}), "item_id=101");
    auto sheet = std::dynamic_pointer_cast<KOZOfferDetailShareViewController>(presented());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->offer);
    EXPECT_EQ(sheet->offer->ID(), 101);
    // UIKit asks a transitioning delegate for its animation only under a custom presentation style
    // or a style that allows it, so this value and the delegate below belong together.
    EXPECT_EQ(sheet->modalPresentationStyle, UIModalPresentationStyle::custom);
    ASSERT_TRUE(screen->animator);
    // The sheet holds its delegate weakly; the screen's animator member is the owner that keeps it
    // alive while the sheet is shown.
    EXPECT_EQ(sheet->transitioningDelegate.lock(), screen->animator);
    EXPECT_TRUE(screen->animator->dragable());
    EXPECT_EQ(screen->animator->direction, ModalTransitionDirection::bottom);

    // Each tap makes a new transition and posts again.
    const auto first = screen->animator;
    screen->shareButtonAction(nullptr);
    EXPECT_NE(screen->animator, first);
    EXPECT_EQ(lines(), (std::vector<std::string>{"event share", "event share"}));
}

TEST_F(OfferDetailActionsTest, ShareBeforeTheDetailCountsMinusOneAndShowsAnEmptySheet) {
    open(kTourOffer, false);
    screen->shareButtonAction(nullptr);
    // Without an offer the event still goes out, with -1 in place of the id, and the sheet is
    // presented with no offer in it.
    EXPECT_EQ(eventValues("share", {"item_id"}), "item_id=-1");
    auto sheet = std::dynamic_pointer_cast<KOZOfferDetailShareViewController>(presented());
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->offer);
}

// --- video

struct VideoCase {
    const char* name;
    const char* video;  // the offer's "video" JSON, or nullptr for none
    bool opened;
};

// An address is opened when its scheme is http or https in any letter case and it has a host. Only
// embed_url counts: a video with just "url" opens nothing. The Script row needs the x delimiter on
// its raw string, because the text itself contains the characters that would end a plain one.
const VideoCase kVideoCases[] = {
    {"Https", R"({"embed_url": "https://video.test/e/1"})", true},
    {"Http", R"({"embed_url": "http://video.test/e/1"})", true},
    {"UpperCaseScheme", R"({"embed_url": "HTTPS://video.test/e/1"})", true},
    {"NoVideo", nullptr, false},
    {"NoEmbedUrl", R"({"url": "https://video.test/v/1"})", false},
    {"Malformed", R"({"embed_url": "https://video test/e 1"})", false},
    {"Script", R"x({"embed_url": "javascript:alert(1)"})x", false},
    {"OwnScheme", R"({"embed_url": "koz://offers/1"})", false},
    {"Telephone", R"({"embed_url": "tel:0101234"})", false},
    {"WithoutHost", R"({"embed_url": "https:///e/1"})", false},
    {"Relative", R"({"embed_url": "/e/1"})", false},
};

class VideoTest : public OfferDetailActionsTest, public WithCase<VideoCase> {};

CASE_TEST(VideoTest, CountsTheTapAndOpensOnlyWebAddresses) {
    const auto& row = GetParam();
    // The object is left open here and closed in the call to open(), so the video can be added
    // between. With a null video the offer simply has no such key.
    std::string offer = R"({"id": 101, "type": "tour")";
    if (row.video) offer += std::string(R"(, "video": )") + row.video;
    open(offer + "}");
    screen->videoButtonAction(button(screen->guideVideoButton).get());
    EXPECT_EQ(lines(), (std::vector<std::string>{"event click_video"}));
    const auto& opened = UIApplication::shared().openedURLs();
    // Stops the test on a wrong count, before front() could be called on an empty list.
    ASSERT_EQ(opened.size(), row.opened ? 1u : 0u);
    if (row.opened) {
        // Compares with the text as the case wrote it, so the upper-case scheme must be passed on
        // unchanged.
        EXPECT_EQ(opened.front().absoluteString(), (*JSON::parse(row.video))["embed_url"].stringValue());
    }
}

INSTANTIATE_CASES(Addresses, VideoTest, kVideoCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferDetailActionsTest, VideoTheApplicationCannotOpenStaysClosed) {
    open(kTourOffer);
    // With tel as the one installed scheme, even a well-formed https address can't be opened. The
    // tap is counted all the same.
    UIApplication::shared().setInstalledSchemes({"tel"});
    screen->videoButtonAction(nullptr);
    EXPECT_EQ(lines(), (std::vector<std::string>{"event click_video"}));
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

// --- back and the booking's outcome

TEST_F(OfferDetailActionsTest, BackPopsThePushedScreen) {
    auto first = std::make_shared<UIViewController>();
    open(kTourOffer);
    // A navigation controller doesn't pop its root, so a blank controller is put beneath the
    // screen to give the back button somewhere to go.
    navigation->setViewControllers({first, screen}, false);
    ASSERT_EQ(navigation->topViewController(), screen);
    ASSERT_TRUE(button(screen->backButton)->simulateTap());
    // The pop is completed on the main queue, so the top controller is awaited and not read right
    // after the tap.
    EXPECT_TRUE(runMainUntil([&] { return navigation->topViewController() == first; }));
    EXPECT_EQ(navigation->topViewController(), first);
}

TEST_F(OfferDetailActionsTest, TheBookingsOutcomeIsToasted) {
    open(kTourOffer);
    screen->cancel();
    EXPECT_EQ(toastText(), "예약이 취소되었습니다.");
    ToastCenter::default_().cancelAll();
    screen->complete();
    EXPECT_EQ(toastText(), "예약이 완료되었습니다.");
    // open() emptied the list, so zero means that neither outcome called updateData again.
    EXPECT_EQ(screen->refreshes.size(), 0u) << "nothing is reloaded";
}

}  // namespace
