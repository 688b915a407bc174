/*
 * Checks how the flights screen answers the web view's navigation questions and the page's
 * JavaScript panels. Each test starts from a finished main page. The navigation tests put a link
 * to the web view and compare the answer with its side effects: links given to the router,
 * addresses opened in the in-app web view, loads made in this one and the bar's title. The panel
 * tests raise a panel and then tap a button, dismiss the screen or occupy it first.
 */
#include "tests/traveler/features/booking/FlightScreenFixture.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The flights screen on its main page, with the offer route and the in-app
// web view's route recording what reaches them.
class FlightRulesTest : public FlightScreenTest {
public:
    // What the page's frame asks for: a link in the main frame, in an
    // embedded frame, or one opening a new window.
    enum class From { mainFrame, subframe, newWindow };

protected:
    void SetUp() override {
        FlightScreenTest::SetUp();
        navigator().handle("koz://offers/<int:id>", [this](const URLConvertible& url, const URLMatchValues&,
                                                          const std::any&) {
            routed.push_back(url.urlStringValue());
            return true;
        });
        // Records the address carried by the link, with " titled" added when the link has a title
        // of its own, or "?" when the context holds no custom address. A row that expects the bare
        // address thereby also checks that no title was passed.
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&,
                                                 const std::any& context) -> std::shared_ptr<UIViewController> {
            const auto* link = routeContext<KOZWebLink>(context);
            const auto* custom = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            webPages.push_back(custom ? custom->url + (custom->title ? " titled" : "") : "?");
            return std::make_shared<UIViewController>();
        });
        screen = show(FlightWebViewPage::main{});
        // The main page's own load has to be over before a test asks anything: it is the entry
        // that loadsAfterFirst() drops, and its title is the one a cancelled link leaves in the
        // bar.
        page->finishPending();
    }
    void TearDown() override {
        // Both handlers capture this, so they are cleared while the fixture still exists.
        navigator().handle("koz://offers/<int:id>", nullptr);
        navigator().register_("koz://web", nullptr);
        screen.reset();
        FlightScreenTest::TearDown();
    }

    // Puts one link activation to the web view and returns its answer. The source frame is the
    // embedded one only for subframe; for newWindow the target frame stays empty, which is how
    // WebKit reports a link that opens a new window.
    std::optional<WKNavigationActionPolicy> ask(const std::string& url, From from) {
        WKFrameInfo main = WKFrameInfo::frame(*screen->webView()->url(), true);
        WKFrameInfo sub = WKFrameInfo::frame(*URL::fromString("https://ads.example/frame"), false);
        WKNavigationAction action{URLRequest(*URL::fromString(url)), WKNavigationAction::NavigationType::linkActivated,
                                  from == From::subframe ? sub : main, std::nullopt};
        if (from != From::newWindow) action.targetFrame = from == From::subframe ? sub : main;
        std::shared_ptr<WKWebView> created;
        auto answer = screen->webView()->pageDecidePolicy(action, &created);
        EXPECT_FALSE(created);  // never a second web view
        return answer;
    }
    std::vector<std::string> loadsAfterFirst() const {
        auto urls = page->requestedURLs();
        urls.erase(urls.begin());
        return urls;
    }

    std::shared_ptr<KOZFlightWebViewController> screen;
    std::vector<std::string> routed;
    std::vector<std::string> webPages;
};

// One link and what it causes. The three lists are compared whole, so an empty list states that
// nothing of that kind happened.
struct RuleRow {
    const char* name;
    const char* url;
    FlightRulesTest::From from;
    WKNavigationActionPolicy policy;
    const char* title;                 // the bar's page title after the answer
    std::vector<std::string> routed;   // links handed to the router
    std::vector<std::string> webPages; // addresses opened in the in-app web view
    std::vector<std::string> loaded;   // loads after the first
};

using F = FlightRulesTest::From;
constexpr auto kAllow = WKNavigationActionPolicy::allow;
constexpr auto kCancel = WKNavigationActionPolicy::cancel;
// Declared ahead of the table, which copies the string and also keeps pointers from c_str(), so it
// must be initialized first.
const std::string kList = "https://flight.kozuna.com/air/b2c/AIR/MBL/AIRMBLLST0100000010.k1";

