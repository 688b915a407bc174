/*
 * Checks what the flights screen loads, shows and reports from its first request to its release. A
 * test typically chooses a page, presents the screen and plays the engine through the page harness
 * up to a commit, because the bar, the placeholder's fade and part of the screen reports follow
 * commits and not requests. A request is built from the page's address and the API client's token
 * at load time, while the screen remembers the plain address for reloads. Assets, locale, bundle
 * values and the web cache are process-wide, so tests that change them clear or restore them.
 */
#include "tests/traveler/features/booking/FlightScreenFixture.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/system/Bundle.h"
#include "platform/net/HTTPCookie.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/ShimmeringView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// ---- Flights query items ---------------------------------------------------------------

struct ParameterRow {
    const char* name;
    const char* address;
    std::optional<std::string> clientToken;  // none: no API client
    std::string expected;
};

// The token comes first and KSESID second, each added only when the query has no item of exactly
// that name. With ?token=old only KSESID is appended, and ?Token=a still gets both. A missing
// client yields the bare item token without an equals sign. A token t&k=1 is written t%26k%3D1,
// since the raw characters would split it into two items.
const ParameterRow kParameterRows[] = {
    {"FlightsPage", "https://flight.kozuna.com/air/x", "tok",
     "https://flight.kozuna.com/air/x?token=tok&KSESID=KOZUNA_APP"},
    {"OwnItemsStayFirst", "https://flight.kozuna.com/air/x?a=1&b", "tok",
     "https://flight.kozuna.com/air/x?a=1&b&token=tok&KSESID=KOZUNA_APP"},
    {"CarriesBoth", "https://flight.kozuna.com/x?KSESID=own&token=old", "tok",
     "https://flight.kozuna.com/x?KSESID=own&token=old"},
    {"CarriesTokenOnly", "https://flight.kozuna.com/x?token=old", "tok",
     "https://flight.kozuna.com/x?token=old&KSESID=KOZUNA_APP"},
    {"TokenNameIsExact", "https://flight.kozuna.com/x?Token=a", "tok",
     "https://flight.kozuna.com/x?Token=a&token=tok&KSESID=KOZUNA_APP"},
    {"NoClientGivesNoValue", "https://flight.kozuna.com/x", std::nullopt,
     "https://flight.kozuna.com/x?token&KSESID=KOZUNA_APP"},
    {"TokenIsEncoded", "https://flight.kozuna.com/x", "t&k=1",
     "https://flight.kozuna.com/x?token=t%26k%3D1&KSESID=KOZUNA_APP"},
    {"HostInCapitals", "https://FLIGHT.kozuna.com/x", "tok",
     "https://flight.kozuna.com/x?token=tok&KSESID=KOZUNA_APP"},
    // Only the flights host itself, over https, gets the token.
    {"WebHost", "https://web.example/x", "tok", "https://web.example/x"},
    {"OtherMarketplaceHost", "https://www.kozuna.com/flights", "tok", "https://www.kozuna.com/flights"},
    {"HostNamingFlights", "https://flights.kozuna.com/x", "tok", "https://flights.kozuna.com/x"},
    {"LookalikeHost", "https://flight.kozuna.com.evil.example/x", "tok", "https://flight.kozuna.com.evil.example/x"},
    {"PlainHTTP", "http://flight.kozuna.com/x", "tok", "http://flight.kozuna.com/x"},
    {"OtherPort", "https://flight.kozuna.com:8443/x", "tok", "https://flight.kozuna.com:8443/x"},
};

class FlightParameterTest : public FlightScreenTest, public WithCase<ParameterRow> {};

