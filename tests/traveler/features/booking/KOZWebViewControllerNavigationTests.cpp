/*
 * Drives the booking web view through the navigation callbacks a page causes and checks what each
 * link does to the screen, the router and other applications. A table covers the policy answer and
 * the immediate effects for each sort of link; the tests after it follow the longer flows: missing
 * payment applications, the bank's return address, a completed or abandoned booking, insurance and
 * sign-up. The last tests cover cookies and loading signs. The fixture supplies the shown screen,
 * a simulated page, and the records of opened addresses, routes and log text that the expectations
 * read.
 */
#include "tests/traveler/features/booking/KOZWebViewScreenFixture.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controls/UIButton.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/ui/base/KOZTabBarController.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Frame = WebPageHarness::Frame;
using Policy = WKNavigationActionPolicy;

// A link followed by the page, as WebKit asks about it.
WKNavigationAction linkAction(const std::string& address, Frame frame) {
    // A subframe link comes from an embedded frame that is not the main one; the other two cases
    // come from the page's main frame.
    const auto pageFrame = WKFrameInfo::frame(*URL::fromString("https://web.example/p"), true);
    const auto embedded = WKFrameInfo::frame(*URL::fromString(WebPageHarness::subframeURL), false);
    const WKFrameInfo source = frame == Frame::subframe ? embedded : pageFrame;
    // The target starts out empty because WebKit reports a link meant for a new window as an
    // action without a target frame. The other cases then target the frame they came from.
    WKNavigationAction action{URLRequest(*URL::fromString(address)), WKNavigationAction::NavigationType::linkActivated,
                              source, std::nullopt};
    if (frame != Frame::newWindow) action.targetFrame = source;
    return action;
}

// ---- The decision for every kind of link ----------------------------------------------

struct DecisionRow {
    // Defaults describe a link that is simply let through with no effect, so a row names only what
    // differs from that.
    const char* name;
    const char* address;
    Frame frame = Frame::main;
    // Schemes of the applications present on the device for this row, without "://".
    std::set<std::string> installed = {};
    Policy policy = Policy::allow;
    std::vector<std::string> opened = {};          // handed to other applications
    std::vector<std::string> routes = {};          // what the router was asked for
    // Compared as a whole, line break included; no value means that no alert may show.
    std::optional<std::string> alert = {};         // the missing-application alert's message
    bool indicator = false;              // the loading indicator shows
    // Set when a payment application was really opened. A missing one leaves it false, as nothing
    // can come back from it.
    bool purchasing = false;             // the screen waits for a payment return
    // Set by the rows that send the traveller to sign in, sign up or verify a phone.
    bool needReload = false;
};

const std::string kNoIsp = "모바일 ISP가 설치되어 있지 않아\nApp Store로 이동합니다.";
const std::string kNoBankPay = "Bank Pay가 설치되어 있지 않아\nApp Store로 이동합니다.";

