#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/web/WKNavigationDelegate.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HTTPCookie;
class NSLayoutConstraint;
class ShimmeringView;
class UIButton;
class UIImageView;
class UILabel;
class UIProgressView;
class WKWebView;

// The flights web view: the flights service's pages (search, fare
// comparison, booking, passengers, payment, ticketing, the traveller's
// flight reservations) in a web view under a navigation bar of its own,
// whose colours, icons, title and status bar follow the page showing. The
// system bar of its navigation controller is hidden while it shows.
//
// Pages of the flights host get the traveller's API token and the flight
// engine's session value as the query items "token" and "KSESID", and the
// app's version in the cookie "KOZ-APP-VERSION" (set by a document-start
// script in every frame, never put into the shared cookie jar). While the
// flights main page loads a shimmering picture covers it; the first commit
// fades it out. A login reloads the current page with a fresh token. Each
// committed navigation to the main, comparison, reservation-detail or
// reservation-list page is one screen view.
//
// The navigation rules (KOZFlightWebViewControllerNavigation.cpp): "koz"
// links from the main frame go to the router; https pages of the web host
// open in the in-app web view over this screen; booking pages of the web
// host are loaded again with the stored token (once: an address that
// carries one already is let through); everything else stays here and
// becomes the page showing. New windows load in this web view; the page's
// alert, confirm and prompt panels show as alerts unless the screen already
// presents something, when they answer at once with the negative answer.
//
// Set `page` right after making the screen, before its view loads. Addresses
// are outside input: one that does not parse loads nothing. Host checks
// compare whole host names (and ports). Main thread only.
class KOZFlightWebViewController : public KOZViewController,
                                   public WKNavigationDelegate,
                                   public WKUIDelegate,
                                   public UIScrollViewDelegate {
public:
    KOZFlightWebViewController();
    ~KOZFlightWebViewController() override;

    // ---- The bar and the placeholder (built with the view) ---------------------
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> navigationView;
    std::shared_ptr<NSLayoutConstraint> navigationViewHeightConstraint;
    std::shared_ptr<UIView> navigationHairLineView;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UIButton> closeButton;
    // Made with the screen, so the page can show or hide it before the view loads.
    const std::shared_ptr<ShimmeringView> shimmerLoadingView;
    std::shared_ptr<UIImageView> loadingImageView;
    // The strip under the bar that grows while the page is pulled down.
    std::shared_ptr<UIView> navigationBottomMarginView;
    std::shared_ptr<NSLayoutConstraint> navigationBottomMarginViewHeightConstraint;

    // ---- The page -----------------------------------------------------------------
    const FlightWebViewPage& page() const { return page_; }
    // Shows the placeholder (alpha 1) for the main page, hides it for any other.
    void setPage(FlightWebViewPage page);
    // The last address the web view was allowed to load; what a reload loads.
    const std::optional<URL>& currentUrl() const { return currentUrl_; }
    const std::shared_ptr<WKWebView>& webView() const { return webView_; }
    const std::shared_ptr<UIProgressView>& progressView() const { return progressView_; }

    // An address with a host becomes the page showing and the reload target;
    // one without a host changes nothing.
    void updateURL(const URL& url);
    // Applies the page's look to the bar and reports the page's screen view.
    void updateNavigationBar();
    // Fades the placeholder out over 1.75 s, then hides it.
    void updateLoadingView();
    // `url` with "token" (the API client's, no value without a client) and
    // "KSESID" appended when it has neither, for https addresses of the
    // flights host only; every other address, or one that cannot be
    // rebuilt, comes back unchanged. Items already there keep their places.
    URL updateURLParameter(const URL& url) const;
    // Loads the reload target again with fresh items, else reloads.
    void reloadPage();
    // Observes the login notification.
    void login();

    // The app-version cookie for the flights host; none without a version
    // string or when the cookie cannot be made.
    virtual std::optional<HTTPCookie> getCookie() const;
    // The script that sets `cookies` in a page: one "document.cookie='…'; "
    // statement each, with every text written into it escaped for a quoted
    // script string, so no cookie part can end the string.
    virtual std::string getJSCookiesString(const std::vector<HTTPCookie>& cookies) const;

    // ---- Lifecycle and actions ------------------------------------------------------
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    virtual void setupWKWebView();
    virtual void loadWebView();
    virtual void setupLoadingView();
    virtual void setupProgressView();
    virtual void setupNavigationView();
    // Back one page, else close.
    virtual void backButtonAction();
    // Closes at once on the first page; on a later one asks first.
    virtual void closeButtonAction();

    // ---- Web view callbacks (KOZFlightWebViewControllerNavigation.cpp) ------------------
    void decidePolicyForNavigationAction(WKWebView& webView, const WKNavigationAction& action,
                                         std::function<void(WKNavigationActionPolicy)> decisionHandler) override;
    void didStartProvisionalNavigation(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    void didCommit(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    void didFinish(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) override;
    void didFail(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation, const WKError& error) override;
    void didFailProvisionalNavigation(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation,
                                      const WKError& error) override;
    std::shared_ptr<WKWebView> createWebViewWith(WKWebView& webView, const WKWebViewConfiguration& configuration,
                                                 const WKNavigationAction& action) override;
    void runJavaScriptAlertPanel(WKWebView& webView, const std::string& message, const WKFrameInfo& frame,
                                 std::function<void()> completionHandler) override;
    void runJavaScriptConfirmPanel(WKWebView& webView, const std::string& message, const WKFrameInfo& frame,
                                   std::function<void(bool)> completionHandler) override;
    void runJavaScriptTextInputPanel(WKWebView& webView, const std::string& prompt,
                                     const std::optional<std::string>& defaultText, const WKFrameInfo& frame,
                                     std::function<void(std::optional<std::string>)> completionHandler) override;

    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    void loadRequest(const URL& url);
    std::shared_ptr<KOZFlightWebViewController> sharedSelf();

    FlightWebViewPage page_;
    std::optional<URL> currentUrl_;
    std::shared_ptr<WKWebView> webView_;
    std::shared_ptr<UIProgressView> progressView_;
    std::vector<NotificationToken> observers_;
};