CASE_TEST(FlightParameterTest, TokenAndSessionGoOnlyToFlightsPages) {
    const auto& row = GetParam();
    // The JSON is put together by hand, so a row's token must not hold quotes or backslashes.
    setApiClient(row.clientToken ? signin_fixture::model<KOZApiClient>(("{\"token\":\"" + *row.clientToken + "\"}").c_str())
                                 : nullptr);
    // The stored token goes along with the client in this row, so that no value is left to be
    // picked up.
    if (!row.clientToken) KOZUserDefault::removeValue(KOZKeys::token);
    auto screen = show(FlightWebViewPage::custom{row.address});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{row.expected}));
    // The reload target is the address as given; each reload adds fresh items once.
    ASSERT_TRUE(screen->currentUrl());
    // For HostInCapitals this still reads FLIGHT.kozuna.com, though the request went out in lower
    // case.
    EXPECT_EQ(screen->currentUrl()->absoluteString(), row.address);
    screen->reloadPage();
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{row.expected, row.expected}));
}

INSTANTIATE_CASES(Addresses, FlightParameterTest, kParameterRows,
                  [](const auto& info) { return std::string(info.param.name); });

// The remembered address must be free of the token for this to work: items already in a query are
// left alone, so a remembered token=tok would survive the login.
TEST_F(FlightScreenTest, ALoginReloadsTheCurrentPageWithTheNewToken) {
    auto screen = show(FlightWebViewPage::list{});
    const std::string list = std::string(kFlightsRoot) + "AIRMBLLST0100000010.k1";
    ASSERT_TRUE(page->finishPending());
    // The new client is in place before the notification, as the reload it triggers builds its
    // address from the client of that moment.
    setApiClient(signin_fixture::model<KOZApiClient>(R"({"token":"new"})"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::successLogin);
    EXPECT_EQ(page->requestedURLs(),
              (std::vector<std::string>{list + "?token=tok" + kSession, list + "?token=new" + kSession}));
}

TEST_F(FlightScreenTest, AnAddressThatDoesNotParseLoadsNothing) {
    // The space keeps the address from parsing as a URL. The web view still exists and the bar
    // still gets its title; the load alone is left out.
    auto screen = show(FlightWebViewPage::custom{"https://bank.example/a b"});
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->requestedURLs().empty());
    EXPECT_FALSE(screen->currentUrl());
    EXPECT_EQ(screen->titleLabel->text(), "코주나");
    // Nothing to load again: a reload asks the empty web view, which has nothing.
    screen->reloadPage();
    EXPECT_TRUE(page->requestedURLs().empty());
}

// ---- The app-version cookie -----------------------------------------------------------------

TEST_F(FlightScreenTest, TheVersionCookieReachesEveryFrameThroughADocumentStartScript) {
    auto screen = show(FlightWebViewPage::main{});
    auto cookie = screen->getCookie();
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->name(), "KOZ-APP-VERSION");
    EXPECT_EQ(cookie->value(), "ios/traveler,4.2.1,iPhone,12.1");
    EXPECT_EQ(cookie->domain(), "flight.kozuna.com");
    EXPECT_EQ(cookie->path(), "/air/");
    EXPECT_TRUE(cookie->isSessionOnly());
    EXPECT_FALSE(cookie->isSecure());

    const auto& scripts = screen->webView()->configuration().userContentController->userScripts();
    ASSERT_EQ(scripts.size(), 1u);
    // A session cookie without the secure mark gives just the name and value, the domain and the
    // path. The document sets the cookie itself, before its own scripts run.
    EXPECT_EQ(scripts[0].source,
              "document.cookie='KOZ-APP-VERSION=ios/traveler,4.2.1,iPhone,12.1; domain=flight.kozuna.com; "
              "path=/air/; '; ");
    EXPECT_EQ(scripts[0].injectionTime, WKUserScript::InjectionTime::atDocumentStart);
    EXPECT_FALSE(scripts[0].forMainFrameOnly);
    // Never put into the shared jar.
    EXPECT_TRUE(HTTPCookieStorage::shared().cookies(*URL::fromString(kFlightsRoot)).empty());
}

