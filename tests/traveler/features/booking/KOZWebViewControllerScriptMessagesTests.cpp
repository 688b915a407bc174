/*
 * Posts script messages to the web view screen as its page would and checks what each one sets off
 * outside: purchase events, shares, the pasteboard, toasts, alerts and the account refresh. A test
 * shows a page kind, posts a body under a handler name and reads the recorders of the outside
 * services, which are shared by the whole process and therefore reset around each test. A message
 * passes the origin check first, then its body is read as JSON text, and after that the handler
 * acts. Answers that arrive through the main run loop or the network need a drain or a settle
 * before they can be checked.
 */
#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FBSDKAppEvents.h"
#include "platform/sdk/FBSDKShareDialog.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/KLKTalkLinkCenter.h"
#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/web/WKUserContentController.h"
#include "platform/ui/web/WKWebView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WebPageHarness.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/kit/KOZShare.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The default sender of post(). Its scheme, host and port form the origin the screen accepts, and
// kOriginCases departs from it.
constexpr const char* kWebPage = "https://www.kozuna.com/instants/offers/7/reservation";

// The parse result is dereferenced unchecked, so the text has to be valid JSON.
std::shared_ptr<KOZOfferProtocol> offerFrom(const std::string& json) { return makeModel<KOZOffer>(*JSON::parse(json)); }

// The four offers differ in what a purchase report reads from them: id, type, category code and
// currency.
const std::string kOfferWon =
    R"({"id":7,"type":"tour","category_info":{"name":"투어","code":"tour_city"},"main_price":{"price":10000,"currency_code":"KRW"}})";
const std::string kOfferDollar =
    R"({"id":8,"type":"ticket","category_info":{"name":"티켓","code":"ticket_theme"},"main_price":{"price":30,"currency_code":"USD"}})";
// Without category and price, for the fallbacks: no item_category and won as the currency.
const std::string kOfferBare = R"({"id":9,"type":"ticket"})";
// Here the price exists but names no currency, a different path to the same fallback.
const std::string kOfferPriceWithoutCurrency = R"({"id":10,"type":"tour","main_price":{"price":500}})";

// A first-generation purchase as a step, with how many Facebook and product
// analytics events had been logged when it arrived; other values are no step.
std::optional<std::string> purchaseStep(const KOZStatisticsManagerProtocol& value) {
    // The counts are taken while the event is being delivered. That freezes the order of the three
    // services into one string, which could not be recovered from their final lists.
    const auto* event = dynamic_cast<const KOZStatistics::event*>(&value);
    if (!event || !std::holds_alternative<KOZStatistics::event::purchase>(event->value)) return std::nullopt;
    return "purchase facebook=" + std::to_string(FBSDKAppEvents::loggedForTesting().size()) +
           " product=" + std::to_string(FIRAnalytics::loggedEvents().size());
}

// Filters by name because other events may have been logged too, and returns copies that later
// logging cannot change.
std::vector<FIRAnalytics::LoggedEvent> productEvents(const std::string& name) {
    std::vector<FIRAnalytics::LoggedEvent> out;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (event.name == name) out.push_back(event);
    }
    return out;
}

// The web view screen of one page kind in a key window, its page shown
// through the harness; the account refresh goes to the API stand-in with a
// stored token; every outside service is a clean recorder.
class ScriptMessageTest : public ScreenTest {
protected:
    ScriptMessageTest() : ScreenTest(ManualTime{}) {}
    // The token and the reply are in place before a test shows its screen, since the refresh needs
    // both. The recorders are emptied here so that counts such as "one event" start from zero.
    void SetUp() override {
        ScreenTest::SetUp();
        KOZUserDefault::setValue(KOZKeys::token, Variant("stored"));
        apiServer().setReply("GET /v2/auth",
                             ApiTestServer::envelope(200, "", R"({"api_client":{"token":"stored"}})"));
        FBSDKAppEvents::resetForTesting();
        FBSDKShareDialog::resetForTesting();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        UIPasteboard::general().resetForTesting();
        recordStatistics(purchaseStep);
    }
    // Empties the shared holders again, so that no item, canned Kakao answer or copied link
    // reaches the next test.
    void TearDown() override {
        ScreenTest::TearDown();
        KOZShareManager::item(nullptr);
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
        FBSDKShareDialog::resetForTesting();
        UIPasteboard::general().resetForTesting();
    }