const DecisionRow kDecisionRows[] = {
    {.name = "IspInstalled", .address = "ispmobile://pay?card=1", .installed = {"ispmobile"},
     .policy = Policy::cancel, .opened = {"ispmobile://pay?card=1"}, .purchasing = true},
    {.name = "IspMissing", .address = "ispmobile://pay?card=1", .policy = Policy::cancel, .alert = kNoIsp},
    {.name = "BankPayInstalled", .address = "kftc-bankpay://pay?callbackparam1=https://bank.example/r",
     .installed = {"kftc-bankpay"}, .policy = Policy::cancel,
     .opened = {"kftc-bankpay://pay?callbackparam1=https://bank.example/r"}, .purchasing = true},
    {.name = "BankPayMissing", .address = "kftc-bankpay://pay?callbackparam1=https://bank.example/r",
     .policy = Policy::cancel, .alert = kNoBankPay},
    {.name = "CardApplicationInstalled", .address = "kb-acp://pay?x=1", .installed = {"kb-acp"},
     .policy = Policy::cancel, .opened = {"kb-acp://pay?x=1"}, .purchasing = true},
    {.name = "IspListOnlyApplication", .address = "payco://pay", .installed = {"payco"}, .policy = Policy::cancel,
     .opened = {"payco://pay"}, .purchasing = true},
    // A card application that is missing: the web view tries it and fails quietly.
    {.name = "CardApplicationMissing", .address = "kb-acp://pay?x=1", .policy = Policy::allow},
    {.name = "UnknownApplication", .address = "other-pay://pay", .installed = {"other-pay"}, .policy = Policy::allow},
    {.name = "TossExecutePay", .address = "https://toss.im/executePay?token=1", .policy = Policy::allow,
     .indicator = true},
    {.name = "TossOtherPage", .address = "https://toss.im/home", .policy = Policy::allow},
    {.name = "TossDone", .address = "https://pay.example/toss/done?ok=1", .policy = Policy::allow, .indicator = true},
    {.name = "AppStore", .address = "https://itunes.apple.com/kr/app/id1", .policy = Policy::cancel,
     .opened = {"https://itunes.apple.com/kr/app/id1"}},
    {.name = "AppStoreNewHost", .address = "https://apps.apple.com/kr/app/id1", .policy = Policy::cancel,
     .opened = {"https://apps.apple.com/kr/app/id1"}},
    {.name = "FlightsPage", .address = "https://flights.example/air/b2c/AIR/MBL/main.do", .policy = Policy::cancel,
     .routes = {"web https://flights.example/air/b2c/AIR/MBL/main.do"}},
    {.name = "FlightsLookalikeHost", .address = "https://flights.example.evil.example/air", .policy = Policy::allow},
    {.name = "Telephone", .address = "tel:02-123-4567", .policy = Policy::cancel, .opened = {"tel://02-123-4567"}},
    {.name = "Mail", .address = "mailto:help@web.example", .policy = Policy::allow},
    {.name = "WebPage", .address = "https://web.example/next", .policy = Policy::allow},
    {.name = "NewWindow", .address = "https://web.example/next", .frame = Frame::newWindow, .policy = Policy::allow},
    {.name = "AppLinkToTheRouter", .address = "koz://offers/12", .policy = Policy::cancel,
     .routes = {"open koz://offers/12"}},
    {.name = "OtherReservationPath", .address = "koz://reservation/other", .policy = Policy::cancel,
     .routes = {"open koz://reservation/other"}},
    {.name = "AppLinkFromANewWindow", .address = "koz://offers/12", .frame = Frame::newWindow,
     .policy = Policy::cancel, .routes = {"open koz://offers/12"}},
    {.name = "AppLinkFromAFrame", .address = "koz://offers/12", .frame = Frame::subframe, .policy = Policy::cancel},
    {.name = "CompletionFromAFrame", .address = "koz://reservation/complete", .frame = Frame::subframe,
     .policy = Policy::cancel},
    {.name = "PromotionOverHttps", .address = "koz://reservation/promotion?link=https://p.example/e",
     .policy = Policy::cancel, .routes = {"web https://p.example/e"}},
    // Only the text after the last "=" counts.
    {.name = "PromotionAfterTheLastEquals",
     .address = "koz://reservation/promotion?link=https://x.example/?to=https://p.example/e",
     .policy = Policy::cancel, .routes = {"web https://p.example/e"}},
    {.name = "PromotionOverHttp", .address = "koz://reservation/promotion?link=http://p.example/e",
     .policy = Policy::cancel},
    {.name = "PromotionWithoutQuery", .address = "koz://reservation/promotion", .policy = Policy::cancel},
    {.name = "InsuranceOverHttp", .address = "koz://reservation/insurance?url=http://ins.example/a",
     .policy = Policy::cancel},
    {.name = "Signin", .address = "koz://signin", .policy = Policy::cancel, .routes = {"signin"}, .needReload = true},
    {.name = "Verification", .address = "koz://verification", .policy = Policy::cancel, .routes = {"verification"},
     .needReload = true},
    {.name = "Signup", .address = "koz://signup", .policy = Policy::cancel, .routes = {"signup"},
     .needReload = true},
};