TEST_F(FlightScreenTest, WithoutAVersionStringThereIsNoCookieScript) {
    const Variant version = Bundle::main().object("CFBundleShortVersionString");
    // A number in place of the string: without a version text there is no cookie, and without a
    // cookie no script.
    Bundle::main().setInfo("CFBundleShortVersionString", Variant(std::int64_t{4}));
    auto screen = show(FlightWebViewPage::main{});
    EXPECT_FALSE(screen->getCookie());
    EXPECT_TRUE(screen->webView()->configuration().userContentController->userScripts().empty());
    EXPECT_EQ(page->requestedURLs().size(), 1u);  // the page still loads
    // The bundle is shared by the whole process, so the saved value has to go back for later
    // tests.
    Bundle::main().setInfo("CFBundleShortVersionString", version);
}

TEST_F(FlightScreenTest, TheCookieScriptWritesDatesInEnglishUTCAndEscapesEveryPart) {
    // Under a Korean locale the date must still come out with English day and month names, as
    // cookie dates require.
    Locale::setCurrent(Locale("ko_KR"));
    auto screen = std::make_shared<KOZFlightWebViewController>();
    auto dated = HTTPCookie::make(Variant::Map{{"Name", Variant(std::string("a"))},
                                               {"Value", Variant(std::string("1"))},
                                               {"Domain", Variant(std::string("x.example"))},
                                               {"Path", Variant(std::string("/"))},
                                               {"Expires", Variant(Date(1704164645))},  // 2024-01-02 03:04:05 UTC
                                               {"Secure", Variant(true)}});
    // The value holds a single quote, a backslash, double quotes and a newline. Each is escaped,
    // because the script puts the value inside a single-quoted JavaScript string, which a raw
    // single quote or newline would break. The path's quote gets the same treatment.
    auto quoted = HTTPCookie::make(Variant::Map{{"Name", Variant(std::string("b"))},
                                                {"Value", Variant(std::string("it's\\\"x\"\n"))},
                                                {"Domain", Variant(std::string("x.example"))},
                                                {"Path", Variant(std::string("/'a"))}});
    ASSERT_TRUE(dated && quoted);
    // The first cookie has an expiry and the secure mark, the second neither, so those parts show
    // up in one statement only. The day is written as 2 and the hour as 03.
    EXPECT_EQ(screen->getJSCookiesString({*dated, *quoted}),
              "document.cookie='a=1; domain=x.example; path=/; expires=Tue, 2 Jan 2024 03:04:05 UTC; secure; '; "
              "document.cookie='b=it\\'s\\\\\\\"x\\\"\\n; domain=x.example; path=/\\'a; '; ");
    EXPECT_EQ(screen->getJSCookiesString({}), "");
    Locale::setCurrent(std::nullopt);
}

// ---- The placeholder ---------------------------------------------------------------------------