    // The type is set before the screen is shown, because the view is built for its page kind. The
    // harness comes last, as it wraps the web view that exists only once the view has loaded.
    void show(WebViewType type) {
        screen = std::make_shared<KOZWebViewController>();
        screen->type = std::move(type);
        navigation = window.showInNavigation(screen);
        screen->loadViewIfNeeded();
        ASSERT_TRUE(screen->wkWebView);
        page = std::make_unique<WebPageHarness>(screen->wkWebView);
    }

    // The result says whether the page has a handler of that name, not whether the screen acted on
    // the message: a message from a foreign origin also returns true.
    bool post(const std::string& name, const Variant& body, const std::string& pageURL = kWebPage,
              bool mainFrame = true) {
        return page->postMessage(name, body, pageURL, mainFrame);
    }

    // "METHOD path" of every request the API stand-in saw, once they settled.
    std::vector<std::string> settledRequests() {
        // Without settling first, a refresh still on its way would be missed and an empty list
        // would prove nothing.
        settleRequestsForTesting();
        std::vector<std::string> lines;
        for (const auto& request : apiServer().requests()) lines.push_back(request.method + " " + request.path);
        return lines;
    }

    // Null when nothing is presented and also when something other than an alert is.
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    }
    std::optional<std::string> toastText() const {
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    // The indicator may not have been created yet, which counts as not shown.
    bool indicatorShown() const { return screen->indicator && screen->indicator->isAnimating(); }
    // The first-generation purchases posted so far, in order.
    std::vector<KOZStatistics::event::purchase> purchases() const {
        // Copies the purchases out of the recorded events and skips those of other kinds.
        std::vector<KOZStatistics::event::purchase> out;
        for (const auto& event : statistics->events)
            if (const auto* purchase = std::get_if<KOZStatistics::event::purchase>(&event.value)) out.push_back(*purchase);
        return out;
    }

    // Alerts are looked up on the navigation controller, and the harness works on the screen's web
    // view. These members hold the screen alive, so a test that wants it gone has to reset them.
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZWebViewController> screen;
    std::unique_ptr<WebPageHarness> page;
};

// ---- "callbackHandler": purchases ----------------------------------------------

struct PurchaseCase {
    std::string name;
    // A function, because the page kind needs an offer object and that is built from the row's
    // JSON when the test runs.
    std::function<WebViewType(std::shared_ptr<KOZOfferProtocol>)> kind;
    std::string offer;
    // From here down the fields are what the product event is expected to carry.
    std::string screenName;
    std::int64_t itemID;
    std::optional<std::string> itemCategory;  // none: an empty category, left out
    std::string contentType;
    std::string currency;
};

// The tour booking reports the screen "reservation", the other kinds "purchase". The content type
// follows the offer and not the page: the last row opens a ticket page with a tour offer and
// expects "tour".
const PurchaseCase kPurchaseCases[] = {
    {"TourBookingIsAReservationInWon",
     [](auto offer) { return WebViewType(WebViewType::reserveTourByDovarevev{offer, 3, 2, "2026-12-24"}); },
     kOfferWon, "reservation", 7, "tour_city", "tour", "KRW"},
    {"PaymentFromConfirmationIsAPurchaseInTheOffersCurrency",
     [](auto offer) { return WebViewType(WebViewType::reserveTourFromConfirmationByDovarevev{offer, 55, {}}); },
     kOfferDollar, "purchase", 8, "ticket_theme", "ticket", "USD"},
    {"TicketWithoutMainPriceOrCategoryFallsBackToWon",
     [](auto offer) { return WebViewType(WebViewType::reserveTicketByDovarevev{offer}); }, kOfferBare, "purchase", 9,
     std::nullopt, "ticket", "KRW"},
    {"MainPriceWithoutCurrencyFallsBackToWon",
     [](auto offer) { return WebViewType(WebViewType::reserveTicketByDovarevev{offer}); },
     kOfferPriceWithoutCurrency, "purchase", 10, std::nullopt, "tour", "KRW"},
};

class PurchaseReport : public ScriptMessageTest, public WithCase<PurchaseCase> {};

