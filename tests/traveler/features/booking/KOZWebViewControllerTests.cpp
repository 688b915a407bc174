/*
 * Plays a web screen through a page harness and checks what it requests, how it is laid out, how
 * it closes and which screen view it reports. A shared fixture stores a web host and a token,
 * presents the screen and attaches the harness, so a case can finish loads, tap links and read
 * back the requested addresses. The stored host and token are read when an address is built, so
 * they have to be in place before the screen loads or reloads. Presenting, dismissing and alerts
 * settle on the main loop, which the cases drain by hand before they look at the result.
 */
#include "tests/support/ScreenTest.h"
#include "tests/support/BundledImages.h"
#include "tests/support/FrameReading.h"
#include "tests/support/ScreenViews.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebPageHarness.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/web/WKWebView.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/booking/KOZWebViewController.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The screen presented in its own navigation controller over a plain root,
// in a key window, as the routes show it; the web host is "web.example" and
// the stored client token "tok".
class WebScreenTest : public ScreenTest {
protected:
    WebScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Stored before any screen exists, because a screen reads the host and token while it
        // loads its view.
        KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("web.example"));
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        window.show(root);
    }
    void TearDown() override {
        // Moves the loop on before the base tears down, so work due within that span runs while
        // the root, the window and the harness still exist.
        RunLoop::main().advance(10);
        ScreenTest::TearDown();
    }

    // Presents without animation, drains the loop so the presentation settles, then forces the
    // view to load in case nothing has done so yet. The caller gets the screen; the harness for
    // its page is left in the fixture.
    std::shared_ptr<KOZWebViewController> show(WebViewType type) {
        auto screen = std::make_shared<KOZWebViewController>();
        // Has to be set before presenting: loading the view takes the address, the toolbar and the
        // offer label from the type.
        screen->type = std::move(type);
        root->present(std::make_shared<UINavigationController>(screen), false);
        RunLoop::main().drain();
        screen->loadViewIfNeeded();
        // Without a web view the old value of the harness stays, null on a first call, which is
        // why the token cases assert it before use. A second show() replaces the harness of the
        // first screen.
        if (screen->wkWebView) page = std::make_unique<WebPageHarness>(screen->wkWebView);
        return screen;
    }

    // Kept as a member so that a case can tell from its presented controller whether the screen is
    // still up.
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    std::unique_ptr<WebPageHarness> page;
};

// ---- The token rule ---------------------------------------------------------------

struct TokenRow {
    // Ends up in the test's name, so it has to be unique among the rows and made of letters and
    // digits, as gtest demands.
    const char* name;
    // May carry a port, as in "web.test:8443"; without one the default port of https is meant.
    const char* webHost;
    // No value means the stored token is removed, not that an empty one is stored.
    std::optional<std::string> token;
    const char* address;
    // The exact text expected, order of items and escaping included. Where no token belongs it
    // repeats the address unchanged.
    const char* loaded;
};

// A token is expected for https, the web host with its port, and a path containing "/instants/".
// With host "web.example", ":443" is the same port and matches while ":8443" does not; with
// "web.test:8443" the address without a port no longer matches. "/a/instants/b" qualifies,
// "/instants" without the closing slash does not. In the replacement row the old item is dropped,
// "a=1" stays, and "t&2" goes last as "t%262", since a bare "&" would start another item.
const TokenRow kTokenRows[] = {
    {"WebHostInstants", "web.example", "tok", "https://web.example/instants/faqs",
     "https://web.example/instants/faqs?access_token=tok"},
    {"AfterTheOwnItems", "web.example", "tok", "https://web.example/a/instants/b?x=1&y=2",
     "https://web.example/a/instants/b?x=1&y=2&access_token=tok"},
    {"ReplacesAnOldToken", "web.example", "t&2", "https://web.example/instants/x?access_token=old&a=1",
     "https://web.example/instants/x?a=1&access_token=t%262"},
    {"ExplicitDefaultPort", "web.example", "tok", "https://web.example:443/instants/x",
     "https://web.example:443/instants/x?access_token=tok"},
    {"HostInCapitals", "web.example", "tok", "https://WEB.example/instants/x",
     "https://web.example/instants/x?access_token=tok"},
    {"PlainHTTP", "web.example", "tok", "http://web.example/instants/x", "http://web.example/instants/x"},
    {"OtherPort", "web.example", "tok", "https://web.example:8443/instants/x", "https://web.example:8443/instants/x"},
    {"OtherHost", "web.example", "tok", "https://evil.example/instants/x", "https://evil.example/instants/x"},
    {"LookalikeHost", "web.example", "tok", "https://web.example.evil.example/instants/x",
     "https://web.example.evil.example/instants/x"},
    {"NoTrailingSlash", "web.example", "tok", "https://web.example/instants", "https://web.example/instants"},
    {"NoStoredToken", "web.example", std::nullopt, "https://web.example/instants/x", "https://web.example/instants/x"},
    {"OverrideHostWithPort", "web.test:8443", "tok", "https://web.test:8443/instants/x",
     "https://web.test:8443/instants/x?access_token=tok"},
    {"OverrideHostOtherPort", "web.test:8443", "tok", "https://web.test/instants/x", "https://web.test/instants/x"},
};