TEST_F(FlightScreenTest, TheShimmeringPlaceholderCoversTheMainPageUntilItsFirstCommit) {
    // Registered before the screen is built, since the placeholder takes its shape from the
    // picture: 750 by 1000 gives a height of width * 1000 / 750, so 500 for a width of 375.
    UIImage::registerAsset("flightLoading", CGSize{750, 1000});
    auto screen = show(FlightWebViewPage::main{});
    const auto& shimmer = screen->shimmerLoadingView;
    const CGFloat width = SCREEN_WIDTH();
    EXPECT_EQ(shimmer->superview(), screen->view());
    EXPECT_EQ(screen->view()->subviews().back(), shimmer);
    // The placeholder starts one point lower than the bar's height, which is statusBarHeight() +
    // 45.
    EXPECT_EQ(shimmer->frame(), (CGRect{0, statusBarHeight() + 46, width, width * 1000 / 750}));
    EXPECT_TRUE(shimmer->isShimmering());
    EXPECT_EQ(shimmer->shimmeringPauseDuration, 0.2);
    auto picture = std::dynamic_pointer_cast<UIImageView>(shimmer->contentView());
    ASSERT_TRUE(picture && picture->image());
    EXPECT_EQ(picture->image()->name(), "flightLoading");
    EXPECT_EQ(picture->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_FALSE(shimmer->isHidden());
    EXPECT_EQ(shimmer->alpha(), 1);

    // The commit fades it over 1.75 s, then hides it.
    page->start();
    page->commit();
    // The alpha reads 0 as soon as the animation starts, as in UIKit, where the model value
    // changes at once. Hiding waits for the end of the animation, so the manual clock has to move
    // before the last check.
    EXPECT_EQ(UIView::lastAnimation()->duration, 1.75);
    EXPECT_EQ(shimmer->alpha(), 0);
    EXPECT_FALSE(shimmer->isHidden());
    RunLoop::main().advance(1.75);
    EXPECT_TRUE(shimmer->isHidden());

    // Back on the main page it covers it again; any other page hides it at once.
    screen->setPage(FlightWebViewPage::main{});
    EXPECT_FALSE(shimmer->isHidden());
    EXPECT_EQ(shimmer->alpha(), 1);
    screen->setPage(FlightWebViewPage::default_{});
    EXPECT_TRUE(shimmer->isHidden());
    EXPECT_EQ(shimmer->alpha(), 0);
    UIImage::removeAllAssets();
}

// Both values are checked without playing a commit, so the placeholder is not waiting for one to
// go away.
TEST_F(FlightScreenTest, OtherPagesNeverShowThePlaceholder) {
    auto screen = show(FlightWebViewPage::list{});
    EXPECT_TRUE(screen->shimmerLoadingView->isHidden());
    EXPECT_EQ(screen->shimmerLoadingView->alpha(), 0);
}

// ---- The bar ------------------------------------------------------------------------------------

TEST_F(FlightScreenTest, TheBarFollowsEachCommittedPageAndReportsItsScreen) {
    // An unregistered name gives no image, which the check on the close button further down
    // depends on.
    UIImage::registerAsset("icArrowMoreLgBlack", CGSize{24, 24});
    UIImage::registerAsset("closeWhite", CGSize{24, 24});
    auto screen = show(FlightWebViewPage::main{});
    auto navigation = screen->navigationController();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(screen->navigationViewHeightConstraint->constant(), statusBarHeight() + 45);
    EXPECT_EQ(screen->titleLabel->text(), "항공권");
    EXPECT_EQ(screen->navigationView->backgroundColor(), screen->page().navigationView().backgroundColor);
    EXPECT_TRUE(screen->navigationHairLineView->isHidden());
    EXPECT_EQ(screen->closeButton->image(UIControlState::normal)->name(), "closeWhite");
    EXPECT_FALSE(screen->isStatusBarStyleDefault);
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);

    // An allowed navigation changes the page at once, the bar only at its commit.
    page->finishPending();
    EXPECT_EQ(page->tapLink(std::string(kFlightsRoot) + "AIRMBLMYP0100100010.k1"), WKNavigationActionPolicy::allow);
    EXPECT_TRUE(screen->page().is<FlightWebViewPage::myPage>());
    EXPECT_EQ(screen->titleLabel->text(), "항공권");
    page->finishPending();
    EXPECT_EQ(screen->titleLabel->text(), "예약상세");
    EXPECT_EQ(screen->titleLabel->textColor(), ColorName::gray800.color());
    EXPECT_EQ(screen->navigationView->backgroundColor(), ColorName::white.color());
    EXPECT_EQ(screen->navigationBottomMarginView->backgroundColor(), ColorName::white.color());
    EXPECT_FALSE(screen->navigationHairLineView->isHidden());
    EXPECT_EQ(screen->navigationHairLineView->backgroundColor(), ColorName::gray200.color());
    EXPECT_EQ(screen->backButton->image(UIControlState::normal)->name(), "icArrowMoreLgBlack");
    EXPECT_FALSE(screen->closeButton->image(UIControlState::normal));  // "closeBlack" is no asset here
    EXPECT_TRUE(screen->isStatusBarStyleDefault);

    // Pages without a screen of their own report nothing; the others report
    // at every appearance and every commit (the main page's first included).
    page->tapLink(std::string(kFlightsRoot) + "AIRMBLPAY0100100011.k1");
    page->finishPending();
    // The main page is listed twice, once for the appearance and once for its first commit. The
    // detail page adds one entry at its commit, and the last link none.
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"flight_main", "flight_main", "flight_detail"}));
    // The first-generation event went out once, at load, for the main page.
    const auto& calls = Answers::loggedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at("contentName"), Variant(std::string("flight_webview")));
    EXPECT_EQ(calls[0].arguments.at("contentType"), Variant(std::string("AIRMBLTRP0100100010.k1")));
    UIImage::removeAllAssets();
}