CASE_TEST(PurchaseReport, GoesToFacebookThenBothAnalyticsThenRefreshesTheAccount) {
    const auto& c = GetParam();
    show(c.kind(offerFrom(c.offer)));
    ScopedKOZLogCapture log;
    // The price has a fraction, to show that it is not rounded, and the reservation number is sent
    // as a number although the event below holds it as the text "4321".
    ASSERT_TRUE(post("callbackHandler", Variant(R"({"price":25000.5,"quantity":2,"reservation_id":4321})")));

    // Facebook hears won whatever the offer's currency.
    const auto& facebook = FBSDKAppEvents::loggedForTesting();
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_EQ(facebook[0].name, "fb_mobile_purchase");
    EXPECT_EQ(facebook[0].valueToSum, 25000.5);
    EXPECT_EQ(facebook[0].parameters, (Variant::Map{{"fb_currency", Variant("KRW")},
                                                    {"fb_content_type", Variant("product")},
                                                    {"fb_content_id", Variant(std::to_string(c.itemID))}}));

    // Read before the local variable named purchases is declared further down, which hides the
    // member function from there on.
    const auto posted = purchases();
    ASSERT_EQ(posted.size(), 1u);
    const auto& first = posted[0];
    ASSERT_TRUE(first.offer);
    EXPECT_EQ(first.offer->ID(), c.itemID);
    EXPECT_EQ(first.reservationID, "4321");
    EXPECT_EQ(first.price, 25000.5);
    EXPECT_EQ(first.quantity, 2);

    const auto purchases = productEvents("ecommerce_purchase");
    ASSERT_EQ(purchases.size(), 1u);
    // Facebook first; the product event comes last.
    EXPECT_EQ(statistics->steps(),
              std::vector<std::string>{"purchase facebook=1 product=" +
                                       std::to_string(FIRAnalytics::loggedEvents().size() - 1)});
    // The value is the amount from the message, not the offer's main price, while the currency
    // comes from the offer or its fallback. The quantity is spelled as a 64-bit integer because a
    // Variant also compares by the type it holds.
    Variant::Map expected{{"firebase_screen", Variant(c.screenName)},
                          {"item_id", Variant(c.itemID)},
                          {"content_type", Variant(c.contentType)},
                          {"value", Variant(25000.5)},
                          {"currency", Variant(c.currency)},
                          {"item_quantity", Variant(std::int64_t{2})}};
    if (c.itemCategory) expected.emplace("item_category", Variant(*c.itemCategory));
    // Looks up the listed keys one by one, so the event may carry further parameters without
    // failing the test.
    for (const auto& [key, value] : expected) {
        const auto found = purchases[0].parameters.find(key);
        ASSERT_NE(found, purchases[0].parameters.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }
    if (!c.itemCategory) {
        EXPECT_FALSE(purchases[0].parameters.contains("item_category")) << "an empty category is left out";
    }

    // One request and no more: the report itself does not go to the API, just the refresh that
    // follows it.
    EXPECT_EQ(settledRequests(), std::vector<std::string>{"GET /v2/auth"});
    ASSERT_FALSE(log.lines().empty());
    // rfind with position 0 is a "starts with" check. The rest of the line depends on the body,
    // which a test further down examines.
    EXPECT_EQ(log.lines()[0].rfind(R"(["JavaScript is sending a message )", 0), 0u) << log.lines()[0];
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_CASES(ScriptMessages, PurchaseReport, kPurchaseCases,
                  [](const auto& info) { return info.param.name; });

// Whatever is wrong with the report, the message is logged and the account
// is still refreshed; nothing reaches the analytics.
struct SkippedPurchaseCase {
    std::string name;
    // Chooses between a ticket booking with a complete offer and a page that sells nothing.
    bool bookingKind;
    Variant body;
};

// Each row spoils one thing. The first has a sound body on the wrong page; the others are on a
// booking page with a body that cannot be used. Types are taken strictly: "100" is no price, "1"
// is no reservation number, and a quantity of 1.5 is not cut down to 1. A ready-made map with the
// right values is refused as well, because the body has to be JSON text.
const SkippedPurchaseCase kSkippedPurchaseCases[] = {
    {"PageThatIsNoBooking", false, Variant(R"({"price":100,"quantity":1,"reservation_id":1})")},
    {"WithoutReservationID", true, Variant(R"({"price":100,"quantity":1})")},
    {"PriceSentAsText", true, Variant(R"({"price":"100","quantity":1,"reservation_id":1})")},
    {"ReservationIDSentAsText", true, Variant(R"({"price":100,"quantity":1,"reservation_id":"1"})")},
    {"FractionOfATraveller", true, Variant(R"({"price":100,"quantity":1.5,"reservation_id":1})")},
    {"NullPrice", true, Variant(R"({"price":null,"quantity":1,"reservation_id":1})")},
    {"ObjectInsteadOfText", true,
     Variant(Variant::Map{{"price", Variant(100)}, {"quantity", Variant(1)}, {"reservation_id", Variant(1)}})},
    {"TextThatIsNoJSON", true, Variant("price=100&quantity=1")},
    {"JSONList", true, Variant(R"([100,1,1])")},
    {"TruncatedJSON", true, Variant(R"({"price":100,"quantity":1,"reservation_id":1)")},
    {"NoBody", true, Variant()},
};

class SkippedPurchase : public ScriptMessageTest, public WithCase<SkippedPurchaseCase> {};

CASE_TEST(SkippedPurchase, OnlyLogsAndRefreshesTheAccount) {
    const auto& c = GetParam();
    if (c.bookingKind) {
        // The offer is complete, so a skipped report can be blamed on the body alone.
        show(WebViewType::reserveTicketByDovarevev{offerFrom(kOfferWon)});
    } else {
        show(WebViewType::faq{});
    }
    ScopedKOZLogCapture log;
    ASSERT_TRUE(post("callbackHandler", c.body));
    EXPECT_TRUE(FBSDKAppEvents::loggedForTesting().empty());
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(productEvents("ecommerce_purchase").empty());
    // A report that was skipped still ends in the refresh, as the page may have changed the
    // account all the same.
    EXPECT_EQ(settledRequests(), std::vector<std::string>{"GET /v2/auth"});
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].rfind(R"(["JavaScript is sending a message )", 0), 0u) << log.lines()[0];
}

INSTANTIATE_CASES(ScriptMessages, SkippedPurchase, kSkippedPurchaseCases,
                  [](const auto& info) { return info.param.name; });

TEST_F(ScriptMessageTest, BookingWithoutAnOfferReportsNothing) {
    // The page kind and the body are both fine here, which leaves the null offer as the reason to
    // report nothing. The refresh does not depend on it.
    show(WebViewType::reserveTicketByDovarevev{nullptr});
    ASSERT_TRUE(post("callbackHandler", Variant(R"({"price":100,"quantity":1,"reservation_id":1})")));
    EXPECT_TRUE(FBSDKAppEvents::loggedForTesting().empty());
    EXPECT_TRUE(purchases().empty());
    EXPECT_EQ(settledRequests(), std::vector<std::string>{"GET /v2/auth"});
}

TEST_F(ScriptMessageTest, LoggedBodyShowsNoValueOfThePage) {
    show(WebViewType::faq{});
    ScopedKOZLogCapture log;
    ASSERT_TRUE(post("callbackHandler", Variant(R"({"price":25000,"buyer":"홍길동","offer_id":7})")));
    ASSERT_TRUE(post("callbackHandler", Variant("hello 010-1234-5678")));
    ASSERT_GE(log.lines().size(), 2u);
    // Keys come out sorted, not in the order sent. A masked value keeps just its length in bytes:
    // three Korean syllables give 9 and the digits of 25000 give 5, while offer_id is written as
    // it is.
    EXPECT_EQ(log.lines()[0],
              R"(["JavaScript is sending a message {\"buyer\": \"****(9)\", \"offer_id\": 7, \"price\": \"****(5)\"}"])");
    // Text that is no JSON is masked as a whole: 5 letters, a space and 13 characters of the
    // number make 19.
    EXPECT_EQ(log.lines()[1], R"x(["JavaScript is sending a message ****(19)"])x");
}

// ---- where messages are taken from ----------------------------------------------

struct OriginCase {
    std::string name;
    std::string pageURL;
    // False stands for a frame embedded in the page, which is refused even when its address is the
    // accepted one.
    bool mainFrame;
};

// Scheme, port and host each have to match. The three lookalike hosts would slip through a
// comparison by ending or by beginning, and the other site carries the right address merely in its
// query. The last row has the accepted address and fails because of its frame.
const OriginCase kOriginCases[] = {
    {"PlainHTTP", "http://www.kozuna.com/instants/offers/7", true},
    {"OtherPort", "https://www.kozuna.com:8443/instants/offers/7", true},
    {"HostThatEndsLikeIt", "https://evilwww.kozuna.com/instants/offers/7", true},
    {"HostThatStartsLikeIt", "https://www.kozuna.com.example.net/instants/offers/7", true},
    {"SubdomainOfIt", "https://pay.www.kozuna.com/instants/offers/7", true},
    {"OtherSite", "https://example.com/?next=https://www.kozuna.com", true},
    {"FrameInsideTheWebHostsPage", kWebPage, false},
};

class OtherOrigin : public ScriptMessageTest, public WithCase<OriginCase> {};

CASE_TEST(OtherOrigin, IsIgnoredAndLogged) {
    const auto& c = GetParam();
    // The page kind, the offer and both bodies would be good enough to act on, so the origin is
    // the one reason left for doing nothing.
    show(WebViewType::reserveTourByDovarevev{offerFrom(kOfferWon), 1, 1, "2026-12-24"});
    ScopedKOZLogCapture log;
    const Variant report(R"({"price":100,"quantity":1,"reservation_id":1})");
    const Variant share(R"({"title":"t","description":"d","imageUrl":"https://img.example.com/a.jpg","link":"https://www.kozuna.com/o/7"})");
    ASSERT_TRUE(post("callbackHandler", report, c.pageURL, c.mainFrame));
    ASSERT_TRUE(post("shareKakao", share, c.pageURL, c.mainFrame));
    ASSERT_TRUE(post("shareFacebook", share, c.pageURL, c.mainFrame));
    ASSERT_TRUE(post("shareLink", share, c.pageURL, c.mainFrame));
    // Gives work that was queued for later, such as a Kakao answer with its alert, the chance to
    // show itself before its absence is checked.
    RunLoop::main().drain();

    EXPECT_TRUE(FBSDKAppEvents::loggedForTesting().empty());
    EXPECT_TRUE(purchases().empty());
    EXPECT_TRUE(KLKTalkLinkCenter::sharedCenter().sentLinks().empty());
    EXPECT_TRUE(FBSDKShareDialog::shownDialogs().empty());
    EXPECT_EQ(UIPasteboard::general().changeCount(), 0);
    EXPECT_FALSE(toastText());
    EXPECT_FALSE(alert());
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(settledRequests().empty()) << "not even the account refresh";
    // One line for each of the four posts, so no handler dropped its message silently.
    ASSERT_EQ(log.lines().size(), 4u);
    for (const auto& line : log.lines()) EXPECT_NE(line.find("ignored"), std::string::npos) << line;
}

INSTANTIATE_CASES(ScriptMessages, OtherOrigin, kOriginCases,
                  [](const auto& info) { return info.param.name; });

TEST_F(ScriptMessageTest, WebHostIsComparedWithoutCaseAndWithItsDefaultPortWritten) {
    show(WebViewType::faq{});
    // Upper case in the host and the written-out :443 name the same origin as kWebPage. Copying a
    // link makes a handy probe, since its effect can be read at once.
    ASSERT_TRUE(post("shareLink", Variant(R"({"link":"https://www.kozuna.com/o/1"})"), "https://WWW.Kozuna.com:443/faq"));
    EXPECT_EQ(UIPasteboard::general().string(), std::optional<std::string>("https://www.kozuna.com/o/1"));
}

TEST_F(ScriptMessageTest, UnknownNameIsIgnored) {
    show(WebViewType::reserveTicketByDovarevev{offerFrom(kOfferWon)});
    // The page only reaches the four registered names; a handler asked under
    // another one (as the engine never does) still does nothing.
    EXPECT_FALSE(post("CallbackHandler", Variant(R"({"price":1,"quantity":1,"reservation_id":1})")));
    // Built by hand and given straight to the screen, because the harness stops at names that are
    // not registered. Sender and body are acceptable; the name differs from "callbackHandler" in
    // one capital letter.
    WKScriptMessage message{"callbackhandler", Variant(R"({"price":1,"quantity":1,"reservation_id":1})"),
                            WKFrameInfo::frame(*URL::fromString(kWebPage)), screen->wkWebView};
    screen->userContentController(*screen->wkWebView->configuration().userContentController, message);
    EXPECT_TRUE(FBSDKAppEvents::loggedForTesting().empty());
    EXPECT_TRUE(settledRequests().empty());
}

// ---- "shareKakao" ---------------------------------------------------------------

const Variant kKakaoBody(
    R"({"title":"서울 야경","description":"밤의 서울","imageUrl":"https://img.example.com/a.jpg","link":"https://www.kozuna.com/offers/7"})");

TEST_F(ScriptMessageTest, KakaoShareSendsTheCardUnderTheIndicatorAndHidesItOnSuccess) {
    show(WebViewType::faq{});
    // The answer comes through the main run loop, so between the post and the drain the share is
    // caught halfway, with the card sent and the indicator still up.
    ASSERT_TRUE(post("shareKakao", kKakaoBody));
    EXPECT_TRUE(indicatorShown()) << "while KakaoTalk answers";
    const auto& sent = KLKTalkLinkCenter::sharedCenter().sentLinks();
    ASSERT_EQ(sent.size(), 1u);
    const auto& feed = sent[0].templateObject;
    // The card takes its fields from the body: description becomes desc, and link becomes the
    // address opened on a mobile browser.
    EXPECT_EQ(feed.content.title, "서울 야경");
    EXPECT_EQ(feed.content.desc, std::optional<std::string>("밤의 서울"));
    EXPECT_EQ(feed.content.imageURL->absoluteString(), "https://img.example.com/a.jpg");
    EXPECT_EQ(feed.content.link.mobileWebURL->absoluteString(), "https://www.kozuna.com/offers/7");
    ASSERT_EQ(feed.buttons.size(), 1u);
    EXPECT_EQ(feed.buttons[0].title, "웹으로 보기");

    RunLoop::main().drain();
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(alert());
    EXPECT_TRUE(settledRequests().empty()) << "a share is no account change";
    EXPECT_TRUE(productEvents("share_kakao").empty());
}

TEST_F(ScriptMessageTest, KakaoFailureHidesTheIndicatorThenTellsTheTraveller) {
    show(WebViewType::faq{});
    // The answer has to be set before the post, since the share asks for it then.
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(SDKError{"KakaoLink", 3, "not installed"});
    ASSERT_TRUE(post("shareKakao", kKakaoBody));
    // No alert yet: the failure is known only once the run loop delivers the answer.
    EXPECT_FALSE(alert());
    RunLoop::main().drain();
    EXPECT_FALSE(indicatorShown());
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), std::nullopt);
    EXPECT_EQ(shown->message(), std::optional<std::string>("카카오톡 공유에 실패하였습니다."));
    EXPECT_EQ(shown->preferredStyle(), UIAlertControllerStyle::alert);
    ASSERT_EQ(shown->actions().size(), 1u);
    EXPECT_EQ(shown->actions()[0]->title(), "확인");
    EXPECT_EQ(shown->actions()[0]->style(), UIAlertActionStyle::cancel);
}

TEST_F(ScriptMessageTest, KakaoFailureAfterTheScreenHasGoneStillTellsTheTraveller) {
    show(WebViewType::faq{});
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(SDKError{"KakaoLink", 3, "not installed"});
    ASSERT_TRUE(post("shareKakao", kKakaoBody));
    // Watches the screen without keeping it alive, so the assertion below can tell whether the
    // pending share does.
    std::weak_ptr<KOZWebViewController> gone = screen;
    auto root = std::make_shared<UIViewController>();
    // Takes the navigation off the window, which would otherwise hold the screen. The three
    // members are released next, and the answer is still waiting in the run loop at that point.
    window.show(root);
    page.reset();
    navigation.reset();
    screen.reset();
    ASSERT_TRUE(gone.expired()) << "the share holds the screen weakly";
    RunLoop::main().drain();
    // With its screen gone, the alert appears on the controller the window shows now.
    auto shown = std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message(), std::optional<std::string>("카카오톡 공유에 실패하였습니다."));
}

struct KakaoRefusedCase {
    std::string name;
    Variant body;
    // True where the body is a JSON object without usable fields, false where it is not JSON text
    // at all and the message is dropped without a word.
    bool alerts;
};

// The first three rows can be read but lack a field or have one of the wrong type. The map in the
// fourth has every field, yet it is no text and so counts as unreadable.
const KakaoRefusedCase kKakaoRefusedCases[] = {
    {"WithoutImage", Variant(R"({"title":"t","description":"d","link":"https://www.kozuna.com/o/7"})"), true},
    {"TitleAsNumber", Variant(R"({"title":7,"description":"d","imageUrl":"https://i/a.jpg","link":"https://l"})"), true},
    {"EmptyObject", Variant("{}"), true},
    {"ObjectInsteadOfText",
     Variant(Variant::Map{{"title", Variant("t")}, {"description", Variant("d")}, {"imageUrl", Variant("https://i")},
                          {"link", Variant("https://l")}}),
     false},
    {"TextThatIsNoJSON", Variant("share me"), false},
};

class KakaoRefused : public ScriptMessageTest, public WithCase<KakaoRefusedCase> {};

CASE_TEST(KakaoRefused, NeverShowsTheIndicatorNorSends) {
    const auto& c = GetParam();
    show(WebViewType::faq{});
    ASSERT_TRUE(post("shareKakao", c.body));
    // No drain is needed here. A refused body is turned down before anything is sent, so its alert
    // is presented during the post itself.
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(KLKTalkLinkCenter::sharedCenter().sentLinks().empty());
    auto shown = alert();
    EXPECT_EQ(bool(shown), c.alerts);
    if (shown) {
        EXPECT_EQ(shown->message(), std::optional<std::string>("카카오톡 공유에 실패하였습니다."));
    }
}

INSTANTIATE_CASES(ScriptMessages, KakaoRefused, kKakaoRefusedCases,
                  [](const auto& info) { return info.param.name; });

// ---- "shareFacebook" and "shareLink" ------------------------------------------------

TEST_F(ScriptMessageTest, FacebookShowsTheDialogForTheLinkFromTheScreen) {
    show(WebViewType::faq{});
    // The link alone is enough here, whereas a Kakao share also needs title, description and
    // image.
    ASSERT_TRUE(post("shareFacebook", Variant(R"({"link":"https://www.kozuna.com/offers/7"})")));
    const auto& shown = FBSDKShareDialog::shownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].content.contentURL->absoluteString(), "https://www.kozuna.com/offers/7");
    EXPECT_EQ(shown[0].content.hashtag, FBSDKHashtag{"#코주나"});
    // The recorder keeps the controller weakly, hence the lock. It must be the web view screen
    // itself, since the dialog is presented from there.
    EXPECT_EQ(shown[0].fromViewController.lock(), screen);
    EXPECT_FALSE(toastText());
}

TEST_F(ScriptMessageTest, LinkIsCopiedAndTheTravellerTold) {
    show(WebViewType::faq{});
    ASSERT_TRUE(post("shareLink", Variant(R"({"link":"https://www.kozuna.com/offers/7"})")));
    EXPECT_EQ(UIPasteboard::general().string(), std::optional<std::string>("https://www.kozuna.com/offers/7"));
    // The toast is the traveller's sign that the copy worked, because the pasteboard shows nothing
    // by itself.
    EXPECT_EQ(toastText(), std::optional<std::string>("링크가 복사되었습니다."));
    EXPECT_TRUE(FBSDKShareDialog::shownDialogs().empty());
}

struct NoLinkCase {
    std::string name;
    Variant body;
};

// A link under another key, one of the wrong type, one in a ready-made map and a bare address: the
// last is a valid link but no JSON object, so it is not taken.
const NoLinkCase kNoLinkCases[] = {
    {"WithoutLink", Variant(R"({"url":"https://www.kozuna.com"})")},
    {"LinkAsNumber", Variant(R"({"link":7})")},
    {"ObjectInsteadOfText", Variant(Variant::Map{{"link", Variant("https://www.kozuna.com")}})},
    {"TextThatIsNoJSON", Variant("https://www.kozuna.com")},
};

class NoLink : public ScriptMessageTest, public WithCase<NoLinkCase> {};

// Both handlers stay silent without a link, unlike the Kakao share, which alerts when a readable
// body lacks its fields.
CASE_TEST(NoLink, FacebookAndCopyDoNothing) {
    show(WebViewType::faq{});
    ASSERT_TRUE(post("shareFacebook", GetParam().body));
    ASSERT_TRUE(post("shareLink", GetParam().body));
    RunLoop::main().drain();
    EXPECT_TRUE(FBSDKShareDialog::shownDialogs().empty());
    // The count starts at zero because the set-up resets the pasteboard, so this also catches a
    // copy of an empty text.
    EXPECT_EQ(UIPasteboard::general().changeCount(), 0);
    EXPECT_FALSE(toastText());
    EXPECT_FALSE(alert());
}

INSTANTIATE_CASES(ScriptMessages, NoLink, kNoLinkCases,
                  [](const auto& info) { return info.param.name; });

}  // namespace