// One test per row, each with a fresh fixture, so a host or token set for one row is replaced by
// SetUp before the next.
class WebTokenTest : public WebScreenTest, public WithCase<TokenRow> {};

CASE_TEST(WebTokenTest, LoadsAndReloadsWithTheTokenOnlyWhereItBelongs) {
    const auto& row = GetParam();
    // Overrides the fixture's defaults before show(), which already makes the first request.
    KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string(row.webHost));
    if (row.token) {
        KOZUserDefault::setValue(KOZKeys::token, *row.token);
    } else {
        KOZUserDefault::removeValue(KOZKeys::token);
    }
    auto screen = show(WebViewType::customUrl{row.address, std::nullopt});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{row.loaded}));
    // A reload after a sign-in from the page never adds a second token.
    page->finishPending();
    // The flag turns the next appearance into a second load. Appearance is called directly, and
    // both requests must match to the letter, so the list holds the same address twice.
    screen->needReload = true;
    screen->viewWillAppear(false);
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{row.loaded, row.loaded}));
}

INSTANTIATE_CASES(Addresses, WebTokenTest, kTokenRows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebScreenTest, BookingAddressesCarryTheTokenAfterTheirChoices) {
    // Not presented: building an address needs the type and the stored settings, but no view and
    // no harness.
    auto screen = std::make_shared<KOZWebViewController>();
    screen->type = WebViewType::reserveTourByDovarevev{KOZOffer::make(42), 7, 3, "2024-05-01"};
    // Decoded, the items read choice_set[begin_at]=2024-05-01, choice_set[choices][][key]=7 and
    // choice_set[choices][][travelers]=3, with offer 42 in the path. The token comes after them.
    EXPECT_EQ(screen->createURLWithComponents()->absoluteString(),
              "https://web.example/instants/offers/42/reservations/new?choice_set%5Bbegin_at%5D=2024-05-01"
              "&choice_set%5Bchoices%5D%5B%5D%5Bkey%5D=7&choice_set%5Bchoices%5D%5B%5D%5Btravelers%5D=3"
              "&access_token=tok");
    // The shareable address of the same kind never has it.
    EXPECT_EQ(screen->type.url()->absoluteString().find("access_token"), std::string::npos);
    // A new type on the same screen gives a new address, so nothing is kept from the first call.
    // "/about/company" has no "/instants/" in it and gets no token.
    screen->type = WebViewType::aboutCompany{};
    EXPECT_EQ(screen->createURLWithComponents()->absoluteString(), "https://web.example/about/company");
}

// ---- Loading ------------------------------------------------------------------------