// The rows mark the borders between the rules. An app link is cancelled in each case here, but
// reaches the offer route only from the main frame or a new window. Marketplace pages over https
// move to the in-app web view, except on the flights host; evilkozuna.com and
// kozuna.com.evil.example fall outside the domain because whole host labels count. On the web host
// an https page under /instants/ without access_token is cancelled and loaded again with it: ?a=1
// becomes ?a=1&access_token=tok.
const RuleRow kRuleRows[] = {
    {"AppLink", "koz://offers/12", F::mainFrame, kCancel, "항공권", {"koz://offers/12"}, {}, {}},
    {"AppLinkNoRoute", "koz://nowhere/1", F::mainFrame, kCancel, "항공권", {}, {}, {}},
    {"AppLinkFromAnEmbeddedFrame", "koz://offers/12", F::subframe, kCancel, "항공권", {}, {}, {}},
    {"AppLinkInANewWindow", "koz://offers/13", F::newWindow, kCancel, "항공권", {"koz://offers/13"}, {}, {}},
    {"MarketplaceWebPage", "https://www.kozuna.com/events/1?a=1", F::mainFrame, kCancel, "항공권", {},
     {"https://www.kozuna.com/events/1?a=1"}, {}},
    {"MarketplaceDomainItself", "https://kozuna.com/x", F::mainFrame, kCancel, "항공권", {},
     {"https://kozuna.com/x"}, {}},
    {"FlightsHostStays", kList.c_str(), F::mainFrame, kAllow, "항공권 예약내역", {}, {}, {kList}},
    {"NewWindowLoadsHere", kList.c_str(), F::newWindow, kAllow, "항공권 예약내역", {}, {}, {kList}},
    {"MarketplaceOverHTTP", "http://www.kozuna.com/x", F::mainFrame, kAllow, "코주나", {}, {},
     {"http://www.kozuna.com/x"}},
    {"LookalikeMarketplace", "https://kozuna.com.evil.example/x", F::mainFrame, kAllow, "코주나", {}, {},
     {"https://kozuna.com.evil.example/x"}},
    {"NotAWholeLabel", "https://evilkozuna.com/x", F::mainFrame, kAllow, "코주나", {}, {},
     {"https://evilkozuna.com/x"}},
    {"BookingPageGetsTheToken", "https://web.example/instants/offers/1/reservations/new?a=1", F::mainFrame, kCancel,
     "항공권", {}, {}, {"https://web.example/instants/offers/1/reservations/new?a=1&access_token=tok"}},
    {"BookingPageWithATokenGoesOn", "https://web.example/instants/x?access_token=old", F::mainFrame, kAllow,
     "코주나", {}, {}, {"https://web.example/instants/x?access_token=old"}},
    {"WebHostOtherPage", "https://web.example/about", F::mainFrame, kAllow, "코주나", {}, {},
     {"https://web.example/about"}},
    {"WebHostOverHTTP", "http://web.example/instants/x", F::mainFrame, kAllow, "코주나", {}, {},
     {"http://web.example/instants/x"}},
    {"BankPage", "https://bank.example/pay", F::mainFrame, kAllow, "코주나", {}, {}, {"https://bank.example/pay"}},
    // Allowed like any link, and no other application is opened.
    {"PhoneLink", "tel:0212345678", F::mainFrame, kAllow, "항공권", {}, {}, {"tel:0212345678"}},
};

class FlightRuleTableTest : public FlightRulesTest, public WithCase<RuleRow> {};