// Joins the screen fixture with the table's parameter, so every row starts from a fresh fixture.
class NavigationDecision : public WebViewScreenTest, public WithCase<DecisionRow> {};

CASE_TEST(NavigationDecision, AnswersOnceAndStartsItsEffects) {
    const auto& row = GetParam();
    install(row.installed);
    show();
    // With the indicator already running, a row that expects none also proves that the decision
    // stopped it, and not merely that it was never started.
    screen->startIndicator();  // whatever was loading before the link
    int calls = 0;
    std::optional<Policy> policy;
    // The delegate method is called directly, not through the simulated page, so that the test can
    // count the answers and choose the frames itself.
    screen->decidePolicyForNavigationAction(*screen->wkWebView, linkAction(row.address, row.frame),
                                            [&](Policy answer) {
                                                ++calls;
                                                policy = answer;
                                            });
    // WebKit requires the decision handler to be called exactly once: a missing answer leaves the
    // navigation hanging, a second one is an error.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(policy, row.policy);
    // Whole lists are compared, so an extra or repeated opening fails the row as much as a missing
    // one.
    EXPECT_EQ(opened(), row.opened);
    EXPECT_EQ(routes, row.routes);
    auto alert = shownAlert();
    // No alert and an alert without a message both read as no value here.
    EXPECT_EQ(alert ? alert->message() : std::nullopt, row.alert);
    EXPECT_EQ(indicatorShown(), row.indicator);
    EXPECT_EQ(screen->isPurchasing, row.purchasing);
    EXPECT_EQ(screen->needReload, row.needReload);
    EXPECT_TRUE(root->presentedViewController()) << "no link closes the screen";
}

INSTANTIATE_CASES(Links, NavigationDecision, kDecisionRows,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Missing applications and the bank-transfer address ---------------------------------

TEST_F(WebViewScreenTest, TheMissingApplicationAlertSendsTheTravellerToTheAppStore) {
    // With no application installed, both links in the loop must end in the alert.
    install({});
    show();
    for (const auto& [link, store] : {std::pair{"ispmobile://pay", KOZWebViewController::ispAppStoreURL},
                                      std::pair{"kftc-bankpay://pay", KOZWebViewController::bankPayAppStoreURL}}) {
        SCOPED_TRACE(link);
        // The second round expects nothing opened before its own tap, so the store address opened
        // in the first must not carry over.
        UIApplication::shared().resetForTesting();
        EXPECT_EQ(page->tapLink(link), Policy::cancel);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // The title is absent rather than empty; the text sits in the message.
        EXPECT_FALSE(alert->title());
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "취소");
        EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
        EXPECT_EQ(alert->actions()[1]->title(), "확인");
        // The alert alone opens nothing. The store is reached only by the confirming tap below.
        EXPECT_TRUE(opened().empty());
        ASSERT_TRUE(alert->tapAction(std::string("확인")));
        EXPECT_EQ(opened(), (std::vector<std::string>{std::string(store)}));
    }
    EXPECT_FALSE(screen->isPurchasing) << "nothing was handed over";
}

// One bank-transfer link, with the return address stored on the screen before and after it.
struct BankAddressRow {
    const char* name;
    std::optional<std::string> before;
    const char* link;
    std::optional<std::string> after;
    // Looked for as a part of the log text, so other log lines do not matter.
    const char* logged;
};