TEST_F(WebScreenTest, SetsUpBeforeLoadingOnce) {
    // Puts an entry in the cache so that the count of zero below proves a clearing and not a cache
    // that was empty to begin with.
    URLCache::shared().storeCachedResponse(*URL::fromString("https://web.example/old"), "old page");
    // The counter belongs to a shared object that other tests may have raised, so the check is for
    // one more than this and not for a fixed number.
    const auto clears = URLCache::shared().removeAllCount();
    auto screen = show(WebViewType::faq{});
    EXPECT_EQ(URLCache::shared().removeAllCount(), clears + 1);
    EXPECT_EQ(URLCache::shared().count(), 0u);
    ASSERT_TRUE(screen->wkWebView && screen->progressView);
    // These are the names the page's scripts post their messages to; the comparison also fixes the
    // order in which they are registered.
    EXPECT_EQ(screen->wkWebView->configuration().userContentController->handlerNames(),
              (std::vector<std::string>{"callbackHandler", "shareKakao", "shareFacebook", "shareLink"}));
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{"https://web.example/instants/faqs?access_token=tok"}));
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("자주 묻는 질문"));

    // The web view fills the screen behind everything; the progress bar is on top.
    const auto& subviews = screen->view()->subviews();
    EXPECT_EQ(subviews.front(), screen->wkWebView);
    EXPECT_EQ(subviews.back(), screen->progressView);
    EXPECT_EQ(screen->wkWebView->frame(), screen->view()->bounds());
    EXPECT_EQ(screen->progressView->frame().size.height, 2);
    EXPECT_EQ(screen->progressView->frame().size.width, SCREEN_WIDTH());
    EXPECT_EQ(screen->progressView->progress(), 0);
    EXPECT_FALSE(screen->navigationController()->navigationBar()->isTranslucent);
    // The screen itself listens to the scroll view; the cast picks its delegate base so that both
    // sides are the same pointer type.
    EXPECT_EQ(screen->wkWebView->scrollView()->delegate().get(), static_cast<UIScrollViewDelegate*>(screen.get()));

    // Toolbar and label by kind.
    EXPECT_FALSE(screen->toolBar->isHidden());
    EXPECT_TRUE(screen->offerIDLabel->isHidden());
    // The bottom inset equals the height of the toolbar's items, so the end of a page can scroll
    // clear of them. Booking kinds hide the toolbar and expect no inset.
    EXPECT_EQ(screen->wkWebView->scrollView()->contentInset(), (UIEdgeInsets{0, 0, 44, 0}));
}

TEST_F(WebScreenTest, BookingKindsShowTheOfferAndNoToolbar) {
    // Does nothing when called; the case compares only which object is the delegate.
    struct Completed : KOZWebViewControllerDelegate {
        void completeReserve() override {}
    };
    // Both delegates are held here for the whole test because the screen keeps its own weakly: a
    // temporary would be gone before lock() is compared.
    std::shared_ptr<KOZWebViewControllerDelegate> creator = std::make_shared<Completed>();
    std::shared_ptr<KOZWebViewControllerDelegate> carried = std::make_shared<Completed>();
    struct Case {
        const char* name;
        WebViewType type;
        std::shared_ptr<KOZWebViewControllerDelegate> expectedDelegate;
    };
    // Only the payment kind brings a delegate in its type, and that one takes the place of the
    // creator's. The other two leave the creator's alone.
    const Case cases[] = {
        {"TourKeepsItsCreatorsDelegate", WebViewType::reserveTourByDovarevev{KOZOffer::make(42), 1, 2, "2024-05-01"},
         creator},
        {"PaymentAdoptsTheCarriedOne", WebViewType::reserveTourFromConfirmationByDovarevev{KOZOffer::make(42), 9, carried},
         carried},
        {"Ticket", WebViewType::reserveTicketByDovarevev{KOZOffer::make(42)}, creator},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<KOZWebViewController>();
        screen->type = c.type;
        // Set before the view loads, since that is when the payment kind swaps it. Set afterwards,
        // the creator's would win in all three rows.
        screen->delegate = creator;
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->delegate.lock(), c.expectedDelegate);
        EXPECT_TRUE(screen->toolBar->isHidden());
        EXPECT_FALSE(screen->offerIDLabel->isHidden());
        EXPECT_EQ(screen->offerIDLabel->text(), std::optional<std::string>("42"));
        EXPECT_EQ(screen->wkWebView->scrollView()->contentInset(), UIEdgeInsets::zero());
    }
}