// The answer and the loads are checked together because a cancelled link can still cause a load:
// the booking row answers cancel and yet lists one address as loaded.
CASE_TEST(FlightRuleTableTest, DecidesEachNavigationOnce) {
    const auto& row = GetParam();
    EXPECT_EQ(ask(row.url, row.from), row.policy);
    page->finishPending();  // the bar follows at the commit
    EXPECT_EQ(screen->titleLabel->text(), row.title);
    EXPECT_EQ(routed, row.routed);
    EXPECT_EQ(webPages, row.webPages);
    EXPECT_EQ(loadsAfterFirst(), row.loaded);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

INSTANTIATE_CASES(Links, FlightRuleTableTest, kRuleRows,
                  [](const auto& info) { return std::string(info.param.name); });

// Guards against an endless loop. The rule cancels the booking request and loads a copy with the
// token, and that copy comes back as a new question; the token already in its query is what lets
// it pass.
TEST_F(FlightRulesTest, TheTokenRewriteCannotRepeat) {
    const std::string booking = "https://web.example/instants/offers/1/reservations/new";
    EXPECT_EQ(ask(booking, From::mainFrame), kCancel);
    ASSERT_EQ(loadsAfterFirst(), (std::vector<std::string>{booking + "?access_token=tok"}));
    // The engine asks again for the request the rule made: it goes on as it is.
    WKNavigationAction again{URLRequest(*URL::fromString(booking + "?access_token=tok")),
                             WKNavigationAction::NavigationType::other,
                             WKFrameInfo::frame(*screen->webView()->url(), true),
                             WKFrameInfo::frame(*screen->webView()->url(), true)};
    EXPECT_EQ(page->decide(again), kAllow);
    EXPECT_EQ(loadsAfterFirst().size(), 1u);
    ASSERT_TRUE(screen->currentUrl());
    EXPECT_EQ(screen->currentUrl()->absoluteString(), booking + "?access_token=tok");
    EXPECT_TRUE(screen->page().is<FlightWebViewPage::custom>());
}

TEST_F(FlightRulesTest, WithoutAStoredTokenBookingPagesLoadAsTheyAre) {
    // The screen is already up when the token goes, and the next decision does without it, so the
    // value is looked up at the time of the decision.
    KOZUserDefault::removeValue(KOZKeys::token);
    EXPECT_EQ(ask("https://web.example/instants/x", From::mainFrame), kAllow);
    EXPECT_EQ(loadsAfterFirst(), (std::vector<std::string>{"https://web.example/instants/x"}));
}

TEST_F(FlightRulesTest, TheLogLineLeavesTokensOut) {
    logLines.clear();
    // Both token values begin with the same word, so the one search below covers the two of them.
    ask(kList + "?token=secret1&access_token=secret2&KSESID=agency", From::mainFrame);
    ASSERT_FALSE(logLines.empty());
    const std::string& line = logLines.front();
    EXPECT_NE(line.find("navigationAction :: url [https://flight.kozuna.com/air/b2c/AIR/MBL/"), std::string::npos)
        << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(FlightRulesTest, TheActivityIndicatorRunsFromStartToFinishOrFailure) {
    // Two rounds, since the indicator has two ways to end: the first navigation finishes, the
    // second fails after its start.
    auto& app = UIApplication::shared();
    ask(kList, From::mainFrame);
    page->start();
    EXPECT_TRUE(app.isNetworkActivityIndicatorVisible);
    page->commit();
    page->finish();
    EXPECT_FALSE(app.isNetworkActivityIndicatorVisible);
    ask("https://bank.example/pay", From::mainFrame);
    page->start();
    EXPECT_TRUE(app.isNetworkActivityIndicatorVisible);
    page->fail();
    EXPECT_FALSE(app.isNetworkActivityIndicatorVisible);
}

// ---- Panels ---------------------------------------------------------------------------------------

TEST_F(FlightRulesTest, AlertsWaitForTheirButton) {
    auto& web = *screen->webView();
    // A counter and not a flag, so that a completion called twice would show. It must stay 0 until
    // the tap, because the page's script waits for this call.
    int answered = 0;
    bool shown = false;
    web.uiDelegate()->runJavaScriptAlertPanel(web, "좌석이 없습니다", WKFrameInfo{}, [&answered] { ++answered; });
    if (auto alert = shownAlert()) {
        shown = true;
        EXPECT_FALSE(alert->title());
        EXPECT_EQ(alert->message(), "좌석이 없습니다");
        ASSERT_EQ(alert->actions().size(), 1u);
        EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::default_);
        EXPECT_EQ(answered, 0);
        EXPECT_TRUE(alert->tapAction("확인"));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(answered, 1);
}

struct ConfirmRow {
    const char* name;
    const char* tap;  // none: something else is up already
    std::optional<bool> expected;
};

const ConfirmRow kConfirmRows[] = {
    {"Confirmed", "확인", true},
    {"Cancelled", "취소", false},
    {"WhileSomethingIsPresented", nullptr, false},
};

class FlightConfirmTest : public FlightRulesTest, public WithCase<ConfirmRow> {};

CASE_TEST(FlightConfirmTest, AnswersByTheButton) {
    const auto& row = GetParam();
    // With no button to tap, a plain controller is presented first. The panel then cannot appear
    // and has to answer false at once; left unanswered, the page's script would keep waiting.
    if (!row.tap) screen->present(std::make_shared<UIViewController>(), false);
    // Null in each row, as the controller on top is not an alert at this point; the comparison
    // further down therefore says that no alert came up.
    const auto before = shownAlert();
    std::optional<bool> got;
    screen->webView()->uiDelegate()->runJavaScriptConfirmPanel(*screen->webView(), "취소하시겠습니까?", WKFrameInfo{},
                                                               [&got](bool value) { got = value; });
    if (row.tap) {
        EXPECT_FALSE(got);  // waiting for the traveller
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), "취소하시겠습니까?");
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "확인");
        EXPECT_EQ(alert->actions()[1]->title(), "취소");
        EXPECT_EQ(alert->actions()[1]->style(), UIAlertActionStyle::default_);
        EXPECT_TRUE(alert->tapAction(row.tap));
    } else {
        EXPECT_EQ(shownAlert(), before);
    }
    EXPECT_EQ(got, row.expected);
}