// A link without a callbackparam1 item leaves the stored address alone, but an item that has no
// value or a plain http address clears it. With several items the last one wins. The value is
// percent-decoded before it is stored: "r%3Faccount%3D1234567" becomes "r?account=1234567", while
// the log shows "r?account=****".
const BankAddressRow kBankAddressRows[] = {
    {"LastItemWins", std::nullopt,
     "kftc-bankpay://p?callbackparam1=https://bank.example/one&callbackparam1=https://bank.example/two",
     "https://bank.example/two", "bankPayUrlString: https://bank.example/two"},
    {"NoItemKeepsTheStoredAddress", "https://bank.example/old", "kftc-bankpay://p?other=1", "https://bank.example/old",
     "bankPayUrlString: https://bank.example/old"},
    {"NoItemAndNothingStored", std::nullopt, "kftc-bankpay://p?other=1", std::nullopt, "bankPayUrlString: <null>"},
    {"ItemWithoutValue", "https://bank.example/old", "kftc-bankpay://p?callbackparam1", std::nullopt,
     "bankPayUrlString: <null>"},
    {"PlainHttpIsNoAddress", "https://bank.example/old", "kftc-bankpay://p?callbackparam1=http://bank.example/r",
     std::nullopt, "bankPayUrlString: <null>"},
    // Only the address shows; what it carries for the bank does not.
    {"ItsQueryIsMasked", std::nullopt,
     "kftc-bankpay://p?callbackparam1=https://bank.example/r%3Faccount%3D1234567",
     "https://bank.example/r?account=1234567", "bankPayUrlString: https://bank.example/r?account=****"},
};

class BankPayAddress : public WebViewScreenTest, public WithCase<BankAddressRow> {};

CASE_TEST(BankPayAddress, IsTakenFromTheBankTransferLink) {
    const auto& row = GetParam();
    install({"kftc-bankpay"});
    show();
    // Seeded directly on the screen, so the rows can tell an address that was kept from one that
    // was cleared.
    screen->bankPayUrlString = row.before;
    EXPECT_EQ(page->tapLink(row.link), Policy::cancel);
    EXPECT_EQ(screen->bankPayUrlString, row.after);
    // The bank application gets the link exactly as the page wrote it, still percent-encoded, even
    // when no usable address was found in it.
    EXPECT_EQ(opened(), (std::vector<std::string>{row.link}));
    EXPECT_NE(logText().find(row.logged), std::string::npos) << logText();
    // Searches the entire log, so the account number may not slip out through a line that logs the
    // raw link either. Only the masked row carries these digits.
    EXPECT_EQ(logText().find("1234567"), std::string::npos);
}

INSTANTIATE_CASES(Links, BankPayAddress, kBankAddressRows,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Application links -----------------------------------------------------------------------

// Records the delegate's call and what the application looked like then.
struct CompletionRecorder : KOZWebViewControllerDelegate {
    // Borrowed from the test, which must set it before the delegate is called and keep the list
    // alive as long as the recorder is in use.
    std::vector<std::string>* events = nullptr;
    void completeReserve() override { events->push_back("completeReserve"); }
};

// Follows one purchase to its end and fixes the order of events: the notice goes out at once,
// then, after the dismissal, the delegate is told and the reservations route is opened. All three
// write to one list, so a change of order fails the comparison.
TEST_F(WebViewScreenTest, ACompletedPurchaseAnnouncesClosesTellsTheBookingAndEndsOnTheReservations) {
    auto tabs = window.showInTabs<KOZTabBarController>();
    tabs->loadViewIfNeeded();
    std::vector<std::shared_ptr<UINavigationController>> stacks;
    for (const auto& tab : tabs->viewControllers()) {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(tab);
        ASSERT_TRUE(stack);
        // Gives every tab a second controller, so each stack is deep before the purchase and the
        // later count of zero shows that all were taken back to their roots.
        stack->pushViewController(std::make_shared<UIViewController>(), false);
        stacks.push_back(stack);
    }
    std::vector<std::string> events;
    // The block captures the local list by reference, so the token is kept to remove the observer
    // before the list goes away.
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsFinishedPurchase, [&](const Notification&) { events.push_back("notice"); });
    // Counts the deep stacks at the moment the route is handled. A result of 0 therefore means
    // that the stacks were unwound before the route was opened, not just by the end of the test.
    navigator().handle("koz://reservations", [&](const URLConvertible&, const URLMatchValues&, const std::any&) {
        std::size_t deep = 0;
        for (const auto& stack : stacks) deep += stack->viewControllers().size() > 1 ? 1 : 0;
        events.push_back("reservations, stacks left deep: " + std::to_string(deep));
        return true;
    });
    auto booking = std::make_shared<CompletionRecorder>();
    booking->events = &events;
    install({"ispmobile"});
    show(tourBooking(), tabs);
    screen->delegate = booking;
    // Turned on by hand so that the completion has something to turn off.
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
    // Opening the payment application puts the screen into its waiting state, which the completion
    // must then end.
    ASSERT_EQ(page->tapLink("ispmobile://pay"), Policy::cancel);
    ASSERT_TRUE(screen->isPurchasing);

    EXPECT_EQ(page->tapLink("koz://reservation/complete"), Policy::cancel);
    EXPECT_EQ(events, (std::vector<std::string>{"notice"})) << "the rest waits for the dismissal";
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible);
    EXPECT_FALSE(screen->isPurchasing) << "no payment return is taken any more";
    // Lets the dismissal and the work that follows it run. Until then only the notice may have
    // been recorded.
    RunLoop::main().advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"notice", "completeReserve", "reservations, stacks left deep: 0"}));
    EXPECT_FALSE(tabs->presentedViewController());
    // A content controller holds its script message handlers strongly, so any left registered
    // could keep their owner alive after closing.
    EXPECT_TRUE(screen->wkWebView->configuration().userContentController->handlerNames().empty());
    NotificationCenter::defaultCenter().removeObserver(token);
}