TEST_F(WebScreenTest, OnlyWebAddressesLoad) {
    struct Case {
        const char* name;
        WebViewType type;
    };
    // The first address has a space and cannot be read as a URL; the others are readable but have
    // a scheme other than http or https.
    const Case cases[] = {
        {"Unreadable", WebViewType::customUrl{"https://x.example/a b", std::nullopt}},
        {"Script", WebViewType::customUrl{"javascript:alert(1)", std::nullopt}},
        {"File", WebViewType::customUrl{"file:///etc/passwd", std::nullopt}},
        {"AppScheme", WebViewType::customUrl{"koz://offers/1", "t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = show(c.type);
        // The web view object exists even when nothing loads, but it stays out of the view tree. A
        // non-null pointer is therefore no sign that a page was requested.
        EXPECT_TRUE(screen->wkWebView->loads().empty());
        EXPECT_FALSE(screen->wkWebView->superview());
        // The rest of the screen is set up as usual.
        EXPECT_EQ(screen->view()->subviews().back(), screen->progressView);
        EXPECT_FALSE(screen->toolBar->isHidden());
        // The root can present one controller at a time, so each round has to be dismissed and
        // drained before the next show().
        root->dismiss(false);
        RunLoop::main().drain();
    }
}

TEST_F(WebScreenTest, TheDeeplinkTestPageIsBuiltIn) {
    auto screen = show(WebViewType::testForDeeplink{});
    // Stops the test if the count is wrong, because the next line indexes the first load.
    ASSERT_EQ(screen->wkWebView->loads().size(), 1u);
    const auto& load = screen->wkWebView->loads()[0];
    EXPECT_EQ(load.kind, WKWebView::LoadKind::html);
    EXPECT_EQ(load.html, KOZWebViewController::getDeeplinkTestHtml());
    EXPECT_TRUE(load.baseURL);

    // Every link shows its own address.
    const std::string html = KOZWebViewController::getDeeplinkTestHtml();
    int links = 0;
    // Steps from one opening tag to the next; starting the search at the tag's second character
    // keeps it from finding the same one again.
    for (std::size_t at = html.find("<a href=\""); at != std::string::npos; at = html.find("<a href=\"", at + 1)) {
        const auto start = at + 9;
        const auto end = html.find("\">", start);
        const auto close = html.find("</a>", end);
        EXPECT_EQ(html.substr(start, end - start), html.substr(end + 2, close - end - 2));
        EXPECT_EQ(html.compare(start, 6, "koz://"), 0);
        ++links;
    }
    // Also keeps the loop from passing by finding no links at all. Adding or removing a link on
    // the page means changing this number.
    EXPECT_EQ(links, 50);
    // The inner address follows the stored web host, and the quote at the end makes sure nothing
    // comes after it.
    EXPECT_NE(html.find("koz://web?url=https://web.example\""), std::string::npos);
}

// ---- Progress, history, appearance ------------------------------------------------------

TEST_F(WebScreenTest, ProgressShowsWhileLoadingAndFadesOverASecond) {
    auto screen = show(WebViewType::faq{});
    const auto& bar = screen->progressView;
    // The start of a load alone gives the bar a first tenth, before the page has reported any
    // progress.
    page->start();
    EXPECT_FLOAT_EQ(bar->progress(), 0.1f);
    EXPECT_EQ(bar->alpha(), 1.0);
    page->commit();
    page->progress(0.6);
    EXPECT_FLOAT_EQ(bar->progress(), 0.6f);
    EXPECT_EQ(bar->alpha(), 1.0);
    // The page reports it has all it needs: the bar fades out over one second.
    page->progress(1.0);
    EXPECT_EQ(bar->progress(), 1.0f);
    // An animated property holds its end value as soon as the animation is set up, so alpha reads
    // 0 without any time passing. The second it takes can be seen only in the recorded duration.
    EXPECT_EQ(bar->alpha(), 0.0);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 1.0);
    page->finish();  // no change of progress: nothing more
    EXPECT_EQ(bar->alpha(), 0.0);

    // A new load shows the bar again at once.
    screen->refreshButtonAction();
    page->start();
    EXPECT_EQ(bar->alpha(), 1.0);
}

TEST_F(WebScreenTest, FinishedPagesEnableTheToolbarByHistory) {
    auto screen = show(WebViewType::faq{});
    EXPECT_FALSE(screen->prevButton->isEnabled());
    // Switched on by hand so that the false below can come only from the finished page.
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
    page->finishPending();
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible);
    EXPECT_FALSE(screen->prevButton->isEnabled());
    // From here there is a page to go back to and none ahead; after going back it is the other way
    // round. Each move is finished before the buttons are read, as a finished page is what updates
    // them.
    page->tapLink("https://web.example/instants/faqs/2");
    page->finishPending();
    EXPECT_TRUE(screen->prevButton->isEnabled());
    EXPECT_FALSE(screen->nextButton->isEnabled());
    EXPECT_TRUE(screen->prevButton->simulateTap());
    page->finishPending();
    EXPECT_FALSE(screen->prevButton->isEnabled());
    EXPECT_TRUE(screen->nextButton->isEnabled());
    EXPECT_TRUE(screen->nextButton->simulateTap());
    page->finishPending();
    EXPECT_TRUE(screen->refreshButton->simulateTap());
    // Forward has brought the second page back, so that is the one reloaded. Its address has no
    // token although it lies under "/instants/", because it came from a link in the page and was
    // not built by the screen.
    EXPECT_EQ(page->requestedURLs().back(), "https://web.example/instants/faqs/2");
    EXPECT_EQ(screen->wkWebView->loads().back().kind, WKWebView::LoadKind::reload);
}

