#include "traveler/features/booking/KOZFlightWebViewController.h"

#include "platform/foundation/url/URLComponents.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/features/booking/internal/KOZScriptPanels.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <algorithm>

namespace {

constexpr std::string_view kFlightAccessTokenItem = "access_token";

// "koz" links go to the router only when the main frame asks (a link in it,
// or a new window it opens): an embedded frame cannot open screens.
bool flightIsMainFrameAction(const WKNavigationAction& action) {
    return action.targetFrame ? action.targetFrame->isMainFrame : action.sourceFrame.isMainFrame;
}

bool flightHasItem(const std::vector<URLQueryItem>& items, std::string_view name) {
    return std::any_of(items.begin(), items.end(), [name](const URLQueryItem& item) { return item.name == name; });
}

}  // namespace

// ---- Navigation rules ------------------------------------------------------------------------

void KOZFlightWebViewController::decidePolicyForNavigationAction(
    WKWebView& webView, const WKNavigationAction& action,
    std::function<void(WKNavigationActionPolicy)> decisionHandler) {
    const URL& url = action.request.url;
    if (url.absoluteString().empty()) {
        decisionHandler(WKNavigationActionPolicy::allow);
        return;
    }
    KOZLog("navigationAction :: url [" + koz_log::redactedLink(url.absoluteString()) + "]");

    // The application's own links: the router's, whatever it answers; the
    // page stays where it is.
    if (url.scheme() && *url.scheme() == KOZUNA_SCHEME) {
        if (flightIsMainFrameAction(action)) (void)navigator().openURL(url);
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }

    // The marketplace's own web pages open in the in-app web view over this
    // screen; the flights host itself stays here.
    const bool https = url.scheme() && *url.scheme() == KOZUNA_URL_SCHEME;
    if (https && url.host() && isMarketplaceHost(*url.host()) && !FlightWebViewPage::isFlightHost(url)) {
        ::present(KOZWebLink(WebViewType::customUrl{url.absoluteString(), std::nullopt}));
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }

    // A booking page of the web host is loaded again with the stored token.
    // The new request comes back through these rules: an address that
    // carries a token already goes on, so this cannot repeat.
    URLComponents components(url);
    const auto token = KOZUserDefault::string(KOZKeys::token);
    std::vector<URLQueryItem> items = components.queryItems().value_or(std::vector<URLQueryItem>{});
    if (token && components.scheme() && components.host() &&
        WebViewType::isWebHostOverHTTPS(*components.scheme(), *components.host(), components.port()) &&
        components.path().find("/instants/") != std::string::npos &&
        !flightHasItem(items, kFlightAccessTokenItem)) {
        items.push_back({std::string(kFlightAccessTokenItem), *token});
        components.setQueryItems(items);
        if (auto withToken = components.url()) {
            webView.load(URLRequest(*withToken));
            decisionHandler(WKNavigationActionPolicy::cancel);
            return;
        }
    }

    updateURL(url);
    decisionHandler(WKNavigationActionPolicy::allow);
}

void KOZFlightWebViewController::didStartProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
}

void KOZFlightWebViewController::didCommit(WKWebView&, const std::shared_ptr<WKNavigation>&) {
    KOZLog("commit");
    updateLoadingView();
    updateNavigationBar();
}

void KOZFlightWebViewController::didFinish(WKWebView&, const std::shared_ptr<WKNavigation>&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
}

// A failed load shows the page's own failure, if any; the activity
// indicator must not stay on after it.
void KOZFlightWebViewController::didFail(WKWebView&, const std::shared_ptr<WKNavigation>&, const WKError&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
}

void KOZFlightWebViewController::didFailProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&,
                                                              const WKError&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
}

std::shared_ptr<WKWebView> KOZFlightWebViewController::createWebViewWith(WKWebView& webView,
                                                                         const WKWebViewConfiguration&,
                                                                         const WKNavigationAction& action) {
    if (!action.targetFrame) webView.load(action.request);
    return nullptr;
}

// ---- Panels -------------------------------------------------------------------------------------

void KOZFlightWebViewController::runJavaScriptAlertPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                         std::function<void()> completionHandler) {
    koz_booking::runAlertPanel(*this, message, std::move(completionHandler));
}

void KOZFlightWebViewController::runJavaScriptConfirmPanel(WKWebView&, const std::string& message, const WKFrameInfo&,
                                                           std::function<void(bool)> completionHandler) {
    koz_booking::runConfirmPanel(*this, message, std::move(completionHandler));
}

void KOZFlightWebViewController::runJavaScriptTextInputPanel(
    WKWebView&, const std::string& prompt, const std::optional<std::string>& defaultText, const WKFrameInfo&,
    std::function<void(std::optional<std::string>)> completionHandler) {
    koz_booking::runPromptPanel(*this, prompt, defaultText, Constants::StringValue::cancel,
                                std::move(completionHandler));
}