// The given address decides the page kind but stays the one that is loaded, so its own query
// survives: ?x=1 is followed by &token=tok and the session item. The analytics event carries the
// last path component without that query.
TEST_F(FlightScreenTest, TheCallersPageIsLoadedThenReplacedByWhatItsAddressMapsTo) {
    const std::string address = std::string(kFlightsRoot) + "AIRMBLLST0100000010.k1?x=1";
    auto screen = show(FlightWebViewPage::custom{address});
    EXPECT_TRUE(screen->page().is<FlightWebViewPage::list>());
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{address + "&token=tok" + kSession}));
    const auto& calls = Answers::loggedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at("contentType"), Variant(std::string("AIRMBLLST0100000010.k1")));
    // One entry, from the appearance alone, because no commit has been played.
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"flight_myreservation"}));
}

// The strip is as tall as the distance pulled beyond the top: an offset of -30 gives 30. Scrolling
// down into the page to 20 leaves the last height alone, and coming back to 0 sets 0.
TEST_F(FlightScreenTest, PullingThePageDownStretchesTheStripUnderTheBar) {
    auto screen = show(FlightWebViewPage::main{});
    auto scroll = screen->webView()->scrollView();
    scroll->setContentOffset(CGPoint{0, -30});
    EXPECT_EQ(screen->navigationBottomMarginViewHeightConstraint->constant(), 30);
    scroll->setContentOffset(CGPoint{0, 20});
    EXPECT_EQ(screen->navigationBottomMarginViewHeightConstraint->constant(), 30);
    scroll->setContentOffset(CGPoint{0, 0});
    EXPECT_EQ(screen->navigationBottomMarginViewHeightConstraint->constant(), 0);
}

// ---- Back and close --------------------------------------------------------------------------------

// The main page, then the reservation list followed from it: one page to go back to.
class FlightCloseTest : public FlightScreenTest {
protected:
    // Both loads are played to the end, since a page joins the back list when the next one
    // commits.
    std::shared_ptr<KOZFlightWebViewController> showSecondPage() {
        auto screen = show(FlightWebViewPage::main{});
        page->finishPending();
        page->tapLink(std::string(kFlightsRoot) + "AIRMBLLST0100000010.k1");
        page->finishPending();
        return screen;
    }
};

// With nothing to go back to there is no question: one tap and a drained run loop are enough for
// the whole flights screen to go.
TEST_F(FlightCloseTest, CloseOnTheFirstPageClosesAtOnce) {
    auto screen = show(FlightWebViewPage::main{});
    page->finishPending();
    screen->closeButton->sendActions(UIControlEvents::touchUpInside);
    RunLoop::main().drain();
    EXPECT_FALSE(root->presentedViewController());
}

// The question appears when the web view can go back. It is asked twice: cancelling must leave the
// screen and its loads alone, and must also leave the close button able to ask again.
TEST_F(FlightCloseTest, CloseOnALaterPageAsksFirst) {
    auto screen = showSecondPage();
    ASSERT_TRUE(screen->webView()->canGoBack());

    screen->closeButton->sendActions(UIControlEvents::touchUpInside);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->title());
    EXPECT_EQ(alert->message(), "항공권 화면을\n닫으시겠습니까?");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "취소");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
    EXPECT_EQ(alert->actions()[1]->title(), "닫기");
    EXPECT_EQ(alert->actions()[1]->style(), UIAlertActionStyle::default_);

    // A page's alert while the question is up is not shown, and the page goes on.
    EXPECT_TRUE(screen->webView()->pageAlert("hello", WKFrameInfo{}));
    EXPECT_EQ(shownAlert(), alert);

    // "취소" leaves everything as it was.
    const auto loads = page->requestedURLs().size();
    ASSERT_TRUE(alert->tapAction("취소"));
    RunLoop::main().drain();
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(root->presentedViewController());
    EXPECT_EQ(page->requestedURLs().size(), loads);

    screen->closeButton->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(shownAlert());
    ASSERT_TRUE(shownAlert()->tapAction("닫기"));
    RunLoop::main().drain();
    EXPECT_FALSE(root->presentedViewController());
}