// The toolbar's items along the screen's bottom edge, each with its picture
// (the shipped catalogue's) whether it can be tapped or not: back and forward
// start disabled and are tapped once the page has a history, so a blank one
// would leave nothing there to tap.
TEST_F(WebScreenTest, TheToolbarsItemsShowTheirPicturesAlongTheBottomEdgeAtScreenWidth) {
    // Declared ahead of the screen so that the shipped pictures are available when the buttons are
    // made.
    const ScopedBundledImages images;
    auto screen = show(WebViewType::faq{});
    page->finishPending();
    page->tapLink("https://web.example/instants/faqs/2");
    page->finishPending();
    // Going back once leaves one button disabled and one enabled, so the loop below sees a picture
    // in both states.
    ASSERT_TRUE(screen->prevButton->simulateTap());
    page->finishPending();
    ASSERT_FALSE(screen->prevButton->isEnabled());
    ASSERT_TRUE(screen->nextButton->isEnabled());
    // Frames are read right after this, so a pending layout has to be carried out first.
    screen->view()->window()->layoutIfNeeded();
    const CGSize size = UIWindow::screenBounds().size;
    // Each item is a square of 44: the first two stand side by side from the left edge and the
    // last ends at the right one. On a screen 390 wide they start at 0, 44 and 346.
    const struct {
        std::shared_ptr<UIButton> button;
        CGFloat x;
    } items[] = {{screen->prevButton, 0}, {screen->nextButton, 44}, {screen->refreshButton, size.width - 44}};
    for (const auto& [button, x] : items) {
        SCOPED_TRACE(button->accessibilityIdentifier());
        EXPECT_EQ(frame_reading::frameText(frame_reading::onScreen(*button)),
                  frame_reading::frameText({x, size.height - 44, 44, 44}));
        const auto picture = button->currentImage();
        // A missing picture counts as width 0, so it fails here under the button's name instead of
        // being dereferenced.
        EXPECT_GT(picture ? picture->size().width : 0, 0) << "no picture";
    }
}

TEST_F(WebScreenTest, AfterASignInEveryAppearanceReloadsWithTheToken) {
    KOZUserDefault::removeValue(KOZKeys::token);
    auto screen = show(WebViewType::faq{});
    page->finishPending();
    // With the flag still off, appearing again requests nothing, so the list keeps its single
    // address.
    screen->viewWillAppear(false);
    EXPECT_EQ(page->requestedURLs(), (std::vector<std::string>{"https://web.example/instants/faqs"}));

    screen->needReload = true;  // the page sent the traveller to sign in
    // Stored after the first load: the reload builds its address anew and so picks the token up.
    KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    screen->viewWillAppear(false);
    // Appears twice on purpose. The flag is not cleared by a reload, so each appearance adds a
    // request and the list grows to three.
    screen->viewWillAppear(false);
    EXPECT_EQ(page->requestedURLs(),
              (std::vector<std::string>{"https://web.example/instants/faqs",
                                        "https://web.example/instants/faqs?access_token=tok",
                                        "https://web.example/instants/faqs?access_token=tok"}));
    EXPECT_TRUE(screen->needReload);
}

TEST_F(WebScreenTest, AppearanceAppliesTheBarChoice) {
    auto screen = show(WebViewType::faq{});
    auto navigation = screen->navigationController();
    // The choice takes effect when the screen is about to appear, so each change is followed by
    // that call.
    screen->isShowNavigationBar = false;
    screen->viewWillAppear(false);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    screen->isShowNavigationBar = true;
    screen->viewWillAppear(false);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent);
    // Switched on by hand again, to show that leaving the screen turns it off even though no page
    // has finished.
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
    screen->viewWillDisappear(false);
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible);
}

// ---- Closing -------------------------------------------------------------------------