// The closing work must not depend on a delegate being set: the route to the reservations is still
// opened after the dismissal.
TEST_F(WebViewScreenTest, ACompletedPurchaseWithoutDelegateStillEndsOnTheReservations) {
    show(tourBooking());
    std::weak_ptr<KOZWebViewController> weak = screen;
    EXPECT_EQ(page->tapLink("koz://reservation/complete"), Policy::cancel);
    // The test lets go of its page and screen before the run loop advances, so the rest of the
    // flow has to finish without the test keeping them alive.
    page.reset();
    screen.reset();
    RunLoop::main().advance(1);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_EQ(routes, (std::vector<std::string>{"open koz://reservations"}));
}

// Starts from a payment under way, the state in which closing must also end the wait for a return.
TEST_F(WebViewScreenTest, AnAbandonedBookingClosesWithoutAsking) {
    install({"kb-acp"});
    show(tourBooking());
    page->tapLink("kb-acp://pay");
    ASSERT_TRUE(screen->isPurchasing);
    EXPECT_EQ(page->tapLink("koz://reservation/cancel"), Policy::cancel);
    // Checked without advancing the run loop: the screen is gone as soon as the link is answered.
    EXPECT_FALSE(root->presentedViewController()) << "no confirmation is asked";
    EXPECT_FALSE(screen->isPurchasing);
    EXPECT_TRUE(screen->wkWebView->configuration().userContentController->handlerNames().empty());
}

// The insurance address has a query of its own. Everything after "url=" belongs to it, so
// "&lang=ko" must not be split off as another item of the application link.
TEST_F(WebViewScreenTest, InsuranceOpensItsWholeAddressInANewWebViewOverThisOne) {
    show(tourBooking());
    EXPECT_EQ(page->tapLink("koz://reservation/insurance?url=https://ins.example/join?plan=2&lang=ko"),
              Policy::cancel);
    // The new web view arrives inside its own navigation stack, presented by this screen, which
    // itself stays open.
    auto stack = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(stack);
    auto insurance = std::dynamic_pointer_cast<KOZWebViewController>(stack->topViewController());
    ASSERT_TRUE(insurance);
    ASSERT_TRUE(insurance->type.url());
    EXPECT_EQ(insurance->type.url()->absoluteString(), "https://ins.example/join?plan=2&lang=ko");
    EXPECT_EQ(insurance->type.title(), "코주나");
}

