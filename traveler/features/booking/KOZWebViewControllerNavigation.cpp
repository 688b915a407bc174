#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/foundation/url/URLComponents.h"
#include "platform/net/HTTPCookie.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/web/WKWebView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/features/booking/internal/KOZWebAddresses.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <algorithm>
#include <string>

namespace {

template <std::size_t N>
bool navigationListHolds(const std::array<std::string_view, N>& list, const std::optional<std::string>& value) {
    return value && std::find(list.begin(), list.end(), *value) != list.end();
}

// Pages of the flights service open in the flights web view. The host is
// compared whole with the flights host: a page on any host that merely
// names "flights" and the marketplace stays where it is.
bool isFlightsPage(const URL& url) {
    if (!url.isHTTP()) return false;
    const URLComponents components(url);
    const auto host = components.percentEncodedHost();
    return host && !host->empty() && text::lowercased(*host) == text::lowercased(getFlightUrlHost());
}

// "koz" links act only when the main frame follows them (or opens them in
// a new window): an embedded frame, an advertisement or a payment
// provider's page, must not complete or cancel a booking.
bool isMainFrameNavigation(const WKNavigationAction& action) {
    if (!action.sourceFrame.isMainFrame) return false;
    return !action.targetFrame || action.targetFrame->isMainFrame;
}

// The last "callbackparam1" item of a bank-transfer link, when it has one:
// its value when that is an https address, else none (no usable address).
std::optional<std::optional<std::string>> bankCallbackAddress(const URL& url) {
    std::optional<std::optional<std::string>> found;
    for (const auto& item : URLComponents(url).queryItems().value_or(std::vector<URLQueryItem>{})) {
        if (item.name == "callbackparam1") found = item.value;
    }
    if (found && *found && !koz_web::httpsAddress(**found)) *found = std::nullopt;
    return found;
}

}  // namespace

// ---- Navigation actions ---------------------------------------------------------------------

void KOZWebViewController::decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                                           std::function<void(WKNavigationActionPolicy)> decisionHandler) {
    const auto policy = navigationPolicy(action);
    if (decisionHandler) decisionHandler(policy);
}

WKNavigationActionPolicy KOZWebViewController::navigationPolicy(const WKNavigationAction& action) {
    using enum WKNavigationActionPolicy;
    auto& application = UIApplication::shared();
    const URL& url = action.request.url;
    const auto& scheme = url.scheme();
    const std::string& text = url.absoluteString();

    // Whatever showed the loading indicator (a Toss step, a payment return)
    // has led to this navigation.
    stopIndicator();

    if (scheme == std::optional<std::string>("ispmobile") && !application.canOpenURL(url)) {
        showMissingApplicationAlert("모바일 ISP가 설치되어 있지 않아\nApp Store로 이동합니다.", ispAppStoreURL);
        return cancel;
    }
    if (scheme == std::optional<std::string>("kftc-bankpay")) {
        if (!application.canOpenURL(url)) {
            showMissingApplicationAlert("Bank Pay가 설치되어 있지 않아\nApp Store로 이동합니다.", bankPayAppStoreURL);
            return cancel;
        }
        if (auto address = bankCallbackAddress(url)) bankPayUrlString = *address;
        KOZLog("bankPayUrlString: " +
               (bankPayUrlString ? koz_log::redactedLink(*bankPayUrlString) : std::string("<null>")));
        handOverToPaymentApplication(url);
        return cancel;
    }
    if (scheme == std::optional<std::string>(std::string(KOZUNA_SCHEME))) {
        if (isMainFrameNavigation(action)) {
            openAppLink(url);
        } else {
            KOZLog("### KOZWebViewController: a frame's link ignored: " + koz_log::redactedLink(text));
        }
        return cancel;
    }
    if ((navigationListHolds(appCardSchemes, scheme) || navigationListHolds(ispMobileSchemes, scheme)) &&
        application.canOpenURL(url)) {
        handOverToPaymentApplication(url);
        return cancel;
    }
    if (navigationListHolds(tossHosts, url.host()) && text.find("executePay") != std::string::npos) {
        startIndicator();
        return allow;
    }
    if (text.find("toss/done") != std::string::npos) {
        startIndicator();
        return allow;
    }
    if (url.host()) {
        if (navigationListHolds(appStoreHost, url.host())) {
            application.open(url);
            return cancel;
        }
        if (isFlightsPage(url)) {
            ::present(KOZWebLink(WebViewType::customUrl{text, std::nullopt}));
            return cancel;
        }
    } else if (text.starts_with("tel:")) {
        std::string dial = text;
        for (std::size_t at = dial.find("tel:"); at != std::string::npos; at = dial.find("tel:", at + 6))
            dial.replace(at, 4, "tel://");
        // A number that makes no address is dialled by no one.
        if (auto number = URL::fromString(dial)) application.open(*number);
        return cancel;
    }
    // A page's new window is loaded into this web view when WebKit asks for
    // the window (createWebViewWith), once.
    return allow;
}

void KOZWebViewController::handOverToPaymentApplication(const URL& url) {
    isPurchasing = true;
    UIApplication::shared().open(url);
    // The page stays as it was while the traveller pays elsewhere.
    stopIndicator();
}

void KOZWebViewController::showMissingApplicationAlert(const std::string& message, std::string_view appStoreURL) {
    const std::string store(appStoreURL);
    showAlert(sharedController(), std::nullopt, message, UIAlertControllerStyle::alert,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                               UIAlertActionStyle::default_, [store](UIAlertAction&) {
                                                   if (auto page = URL::fromString(store))
                                                       UIApplication::shared().open(*page);
                                               })});
}

// ---- Navigation responses ----------------------------------------------------------------------

void KOZWebViewController::decidePolicyForNavigationResponse(
    WKWebView&, const WKNavigationResponse& response, std::function<void(WKNavigationResponsePolicy)> decisionHandler) {
    // The application's own requests send what the pages were given.
    HTTPCookieStorage::shared().setCookies(HTTPCookie::cookies(response.headers, response.url), response.url,
                                           std::nullopt);
    if (decisionHandler) decisionHandler(WKNavigationResponsePolicy::allow);
}

// ---- Loading ----------------------------------------------------------------------------------

void KOZWebViewController::didStartProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
}

void KOZWebViewController::didCommit(WKWebView&, const std::shared_ptr<WKNavigation>&) { KOZLog("commit"); }

void KOZWebViewController::didFinish(WKWebView& webView, const std::shared_ptr<WKNavigation>&) {
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
    stopIndicator();
    if (prevButton) prevButton->setEnabled(webView.canGoBack());
    if (nextButton) nextButton->setEnabled(webView.canGoForward());
}

void KOZWebViewController::didFail(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation,
                                   const WKError&) {
    // A failed page leaves no spinner behind: the traveller can go back or
    // reload.
    didFinish(webView, navigation);
}

void KOZWebViewController::didFailProvisionalNavigation(WKWebView& webView,
                                                        const std::shared_ptr<WKNavigation>& navigation,
                                                        const WKError& error) {
    didFail(webView, navigation, error);
}