TEST_F(WebScreenTest, BookingPagesAskBeforeClosing) {
    auto screen = show(WebViewType::reserveTicketByDovarevev{KOZOffer::make(42)});
    // Held separately so that the handler list can still be read after the screen has closed.
    auto controller = screen->wkWebView->configuration().userContentController;
    screen->back();
    RunLoop::main().drain();
    // The alert is presented by the navigation controller, not by the screen, and only shows up
    // once the loop has been drained.
    auto alert = std::dynamic_pointer_cast<UIAlertController>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>("안내"));
    EXPECT_EQ(alert->message(), std::optional<std::string>("진행중인 프로세스가 취소됩니다.\n화면을 닫으시겠습니까?"));
    // The order matters below, where the closing action is fetched by its index 1.
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), std::optional<std::string>("취소"));
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
    EXPECT_EQ(alert->actions()[1]->title(), std::optional<std::string>("닫기"));

    // "취소" leaves the page as it was.
    alert->dismiss(false);
    RunLoop::main().drain();
    EXPECT_EQ(controller->handlerNames().size(), 4u);
    EXPECT_TRUE(root->presentedViewController());

    screen->back();
    RunLoop::main().drain();
    alert = std::dynamic_pointer_cast<UIAlertController>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(alert);
    // The action is kept and its handler run after the alert has gone, the order in which a real
    // tap does it.
    auto close = alert->actions()[1];
    alert->dismiss(false);
    RunLoop::main().drain();
    close->handler()(*close);
    RunLoop::main().drain();
    // WebKit holds its script handlers strongly, so one left registered could keep the screen
    // alive after closing.
    EXPECT_TRUE(controller->handlerNames().empty());
    EXPECT_FALSE(root->presentedViewController());

    // Once the screen is gone, a late "닫기" does nothing.
    std::weak_ptr<KOZWebViewController> weak = screen;
    // The alert, the action and the content controller are still held here, so the weak pointer
    // expires only if none of them owns the screen.
    screen.reset();
    page.reset();
    RunLoop::main().drain();
    EXPECT_TRUE(weak.expired());
    // No expectation follows: the case passes if the call returns without touching the screen that
    // is gone.
    close->handler()(*close);
}

TEST_F(WebScreenTest, OtherPagesCloseAtOnce) {
    auto screen = show(WebViewType::accessTerms{TermType::policy});
    auto controller = screen->wkWebView->configuration().userContentController;
    // No alert comes in between, so a single drain leads straight to the result that a confirmed
    // close gives on a booking page.
    screen->back();
    RunLoop::main().drain();
    EXPECT_TRUE(controller->handlerNames().empty());
    EXPECT_FALSE(root->presentedViewController());
}

// ---- Screen views ------------------------------------------------------------------------

TEST_F(WebScreenTest, EachKindReportsItsScreenView) {
    struct Case {
        const char* name;
        WebViewType type;
        const char* screen;  // none: no screen view
    };
    // The two terms rows differ only in their term type, which is enough to change the reported
    // name. The last three kinds report nothing, including a default type with no page at all.
    const Case cases[] = {
        {"InviteTerms", WebViewType::accessTerms{TermType::inviteFriend}, "invite_terms"},
        {"Terms", WebViewType::accessTerms{TermType::privacy}, "terms"},
        {"CancelPolicy", WebViewType::cancelRefundRelation{3}, "cr_policy"},
        {"TourBooking", WebViewType::reserveTourByDovarevev{KOZOffer::make(1), 1, 1, "2024-05-01"}, "reservation"},
        {"Ticket", WebViewType::reserveTicketByDovarevev{KOZOffer::make(1)}, "purchase"},
        {"Faq", WebViewType::faq{}, "faq"},
        {"Payment", WebViewType::reserveTourFromConfirmationByDovarevev{KOZOffer::make(1), 2, {}}, nullptr},
        {"Custom", WebViewType::customUrl{"https://x.example", std::nullopt}, nullptr},
        {"None", WebViewType(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the sent views and the last name are shared, so every round starts them afresh. The
        // marker "before" shows that a kind without a screen view also leaves the last name alone.
        FIRAnalytics::resetForTesting();
        setLastScreenName("before");
        auto screen = std::make_shared<KOZWebViewController>();
        screen->type = c.type;
        screen->loadViewIfNeeded();
        // Called directly on a screen that was never presented, so the report depends on the type
        // and this call alone.
        screen->viewDidAppear(false);
        EXPECT_EQ(sentScreenViews(), c.screen ? std::vector<std::string>{c.screen} : std::vector<std::string>{});
        EXPECT_EQ(lastScreenName(), c.screen ? c.screen : "before");
    }
}

}  // namespace