INSTANTIATE_CASES(Answers, FlightConfirmTest, kConfirmRows,
                  [](const auto& info) { return std::string(info.param.name); });

// An answer has three shapes the page can tell apart: text, empty text and nothing. Confirming
// gives the field's text even when it is empty, cancelling gives nothing.
TEST_F(FlightRulesTest, PromptsAnswerTheFieldsTextOrNothing) {
    auto& web = *screen->webView();
    std::vector<std::optional<std::string>> answers;
    auto ask = [&](const std::optional<std::string>& defaultText) {
        web.uiDelegate()->runJavaScriptTextInputPanel(web, "이름", defaultText, WKFrameInfo{},
                                                      [&answers](std::optional<std::string> text) {
                                                          answers.push_back(std::move(text));
                                                      });
        return shownAlert();
    };
    auto alert = ask(std::string("홍길동"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "이름");
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->text(), "홍길동");
    alert->textFields()[0]->setText(std::string());
    EXPECT_TRUE(alert->tapAction("확인"));  // an emptied field answers the empty text

    alert = ask(std::nullopt);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->textFields()[0]->text(), "");
    alert->textFields()[0]->setText(std::string("김"));
    EXPECT_TRUE(alert->tapAction("확인"));

    alert = ask(std::string("x"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->tapAction("취소"));

    // While the screen presents something the prompt answers nothing at once.
    screen->present(std::make_shared<UIViewController>(), false);
    // Two layers of optional: the outer one is set because the page was answered, the inner one is
    // empty because the answer is nothing. A bare nullopt would be compared with the outer layer
    // and mean that no answer came.
    EXPECT_EQ(web.pagePrompt("이름", std::string("x"), WKFrameInfo{}),
              std::optional<std::optional<std::string>>(std::in_place, std::nullopt));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::string(), std::string("김"), std::nullopt}));
}

// WebKit expects a panel's completion handler to be called, so a question that disappears without
// a tap still has to answer, here with false.
TEST_F(FlightRulesTest, APanelThatGoesAwayUnansweredLetsThePageGoOn) {
    auto& web = *screen->webView();
    std::optional<bool> confirmed;
    web.uiDelegate()->runJavaScriptConfirmPanel(web, "x", WKFrameInfo{},
                                                [&confirmed](bool value) { confirmed = value; });
    ASSERT_TRUE(shownAlert());
    root->dismiss(false);  // the whole flights screen goes, the question with it
    RunLoop::main().advance(1);
    // The test's own references are dropped as well, so that they do not keep the screen alive
    // while the remaining work runs. TearDown resets the same pointers again, which does nothing
    // on null.
    screen.reset();
    page.reset();
    RunLoop::main().advance(10);
    EXPECT_EQ(confirmed, false);
}

}  // namespace