// The same button does two jobs, chosen by whether there is a page to go back to. The step back
// has to finish before the second tap, so that the web view is on its first page by then.
TEST_F(FlightCloseTest, BackGoesBackAPageThenClosesOnTheFirst) {
    auto screen = showSecondPage();
    screen->backButton->sendActions(UIControlEvents::touchUpInside);
    ASSERT_TRUE(page->lastLoad());
    EXPECT_EQ(page->lastLoad()->kind, WKWebView::LoadKind::back);
    page->finishPending();
    EXPECT_TRUE(root->presentedViewController());
    screen->backButton->sendActions(UIControlEvents::touchUpInside);
    RunLoop::main().drain();
    EXPECT_FALSE(root->presentedViewController());
}

// ---- Pushed, and released ----------------------------------------------------------------------------

TEST_F(FlightScreenTest, PushedItHoldsTheSwipeBackAndIsReleasedWhenPopped) {
    auto first = std::make_shared<UIViewController>();
    auto navigation = window.showInNavigation(first);
    auto& center = NotificationCenter::defaultCenter();
    // Other objects may listen as well, so the count is compared with this starting value instead
    // of zero.
    const auto loginObservers = center.observerCountForTesting(ext::NotificationName::successLogin);
    int refreshes = 0;
    auto token = center.addObserver(ext::NotificationName::homeRefreshForVisited,
                                    [&refreshes](const Notification&) { ++refreshes; });
    {
        // The inner block ends the test's own reference to the screen. The log line from its
        // destruction and the lower observer count can be expected only after that.
        auto screen = std::make_shared<KOZFlightWebViewController>();
        screen->setPage(FlightWebViewPage::list{});
        navigation->pushViewController(screen, false);
        RunLoop::main().drain();
        // The recognizer belongs to the navigation controller and also serves the controllers
        // below, so the screen must turn it on again when it leaves.
        EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());
        EXPECT_EQ(center.observerCountForTesting(ext::NotificationName::successLogin), loginObservers + 1);
        navigation->popViewController(false);
        RunLoop::main().drain();
        EXPECT_TRUE(navigation->interactivePopGestureRecognizer()->isEnabled());
        EXPECT_EQ(refreshes, 1);
    }
    RunLoop::main().advance(10);
    EXPECT_EQ(center.observerCountForTesting(ext::NotificationName::successLogin), loginObservers);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("KOZFlightWebViewController deinit") != std::string::npos;
    })) << ::testing::PrintToString(logLines);
    // The observer writes to a local counter, so it must not outlive this test.
    center.removeObserver(token);
}

// Presenting the screen removes flights pages from the shared cache by address: entry F is gone by
// the time show() returns, while W under the web host stays. The cache is emptied before and
// after, as other tests use the same one.
TEST_F(FlightScreenTest, OnlyFlightsPagesLeaveTheWebCache) {
    auto& cache = URLCache::shared();
    cache.removeAllCachedResponses();
    cache.storeCachedResponse(*URL::fromString(std::string(kFlightsRoot) + "a"), "F");
    cache.storeCachedResponse(*URL::fromString("https://web.example/instants/a"), "W");
    show(FlightWebViewPage::main{});
    EXPECT_FALSE(cache.cachedResponse(*URL::fromString(std::string(kFlightsRoot) + "a")));
    EXPECT_EQ(cache.cachedResponse(*URL::fromString("https://web.example/instants/a")), "W");
    cache.removeAllCachedResponses();
}

}  // namespace