// Runs the sign-up's completion twice, first with a verified phone and then with an unverified
// one, and expects only the second run to add a route.
TEST_F(WebViewScreenTest, ASignUpFromThePageAsksANewTravellerToVerifyTheirPhone) {
    show(tourBooking());
    EXPECT_EQ(page->tapLink("koz://signup"), Policy::cancel);
    ASSERT_EQ(routes, (std::vector<std::string>{"signup"}));
    ASSERT_TRUE(std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController()));
    // The completion the screen handed over with the sign-up route, kept by the fixture so that
    // the test decides when sign-up ends.
    ASSERT_TRUE(finishSignUp);
    // Takes the sign-up stack away first, so the completion runs with the web view in front again.
    screen->presentedViewController()->dismiss(false);

    // The logged-in user is set before the completion runs, because the outcome depends on that
    // user's phone state at that time.
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":1,"phone_verified":true})")));
    finishSignUp();
    EXPECT_EQ(routes, (std::vector<std::string>{"signup"})) << "a verified phone needs nothing";
    setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id":1,"phone_verified":false})")));
    finishSignUp();
    EXPECT_EQ(routes, (std::vector<std::string>{"signup", "verification"}));
    EXPECT_TRUE(screen->needReload);
}

// ---- Answers, cookies and the loading signs -----------------------------------------------------

TEST_F(WebViewScreenTest, APagesCookiesReachTheApplicationsJarForTheirDomainAndPath) {
    show();
    // The host "pay.web.example" may set a cookie for its parent domain "web.example". The cookie
    // then applies to other hosts of that domain, but only below "/checkout".
    EXPECT_EQ(page->respond("https://pay.web.example/checkout/step",
                            200, {{"Set-Cookie", "PAYSESSION=s1; Domain=web.example; Path=/checkout"}}),
              WKNavigationResponsePolicy::allow);
    // A server error is still let through as a page. Its cookie is refused because "web.example"
    // does not belong to "evil.example".
    EXPECT_EQ(page->respond("https://web.example/a", 500, {{"Set-Cookie", "other=o; Domain=evil.example"}}),
              WKNavigationResponsePolicy::allow);
    // Names of the cookies the shared jar would send to an address, which tests domain and path
    // matching together.
    auto names = [](const std::string& address) {
        std::vector<std::string> found;
        for (const auto& cookie : HTTPCookieStorage::shared().cookies(*URL::fromString(address)))
            found.push_back(cookie.name());
        return found;
    };
    EXPECT_EQ(names("https://web.example/checkout/done"), (std::vector<std::string>{"PAYSESSION"}));
    EXPECT_TRUE(names("https://web.example/other").empty()) << "another path";
    EXPECT_TRUE(names("https://evil.example/checkout").empty()) << "a domain the page may not set";
}

// Walks the load callbacks in WebKit's order: start, commit, then finish or fail. Both the status
// bar's network sign and the screen's own indicator must be gone after a failure.
TEST_F(WebViewScreenTest, LoadingSignsEndOnAFinishedAndOnAFailedLoad) {
    show();
    auto& application = UIApplication::shared();
    page->tapLink("https://web.example/next");
    EXPECT_TRUE(page->start());
    EXPECT_TRUE(application.isNetworkActivityIndicatorVisible);
    EXPECT_TRUE(page->commit());
    EXPECT_NE(logText().find("commit"), std::string::npos);
    EXPECT_TRUE(page->finish());
    EXPECT_FALSE(application.isNetworkActivityIndicatorVisible);
    // After moving on to a second page there is one to go back to and none ahead.
    EXPECT_TRUE(screen->prevButton->isEnabled());
    EXPECT_FALSE(screen->nextButton->isEnabled());

    // A provisional failure comes before any content is committed and a committed one after it.
    // WebKit reports them through different callbacks, so each has to clear the signs.
    for (bool provisional : {true, false}) {
        SCOPED_TRACE(provisional ? "provisional" : "committed");
        // This payment page is a link that leaves the indicator showing, so the failure has
        // something to remove.
        page->tapLink("https://toss.im/executePay?x=1");
        ASSERT_TRUE(indicatorShown());
        page->start();
        if (!provisional) page->commit();
        EXPECT_TRUE(page->fail(-1009, provisional));
        EXPECT_FALSE(application.isNetworkActivityIndicatorVisible);
        EXPECT_FALSE(indicatorShown());
    }
}

}  // namespace
